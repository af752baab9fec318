/*
 * Runs the common part of the filters: counting records into a table of rows, switching rows on
 * and off, sorting, replaying the draws, and judging a record by the active rows. What differs
 * between filters comes from the TFilterArt description and from methods such as ZeileErlaubt,
 * Schluessel and RegelBesteht. Most user actions go through Ausfuehren with the TAblauf of their
 * operation, which decides whether they may run. The global Bereit and the member fBeschaeftigt
 * keep actions out while messages are pumped in the middle of a run. Rows keep their numbers, and
 * display positions are translated to them through Rang.
 */
#include "filters/common/Filter.h"

#include "filters/common/Praedikate.h"
#include "shell/Befehlskatalog.h"

#include <QLocale>
#include <cstring>

// Points the filter at the program's global tables and register. The callbacks are left unset,
// which is why each use of one below tests it first.
TFilterUmgebung TFilterUmgebung::Programm() {
    TFilterUmgebung u;
    u.Ziehungen = &::Ziehungen;
    u.Kombinationen = &::Kombinationen;
    u.AktiveZiehungen = &::AktiveZiehungen;
    u.Praedikate = &TPraedikatRegister::Programm();
    return u;
}

void FilterPumpenJetzt() {
    PendingEventsPumpen();
    // A handler run by the pump may have set Bereit again. It goes back to 0 so that the work
    // still in progress stays closed to guarded actions.
    if (Bereit != 0) Bereit = 0;
}

// Pumps from a place that may or may not be inside a run: both flags are saved, set to busy for
// the pump and put back. Bereit is restored last because FilterPumpenJetzt leaves it at 0.
void TFilter::EinmalPumpen() {
    const uint8_t vorher = Bereit;
    const bool beschaeftigt = fBeschaeftigt;
    fBeschaeftigt = true;
    Bereit = 0;
    FilterPumpenJetzt();
    fBeschaeftigt = beschaeftigt;
    Bereit = vorher;
}

TFilter::TFilter(const TFilterArt& art, TFilterUmgebung umgebung) : fArt(art), fU(std::move(umgebung)) {
    fZeilen.Anlegen(art.Zeilen, art.Zusatzspalten, art.Bloecke);
    fNeben.Anlegen(art.Nebentabelle ? art.Nebentabelle->Zeilen : 0);
    // (read only by the filters whose combination predicate reads the snapshot)
    if (art.praedikat.kombinationenAusSchnappschuss) fSchnappschuss.assign(static_cast<size_t>(art.Zeilen) + 1, 0);
    // If several displays are marked as start, the last one wins.
    for (const TAnzeige& a : art.Anzeigen)
        if (a.start) fAnzeige = a.art;
    if (art.UndZeile && fU.Praedikate) fU.Praedikate->Anmelden(art.UndZeile, this);
}

TFilter::~TFilter() {
    // Takes the filter out of the register so that no pointer to it is left behind; this is also
    // called for filters that never registered.
    if (fU.Praedikate) fU.Praedikate->Abmelden(this);
}

void TFilter::zeichnen(Ort ort) const {
    if (fU.NeuZeichnen) fU.NeuZeichnen(ort);
}

void TFilter::tabelleZeichnen() const {
    if (fU.TabelleNeuZeichnen) fU.TabelleNeuZeichnen();
}

void TFilter::projektGeaendert() const {
    // an empty project has no record an apply could change: it stays as it was, unchanged
    if (!fU.Kombinationen || fU.Kombinationen->Anzahl > 0) KombinationenGeaendert();
    zeichnen(Ort::Projekt);
    if (fU.TrefferSummen) fU.TrefferSummen();
}

// Sends the text to the filter's own status or to a progress display. With Meldeort::Quelle the
// passed place is kept, so a count of the project reports at the project; the other settings
// override it. The optional pump lets waiting messages through before the work starts, and leaves
// Bereit at 0.
void TFilter::Melden(Ort ort, const QString& text, const TAblauf& a) {
    if (a.meldeort == Meldeort::Fenster) {
        if (fU.EigenerStatus) fU.EigenerStatus(text);
    } else if (fU.Fortschritt) {
        fU.Fortschritt(a.meldeort == Meldeort::Quelle      ? ort
                       : a.meldeort == Meldeort::Ziehungen ? Ort::Ziehungen
                                                            : Ort::Projekt,
                       text);
    }
    if (a.pumptZuBeginn) FilterPumpenJetzt();
}

void TFilter::Neufuellen(const TAblauf& a, int32_t start) {
    fZeilen.Neu(start, a.zusatzLeeren, a.ordnungBehalten);
    if (a.nebenLeeren) fNeben.Neu(0);
}

// Finishes a count. The percentages come last because the nulled case first clears the rows and
// sets the divisor to 0.
void TFilter::ZaehlungAbschliessen(int64_t gezaehlt, bool nullen, const TAblauf& a) {
    if (nullen) {
        fZeilen.Neu(0, false, a.ordnungBehalten);
        gezaehlt = 0;
    } else if (a.ordnungBehalten) {
        fZeilen.Alle(0);
    } else {
        fZeilen.Grundordnung();
    }
    // With Teiler::SummeAnzahl a marker is passed instead of a divisor, and the number of records
    // counted plays no part.
    fZeilen.Prozente(fArt.teiler == Teiler::SummeAnzahl ? TZaehlTabelle::kBlocksumme : gezaehlt, fArt.prozentDoppelt);
}

bool TFilter::IrgendeineAktiv(const uint8_t* aktiv) const {
    // Row numbers start at 1, so the search skips byte 0: with 3 rows it looks at bytes 1 to 3.
    // Only the exact value 1 counts as active.
    return std::memchr(aktiv + 1, 1, static_cast<size_t>(fZeilen.N())) != nullptr;
}

bool TFilter::IrgendeineInaktiv(const uint8_t* aktiv) const {
    return std::memchr(aktiv + 1, 0, static_cast<size_t>(fZeilen.N())) != nullptr;
}

// -- counting and applying --

void TFilter::ZaehlungAusfuehren(Ort quelle, const TAblauf& a) {
    Melden(quelle, QString::fromUtf16(fArt.TextBerechnen), a);
    Neufuellen(a);
    int64_t gezaehlt = 0;
    // The return value tells whether the count was stopped, and gezaehlt receives the number of
    // records. A stopped count keeps its partial result unless stoppNullt is set; NachZaehlung
    // runs in both cases, before the percentages are made.
    const bool gestoppt = ZaehleDatensaetze(quelle, a, gezaehlt);
    NachZaehlung(quelle);
    ZaehlungAbschliessen(gezaehlt, gestoppt && a.stoppNullt, a);
    tabelleZeichnen();
}

bool TFilter::Zaehlen(Ort quelle) {
    // A local copy, so that dropping the guard and leaving Bereit as it was apply to this run
    // alone.
    TAblauf a = ablauf(quelle == Ort::Ziehungen ? Op::NeuBerechnen : Op::NeuBerechnenAusKombifenster);
    a.waechter = Waechter::Keiner;
    a.ohneAbbruch = false;
    a.danach = Danach::Unveraendert;
    return Ausfuehren(a, [&] { ZaehlungAusfuehren(quelle, a); });
}

void TFilter::Erzeugt() {
    switch (fArt.erzeugen) {
    case Erzeugen::Nichts: break;
    case Erzeugen::Zaehlen: Zaehlen(Ort::Ziehungen); break;
    // Bereit is raised first so that the guard in NeuBerechnen finds it set. The Bewacht case
    // enters below with Bereit as it stands and may therefore be refused.
    case Erzeugen::BereitZaehlen: Bereit = 1; [[fallthrough]];
    case Erzeugen::Bewacht: NeuBerechnen(); break;
    }
}

bool TFilter::NeuBerechnen() {
    const TAblauf& a = ablauf(Op::NeuBerechnen);
    return Ausfuehren(a, [&] { ZaehlungAusfuehren(Ort::Ziehungen, a); });
}

bool TFilter::NeuBerechnenAusKombifenster() {
    if (!fArt.MenueAusKombifenster) return false;
    const TAblauf& a = ablauf(Op::NeuBerechnenAusKombifenster);
    return Ausfuehren(a, [&] { ZaehlungAusfuehren(Ort::Projekt, a); });
}

bool TFilter::AnwendenAufGezogene() {
    const TAblauf& a = ablauf(Op::AnwendenAufGezogene);
    const bool lief = Ausfuehren(a, [&] {
        Melden(Ort::Ziehungen, QString::fromUtf16(fArt.TextAnwenden), a);
        WendeAn(Ort::Ziehungen, a);
    });
    // With abschlussImmer the redraw follows even when the run was refused; the return value still
    // says that it did not run.
    if (lief || a.abschlussImmer) {
        tabelleZeichnen();
        zeichnen(Ort::Ziehungen);
    }
    return lief;
}

bool TFilter::AnwendenAufProjekt() {
    const TAblauf& a = ablauf(Op::AnwendenAufProjekt);
    // (refused while the table is busy as by its guard: its closing as the run says)
    const bool lief = TabelleAenderbar() && Ausfuehren(a, [&] {
        Melden(Ort::Projekt, QString::fromUtf16(fArt.TextAnwendenProjekt), a);
        WendeAn(Ort::Projekt, a);
    });
    if (lief || a.abschlussImmer) {
        tabelleZeichnen();
        projektGeaendert();
    }
    return lief;
}

// -- activation --

void TFilter::Positionsregel(int block) {
    if (!fArt.positionsregel) return;
    const int32_t erste = fZeilen.Erste(block), ende = erste + fZeilen.Zeilen(block);
    for (int32_t r = erste; r < ende; ++r)
        if (!ZeileErlaubt(r)) fZeilen.Aktiv(r) = 0;
}

// Returns the block a popup action works on, or 0 for a refusal. A table with one block accepts a
// click on any column, one with several only on an Aktiv column.
int TFilter::popupBlock(int32_t spalte) const {
    if (fZeilen.Bloecke() == 1) return 1;
    return PopupErlaubt(spalte) ? BlockDerSpalte(spalte) : 0;
}

bool TFilter::Alle(uint8_t wert) {
    return Ausfuehren(ablauf(Op::Alle), [&] {
        for (int b = 1; b <= fZeilen.Bloecke(); ++b) {
            fZeilen.Alle(wert, b);
            if (wert == 1) Positionsregel(b);
            // Comes after the position rule so that the notification sees the final marks.
            AktivierungGeaendert(b);
        }
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

bool TFilter::PopupAlle(uint8_t wert, int32_t spalte) {
    return Ausfuehren(ablauf(Op::PopupAlle), [&] {
        // A refused column leaves the rows alone, but the run still redraws and counts as carried
        // out.
        if (const int b = popupBlock(spalte)) {
            fZeilen.Alle(wert, b);
            if (wert == 1) Positionsregel(b);
            AktivierungGeaendert(b);
        }
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

bool TFilter::BisHierher(int32_t pos, uint8_t wert, int32_t spalte) {
    return Ausfuehren(ablauf(Op::PopupBereiche), [&] {
        if (const int b = popupBlock(spalte)) {
            fZeilen.BisHierher(pos, wert, b);
            if (wert == 1) Positionsregel(b);
            AktivierungGeaendert(b);
        }
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

bool TFilter::AbHier(int32_t pos, uint8_t wert, int32_t spalte) {
    return Ausfuehren(ablauf(Op::PopupBereiche), [&] {
        if (const int b = popupBlock(spalte)) {
            fZeilen.AbHier(pos, wert, b);
            if (wert == 1) Positionsregel(b);
            AktivierungGeaendert(b);
        }
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

bool TFilter::Tauschen() {
    return Ausfuehren(ablauf(Op::Tauschen), [&] {
        fZeilen.Tauschen();
        // The swap turns inactive rows on, forbidden ones included, so the rule has to follow it.
        Positionsregel(0);
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

bool TFilter::HundertProzent() {
    return Ausfuehren(ablauf(Op::HundertProzent), [&] {
        fZeilen.HundertProzent();
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

// Changes the marks without redrawing, so they show only after the next redraw of the table.
bool TFilter::AktiviereAnzahl_Von_Bis(int32_t von, int32_t bis) {
    return Ausfuehren(ablauf(Op::AnzahlVonBis), [&] { fZeilen.AnzahlVonBis(von, bis); }, Wirkung::Werkzeug);
}

bool TFilter::Aktiviere_X_Prozent(int32_t prozent) {
    return Ausfuehren(ablauf(Op::BestenProzent), [&] {
        for (int b = 1; b <= fZeilen.Bloecke(); ++b) {
            fZeilen.BestenSchwelle(prozent, b);
            AktivierungGeaendert(b);
        }
        // The two ends are set apart from the threshold: 0 switches all rows off and 100 hands
        // over to HundertProzent, while 50, say, keeps what BestenSchwelle chose for each block.
        if (prozent == 0) fZeilen.Alle(0);
        if (prozent == 100) fZeilen.HundertProzent();
        tabelleZeichnen();
    }, Wirkung::Werkzeug);
}

bool TFilter::SpalteHundertProzent(int block) {
    if (block < 1 || block > fZeilen.Bloecke()) return false;
    const int32_t erste = fZeilen.Erste(block), ende = erste + fZeilen.JeBlock();
    // A row that occurred at least once becomes active and one with count 0 inactive, whatever
    // their marks were before. This does not pass through Ausfuehren, so Bereit is not asked.
    for (int32_t r = erste; r < ende; ++r) fZeilen.Aktiv(r) = fZeilen.Anzahl(r) > 0;
    AktivierungGeaendert(block);
    tabelleZeichnen();
    return true;
}

bool TFilter::SpalteAnzahl(int64_t anzahl, int block) {
    if (block < 1 || block > fZeilen.Bloecke()) return false;
    // Lower and upper limit are the same, which narrows the range to a single count.
    return Ausfuehren(ablauf(Op::AnzahlVonBis), [&] { fZeilen.AnzahlVonBis(anzahl, anzahl, block); }, Wirkung::Werkzeug);
}

// Sets one row without a guard and without a redraw. A wrong block or position returns false and
// changes nothing.
bool TFilter::SpalteZeile(int block, int32_t pos, uint8_t wert) {
    if (block < 1 || block > fZeilen.Bloecke() || !fZeilen.PositionGueltig(block, pos)) return false;
    fZeilen.Setzen(block, pos, wert);
    AktivierungGeaendert(block);
    return true;
}

// Columns are numbered from 1, so column 3 is Spalten[2]. Anything outside the range gives a null
// pointer, which the callers test.
const TSpalte* TFilter::spalte(int32_t spalte) const {
    if (spalte < 1 || spalte > static_cast<int32_t>(fArt.Spalten.size())) return nullptr;
    return &fArt.Spalten[static_cast<size_t>(spalte - 1)];
}

int TFilter::BlockDerSpalte(int32_t nr) const {
    const TSpalte* s = spalte(nr);
    // An unknown column also gives block 1, so the result alone does not prove that the column
    // exists.
    return s && s->block > 0 ? s->block : 1;
}

bool TFilter::PopupErlaubt(int32_t nr) const {
    if (fZeilen.Bloecke() == 1) return true;
    const TSpalte* s = spalte(nr);
    return s && s->inhalt == Inhalt::Aktiv;
}

bool TFilter::ZellklickErlaubt() const {
    const TAblauf& a = ablauf(Op::Zellklick);
    // Tells beforehand whether Bereit would let a click through, without running anything.
    // BereitEins wants exactly 1 and BereitNichtNull any value but 0, so a value of 2 fails the
    // first and passes the second.
    return !(a.waechter == Waechter::BereitEins && Bereit != 1) && !(a.waechter == Waechter::BereitNichtNull && Bereit == 0);
}

bool TFilter::ZelleGeklickt(int32_t nr, int32_t pos) {
    return Ausfuehren(ablauf(Op::Zellklick), [&] {
        const TSpalte* s = spalte(nr);
        const int b = BlockDerSpalte(nr);
        if (!s || s->inhalt != Inhalt::Aktiv || !fZeilen.PositionGueltig(b, pos)) return;
        // Only an allowed row is toggled, but AktivierungGeaendert is called for a forbidden one
        // too.
        if (!fArt.positionsregel || ZeileErlaubt(fZeilen.Rang(b, pos))) fZeilen.Umschalten(b, pos);
        AktivierungGeaendert(b);
    }, Wirkung::Werkzeug);
}

// -- sorting --

double TFilter::Sortierschluessel(const TSpalte& s, int32_t r, bool aufsteigend) const {
    (void)aufsteigend;
    // Balken and Wert columns sort by percentage, even while a Wert column shows counts. Aktiv and
    // Text leave the switch and sort by the active mark.
    switch (s.sortiertNach) {
    case Inhalt::Schluessel: return Schluessel(r, s.sortIndex);
    case Inhalt::Anzahl: return fZeilen.Anzahl(r);
    case Inhalt::Prozent:
    case Inhalt::Balken:
    case Inhalt::Wert: return fZeilen.Prozent(r);
    case Inhalt::Zusatz: return static_cast<double>(fZeilen.Zusatz(s.sortIndex, r));
    case Inhalt::NR: return r;
    case Inhalt::Aktiv:
    case Inhalt::Text: break;
    }
    return fZeilen.Aktiv(r);
}

void TFilter::Sortieren(int32_t nr, bool aufsteigend) {
    const TSpalte* s = spalte(nr);
    if (!s) return;
    const int b = BlockDerSpalte(nr);
    // A view of the block's display order. The sorts rearrange the row numbers in it, while the
    // rows' data stay in place.
    const std::span<int32_t> teil = fZeilen.Teil(b);
    // the large tables' sorts by NR and by a number column let the messages through first
    if (fArt.sortierart == Sortierart::Verteilung &&
        (s->sortiertNach == Inhalt::NR || s->sortiertNach == Inhalt::Schluessel))
        EinmalPumpen();
    if (s->sortiertNach == Inhalt::NR) {
        // Row numbers in a block are consecutive, so its first number is enough and no keys are
        // needed.
        NachNROrdnen(teil, fZeilen.Erste(b), aufsteigend);
    } else if (fArt.sortierart == Sortierart::Verteilung && s->sortiertNach == Inhalt::Aktiv) {
        AktivTeilen(teil, fZeilen.AktivDaten(), aufsteigend);
    } else {
        // Keys are indexed by row number, so there is room for the whole table although only one
        // block is filled: for rows 11 to 20 of 40 there are 41 places, 10 of them used.
        std::vector<double> k(static_cast<size_t>(fZeilen.N()) + 1);
        for (const int32_t r : teil) k[static_cast<size_t>(r)] = Sortierschluessel(*s, r, aufsteigend);
        if (fArt.sortierart == Sortierart::Verteilung)
            VerteilungSortieren(teil, k, aufsteigend);
        else
            StabilSortieren(teil, k, aufsteigend);
    }
    tabelleZeichnen();
}

bool TFilter::SortierKnopf(int32_t nr, bool aufsteigend) {
    const bool lief = fArt.sortierbar && spalte(nr) &&
                      Ausfuehren(ablauf(Op::Sortierknopf), [&] { Sortieren(nr, aufsteigend); }, Wirkung::Werkzeug);
    // Sortieren redraws by itself, so this covers only the refused click.
    if (!lief) tabelleZeichnen();
    return lief;
}

// -- replay --

void TFilter::wiederholungSetzen(bool laeuft) {
    fWiederholung = laeuft;
    if (fArt.Wiederholungsflag) *fArt.Wiederholungsflag = laeuft ? 1 : 0;
}

void TFilter::WiederholungBeenden() { wiederholungSetzen(false); }

void TFilter::alleZiehungen(uint8_t wert) {
    // A callback, if set, takes over completely, including the redraw.
    if (fU.AlleZiehungen) {
        fU.AlleZiehungen(wert);
        return;
    }
    ZiehungsTabelle& z = *fU.Ziehungen;
    for (TZiehung& e : z) e.Aktiv = wert;
    zeichnen(Ort::Ziehungen);
}

// Starts the replay, or stops a running one: the second call arrives through the message pump,
// only clears the flag and returns, and the loop notices it after its current count.
void TFilter::Wiederholung() {
    if (fWiederholung) {
        wiederholungSetzen(false);
        return;
    }
    if (!fArt.wiederholung || fBeschaeftigt || Bereit != 1) return;
    const TAblauf& a = ablauf(Op::NeuBerechnen);
    ZiehungsTabelle& z = *fU.Ziehungen;
    wiederholungSetzen(true);
    fBeschaeftigt = true;
    Bereit = 0;
    alleZiehungen(0);
    const int32_t n = z.Anzahl;
    // The count at the start is the limit, but Anzahl is read again each time because pumped
    // messages may have shortened the table.
    for (int32_t i = 1; i <= n && i <= z.Anzahl; ++i) {
        if (fU.ZiehungZeigen) fU.ZiehungZeigen(i);
        // Draws are added, not exchanged: at step 3 the count covers draws 1 to 3.
        z[i].Aktiv = 1;
        zeichnen(Ort::Ziehungen);
        FilterPumpenJetzt();
        // Called directly and not through NeuBerechnen, because this method already holds the busy
        // state and has set Bereit to 0.
        ZaehlungAusfuehren(Ort::Ziehungen, a);
        if (!fWiederholung) {
            // After a stop all draws are switched on and counted once more, so the table ends on
            // the full count as after a complete replay. The marks the draws had before the replay
            // are not brought back.
            alleZiehungen(1);
            ZaehlungAusfuehren(Ort::Ziehungen, a);
            break;
        }
    }
    wiederholungSetzen(false);
    fBeschaeftigt = false;
    Bereit = a.danach == Danach::Null ? 0 : 1;
}

// -- script --

void TFilter::Befehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    const TFilterBefehle& b = Befehle();
    // Commands are numbered from 1, so command 1 is b[0]. One that comes during a run, has an
    // unknown number or fails the parameter check is dropped, yet the table is still redrawn.
    if (!fBeschaeftigt && aBefehl >= 1 && aBefehl <= static_cast<int32_t>(b.size()) &&
        BefehlParameterGueltig(fArt.Objekt, aBefehl, Param1, Param2)) {
        const TFilterBefehl& c = b[static_cast<size_t>(aBefehl - 1)];
        // Raised before the action so that a guard asking for Bereit lets it through.
        if (c.SetztBereit) Bereit = 1;
        c.Aktion(*this, Param1, Param2);
    }
    tabelleZeichnen();
}

// -- predicates --

bool TFilter::praedikat(Ort ort, int32_t i) const {
    const TPraedikat& p = fArt.praedikat;
    const bool ziehung = ort == Ort::Ziehungen;
    const int32_t n = ziehung ? fU.Ziehungen->Anzahl : fU.Kombinationen->Anzahl;
    if (i < 1 || i > n) return false;
    const uint8_t eigen = ziehung ? (*fU.Ziehungen)[i].Aktiv : (*fU.Kombinationen)[i].Aktiv;
    // Comes before the test for active rows, so under this setting an inactive record passes even
    // when no row is active.
    if ((ziehung ? p.ziehungen : p.kombinationen) == EigenesAktiv::InaktivBesteht && eigen != 1) return true;
    // Draws are judged by the live marks. Combinations may use the snapshot, which stays as it was
    // until PraedikateVorbereiten is called again.
    const uint8_t* aktiv = !ziehung && p.kombinationenAusSchnappschuss ? fSchnappschuss.data() : fZeilen.AktivDaten();
    if (p.ohneAktiveZeileFalsch && !IrgendeineAktiv(aktiv)) return false;
    return RegelBesteht(ort, i, aktiv);
}

bool TFilter::Aktiv_AufdieGezogenen(int32_t aIndex) const { return praedikat(Ort::Ziehungen, aIndex); }

int32_t TFilter::Ablehnende(Ort ort, int32_t* kandidaten, int32_t n) const {
    return AblehnendeMit(ort, kandidaten, n, [this, ort](int32_t i, const uint8_t* aktiv) { return RegelBesteht(ort, i, aktiv); });
}

bool TFilter::Aktiv_AufalleKombis(int32_t aIndex) const { return praedikat(Ort::Projekt, aIndex); }

void TFilter::PraedikateVorbereiten() {
    // (the rows are made here, on the calling thread: the predicates may be asked on others)
    const uint8_t* aktiv = fZeilen.AktivDaten();
    fNeben.AktivDaten();
    if (!fArt.praedikat.kombinationenAusSchnappschuss) return;
    // Copies the unused place 0 as well, so that row numbers index the snapshot just as they do
    // the table.
    fSchnappschuss.assign(aktiv, aktiv + fZeilen.N() + 1);
}

// -- status and cells --

namespace {

TFilterStatus status(const TZaehlTabelle& t) {
    TFilterStatus s;
    s.Elemente = QString::number(t.N());
    s.Aktive = t.AnzahlAktive();
    s.Inaktive = t.N() - s.Aktive;
    return s;
}

QString prozentText(const TFilterArt& art, double p) {
    return QLocale().toString(p, 'f', art.prozentStellen) + QString::fromUtf16(art.prozentEinheit);
}

// Serves the main and the side table alike; the key function is passed in because each has its
// own. Kinds without plain text here give an empty string.
template <class S>
QString zelltext(const TFilterArt& art, const TSpalte& s, const TZaehlTabelle& t, int32_t r, S&& schluessel) {
    switch (s.inhalt) {
    case Inhalt::NR: return QString::number(r);
    case Inhalt::Schluessel: return QString::number(schluessel(r, s.index));
    case Inhalt::Anzahl: return QString::number(t.Anzahl(r));
    case Inhalt::Zusatz: return QString::number(t.Zusatz(s.index, r));
    case Inhalt::Prozent: return prozentText(art, t.Prozent(r));
    case Inhalt::Aktiv: return t.Aktiv(r) == 1 ? QStringLiteral("T") : QStringLiteral("F");
    case Inhalt::Balken:
    case Inhalt::Text:
    case Inhalt::Wert: break;
    }
    return {};
}

} // namespace

TFilterStatus TFilter::Status() const { return status(fZeilen); }

QString TFilter::Zellinhalt(const TSpalte& s, int32_t r) const {
    // Text and Wert are settled here because they need the filter itself or its current display.
    if (s.inhalt == Inhalt::Text) return Text(r, s.index);
    if (s.inhalt == Inhalt::Wert)
        return fAnzeige == Wertart::Anzahl ? QString::number(fZeilen.Anzahl(r)) : prozentText(fArt, fZeilen.Prozent(r));
    return zelltext(fArt, s, fZeilen, r, [this](int32_t rang, int i) { return Schluessel(rang, i); });
}

QString TFilter::Zelltext(int32_t nr, int32_t pos) const {
    const TSpalte* s = spalte(nr);
    const int b = BlockDerSpalte(nr);
    // The test of the column is needed besides the position, since BlockDerSpalte answers 1 for an
    // unknown column.
    if (!s || !fZeilen.PositionGueltig(b, pos)) return {};
    return Zellinhalt(*s, fZeilen.Rang(b, pos));
}

// Gives a bar's value and the largest value of its own block as the scale. When it returns false,
// both outputs are left untouched.
bool TFilter::Balken(int32_t nr, int32_t pos, double& wert, double& groesster) const {
    const TSpalte* s = spalte(nr);
    const int b = BlockDerSpalte(nr);
    if (!s || !fZeilen.PositionGueltig(b, pos)) return false;
    if (s->inhalt != Inhalt::Balken && !(s->inhalt == Inhalt::Wert && fAnzeige == Wertart::Balken)) return false;
    wert = fZeilen.Prozent(fZeilen.Rang(b, pos));
    groesster = fZeilen.Groesster(b);
    return true;
}

QString TFilter::Spaltentitel(int32_t nr) const {
    const TSpalte* s = spalte(nr);
    if (!s) return {};
    // The title of a Wert column follows the chosen display; without a matching entry the column's
    // own title is used.
    if (s->inhalt == Inhalt::Wert)
        for (const TAnzeige& a : fArt.Anzeigen)
            if (a.art == fAnzeige) return QString::fromUtf16(a.Titel);
    return QString::fromUtf16(s->Titel);
}

TFilterStatus TFilter::NebenStatus() const { return status(fNeben); }

QString TFilter::NebenZelltext(int32_t nr, int32_t pos) const {
    if (!fArt.Nebentabelle) return {};
    const auto& spalten = fArt.Nebentabelle->Spalten;
    if (nr < 1 || nr > static_cast<int32_t>(spalten.size()) || !fNeben.PositionGueltig(pos)) return {};
    return zelltext(fArt, spalten[static_cast<size_t>(nr - 1)], fNeben, fNeben.Rang(pos),
                    [this](int32_t r, int i) { return NebenSchluessel(r, i); });
}

void TFilter::NebenZelleGeklickt(int32_t nr, int32_t pos) {
    if (!fArt.Nebentabelle) return;
    const auto& spalten = fArt.Nebentabelle->Spalten;
    if (nr < 1 || nr > static_cast<int32_t>(spalten.size())) return;
    // Clicks on other columns are ignored. The side table is toggled without asking Bereit and
    // without a redraw.
    if (spalten[static_cast<size_t>(nr - 1)].inhalt == Inhalt::Aktiv) fNeben.Umschalten(pos);
}
