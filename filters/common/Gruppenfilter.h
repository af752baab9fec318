#pragma once
// Filters whose rows are the K-subsets of 1..49 (single numbers, pairs, triples,
// quadruples, quintuples, K = 1..5). Beside the pattern, a record holds one row at
// each of its C(6, K) position groups: group g is the g-th K-subset of the six
// positions in lexicographic order (for pairs 1 = positions 1, 2, ..., 15 = 5, 6), and
// the row is the K numbers at those positions as stored. The group operations count
// and apply by one group, and the lags count back to the newest draw holding a row
// (anywhere, or at a group).
//
// Each group operation runs as its Op in the filter's ablaeufe says (Op::GruppeAus...,
// Op::GruppeAuf..., Op::Rueckstand): guard, pumping, where a stop is polled and
// whether it zeroes the counts, whether an apply takes a snapshot of the active rows
// or clears everything at once when none is active, and whether its closing repaints
// run also when it is refused. Its texts are TFilterArt::Gruppen.
#include "filters/common/FilterBefehle.h"
#include "filters/common/Klassenfilter.h"
#include "filters/common/Muster.h"

template <int K>
class TGruppenFilter : public TKlassenFilter<TTeilmengenKlassen<K>> {
    using Basis = TKlassenFilter<TTeilmengenKlassen<K>>;

public:
    static constexpr int32_t kGruppen = BinomKonst(6, K);
    using Basis::Basis;

    // Group g (1..kGruppen; outside: nothing, false). The counts refill the table; the
    // applies clear every active record whose row at the group is not an active row.
    bool NeuBerechnenAusGezogeneausGruppe(int32_t g) { return gruppeZaehlen(Ort::Ziehungen, g); }
    bool AnwendenAufGezogeneGruppe(int32_t g) { return gruppeAnwenden(Ort::Ziehungen, g); }
    bool NeuBerechnenAusKombifensterGruppe(int32_t g) { return gruppeZaehlen(Ort::Projekt, g); }
    bool AnwendenAufProjektGruppe(int32_t g) { return gruppeAnwenden(Ort::Projekt, g); }
    // The lags of all rows into Anzahl: g 0 = the row anywhere in a draw, 1..kGruppen =
    // at the group's positions (see TKlassenFilter::RueckstaendeZaehlen); a filter
    // without the text of a group's lags (TGruppenTexte::RueckstandGruppe) has only 0.
    bool RueckstandBerechnen(int32_t g) {
        if (g != 0 && (!GruppeGueltig(g) || !this->fArt.Gruppen->RueckstandGruppe)) return false;
        const TAblauf& a = this->ablauf(Op::Rueckstand);
        const TGruppenTexte& t = *this->fArt.Gruppen;
        return this->Ausfuehren(a, [&] {
            this->Melden(Ort::Ziehungen, g == 0 ? QString::fromUtf16(t.Rueckstand) : text(t.RueckstandGruppe, g), a);
            if (g == 0)
                this->RueckstaendeZaehlen(TTeilmengenKlassen<K>{});
            else
                this->RueckstaendeZaehlen(Gruppe(g));
            this->tabelleZeichnen();
        });
    }

    static bool GruppeGueltig(int32_t g) { return g >= 1 && g <= kGruppen; }
    // The classification of group g (valid g).
    static TPositionsKlasse<K> Gruppe(int32_t g) { return {TTeilmengen<K>::Positionen[static_cast<size_t>(g - 1)]}; }

private:
    static QString text(const char16_t* t, int32_t g) { return QString::fromUtf16(t).arg(g); }

    bool gruppeZaehlen(Ort quelle, int32_t g) {
        if (!GruppeGueltig(g)) return false;
        const TAblauf& a = this->ablauf(quelle == Ort::Ziehungen ? Op::GruppeAusZiehungen : Op::GruppeAusProjekt);
        return this->Ausfuehren(a, [&] {
            this->Melden(quelle, text(this->fArt.Gruppen->Zaehlen, g), a);
            this->Neufuellen(a);
            int64_t n = 0;
            const bool gestoppt = this->ZaehlenMit(quelle, a, Gruppe(g), n, this->kNurDerDatensatz);
            this->ZaehlungAbschliessen(n, gestoppt && a.stoppNullt, a);
        });
    }

    bool gruppeAnwenden(Ort ziel, int32_t g) {
        if (!GruppeGueltig(g)) return false;
        const TAblauf& a = this->ablauf(ziel == Ort::Ziehungen ? Op::GruppeAufZiehungen : Op::GruppeAufProjekt);
        // (refused while the table is busy as by its guard: its closing as the run says)
        const bool lief = (ziel == Ort::Ziehungen || TabelleAenderbar()) && this->Ausfuehren(a, [&] {
            this->Melden(ziel, text(this->fArt.Gruppen->Anwenden, g), a);
            this->AnwendenMit(ziel, a, Gruppe(g), Regel::Irgendeine, false);
        });
        if (lief || a.abschlussImmer) {
            if (ziel == Ort::Ziehungen)
                this->zeichnen(Ort::Ziehungen);
            else
                this->projektGeaendert();
            this->tabelleZeichnen();
        }
        return lief;
    }
};

// The grid columns of a group table: "NR", "Z1".."ZK", "Anzahl", "Prozent", "Chart",
// the extra columns `zusatz`, "Aktiv". `breiten`: NR, each Z, Anzahl, Prozent, Chart
// and Aktiv in percent; "Prozent" and "Chart" sort by `prozentSchluessel` (the large
// tables sort them by Anzahl).
template <int K>
std::vector<TSpalte> GruppenSpalten(const std::array<uint8_t, 6>& breiten, Inhalt prozentSchluessel = Inhalt::Anzahl,
                                    const std::vector<TSpalte>& zusatz = {}) {
    static const char16_t* const kZ[] = {u"Z1", u"Z2", u"Z3", u"Z4", u"Z5"};
    std::vector<TSpalte> s{{u"NR", breiten[0], Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR}};
    for (int8_t i = 0; i < K; ++i) s.push_back({kZ[i], breiten[1], Farbe::Rot, Inhalt::Schluessel, i, Inhalt::Schluessel, i});
    s.push_back({u"Anzahl", breiten[2], Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl});
    s.push_back({u"Prozent", breiten[3], Farbe::Blau, Inhalt::Prozent, 0, prozentSchluessel});
    s.push_back({u"Chart", breiten[4], Farbe::Schwarz, Inhalt::Balken, 0, prozentSchluessel});
    s.insert(s.end(), zusatz.begin(), zusatz.end());
    s.push_back({u"Aktiv", breiten[5], Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv});
    return s;
}

// The runs of the large group tables (triples, quadruples, quintuples): the counts
// (Muster::kGrossZaehlen unless a table departs) and the group operations (they differ
// in pumping and stops) are given; the applies are the pair shape's (Muster::kPaar);
// the activation buttons, the count range and the sort button need Bereit = 1 and
// leave 0 for the idle pass; the lags have no guard and pump once.
struct TGrosseAblaeufe {
    TAblauf zaehlenZiehungen = Muster::kGrossZaehlen, zaehlenProjekt = Muster::kGrossZaehlen;
    TAblauf gruppeAusZiehungen, gruppeAufZiehungen, gruppeAusProjekt, gruppeAufProjekt;
};
inline std::array<TAblauf, kAnzahlOps> GrosseGruppenAblaeufe(const TGrosseAblaeufe& g) {
    return Muster::KnopfAblaeufe(Muster::kKnopf, {{Op::NeuBerechnen, g.zaehlenZiehungen},
                                                  {Op::NeuBerechnenAusKombifenster, g.zaehlenProjekt},
                                                  {Op::AnwendenAufGezogene, Muster::kPaar},
                                                  {Op::AnwendenAufProjekt, Muster::kPaar},
                                                  {Op::Sortierknopf, Muster::kKnopf},
                                                  {Op::GruppeAusZiehungen, g.gruppeAusZiehungen},
                                                  {Op::GruppeAufZiehungen, g.gruppeAufZiehungen},
                                                  {Op::GruppeAusProjekt, g.gruppeAusProjekt},
                                                  {Op::GruppeAufProjekt, g.gruppeAufProjekt},
                                                  {Op::Rueckstand, Muster::kEinmal}});
}

// The runs of the small group tables (single numbers, pairs): the pair shape's
// counts (from the draws Muster::kPaarZaehlen, from the project given) and applies
// (Muster::kPaar); the activation buttons need Bereit = 1 and leave 0; the group
// operations have no guard (but the count from the project, given) and pump once at
// their start (the apply to the project also at every combination); the lags pump once.
inline std::array<TAblauf, kAnzahlOps> KleineGruppenAblaeufe(const TAblauf& zaehlenProjekt,
                                                             const TAblauf& gruppeAusProjekt) {
    return Muster::KnopfAblaeufe(Muster::kKnopf, {{Op::NeuBerechnen, Muster::kPaarZaehlen},
                                                  {Op::NeuBerechnenAusKombifenster, zaehlenProjekt},
                                                  {Op::AnwendenAufGezogene, Muster::kPaar},
                                                  {Op::AnwendenAufProjekt, Muster::kPaar},
                                                  {Op::GruppeAusZiehungen, Muster::kEinmalAktive},
                                                  {Op::GruppeAufZiehungen, Muster::kEinmalAktive},
                                                  {Op::GruppeAusProjekt, gruppeAusProjekt},
                                                  {Op::GruppeAufProjekt, Muster::kJeDatensatz},
                                                  {Op::Rueckstand, Muster::kEinmal}});
}

// The group operations of the quadruple and quintuple tables (the quintuples depart in
// one): each needs Bereit = 1 and leaves it at 0. A group count stops right after the
// pump of a draw and before a combination, leaving every count 0; the group applies
// stop before a record and leave the rest as they were, and repaint also when refused;
// the one to the project takes the active rows before its loop and, with none, clears
// every combination at once, a pending stop notwithstanding.
inline constexpr TGrosseAblaeufe kStoppendeGruppen{
    .gruppeAusZiehungen = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                           .pumptJeDatensatz = true, .stopp = Stopp::NachPumpe, .stoppNullt = true},
    .gruppeAufZiehungen = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                           .stopp = Stopp::VorPumpe, .abschlussImmer = true},
    .gruppeAusProjekt = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                         .pumptJeDatensatz = true, .stopp = Stopp::VorPumpe, .stoppNullt = true},
    .gruppeAufProjekt = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                         .pumptJeDatensatz = true, .stopp = Stopp::VorPumpe, .abschlussImmer = true,
                         .schnappschuss = true, .ohneAktiveAlleAus = true},
};

namespace Standardbefehle {

// The four group commands ("neu berechnen aus Gezogenen Zahlen Gruppe [P1]", "auf
// Gezogene Zahlen Gruppe [P1] anwenden", "neu berechnen aus Projektfenster Gruppe
// [P1]", "auf Projektfenster Gruppe [P1] anwenden"; P1 1..groups), then the lags of
// all groups (`alle`, no parameter) and, when given, of one group (`eine`, P1). Each
// sets Bereit first.
template <int K>
void Gruppen(TFilterBefehle& b, const QString& alle, const QString& eine = {}) {
    using F = TGruppenFilter<K>;
    constexpr TBereich kGruppe{true, 1, F::kGruppen};
    auto g = [](TFilter& f) -> F& { return static_cast<F&>(f); };
    b.push_back({QStringLiteral("neu berechnen aus Gezogenen Zahlen Gruppe [P1]"), kGruppe, kOhne, true,
                 [=](TFilter& f, int32_t p1, int32_t) { g(f).NeuBerechnenAusGezogeneausGruppe(p1); }});
    b.push_back({QStringLiteral("auf Gezogene Zahlen Gruppe [P1] anwenden"), kGruppe, kOhne, true,
                 [=](TFilter& f, int32_t p1, int32_t) { g(f).AnwendenAufGezogeneGruppe(p1); }});
    b.push_back({QStringLiteral("neu berechnen aus Projektfenster Gruppe [P1]"), kGruppe, kOhne, true,
                 [=](TFilter& f, int32_t p1, int32_t) { g(f).NeuBerechnenAusKombifensterGruppe(p1); }});
    b.push_back({QStringLiteral("auf Projektfenster Gruppe [P1] anwenden"), kGruppe, kOhne, true,
                 [=](TFilter& f, int32_t p1, int32_t) { g(f).AnwendenAufProjektGruppe(p1); }});
    b.push_back({alle, kOhne, kOhne, true, [=](TFilter& f, int32_t, int32_t) { g(f).RueckstandBerechnen(0); }});
    if (!eine.isEmpty())
        b.push_back({eine, kGruppe, kOhne, true, [=](TFilter& f, int32_t p1, int32_t) { g(f).RueckstandBerechnen(p1); }});
}

// The command table of a group window, in its order: Anfang, the sort commands of
// every grid column but the bars and the extra columns, Zeilen(rows),
// AnzeigenVerbergen, AnzahlVonBis, Gruppen<K>(alle, eine), BestenProzent.
template <int K>
TFilterBefehle Gruppenbefehle(const TFilterArt& art, const QString& alle, const QString& eine = {}) {
    TFilterBefehle b;
    Anfang(b);
    for (size_t i = 0; i < art.Spalten.size(); ++i)
        if (art.Spalten[i].inhalt != Inhalt::Balken && art.Spalten[i].inhalt != Inhalt::Zusatz)
            Sortieren(b, art, {static_cast<int>(i + 1)});
    Zeilen(b, art.Zeilen);
    AnzeigenVerbergen(b);
    AnzahlVonBis(b);
    Gruppen<K>(b, alle, eine);
    BestenProzent(b);
    return b;
}

} // namespace Standardbefehle
