#pragma once
// The mirror filter's window "Spiegel-Filter" (grid 32, shown by the frame's action
// "SpiegelFilter").
#include "filters/classification/Spiegel.h"
#include "filters/common/windows/FilterForm.h"

class TSpiegelForm : public TFilterForm {
public:
    TSpiegelForm() : TFilterForm({"SpiegelForm", "SpiegelFilter", 32}, Erzeuger<TSpiegelFilter>) {}
    TSpiegelFilter& Filter() { return static_cast<TSpiegelFilter&>(TFilterForm::Filter()); }
    // One of its 28 script commands.
    void SpiegelBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TSpiegelForm* SpiegelForm = nullptr;
