#include "simulation/Befehlsverteiler.h"

#include "platform/Leerlauf.h"
#include "shell/Befehlskatalog.h"

#include <array>

namespace {

struct Eintrag {
    QPointer<QObject> fenster;
    TBefehlsMethode methode;
};

std::array<Eintrag, kMaxBefehlsObjekte + 1>& eintraege() {
    static std::array<Eintrag, kMaxBefehlsObjekte + 1> e;
    return e;
}

int gTiefe = 0;        // commands under way (a command can run a whole script)
int gPumpTiefe = 0;    // the event pumping the innermost command was started at
int gNutzerTiefe = 0;   // the depth of the command the user started at once (0: none)

bool gueltig(int32_t aObjekt) { return aObjekt >= 1 && aObjekt <= kMaxBefehlsObjekte; }

} // namespace

void BefehlsMethodeAnmelden(int32_t aObjekt, QObject* fenster, TBefehlsMethode methode) {
    if (!gueltig(aObjekt) || !fenster || !methode) return;
    eintraege()[static_cast<size_t>(aObjekt)] = {fenster, std::move(methode)};
}

void BefehlsMethodenLeeren() {
    for (Eintrag& e : eintraege()) e = {};
}

bool BefehlsMethodeVorhanden(int32_t aObjekt) {
    if (!gueltig(aObjekt)) return false;
    const Eintrag& e = eintraege()[static_cast<size_t>(aObjekt)];
    return !e.fenster.isNull() && e.methode;
}

TVerteilung BefehlAusfuehren(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2) {
    if (!gueltig(aObjekt)) return TVerteilung::KeinObjekt;
    if (!BefehlsMethodeVorhanden(aObjekt)) return TVerteilung::NichtVorhanden;
    // a copy: the method may register again while it runs
    const TBefehlsMethode m = eintraege()[static_cast<size_t>(aObjekt)].methode;
    struct Tiefe {
        int pumpVorher = gPumpTiefe;
        Tiefe() {
            ++gTiefe;
            gPumpTiefe = PumpTiefe();
        }
        ~Tiefe() {
            --gTiefe;
            gPumpTiefe = pumpVorher;
        }
    } tiefe;
    m(aBefehl, Param1, Param2);
    return TVerteilung::Ausgefuehrt;
}

TVerteilung NutzerBefehlAusfuehren(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2) {
    // the command itself, not the lines it runs (a run of "Wiederhole Simulation")
    struct Nutzer {
        int vorher = gNutzerTiefe;
        Nutzer() { gNutzerTiefe = gTiefe + 1; }
        ~Nutzer() { gNutzerTiefe = vorher; }
    } nutzer;
    return BefehlAusfuehren(aObjekt, aBefehl, Param1, Param2);
}

bool SkriptBefehlLaeuft() { return gTiefe > 0 && PumpTiefe() == gPumpTiefe; }

int BefehleUnterwegs() { return gTiefe; }

bool NutzerBefehlLaeuft() { return gNutzerTiefe == gTiefe && SkriptBefehlLaeuft(); }

bool SkriptZeileLaeuft() { return SkriptBefehlLaeuft() && !NutzerBefehlLaeuft(); }
