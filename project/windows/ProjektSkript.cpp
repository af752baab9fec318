// The project window's script commands (object 2). A command that runs one of the
// window's guarded operations sets Bereit first, so that the operation's own guard
// lets it run; the rules that exist only as commands are in
// project/ProjektfensterBefehle.h. Every call ends with the repaint of the data grid.
#include "project/windows/ProjektForm.h"

#include "project/Auswertungscache.h"
#include "project/ProjektfensterBefehle.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "simulation/SimZustand.h"

#include <QFileInfo>

void TProjektFenster::ProjektFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    // a script file is outside input: only registered commands with parameters in range
    if (BefehlParameterGueltig(Objekt::Projektfenster, aBefehl, Param1, Param2)) projektBefehl(aBefehl, Param1, Param2);
    SBGrid->InvalidateGrid();
}

void TProjektFenster::projektBefehl(int32_t aBefehl, int32_t P1, int32_t P2) {
    const auto bereit = [] { Bereit = 1; };
    // the pairs: the lower number activates, the higher one deactivates
    const auto wert = [aBefehl](int32_t aktivierend) { return static_cast<uint8_t>(aBefehl == aktivierend ? 1 : 0); };
    switch (aBefehl) {
    case 1: bereit(); NeuesFilterprojekt1Click(); break;
    case 2: {
        // a new project, as the menu's: no save writes it over the file the user had open
        // (also one left half built by a stop; a draw out of range replaces nothing)
        if (!ErsetzenBeginnen()) break;
        const uint64_t stand = KombinationenStand;
        if (SimulationsProjektAlleAusgewertet())
            AlsNeuesProjektMerken();
        else if (KombinationenStand != stand)
            NeuerProjektname();
        break;
    }
    case 3: bereit(); Optimierte_Zahlen_erzeugen_ActionExecute(); break;
    case 4: bereit(); Allesaktivieren1Click(); break;
    case 5: bereit(); Allesdeaktivieren1Click(); break;
    case 6: bereit(); SwapBtnClick(); break;
    case 7: bereit(); Nichtaktivierteentfernen(true); break;
    case 8: bereit(); AktiviereJedeXteKombi(P1); break;
    case 9: bereit(); DeaktiviereJedeXteKombi(P1); break;
    case 10: bereit(); AktiviereAbPosAnzahlKombis(P1, P2); break;
    case 11: bereit(); DeaktiviereAbPosAnzahlKombis(P1, P2); break;
    case 12:
    case 13:
        bereit();
        AktDeaktTrefferMitAnzahl(aBefehl == 12, static_cast<uint32_t>(P1), static_cast<uint32_t>(P2));
        break;
    case 14:
    case 15: AktivWennTreffer(Kombinationen, P1, wert(14)); break;
    case 16: bereit(); NachbarKombisAktivieren(P1); break;
    case 17: bereit(); Trefferermittlung64Bit(false, true); break;
    case 18: bereit(); Trefferrueckstaende_ermittelnExecute(); break;
    case 19: bereit(); SBGridSortButtonClick(1, false); break;
    case 20: bereit(); SBGridSortButtonClick(1, true); break;
    case 21: bereit(); SBGridSortButtonClick(P1 + 1, false); break;
    case 22: bereit(); SBGridSortButtonClick(P1 + 1, true); break;
    case 23: bereit(); SBGridSortButtonClick(8 + P1, false); break;
    case 24: bereit(); SBGridSortButtonClick(8 + P1, true); break;
    case 25: bereit(); SBGridSortButtonClick(15, false); break;
    case 26: bereit(); SBGridSortButtonClick(15, true); break;
    case 27:
    case 28: AktivWennZahlInSpalte(Kombinationen, P1, P2, wert(27)); break;
    case 29:
    case 30:
    case 31:
    case 32:
        // the day (29, 30) or the month (31, 32) of the draw under test
        if (const TZiehung* z = SimulierteZiehung(Ziehungen, SimPosition))
            AktivWennZahl(Kombinationen, aBefehl <= 30 ? z->Tag : z->Monat, aBefehl % 2 == 1 ? 1 : 0);
        break;
    case 33:
    case 34: AktivWennZahlDerLetztenZiehungen(Kombinationen, Ziehungen, SimPosition, P1, wert(33)); break;
    case 35: bereit(); ProjektEinfrieren(P1); break;
    case 36: bereit(); ProjektAuftauen(P1); break;
    case 37: {
        bereit();
        const QString pfad = FreezePfad(DatenOrdner, P1);
        if (QFileInfo(pfad).isFile() && AppendFromFile(pfad)) TrefferSummeNeuErmittelnExecute();
        break;
    }
    case 38:
    case 39: {
        bereit();
        const bool aktiv = aBefehl == 38;
        if (P2 == 1) Aktiviere_Deaktiviere_Anzahl_Zufaellige(P1, aktiv);
        if (P2 == 2) Aktiviere_Deaktiviere_Anzahl_Zufaellige2(P1, aktiv);
        if (P2 == 3) Aktiviere_Deaktiviere_Anzahl_Zufaellige3(P1, aktiv);
        break;
    }
    case 40: bereit(); Sichere3RichtigeAusfuehren(true, P1); break;
    case 41: bereit(); AbLetzterAktiverAktivieren(Kombinationen, P1); break;
    case 42: bereit(); AlleKombisNachTempKopieren(); break;
    case 43: bereit(); TrefferermittlungMitTemp64Bit(true, true); break;
    case 44: bereit(); VorJedemTrefferAktivieren(Kombinationen, P1, P2); break;
    case 45: bereit(); VervielfaeltigeAktivierte(false, P1); break;
    case 46: bereit(); SpielenNichtspielen(SimPosition - 1); break;
    case 47: bereit(); GleicheVerteilung(P1); break;
    case 48: bereit(); Mehrfachvorhandene6erKombinationenentfernen1Click(); break;
    case 49: bereit(); DeaktiviereDoppelteFuenferExecute(); break;
    case 50: bereit(); DeaktiviereDoppelteViererExecute(); break;
    case 51: bereit(); DeaktiviereDoppelteDreierExecute(); break;
    case 52: bereit(); DeaktiviereDoppelteZweierExecute(); break;
    case 53: bereit(); DeaktiviereDoppelteEinerExecute(); break;
    case 54:
    case 55:
        // the project becomes empty when its size passes the bound
        if (aBefehl == 54 ? AnzahlKombinationen > P1 : AnzahlKombinationen < P1) {
            bereit();
            Allesdeaktivieren1Click();
            bereit();
            Nichtaktivierteentfernen(true);
        }
        break;
    case 56:
    case 57:
        if (P1 < AnzahlKombinationen) {
            bereit();
            NachbarImAbstandAktivieren(Kombinationen, P1, P2, aBefehl == 56);
        }
        break;
    default: break;
    }
}
