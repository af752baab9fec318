#pragma once
// The X-of-Y filter's window "XausY-Filter" (grids 35 and 36, shown by the frame's
// action "XausYFilter"): the number table above, the allowed counts below.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/XausY.h"

class TXausYForm : public TFilterForm {
public:
    TXausYForm() : TFilterForm({"XausYForm", "XausYFilter", 35, 36}, Erzeuger<TXausYFilter>) {}
    TXausYFilter& Filter() { return static_cast<TXausYFilter&>(TFilterForm::Filter()); }
    // One of the filter's script commands.
    void XausYBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TXausYForm* XausYForm = nullptr;
