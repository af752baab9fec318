/*
 * Adds to the inherited filter window what the hit filter needs beyond it: a stop button, the row
 * of class buttons, a value count and a font entry in the view menu. Control runs both ways. A
 * click on a class button goes to the filter through KlasseWaehlen, and the filter reports back
 * through two callbacks set in the constructor, which bring the buttons, the column title and the
 * count in line or show a newly added row. The stop button only raises a flag, so it works
 * alongside a recount instead of ending it itself.
 */
#include "filters/classification/windows/TrefferFilterForm.h"

#include "platform/windows/Fensterzeigen.h"
#include "project/windows/ProjektForm.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/SortBtnDrawGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace {

QFont fett(QFont f) {
    f.setBold(true);
    return f;
}

} // namespace

TTrefferFilterForm::TTrefferFilterForm() : TFilterForm({"TrefferFilterForm", "TrefferFilter", 39}, Erzeuger<TTrefferFilter>) {
    Image2->hide();  // no replay
    NeuBerechnenBtn = SpeedButton1;
    // This is the inherited button under a second name, not a new one. It gives up the object name
    // "SpeedButton3" here, which the stop button then takes, while the member SpeedButton3 still
    // points to the apply button.
    AufAlleKombisAnwendenBtn = SpeedButton3;
    NeuBerechnenBtn->setObjectName(QStringLiteral("NeuBerechnenBtn"));
    AufAlleKombisAnwendenBtn->setObjectName(QStringLiteral("AufAlleKombisAnwendenBtn"));
    // the stop button comes right after the apply button
    BerechnungBeendenBtn = LeistenKnopf("SpeedButton3", QStringLiteral("Berechnung beenden"), QStringLiteral("Stop"),
                                        [this] { SpeedButton3Click(); });
    auto* leiste = static_cast<QBoxLayout*>(Panel1->layout());
    leiste->removeWidget(BerechnungBeendenBtn);
    // The position is looked up after the removal, so it is right for the shortened bar.
    leiste->insertWidget(leiste->indexOf(AufAlleKombisAnwendenBtn) + 1, BerechnungBeendenBtn);

    auto* elemente = new QLabel(QStringLiteral("Elemente:"));
    elemente->setFont(fett(font()));
    LeisteHinzufuegen(elemente);
    LabelElemente = new QLabel(QStringLiteral("0"));
    LabelElemente->setObjectName(QStringLiteral("LabelElemente"));
    LabelElemente->setMinimumWidth(30);
    LeisteHinzufuegen(LabelElemente);
    for (int k = 0; k < 6; ++k) {
        auto* r = new QRadioButton(QStringLiteral("%1er").arg(k));
        r->setObjectName(QStringLiteral("RadioButton_%1er").arg(k));
        r->setFont(fett(font()));
        r->setChecked(k == 0);
        // Qt emits clicked for the user's click but not for setChecked, so ansichtAbgleichen can
        // move the mark without coming back here.
        connect(r, &QRadioButton::clicked, this, [this] { RadioButton_0erClick(); });
        RadioButtons[static_cast<size_t>(k)] = r;
        LeisteHinzufuegen(r);
    }

    // "Schriftart" and a separator before "Farben für"
    QAction* schrift = new QAction(QStringLiteral("&Schriftart"), AnsichtMenue);
    schrift->setObjectName(QStringLiteral("Schriftart1"));
    connect(schrift, &QAction::triggered, this, [this] { Schriftart1Click(); });
    AnsichtMenue->insertAction(FarbenMenue->menuAction(), schrift);
    AnsichtMenue->insertSeparator(FarbenMenue->menuAction());

    TTrefferFilter& f = Filter();
    f.AnsichtGeaendert = [this] { ansichtAbgleichen(); };
    f.ZeileAngefuegt = [this](int32_t n) { NeuesteZeileZeigen(*SBGrid, n); };
}

void TTrefferFilterForm::FormCreate() {
    TFilterForm::FormCreate();
    // The project window has to exist by now, otherwise its action stays unconnected.
    if (ProjektFenster)
        if (QAction* a = ProjektFenster->Aktion(QStringLiteral("TrefferFilter")))
            connect(a, &QAction::triggered, this, [this] {
                FensterZeigen(this);
                TabellenZeichnen();
            });
}

void TTrefferFilterForm::ansichtAbgleichen() {
    const TTrefferFilter& f = Filter();
    // The chosen class is used directly as an index, so it must lie within 0 to 5.
    QRadioButton* r = RadioButtons[static_cast<size_t>(f.Gewaehlt())];
    if (!r->isChecked()) r->setChecked(true);
    // The title follows SpaltenKlasse, which is asked separately from the chosen class.
    SBGrid->SetColCaption(2, QStringLiteral("%1er").arg(f.SpaltenKlasse()));
    LabelElemente->setText(QString::number(f.Elemente()));
}

void TTrefferFilterForm::SpeedButton3Click() {
    Abbruch = 1;
    TabellenZeichnen();
}

void TTrefferFilterForm::RadioButton_0erClick() {
    // the last of 5er, 4er, ... that is chosen, else 0er
    int k = 0;
    for (int i = 5; i >= 1 && k == 0; --i)
        if (RadioButtons[static_cast<size_t>(i)]->isChecked()) k = i;
    Filter().KlasseWaehlen(k);
}

void TTrefferFilterForm::Schriftart1Click() { GridSchriftWaehlen(*SBGrid, Schriftwahl); }
