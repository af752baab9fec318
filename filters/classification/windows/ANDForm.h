#pragma once
// The AND filter's window "UND-Filter" (grid 5, shown by the frame's action
// "UndFilter"): the fourteen filters it combines, a click on the Aktiv column marks
// or unmarks one. Buttons: apply to the draws and to the project, all, none, swap.
#include "filters/classification/UndFilter.h"
#include "filters/common/windows/FilterForm.h"

class TANDForm : public TFilterForm {
public:
    TANDForm();
    TUndFilter& Filter() { return static_cast<TUndFilter&>(TFilterForm::Filter()); }
    void InitANDWerte() {
        Filter().InitANDWerte();
        TabellenZeichnen();
    }
    // One of the AND filter's 35 script commands.
    void ANDBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }

    QToolButton* SpeedButton4 = nullptr;  // all
    QToolButton* SpeedButton5 = nullptr;  // none
};

inline TANDForm* ANDForm = nullptr;
