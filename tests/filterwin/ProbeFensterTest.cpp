// The window side of the framework's options on the probe filters: each row a
// declaration that departs from the pattern, and what its window shows for it.
#include "FensterHilfen.h"
#include "common/TestUmgebung.h"
#include "filters/ProbeFilter.h"

#include "filters/common/windows/FilterForm.h"
#include "shell/Globals.h"
#include "shell/windows/Drucker.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Probe;

namespace {

template <class F>
class TProbeForm : public TFilterForm {
public:
    explicit TProbeForm(const TFilterArt& art)
        : TFilterForm({"ProbeForm", "GeradeUngeradeFilter", 9},
                      [&art](TFilterUmgebung u) { return std::make_unique<F>(art, std::move(u)); }) {}
    F& Probe() { return static_cast<F&>(Filter()); }
};

class ProbeFenster : public ::testing::Test {
protected:
    void SetUp() override {
        TestMeldungen::Leeren();
        GlobalsInitialisieren();
        QLocale::setDefault(QLocale(QLocale::German));
        Bereit = 1;
        Abbruch = 0;
    }
    void TearDown() override {
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
        AnmeldungenLeeren();
        GlobalsFinalisieren();
        QLocale::setDefault(QLocale::system());
    }
    TestWurzel wurzel;
};

template <class F>
std::unique_ptr<TProbeForm<F>> Fenster(const TFilterArt& art) {
    auto f = std::make_unique<TProbeForm<F>>(art);
    f->FormCreate();
    f->show();
    QApplication::processEvents();
    return f;
}

struct Fall {
    const char* option;
    std::function<void()> pruefen;
};

} // namespace

TEST_F(ProbeFenster, TheWindowFollowsTheDeclaration) {
    const Fall faelle[] = {
        {"Knöpfe, ihre Hinweise und die Höhe der Leiste", [] {
             TFilterArt art = GrundArt();
             art.HinweisBerechnen = nullptr;
             art.HinweisHundert = nullptr;
             art.HinweisAlle = u"Alle aktivieren";
             art.Leiste = 52;
             auto w = Fenster<TKlassenProbe>(art);
             EXPECT_EQ(w->SpeedButton1, nullptr);
             EXPECT_EQ(w->HundertProzentBtn, nullptr);
             EXPECT_EQ(w->findChild<QToolButton*>("SpeedButton1"), nullptr);
             EXPECT_EQ(w->AllesAktivierenBtn->toolTip(), "Alle aktivieren");
             EXPECT_EQ(w->SpeedButton2->toolTip(), "Auf gezogene Zahlen anwenden");
             EXPECT_EQ(w->Panel1->height(), 52);
         }},
        {"eigene Knöpfe der Leiste", [] {
             struct TMitKnopf : TProbeForm<TKlassenProbe> {
                 int gedrueckt = 0;
                 explicit TMitKnopf(const TFilterArt& a) : TProbeForm(a) {
                     LeistenKnopf("SpeedButton6", QStringLiteral("Berechnung beenden"), QStringLiteral("Stopp"), [this] { ++gedrueckt; });
                 }
             };
             const TFilterArt art = GrundArt();
             TMitKnopf w(art);
             w.FormCreate();
             w.show();
             QApplication::processEvents();
             auto* b = w.findChild<QToolButton*>("SpeedButton6");
             ASSERT_NE(b, nullptr);
             EXPECT_GT(b->x(), w.HundertProzentBtn->x());
             EXPECT_LT(b->x(), w.VideoHelpBtn->x());
             b->click();
             EXPECT_EQ(w.gedrueckt, 1);
         }},
        {"Menüs: Beschriftungen, fehlende Einträge, Drucken ohne Aktion", [] {
             TFilterArt art = GrundArt();
             art.Menue = u"&UND-Filter";
             art.MenueNeuBerechnen = nullptr;
             art.MenueAusKombifenster = nullptr;
             art.druckt = false;
             art.MenueAnsicht = u"Ansicht";
             art.MenueFarben = u"Farben für";
             auto w = Fenster<TKlassenProbe>(art);
             EXPECT_EQ(MenueTexte(w->ErstesMenue), QStringList{"Drucken"});
             EXPECT_EQ(w->AnsichtMenue->title(), "Ansicht");
             EXPECT_EQ(w->FarbenMenue->title(), "Farben für");
             Printer().setDocName(QStringLiteral("vorher"));
             w->findChild<QAction*>("Drucken1")->trigger();
             EXPECT_EQ(Printer().docName(), "vorher");
         }},
        {"siebtes Statusfeld", [] {
             TFilterArt art = GrundArt();
             art.zustandsfeld = true;
             art.ablaeufe[static_cast<size_t>(Op::NeuBerechnen)] = {.meldeort = Meldeort::Fenster};
             auto w = Fenster<TKlassenProbe>(art);
             ASSERT_EQ(w->StatusBar->PanelCount(), 7);
             w->SetStatusbar();
             EXPECT_EQ(w->StatusBar->Panels(6)->text(), "Bereit");
             w->Neuberechnen1Click();
             EXPECT_EQ(w->StatusBar->Panels(6)->text(), "Probe-Filter wird berechnet!");
             auto ohne = Fenster<TKlassenProbe>(GrundArt());
             EXPECT_EQ(ohne->StatusBar->PanelCount(), 6);
         }},
        {"Klick auf die Leiste", [] {
             const TFilterArt art = GrundArt();
             auto w = Fenster<TKlassenProbe>(art);
             Klicken(w->Panel1);
             Klicken(w->SwapBtn);
             EXPECT_EQ(w->Probe().haken.leiste, 1);
         }},
        {"Anzeigeknöpfe der Spaltentabelle", [] {
             const TFilterArt art = SpaltenArt();
             Hinzufuegen(Ziehungen, Sechs{1, 2, 3, 40, 41, 42});
             auto w = Fenster<TSpaltenProbe>(art);
             ASSERT_EQ(w->AnzeigeKnoepfe.size(), 3u);
             EXPECT_EQ(w->AnzeigeKnoepfe[0]->objectName(), "ChartBtn");
             EXPECT_TRUE(w->AnzeigeKnoepfe[0]->isChecked());
             EXPECT_EQ(w->SBGrid->ColCaption(3), "Chart");
             float wert = 0, groesster = 0;
             EXPECT_TRUE(w->SBGrid->OnIsDiagramm(w->SBGrid, 3, 1, wert, groesster));
             w->AnzeigeKnoepfe[2]->click();
             EXPECT_FALSE(w->AnzeigeKnoepfe[0]->isChecked());
             EXPECT_TRUE(w->AnzeigeKnoepfe[2]->isChecked());
             EXPECT_EQ(w->SBGrid->ColCaption(7), "Anzahl");
             EXPECT_EQ(ZeilenTexte(*w->SBGrid, 1).mid(0, 4), QStringList({"1", "1", "1", "F"}));
             EXPECT_FALSE(w->SBGrid->OnIsDiagramm(w->SBGrid, 3, 1, wert, groesster));
         }},
        {"Rechtsklick: das Popup gehört zu den Aktiv-Spalten und ihrer Spalte", [] {
             const TFilterArt art = SpaltenArt();
             auto w = Fenster<TSpaltenProbe>(art);
             ZelleDruecken(*w->SBGrid, 6, 2, Qt::RightButton);
             EXPECT_EQ(w->Klickpunkt, QPoint());
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
             ZelleDruecken(*w->SBGrid, 8, 2, Qt::RightButton);
             EXPECT_EQ(w->Klickpunkt, QPoint(8, 2));
             if (QWidget* p = QApplication::activePopupWidget()) p->close();
             w->findChild<QAction*>("Allesaktivieren1")->trigger();
             EXPECT_EQ(w->Probe().Zeilen().AnzahlAktive(), 6);
             for (int32_t r = 7; r <= 12; ++r) EXPECT_EQ(w->Probe().Zeilen().Aktiv(r), 1) << r;
         }},
        {"Verbergen stoppt die Wiederholung", [] {
             for (const bool stoppt : {false, true}) {
                 TFilterArt art = GrundArt();
                 art.verbergenStoppt = stoppt;
                 for (int g = 0; g < 4; ++g) Hinzufuegen(Ziehungen, Sechs{1, 3, 5, 7, 9, static_cast<uint8_t>(11 + g)});
                 auto w = Fenster<TKlassenProbe>(art);
                 DiensteAufzeichnung dienste;
                 Pumpe::SetzeJedesMal(true);
                 SetzePumpHook([&] {
                     if (dienste.gezeigt.size() == 2 && w->isVisible()) w->hide();
                 });
                 Bereit = 1;
                 w->Image2Click();
                 SetzePumpHook({});
                 EXPECT_EQ(dienste.gezeigt.size(), stoppt ? 2u : 4u) << stoppt;
                 Ziehungen.Anzahl = 0;
             }
         }},
        {"Zeilen zur Laufzeit, Textspalte links, nicht sortierbar", [] {
             TFilterArt art = GrundArt();
             art.sortierbar = false;
             art.Spalten[1] = {u"Name", 14, Farbe::Blau, Inhalt::Text, 0, Inhalt::NR, 0, nullptr, 0, true};
             auto w = Fenster<TKlassenProbe>(art);
             EXPECT_TRUE(w->SBGrid->TextAlignLeft(2));
             EXPECT_EQ(w->SBGrid->RowCount(), 7);
             w->Probe().haken.zaehlung = [&](Ort, const TAblauf&) { w->Probe().Zeilen().ZeilenSetzen(3); };
             w->Probe().Zeilen().ZeilenSetzen(0);
             w->Neuberechnen1Click();
             EXPECT_EQ(w->SBGrid->RowCount(), 3);
             w->SBGrid->SortierSchaltflaecheKlick(1);  // NR descending, were it sortable
             EXPECT_EQ(w->Probe().Zeilen().Rang(1), 1);
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.option);
        Bereit = 1;
        Ziehungen.Anzahl = 0;
        c.pruefen();
    }
}
