#pragma once
// The division window "Teilungs-Filter": for every divisor X of "Teilungsbeginn" ..
// "Teilungsende" (at most 100000) the combinations at X, 2X, ... with their hit sums
// (project/Teilungsfilter.h); applying activates every X-th combination of each
// active row's divisor. Shown by the project window's "Tei&lungs-Filter"; script
// object 17.
#include "project/Teilungsfilter.h"
#include "project/windows/SummenForm.h"

class TZahlFeld;

class TTeilungsFilterForm : public TSummenForm {
public:
    TTeilungsFilterForm();

    void FormCreate() override;

    QToolButton* SpeedButton3 = nullptr;  // "Berechnung beenden"
    TZahlFeld* StartSpin = nullptr;       // "Teilungsbeginn"
    TZahlFeld* EndSpin = nullptr;         // "Teilungsende"

    // The checks of the two fields: after the start field's, the end field lies in
    // a..a + 99999 (and not above 13983816).
    void StartSpinExit();
    void EndSpinExit();
    void InitTeilung();
    // The table of the divisors a..e; afterwards the project holds exactly the
    // combinations of the last divisor active. Refused while a computation runs; a stop
    // ("Berechnung beenden") gives the computation up and leaves the project as it was.
    void Neuberechnen1Click();
    void SpeedButton3Click();
    // Activates every X-th combination of each active row's divisor X.
    void AufAlleKombisAnwendenBtnClick();
    void aufalleKombinationen1Click() { AufAlleKombisAnwendenBtnClick(); }
    void Berechnen() override { Neuberechnen1Click(); }
    void Anwenden() override { AufAlleKombisAnwendenBtnClick(); }
    // "&Schriftart": the grid's font, row height = pixel height + 4.
    void Schriftart1Click();

    void Sortieren(int spalte, bool aufsteigend) override;
    QString EigeneSpalte(int aCol, int aIndex) const override;

    // The script method of object 17: commands 1..28 whose parameters lie in their
    // registered ranges; then the grid is repainted.
    void TeilungFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

    bool Rechnet() const { return fRechnet; }

private:
    bool fRechnet = false;
};

extern TTeilungsFilterForm* TeilungsFilterForm;
