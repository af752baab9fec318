#pragma once
// The quintuple filter's window "Fuenfer-Filter" (grid 31, shown by the frame's
// action "FuenferFilter"). Its group operations and the lags are reached through its
// script commands.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/Fuenfer.h"

class TFuenferForm : public TFilterForm {
public:
    TFuenferForm() : TFilterForm({"FuenferForm", "FuenferFilter", 31}, Erzeuger<TFuenferFilter>) {}
    TFuenferFilter& Filter() { return static_cast<TFuenferFilter&>(TFilterForm::Filter()); }
    // One of the filter's script commands.
    void FuenferBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TFuenferForm* FuenferForm = nullptr;
