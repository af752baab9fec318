#pragma once
// The recursive-difference filter's window "Rekursive Zahlen Differenz Filter"
// (grid 14, shown by the frame's action "RekursiveZahlendifferenzFilter").
#include "filters/common/windows/FilterForm.h"
#include "filters/position/Rzd.h"

class TRzdForm : public TFilterForm {
public:
    TRzdForm() : TFilterForm({"RzdForm", "RekursiveZahlendifferenzFilter", 14}, Erzeuger<TRzdFilter>) {}
    TRzdFilter& Filter() { return static_cast<TRzdFilter&>(TFilterForm::Filter()); }
    // One of the recursive-difference filter's 26 script commands.
    void RZDBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TRzdForm* RzdForm = nullptr;
