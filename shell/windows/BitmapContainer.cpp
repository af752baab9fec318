#include "shell/windows/BitmapContainer.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <stdexcept>

TBitmapContainer* BitmapContainer = nullptr;

QPixmap TBitmapContainer::Laden(const char* resourceName) {
    // Every grid has its own container: load each picture once and share it.
    static QHash<QByteArray, QPixmap> cache;
    const QByteArray key(resourceName);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QImage bild(QStringLiteral(":/glyphs/") + QLatin1String(resourceName) + QStringLiteral(".bmp"), "BMP");
    if (bild.isNull()) throw std::runtime_error(std::string("Ressource nicht gefunden: ") + resourceName);
    QPixmap pix = QPixmap::fromImage(bild);
    pix.setMask(pix.createMaskFromColor(Qt::white, Qt::MaskInColor));
    cache.insert(key, pix);
    return pix;
}

TBitmapContainer::TBitmapContainer(QObject* owner)
    : QObject(owner), bmpKreuz(Laden("KREUZ")), bmpHacken(Laden("HACKEN")), bmpSort(Laden("SORT")),
      bmpPfeil_h(Laden("PFEIL_HOCH")), bmpPfeil_r(Laden("PFEIL_RUNTER")), BmpKreis(Laden("KREIS")),
      bmpViereck(Laden("VIERECK")), bmpBrisolanter(Laden("BMP_BRISOLANTER")) {}
