#pragma once
// The previous-hits filter's window "Trefferfilter (Vorhergehende Treffer)" (grid
// 39), shown by the project window's action "TrefferFilter". Beyond the filter
// pattern: the stop button of the recount, the six radio buttons of the hit class
// with the number of values beside them, and the grid's font.
#include "filters/classification/Trefferfilter.h"
#include "filters/common/windows/FilterForm.h"
#include "shell/windows/Stile.h"

#include <array>

class QRadioButton;

class TTrefferFilterForm : public TFilterForm {
public:
    TTrefferFilterForm();
    TTrefferFilter& Filter() { return static_cast<TTrefferFilter&>(TFilterForm::Filter()); }
    void FormCreate() override;

    // One of the 25 script commands (also the simulation's entry).
    void TrefferFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }

    // "Berechnung beenden": asks the running recount to stop.
    void SpeedButton3Click();
    // A radio button: the range of its class, no recount.
    void RadioButton_0erClick();
    // The grid's font from the font dialog; the rows' height follows it.
    void Schriftart1Click();

    QToolButton* NeuBerechnenBtn = nullptr;
    QToolButton* AufAlleKombisAnwendenBtn = nullptr;
    QToolButton* BerechnungBeendenBtn = nullptr;  // "SpeedButton3"
    QLabel* LabelElemente = nullptr;
    std::array<QRadioButton*, 6> RadioButtons{};  // "0er" .. "5er"
    // The font dialog (tests answer it).
    SchriftWahl Schriftwahl = SchriftDialog;

private:
    void ansichtAbgleichen();
};

inline TTrefferFilterForm* TrefferFilterForm = nullptr;
