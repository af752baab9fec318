#pragma once
// The decades filter's window "Dekaden-Filter" (grid 7, shown by the frame's action
// "DekadenFilter").
#include "filters/classification/Dekaden.h"
#include "filters/common/windows/FilterForm.h"

class TDekadenForm : public TFilterForm {
public:
    TDekadenForm() : TFilterForm({"DekadenForm", "DekadenFilter", 7}, Erzeuger<TDekadenFilter>) {}
    TDekadenFilter& Filter() { return static_cast<TDekadenFilter&>(TFilterForm::Filter()); }
    // One of its 34 script commands.
    void DekadenBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TDekadenForm* DekadenForm = nullptr;
