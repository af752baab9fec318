#pragma once
// The single-number filter's window "Einer-Filter" (grid 27, shown by the frame's
// action "EinerFilter"). Its group operations and the lags are reached through its
// script commands.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/Einer.h"
#include "filters/number/windows/Systemzeilen.h"

class TEinerForm : public TFilterForm {
public:
    TEinerForm() : TFilterForm({"EinerForm", "EinerFilter", 27}, Erzeuger<TEinerFilter>) {}
    TEinerFilter& Filter() { return static_cast<TEinerFilter&>(TFilterForm::Filter()); }
    // One of the filter's script commands.
    void EinerBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }

private:
    // the guarantee-system window reads the rows
    TSystemzeilenQuelle<TEinerForm> fSystemzeilen{&TFilterzeilenQuellen::EinerZeilen, this};
};

inline TEinerForm* EinerForm = nullptr;
