/*
 * Exercises the list of draws behind the window together with its two files: entering a draw,
 * deleting the inactive ones, switching lists and saving. A test writes a file, loads it through
 * the list functions, disturbs order or activation, runs one operation and then compares both the
 * table and the bytes on disk. The Wednesday file differs from the Saturday one in that its first
 * 972 draws are hidden, so shown numbers start again at 1 behind them. Problems are collected as
 * hints in the same state that carries the paths, and they must be cleared between steps that
 * count them.
 */
#include "ZiehungsDateiHilfen.h"
#include "ZiehungsHilfen.h"
#include "draws/ZiehungsAktivierung.h"
#include "draws/ZiehungsSortierung.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The numbers in table order, so comparing with eins_bis checks the sorting and the gapless
// numbering at once.
std::vector<int> nummern(const ZiehungsTabelle& t) {
    std::vector<int> v;
    for (const TZiehung& d : t) v.push_back(d.NR);
    return v;
}

std::vector<int> eins_bis(int n) {
    // A negative count is raised to 0 first, since converted to size_t it would ask for an
    // enormous vector.
    std::vector<int> v(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) v[size_t(i)] = i + 1;
    return v;
}

} // namespace

TEST(Ziehungsbestand, NewDrawIsAppendedInNrOrderAloneActiveAndWritten) {
    TestBestand t;
    const QByteArray vorher = kKopfZeile + "4\t7\t2026\t1\t4\t6\t20\t41\t48\t3\r\n" + Ziehungszeilen(1, 2);
    DateiSchreiben(t.b.SamstagsDatei, vorher);
    LadeGezeigteListe(t.b);
    // Sorting by year moves the 2026 draw from row 1 to row 3, behind the years 1001 and 1002.
    // Entering a draw has to restore NR order before it appends, or the file would be written in
    // the shown order.
    SortiereZiehungen(t.z, ZiehungsSpalte::Jahr, true);
    AlleAktivieren(t.z);
    EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {49, 4, 17, 1, 25, 8}, 5), NeueZiehungErgebnis::Gespeichert);
    ASSERT_EQ(t.z.Anzahl, 4);
    EXPECT_EQ(nummern(t.z), eins_bis(4));
    EXPECT_EQ(Aktiv(t.z), "0001");
    const TZiehung& neu = t.z[4];
    EXPECT_EQ(Zahlen({neu.Z[0], neu.Z[1], neu.Z[2], neu.Z[3], neu.Z[4], neu.Z[5]}), Zahlen({1, 4, 8, 17, 25, 49}));
    EXPECT_EQ(neu.SZ, 5);
    EXPECT_EQ(neu.Woche, 30);
    // 1 + 4 + 8 + 17 + 25 + 49 = 104.
    EXPECT_EQ(neu.Summe, 104);
    EXPECT_EQ(neu.VR, 2);  // 1 and 4 as the draw before (1..6)
    // The old lines stay byte for byte in front, and the numbers typed in as 49, 4, 17, 1, 25, 8
    // are written in ascending order.
    EXPECT_EQ(DateiLesen(t.b.SamstagsDatei), vorher + "25\t7\t2026\t1\t4\t8\t17\t25\t49\t5\r\n");

    // the Wednesday list: the first 972 draws of the file stay
    const QByteArray mittwoch = kKopfZeile + Ziehungszeilen(1, 975);
    DateiSchreiben(t.b.MittwochsDatei, mittwoch);
    ListeWaehlen(t.b, Ziehungsliste::Mittwoch);
    // 975 draws in the file less the 972 hidden ones. The next draw therefore gets NR 4 in the
    // table although it is the 976th in the file.
    EXPECT_EQ(t.z.Anzahl, 3);
    EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 29), {1, 2, 3, 4, 5, 6}, 0), NeueZiehungErgebnis::Gespeichert);
    EXPECT_EQ(t.z[4].NR, 4);
    EXPECT_EQ(DateiLesen(t.b.MittwochsDatei), mittwoch + "29\t7\t2026\t1\t2\t3\t4\t5\t6\t0\r\n");
    // Saving the Wednesday list must not touch the Saturday file.
    EXPECT_EQ(DateiLesen(t.b.SamstagsDatei), vorher + "25\t7\t2026\t1\t4\t8\t17\t25\t49\t5\r\n");
}

TEST(Ziehungsbestand, NewDrawThatCannotBeWrittenOrDoesNotFit) {
    {
        // no file: the draw is kept in the table, and the caller learns it was not saved
        TestBestand t;
        EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0),
                  NeueZiehungErgebnis::NichtGespeichert);
        EXPECT_EQ(t.z.Anzahl, 1);
        // A save does not create a missing file; the draw lives on in the table alone.
        EXPECT_FALSE(QFile::exists(t.b.SamstagsDatei));
    }
    {
        TestBestand t;
        DateiSchreiben(t.b.SamstagsDatei, kKopfZeile);
        QFile::setPermissions(t.b.SamstagsDatei, QFile::ReadOwner);
        EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0),
                  NeueZiehungErgebnis::NichtGespeichert);
        EXPECT_EQ(DateiLesen(t.b.SamstagsDatei), kKopfZeile);
    }
    {
        // a full list refuses the draw and changes nothing
        TestBestand t;
        DateiSchreiben(t.b.SamstagsDatei, kKopfZeile + Ziehungszeilen(1, 5000));
        LadeGezeigteListe(t.b);
        SortiereZiehungen(t.z, ZiehungsSpalte::NR, false);
        EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0), NeueZiehungErgebnis::ListeVoll);
        EXPECT_EQ(t.z.Anzahl, 5000);
        // The descending order survives, so the refusal comes before any sorting. With the table
        // put in NR order first, row 1 would hold NR 1.
        EXPECT_EQ(t.z[1].NR, 5000);
        // the Wednesday list is full when the file is: 972 hidden draws and 4028 shown
        DateiSchreiben(t.b.MittwochsDatei, kKopfZeile + Ziehungszeilen(1, 5000));
        ListeWaehlen(t.b, Ziehungsliste::Mittwoch);
        EXPECT_EQ(t.z.Anzahl, 4028);
        // The capacity depends on the chosen list: 5000 records less 972 hidden ones leave 4028. A
        // check against 5000 would accept a draw that no longer fits into the file.
        EXPECT_EQ(ListenKapazitaet(t.b), 4028);
        EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0), NeueZiehungErgebnis::ListeVoll);
    }
}

// A file that may be written but not read loads as an empty list; a write then
// would put the new draws in place of the whole history. It is not written, the
// hints say why, and the file stays as it was.
TEST(Ziehungsbestand, AFileThatCannotBeReadIsNotWrittenOver) {
    for (const Ziehungsliste liste : {Ziehungsliste::Samstag, Ziehungsliste::Mittwoch}) {
        const bool samstag = liste == Ziehungsliste::Samstag;
        SCOPED_TRACE(samstag ? "Samstag" : "Mittwoch");
        TestBestand t;
        const QString datei = samstag ? t.b.SamstagsDatei : t.b.MittwochsDatei;
        const QByteArray vorher = kKopfZeile + Ziehungszeilen(1, 980);
        DateiSchreiben(datei, vorher);
        // Both results are declared outside the inner block and checked after it, because the file
        // can only be read for comparison once unlesbar has gone out of scope.
        NeueZiehungErgebnis e;
        bool geloescht;
        {
            const TUnlesbareDatei unlesbar(datei);
            // Without this the file might still be readable, and the checks below would say
            // nothing about the case.
            ASSERT_TRUE(unlesbar.Gesetzt());
            ListeWaehlen(t.b, liste);
            EXPECT_EQ(t.z.Anzahl, 0);
            e = NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0);
            geloescht = DeaktivierteLoeschen(t.b);
        }
        EXPECT_EQ(e, NeueZiehungErgebnis::NichtGespeichert);
        EXPECT_FALSE(geloescht);
        EXPECT_EQ(DateiLesen(datei), vorher);
        // A refused write leaves neither a copy nor a temporary file in the folder.
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files).size(), 1);
        // Two errors for two refused writes, the new draw and the deletion.
        ASSERT_EQ(t.b.Hinweise.Fehler.size(), 2u);
        EXPECT_EQ(t.b.Hinweise.Fehler[0], QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. Sie wurde nicht "
                                                         "überschrieben, damit die Ziehungen darin nicht verloren gehen.")
                                              .arg(datei));
        EXPECT_TRUE(HinweisText(t.b.Hinweise).startsWith(t.b.Hinweise.Fehler[0]));
        // readable again, the file is written as ever
        ListeWaehlen(t.b, liste);
        // The reload just before replaces what the failed attempts left in the table, so the draw
        // appears once in the file and not twice.
        EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0), NeueZiehungErgebnis::Gespeichert);
        EXPECT_EQ(DateiLesen(datei), vorher + "25\t7\t2026\t1\t2\t3\t4\t5\t6\t0\r\n");
    }
}

TEST(Ziehungsbestand, DeletingTheInactiveDraws) {
    const QByteArray samstag = kKopfZeile + Ziehungszeilen(1, 6);
    // 978 draws show six on Wednesday, the same as the Saturday file, so one pattern length fits
    // both lists.
    const QByteArray mittwoch = kKopfZeile + Ziehungszeilen(1, 978);
    const struct {
        Ziehungsliste liste;
        const char* aktiv;  // in NR order
        // The whole file expected afterwards. On Wednesday even "000000" keeps the header and 972
        // hidden draws, 973 lines; "100001" keeps 974 lines, up to the first shown draw, and then
        // the 978th draw.
        QByteArray datei;
    } faelle[] = {
        // all active: nothing deleted, the file rewritten in NR order
        {Ziehungsliste::Samstag, "111111", samstag},
        {Ziehungsliste::Samstag, "000000", kKopfZeile},
        {Ziehungsliste::Samstag, "010110", kKopfZeile + Ziehungszeilen(2, 2) + Ziehungszeilen(4, 5)},
        {Ziehungsliste::Mittwoch, "111111", mittwoch},
        {Ziehungsliste::Mittwoch, "000000", ErsteZeilen(mittwoch, 973)},
        {Ziehungsliste::Mittwoch, "100001", ErsteZeilen(mittwoch, 974) + Ziehungszeilen(978, 978)},
    };
    for (const auto& f : faelle) {
        TestBestand t;
        DateiSchreiben(t.b.SamstagsDatei, samstag);
        DateiSchreiben(t.b.MittwochsDatei, mittwoch);
        ListeWaehlen(t.b, f.liste);
        ASSERT_EQ(t.z.Anzahl, 6);
        // The pattern goes by row and must be set while the rows are in NR order. The descending
        // sort after it then proves that deletion follows the draws' own marks and still writes in
        // NR order.
        SetzeAktivMuster(t.z, f.aktiv);
        SortiereZiehungen(t.z, ZiehungsSpalte::NR, false);
        EXPECT_TRUE(DeaktivierteLoeschen(t.b));
        const int behalten = int(std::count(f.aktiv, f.aktiv + 6, '1'));
        EXPECT_EQ(t.z.Anzahl, behalten);
        // The remaining draws are numbered anew from 1 without gaps.
        EXPECT_EQ(nummern(t.z), eins_bis(behalten));
        EXPECT_EQ(Aktiv(t.z), std::string(size_t(behalten), '1'));
        EXPECT_EQ(DateiLesen(f.liste == Ziehungsliste::Samstag ? t.b.SamstagsDatei : t.b.MittwochsDatei), f.datei)
            << f.aktiv;
    }
    // the statistics follow the new neighbours
    TestBestand t;
    DateiSchreiben(t.b.SamstagsDatei, kKopfZeile + "1\t1\t2000\t1\t2\t3\t4\t5\t6\t0\r\n2\t1\t2000\t7\t8\t9\t10\t11\t12\t0\r\n"
                                                   "3\t1\t2000\t1\t2\t10\t11\t12\t13\t0\r\n");
    LadeGezeigteListe(t.b);
    // Draw 3 shares 10, 11 and 12 with draw 2. Once draw 2 is deleted its neighbour is draw 1,
    // with only 1 and 2 in common, so the value must drop from 3 to 2.
    EXPECT_EQ(t.z[3].VR, 3);
    SetzeAktivMuster(t.z, "101");
    EXPECT_TRUE(DeaktivierteLoeschen(t.b));
    EXPECT_EQ(t.z[2].VR, 2);
    EXPECT_EQ(t.z[2].Tag, 3);
}

TEST(Ziehungsbestand, ListSwitchReloadsTheChosenList) {
    TestBestand t;
    DateiSchreiben(t.b.SamstagsDatei, kKopfZeile + Ziehungszeilen(1, 10));
    DateiSchreiben(t.b.MittwochsDatei, kKopfZeile + Ziehungszeilen(1, 3000));
    ListeWaehlen(t.b, Ziehungsliste::Mittwoch);
    EXPECT_EQ(t.liste, Ziehungsliste::Mittwoch);
    EXPECT_EQ(t.z.Anzahl, 2028);
    EXPECT_EQ(nummern(t.z), eins_bis(2028));
    // The Wednesday table keeps all draws of the file, hidden ones included, while the shown list
    // holds the 2028 behind them.
    EXPECT_EQ(t.mittwoch.Anzahl, 3000);
    ListeWaehlen(t.b, Ziehungsliste::Samstag);
    EXPECT_EQ(t.z.Anzahl, 10);
    // choosing the shown list again reloads it: activation and order are gone
    AlleAktivieren(t.z);
    SortiereZiehungen(t.z, ZiehungsSpalte::NR, false);
    ListeWaehlen(t.b, Ziehungsliste::Samstag);
    EXPECT_EQ(Aktiv(t.z), "0000000000");
    EXPECT_EQ(nummern(t.z), eins_bis(10));
    // on closing: written in NR order
    SortiereZiehungen(t.z, ZiehungsSpalte::NR, false);
    EXPECT_TRUE(GezeigteListeNachNrSpeichern(t.b));
    // Saving also sorts the table itself, not just the lines it writes.
    EXPECT_EQ(nummern(t.z), eins_bis(10));
    EXPECT_EQ(DateiLesen(t.b.SamstagsDatei), kKopfZeile + Ziehungszeilen(1, 10));
}

TEST(Ziehungsbestand, DateOfTheNextDrawGoesBehindTheLastDraw) {
    // 0 puts the record in row 1 of an empty table. 5000 fills the table completely, so it needs
    // room for one more record than its capacity.
    for (int n : {0, 3, 5000}) {
        ZiehungsTabelle t = TabelleMit(n, 5000);
        NaechsteZiehungSetzen(t, QDate(2027, 1, 2));
        const TZiehung& d = t[n + 1];
        EXPECT_EQ(d.Tag, 2);
        EXPECT_EQ(d.Monat, 1);
        EXPECT_EQ(d.Jahr, 2027);
        // 2 January 2027 is a Saturday in ISO week 53 of 2026, so the week belongs to another year
        // than the one stored beside it.
        EXPECT_EQ(d.Woche, 53);
        // The record behind the last draw is not counted; a raised count would turn the coming
        // date into a draw without numbers.
        EXPECT_EQ(t.Anzahl, n);
    }
}

TEST(Ziehungsbestand, LoadsTellWhatTheyLeftOutAndSavesWhereTheFileWent) {
    TestBestand t;
    // Four lines that fail for different reasons: plain text, numbers 0 and 55 outside 1 to 49,
    // too few fields, and the 8 given twice.
    const QByteArray fremd = "abc\tdef\r\n1\t1\t2026\t0\t5\t9\t17\t55\t30\t2\r\n5\t3\t2022\t1\t3\t8\r\n"
                             "5\t3\t2022\t1\t3\t8\t8\t25\t49\t4\r\n";
    const QByteArray samstag = kKopfZeile + Ziehungszeilen(1, 3) + fremd;
    DateiSchreiben(t.b.SamstagsDatei, samstag);
    DateiSchreiben(t.b.MittwochsDatei, kKopfZeile + Ziehungszeilen(1, 974));

    // a list switch tells what its load left out: lines 5 to 8
    ListeWaehlen(t.b, Ziehungsliste::Samstag);
    EXPECT_EQ(t.z.Anzahl, 3);
    ASSERT_EQ(t.b.Hinweise.Berichte.size(), 1u);
    const TLadebericht& bericht = t.b.Hinweise.Berichte[0];
    EXPECT_EQ(bericht.Datei, t.b.SamstagsDatei);
    EXPECT_EQ(bericht.Ausgelassen, 4);
    ASSERT_EQ(bericht.ErsteZeilen.size(), 4u);
    EXPECT_EQ(bericht.ErsteZeilen[0].Nummer, 5);
    EXPECT_EQ(bericht.ErsteZeilen[3].Nummer, 8);
    EXPECT_TRUE(t.b.Hinweise.Sicherungen.empty());

    // the new draw is written with the three draws; the lines that were left out are
    // in the copy of the file as it was, which the hints name
    t.b.Hinweise = {};
    EXPECT_EQ(NeueZiehungEintragen(t.b, QDate(2026, 7, 25), {1, 2, 3, 4, 5, 6}, 0), NeueZiehungErgebnis::Gespeichert);
    const QString kopie = t.dir.filePath("losa_sicherung.txt");
    ASSERT_EQ(t.b.Hinweise.Sicherungen.size(), 1u);
    EXPECT_EQ(t.b.Hinweise.Sicherungen[0].Datei, t.b.SamstagsDatei);
    EXPECT_EQ(t.b.Hinweise.Sicherungen[0].Kopie, kopie);
    // The copy holds the file as it was before the write, including the four lines that the new
    // file no longer has.
    EXPECT_EQ(DateiLesen(kopie), samstag);
    EXPECT_EQ(DateiLesen(t.b.SamstagsDatei), kKopfZeile + Ziehungszeilen(1, 3) + "25\t7\t2026\t1\t2\t3\t4\t5\t6\t0\r\n");

    // the file holds draws only now: deleting keeps no further copy
    t.b.Hinweise = {};
    SetzeAktivMuster(t.z, "1011");
    EXPECT_TRUE(DeaktivierteLoeschen(t.b));
    EXPECT_TRUE(t.b.Hinweise.Leer());
    // The deletion has rewritten the list, yet the earlier copy is unchanged.
    EXPECT_EQ(DateiLesen(kopie), samstag);

    // the Wednesday list alike: a line after the 972nd draw line that is no draw
    DateiSchreiben(t.b.MittwochsDatei, kKopfZeile + Ziehungszeilen(1, 973) + "abc\r\n" + Ziehungszeilen(974, 974));
    ListeWaehlen(t.b, Ziehungsliste::Mittwoch);
    EXPECT_EQ(t.z.Anzahl, 2);
    ASSERT_EQ(t.b.Hinweise.Berichte.size(), 1u);
    EXPECT_EQ(t.b.Hinweise.Berichte[0].ErsteZeilen.at(0).Nummer, 975);
    AlleAktivieren(t.z);
    EXPECT_TRUE(GezeigteListeNachNrSpeichern(t.b));
    ASSERT_EQ(t.b.Hinweise.Sicherungen.size(), 1u);
    EXPECT_EQ(t.b.Hinweise.Sicherungen[0].Kopie, t.dir.filePath("lomi_sicherung.txt"));
    // The text line is gone from the rewritten file, which is why a copy had to be kept; both
    // shown draws and the hidden ones remain.
    EXPECT_EQ(DateiLesen(t.b.MittwochsDatei), kKopfZeile + Ziehungszeilen(1, 974));
}
