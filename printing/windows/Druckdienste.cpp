#include "printing/windows/Druckdienste.h"

#include "platform/windows/Meldungen.h"
#include "shell/windows/Drucker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPen>
#include <QPointer>
#include <QPrinter>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace {
constexpr double kEinheitenProZoll = 2540.0;  // hundredths of a millimetre
constexpr int kStiftbreite = 50;

// The printer boxes and the orientation boxes of all windows.
std::vector<QPointer<QComboBox>>& druckerBoxen() {
    static std::vector<QPointer<QComboBox>> b;
    return b;
}
std::vector<QPointer<QComboBox>>& orientierungsBoxen() {
    static std::vector<QPointer<QComboBox>> b;
    return b;
}

void anmelden(std::vector<QPointer<QComboBox>>& boxen, QComboBox* b) {
    std::erase_if(boxen, [](const QPointer<QComboBox>& p) { return p.isNull(); });
    boxen.emplace_back(b);
}

// Every other box of the list shows the entry text (when it has it).
void andereZeigen(const std::vector<QPointer<QComboBox>>& boxen, const QComboBox* gewaehlt, const QString& text) {
    for (const QPointer<QComboBox>& b : boxen)
        if (b && b != gewaehlt) {
            const int i = b->findText(text);
            if (i >= 0) b->setCurrentIndex(i);
        }
}

void druckerFuellen(QComboBox* drucker) {
    const QStringList namen = DruckerListe();
    const QString gewaehlt = GewaehlterDrucker();
    drucker->clear();
    drucker->addItems(namen);
    const qsizetype i = namen.indexOf(gewaehlt);
    drucker->setEditText(i >= 0 ? gewaehlt + QChar(' ') + QString::number(i) : QString());
}

} // namespace

TDruckauftrag::TDruckauftrag(const QString& titel, QWidget* fenster) {
    QPrinter& drucker = Printer();
    drucker.setDocName(titel);
    drucker.setFullPage(false);
    fZiel.emplace(fenster);
    if (!fZiel->Bereit()) return;
    if (!fMaler.begin(&drucker)) {
        Meldungen::ShowMessage(QStringLiteral("Der Druckauftrag konnte nicht gestartet werden !"), fenster);
        return;
    }
    fMaler.setRenderHint(QPainter::Antialiasing);
    fMaler.scale(drucker.resolution() / kEinheitenProZoll, drucker.resolution() / kEinheitenProZoll);
    QPen stift(Qt::black);
    stift.setWidth(kStiftbreite);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    fMaler.setPen(stift);
}

TDruckauftrag::~TDruckauftrag() {
    if (fMaler.isActive()) fMaler.end();
}

void TDruckauftrag::Kreuz(const TKreuz& k) {
    if (!fMaler.isActive()) return;
    const auto x = static_cast<qreal>(k.X), y = static_cast<qreal>(k.Y);
    const auto b = static_cast<qreal>(k.Breite), h = static_cast<qreal>(k.Hoehe);
    fMaler.drawLine(QLineF(x, y, x + b, y + h));
    fMaler.drawLine(QLineF(x, y + h, x + b, y));
}

QComboBox* DruckerBoxAnlegen(QWidget* eltern) {
    auto* b = new QComboBox(eltern);
    b->setObjectName(QStringLiteral("Combo1"));
    b->setEditable(true);
    b->lineEdit()->setReadOnly(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    anmelden(druckerBoxen(), b);
    return b;
}

QComboBox* OrientierungsBoxAnlegen(QWidget* eltern) {
    auto* b = new QComboBox(eltern);
    b->setObjectName(QStringLiteral("Combo2"));
    b->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
    anmelden(orientierungsBoxen(), b);
    return b;
}

void DruckerwahlFuellen(QComboBox* drucker, QComboBox* orientierung) {
    druckerFuellen(drucker);
    orientierung->setCurrentIndex(Printer().pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
}

void DruckerGewaehlt(QComboBox* box, int index) {
    if (index < 0 || index >= box->count()) return;
    const QString name = box->itemText(index);
    if (!DruckerWaehlen(name)) {
        // gone since the list was filled: the box shows the list and printer as they are
        druckerFuellen(box);
        return;
    }
    andereZeigen(druckerBoxen(), box, name);
}

void OrientierungGewaehlt(QComboBox* box, int index) {
    if (index < 0 || index >= box->count()) return;
    Printer().setPageOrientation(index == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    andereZeigen(orientierungsBoxen(), box, box->itemText(index));
}

void ClientGroesseFestlegen(QWidget* fenster, const QMenuBar* menue, QSize groesse) {
    if (menue) groesse.rheight() += menue->sizeHint().height();
    fenster->setFixedSize(groesse);
}

