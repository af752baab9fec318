#pragma once
// The two column filters' windows: "Spalten-Filter (unabhängig)" (grid 21, shown by
// the frame's action "SpaltenfilterUnabhaengig") and "Spalten-Filter (abhängig)"
// (grid 22, action "Spaltenfilterabhaengig").
#include "filters/common/windows/FilterForm.h"
#include "filters/position/Zahlenspalten.h"

class TZahlenSpaltenForm : public TFilterForm {
public:
    TZahlenSpaltenForm()
        : TFilterForm({"ZahlenSpaltenForm", "SpaltenfilterUnabhaengig", 21}, Erzeuger<TZahlenSpaltenFilter>) {}
    TZahlenSpaltenFilter& Filter() { return static_cast<TZahlenSpaltenFilter&>(TFilterForm::Filter()); }
    // One of the independent column filter's 23 script commands.
    void Spaltenfilter1Befehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

class TZahlenSpaltenForm2 : public TFilterForm {
public:
    TZahlenSpaltenForm2()
        : TFilterForm({"ZahlenSpaltenForm2", "Spaltenfilterabhaengig", 22}, Erzeuger<TZahlenSpaltenFilter2>) {}
    TZahlenSpaltenFilter2& Filter() { return static_cast<TZahlenSpaltenFilter2&>(TFilterForm::Filter()); }
    // One of the dependent column filter's 21 script commands.
    void Spaltenfilter2Befehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TZahlenSpaltenForm* ZahlenSpaltenForm = nullptr;
inline TZahlenSpaltenForm2* ZahlenSpaltenForm2 = nullptr;
