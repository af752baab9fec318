// A filter window that departs from the pair filter's shape in what its filter
// declares: its own menu items, no popup, no replay, " %" after the percentage,
// landscape print and a second table below the count table.
#include "FensterHilfen.h"
#include "common/TestUmgebung.h"

#include "filters/common/Klassenfilter.h"
#include "filters/common/windows/FilterForm.h"
#include "platform/IniDatei.h"
#include "shell/Globals.h"
#include "shell/windows/Drucker.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const TNebentabelle kAnzahlTabelle{
    .Titel = u"Anzahl Zahlen aus Zahlenbereich",
    .Abschnitt = u"Probe_Anzahl",
    .Zeilen = 7,
    .Spalten = {{u"X-Zahlen", 70, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel},
                {u"Aktiv", 29, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}},
    .Hoehe = 174,
};

const TFilterArt kProbeArt{
    .Titel = u"Probe-Filter",
    .Menue = u"&Probe",
    .Farben = {{u"Nummer", {1}}, {u"Zahl", {2}, {1}}, {u"-", {}}, {u"&Chart", {}}},
    .Objekt = Objekt::XausY,
    .Abschnitt = u"Probe_Bereich",
    .Hilfethema = u"probe/probe",
    .Videozeile = 55,
    .Querformat = true,
    .HinweisBerechnen = u"Probe neu berechnen",
    .HinweisVideo = u"Video-Hilfe über den Probe-Filter aufrufen",
    .Zeilen = 49,
    .Zusatzspalten = 0,
    .Spalten = {{u"NR", 13, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                {u"Zahl", 14, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel},
                {u"Anzahl", 18, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl},
                {u"Prozent", 18, Farbe::Blau, Inhalt::Prozent, 0, Inhalt::Prozent},
                {u"Chart", 24, Farbe::Schwarz, Inhalt::Balken, 0, Inhalt::Prozent},
                {u"Aktiv", 12, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}},
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = false,
    .TextBerechnen = u"Probe-Filter wird berechnet!",
    .TextAnwenden = u"Probe-Filter wird angewendet!",
    .TextAnwendenProjekt = u"Probe-Filter wird angewendet!",
    .wiederholung = false,
    .erzeugen = Erzeugen::Zaehlen,
    .ablaeufe = AblaufTabelle({}),
    .Platz = {.Links = 673, .Oben = 300, .Breite = 382, .Hoehe = 404, .MinBreite = 390, .MinHoehe = 400},
    .popup = false,
    .MenueAusKombifenster = nullptr,
    .MenueDrucken = u"&Drucken",
    .MenueAufGezogene = u"auf &gezogene Zahlen",
    .Nebentabelle = &kAnzahlTabelle,
    .TabellenTitel = u"Zahlenbereich",
};

class TProbeFilter : public TKlassenFilter<TTeilmengenKlassen<1>> {
public:
    explicit TProbeFilter(TFilterUmgebung u) : TKlassenFilter(kProbeArt, std::move(u)) {}
    const TFilterBefehle& Befehle() const override {
        static const TFilterBefehle keine;
        return keine;
    }
    // the second table's rows stand for 0..6
    int32_t NebenSchluessel(int32_t rang, int) const override { return rang - 1; }
};

class TProbeForm : public TFilterForm {
public:
    TProbeForm() : TFilterForm({"ProbeForm", "XausYFilter", 35, 36}, Erzeuger<TProbeFilter>) {}
};

class FensterArt : public ::testing::Test {
protected:
    void SetUp() override {
        TestMeldungen::Leeren();
        GlobalsInitialisieren();
        Hinzufuegen(Ziehungen, Sechs{1, 2, 3, 4, 5, 6});
        Hinzufuegen(Ziehungen, Sechs{1, 7, 8, 9, 10, 11});
        QLocale::setDefault(QLocale(QLocale::German));
        fenster = std::make_unique<TProbeForm>();
        fenster->FormCreate();
        fenster->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        fenster.reset();
        AnmeldungenLeeren();
        GlobalsFinalisieren();
        QLocale::setDefault(QLocale::system());
    }
    TestWurzel wurzel;
    std::unique_ptr<TProbeForm> fenster;
};

} // namespace

TEST_F(FensterArt, MenusPopupReplayAndPercentagesAsTheFilterDeclares) {
    std::vector<QMenu*> m;
    for (QAction* a : fenster->MainMenu1->actions()) m.push_back(a->menu());
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(fenster->MainMenu1->actions().first()->text(), "&Probe");
    EXPECT_EQ(MenueTexte(m[0]), QStringList({"&Neu berechnen", "-", "&Drucken"}));
    EXPECT_EQ(MenueTexte(m[2]), QStringList({"auf &gezogene Zahlen", "auf &alle Kombinationen"}));
    EXPECT_EQ(MenueTexte(m[3]->actions().first()->menu()), QStringList({"Nummer", "Zahl", "-", "&Chart"}));
    EXPECT_EQ(fenster->SpeedButton1->toolTip(), "Probe neu berechnen");
    EXPECT_EQ(fenster->minimumSize(), QSize(390, 400));

    // no popup: a right click opens nothing and keeps no point
    EXPECT_EQ(fenster->PopupMenu1, nullptr);
    ZelleDruecken(*fenster->SBGrid, 2, 5, Qt::RightButton);
    EXPECT_EQ(fenster->Klickpunkt, QPoint());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // no replay
    EXPECT_FALSE(fenster->Image2->isEnabled());

    // counted at creation: number 1 twice of twelve
    EXPECT_EQ(ZeilenTexte(*fenster->SBGrid, 1), QStringList({"1", "1", "2", "16,67 %", "", "F"}));
    EXPECT_EQ(ZeilenTexte(*fenster->SBGrid, 49), QStringList({"49", "49", "0", "0,00 %", "", "F"}));

    // printed landscape
    const QString datei = wurzel.Pfad() + "/probe.pdf";
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(datei);
    fenster->findChild<QAction*>("Drucken1")->trigger();
    EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(Printer().docName(), "Probe-Filter");
    Printer().setOutputFileName(QString());
    Printer().setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(FensterArt, SecondTableBelowWithItsStatusBarClicksSelectionAndColours) {
    TSortBtnDrawGrid& g1 = *fenster->SBGrid;
    ASSERT_NE(fenster->SBGrid2, nullptr);
    TSortBtnDrawGrid& g2 = *fenster->SBGrid2;
    EXPECT_EQ(fenster->TabellenTitel->text(), "Zahlenbereich");
    EXPECT_EQ(fenster->NebenTitel->text(), "Anzahl Zahlen aus Zahlenbereich");
    EXPECT_GT(g2.mapTo(fenster.get(), QPoint()).y(), g1.mapTo(fenster.get(), QPoint()).y());
    EXPECT_EQ(g2.RowCount(), 7);
    EXPECT_EQ(g2.ColCaption(1), "X-Zahlen");
    EXPECT_EQ(g2.ColWidth(1), 70);
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(ZeilenTexte(g2, r), QStringList({QString::number(r - 1), "F"}));

    // a left click on its Aktiv column toggles the row, on the other column nothing
    ZelleDruecken(g2, 2, 3, Qt::LeftButton);
    ZelleDruecken(g2, 1, 4, Qt::LeftButton);
    ZelleDruecken(g1, 6, 2, Qt::LeftButton);
    fenster->SetStatusbar();
    EXPECT_EQ(StatusTexte(*fenster->StatusBar), QStringList({"Elemente", "49", "A", "1", "D", "48"}));
    EXPECT_EQ(StatusTexte(*fenster->StatusBar2), QStringList({"Elemente", "7", "A", "1", "D", "6"}));
    EXPECT_EQ(ZeilenTexte(g2, 3), QStringList({"2", "T"}));

    // the grid selected last is the one "Alles markieren" and "Kopieren" work on
    QString kopiert;
    TSortBtnDrawGrid::SetzeZwischenablageSchreiber([&](const QString& t) {
        kopiert = t;
        return true;
    });
    const struct {
        TSortBtnDrawGrid* grid;
        int auswahl;
        int zeilen;
    } faelle[] = {{&g2, 2, 7}, {&g1, 1, 49}};
    for (const auto& t : faelle) {
        ZelleDruecken(*t.grid, 1, 1, Qt::LeftButton);
        EXPECT_EQ(fenster->LastSelected, t.auswahl);
        EXPECT_EQ(g1.SelectionVisible(), t.auswahl == 1);
        EXPECT_EQ(g2.SelectionVisible(), t.auswahl == 2);
        fenster->findChild<QAction*>("Allesmarkieren1")->trigger();
        fenster->findChild<QAction*>("Kopieren1")->trigger();
        EXPECT_EQ(kopiert.count("\r\n"), t.zeilen);
    }
    TSortBtnDrawGrid::SetzeZwischenablageSchreiber({});

    // "Zahl" colours the key column of both tables, preset from the first
    std::vector<TColor> vorgaben;
    fenster->Farbwahl = [&](TColor& c) {
        vorgaben.push_back(c);
        c = 0x445566u;
        return true;
    };
    for (QAction* a : fenster->MainMenu1->actions()[3]->menu()->actions().first()->menu()->actions())
        if (a->text() == "Zahl") a->trigger();
    EXPECT_EQ(vorgaben, std::vector<TColor>({clRed}));
    EXPECT_EQ(g1.ColColor(2), 0x445566u);
    EXPECT_EQ(g2.ColColor(1), 0x445566u);
    EXPECT_EQ(g2.ColColor(2), clBlack);

    // each grid keeps its appearance in its own section, the place in the first
    fenster->FormDestroy();
    const TMemIniFile ini(IniDateiName);
    EXPECT_TRUE(ini.ValueExists("Probe_Bereich", "Left"));
    EXPECT_EQ(ini.ReadString("Probe_Bereich", "ColColor_2", ""), ini.ReadString("Probe_Anzahl", "ColColor_1", "-"));
    EXPECT_TRUE(ini.ValueExists("Probe_Anzahl", "RowHeight"));
    EXPECT_FALSE(ini.ValueExists("Probe_Anzahl", "Left"));
}
