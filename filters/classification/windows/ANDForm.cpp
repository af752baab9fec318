#include "filters/classification/windows/ANDForm.h"

#include "shell/Befehlskatalog.h"

#include <QBoxLayout>
#include <QToolButton>

TANDForm::TANDForm() : TFilterForm({"ANDForm", "UndFilter", 5}, Erzeuger<TUndFilter>) {
    // the buttons "Alles aktivieren" and "Alles deaktivieren" come before the swap
    SpeedButton4 = AllesAktivierenBtn;
    SpeedButton5 = AllesDeaktivierenBtn;
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    auto* leiste = static_cast<QBoxLayout*>(Panel1->layout());
    leiste->removeWidget(SwapBtn);
    leiste->insertWidget(leiste->indexOf(SpeedButton5) + 1, SwapBtn);
}
