#pragma once
// The backlog filter's window "Rückstand-Filter" (grid 26, shown by the frame's action
// "RueckstandFilter").
#include "filters/classification/Rueckstand.h"
#include "filters/common/windows/FilterForm.h"

class TRueckstandForm : public TFilterForm {
public:
    TRueckstandForm() : TFilterForm({"RueckstandForm", "RueckstandFilter", 26}, Erzeuger<TRueckstandFilter>) {}
    TRueckstandFilter& Filter() { return static_cast<TRueckstandFilter&>(TFilterForm::Filter()); }
    // One of its 29 script commands.
    void RueckstandBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TRueckstandForm* RueckstandForm = nullptr;
