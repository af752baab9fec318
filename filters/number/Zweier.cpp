#include "filters/number/Zweier.h"

#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

namespace {

// The runs of the small group tables; the count from the project pumps at no point,
// unlike the one from the draws.
constexpr TAblauf kZaehlenOhnePumpe{.waechter = Waechter::BereitEins, .danach = Danach::Eins, .nurAktive = true};
// The group operations, reached through script commands only: the group count from
// the project alone is guarded, leaves Bereit as it found it and stops with zeros.
constexpr TAblauf kGruppeZaehlenProjekt{.waechter = Waechter::BereitEins, .pumptZuBeginn = true,
                                        .pumptJeDatensatz = true, .stopp = Stopp::NachPumpe, .stoppNullt = true};

constexpr TGruppenTexte kTexte{u"Zweier-Filter aus Gruppe %1 wird berechnet!", u"Zweier-Filter wird auf Gruppe %1 angewendet!",
                               u"Zweier-Rückstand wird berechnet!", u"Zweier-Rückstand aus Gruppe %1 wird berechnet!"};

} // namespace

const TFilterArt kZweierArt{
    .Titel = u"Zweier-Filter",
    .Menue = u"&Zweier",
    .Farben = Muster::Farben(u"Nummer", u"Zahl", 2, u"Anzahl", u"Prozent"),
    .Objekt = Objekt::Zweier,
    .Abschnitt = u"Zweier_Filter",
    .Hilfethema = u"zweier/zweier",
    .Videozeile = 41,
    .Querformat = false,
    .HinweisBerechnen = u"Zweier neu berechnen",
    .HinweisVideo = u"Video-Hilfe über den Zweier-Filter aufrufen",
    .Zeilen = 1176,
    .Zusatzspalten = 0,
    .Spalten = GruppenSpalten<2>({14, 8, 21, 21, 17, 10}, Inhalt::Prozent),
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u"",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = false,
    .TextBerechnen = u"Zweier-Filter wird berechnet!",
    .TextAnwenden = u"Zweier-Filter wird angewendet!",
    .TextAnwendenProjekt = u"Zweier-Filter wird angewendet!",
    .wiederholung = true,
    .erzeugen = Erzeugen::BereitZaehlen,
    .ablaeufe = KleineGruppenAblaeufe(kZaehlenOhnePumpe, kGruppeZaehlenProjekt),
    .Platz = {.Links = 752, .Oben = 232, .Breite = 382, .Hoehe = 404},
    .AnwendenTrenner = true,
    .Gruppen = &kTexte,
};

TZweierFilter::TZweierFilter(TFilterUmgebung umgebung) : TGruppenFilter(kZweierArt, std::move(umgebung)) {}

const TFilterBefehle& TZweierFilter::Befehle() const { return ZweierBefehle(); }

bool TZweierFilter::JedeZweierkombimax1malaufalleKombinationen() {
    // no guard but the busy table; it pumps in its loops, so it holds Bereit at 0 and
    // marks the filter busy
    if (!TabelleAenderbar()) return false;
    return Ausfuehren(TAblauf{.pumptJeDatensatz = true}, [&] {
        KombiTabelle& t = *fU.Kombinationen;
        const int32_t k = fZeilen.AnzahlAktive();
        // the first combination holding each active pair, in one pass
        std::vector<int32_t> erste(static_cast<size_t>(fZeilen.N()) + 1, 0);
        const uint8_t* aktiv = fZeilen.AktivDaten();
        int32_t offen = k;
        Pumpe pumpe;
        for (int32_t i = 1; i <= t.Anzahl; ++i) {
            TKombination& e = t[i];
            e.Aktiv = 0;
            FilterPumpen(pumpe);
            if (offen == 0) continue;
            TeilmengenRaenge<2>(e.Z, [&](int32_t r) {
                if (aktiv[r] == 1 && erste[static_cast<size_t>(r)] == 0) {
                    erste[static_cast<size_t>(r)] = i;
                    --offen;
                }
                return true;
            });
        }
        for (int32_t pos = 1; pos <= fZeilen.N(); ++pos) {
            if (fU.Fortschritt)
                fU.Fortschritt(Ort::Projekt, QStringLiteral("Zweier-Filter Max 1X %1 / %2 wird angewendet!").arg(pos).arg(k));
            FilterPumpen(pumpe);
            const int32_t r = fZeilen.Rang(pos);
            if (aktiv[r] == 1 && erste[static_cast<size_t>(r)] != 0) t[erste[static_cast<size_t>(r)]].Aktiv = 1;
        }
        projektGeaendert();
    });
}

const TFilterBefehle& ZweierBefehle() {
    static const TFilterBefehle befehle = Standardbefehle::Gruppenbefehle<2>(
        kZweierArt, QStringLiteral("Zweier-Rückstände aller Gruppen berechnen"),
        QStringLiteral("Zweier-Rückstände Gruppe [P1] berechnen"));
    return befehle;
}

void ZweierBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::Zweier, ZweierBefehle()); }
