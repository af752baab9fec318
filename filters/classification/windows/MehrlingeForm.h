#pragma once
// The repeats filter's window "Einlinge / Mehrlinge-Filter" (grid 12, shown by the frame's action
// "EinlingeMehrlingeFilter").
#include "filters/classification/Mehrlinge.h"
#include "filters/common/windows/FilterForm.h"

class TMehrlingeForm : public TFilterForm {
public:
    TMehrlingeForm() : TFilterForm({"MehrlingeForm", "EinlingeMehrlingeFilter", 12}, Erzeuger<TMehrlingeFilter>) {}
    TMehrlingeFilter& Filter() { return static_cast<TMehrlingeFilter&>(TFilterForm::Filter()); }
    // One of its 36 script commands.
    void MehrlingeBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TMehrlingeForm* MehrlingeForm = nullptr;
