#include "filters/common/Filter.h"

#include "shell/Befehlskatalog.h"

#include <QLocale>

TFilterUmgebung TFilterUmgebung::Programm() {
    TFilterUmgebung u;
    u.Ziehungen = &::Ziehungen;
    u.Kombinationen = &::Kombinationen;
    return u;
}

void FilterPumpenJetzt() {
    PendingEventsPumpen();
    if (Bereit != 0) Bereit = 0;
}

TFilter::TFilter(const TFilterArt& art, TFilterUmgebung umgebung) : fArt(art), fU(std::move(umgebung)) {
    fZeilen.Anlegen(art.Zeilen, art.Zusatzspalten);
    fNeben.Anlegen(art.Nebentabelle ? art.Nebentabelle->Zeilen : 0);
}

void TFilter::zeichnen(Ort ort) const {
    if (fU.NeuZeichnen) fU.NeuZeichnen(ort);
}

void TFilter::tabelleZeichnen() const {
    if (fU.TabelleNeuZeichnen) fU.TabelleNeuZeichnen();
}

void TFilter::projektGeaendert() const {
    KombinationenGeaendert();
    zeichnen(Ort::Projekt);
    if (fU.TrefferSummen) fU.TrefferSummen();
}

void TFilter::Melden(Ort ort, const QString& text, const TAblauf& a) {
    if (fU.Fortschritt) fU.Fortschritt(ort, text);
    if (a.pumptZuBeginn) FilterPumpenJetzt();
}

void TFilter::ZaehlungAbschliessen(int64_t gezaehlt, bool nullen) {
    if (nullen) {
        fZeilen.Neu(0);
        gezaehlt = 0;
    } else {
        fZeilen.Grundordnung();
    }
    fZeilen.Prozente(fArt.teiler == Teiler::SummeAnzahl ? fZeilen.SummeAnzahl() : gezaehlt, fArt.prozentDoppelt);
}

// -- counting and applying --

void TFilter::zaehlenUngeprueft(Ort quelle, const TAblauf& a) {
    Melden(quelle, QString::fromUtf16(fArt.TextBerechnen), a);
    fZeilen.Neu(0);
    int64_t gezaehlt = 0;
    const bool gestoppt = ZaehleDatensaetze(quelle, a, gezaehlt);
    ZaehlungAbschliessen(gezaehlt, gestoppt && a.stoppNullt);
    tabelleZeichnen();
}

void TFilter::Zaehlen(Ort quelle) {
    zaehlenUngeprueft(quelle, ablauf(quelle == Ort::Ziehungen ? Op::NeuBerechnen : Op::NeuBerechnenAusKombifenster));
}

void TFilter::Erzeugt() {
    switch (fArt.erzeugen) {
    case Erzeugen::Nichts: break;
    case Erzeugen::Zaehlen: Zaehlen(Ort::Ziehungen); break;
    case Erzeugen::BereitZaehlen: Bereit = 1; [[fallthrough]];
    case Erzeugen::Bewacht: NeuBerechnen(); break;
    }
}

bool TFilter::NeuBerechnen() {
    const TAblauf& a = ablauf(Op::NeuBerechnen);
    return Ausfuehren(a, [&] { zaehlenUngeprueft(Ort::Ziehungen, a); });
}

bool TFilter::NeuBerechnenAusKombifenster() {
    const TAblauf& a = ablauf(Op::NeuBerechnenAusKombifenster);
    return Ausfuehren(a, [&] { zaehlenUngeprueft(Ort::Projekt, a); });
}

bool TFilter::AnwendenAufGezogene() {
    const TAblauf& a = ablauf(Op::AnwendenAufGezogene);
    return Ausfuehren(a, [&] {
        Melden(Ort::Ziehungen, QString::fromUtf16(fArt.TextAnwenden), a);
        WendeAn(Ort::Ziehungen, a);
        tabelleZeichnen();
        zeichnen(Ort::Ziehungen);
    });
}

bool TFilter::AnwendenAufProjekt() {
    const TAblauf& a = ablauf(Op::AnwendenAufProjekt);
    return Ausfuehren(a, [&] {
        Melden(Ort::Projekt, QString::fromUtf16(fArt.TextAnwendenProjekt), a);
        WendeAn(Ort::Projekt, a);
        tabelleZeichnen();
        projektGeaendert();
    });
}

// -- activation --

bool TFilter::Alle(uint8_t wert) {
    return Ausfuehren(ablauf(Op::Alle), [&] {
        fZeilen.Alle(wert);
        tabelleZeichnen();
    });
}

bool TFilter::PopupAlle(uint8_t wert) {
    return Ausfuehren(ablauf(Op::PopupAlle), [&] {
        fZeilen.Alle(wert);
        tabelleZeichnen();
    });
}

bool TFilter::BisHierher(int32_t pos, uint8_t wert) {
    return Ausfuehren(ablauf(Op::PopupBereiche), [&] {
        fZeilen.BisHierher(pos, wert);
        tabelleZeichnen();
    });
}

bool TFilter::AbHier(int32_t pos, uint8_t wert) {
    return Ausfuehren(ablauf(Op::PopupBereiche), [&] {
        fZeilen.AbHier(pos, wert);
        tabelleZeichnen();
    });
}

bool TFilter::Tauschen() {
    return Ausfuehren(ablauf(Op::Tauschen), [&] {
        fZeilen.Tauschen();
        tabelleZeichnen();
    });
}

bool TFilter::HundertProzent() {
    return Ausfuehren(ablauf(Op::HundertProzent), [&] {
        fZeilen.HundertProzent();
        tabelleZeichnen();
    });
}

bool TFilter::AktiviereAnzahl_Von_Bis(int32_t von, int32_t bis) {
    return Ausfuehren(ablauf(Op::AnzahlVonBis), [&] { fZeilen.AnzahlVonBis(von, bis); });
}

bool TFilter::Aktiviere_X_Prozent(int32_t prozent) {
    return Ausfuehren(ablauf(Op::BestenProzent), [&] {
        fZeilen.BestenProzent(prozent);
        tabelleZeichnen();
    });
}

void TFilter::ZelleGeklickt(int32_t spalte, int32_t pos) {
    if (spalte < 1 || spalte > static_cast<int32_t>(fArt.Spalten.size())) return;
    if (fArt.Spalten[static_cast<size_t>(spalte - 1)].inhalt == Inhalt::Aktiv) fZeilen.Umschalten(pos);
}

// -- sorting --

void TFilter::Sortieren(int32_t spalte, bool aufsteigend) {
    if (spalte < 1 || spalte > static_cast<int32_t>(fArt.Spalten.size())) return;
    const TSpalte& s = fArt.Spalten[static_cast<size_t>(spalte - 1)];
    std::vector<int32_t>& ordnung = fZeilen.Ordnung();
    const int32_t n = fZeilen.N();
    auto wert = [&](int32_t r) -> double {
        switch (s.sortiertNach) {
        case Inhalt::Schluessel: return Schluessel(r, s.sortIndex);
        case Inhalt::Anzahl: return fZeilen.Anzahl(r);
        case Inhalt::Prozent: return fZeilen.Prozent(r);
        case Inhalt::Zusatz: return fZeilen.Zusatz(s.sortIndex, r);
        default: return fZeilen.Aktiv(r);
        }
    };
    if (s.sortiertNach == Inhalt::NR) {
        NachNROrdnen(ordnung, aufsteigend);
    } else if (fArt.sortierart == Sortierart::Verteilung) {
        if (s.sortiertNach == Inhalt::Aktiv) {
            AktivTeilen(ordnung, fZeilen.AktivDaten(), aufsteigend);
        } else {
            std::vector<int64_t> k(static_cast<size_t>(n) + 1);
            for (int32_t r = 1; r <= n; ++r) k[static_cast<size_t>(r)] = static_cast<int64_t>(wert(r));
            VerteilungSortieren(ordnung, k, aufsteigend);
        }
    } else {
        std::vector<double> k(static_cast<size_t>(n) + 1);
        for (int32_t r = 1; r <= n; ++r) k[static_cast<size_t>(r)] = wert(r);
        StabilSortieren(ordnung, k, aufsteigend);
    }
    tabelleZeichnen();
}

bool TFilter::SortierKnopf(int32_t spalte, bool aufsteigend) {
    const bool lief = spalte >= 1 && spalte <= static_cast<int32_t>(fArt.Spalten.size()) &&
                      Ausfuehren(ablauf(Op::Sortierknopf), [&] { Sortieren(spalte, aufsteigend); });
    if (!lief) tabelleZeichnen();
    return lief;
}

// -- replay --

void TFilter::alleZiehungen(uint8_t wert) {
    if (fU.AlleZiehungen) {
        fU.AlleZiehungen(wert);
        return;
    }
    ZiehungsTabelle& z = *fU.Ziehungen;
    for (TZiehung& e : z) e.Aktiv = wert;
    zeichnen(Ort::Ziehungen);
}

void TFilter::Wiederholung() {
    if (fWiederholung) {
        fWiederholung = false;
        return;
    }
    if (!fArt.wiederholung || fBeschaeftigt || Bereit != 1) return;
    const TAblauf& a = ablauf(Op::NeuBerechnen);
    ZiehungsTabelle& z = *fU.Ziehungen;
    fWiederholung = true;
    fBeschaeftigt = true;
    Bereit = 0;
    alleZiehungen(0);
    const int32_t n = z.Anzahl;
    for (int32_t i = 1; i <= n && i <= z.Anzahl; ++i) {
        if (fU.ZiehungZeigen) fU.ZiehungZeigen(i);
        z[i].Aktiv = 1;
        zeichnen(Ort::Ziehungen);
        FilterPumpenJetzt();
        zaehlenUngeprueft(Ort::Ziehungen, a);
        if (!fWiederholung) {
            alleZiehungen(1);
            zaehlenUngeprueft(Ort::Ziehungen, a);
            break;
        }
    }
    fWiederholung = false;
    fBeschaeftigt = false;
    Bereit = a.danach == Danach::Null ? 0 : 1;
}

// -- script --

void TFilter::Befehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    const TFilterBefehle& b = Befehle();
    if (!fBeschaeftigt && aBefehl >= 1 && aBefehl <= static_cast<int32_t>(b.size()) &&
        BefehlParameterGueltig(fArt.Objekt, aBefehl, Param1, Param2)) {
        const TFilterBefehl& c = b[static_cast<size_t>(aBefehl - 1)];
        if (c.SetztBereit) Bereit = 1;
        c.Aktion(*this, Param1, Param2);
    }
    tabelleZeichnen();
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

const TSpalte* spalteBei(const std::vector<TSpalte>& spalten, const TZaehlTabelle& t, int32_t spalte, int32_t pos) {
    if (spalte < 1 || spalte > static_cast<int32_t>(spalten.size()) || !t.PositionGueltig(pos)) return nullptr;
    return &spalten[static_cast<size_t>(spalte - 1)];
}

template <class S>
QString zelltext(const TFilterArt& art, const TSpalte& s, const TZaehlTabelle& t, int32_t r, S&& schluessel) {
    switch (s.inhalt) {
    case Inhalt::NR: return QString::number(r);
    case Inhalt::Schluessel: return QString::number(schluessel(r, s.index));
    case Inhalt::Anzahl: return QString::number(t.Anzahl(r));
    case Inhalt::Zusatz: return QString::number(t.Zusatz(s.index, r));
    case Inhalt::Prozent:
        return QLocale().toString(t.Prozent(r), 'f', art.prozentStellen) + QString::fromUtf16(art.prozentEinheit);
    case Inhalt::Aktiv: return t.Aktiv(r) == 1 ? QStringLiteral("T") : QStringLiteral("F");
    case Inhalt::Balken: break;
    }
    return {};
}

} // namespace

TFilterStatus TFilter::Status() const { return status(fZeilen); }

QString TFilter::Zelltext(int32_t spalte, int32_t pos) const {
    const TSpalte* s = spalteBei(fArt.Spalten, fZeilen, spalte, pos);
    if (!s) return {};
    return zelltext(fArt, *s, fZeilen, fZeilen.Rang(pos), [this](int32_t r, int i) { return Schluessel(r, i); });
}

bool TFilter::Balken(int32_t spalte, int32_t pos, double& wert, double& groesster) const {
    const TSpalte* s = spalteBei(fArt.Spalten, fZeilen, spalte, pos);
    if (!s || s->inhalt != Inhalt::Balken) return false;
    wert = fZeilen.Prozent(fZeilen.Rang(pos));
    groesster = fZeilen.Groesster();
    return true;
}

TFilterStatus TFilter::NebenStatus() const { return status(fNeben); }

QString TFilter::NebenZelltext(int32_t spalte, int32_t pos) const {
    if (!fArt.Nebentabelle) return {};
    const TSpalte* s = spalteBei(fArt.Nebentabelle->Spalten, fNeben, spalte, pos);
    if (!s) return {};
    return zelltext(fArt, *s, fNeben, fNeben.Rang(pos), [this](int32_t r, int i) { return NebenSchluessel(r, i); });
}

void TFilter::NebenZelleGeklickt(int32_t spalte, int32_t pos) {
    if (!fArt.Nebentabelle) return;
    const TSpalte* s = spalteBei(fArt.Nebentabelle->Spalten, fNeben, spalte, pos);
    if (s && s->inhalt == Inhalt::Aktiv) fNeben.Umschalten(pos);
}
