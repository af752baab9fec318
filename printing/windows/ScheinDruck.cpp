#include "printing/windows/ScheinDruck.h"

#include "draws/windows/GezogeneZahlen.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "printing/windows/DruckKonfig.h"
#include "printing/windows/Druckdienste.h"
#include "project/windows/ProjektForm.h"
#include "shell/Farben.h"
#include "shell/Globals.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Info.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <initializer_list>

TScheinDruckFenster* ScheinDruckFenster = nullptr;

namespace {

const QString kSection = QStringLiteral("Schein_Druck");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/scheindruck/scheindruck.html"));
const QString kZaehlerText = QStringLiteral("Gedruckte Scheine seit der Öffnung des Druckfensters = ");
const QSize kClientGroesse(418, 481);

struct TKnopf {
    QRadioButton** ziel;
    const char* name;
    const char16_t* text;
};

} // namespace

TScheinDruckFenster::TScheinDruckFenster() {
    setObjectName(QStringLiteral("ScheinDruckFenster"));
    setWindowTitle(QStringLiteral("Lottoscheine Drucken"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);
    using F = TScheinDruckFenster;

    auto* menue = new QMenuBar(this);
    menue->setObjectName(QStringLiteral("MainMenu1"));
    menue->setNativeMenuBar(false);
    auto aktion = [this](QMenu* m, const char* name, const QString& text, QKeySequence taste, auto handler) {
        auto* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(taste);
        connect(a, &QAction::triggered, this, handler);
    };
    QMenu* schein = menue->addMenu(QStringLiteral("&Lottoschein"));
    aktion(schein, "Ausfuellen1", QStringLiteral("&Ausfüllen"), QKeySequence(Qt::Key_F2), [this] {
        if (FuellenBtn->isEnabled()) FuellenBtnClick();
    });
    aktion(schein, "Drucken1", QStringLiteral("&Drucken"), QKeySequence(Qt::Key_F12), [this] {
        if (Button1->isEnabled()) Button1Click();
    });
    schein->addSeparator();
    aktion(schein, "LottoscheindruckKonfigurieren1", QStringLiteral("Lottoscheindruck &Konfigurieren"), QKeySequence(),
           &F::LottoscheindruckKonfigurieren1Click);
    QMenu* hilfe = menue->addMenu(QStringLiteral("&Hilfe"));
    aktion(hilfe, "Hilfe2", QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1), &F::Hilfe2Click);
    aktion(hilfe, "Info1", QStringLiteral("&Info"), QKeySequence(), &F::Info1Click);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pl = new QHBoxLayout(panel1);
    pl->setContentsMargins(4, 4, 4, 4);
    FuellenBtn = new QPushButton(QStringLiteral("Lottoschein &ausfüllen"), panel1);
    FuellenBtn->setObjectName(QStringLiteral("FuellenBtn"));
    Button1 = new QPushButton(QStringLiteral("Lottoschein &Drucken"), panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    connect(FuellenBtn, &QPushButton::clicked, this, &F::FuellenBtnClick);
    connect(Button1, &QPushButton::clicked, this, &F::Button1Click);
    pl->addWidget(FuellenBtn, 1);
    pl->addWidget(Button1, 1);

    SBGrid = new TSortBtnDrawGrid(this);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    SBGrid->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return SBGridGetCellData(c, r); };
    // the twelve boxes and the sort bar
    SBGrid->setMinimumHeight(12 * 16 + 26);
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { SBGrid->SetSelectionVisible(true); };

    // one group of radio buttons per option, the start choice checked
    auto gruppe = [this](const QString& titel, std::initializer_list<TKnopf> knoepfe, int start, int spalten) {
        auto* g = new QGroupBox(titel, this);
        auto* l = new QGridLayout(g);
        l->setContentsMargins(4, 0, 2, 0);
        l->setSpacing(0);
        auto* bg = new QButtonGroup(g);
        int i = 0;
        for (const TKnopf& k : knoepfe) {
            auto* b = new QRadioButton(QString::fromUtf16(k.text), g);
            b->setObjectName(QLatin1String(k.name));
            bg->addButton(b);
            l->addWidget(b, i / spalten, i % spalten);
            b->setChecked(i == start);
            *k.ziel = b;
            ++i;
        }
        return g;
    };
    auto* spiel77 = gruppe(QStringLiteral(" Spiel77 "),
                           {{&SP77Ja, "SP77Ja", u"Ja"}, {&SP77Nein, "SP77Nein", u"Nein"},
                            {&SP77KeinKreuz, "SP77KeinKreuz", u"Kein Kreuz machen"}},
                           1, 1);
    auto* super6 = gruppe(QStringLiteral(" Super6 "),
                          {{&SUP6Ja, "SUP6Ja", u"Ja"}, {&SUP6Nein, "SUP6Nein", u"Nein"},
                           {&SUP6KeinKreuz, "SUP6KeinKreuz", u"Kein Kreuz machen"}},
                          1, 1);
    auto* gluecksspirale = gruppe(QStringLiteral("GlücksSpirale"),
                                  {{&GlueckspiraleJa, "GlueckspiraleJa", u"Ja"},
                                   {&GlueckspiraleNein, "GlueckspiraleNein", u"Nein"},
                                   {&GlueckspiraleKeinKreuz, "GlueckspiraleKeinKreuz", u"Kein Kreuz machen"}},
                                  1, 1);
    auto* spielen = gruppe(QStringLiteral(" Spielen "),
                           {{&SpielSa, "SpielSa", u"Samstag"}, {&SpielMi, "SpielMi", u"Mittwoch"},
                            {&SpielSaUndMi, "SpielSaUndMi", u"Mittwoch + Samstag"},
                            {&SpielNichts, "SpielNichts", u"Kein Kreuz machen"}},
                           0, 1);
    auto* laufzeit = gruppe(QStringLiteral(" Wochenlaufzeit "),
                            {{&WLZ1, "WLZ1", u"1"}, {&WLZ2, "WLZ2", u"2"}, {&WLZ3, "WLZ3", u"3"},
                             {&WLZ4, "WLZ4", u"4"}, {&WLZ5, "WLZ5", u"5"}, {&WLZ8, "WLZ8", u"8"},
                             {&WLZ10, "WLZ10", u"10"}, {&WLZDauer, "WLZDauer", u"Dauer / Abo"},
                             {&WLZNichts, "WLZNichts", u"Kein Kreuz machen"}},
                            0, 3);
    auto* optionen = new QGridLayout;
    optionen->setSpacing(1);
    optionen->addWidget(spiel77, 0, 0);
    optionen->addWidget(super6, 0, 1);
    optionen->addWidget(gluecksspirale, 0, 2);
    optionen->addWidget(spielen, 1, 0);
    optionen->addWidget(laufzeit, 1, 1, 1, 2);
    for (QGroupBox* g : {spiel77, super6, gluecksspirale, spielen}) g->setMinimumWidth(g->sizeHint().width());

    Combo1 = DruckerBoxAnlegen(this);
    Combo2 = OrientierungsBoxAnlegen(this);
    connect(Combo1, &QComboBox::activated, this, &F::Combo1Change);
    connect(Combo2, &QComboBox::activated, this, &F::Combo2Change);
    auto* drucker = new QHBoxLayout;
    drucker->addWidget(new QLabel(QStringLiteral("Drucker für Lottoscheindruck"), this));
    drucker->addWidget(Combo1, 1);
    drucker->addWidget(new QLabel(QStringLiteral("Orientierung"), this));
    drucker->addWidget(Combo2);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->Add(400);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->setMenuBar(menue);
    l->addWidget(panel1);
    l->addWidget(SBGrid, 1);
    auto* unten = new QVBoxLayout;
    unten->setContentsMargins(2, 0, 2, 0);
    unten->setSpacing(2);
    unten->addLayout(optionen);
    unten->addLayout(drucker);
    l->addLayout(unten);
    l->addWidget(StatusBar1);
    ClientGroesseFestlegen(this, menue, kClientGroesse);
}

QAction* TScheinDruckFenster::Aktion(const QString& name) const { return findChild<QAction*>(name); }

// ---- the boxes ----

QString TScheinDruckFenster::SBGridGetCellData(int aCol, int aIndex) const {
    if (aIndex < 1 || aIndex > 12) return QString();
    const TSpielkaestchen& k = Spielkaestchen[static_cast<size_t>(aIndex)];
    if (aCol == 1) return QString::number(k.NR);
    if (aCol < 2 || aCol > 7) return QString();
    const uint8_t z = k.Z[static_cast<size_t>(aCol - 2)];
    return z >= 1 && z <= 49 ? QString::number(z) : QString();
}

void TScheinDruckFenster::FuellenBtnClick() {
    // it deactivates the combinations it takes
    if (!TabelleAenderbar()) return;
    Button1->setEnabled(true);
    SpielkaestchenFuellen(Kombinationen, Spielkaestchen);
    FuellenBtn->setText(QStringLiteral("Nächsten Lottoschein &ausfüllen"));
    Dienste::ProjektNeuZeichnen();
    SBGrid->InvalidateGrid();
    Dienste::TrefferSummeNeuErmitteln();
}

// ---- printing ----

TScheinOptionen TScheinDruckFenster::Optionen() const {
    auto jaNein = [](const QRadioButton* ja, const QRadioButton* nein) {
        return ja->isChecked() ? TJaNein::Ja : nein->isChecked() ? TJaNein::Nein : TJaNein::KeinKreuz;
    };
    TScheinOptionen o;
    o.Spiel77 = jaNein(SP77Ja, SP77Nein);
    o.Super6 = jaNein(SUP6Ja, SUP6Nein);
    o.Gluecksspirale = jaNein(GlueckspiraleJa, GlueckspiraleNein);
    o.Teilnahme = SpielSa->isChecked()        ? TTeilnahme::Samstag
                  : SpielMi->isChecked()      ? TTeilnahme::Mittwoch
                  : SpielSaUndMi->isChecked() ? TTeilnahme::SamstagUndMittwoch
                                              : TTeilnahme::KeinKreuz;
    o.Laufzeit = 0;
    const std::pair<const QRadioButton*, uint8_t> wochen[] = {{WLZ1, 1}, {WLZ2, 2}, {WLZ3, 3},   {WLZ4, 4},
                                                              {WLZ5, 5}, {WLZ8, 8}, {WLZ10, 10}, {WLZDauer, 255}};
    for (const auto& [b, w] : wochen)
        if (b->isChecked()) o.Laufzeit = w;
    return o;
}

void TScheinDruckFenster::zaehlerZeigen() {
    StatusBar1->Panels(0)->setText(kZaehlerText + QString::number(GedruckteScheine));
    StatusBar1->Repaint();
}

void TScheinDruckFenster::Button1Click() {
    if (!DruckKonfigForm) return;
    const TAnordnung a = DruckKonfigForm->Anordnung();
    if (a == TAnordnung::Keine) return;
    // a ticket counts once its job has started (the PDF entry's file choice can end it before)
    TDruckauftrag auftrag(QStringLiteral("Brisolanter Lottoschein NR. ") + QString::number(GedruckteScheine + 1), this);
    if (!auftrag.Begonnen()) return;
    ++GedruckteScheine;
    zaehlerZeigen();
    Schein(DruckKonfigForm->Layout(), a, Spielkaestchen, Optionen(), auftrag.Ziel());
}

void TScheinDruckFenster::Combo1Change(int index) { DruckerGewaehlt(Combo1, index); }

void TScheinDruckFenster::Combo2Change(int index) { OrientierungGewaehlt(Combo2, index); }

// ---- window ----

void TScheinDruckFenster::LottoscheindruckKonfigurieren1Click() { FensterZeigen(DruckKonfigForm); }

void TScheinDruckFenster::Hilfe2Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TScheinDruckFenster::Info1Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TScheinDruckFenster::FormCreate() {
    SpielkaestchenAnlegen(Spielkaestchen);
    SBGrid->SetColCount(7);
    SBGrid->SetRowCount(12);
    SBGrid->SetRowHeight(15);
    const char* titel[] = {"NR", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6"};
    for (int c = 1; c <= 7; ++c) {
        SBGrid->SetColWidth(c, 14);
        SBGrid->SetColCaption(c, QLatin1String(titel[c - 1]));
        SBGrid->SetColColor(c, c == 1 ? clBlack : clRed);
    }
    SBGrid->InvalidateGrid();
    IniLesen([&](const TMemIniFile& ini) { PositionLesen(this, ini, kSection); });
    if (ProjektFenster)
        if (QAction* a = ProjektFenster->Aktion(QStringLiteral("LottoscheineBedruckenAction")))
            connect(a, &QAction::triggered, this, [this] { FensterZeigen(this); });
}

void TScheinDruckFenster::FormDestroy() {
    IniSchreiben([&](TMemIniFile& ini) { PositionSchreiben(this, ini, kSection); });
}

void TScheinDruckFenster::FormShow() {
    GedruckteScheine = 0;
    zaehlerZeigen();
    const bool samstag = GezogeneZahlenForm && GezogeneZahlenForm->AuswahlLottoamSamstag->isChecked();
    (samstag ? SpielSa : SpielMi)->setChecked(true);
    ClientGroesseFestlegen(this, findChild<QMenuBar*>(QStringLiteral("MainMenu1")), kClientGroesse);
    DruckerwahlFuellen(Combo1, Combo2);
}

void TScheinDruckFenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) FormShow();
}
