#pragma once
// The script command catalogue: the 31 script objects (windows) and their numbered
// commands with the text the script editor shows, whether each parameter is used,
// and the range each may take. Filled once at start, before any window exists.
#include <QString>
#include <array>
#include <cstdint>

struct TBefehl {
    QString Text;          // at most 100 characters of the code page, "[P1]"/"[P2]" placeholders
    int32_t Nummer = 0;
    uint8_t HatP1 = 0;
    uint8_t HatP2 = 0;
    int32_t P1Min = 0, P1Max = 0;
    int32_t P2Min = 0, P2Max = 0;
};

inline constexpr int32_t kMaxBefehle = 2000;
inline constexpr int32_t kMaxBefehlsObjekte = 31;

struct TBefehlsObjekt {
    QString Name;                                   // at most 51 characters
    int32_t Nummer = 0;
    int32_t AnzahlBefehle = 0;
    std::array<TBefehl, kMaxBefehle + 1> Befehle;   // 1-based
};

using TBefehlsKatalog = std::array<TBefehlsObjekt, kMaxBefehlsObjekte + 1>;  // 1-based

extern TBefehlsKatalog BefehlsKatalog;
extern int32_t AnzahlBefehlsObjekte;

// Registers command aBefehl of object aObjekt; AnzahlBefehle becomes aBefehl. The
// text is taken through the code page and cut to 100 characters. Numbers outside
// 1..31 and 1..2000 are ignored.
void BefehlRegistrieren(int32_t aObjekt, int32_t aBefehl, const QString& aText, uint8_t aHatP1, uint8_t aHatP2,
                        int32_t aP1Min, int32_t aP1Max, int32_t aP2Min, int32_t aP2Max);

// Writes an object's name (cut to 51 characters) and number.
void ObjektRegistrieren(int32_t aObjekt, const QString& aName);

// True when command aBefehl of object aObjekt is registered and every parameter it
// uses lies in its registered range. Script files are outside input: every script
// method checks this before it acts.
bool BefehlParameterGueltig(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2);
// The same in catalogue k.
bool BefehlParameterGueltig(const TBefehlsKatalog& k, int32_t aObjekt, int32_t aBefehl, int32_t Param1,
                            int32_t Param2);

// Empties the catalogue (start of a run).
void BefehlsKatalogLeeren();

// The registration of all 31 objects, in the order the units register them.
void BefehleRegistrieren();

// Object numbers of the script objects.
namespace Objekt {
inline constexpr int32_t GezogeneZahlen = 1, Projektfenster = 2, Spaltenfilter1 = 3, Spaltenfilter2 = 4,
                         Ziffernfilter = 5, Vollsystemfilter = 6, Summen = 7, Abstand = 8, RZD = 9,
                         Mehrlinge = 10, GeradeUngerade = 11, HoheTiefe = 12, Dekaden = 13, Vorrunde = 14,
                         AND = 15, Bereich = 16, Teilung = 17, RandInnen = 18, Rueckstand = 19, Einer = 20,
                         Zweier = 21, Dreier = 22, Vierer = 23, Fuenfer = 24, Spiegel = 25, Differenz = 26,
                         Endzahl = 27, XausY = 28, Garantiesystem = 29, Trefferfilter = 30, Simulation = 31;
}
