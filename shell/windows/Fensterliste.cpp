// The windows of the program, created once at start in this fixed order; the first
// is the main window. Each window's creation handler runs before the next window
// is created.
#include "draws/windows/GezogeneZahlen.h"
#include "draws/windows/NaechsteDatum.h"
#include "draws/windows/NeueZiehungDlg.h"
#include "filters/classification/windows/ANDForm.h"
#include "filters/classification/windows/AbstandForm.h"
#include "filters/classification/windows/DekadenForm.h"
#include "filters/classification/windows/DifferenzForm.h"
#include "filters/classification/windows/EndzahlForm.h"
#include "filters/classification/windows/GeradeUngeradeForm.h"
#include "filters/classification/windows/MehrlingeForm.h"
#include "filters/classification/windows/RueckstandForm.h"
#include "filters/classification/windows/SpiegelForm.h"
#include "filters/classification/windows/TrefferFilterForm.h"
#include "filters/classification/windows/VorrundeForm.h"
#include "filters/classification/windows/ZahlensummenForm.h"
#include "filters/number/windows/DreierForm.h"
#include "filters/number/windows/EinerForm.h"
#include "filters/number/windows/FuenferForm.h"
#include "filters/number/windows/ViererForm.h"
#include "filters/number/windows/VollsystemForm.h"
#include "filters/number/windows/XausYForm.h"
#include "filters/number/windows/ZweierForm.h"
#include "filters/position/windows/HoheTiefeForm.h"
#include "filters/position/windows/RandInnenForm.h"
#include "filters/position/windows/RzdForm.h"
#include "filters/position/windows/ZahlenSpaltenForm.h"
#include "filters/position/windows/ZiffernfilterForm.h"
#include "printing/windows/DruckKonfig.h"
#include "printing/windows/ScheinDruck.h"
#include "project/windows/BereichForm.h"
#include "project/windows/EigeneZahlenForm.h"
#include "project/windows/Exportieren.h"
#include "project/windows/KleineDialoge.h"
#include "project/windows/Optimierung.h"
#include "project/windows/ProjektForm.h"
#include "project/windows/ProjektInfo.h"
#include "project/windows/TeilungsFilterForm.h"
#include "project/windows/TempWnd.h"
#include "project/windows/TrefferVerlaufForm.h"
#include "project/windows/TrefferVerteilungForm.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/systemtest.h"
#include "simulation/windows/SimForm.h"
#include "systems/windows/GarantieSystemForm.h"

#include <functional>
#include <vector>

namespace {

std::vector<std::function<void()>> gVergessen;

template <class T>
T* erzeugen(T*& instanz) {
    instanz = new T();
    gVergessen.emplace_back([&instanz] { instanz = nullptr; });
    Anwendung::FensterAufnehmen(instanz);
    instanz->FormCreate();
    return instanz;
}

} // namespace

void FensterVergessen() {
    for (const auto& f : gVergessen) f();
    gVergessen.clear();
}

void FensterErzeugen() {
    //  1 Frameform
    erzeugen(Frameform);
    //  2 ProjektInfoForm
    erzeugen(ProjektInfoForm);
    //  3 ProjektFenster
    erzeugen(ProjektFenster);
    //  4 GezogeneZahlenForm
    erzeugen(GezogeneZahlenForm);
    //  5 NeueZiehungDialog
    erzeugen(NeueZiehungDialog);
    //  6 ZahlensummenForm
    erzeugen(ZahlensummenForm);
    //  7 GeradeUngeradeForm
    erzeugen(GeradeUngeradeForm);
    //  8 ZahlenSpaltenForm
    erzeugen(ZahlenSpaltenForm);
    //  9 ZahlenSpaltenForm2
    erzeugen(ZahlenSpaltenForm2);
    // 10 VollsystemForm
    erzeugen(VollsystemForm);
    // 11 HoheTiefeForm
    erzeugen(HoheTiefeForm);
    // 12 RzdForm
    erzeugen(RzdForm);
    // 13 SimForm
    erzeugen(SimForm);
    // 14 AbstandForm
    erzeugen(AbstandForm);
    // 15 MehrlingeForm
    erzeugen(MehrlingeForm);
    // 16 VorrundeForm
    erzeugen(VorrundeForm);
    // 17 EigeneZahlenForm
    erzeugen(EigeneZahlenForm);
    // 18 EigeneEingebenDlg
    erzeugen(EigeneEingebenDlg);
    // 19 DekadenForm
    erzeugen(DekadenForm);
    // 20 ANDForm
    erzeugen(ANDForm);
    // 21 InfoForm
    erzeugen(InfoForm);
    // 22 BereichForm
    erzeugen(BereichForm);
    // 23 TeilungsFilterForm
    erzeugen(TeilungsFilterForm);
    // 24 NaechsteziehungDlg
    erzeugen(NaechsteziehungDlg);
    // 25 RandInnenForm
    erzeugen(RandInnenForm);
    // 26 sicher3richtigeDlg
    erzeugen(sicher3richtigeDlg);
    // 27 RueckstandForm
    erzeugen(RueckstandForm);
    // 28 EinerForm
    erzeugen(EinerForm);
    // 29 ZweierForm
    erzeugen(ZweierForm);
    // 30 DreierForm
    erzeugen(DreierForm);
    // 31 ViererForm
    erzeugen(ViererForm);
    // 32 FuenferForm
    erzeugen(FuenferForm);
    // 33 ZiffernfilterForm
    erzeugen(ZiffernfilterForm);
    // 34 SpiegelForm
    erzeugen(SpiegelForm);
    // 35 DifferenzForm
    erzeugen(DifferenzForm);
    // 36 EndzahlForm
    erzeugen(EndzahlForm);
    // 37 XausYForm
    erzeugen(XausYForm);
    // 38 TempWndForm
    erzeugen(TempWndForm);
    // 39 DruckKonfigForm
    erzeugen(DruckKonfigForm);
    // 40 ScheinDruckFenster
    erzeugen(ScheinDruckFenster);
    // 41 VerteilungForm
    erzeugen(VerteilungForm);
    // 42 CompTestForm
    erzeugen(CompTestForm);
    // 43 GeheZuZeileDlg
    erzeugen(GeheZuZeileDlg);
    // 44 ScheinabgabeForm
    erzeugen(ScheinabgabeForm);
    // 45 OptimierungForm
    erzeugen(OptimierungForm);
    // 46 ZufaelligeForm
    erzeugen(ZufaelligeForm);
    // 47 XteDeaktivierenForm
    erzeugen(XteDeaktivierenForm);
    // 48 BlockzahlenAuswahlDlg
    erzeugen(BlockzahlenAuswahlDlg);
    // 49 TrefferVerlaufForm
    erzeugen(TrefferVerlaufForm);
    // 50 TrefferVerteilungForm
    erzeugen(TrefferVerteilungForm);
    // 51 ExportForm
    erzeugen(ExportForm);
    // 52 GarantieSystemForm
    erzeugen(GarantieSystemForm);
    // 53 TrefferFilterForm
    erzeugen(TrefferFilterForm);
    // 54 VervielfaeltigenForm
    erzeugen(VervielfaeltigenForm);
}
