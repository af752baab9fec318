#pragma once
// The gap filter's window "Abstand-Filter" (grid 4, shown by the frame's action
// "ZahlenabstandFilter").
#include "filters/classification/Abstand.h"
#include "filters/common/windows/FilterForm.h"

class TAbstandForm : public TFilterForm {
public:
    TAbstandForm() : TFilterForm({"AbstandForm", "ZahlenabstandFilter", 4}, Erzeuger<TAbstandFilter>) {}
    TAbstandFilter& Filter() { return static_cast<TAbstandFilter&>(TFilterForm::Filter()); }
    // One of its 26 script commands.
    void AbstandBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TAbstandForm* AbstandForm = nullptr;
