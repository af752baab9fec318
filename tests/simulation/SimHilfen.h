#pragma once
// Helpers for the simulation's engine tests: the program's catalogue, script lines
// written as the editor writes them, and windows that record their script commands.
#include "shell/Befehlskatalog.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/Script.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The catalogue as the program fills it at start.
inline void KatalogFuellen() {
    BefehlsKatalogLeeren();
    BefehleRegistrieren();
}

// Line i of the script := command befehl of object objekt with its catalogue text.
inline void Zeile(TScript& s, int32_t i, int32_t objekt, int32_t befehl, int32_t p1 = 0, int32_t p2 = 0,
                  uint8_t aktiv = 1) {
    TScriptZeile& z = s.Zeilen[i];
    ZeileLeeren(z);
    z.Objekt = objekt;
    z.Befehl = befehl;
    z.Param1 = p1;
    z.Param2 = p2;
    z.Aktiv = aktiv;
    const TBefehlsObjekt& o = BefehlsKatalog[static_cast<size_t>(objekt)];
    if (befehl >= 1 && befehl <= o.AnzahlBefehle)
        ZeilenTextSetzen(z, ScriptZeilenText(o, o.Befehle[static_cast<size_t>(befehl)], p1, p2));
    if (i > s.Anzahl()) s.Anzahl() = i;
}

// A window stand-in for a script object: records "objekt:befehl:p1:p2" of every call
// and runs an extra action.
struct Aufzeichner {
    std::unique_ptr<QObject> fenster = std::make_unique<QObject>();
    std::vector<std::string> aufrufe;
    std::function<void(int32_t, int32_t, int32_t)> danach;
    void anmelden(int32_t objekt) {
        BefehlsMethodeAnmelden(objekt, fenster.get(), [this, objekt](int32_t b, int32_t p1, int32_t p2) {
            aufrufe.push_back(std::to_string(objekt) + ":" + std::to_string(b) + ":" + std::to_string(p1) + ":" +
                              std::to_string(p2));
            if (danach) danach(b, p1, p2);
        });
    }
};
