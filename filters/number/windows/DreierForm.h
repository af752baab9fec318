#pragma once
// The triple filter's window "Dreier-Filter" (grid 29, shown by the frame's action
// "DreierFilter"). Its group operations and the lags are reached through its script
// commands.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/Dreier.h"

class TDreierForm : public TFilterForm {
public:
    TDreierForm() : TFilterForm({"DreierForm", "DreierFilter", 29}, Erzeuger<TDreierFilter>) {}
    TDreierFilter& Filter() { return static_cast<TDreierFilter&>(TFilterForm::Filter()); }
    // One of the filter's script commands.
    void DreierBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TDreierForm* DreierForm = nullptr;
