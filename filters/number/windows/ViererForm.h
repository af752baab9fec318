#pragma once
// The quadruple filter's window "Vierer-Filter" (grid 30, shown by the frame's
// action "ViererFilter"). Its group operations and the lags are reached through its
// script commands.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/Vierer.h"

class TViererForm : public TFilterForm {
public:
    TViererForm() : TFilterForm({"ViererForm", "ViererFilter", 30}, Erzeuger<TViererFilter>) {}
    TViererFilter& Filter() { return static_cast<TViererFilter&>(TFilterForm::Filter()); }
    // One of the filter's script commands.
    void ViererBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TViererForm* ViererForm = nullptr;
