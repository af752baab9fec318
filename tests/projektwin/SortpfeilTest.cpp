// The sort arrows of the draws and project grids show the order the rows really
// have, also after something other than a sort click rewrote the rows or their keys.
#include "ProjektHilfen.h"

#include "project/Projektdatei.h"
#include "shell/windows/BitmapContainer.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <array>
#include <optional>

namespace {

// For the backlog and evaluation rows: draws with 3, 0, 3 and 1 hits for 1 2 3 4 5 6.
const std::vector<std::array<uint8_t, 6>> kVierZiehungen = {
    {1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}, {4, 5, 6, 30, 31, 32}, {1, 40, 41, 42, 43, 44}};
// Four combinations in order of their stored 3T counters (9, 7, 5, 3), NR 2, 4, 1, 3,
// no other column in order. Their backlogs: 1 2 3 4 5 6 {2,0,4,1,4,4,4},
// 20..25 {0,4,4,4,4,4,2}, 7 8 9 13 14 15 {0,4,4,4,4,4,4}, 1 2 3 20 21 22 {1,0,4,2,4,4,4}:
// in no column's order. Their hits: {1,1,0,2,0,0,0}, {3,0,0,0,0,0,1}, {4,0,...}, {1,1,0,2,...}:
// in no column's order either.
std::vector<TKombination> vierKombis() {
    return {Kombi({1, 2, 3, 4, 5, 6}, 1, 2, {0, 0, 0, 9}), Kombi({20, 21, 22, 23, 24, 25}, 1, 4, {0, 0, 0, 7}),
            Kombi({7, 8, 9, 13, 14, 15}, 1, 1, {0, 0, 0, 5}), Kombi({1, 2, 3, 20, 21, 22}, 1, 3, {0, 0, 0, 3})};
}

class Sortpfeil : public ProjektfensterTest {
protected:
    TSortBtnDrawGrid* Daten() const { return P->SBGrid; }
    TSortBtnDrawGrid* Ziehungsgrid() const { return GezogeneZahlenForm->SBGrid; }

    // A click on sort button c, as the user makes it (the project's sorts need Bereit).
    void Klick(TSortBtnDrawGrid* g, int c) {
        Bereit = 1;
        g->SortBtn(c)->click();
    }
    // Only the first draws active, with these numbers.
    static void Ziehungen_(const std::vector<std::array<uint8_t, 6>>& zahlen) {
        for (TZiehung& z : Ziehungen) z.Aktiv = 0;
        for (size_t i = 0; i < zahlen.size(); ++i) {
            TZiehung& z = Ziehungen[static_cast<int32_t>(i) + 1];
            std::copy(zahlen[i].begin(), zahlen[i].end(), z.Z);
            z.Aktiv = 1;
        }
    }
    QString Datei(const QString& name, const std::vector<TKombination>& k) const {
        KombiTabelle t(static_cast<int32_t>(k.size()) + 1);
        for (const TKombination& e : k) t[++t.Anzahl] = e;
        EXPECT_TRUE(ProjektSpeichern(wurzel.Pfad() + QChar('/') + name, t, QString(), QString()));
        return wurzel.Pfad() + QChar('/') + name;
    }
    // The four combinations below with the four draws, sorted as the arrow claims.
    void VierSortiert(int spalte, int klicks, size_t zeilen = 4) {
        Ziehungen_(kVierZiehungen);
        auto k = vierKombis();
        k.resize(zeilen);
        Projekt(k);
        for (int i = 0; i < klicks; ++i) Klick(Daten(), spalte);
    }
    void Oeffnen(const QString& datei) {
        Dateiwahlen wahl;
        wahl.antworten.push_back(datei);
        Bereit = 1;
        P->Projektffnen1Click();
    }
};

// The key of a cell as the grid shows it ("T"/"F" of the Aktiv columns as 1/0).
std::optional<int64_t> zellwert(const QString& text) {
    if (text == QStringLiteral("T")) return 1;
    if (text == QStringLiteral("F")) return 0;
    bool ok = false;
    const int64_t v = text.toLongLong(&ok);
    return ok ? std::optional<int64_t>(v) : std::nullopt;
}

// Whether the rows, read from the grid's cells, are in order of column c:
// {ascending holds, descending holds}.
std::pair<bool, bool> geordnet(const std::function<QString(int, int)>& zelle, int zeilen, int c) {
    bool auf = true, ab = true;
    for (int r = 2; r <= zeilen; ++r) {
        const auto a = zellwert(zelle(c, r - 1)), b = zellwert(zelle(c, r));
        if (!a || !b) return {false, false};
        auf = auf && *a <= *b;
        ab = ab && *a >= *b;
    }
    return {auf, ab};
}

bool zeigtPfeil(const TSortBtnDrawGrid* g, int b, bool auf) {
    const QPixmap& pfeil = auf ? g->BC->bmpPfeil_h : g->BC->bmpPfeil_r;
    const QIcon icon = g->SortBtn(b)->icon();
    return !icon.isNull() && icon.pixmap(pfeil.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
                                 pfeil.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(Sortpfeil, ShowsTheRowsRealOrderAfterTheyChangedUnderIt) {
    struct Fall {
        const char* name;
        bool ziehungen;  // the draws window's grid, else the project's
        std::function<void()> vorher;
        std::function<void()> danach;
        TSortZustand erwartet;
    };
    const std::vector<Fall> faelle = {
        // ---- the list switch reloads the list in file order ----
        {"Mittwoch after Jahr descending", true, [this] { Klick(Ziehungsgrid(), 4); },
         [] { GezogeneZahlenForm->LottoamMittwoch1Click(); }, {1, true}},
        {"Samstag again after Z1 ascending", true,
         [this] {
             Klick(Ziehungsgrid(), 6);
             Klick(Ziehungsgrid(), 6);
         },
         [] { GezogeneZahlenForm->LottoamSamstag1Click(); }, {1, true}},
        {"Samstag after NR descending", true, [this] { Klick(Ziehungsgrid(), 1); },
         [] { GezogeneZahlenForm->LottoamSamstag1Click(); }, {1, true}},
        // the empty last column sorts nothing
        {"click on the empty column", true, [this] { Klick(Ziehungsgrid(), 4); },
         [this] { Klick(Ziehungsgrid(), 27); }, {4, false}},

        // ---- the backlogs rewrite the counters ----
        {"backlogs after 3T descending, three rows", false,
         [this] { VierSortiert(11, 1, 3); },
         // counters now {2,..}, {0,..}, {0,..}: in 0T order, descending
         [this] { P->Trefferrueckstaende_ermittelnExecute(); }, {8, false}},
        {"backlogs after 3T descending, four rows", false,
         [this] { VierSortiert(11, 1); },
         [this] { P->Trefferrueckstaende_ermittelnExecute(); }, {0, true}},
        {"backlogs after NR ascending", false,
         [this] { VierSortiert(1, 2); },
         [this] { P->Trefferrueckstaende_ermittelnExecute(); }, {1, true}},
        {"hit evaluation after 3T descending", false,
         [this] { VierSortiert(11, 1); },
         [this] {
             Bereit = 1;
             P->Trefferermittlung1Click();
         },
         {0, true}},

        // ---- opening a project: its rows are in the order they were saved in ----
        {"open a file saved in 2T descending order", false, [this] { Reihe(5); },
         [this] {
             Oeffnen(Datei(QStringLiteral("zwei.qzr"),
                               {Kombi({1, 2, 3, 4, 5, 9}, 1, 3, {0, 0, 5}), Kombi({1, 2, 3, 4, 5, 7}, 1, 1, {0, 0, 3}),
                                Kombi({1, 2, 3, 4, 5, 8}, 1, 2, {0, 0, 1})}));
         },
         {10, false}},
        // the old arrow would still hold (the file is in Z6 order too): a new project starts afresh
        {"open a file in NR order after Z6 ascending", false,
         [this] {
             Reihe(5);
             Klick(Daten(), 7);
             Klick(Daten(), 7);
         },
         [this] {
             Oeffnen(Datei(QStringLiteral("nr.qzr"), {Kombi({1, 2, 3, 4, 5, 7}, 1, 1), Kombi({1, 2, 3, 4, 5, 8}, 1, 2),
                                                           Kombi({1, 2, 3, 4, 5, 9}, 1, 3)}));
         },
         {1, true}},
        {"open a file in no order", false, [this] { Reihe(5); },
         [this] {
             Oeffnen(Datei(QStringLiteral("keine.qzr"),
                               {Kombi({1, 2, 3, 4, 5, 9}, 1, 2, {1}), Kombi({1, 2, 3, 4, 5, 7}, 1, 3, {0}),
                                Kombi({1, 2, 3, 4, 5, 8}, 1, 1, {2})}));
         },
         {0, true}},

        {"import a text file after Z6 ascending", false,
         [this] {
             Reihe(5);
             Klick(Daten(), 7);
             Klick(Daten(), 7);
         },
         [this] {
             QFile f(wurzel.Pfad() + QStringLiteral("/zahlen.csv"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("1;2;3;4;5;9\r\n1;2;3;4;5;7\r\n1;2;3;4;5;8\r\n");
             f.close();
             P->Importieren(f.fileName(), QStringLiteral("Zahlen werden importiert"));
         },
         {1, true}},

        // ---- further rewrites of the rows ----
        {"draws replace the project after 3T descending", false,
         [this] { VierSortiert(11, 1); },
         [] {
             // (the user's next click comes after the idle pass)
             Leerlauf::JetztAusfuehren();
             GezogeneZahlenForm->AktivierteinsErgebnisfensterbertragen1Click();
         },
         {1, true}},
        // a sort refused while another operation runs leaves the rows and the arrow
        {"sort refused while busy", false,
         [this] {
             Reihe(5);
             Klick(Daten(), 1);
         },
         [this] {
             Bereit = 0;
             Daten()->SortBtn(12)->click();
         },
         {1, false}},
    };

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GezogeneZahlenForm->LottoamSamstag1Click();
        Reihe(5);
        Daten()->SortierungZeigen({1, true});
        f.vorher();
        f.danach();

        TSortBtnDrawGrid* g = f.ziehungen ? Ziehungsgrid() : Daten();
        const int zeilen = f.ziehungen ? AnzahlZiehungen : AnzahlKombinationen;
        const std::function<QString(int, int)> zelle =
            f.ziehungen ? std::function<QString(int, int)>(
                              [](int c, int r) { return GezogeneZahlenForm->SBGridGetCellData(c, r); })
                        : [this](int c, int r) { return P->SBGridGetCellData(c, r); };
        EXPECT_EQ(g->SortIndex(), f.erwartet.Spalte);
        EXPECT_EQ(g->SortOrderBottomUp(), f.erwartet.Aufwaerts);
        for (int c = 1; c <= g->ColCount(); ++c)
            EXPECT_EQ(!g->SortBtn(c)->icon().isNull(), c == f.erwartet.Spalte) << "button " << c;
        if (f.erwartet.Spalte != 0) {
            EXPECT_TRUE(zeigtPfeil(g, f.erwartet.Spalte, f.erwartet.Aufwaerts));
            // the rows are in the order the arrow claims
            const auto [auf, ab] = geordnet(zelle, zeilen, f.erwartet.Spalte);
            EXPECT_TRUE(f.erwartet.Aufwaerts ? auf : ab);
        } else {
            // no column orders the rows one way only
            for (int c = 1; c <= g->ColCount(); ++c) {
                const auto [auf, ab] = geordnet(zelle, zeilen, c);
                EXPECT_FALSE(auf != ab) << "column " << c;
            }
        }
    }
}

// Scripts sort through the window's handler, not the grid's button: the arrow follows.
TEST_F(Sortpfeil, ASortNotClickedMovesTheArrowToo) {
    Reihe(5);
    Bereit = 1;
    P->SBGridSortButtonClick(2, false);
    EXPECT_EQ(Daten()->SortZustand(), (TSortZustand{2, false}));
    EXPECT_TRUE(zeigtPfeil(Daten(), 2, false));
    GezogeneZahlenForm->Sortieren(17, true);
    EXPECT_EQ(Ziehungsgrid()->SortZustand(), (TSortZustand{17, true}));
    EXPECT_TRUE(zeigtPfeil(Ziehungsgrid(), 17, true));
}

} // namespace
