#pragma once
// The range window "Zahlenbereich-Filter": cuts the project's positions into K equal
// blocks (project/Bereichfilter.h), shows each block's hit sums, and deactivates in
// the project every combination of an inactive block. Shown by the project window's
// "&Bereich-Filter"; script object 16.
#include "project/Bereichfilter.h"
#include "project/windows/SummenForm.h"

class TZahlFeld;

class TBereichForm : public TSummenForm {
public:
    TBereichForm();

    // Lays the initial rows out (nothing is computed; no rows are shown).
    void FormCreate() override;

    TZahlFeld* BereichGroesseSpin = nullptr;  // "Anzahl Bereiche"
    TZahlFeld* BereichAnzahlSpin = nullptr;   // "Kombis/Bereich" (read-only)
    TZahlFeld* LetzterBereichSpin = nullptr;  // "Letzter Bereich" (read-only)

    // The block layout from "Anzahl Bereiche": Kombis/Bereich and Letzter Bereich.
    void BereichGroesseSpinChange();
    void InitBereich();
    // Lays the blocks out anew and sums their hit counters. A layout of more rows
    // than the table holds is not computed (the table stays empty).
    void NeuBerechnenBtnClick();
    void Neuberechnen1Click() { NeuBerechnenBtnClick(); }
    // Deactivates the combinations of the inactive blocks; repaints the project and
    // recomputes its hit sums.
    void AufAlleKombisAnwendenBtnClick();
    void Berechnen() override { NeuBerechnenBtnClick(); }
    void Anwenden() override { AufAlleKombisAnwendenBtnClick(); }

    // One sort routine: column 1..11 of the grid.
    void Sortieren(int spalte, bool aufsteigend) override;
    void SortierenachNR() { Sortieren(1, true); }
    void SortierenachNRAbsteigend() { Sortieren(1, false); }

    QString EigeneSpalte(int aCol, int aIndex) const override;

    // The script method of object 16: commands 1..25 whose parameters lie in their
    // registered ranges; then the grid is repainted.
    void BereichFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

    const TBereichAufteilung& Aufteilung() const { return fAufteilung; }

private:
    TBereichAufteilung fAufteilung;
};

extern TBereichForm* BereichForm;
