#pragma once
// What the other windows ask of the draws window and of the project window: their
// progress line (status panel 7), their grid, and a few of their commands. The two
// windows fill these in their creation handlers and clear them when destroyed; a
// call made while a window does not exist does nothing. Tests fill them with fakes.
#include <QString>
#include <cstdint>
#include <functional>

struct TZiehungsfensterDienste {
    std::function<void(const QString&)> Status;  // text into panel 7, repainted at once
    std::function<void()> NeuZeichnen;           // repaint the grid
    std::function<void(int32_t)> ZiehungZeigen;  // scroll draw i (1-based) into view
    std::function<void()> Allesaktivieren1Click;
    std::function<void()> Allesdeaktivieren1Click;
};

struct TProjektfensterDienste {
    std::function<void(const QString&)> Status;  // text into panel 7, repainted at once
    std::function<void()> NeuZeichnen;           // repaint the data grid
    std::function<void()> TrefferSummeNeuErmittelnExecute;
    std::function<void()> SortpfeilAbgleichen;   // after the rows were replaced or reordered
    // Before the project is dropped: asks to save a changed project; true to go on.
    std::function<bool()> AenderungenSichern;
    // Before the table is replaced (the project window's ErsetzenBeginnen): false while
    // long work holds it, else the question above; true to go on.
    std::function<bool()> ErsetzenBeginnen;
    // The table holds a project of its own (one a script made): a new name for it.
    std::function<void()> NeuerProjektname;
    // The table holds a project made from the draws or the own numbers: a new name,
    // unchanged.
    std::function<void()> AlsEigenesProjektMerken;
};

TZiehungsfensterDienste& Ziehungsfenster();
TProjektfensterDienste& Projektfenster();

// Calls that do nothing while the window is missing.
namespace Dienste {
void ZiehungsStatus(const QString& text);
void ZiehungenNeuZeichnen();
void ZiehungZeigen(int32_t i);
void AlleZiehungenAktivieren();
void AlleZiehungenDeaktivieren();
void ProjektStatus(const QString& text);
void ProjektNeuZeichnen();
void TrefferSummeNeuErmitteln();
void ProjektSortpfeilAbgleichen();
// True (go on) while the window is missing.
bool ProjektAenderungenSichern();
bool ProjektErsetzenBeginnen();
void NeuerProjektname();
void AlsEigenesProjektMerken();
} // namespace Dienste
