// The project window's tools: activation by position and hit class, the random,
// optimised and equal-distribution selections, multiplying, the play rule, the copy
// into the temporary window and the 3-hit wheel. The rules themselves are engine
// routines (project/Aktivierungswerkzeuge.h, Zufallsauswahl.h, Vervielfaeltigung.h,
// Sicher3.h); here are the guards, dialogs, texts and repaints.
#include "project/windows/ProjektForm.h"

#include "draws/windows/GezogeneZahlen.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Meldungen.h"
#include "project/Aktivierungswerkzeuge.h"
#include "project/Generierung.h"
#include "project/Sicher3.h"
#include "project/Vervielfaeltigung.h"
#include "project/Zufallsauswahl.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "project/windows/Optimierung.h"
#include "project/windows/TempWnd.h"
#include "shell/Globals.h"
#include "shell/Zufall.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/SortBtnDrawGrid.h"

#include <QFileInfo>
#include <QLayout>
#include <algorithm>

namespace {

QString zahl(int64_t n) { return QString::number(n); }

} // namespace

// ---- activation tools ----

void TProjektFenster::SwapBtnClick() {
    // A guarded tool starts by claiming the window with bereitNehmen, then lets the engine routine
    // change Kombinationen, then hands over to aktivierungFertig for the follow-up work. A refused
    // claim leaves without a message and without having touched an entry.
    if (!bereitNehmen()) return;
    AktivierungUmschalten(Kombinationen);
    if (AnzahlKombinationen > 0) aktivierungFertig(true);
}

void TProjektFenster::trefferklasseDeaktivieren(int k) {
    if (!bereitNehmen()) return;
    TrefferklasseDeaktivieren(Kombinationen, k);
    aktivierungFertig(true);
}

// Script commands 12 and 13 come here with aAktiv as their only difference. Both counts are
// unsigned, so a negative number must be turned away before the conversion, as the script's
// parameter check does.
void TProjektFenster::AktDeaktTrefferMitAnzahl(bool aAktiv, uint32_t aTrefferSpalte, uint32_t aAnzahlTreffer) {
    if (!bereitNehmen()) return;
    TrefferMitAnzahlSetzen(Kombinationen, aAktiv, aTrefferSpalte, aAnzahlTreffer);
    aktivierungFertig(true);
}

// Takes no guard and does no follow-up, so that callers can choose both: nachbarnMitGuard adds
// them, while script command 16 calls this directly. Fewer than two combinations have no
// neighbours, and columns outside 0 to 6 are ignored before the status text appears.
void TProjektFenster::NachbarKombisAktivieren(int aSpalte) {
    if (AnzahlKombinationen <= 1 || aSpalte < 0 || aSpalte > 6) return;
    statusUndPumpen(QStringLiteral("Nachbarziehungen in der Z%1-Spalte werden ermittelt").arg(aSpalte));
    NachbarnAktivieren(Kombinationen, aSpalte);
}

// The follow-up runs even when NachbarKombisAktivieren declined the column or the table is too
// short, because that method reports nothing back.
void TProjektFenster::nachbarnMitGuard(int k) {
    if (!bereitNehmen()) return;
    NachbarKombisAktivieren(k);
    // the hit sums follow for every class, 5 and 6 included
    aktivierungFertig(true);
}

// Expects the caller to have passed the guard already, as AktiviereJedeXteKombi does. A second
// bereitNehmen here could refuse the very operation that is under way.
void TProjektFenster::AktiviereJedeXte(int aXte) {
    JedeXteSetzen(Kombinationen, aXte, 1);
    aktivierungFertig(true);
}

void TProjektFenster::AktiviereJedeXteKombi(int aX) {
    if (!bereitNehmen()) return;
    StatusSetzen(QStringLiteral("Aktiviere jede ") + zahl(aX) + QStringLiteral("te Kombi"));
    AktiviereJedeXte(aX);
}

void TProjektFenster::DeaktiviereJedeXteKombi(int aX) {
    if (!bereitNehmen()) return;
    StatusSetzen(QStringLiteral("Deaktiviere jede ") + zahl(aX) + QStringLiteral("te Kombi"));
    JedeXteSetzen(Kombinationen, aX, 0);
    aktivierungFertig(true);
}

// Permission to change the table is asked before the dialog opens, so the user is not asked for a
// number that could not be used.
void TProjektFenster::DeaktiviereXteExecute() {
    if (!::TabelleAenderbar()) return;
    if (!XteDeaktivierenForm || Meldungen::ModalUeber(XteDeaktivierenForm, this) != QDialog::Accepted) return;
    // the dialog's idle passes re-armed Bereit; the command needs it
    Bereit = 1;
    DeaktiviereJedeXteKombi(XteDeaktivierenForm->SpinEdit1->Value());
}

void TProjektFenster::AktiviereAbPosAnzahlKombis(int aPos, int aAnzahl) {
    if (!bereitNehmen()) return;
    StatusSetzen(QStringLiteral("Aktiviere ab Position ") + zahl(aPos) + QStringLiteral(" Anzahl ") + zahl(aAnzahl) +
                 QStringLiteral(" Kombis"));
    // AbPosSetzen's result decides about the follow-up: when it reports false, the hit sums and
    // the grid are left as they are.
    if (AbPosSetzen(Kombinationen, aPos, aAnzahl, 1)) aktivierungFertig(true);
}

void TProjektFenster::DeaktiviereAbPosAnzahlKombis(int aPos, int aAnzahl) {
    if (!bereitNehmen()) return;
    StatusSetzen(QStringLiteral("Deaktiviere ab Position ") + zahl(aPos) + QStringLiteral(" Anzahl ") +
                 zahl(aAnzahl) + QStringLiteral(" Kombis"));
    if (AbPosSetzen(Kombinationen, aPos, aAnzahl, 0)) aktivierungFertig(true);
}

// The start number selects the half: 1 addresses the entries 1, 3, 5 and so on, while the
// counterpart for even numbers passes 2. The last argument 0 switches them off.
void TProjektFenster::DeaktiviereungeradeIndexNr1Click() {
    if (!bereitNehmen()) return;
    JedeZweiteSetzen(Kombinationen, 1, 0);
    aktivierungFertig(true);
}

void TProjektFenster::DeaktivieregeradeIndexNr1Click() {
    if (!bereitNehmen()) return;
    JedeZweiteSetzen(Kombinationen, 2, 0);
    aktivierungFertig(true);
}

// Unlike NachbarKombisAktivieren, this variant brings its own follow-up and runs it even for a
// column outside 0 to 6 or a table with fewer than two entries. It takes no guard.
void TProjektFenster::NachbarKombisAktivierenAlle(int aSpalte) {
    if (AnzahlKombinationen > 1 && aSpalte >= 0 && aSpalte <= 6) {
        statusUndPumpen(QStringLiteral("Nachbarziehungen in der Z%1-Spalte werden ermittelt").arg(aSpalte));
        NachbarnAktivierenAlle(Kombinationen, aSpalte);
    }
    aktivierungFertig(true);
}

// Searches backwards for the stretch of draws that gives the wanted number of hits in column
// aSpalte. It starts at the last active draw, or at the newest if none is active, and adds one
// older draw per pass, evaluating after each. With draw 5 as the last active one, the passes cover
// 5, then 5 and 4, then 5 to 3, and so on.
void TProjektFenster::AktiviereGezogenebis(uint32_t aAnzahlTreffer, uint32_t aSpalte) {
    if (aSpalte > 6) return;
    // 1.
    int32_t a = 0;
    // One pass does two jobs: a ends up as the highest active draw, and all the draws are switched
    // off. The flag has to be read before it is cleared.
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) {
        if (Ziehungen[d].Aktiv != 0) a = d;
        Ziehungen[d].Aktiv = 0;
    }
    if (a == 0) a = AnzahlZiehungen;
    // 2.
    while (a >= 1) {
        Ziehungen[a].Aktiv = 1;
        // Set anew in each pass, because the evaluation is a guarded operation and the previous
        // pass may have left Bereit at 0.
        Bereit = 1;
        Trefferermittlung1Click();
        // A stop is tested before the hits, since an interrupted evaluation may have counted only
        // part of them. The draws activated so far stay active.
        if (Abbruch != 0 || TrefferErreicht(Kombinationen, aSpalte, aAnzahlTreffer)) break;
        // Draw 1 is evaluated only when the search starts there; coming from above, the search
        // ends after draw 2. With no draws at all the loop is not entered.
        if (--a < 2) break;
    }
    // 3.
    NeuZeichnen();
    Dienste::ZiehungenNeuZeichnen();
}

void TProjektFenster::gezogeneMitGuard(uint32_t anzahl, uint32_t spalte) {
    if (!bereitNehmen()) return;
    AktiviereGezogenebis(anzahl, spalte);
}

int32_t TProjektFenster::GetErsten5erIndex() const { return Erster5erIndex(Kombinationen); }
int32_t TProjektFenster::GetLetzten5erIndex() const { return Letzter5erIndex(Kombinationen); }
int64_t TProjektFenster::TesteJedeXte(int aXte) const { return JedeXteFuenferSumme(Kombinationen, aXte); }
// The three halves change the activation alone, with no guard, hit sums or repaint. Whoever calls
// them has to provide these.
void TProjektFenster::ObereHaelfte() { ObereHaelfteDeaktivieren(Kombinationen); }
void TProjektFenster::UntereHaelfte() { UntereHaelfteDeaktivieren(Kombinationen); }
void TProjektFenster::MittlereHaelfteLassen() { MittlereHaelfteDeaktivieren(Kombinationen); }

// ---- random, optimised and equal-distribution selections ----

void TProjektFenster::Optimierte_Zahlen_erzeugen_ActionExecute() {
    if (!ErsetzenBeginnen()) return;
    optimiertesProjektErzeugen();
}

// Asks nothing before it replaces the project. Callers must settle that first: the menu action
// through ErsetzenBeginnen, the random selection by coming here only when the project is empty.
void TProjektFenster::optimiertesProjektErzeugen() {
    // a new project, as "Neues Project" makes it, but only with the combinations kept
    SetColorateModus(false);
    NeuerProjektname();
    TrefferRueckstandModus = 0;
    ProjektInfoLoeschen();
    // Bereit stays at 0 during the generation, so that operations which test for 1 do not start on
    // a half-filled table.
    Bereit = 0;
    OptimierteKombinationenErzeugen(Kombinationen, OptimierungsEinstellungen(), rueckmeldung());
    SortpfeilAbgleichen(false);
    NeuZeichnen();
    TrefferSummeNeuErmittelnExecute();
    // Comes after the table and its hit sums are finished, so that none of the steps above counts
    // as a change the user would have to save.
    AlsUngeaendertMerken();
    // The layout is brought up to date first, so that FormResize works with the final sizes of the
    // widgets.
    if (layout()) layout()->activate();
    FormResize();
}

void TProjektFenster::Optimierung_Optionen_ActionExecute() {
    if (OptimierungForm) Meldungen::ModalUeber(OptimierungForm, this);
}

// Reduces the project to a random selection: ask for the number, switch everything off, let the
// chosen method switch that many on, then remove the rest. Asking for 10 out of 1000 leaves 10
// entries and drops 990. methode is 1 to 3 and picks one of the three drawing rules below.
void TProjektFenster::zufaelligeAuswaehlen(int methode) {
    // 1.
    if (Bereit != 1) return;
    if (methode == 1) TrefferRueckstandModus = 0;
    Bereit = 0;
    // 2., 3.
    if (!ZufaelligeForm || Meldungen::ModalUeber(ZufaelligeForm, this) != QDialog::Accepted) {
        SBGrid->InvalidateGrid();
        return;
    }
    int64_t c = ZufaelligeForm->SpinEdit1->Value();
    // 4. only an empty project gives way to the optimised one (with nothing to save)
    if (AnzahlKombinationen == 0) optimiertesProjektErzeugen();
    // 5.
    if (c > AnzahlKombinationen) {
        // More than the project holds cannot be drawn: 500 wanted from 200 becomes 200, and the
        // spin box shows it. For an empty project c becomes 0 and the box keeps its value.
        c = AnzahlKombinationen;
        if (c >= 1) ZufaelligeForm->SpinEdit1->SetValue(static_cast<int>(c));
    }
    // 6.
    Bereit = 1;
    // Entries that were active before must go off first, or they would survive the removal beside
    // the drawn ones. Bereit is set before each guarded step because the step before may have used
    // it up.
    Allesdeaktivieren1Click();
    Bereit = 1;
    const int anzahl = static_cast<int>(c);
    if (methode == 1) Aktiviere_Deaktiviere_Anzahl_Zufaellige(anzahl, true);
    if (methode == 2) Aktiviere_Deaktiviere_Anzahl_Zufaellige2(anzahl, true);
    if (methode == 3) Aktiviere_Deaktiviere_Anzahl_Zufaellige3(anzahl, true);
    Bereit = 1;
    Nichtaktivierteentfernen(true);
    // 7.
    NeuZeichnen();
}

// The three drawing methods only set flags; they neither claim Bereit nor repaint. Script commands
// 38 and 39 call them directly and choose the method with their second parameter, so the number
// arrives here without the limit that zufaelligeAuswaehlen applies.
void TProjektFenster::Aktiviere_Deaktiviere_Anzahl_Zufaellige(int aParam1, bool aAktiv) {
    ZufaelligeSetzenGleich(Kombinationen, aParam1, aAktiv ? 1 : 0, Zufallsgenerator());
}

void TProjektFenster::Aktiviere_Deaktiviere_Anzahl_Zufaellige2(int aParam1, bool aAktiv) {
    ZufaelligeSetzenUngleich(Kombinationen, aParam1, aAktiv ? 1 : 0, Zufallsgenerator());
}

void TProjektFenster::Aktiviere_Deaktiviere_Anzahl_Zufaellige3(int aParam1, bool aAktiv) {
    ZufaelligeSetzenBlock(Kombinationen, aParam1, aAktiv ? 1 : 0, Zufallsgenerator());
}

void TProjektFenster::GleicheVerteilungmit1Click() {
    if (!::TabelleAenderbar()) return;
    if (!VerteilungForm || Meldungen::ModalUeber(VerteilungForm, this) != QDialog::Accepted) return;
    GleicheVerteilung(VerteilungForm->SpinEdit1->Value());
}

void TProjektFenster::GleicheVerteilung(int ausschliessen) {
    // Room for all eight must exist beforehand, as the block is added whole or not at all. With a
    // capacity of 100, a project of 92 is still accepted and one of 93 is refused.
    if (AnzahlKombinationen > Kombinationen.Kapazitaet - 8) return;
    statusUndPumpen(QStringLiteral("Gleiche Verteilung in 8 Kombinationen wird erzeugt"));
    // a stop before the eight are complete adds none of them; the project stays as it was
    if (Abbruch == 0) GleicheVerteilungAnhaengen(Kombinationen, ausschliessen, Zufallsgenerator());
    // Appended entries can break a sorted order, so the sort arrow is matched to the table before
    // the repaint.
    SortpfeilAbgleichen();
    NeuZeichnen();
    TrefferSummeNeuErmittelnExecute();
}

// ---- multiplying, the play rule, the temporary window ----

void TProjektFenster::AktivierteKombinationenmultiplizieren1Click() {
    // 1.
    if (Bereit != 1) return;
    Bereit = 0;
    // Doubling is the smallest useful multiplication, so twice the active number must still fit
    // into the 13983816 possible combinations. That gives the limit of 6991908 named in the
    // message.
    const int64_t a = AktiveKombinationenZaehlen(Kombinationen);
    // 2.
    if (a >= 1 && 2 * a <= kAlleKombinationen) {
        if (VervielfaeltigenForm && Meldungen::ModalUeber(VervielfaeltigenForm, this) == QDialog::Accepted) {
            // VervielfaeltigeAktivierte claims the guard itself and would refuse while this method
            // still holds Bereit at 0.
            Bereit = 1;
            VervielfaeltigeAktivierte(true, VervielfaeltigenForm->SpinEdit1->Value());
        }
    } else {
        // 3.
        Meldungen::ShowMessage(
            QStringLiteral("Im Projektfenster sind keine Aktivierten Kombinationen vorhanden oder\n\rdie Anzahl der "
                           "aktivierten Kombinationen ist zu groß um vervielfältigt zu werden!\n\rDie Anzahl der "
                           "aktivierten Kombinationen im Projektfenster muss zwischen 1 und max 6991908 liegen"),
            this);
    }
    // 4.
    Bereit = 1;
}

// Keeps only the active combinations and repeats them as blocks: of 100 entries with 20 active, a
// factor of 3 makes 60. A result above the limit changes nothing, and aMitMeldung decides whether
// the user hears of it, so that a script is not held up by a message box.
void TProjektFenster::VervielfaeltigeAktivierte(bool aMitMeldung, int aAnzahl) {
    if (!bereitNehmen()) return;
    if (AnzahlKombinationen >= 1) {
        // Counted in 64 bits so that the product with the factor cannot overflow before it is
        // compared with the limit. The number also serves later to tell whether the removal ran to
        // its end.
        const int64_t a = AktiveKombinationenZaehlen(Kombinationen);
        if (a * aAnzahl <= kAlleKombinationen) {
            Bereit = 1;
            Nichtaktivierteentfernen(true);
            // The removal needed Bereit at 1 for its own guard; the table is locked again while
            // the blocks are copied.
            Bereit = 0;
            // a stop during the removal leaves entries not looked at: no copies then
            if (AnzahlKombinationen == a) {
                BloeckeVervielfaeltigen(Kombinationen, aAnzahl);
                SortpfeilAbgleichen();
                NeuZeichnen();
                TrefferSummeNeuErmittelnExecute();
            }
        } else if (aMitMeldung) {
            Meldungen::ShowMessage(
                QStringLiteral("Die Anzahl der zu vervielfältigenden Kombinationen ist zu groß!\n\rNach dem "
                               "vervielfältigen können maximal 13983816 Kombinationen im Projektfenster vorhanden "
                               "sein.\n\rDeaktivieren Sie entsprechend Kombinationen und rufen Sie die Funktion "
                               "erneut auf"),
                this);
        }
    }
    Bereit = 1;
}

// The menu judges with all draws, whereas script command 46 passes the position before the draw
// under test.
void TProjektFenster::SpielenNichtspielenfunktionanwenden1Click() {
    if (::TabelleAenderbar()) SpielenNichtspielen(AnzahlZiehungen);
}

void TProjektFenster::SpielenNichtspielen(int AktPos) {
    // 1.
    statusUndPumpen(QStringLiteral("Spielen / nicht-spielen-Funktion wird durchgeführt!"));
    // 2. to 4.: the deactivation and the inversion of every entry in one pass
    ::SpielenNichtspielen(Kombinationen, Ziehungen, AktPos);
    Bereit = 0;
    NeuZeichnen();
    TrefferSummeNeuErmittelnExecute();
}

// An existing temporary window is emptied through its own method, otherwise the shared list is
// cleared directly. The target must be empty before the copy, and the window is told about its
// rows only once the copy is complete.
void TProjektFenster::AlleKombisNachTempKopieren() {
    // 1.
    if (TempWndForm)
        TempWndForm->LoescheAlleTempKombis();
    else
        TempKombinationenLeeren(TempKombinationen);
    // 2., 3.
    statusUndPumpen(QStringLiteral("Alle Kombinationen werden ins Temporäre Fenster kopiert"));
    KombinationenNachTemp(Kombinationen, TempKombinationen);
    // 4.
    if (TempWndForm) TempWndForm->RowsGeaendert();
}

// ---- 3-hit wheel ----

void TProjektFenster::Sichere3Richtige1Click() { Sichere3RichtigeAusfuehren(false, XZahl); }

void TProjektFenster::Sichere3RichtigeAusfuehren(bool AusScript, int aNummer) {
    // the project must not be replaced under a long operation: refused before the dialog
    if (!ErsetzenMoeglich()) return;
    // 2., 3.: the spin box holds the number to 1..50000000
    int32_t nummer = std::clamp(aNummer, 1, kSicher3MaxNummer);
    if (sicher3richtigeDlg) {
        // The number passes through the spin box even for a script, which skips only the dialog.
        // The box therefore shows the number in use, and its value is what gets read back.
        sicher3richtigeDlg->SpinEdit1->SetValue(nummer);
        if (!AusScript && Meldungen::ModalUeber(sicher3richtigeDlg, this) != QDialog::Accepted) return;
        nummer = sicher3richtigeDlg->SpinEdit1->Value();
    }
    // Remembered before the final question, so the menu offers this number again even if the
    // replacement is then refused.
    XZahl = nummer;
    if (!ErsetzenBeginnen()) return;
    // 4.
    AnzahlKombinationen = 0;
    // The count is set directly here, so the change has to be reported before anything redraws or
    // adds up. Window and sums then show an empty project while the wheel is being built.
    KombinationenGeaendert();
    NeuZeichnen();
    TrefferSummeNeuErmittelnExecute();
    // 5.
    StatusSetzen(QStringLiteral("Sicher 3 Richtige wird erstellt! Bitte warten!"));
    // 6. to 13.
    for (int i = Sicher3FehlerhafteZeilen(); i > 0; --i)
        Meldungen::ShowMessage(QStringLiteral("Fehler in der Systemtabelle gefunden!"), this);
    // Runs even after table errors were shown: the messages inform, they do not stop the
    // construction.
    Sicher3Erzeugen(Kombinationen, XZahl);
    SortpfeilAbgleichen(false);
    // 1.: named after the system; saved only where the user chooses
    fFilename = ProjekteOrdner + QStringLiteral("3Richtige") + zahl(XZahl) + QStringLiteral(".qzr");
    // The composed name is only a proposal, for example 3Richtige7.qzr for number 7. Without this
    // flag and the cleared fEigeneDatei it would pass for a file the project already has.
    hasFileName = false;
    fEigeneDatei.clear();
    setWindowTitle(kProjektFensterTitel + QFileInfo(fFilename).fileName());
    // 14.
    NeuZeichnen();
    TrefferSummeNeuErmittelnExecute();
    AlsUngeaendertMerken();
}
