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

TFilterStatus TFilter::Status() const {
    TFilterStatus s;
    s.Elemente = QString::number(fZeilen.N());
    s.Aktive = fZeilen.AnzahlAktive();
    s.Inaktive = fZeilen.N() - s.Aktive;
    return s;
}

QString TFilter::Zelltext(int32_t spalte, int32_t pos) const {
    if (spalte < 1 || spalte > static_cast<int32_t>(fArt.Spalten.size()) || !fZeilen.PositionGueltig(pos)) return {};
    const TSpalte& s = fArt.Spalten[static_cast<size_t>(spalte - 1)];
    const int32_t r = fZeilen.Rang(pos);
    switch (s.inhalt) {
    case Inhalt::NR: return QString::number(r);
    case Inhalt::Schluessel: return QString::number(Schluessel(r, s.index));
    case Inhalt::Anzahl: return QString::number(fZeilen.Anzahl(r));
    case Inhalt::Zusatz: return QString::number(fZeilen.Zusatz(s.index, r));
    case Inhalt::Prozent:
        return QLocale().toString(fZeilen.Prozent(r), 'f', fArt.prozentStellen) + QString::fromUtf16(fArt.prozentEinheit);
    case Inhalt::Aktiv: return fZeilen.Aktiv(r) == 1 ? QStringLiteral("T") : QStringLiteral("F");
    case Inhalt::Balken: break;
    }
    return {};
}

bool TFilter::Balken(int32_t spalte, int32_t pos, double& wert, double& groesster) const {
    if (spalte < 1 || spalte > static_cast<int32_t>(fArt.Spalten.size()) || !fZeilen.PositionGueltig(pos)) return false;
    if (fArt.Spalten[static_cast<size_t>(spalte - 1)].inhalt != Inhalt::Balken) return false;
    wert = fZeilen.Prozent(fZeilen.Rang(pos));
    groesster = fZeilen.Groesster();
    return true;
}
