#pragma once
// The digit filter's window "Ziffern-Filter" (grid 13, shown by the frame's action
// "ZiffernFilter").
#include "filters/common/windows/FilterForm.h"
#include "filters/position/Ziffern.h"

class TZiffernfilterForm : public TFilterForm {
public:
    TZiffernfilterForm() : TFilterForm({"ZiffernfilterForm", "ZiffernFilter", 13}, Erzeuger<TZiffernFilter>) {}
    TZiffernFilter& Filter() { return static_cast<TZiffernFilter&>(TFilterForm::Filter()); }
    // One of the digit filter's 21 script commands.
    void ZiffernBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TZiffernfilterForm* ZiffernfilterForm = nullptr;
