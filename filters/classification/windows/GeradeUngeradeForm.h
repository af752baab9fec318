#pragma once
// The even/odd filter's window "Gerade / Ungerade-Filter" (grid 9, shown by the frame's action
// "GeradeUngeradeFilter"). A click on its top panel counts the
// active combinations again.
#include "filters/classification/GeradeUngerade.h"
#include "filters/common/windows/FilterForm.h"

class TGeradeUngeradeForm : public TFilterForm {
public:
    TGeradeUngeradeForm() : TFilterForm({"GeradeUngeradeForm", "GeradeUngeradeFilter", 9}, Erzeuger<TGeradeUngeradeFilter>) {}
    TGeradeUngeradeFilter& Filter() { return static_cast<TGeradeUngeradeFilter&>(TFilterForm::Filter()); }
    // One of its 28 script commands.
    void GeradeUngeradeBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TGeradeUngeradeForm* GeradeUngeradeForm = nullptr;
