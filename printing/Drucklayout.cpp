#include "printing/Drucklayout.h"

#include "platform/Plattform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

constexpr int kTextfeld = 51;                        // length byte and text
constexpr int kBlockAbstand = 4 + kTextfeld;         // 55
constexpr int kKennungLaenge = sizeof kLayoutDateiKennung - 1;  // 37
static_assert(kBlockAbstand + 4 * kLayoutWorte == kLayoutDateiGroesse);

constexpr std::array<TLayoutWert, kLayoutWerte> kWerte{{
    {"RandX", 2160, 2160},
    {"RandY", 675, 675},
    {"KastenBreite", 150, 150},
    {"KastenHoehe", 180, 180},
    {"KastenAbstandX", 360, 360},
    {"KastenAbstandY", 430, 430},
    {"SE1X", 0, 0},         {"SE1Y", 0, 0},
    {"SE2X", 2560, 2560},   {"SE2Y", 0, 0},
    {"SE3X", 5120, 5120},   {"SE3Y", 0, 0},
    {"SE4X", 7680, 7680},   {"SE4Y", 0, 0},
    {"SE5X", 10240, 10240}, {"se5y", 0, 0},
    {"SE6X", 12800, 12800}, {"se6y", 0, 0},
    {"SE7X", 0, 0},         {"se7y", 3060, 3060},
    {"SE8X", 2560, 2560},   {"se8y", 3060, 3060},
    {"SE9X", 5120, 5120},   {"se9y", 3060, 3060},
    {"SE10X", 7680, 7680},  {"se10y", 3060, 3060},
    {"SE11X", 10240, 10240},{"se11y", 3060, 3060},
    {"SE12X", 12800, 12800},{"se12y", 3060, 3060},
    {"Laufzeit1X", 11660, 11660},  {"Laufzeit1Y", 7400, 7400},
    {"Laufzeit2X", 12380, 12380},  {"Laufzeit2Y", 7400, 7400},
    {"Laufzeit3X", 13120, 13120},  {"Laufzeit3Y", 7400, 7400},
    {"Laufzeit4X", 13840, 13840},  {"Laufzeit4Y", 7400, 7400},
    {"Laufzeit5X", 14580, 14580},  {"Laufzeit5Y", 7400, 7400},
    {"Laufzeit8X", 14580, 14580},  {"Laufzeit8Y", 7400, 7400},
    {"Laufzeit10X", 14580, 14580}, {"Laufzeit10Y", 7400, 7400},
    {"DauerAboX", 11660, 11660},   {"DauerAboY", 7890, 7890},
    {"SP77JaX", 6920, 6920},       {"SP77JaY", 7400, 7400},
    {"Sp77NeinX", 7660, 7660},     {"SP77NeinY", 7400, 7400},
    {"Super6JaX", 5100, 5100},     {"Super6JaY", 7400, 7400},
    {"Super6NeinX", 5850, 5850},   {"Super6NeinY", 7400, 7400},
    {"TeilnSaX", 10580, 10580},    {"TeilnSaY", 7400, 7400},
    {"TeilnMiX", 10580, 10580},    {"TeilnMiY", 7890, 7890},
    {"TeilnSaMiX", 10580, 10580},  {"TeilnSaMiY", 6900, 6900},
    {"UebereinanderRBtn", 1, 1},
    {"NebeneinanderRBtn", 0, 0},
    {"InReiheRBtn", 0, 0},
    // before anything is loaded the GlücksSpirale fields hold the Super 6 values
    {"GlueckSpirJaX", 7100, 5100},   {"GlueckSpirJaY", 7400, 7400},
    {"GlueckSpirNeinX", 7100, 5850}, {"GlueckSpirNeinY", 5100, 7400},
}};

TDruckLayout layoutAus(int32_t TLayoutWert::*feld) {
    TDruckLayout l;
    for (int i = 0; i < kLayoutWerte; ++i) l[i] = kWerte[static_cast<size_t>(i)].*feld;
    return l;
}

} // namespace

const std::array<TLayoutWert, kLayoutWerte>& LayoutWerte() { return kWerte; }

TDruckLayout NeuesLayout() { return layoutAus(&TLayoutWert::Neu); }
TDruckLayout StartLayout() { return layoutAus(&TLayoutWert::Start); }

TAnordnung AnordnungAusWorten(const TDruckLayout& l) {
    TAnordnung a = TAnordnung::Keine;
    if (l[LW::UebereinanderRBtn] & 0xFF) a = TAnordnung::Uebereinander;
    if (l[LW::NebeneinanderRBtn] & 0xFF) a = TAnordnung::Nebeneinander;
    if (l[LW::InReiheRBtn] & 0xFF) a = TAnordnung::InReihen;
    return a;
}

void AnordnungSetzen(TDruckLayout& l, TAnordnung a) {
    l[LW::UebereinanderRBtn] = a == TAnordnung::Uebereinander;
    l[LW::NebeneinanderRBtn] = a == TAnordnung::Nebeneinander;
    l[LW::InReiheRBtn] = a == TAnordnung::InReihen;
}

QByteArray LayoutDateiInhalt(const TDruckLayout& l) {
    QByteArray d(kLayoutDateiGroesse, '\0');
    qToLittleEndian<qint32>(kLayoutDateiKopfwort, d.data());
    d[4] = static_cast<char>(kKennungLaenge);
    std::memcpy(d.data() + 5, kLayoutDateiKennung, kKennungLaenge);
    for (int i = 0; i < kLayoutWorte; ++i) qToLittleEndian<qint32>(l[i], d.data() + kBlockAbstand + 4 * i);
    return d;
}

TLayoutLesen LayoutAusInhalt(const QByteArray& inhalt, TDruckLayout& l) {
    if (inhalt.size() != kLayoutDateiGroesse) return TLayoutLesen::Unlesbar;
    if (static_cast<uint8_t>(inhalt[4]) != kKennungLaenge ||
        std::memcmp(inhalt.constData() + 5, kLayoutDateiKennung, kKennungLaenge) != 0)
        return TLayoutLesen::FalscheKennung;
    for (int i = 0; i < kLayoutWorte; ++i) l[i] = qFromLittleEndian<qint32>(inhalt.constData() + kBlockAbstand + 4 * i);
    return TLayoutLesen::Geladen;
}

TLayoutLesen LayoutDateiLesen(const QString& datei, TDruckLayout& l, QString* fehler) {
    if (!QFileInfo::exists(datei)) return TLayoutLesen::Fehlt;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = f.errorString();
        return TLayoutLesen::Unlesbar;
    }
    // one byte more than a layout holds, so that a longer file shows itself
    const QByteArray inhalt = f.read(kLayoutDateiGroesse + 1);
    const TLayoutLesen e = LayoutAusInhalt(inhalt, l);
    if (e == TLayoutLesen::Unlesbar && fehler)
        *fehler = f.error() != QFileDevice::NoError
                      ? f.errorString()
                      : QStringLiteral("Die Datei ist nicht %1 Bytes groß.").arg(kLayoutDateiGroesse);
    return e;
}

bool LayoutDateiSchreiben(const QString& datei, const TDruckLayout& l, QString* fehler) {
    auto fehlschlag = [&](const QString& grund) {
        if (fehler) *fehler = grund;
        return false;
    };
    if (datei.isEmpty()) return fehlschlag(QStringLiteral("Kein Dateiname."));
    const QString ordner = QFileInfo(datei).absolutePath();
    if (!QDir().mkpath(ordner)) return fehlschlag(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(ordner));
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return fehlschlag(f.errorString());
    const QByteArray inhalt = LayoutDateiInhalt(l);
    // an uncommitted QSaveFile leaves the old file as it was
    if (f.write(inhalt) != inhalt.size()) return fehlschlag(f.errorString());
    if (!Plattform::SpeicherdateiAbschliessen(f)) return fehlschlag(f.errorString());
    return true;
}
