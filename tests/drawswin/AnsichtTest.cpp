// Colours, printing, copying, help and the two draw dialogs.
#include "FensterHilfen.h"
#include "common/PdfText.h"
#include "common/TestHttpServer.h"
#include "draws/windows/NaechsteDatum.h"
#include "draws/windows/NeueZiehungDlg.h"
#include "shell/Linkliste.h"
#include "shell/windows/Drucker.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

using Ansicht = ZiehungsfensterTest;

void zahlKlicken(TNeueZiehungDialog* d, int zahl, Qt::MouseButton b = Qt::LeftButton) {
    Klicken(d->DrawGrid2, d->DrawGrid2->ZellRechteck((zahl - 1) % 7 + 1, (zahl - 1) / 7 + 1).center(), b);
}

} // namespace

TEST_F(Ansicht, ColourItemsColourTheirColumnGroup) {
    const struct {
        QAction* TGezogeneZahlenForm::*aktion;
        int von, bis;
    } gruppen[] = {
        {&TGezogeneZahlenForm::Nummer1, 1, 1},          {&TGezogeneZahlenForm::Datum1, 2, 4},
        {&TGezogeneZahlenForm::Wochen1, 5, 5},          {&TGezogeneZahlenForm::Zahlen161, 6, 11},
        {&TGezogeneZahlenForm::Superzahlen1, 12, 12},   {&TGezogeneZahlenForm::GeradeUngerade1, 13, 14},
        {&TGezogeneZahlenForm::HochTief1, 15, 16},      {&TGezogeneZahlenForm::Summe1, 17, 17},
        {&TGezogeneZahlenForm::RZD1, 18, 18},           {&TGezogeneZahlenForm::Vorrunde2, 19, 19},
        {&TGezogeneZahlenForm::EinlingeMehrlinge1, 20, 25},
    };
    for (const auto& g : gruppen) {
        SCOPED_TRACE((F->*g.aktion)->text().toStdString());
        std::vector<TColor> vorher;
        for (int c = 1; c <= 27; ++c) vorher.push_back(F->SBGrid->ColColor(c));
        // cancelled: nothing changes
        TColor angeboten = 0;
        F->Farbwahl = [&](TColor& c) {
            angeboten = c;
            c = clFuchsia;
            return false;
        };
        (F->*g.aktion)->trigger();
        EXPECT_EQ(angeboten, vorher[size_t(g.von - 1)]);
        for (int c = 1; c <= 27; ++c) EXPECT_EQ(F->SBGrid->ColColor(c), vorher[size_t(c - 1)]);
        const TColor neu = 0x123456u + TColor(g.von);
        F->Farbwahl = [&](TColor& c) {
            c = neu;
            return true;
        };
        (F->*g.aktion)->trigger();
        for (int c = 1; c <= 27; ++c)
            EXPECT_EQ(F->SBGrid->ColColor(c), c >= g.von && c <= g.bis ? neu : vorher[size_t(c - 1)]) << c;
    }
}

TEST_F(Ansicht, PrintsLandscapeUnderTheCaptionAndCopiesTheSelection) {
    QTemporaryDir dir;
    QPrinter& drucker = Printer();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(dir.filePath("gezogen.pdf"));
    drucker.setPageOrientation(QPageLayout::Portrait);
    F->SBGrid->DG->SetSelection({0, 0, 26, 1});
    F->Drucken1->trigger();
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(drucker.docName(), "Gezogene Samstags Zahlen");
    const QStringList seiten = PdfSeitenTexte(dir.filePath("gezogen.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains("Gezogene Samstags Zahlen\n"));
    EXPECT_TRUE(seiten[0].contains("1955\n"));
    drucker.setOutputFileName(QString());

    QString kopiert;
    TSortBtnDrawGrid::SetzeZwischenablageSchreiber([&](const QString& t) {
        kopiert = t;
        return true;
    });
    F->Allesmarkieren1->trigger();
    F->Kopieren1->trigger();
    TSortBtnDrawGrid::SetzeZwischenablageSchreiber({});
    EXPECT_EQ(kopiert.count("\r\n"), kSamstage);
    EXPECT_TRUE(kopiert.startsWith("1\t9\t10\t1955\t40\t3\t12\t13\t16\t23\t41\t0\t"));
    EXPECT_EQ(F->Allesmarkieren1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(F->Kopieren1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(F->NeueZiehungeingeben1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(F->ZiehungenberdasInternetaktualisieren1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

TEST_F(Ansicht, HelpTopicsAndTheHelpVideo) {
    const QString install = wurzel.Pfad() + "/opt/briso";
    wurzel.DateiSchreiben("opt/briso/hilfe/Gezogenezahlen/gezogene.html", "<html></html>");
    wurzel.DateiSchreiben("opt/briso/hilfe/rahmenfenster/rahmen.html", "<html></html>");
    wurzel.DateiSchreiben("opt/briso/hilfe/neueziehung/neueziehung.html", "<html></html>");
    ProgrammOrdner = install + "/";
    F->Hilfe1->trigger();
    EXPECT_TRUE(F->Hilfe1->shortcut().isEmpty());  // F1 is not shown in the menu
    // F1 in the window opens its own page, once: the main window's F1 does not fire as
    // well (F1 follows the focus, wherever the pointer rests)
    SystemZeiger(F->SBGrid->DG, F->SBGrid->DG->rect().center());
    EXPECT_TRUE(TasteF1(F->SBGrid->DG));
    NeueZiehungDialog->findChild<QAction*>("Hilfe2")->trigger();
    EXPECT_EQ(TestMeldungen::Hilfeseiten(), std::vector<QString>({install + "/hilfe/Gezogenezahlen/gezogene.html",
                                                                  install + "/hilfe/Gezogenezahlen/gezogene.html",
                                                                  install + "/hilfe/neueziehung/neueziehung.html"}));
    EXPECT_TRUE(TestMeldungen::Liste().empty());

    TestMeldungen::Geoeffnet().clear();
    TestHttpServer server;
    QByteArray liste;
    for (int i = 0; i < 9; ++i) liste += "http://127.0.0.1:1/video" + QByteArray::number(i) + "\r\n";
    server.Setze(kLinklistePfad, 200, liste);
    wurzel.InstallationsEinstellungen({{"Downloadserver", server.Basis()}});
    Plattform::SetzeOnlineTest(false);
    F->VideoHelpBtn->click();
    EXPECT_TRUE(TestMeldungen::Geoeffnet().empty());
    Plattform::SetzeOnlineTest(true);
    F->VideoHelpBtn->click();
    EXPECT_EQ(TestMeldungen::Geoeffnet(), std::vector<QUrl>({QUrl("http://127.0.0.1:1/video7")}));
}

TEST_F(Ansicht, NewDrawDialogTakesExactlySixNumbersAndOneSuperNumber) {
    TNeueZiehungDialog* d = NeueZiehungDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Neue Ziehung eingeben");
    EXPECT_EQ(d->DrawGrid2->size(), QSize(7 * 26 - 1, 7 * 26 - 1));
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) EXPECT_EQ(d->GezogeneZahl[c][r].Zahl, (r - 1) * 7 + c);
    EXPECT_EQ(d->MonthCalendar1->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(d->MonthCalendar1->firstDayOfWeek(), Qt::Monday);
    d->Zuruecksetzen();
    EXPECT_FALSE(d->Button1->isEnabled());
    EXPECT_TRUE(d->Button1->isDefault());

    const struct {
        int zahl;
        Qt::MouseButton knopf;
        int gewaehlt;
        bool ok;
    } klicks[] = {
        {44, Qt::LeftButton, 1, false},  {2, Qt::LeftButton, 2, false},  {49, Qt::LeftButton, 3, false},
        {2, Qt::RightButton, 3, false},  {17, Qt::LeftButton, 4, false}, {1, Qt::LeftButton, 5, false},
        {30, Qt::LeftButton, 6, true},   {31, Qt::LeftButton, 6, true},  // a seventh is ignored
        {44, Qt::LeftButton, 5, false},  {31, Qt::LeftButton, 6, true},
    };
    for (const auto& k : klicks) {
        SCOPED_TRACE(k.zahl);
        zahlKlicken(d, k.zahl, k.knopf);
        EXPECT_EQ(d->AnzahlGewaehlt(), k.gewaehlt);
        EXPECT_EQ(d->Button1->isEnabled(), k.ok);
    }
    EXPECT_EQ(d->GewaehlteZahlen(), (std::array<uint8_t, 6>{1, 2, 17, 30, 31, 49}));
    // the super number: a left click on its row, 0 until then
    EXPECT_EQ(d->SZ, 0);
    Klicken(d->DrawGrid3, d->DrawGrid3->ZellRechteck(1, 10).center(), Qt::RightButton);
    EXPECT_EQ(d->SZ, 0);
    Klicken(d->DrawGrid3, d->DrawGrid3->ZellRechteck(1, 10).center());
    EXPECT_EQ(d->SZ, 9);
    Klicken(d->DrawGrid3, d->DrawGrid3->ZellRechteck(1, 1).center());
    EXPECT_EQ(d->SZ, 0);
    d->Zuruecksetzen();
    EXPECT_EQ(d->AnzahlGewaehlt(), 0);
    EXPECT_FALSE(d->Button1->isEnabled());
}

TEST_F(Ansicht, NextDrawDateDialogStartsAtToday) {
    TNaechsteziehungDlg* d = NaechsteziehungDlg;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Datum der nächsten Ziehung eingeben.");
    EXPECT_EQ(d->Memo1->toPlainText().split('\n'),
              QStringList({"", "Brisolanter hat festgestellt daß Sie Befehle in diesem Script benutzen, ",
                           "die sich auf das Ziehungsdatum beziehen.", "",
                           "Bitte wählen Sie das Datum der Ziehung aus, für welches die ",
                           "Spielkombinationen erzeugt werden sollen !"}));
    EXPECT_TRUE(d->Memo1->isReadOnly());
    EXPECT_EQ(d->Calender2->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(d->Calender2->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    const struct {
        QPushButton* knopf;
        int ergebnis;
    } faelle[] = {{d->Button1, QDialog::Accepted}, {d->Button2, QDialog::Rejected}};
    for (const auto& f : faelle) {
        d->Calender2->setSelectedDate(QDate(2001, 2, 3));
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(d->Datum(), QDate::currentDate());
            d->Calender2->setSelectedDate(QDate(2026, 8, 1));
            f.knopf->click();
        });
        EXPECT_EQ(d->exec(), f.ergebnis);
        EXPECT_EQ(d->Datum(), QDate(2026, 8, 1));
    }
}
