#include "simulation/Befehlsverteiler.h"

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

int gTiefe = 0;  // commands under way (a command can run a whole script)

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
        Tiefe() { ++gTiefe; }
        ~Tiefe() { --gTiefe; }
    } tiefe;
    m(aBefehl, Param1, Param2);
    return TVerteilung::Ausgefuehrt;
}

bool SkriptBefehlLaeuft() { return gTiefe > 0; }
