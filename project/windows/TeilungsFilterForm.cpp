#include "project/windows/TeilungsFilterForm.h"

#include "platform/Leerlauf.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/ZahlFeld.h"
#include "simulation/Befehlsverteiler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TTeilungsFilterForm* TeilungsFilterForm = nullptr;

namespace {

const TSummenFensterArt kArt = {
    "TeilungsFilterForm", u"Teilungs-Filter", u"Teilung_Filter", u"Brisolanter.chm::/teilung/teilung.html", 61, 19, "TeilungsFilter1",
    367, 164, 684, 246, 610, 200,
    {{u"NR", 9, clBlack}, {u"Teilung", 8, clGreen}, {u"Kombis", 9, clGreen}, {u"0T", 9, clGray}, {u"1T", 8, clGray},
     {u"2T", 8, clGray}, {u"3T", 8, clGray}, {u"4T", 8, clGray}, {u"5T", 8, clGray}, {u"6T", 8, clBlue},
     {u"6TxTeilung", 8, clBlue}, {u"Aktiv", 8, clGreen}},
    false,
};

constexpr int32_t kMaxTeilungen = kMaxTeilungZeilen;  // divisors per computation

bool istEnter(int taste) { return taste == Qt::Key_Return || taste == Qt::Key_Enter; }

} // namespace

TTeilungsFilterForm::TTeilungsFilterForm()
    : TSummenForm(kArt, std::make_unique<TZeilenZugriffVon<TTeilungZeile>>(TeilungZeilen)) {
    TeilungZeilenAnlegen();
    ErsteKnoepfe(QStringLiteral("Teilungen neu berechnen"));
    SpeedButton3 = Knopf("SpeedButton3", QStringLiteral("Berechnung beenden"),
                         StandardBild(style(), QStyle::SP_BrowserStop), [this] { SpeedButton3Click(); });
    WerkzeugKnoepfe(QStringLiteral("Alles mit Anzahl größer als Null Aktivieren"));
    Leiste()->addSpacing(12);
    StartSpin = Feld("StartSpin", QStringLiteral("Teilungsbeginn"), 79);
    EndSpin = Feld("EndSpin", QStringLiteral("Teilungsende"), 79);
    StartSpin->SetBounds(1, kAlleKombinationen);
    EndSpin->SetBounds(1, kAlleKombinationen);
    VideoKnopf(QStringLiteral("Video-Hilfe über den Teilungs-Filter aufrufen"));
    StartSpin->SetValue(1);
    EndSpin->SetValue(100);
    StartSpin->OnExit = [this] { StartSpinExit(); };
    EndSpin->OnExit = [this] { EndSpinExit(); };
    // the start field acts on Enter only; typed characters still arrive
    StartSpin->OnKeyDown = [this](int taste, const QString& text) {
        if (istEnter(taste)) {
            StartSpinExit();
            return false;
        }
        const bool zeichen = taste == Qt::Key_Backspace || (!text.isEmpty() && text.at(0).isPrint());
        return !zeichen;
    };
    EndSpin->OnKeyDown = [this](int taste, const QString&) {
        if (istEnter(taste)) StartSpinExit();
        return false;
    };

    ErsteMenues(QStringLiteral("Teilungen"));
    QMenu* ansicht = MainMenu1->addMenu(QStringLiteral("An&sicht"));
    Eintrag(ansicht, "Schriftart1", QStringLiteral("&Schriftart"), [this] { Schriftart1Click(); });
    ansicht->addSeparator();
    FarbMenue(ansicht, QStringLiteral("&Farben für"),
              {{u"Nummer", 1}, {u"&Teilung", 2}, {u"&Kombis", 3}, {u"0 Treffer", 4}, {u"1 Treffer", 5},
               {u"2 Treffer", 6}, {u"3 Treffer", 7}, {u"4 Treffer", 8}, {u"5 Treffer", 9}, {u"6 Treffer", 10},
               {u"6 Treffer x Teilung", 11}});
    HilfeMenue();
}

void TTeilungsFilterForm::FormCreate() {
    InitTeilung();
    TSummenForm::FormCreate();
    BefehlsMethodeAnmelden(Objekt::Teilung, this, &TTeilungsFilterForm::TeilungFensterBefehl);
    TabelleZeichnen();
}

void TTeilungsFilterForm::InitTeilung() { TeilungenLeeren(TeilungZeilen); }

// ---- the number fields ----

void TTeilungsFilterForm::StartSpinExit() {
    if (StartSpin->Text().isEmpty()) StartSpin->SetValue(1);
    if (StartSpin->Value() < 1) StartSpin->SetValue(1);
    const int a = StartSpin->Value();
    EndSpin->SetBounds(a, a + kMaxTeilungen - 1);
    if (EndSpin->Value() > kAlleKombinationen) EndSpin->SetValue(kAlleKombinationen);
    if (EndSpin->Value() < a || EndSpin->Value() > a + kMaxTeilungen - 1) EndSpin->SetValue(a);
}

void TTeilungsFilterForm::EndSpinExit() {
    if (EndSpin->Text().isEmpty()) EndSpin->SetValue(EndSpin->MinValue());
    const int a = StartSpin->Value();
    if (EndSpin->Value() > a + kMaxTeilungen - 1) EndSpin->SetValue(a + kMaxTeilungen - 1);
    if (EndSpin->Value() > kAlleKombinationen) EndSpin->SetValue(kAlleKombinationen);
}

// ---- computation and apply ----

void TTeilungsFilterForm::Neuberechnen1Click() {
    // (it ends by activating every Xth combination)
    if (fRechnet || !TabelleAenderbar()) return;
    if (StartSpin->hasFocus()) StartSpinExit();
    if (EndSpin->hasFocus()) EndSpinExit();
    StatusText(QStringLiteral("Teilungen werden berechnet"));
    PendingEventsPumpen();
    const int32_t a = StartSpin->Value(), e = EndSpin->Value();
    // no other operation may start in the pumps of the computation
    const uint8_t vorher = Bereit;
    Bereit = 0;
    fRechnet = true;
    Pumpe pumpe;
    const int32_t n = TeilungenBerechnen(TeilungZeilen, Kombinationen, a, e, [&] {
        pumpe.wennFaellig();
        Bereit = 0;
        return Abbruch == 1;
    });
    fRechnet = false;
    TabelleZeichnen();
    if (n <= 0) {
        Bereit = vorher;
        return;
    }
    NeuesteZeileZeigen(*SBGrid, n);
    NurJedeXteAktiv(Kombinationen, TeilungZeilen[n].Teilung);
    KombinationenGeaendert();
    Dienste::ProjektNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
    Bereit = 1;
}

void TTeilungsFilterForm::SpeedButton3Click() {
    Abbruch = 1;
    SBGrid->InvalidateGrid();
}

void TTeilungsFilterForm::AufAlleKombisAnwendenBtnClick() {
    if (!TabelleAenderbar()) return;
    StatusText(QStringLiteral("Teilungen werden auf Projektfenster angewendet"));
    PendingEventsPumpen();
    if (AnzahlTeilungZeilen <= 0) return;
    TeilungenAnwenden(TeilungZeilen, Kombinationen);
    KombinationenGeaendert();
    Dienste::ProjektNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
    TabelleZeichnen();
}

void TTeilungsFilterForm::Schriftart1Click() { GridSchriftWaehlen(*SBGrid, Schriftwahl); }

// ---- sorting and grid ----

void TTeilungsFilterForm::Sortieren(int spalte, bool aufsteigend) {
    if (spalte < 1 || spalte > kTeilungSpalten) return;
    SortRoutine(Summenzeilen::SortierZustandText(TeilungSortierWorte, spalte, aufsteigend),
                [&] { TeilungenSortieren(TeilungZeilen, spalte, aufsteigend); });
}

QString TTeilungsFilterForm::EigeneSpalte(int aCol, int aIndex) const {
    const TTeilungZeile& z = TeilungZeilen[aIndex];
    switch (aCol) {
    case 2: return QString::number(z.Teilung);
    case 3: return QString::number(z.Kombis);
    case 11: return QString::number(z.T6xTeilung);
    default: return {};
    }
}

// ---- script ----

void TTeilungsFilterForm::TeilungFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    if (!BefehlParameterGueltig(Objekt::Teilung, aBefehl, Param1, Param2)) return;
    const bool zuerstBereit = aBefehl <= 2 || (aBefehl >= 4 && aBefehl <= 20) || aBefehl >= 27;
    if (zuerstBereit) Bereit = 1;
    switch (aBefehl) {
    case 1: Neuberechnen1Click(); break;
    case 2:
        StartSpin->SetValue(Param1);
        StartSpinExit();
        break;
    case 3:
        StartSpinExit();
        Bereit = 1;
        EndSpin->SetValue(Param1);
        break;
    case 4: AufAlleKombisAnwendenBtnClick(); break;
    case 5: AllesAktivierenBtnClick(); break;
    case 6: AllesDeaktivierenBtnClick(); break;
    case 7: SwapBtnClick(); break;
    case 8: HundertProzentBtnClick(); break;
    // NR, Teilung, Kombis: descending first
    case 9: case 10: case 11: case 12: case 13: case 14: Sortieren(1 + (aBefehl - 9) / 2, aBefehl % 2 == 0); break;
    case 15: case 16: Sortieren(4 + Param1, aBefehl == 16); break;
    case 17: case 18: Sortieren(kTeilungSpalten, aBefehl == 18); break;
    case 19: case 20: Sortieren(11, aBefehl == 20); break;
    default: GemeinsamerBefehl(aBefehl, Param1, Param2, 21, 25, 27); break;
    }
    TabelleZeichnen();
}
