#pragma once
// The program's eight small pictures, loaded once from the compiled-in resources,
// white drawn transparent.
#include <QObject>
#include <QPixmap>

class TBitmapContainer : public QObject {
public:
    explicit TBitmapContainer(QObject* owner = nullptr);

    QPixmap bmpKreuz;        // "KREUZ" 15x15: cross
    QPixmap bmpHacken;       // "HACKEN" 15x15: tick
    QPixmap bmpSort;         // "SORT" 8x10
    QPixmap bmpPfeil_h;      // "PFEIL_HOCH" 7x8: ascending
    QPixmap bmpPfeil_r;      // "PFEIL_RUNTER" 7x8: descending
    QPixmap BmpKreis;        // "KREIS" 23x23
    QPixmap bmpViereck;      // "VIERECK" 23x23
    QPixmap bmpBrisolanter;  // "BMP_BRISOLANTER" 677x100: logo

    // A resource by name; a missing one is a fault of the build.
    static QPixmap Laden(const char* resourceName);
};

// The program-wide instance (the project window makes it); the status bars draw from it.
extern TBitmapContainer* BitmapContainer;
