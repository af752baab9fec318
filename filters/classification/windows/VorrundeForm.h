#pragma once
// The previous-draws filter's window "Vorrunde Filter" (grid 20, shown by the frame's action
// "VorrundenFilter").
#include "filters/classification/Vorrunde.h"
#include "filters/common/windows/FilterForm.h"

class TVorrundeForm : public TFilterForm {
public:
    TVorrundeForm() : TFilterForm({"VorrundeForm", "VorrundenFilter", 20}, Erzeuger<TVorrundeFilter>) {}
    TVorrundeFilter& Filter() { return static_cast<TVorrundeFilter&>(TFilterForm::Filter()); }
    // One of its 25 script commands.
    void VorrundeBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TVorrundeForm* VorrundeForm = nullptr;
