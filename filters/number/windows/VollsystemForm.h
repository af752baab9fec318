#pragma once
// The single-numbers filter's window "Vollsystem-Filter" (grid 10, shown by the
// frame's action "EinzelzahlenFilter"). Hiding it stops a running replay.
#include "filters/common/windows/FilterForm.h"
#include "filters/number/Vollsystem.h"
#include "filters/number/windows/Systemzeilen.h"

class TVollsystemForm : public TFilterForm {
public:
    TVollsystemForm() : TFilterForm({"VollsystemForm", "EinzelzahlenFilter", 10}, Erzeuger<TVollsystemFilter>) {}
    TVollsystemFilter& Filter() { return static_cast<TVollsystemFilter&>(TFilterForm::Filter()); }
    // One of the filter's script commands.
    void VollsystemBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }

private:
    // the guarantee-system window reads the rows
    TSystemzeilenQuelle<TVollsystemForm> fSystemzeilen{&TFilterzeilenQuellen::VollsystemZeilen, this};
};

inline TVollsystemForm* VollsystemForm = nullptr;
