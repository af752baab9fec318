#pragma once
// Script lines written straight into the simulation's script, as the editor writes them.
#include "shell/Befehlskatalog.h"
#include "simulation/Simulation.h"

#include <algorithm>

// Line i := the command befehl of object objekt with its parameters and its text.
inline void ScriptZeileSetzen(TSimulation& sim, int32_t i, int32_t objekt, int32_t befehl, int32_t p1 = 0,
                              int32_t p2 = 0) {
    TScriptZeile& z = sim.Script.Zeilen[i];
    ZeileLeeren(z);
    z.Objekt = objekt;
    z.Befehl = befehl;
    z.Param1 = p1;
    z.Param2 = p2;
    const TBefehlsObjekt& o = BefehlsKatalog[static_cast<size_t>(objekt)];
    ZeilenTextSetzen(z, ScriptZeilenText(o, o.Befehle[static_cast<size_t>(befehl)], p1, p2));
    sim.Script.Anzahl() = std::max(sim.Script.Anzahl(), i);
}
