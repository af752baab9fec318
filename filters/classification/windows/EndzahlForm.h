#pragma once
// The end-digit filter's window "Endzahlen-Filter" (grid 34, shown by the frame's action
// "EndzahlenFilter").
#include "filters/classification/Endzahl.h"
#include "filters/common/windows/FilterForm.h"

class TEndzahlForm : public TFilterForm {
public:
    TEndzahlForm() : TFilterForm({"EndzahlForm", "EndzahlenFilter", 34}, Erzeuger<TEndzahlFilter>) {}
    TEndzahlFilter& Filter() { return static_cast<TEndzahlFilter&>(TFilterForm::Filter()); }
    // One of its 26 script commands.
    void EndzahlBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TEndzahlForm* EndzahlForm = nullptr;
