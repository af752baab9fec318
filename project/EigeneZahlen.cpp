#include "project/EigeneZahlen.h"

#include "platform/Ansi.h"
#include "shell/Globals.h"
#include "shell/Zahlen.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

EigeneZahlenTabelle EigeneZahlen(kMaxEigeneZahlen);

namespace {

constexpr int kKennungAbstand = 4;
constexpr int kKennungFeld = 201;
constexpr int kInfoAbstand = 205;
constexpr int kInfoFeld = 197;
constexpr qint64 kMindestGroesse = 400;

} // namespace

void EigeneZahlenZuruecksetzen(EigeneZahlenTabelle& t) {
    t.Anzahl = 0;
    for (int32_t i = 1; i <= t.Kapazitaet; ++i) {
        std::memset(t[i].Z, 0, sizeof t[i].Z);
        t[i].Aktiv = 1;
    }
}

bool EigeneZahlAnhaengen(EigeneZahlenTabelle& t, const std::array<uint8_t, 6>& zahlen) {
    if (t.Anzahl >= t.Kapazitaet || !SechsVerschiedeneZahlen(zahlen.data())) return false;
    const int32_t n = ++t.Anzahl;
    TEigeneZahl& e = t[n];
    e.NR = static_cast<uint16_t>(n);
    GueltigeZahlen(zahlen.data(), e.Z);
    e.Aktiv = 1;
    e.Reserve = 0;
    return true;
}

int32_t AktiveEigeneZahlen(const EigeneZahlenTabelle& t) {
    int32_t n = 0;
    for (const TEigeneZahl& e : t) n += e.Aktiv == 1;
    return n;
}

int32_t InaktiveEigeneZahlenEntfernen(EigeneZahlenTabelle& t) {
    int32_t k = 0;
    for (int32_t i = 1; i <= t.Anzahl; ++i) {
        if (t[i].Aktiv != 1) continue;
        t[++k] = t[i];
        t[k].NR = static_cast<uint16_t>(k);
    }
    t.Anzahl = k;
    return k;
}

bool EigeneZahlenInsProjekt(const EigeneZahlenTabelle& e, bool nurAktive, KombiTabelle& t) {
    if (e.Anzahl <= 0) return false;
    int32_t n = 0;
    for (const TEigeneZahl& z : e) {
        if (nurAktive && z.Aktiv != 1) continue;
        // a row that is no combination never reaches the project
        uint8_t zahlen[6];
        if (n >= t.Kapazitaet || GueltigeZahlen(z.Z, zahlen) != 6) continue;
        TKombination& k = t[++n];
        std::memset(&k, 0, sizeof k);
        k.NR = n;
        std::memcpy(k.Z, zahlen, sizeof zahlen);
        k.Aktiv = 1;
    }
    t.Anzahl = n;
    KombinationenGeaendert();
    return true;
}

QByteArray EigeneZahlenDatei(const EigeneZahlenTabelle& t) {
    const int32_t n = std::clamp(t.Anzahl, 0, t.Kapazitaet);
    QByteArray b(kEigeneZahlenKopf + qint64{n} * qint64{sizeof(TEigeneZahl)}, '\0');
    qToLittleEndian<qint32>(n, b.data());
    const auto laenge = static_cast<int>(std::strlen(kEigeneZahlenKennung));
    b[kKennungAbstand] = static_cast<char>(laenge);
    std::memcpy(b.data() + kKennungAbstand + 1, kEigeneZahlenKennung, static_cast<size_t>(laenge));
    // Info2 stays empty: length byte 0
    if (n > 0) std::memcpy(b.data() + kEigeneZahlenKopf, t.Daten() + 1, sizeof(TEigeneZahl) * static_cast<size_t>(n));
    return b;
}

bool EigeneZahlenSpeichern(const QString& datei, const EigeneZahlenTabelle& t, QString* fehler) {
    QSaveFile f(datei);
    const QByteArray b = EigeneZahlenDatei(t);
    if (f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.commit()) return true;
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht gespeichert werden.\n%2").arg(datei, f.errorString());
    return false;
}

TEigeneZahlenLaden EigeneZahlenLaden(const QString& datei, EigeneZahlenTabelle& t) {
    TEigeneZahlenLaden e;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        e.Meldung = QStringLiteral("Die Datei %1 kann nicht gelesen werden.\n%2").arg(datei, f.errorString());
        return e;
    }
    e.Meldung = kKeineEigeneZahlenDatei;
    const qint64 groesse = f.size();
    if (groesse < kMindestGroesse || groesse > kEigeneZahlenKopf + qint64{kMaxEigeneZahlen} * 10) return e;
    const QByteArray b = f.readAll();
    if (b.size() != groesse || groesse < kEigeneZahlenKopf) return e;
    const qint32 n = qFromLittleEndian<qint32>(b.constData());
    if (n < 0 || n > std::min(kMaxEigeneZahlen, t.Kapazitaet) ||
        groesse != kEigeneZahlenKopf + qint64{n} * qint64{sizeof(TEigeneZahl)})
        return e;
    const auto laenge = static_cast<unsigned char>(b[kKennungAbstand]);
    if (QByteArray(b.constData() + kKennungAbstand + 1, std::min<int>(laenge, kKennungFeld - 1)) !=
        QByteArray(kEigeneZahlenKennung))
        return e;
    const auto* zeilen = reinterpret_cast<const TEigeneZahl*>(b.constData() + kEigeneZahlenKopf);
    for (qint32 i = 0; i < n; ++i) {
        TEigeneZahl z;
        std::memcpy(&z, zeilen + i, sizeof z);
        if (!SechsVerschiedeneZahlen(z.Z)) return e;
    }
    const int infoLaenge = std::min<int>(static_cast<unsigned char>(b[kInfoAbstand]), kInfoFeld - 1);
    e.Info2 = Ansi::zuText(b.constData() + kInfoAbstand + 1, infoLaenge);
    if (n > 0) std::memcpy(t.Daten() + 1, zeilen, sizeof(TEigeneZahl) * static_cast<size_t>(n));
    t.Anzahl = n;
    e.Ok = true;
    e.Meldung.clear();
    return e;
}

TZahlenBrett::TZahlenBrett(int grenze) : fGrenze(grenze) { Leeren(); }

void TZahlenBrett::Leeren() { fMarke.fill(0); }

void TZahlenBrett::Klick(int c, int r) {
    if (c < 1 || c > 7 || r < 1 || r > 7) return;
    uint8_t& m = fMarke[static_cast<size_t>(Index(c, r))];
    if (AnzahlMarkiert() < fGrenze)
        m = m == 0 ? 1 : 0;
    else
        m = 0;
}

int TZahlenBrett::AnzahlMarkiert() const {
    return static_cast<int>(std::count(fMarke.begin(), fMarke.end(), uint8_t{1}));
}

void TZahlenBrett::ZahlSetzen(int n, bool markiert) {
    if (n >= 1 && n <= 49) fMarke[static_cast<size_t>(n - 1)] = markiert ? 1 : 0;
}

std::vector<uint8_t> TZahlenBrett::MarkierteZahlen() const {
    std::vector<uint8_t> z;
    for (int i = 0; i < 49; ++i)
        if (fMarke[static_cast<size_t>(i)] == 1) z.push_back(static_cast<uint8_t>(i + 1));
    return z;
}

std::array<uint8_t, 6> TZahlenBrett::Zahlen() const {
    std::array<uint8_t, 6> z{};
    size_t k = 0;
    for (int i = 0; i < 49 && k < 6; ++i)
        if (fMarke[static_cast<size_t>(i)] == 1) z[k++] = static_cast<uint8_t>(i + 1);
    return z;
}
