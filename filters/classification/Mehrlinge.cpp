#include "filters/classification/Mehrlinge.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

namespace Mehrlinge {

const std::array<std::array<uint8_t, 6>, 12> Laufmuster = {{{},
                                                        {6, 0, 0, 0, 0, 0},
                                                        {4, 1, 0, 0, 0, 0},
                                                        {2, 2, 0, 0, 0, 0},
                                                        {0, 3, 0, 0, 0, 0},
                                                        {3, 0, 1, 0, 0, 0},
                                                        {1, 1, 1, 0, 0, 0},
                                                        {0, 0, 2, 0, 0, 0},
                                                        {2, 0, 0, 1, 0, 0},
                                                        {0, 1, 0, 1, 0, 0},
                                                        {1, 0, 0, 0, 1, 0},
                                                        {0, 0, 0, 0, 0, 1}}};

namespace {

// The counting rule of each row: the values it looks at (bit i: value i of E1..M6)
// must equal the row's pattern there.
constexpr uint8_t kGeprueft[12] = {0, 0b000001, 0b000011, 0b000011, 0b000011, 0b000101, 0b000111,
                                   0b000101, 0b001001, 0b001010, 0b010001, 0b100001};

std::array<uint8_t, 6> werte(const TZiehung& z) { return {z.E1, z.M2, z.M3, z.M4, z.M5, z.M6}; }

} // namespace

const std::array<uint8_t, 32> ZeileNachSchritten = [] {
    std::array<uint8_t, 32> t{};
    for (size_t m = 0; m < 32; ++m) {
        const TLaeufe& l = ZahlenIntern::kLaeufe[m];
        const std::array<uint8_t, 6> w{l.anzahl[1], l.anzahl[2], l.anzahl[3], l.anzahl[4], l.anzahl[5], l.anzahl[6]};
        for (size_t r = 1; r <= 11; ++r)
            if (Laufmuster[r] == w) t[m] = static_cast<uint8_t>(r);
    }
    return t;
}();

int32_t MusterZeile(const TZiehung& z) {
    const std::array<uint8_t, 6> w = werte(z);
    for (size_t r = 1; r <= 11; ++r)
        if (Laufmuster[r] == w) return static_cast<int32_t>(r);
    return 0;
}

bool RegelHaelt(int32_t r, const TZiehung& z) {
    const std::array<uint8_t, 6> w = werte(z);
    for (size_t i = 0; i < 6; ++i)
        if ((kGeprueft[r] >> i & 1u) && w[i] != Laufmuster[static_cast<size_t>(r)][i]) return false;
    return true;
}

} // namespace Mehrlinge

namespace {

// The counting rules: for a draw every row whose rule holds; for a combination
// exactly its pattern's row (its runs always make one of the eleven).
struct TMehrlingeRegeln {
    template <class F>
    int operator()(const TZiehung& e, F&& f) const {
        int n = 0;
        for (int32_t r = 1; r <= 11; ++r)
            if (Mehrlinge::RegelHaelt(r, e)) {
                ++n;
                f(r);
            }
        return n;
    }
    template <class F>
    int operator()(const TKombination& e, F&& f) const {
        f(Mehrlinge::Zeile(e));
        return 1;
    }
};

} // namespace

const TFilterArt kMehrlingeArt{
    .Titel = u"Einlinge / Mehrlinge-Filter",
    .Menue = u"&Mehrlinge",
    .Farben = Muster::Farben(u"&Nummer", u"&E1..M6", 6, u"&Anzahl", u"&Prozent"),
    .Objekt = Objekt::Mehrlinge,
    .Abschnitt = u"Mehrlinge_Filter",
    .Hilfethema = u"mehrlingefilter/mehrlingefilter",
    .Videozeile = 25,
    .Querformat = false,
    .HinweisBerechnen = u"Mehrlinge neu berechnen",
    .HinweisVideo = u"Video-Hilfe über Einlinge/Mehrlinge aufrufen",
    .Zeilen = 11,
    .Zusatzspalten = 0,
    .Spalten = Muster::Spalten({{u"E1"}, {u"M2"}, {u"M3"}, {u"M4"}, {u"M5"}, {u"M6"}}, {7, 6, 6, 6, 6, 6, 6, 15, 16, 16, 9}),
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = false,
    .TextBerechnen = u"Mehrlinge-Filter wird berechnet!",
    .TextAnwenden = u"Mehrlinge-Filter wird ausgeführt!",
    .TextAnwendenProjekt = u"Mehrlinge-Filter wird ausgeführt!",
    .wiederholung = true,
    .erzeugen = Erzeugen::Zaehlen,
    .ablaeufe = Muster::Klassenablaeufe({.nurAktiveZiehungen = true, .nurAktiveKombis = true}),
    .MenueAufGezogene = u"auf &gezogene Zahlen",
    .praedikat = {.ziehungen = EigenesAktiv::InaktivBesteht, .kombinationen = EigenesAktiv::InaktivBesteht},
    .UndZeile = 8,
};

TMehrlingeFilter::TMehrlingeFilter(TFilterUmgebung umgebung) : TKlassenFilter(kMehrlingeArt, std::move(umgebung)) {}

const TFilterBefehle& TMehrlingeFilter::Befehle() const { return MehrlingeBefehle(); }

bool TMehrlingeFilter::ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) {
    return ZaehlenMit(quelle, a, TMehrlingeRegeln{}, gezaehlt, kNurDerDatensatz);
}

const TFilterBefehle& MehrlingeBefehle() {
    static const TFilterBefehle befehle = Standardbefehle::Musterbefehle(kMehrlingeArt, {.neuDirekt = true});
    return befehle;
}

void MehrlingeBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::Mehrlinge, MehrlingeBefehle()); }
