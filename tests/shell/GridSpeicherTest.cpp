// The grid's appearance in the settings file and as a record, copying and printing.
#include "common/PdfText.h"
#include "common/TestUmgebung.h"
#include "platform/IniDatei.h"
#include "shell/Globals.h"
#include "shell/windows/Drucker.h"
#include "shell/windows/SortBtnDrawGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <new>
#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A grid of seven columns with an appearance of its own.
void einrichten(TSortBtnDrawGrid& g) {
    g.SetColCount(7);
    g.SetIniSectionName("Zweier_Filter");
    QFont f("DejaVu Sans", 10);
    f.setBold(true);
    g.setFont(f);
    g.SetFontColor(clNavy);
    g.SetRowHeight(19);
    g.SetGridColor(0x00EEEEEEu);
    g.SetGridColor2(clRed);
    g.SetChartColor(0x00123456u);
    for (int i = 1; i <= 7; ++i) g.SetColColor(i, i == 2 ? clWindowText : static_cast<TColor>(i));
}

// The setting that other tests rely on: no settings file held by a handler.
struct OhneIniDatei {
    ~OhneIniDatei() { IniDateiName.clear(); }
};

} // namespace

TEST(GridEinstellungen, SavedKeysAndValuesAndByteExactRoundTrip) {
    TestWurzel w;
    const QString a = w.Pfad() + "/a.col", b = w.Pfad() + "/b.col";
    TSortBtnDrawGrid g;
    einrichten(g);
    ASSERT_TRUE(g.SaveToIniFile(a));
    EXPECT_EQ(lesen(a), QByteArray("[Zweier_Filter]\r\n"
                                   "Font=DejaVu Sans,10,1000,clNavy\r\n"
                                   "RowHeight=19\r\n"
                                   "Color1=$00EEEEEE\r\n"
                                   "Color2=clRed\r\n"
                                   "ChartColor=$00123456\r\n"
                                   "ColColor_1=$00000001\r\n"
                                   "ColColor_2=clWindowText\r\n"
                                   "ColColor_3=$00000003\r\n"
                                   "ColColor_4=$00000004\r\n"
                                   "ColColor_5=$00000005\r\n"
                                   "ColColor_6=$00000006\r\n"
                                   "ColColor_7=$00000007\r\n"
                                   "\r\n"));
    TSortBtnDrawGrid h;
    h.SetColCount(7);
    h.SetIniSectionName("Zweier_Filter");
    h.LoadFromIniFile(a);
    EXPECT_EQ(h.font().family(), "DejaVu Sans");
    EXPECT_EQ(h.font().pointSize(), 10);
    EXPECT_TRUE(h.font().bold());
    EXPECT_EQ(h.FontColor(), clNavy);
    EXPECT_EQ(h.RowHeight(), 19);
    EXPECT_EQ(h.GridColor(), 0x00EEEEEEu);
    EXPECT_EQ(h.GridColor2(), clRed);
    EXPECT_EQ(h.ChartColor(), 0x00123456u);
    EXPECT_EQ(h.ColColor(2), clWindowText);
    ASSERT_TRUE(h.SaveToIniFile(b));
    EXPECT_EQ(lesen(b), lesen(a));
}

TEST(GridEinstellungen, LoadingReadsFortyColumnsAndKeepsWhatIsAbsent) {
    TestWurzel w;
    const QString datei = w.Pfad() + "/a.col";
    schreiben(datei, "[Fenster]\r\nColor2=clLime\r\nColColor_3=clBlue\r\nColColor_9=$00ABCDEF\r\n");
    TSortBtnDrawGrid g;
    g.SetColCount(7);
    g.SetIniSectionName("Fenster");
    g.setFont(QFont("DejaVu Serif", 12));
    g.SetRowHeight(30);
    g.SetColColor(4, clMaroon);
    const QFont knopfSchrift = g.SortBtn(1)->font();
    g.LoadFromIniFile(datei);
    // the sort buttons keep their own font
    EXPECT_EQ(g.SortBtn(1)->font(), knopfSchrift);
    EXPECT_EQ(g.DG->font(), g.font());
    EXPECT_EQ(g.GridColor2(), clLime);
    EXPECT_EQ(g.ColColor(3), clBlue);
    EXPECT_EQ(g.ColColor(4), clMaroon);
    EXPECT_EQ(g.RowHeight(), 30);
    EXPECT_EQ(g.GridColor(), 0xFFFFFFu);
    // no "Font" key: the standard font
    EXPECT_EQ(g.font().family(), "MS Sans Serif");
    EXPECT_EQ(g.font().pointSize(), 8);
    EXPECT_EQ(g.FontColor(), clWindowText);
    g.SetColCount(9);
    EXPECT_EQ(g.ColColor(9), 0x00ABCDEFu);
    // saving a grid of 7 columns writes the keys of its 7 columns only
    TSortBtnDrawGrid sieben;
    sieben.SetColCount(7);
    sieben.SetIniSectionName("Neu");
    ASSERT_TRUE(sieben.SaveToIniFile(datei));
    TMemIniFile ini(datei);
    EXPECT_TRUE(ini.ValueExists("Neu", "ColColor_7"));
    EXPECT_FALSE(ini.ValueExists("Neu", "ColColor_8"));
    EXPECT_EQ(ini.ReadString("Fenster", "ColColor_9", ""), "$00ABCDEF");
}

TEST(GridEinstellungen, BadValuesKeepTheGridsOwnAndTheRestIsRead) {
    TestWurzel w;
    const QString datei = w.Pfad() + "/a.col";
    const char* schlecht[] = {
        "Font=Arial10",          "Font=Arial,10",           "Font=Arial,10,101,clRed", "Font=Arial,x,0000,clRed",
        "Font=Arial,0,0000,clRed", "Font=Arial,9999,0000,clRed", "Font=,10,0000,clRed",  "Font=Arial,10,0000,Rot",
        "RowHeight=0",           "RowHeight=10000",         "RowHeight=-3",            "RowHeight=hoch",
        "Color1=Rot",            "Color2=$",                "ColColor_2=12ab",         "ChartColor=",
    };
    for (const char* zeile : schlecht) {
        schreiben(datei, QByteArray("[G]\r\n") + zeile + "\r\nColColor_1=clLime\r\n");
        TSortBtnDrawGrid g;
        g.SetIniSectionName("G");
        g.setFont(QFont("DejaVu Serif", 12));
        g.SetFontColor(clPurple);
        g.SetRowHeight(21);
        g.SetColColor(2, clTeal);
        g.SetGridColor(clSilver);
        g.SetGridColor2(clCream);
        g.SetChartColor(clOlive);
        g.LoadFromIniFile(datei);
        const bool schrift = QByteArray(zeile).startsWith("Font");
        if (schrift) {
            EXPECT_EQ(g.font().family(), "DejaVu Serif") << zeile;
            EXPECT_EQ(g.font().pointSize(), 12) << zeile;
            EXPECT_EQ(g.FontColor(), clPurple) << zeile;
        }
        EXPECT_EQ(g.RowHeight(), 21) << zeile;
        EXPECT_EQ(g.ColColor(2), clTeal) << zeile;
        EXPECT_EQ(g.GridColor(), clSilver) << zeile;
        EXPECT_EQ(g.GridColor2(), clCream) << zeile;
        EXPECT_EQ(g.ChartColor(), clOlive) << zeile;
        EXPECT_EQ(g.ColColor(1), clLime) << zeile;
    }
}

TEST(GridEinstellungen, OnlyAnExistingFileIsReadAndOnlyAnExistingFolderWritten) {
    TestWurzel w;
    TSortBtnDrawGrid g;
    g.setFont(QFont("DejaVu Serif", 12));
    g.LoadFromIniFile(w.Pfad() + "/fehlt.col");
    EXPECT_EQ(g.font().family(), "DejaVu Serif");
    const QString ohneOrdner = w.Pfad() + "/kein/Ordner/a.col";
    EXPECT_FALSE(g.SaveToIniFile(ohneOrdner));
    EXPECT_FALSE(QFileInfo::exists(ohneOrdner));
    EXPECT_FALSE(QFileInfo::exists(w.Pfad() + "/kein"));
}

TEST(GridEinstellungen, InsideAWindowsHandlerTheGridWritesIntoTheSameFile) {
    TestWurzel w;
    OhneIniDatei aufraeumen;
    IniDateiName = w.Pfad() + "/brisolanter50.col";
    TSortBtnDrawGrid g;
    einrichten(g);
    ASSERT_TRUE(IniSchreiben([&](TMemIniFile& ini) {
        ini.WriteInteger("Zweier_Filter", "Left", 5);
        EXPECT_TRUE(g.SaveToIniFile(IniDateiName));
        ini.WriteInteger("Zweier_Filter", "Top", 6);
    }));
    const TMemIniFile ini(IniDateiName);
    EXPECT_EQ(ini.ReadInteger("Zweier_Filter", "Left", 0), 5);
    EXPECT_EQ(ini.ReadInteger("Zweier_Filter", "Top", 0), 6);
    EXPECT_EQ(ini.ReadString("Zweier_Filter", "Color2", ""), "clRed");
    TSortBtnDrawGrid h;
    h.SetIniSectionName("Zweier_Filter");
    IniLesen([&](const TMemIniFile&) { h.LoadFromIniFile(IniDateiName); });
    EXPECT_EQ(h.GridColor2(), clRed);
}

TEST(GridAussehen, RecordRoundTripThroughAFile) {
    TSortBtnDrawGrid g;
    einrichten(g);
    QBuffer puffer;
    puffer.open(QIODevice::ReadWrite);
    puffer.write("vorher");
    ASSERT_TRUE(g.SaveToFile(puffer));
    const QByteArray b = puffer.data().mid(6);
    ASSERT_EQ(b.size(), 281);
    EXPECT_EQ(b.mid(0, 4), QByteArray("\xEE\xEE\xEE\x00", 4));
    EXPECT_EQ(b.mid(172, 12), QByteArray("\x0B" "DejaVu Sans"));
    EXPECT_EQ(b[272], 1);
    EXPECT_EQ(b.mid(273, 8), QByteArray("\x0A\x00\x00\x00\x13\x00\x00\x00", 8));

    TSortBtnDrawGrid h;
    h.SetColCount(7);
    puffer.seek(6);
    ASSERT_TRUE(h.LoadFromFile(puffer));
    EXPECT_EQ(h.RowHeight(), 19);
    EXPECT_EQ(h.ColColor(2), clWindowText);
    EXPECT_TRUE(h.font().bold());
    QBuffer zweiter;
    zweiter.open(QIODevice::ReadWrite);
    ASSERT_TRUE(h.SaveToFile(zweiter));
    EXPECT_EQ(zweiter.data(), b);

    // a short record changes nothing
    QBuffer kurz;
    kurz.setData(b.left(200));
    kurz.open(QIODevice::ReadOnly);
    TSortBtnDrawGrid k;
    EXPECT_FALSE(k.LoadFromFile(kurz));
    EXPECT_EQ(k.GridColor2(), 16768477u);
}

namespace {

struct KopierTest {
    TSortBtnDrawGrid g;
    QString abgelegt;
    int abgelegtMal = 0;
    bool annehmen = true;
    KopierTest(int spalten, int zeilen) {
        TestMeldungen::Leeren();
        g.SetColCount(spalten);
        g.SetRowCount(zeilen);
        g.OnGetCellData = [](TSortBtnDrawGrid*, int c, int r) { return QStringLiteral("r%1c%2").arg(r).arg(c); };
        TSortBtnDrawGrid::SetzeZwischenablageSchreiber([this](const QString& t) {
            abgelegt = t;
            ++abgelegtMal;
            return annehmen;
        });
    }
    ~KopierTest() { TSortBtnDrawGrid::SetzeZwischenablageSchreiber({}); }
    QString meldung() const { return TestMeldungen::Liste().empty() ? QString() : TestMeldungen::Liste().back().text; }
};

const QString kEinfuegen = QStringLiteral("Sie können jetzt die Daten in einem anderen Programm einfügen !");

} // namespace

TEST(GridKopieren, TwoRowsOfThreeCellsAsTabSeparatedLines) {
    KopierTest t(5, 10);
    t.g.DG->SetSelection({1, 2, 3, 3});
    t.g.CopyToClipboard();
    EXPECT_EQ(t.abgelegt, "r3c2\tr3c3\tr3c4\t\r\nr4c2\tr4c3\tr4c4\t\r\n");
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(t.meldung(), "Es wurden 2 Zeilen in die Zwischenablage Kopiert !\r\n\r\n" + kEinfuegen);
}

TEST(GridKopieren, TheRealClipboardHoldsTheText) {
    TestMeldungen::Leeren();
    TSortBtnDrawGrid g;
    g.SetColCount(2);
    g.SetRowCount(3);
    g.OnGetCellData = [](TSortBtnDrawGrid*, int c, int r) { return QStringLiteral("Zelle %1/%2 äö").arg(r).arg(c); };
    g.SelectAll();
    g.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Zelle 1/1 äö\tZelle 1/2 äö\t\r\nZelle 2/1 äö\tZelle 2/2 äö\t\r\nZelle 3/1 äö\tZelle 3/2 äö\t\r\n");
    EXPECT_TRUE(TestMeldungen::Liste().back().text.startsWith("Es wurden 3 Zeilen"));
}

TEST(GridKopieren, RefusedClipboardAndLackOfMemoryAreReported) {
    {
        KopierTest t(3, 4);
        t.annehmen = false;
        t.g.SelectAll();
        t.g.CopyToClipboard();
        EXPECT_EQ(t.meldung(), "Die 4 Zeilen konnten nicht in die Zwischenablage kopiert werden !");
    }
    {
        KopierTest t(3, 10);
        t.g.OnGetCellData = [](TSortBtnDrawGrid*, int c, int r) -> QString {
            if (r == 3 && c == 2) throw std::bad_alloc();
            return QString::number(r);
        };
        t.g.SelectAll();
        t.g.CopyToClipboard();
        EXPECT_EQ(t.abgelegt, "1\t1\t1\t\r\n2\t2\t2\t\r\n");
        EXPECT_EQ(t.meldung(), "Wegen Speichermangels, konnten nur 2 Zeilen in die Zwischenablage kopiert werden ! \r\n\r\n" +
                                   kEinfuegen +
                                   "\r\n\r\nTip:  Verringern Sie evtl. die Anzahl markierter Spalten, um die Anzahl\r\n"
                                   "         der zu kopierenden Zeilen zu erhöhen !");
    }
    {
        KopierTest t(3, 10);
        t.g.OnGetCellData = nullptr;
        t.g.OnGetCellData2 = [](TSortBtnDrawGrid*, int, int, bool&) { return QStringLiteral("x"); };
        t.g.SelectAll();
        t.g.CopyToClipboard();
        EXPECT_EQ(t.abgelegtMal, 0);
        EXPECT_TRUE(TestMeldungen::Liste().empty());
    }
    {
        KopierTest t(3, 0);
        t.g.SelectAll();
        t.g.CopyToClipboard();
        EXPECT_EQ(t.abgelegt, "");
        EXPECT_TRUE(t.meldung().startsWith("Es wurden 0 Zeilen"));
    }
}

namespace {

struct DruckTest {
    TestWurzel w;
    QString datei = w.Pfad() + "/druck.pdf";
    QPrinter drucker{QPrinter::HighResolution};
    TSortBtnDrawGrid g;

    DruckTest(int zeilen) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setDocName("Zweier-Filter");
        drucker.setFullPage(true);
        g.SetColCount(3);
        g.SetRowCount(zeilen);
        const char* titel[] = {"Nr", "Zahl", "Anzahl"};
        for (int c = 1; c <= 3; ++c) {
            g.SetColWidth(c, 30);
            g.SetColCaption(c, titel[c - 1]);
        }
        g.OnGetCellData = [](TSortBtnDrawGrid*, int c, int r) { return QStringLiteral("Z%1S%2").arg(r).arg(c); };
    }
    int zeilenhoehe() { return QFontMetrics(g.font(), &drucker).height(); }
    // a page that leaves room for n lines of data
    void seiteFuer(int n) {
        const double punkte = (n + 10.5) * zeilenhoehe() * 72.0 / drucker.resolution();
        drucker.setPageSize(QPageSize(QSizeF(400, punkte), QPageSize::Point, QString(), QPageSize::ExactMatch));
    }
    QStringList seiten() { return PdfSeitenTexte(datei); }
};

} // namespace

TEST(GridDrucken, FiftyLinesPerPageGiveOneOrTwoPages) {
    for (int zeilen : {50, 51}) {
        DruckTest t(zeilen);
        t.seiteFuer(50);
        t.g.SelectAll();
        t.g.Print(t.drucker);
        const QStringList seiten = t.seiten();
        ASSERT_EQ(seiten.size(), zeilen == 50 ? 1 : 2) << zeilen;
        const QString s1 = seiten[0];
        EXPECT_TRUE(s1.contains("Zweier-Filter\n"));
        EXPECT_TRUE(s1.contains("Nr\nZahl\nAnzahl\n"));
        EXPECT_TRUE(s1.contains("Z1S1\nZ1S2\nZ1S3\n"));
        EXPECT_TRUE(s1.contains("Z50S3\n"));
        EXPECT_FALSE(s1.contains("Z51S1"));
        EXPECT_TRUE(s1.contains(zeilen == 50 ? "Seite 1 / 1\n" : "Seite 1 / 2\n"));
        if (zeilen == 51) {
            const QString s2 = seiten[1];
            EXPECT_TRUE(s2.contains("Nr\nZahl\nAnzahl\n"));
            EXPECT_TRUE(s2.contains("Z51S1\nZ51S2\nZ51S3\n"));
            EXPECT_FALSE(s2.contains("Z50S"));
            EXPECT_TRUE(s2.contains("Seite 2 / 2\n"));
        }
    }
}

TEST(GridDrucken, OnlyTheSelectedRowsAndColumns) {
    DruckTest t(150);
    t.seiteFuer(50);
    t.g.DG->SetSelection({1, 9, 2, 118});  // rows 10..119: 110 rows, three pages
    t.g.Print(t.drucker);
    const QStringList seiten = t.seiten();
    ASSERT_EQ(seiten.size(), 3);
    EXPECT_TRUE(seiten[1].contains("Seite 2 / 3\n"));
    EXPECT_TRUE(seiten[0].contains("Zahl\nAnzahl\n"));
    EXPECT_FALSE(seiten[0].contains("Nr\n"));
    EXPECT_TRUE(seiten[0].contains("Z10S2\nZ10S3\n"));
    EXPECT_FALSE(seiten[0].contains("S1\n"));
    EXPECT_FALSE(seiten[0].contains("Z9S"));
    EXPECT_TRUE(seiten[2].contains("Z119S3\n"));
    EXPECT_FALSE(seiten[2].contains("Z120S"));
}

TEST(GridDrucken, APageShorterThanTheHeaderStillPrintsEveryRow) {
    DruckTest t(3);
    t.drucker.setPageSize(QPageSize(QSizeF(400, 30), QPageSize::Point, QString(), QPageSize::ExactMatch));
    t.g.SelectAll();
    t.g.Print(t.drucker);
    EXPECT_EQ(t.seiten().size(), 3);
}

TEST(GridDrucken, WithoutCellTextsNothingIsPrinted) {
    DruckTest t(3);
    t.g.OnGetCellData = nullptr;
    t.g.Print(t.drucker);
    EXPECT_FALSE(QFileInfo::exists(t.datei));
}

TEST(GridDrucken, OnTheProgramsPrinter) {
    DruckTest t(3);
    QPrinter& drucker = Printer();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(t.datei);
    drucker.setDocName("Einer-Filter");
    t.g.SelectAll();
    t.g.Print();
    const QStringList seiten = t.seiten();
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains("Einer-Filter\n"));
    EXPECT_TRUE(seiten[0].contains("Z3S3\n"));
    drucker.setOutputFileName(QString());
}
