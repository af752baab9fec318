#pragma once
// The sum filter's window "Summen-Filter" (grid 23, shown by the frame's action
// "Zahlensummen").
#include "filters/classification/Summen.h"
#include "filters/common/windows/FilterForm.h"

class TZahlensummenForm : public TFilterForm {
public:
    TZahlensummenForm() : TFilterForm({"ZahlensummenForm", "Zahlensummen", 23}, Erzeuger<TSummenFilter>) {}
    TSummenFilter& Filter() { return static_cast<TSummenFilter&>(TFilterForm::Filter()); }
    // The snapshot of the rows that the combination predicate reads (the AND filter
    // takes it before each apply).
    void ZahlensummenInitialisieren() { Filter().ZahlensummenInitialisieren(); }
    // One of its 26 script commands.
    void SummenBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
};

inline TZahlensummenForm* ZahlensummenForm = nullptr;
