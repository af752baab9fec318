// The unit registrations of all script objects, in the order the program runs them.
// Each object's name is written here; the commands come from the unit that owns the
// window (its ...BefehleRegistrieren routine), added to kRegistrierung when the
// window exists.
#include "filters/classification/Abstand.h"
#include "filters/classification/Dekaden.h"
#include "filters/classification/Differenz.h"
#include "filters/classification/Endzahl.h"
#include "filters/classification/GeradeUngerade.h"
#include "filters/classification/Mehrlinge.h"
#include "filters/classification/Rueckstand.h"
#include "filters/classification/Spiegel.h"
#include "filters/classification/Summen.h"
#include "filters/classification/Trefferfilter.h"
#include "filters/classification/UndFilter.h"
#include "filters/classification/Vorrunde.h"
#include "filters/number/Dreier.h"
#include "filters/number/Einer.h"
#include "filters/number/Fuenfer.h"
#include "filters/number/Vierer.h"
#include "filters/number/Vollsystem.h"
#include "filters/number/XausY.h"
#include "filters/number/Zweier.h"
#include "filters/position/HoheTiefe.h"
#include "filters/position/RandInnen.h"
#include "filters/position/Rzd.h"
#include "filters/position/Zahlenspalten.h"
#include "filters/position/Ziffern.h"
#include "project/Bereichfilter.h"
#include "project/Teilungsfilter.h"
#include "shell/Befehlskatalog.h"
#include "systems/GarantiesystemBefehle.h"

#include "draws/GezogeneZahlenBefehle.h"
#include "project/ProjektfensterBefehle.h"
#include "simulation/Simulationsbericht.h"

#include <utility>

namespace {

// One script object: the number it is known by, the name it is registered under and the routine
// that adds its commands. The rows are looked up by number through kReihenfolge, so the order of
// the table and the order of registration are independent.
struct ObjektEintrag {
    // Must equal the row's position plus one: the lookup goes by position, but this value is what
    // gets registered.
    int32_t nummer;
    // A UTF-16 literal keeps umlauts, as in "Rückstandfilter", independent of the narrow character
    // set. It has to end in zero because fromUtf16 is given no length.
    const char16_t* name;
    void (*befehle)();  // the unit's command registration, or nullptr
};

// Registration order of the units (object numbers).
constexpr int32_t kReihenfolge[] = {6,  20, 29, 3,  5,  4,  12, 10, 18, 9,  7,  13, 14, 19, 21, 22,
                                    23, 26, 25, 27, 24, 28, 15, 16, 17, 30, 31, 11, 2,  1,  8};

// Sorted by number from 1 without gaps. A new object takes the next number at the end and must be
// entered in kReihenfolge too, or it is not registered.
const ObjektEintrag kObjekte[] = {
    {1, u"Gezogene Zahlen", GezogeneZahlenBefehleRegistrieren},
    {2, u"Projektfenster", ProjektFensterBefehleRegistrieren},
    {3, u"Spaltenfilter (unabhängig)", Spaltenfilter1BefehleRegistrieren},
    {4, u"Spaltenfilter (abhängig)", Spaltenfilter2BefehleRegistrieren},
    {5, u"Ziffernfilter", ZiffernBefehleRegistrieren},
    {6, u"Vollsystemfilter", VollsystemBefehleRegistrieren},
    {7, u"Summen-Filter", SummenBefehleRegistrieren},
    {8, u"Abstand-Filter", AbstandBefehleRegistrieren},
    {9, u"RZD-Filter", RZDBefehleRegistrieren},
    {10, u"Mehrlinge-Filter", MehrlingeBefehleRegistrieren},
    {11, u"Gerade/Ungerade-Filter", GeradeUngeradeBefehleRegistrieren},
    {12, u"Hohe/Tiefe-Filter", HoheTiefeBefehleRegistrieren},
    {13, u"Dekaden-Filter", DekadenBefehleRegistrieren},
    {14, u"Vorrunde-Filter", VorrundeBefehleRegistrieren},
    {15, u"AND-Filter", ANDBefehleRegistrieren},
    {16, u"Bereichfilter", BereichBefehleRegistrieren},
    {17, u"Teilungsfilter", TeilungBefehleRegistrieren},
    {18, u"Rand/Innenzahlen-Filter", RandzahlInnenzahlBefehleRegistrieren},
    {19, u"Rückstandfilter", RueckstandBefehleRegistrieren},
    {20, u"Einer-Filter", EinerBefehleRegistrieren},
    {21, u"Zweier-Filter", ZweierBefehleRegistrieren},
    {22, u"Dreier-Filter", DreierBefehleRegistrieren},
    {23, u"Vierer-Filter", ViererBefehleRegistrieren},
    {24, u"Fünfer-Filter", FuenferBefehleRegistrieren},
    {25, u"Spiegel-Filter", SpiegelBefehleRegistrieren},
    {26, u"Differenz-Filter", DifferenzBefehleRegistrieren},
    {27, u"Endzahl-Filter", EndzahlBefehleRegistrieren},
    {28, u"XausY-Filter", XausYBefehleRegistrieren},
    {29, u"Garantiesystem", GarantiesystemBefehleRegistrieren},
    {30, u"Trefferfilter", TrefferFensterBefehleRegistrieren},
    {31, u"SIMULATION", SimulationBefehleRegistrieren},
};

} // namespace

// Walks kReihenfolge and registers one object per entry: the first entry, 6, picks kObjekte[5],
// "Vollsystemfilter"; the last, 8, picks kObjekte[7], "Abstand-Filter". The numbers 1 to 31 each
// occur once in that list, so no object is left out or registered twice.
void BefehleRegistrieren() {
    AnzahlBefehlsObjekte = kMaxBefehlsObjekte;
    for (int32_t nr : kReihenfolge) {
        // There is no range check: a 0 or a 32 in kReihenfolge would read outside the table.
        const ObjektEintrag& e = kObjekte[nr - 1];
        // The object is registered before its unit's routine runs, so name and number come ahead
        // of the commands.
        ObjektRegistrieren(e.nummer, QString::fromUtf16(e.name));
        // A null routine leaves an object with a name but no commands from here.
        if (e.befehle) e.befehle();
    }
}
