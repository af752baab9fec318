#pragma once
// The pair filter's window "Zweier-Filter" (grid 28, shown by the frame's action
// "ZweierFilter"). The group counts and applies and the lags are reached through
// its script commands.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/Zweier.h"

class TZweierForm : public TFilterForm {
public:
    TZweierForm() : TFilterForm({"ZweierForm", "ZweierFilter", 28}, Erzeuger<TZweierFilter>) {}
    TZweierFilter& Filter() { return static_cast<TZweierFilter&>(TFilterForm::Filter()); }
    // One of the pair filter's 34 script commands.
    void ZweierBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TZweierForm* ZweierForm = nullptr;
