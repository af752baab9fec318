#include "shell/windows/Fensterdienste.h"

TZiehungsfensterDienste& Ziehungsfenster() {
    static TZiehungsfensterDienste d;
    return d;
}

TProjektfensterDienste& Projektfenster() {
    static TProjektfensterDienste d;
    return d;
}

namespace Dienste {

void ZiehungsStatus(const QString& text) {
    if (Ziehungsfenster().Status) Ziehungsfenster().Status(text);
}
void ZiehungenNeuZeichnen() {
    if (Ziehungsfenster().NeuZeichnen) Ziehungsfenster().NeuZeichnen();
}
void ZiehungZeigen(int32_t i) {
    if (Ziehungsfenster().ZiehungZeigen) Ziehungsfenster().ZiehungZeigen(i);
}
void AlleZiehungenAktivieren() {
    if (Ziehungsfenster().Allesaktivieren1Click) Ziehungsfenster().Allesaktivieren1Click();
}
void AlleZiehungenDeaktivieren() {
    if (Ziehungsfenster().Allesdeaktivieren1Click) Ziehungsfenster().Allesdeaktivieren1Click();
}
void ProjektStatus(const QString& text) {
    if (Projektfenster().Status) Projektfenster().Status(text);
}
void ProjektNeuZeichnen() {
    if (Projektfenster().NeuZeichnen) Projektfenster().NeuZeichnen();
}
void TrefferSummeNeuErmitteln() {
    if (Projektfenster().TrefferSummeNeuErmittelnExecute) Projektfenster().TrefferSummeNeuErmittelnExecute();
}
void ProjektSortpfeilAbgleichen() {
    if (Projektfenster().SortpfeilAbgleichen) Projektfenster().SortpfeilAbgleichen();
}

bool ProjektAenderungenSichern() {
    return !Projektfenster().AenderungenSichern || Projektfenster().AenderungenSichern();
}
bool ProjektErsetzenBeginnen() {
    return !Projektfenster().ErsetzenBeginnen || Projektfenster().ErsetzenBeginnen();
}
void NeuerProjektname() {
    if (Projektfenster().NeuerProjektname) Projektfenster().NeuerProjektname();
}

void AlsEigenesProjektMerken() {
    if (Projektfenster().AlsEigenesProjektMerken) Projektfenster().AlsEigenesProjektMerken();
}

} // namespace Dienste
