#pragma once
// The edge/inner filter's window "Randzahlen / Innenzahlen Filter" (grid 24, shown by
// the frame's action "RandInnenFilter").
#include "filters/common/windows/FilterForm.h"
#include "filters/position/RandInnen.h"

class TRandInnenForm : public TFilterForm {
public:
    TRandInnenForm() : TFilterForm({"RandInnenForm", "RandInnenFilter", 24}, Erzeuger<TRandInnenFilter>) {}
    TRandInnenFilter& Filter() { return static_cast<TRandInnenFilter&>(TFilterForm::Filter()); }
    // One of the edge/inner filter's 28 script commands.
    void RandzahlInnenzahlBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TRandInnenForm* RandInnenForm = nullptr;
