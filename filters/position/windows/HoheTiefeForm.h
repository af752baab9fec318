#pragma once
// The high/low filter's window "Hohe / Tiefe-Filter" (grid 11, shown by the frame's
// action "HoheTiefeFilter").
#include "filters/common/windows/FilterForm.h"
#include "filters/position/HoheTiefe.h"

class THoheTiefeForm : public TFilterForm {
public:
    THoheTiefeForm() : TFilterForm({"HoheTiefeForm", "HoheTiefeFilter", 11}, Erzeuger<THoheTiefeFilter>) {}
    THoheTiefeFilter& Filter() { return static_cast<THoheTiefeFilter&>(TFilterForm::Filter()); }
    // One of the high/low filter's 28 script commands.
    void HoheTiefeBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline THoheTiefeForm* HoheTiefeForm = nullptr;
