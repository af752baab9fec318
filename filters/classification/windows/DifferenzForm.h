#pragma once
// The difference filter's window "Differenz-Filter" (grid 33, shown by the frame's action
// "DifferenzFilter").
#include "filters/classification/Differenz.h"
#include "filters/common/windows/FilterForm.h"

class TDifferenzForm : public TFilterForm {
public:
    TDifferenzForm() : TFilterForm({"DifferenzForm", "DifferenzFilter", 33}, Erzeuger<TDifferenzFilter>) {}
    TDifferenzFilter& Filter() { return static_cast<TDifferenzFilter&>(TFilterForm::Filter()); }
    // One of its 26 script commands.
    void DifferenzBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TDifferenzForm* DifferenzForm = nullptr;
