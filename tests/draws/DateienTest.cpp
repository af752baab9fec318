#include "ZiehungsHilfen.h"
#include "ZiehungsDateiHilfen.h"
#include "common/TestUmgebung.h"
#include "draws/ZiehungsDateien.h"
#include "draws/Ziehungsbestand.h"
#include "shell/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Felder {
    int tag, monat, jahr, z[6], sz;
};

Felder felder(const TZiehung& d) {
    return {d.Tag, d.Monat, d.Jahr, {d.Z[0], d.Z[1], d.Z[2], d.Z[3], d.Z[4], d.Z[5]}, d.SZ};
}

bool operator==(const Felder& a, const Felder& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void PrintTo(const Felder& f, std::ostream* os) {
    *os << f.tag << '.' << f.monat << '.' << f.jahr << ' ' << f.z[0] << ' ' << f.z[1] << ' ' << f.z[2] << ' ' << f.z[3]
        << ' ' << f.z[4] << ' ' << f.z[5] << " SZ " << f.sz;
}

// A Wednesday file of this content in a folder of its own, loaded as the draws window
// loads it.
struct TMittwochsdatei {
    QTemporaryDir dir;
    const QString datei = dir.filePath("lomi.txt");
    ZiehungsTabelle mittwoch{5000}, z{5000};
    TVerborgeneZeilen verborgen;
    TLadebericht bericht;
    explicit TMittwochsdatei(const QByteArray& inhalt) {
        DateiSchreiben(datei, inhalt);
        bericht = LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
    }
    TSpeicherergebnis Speichern() { return SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei); }
};

} // namespace

TEST(Ziehungsdatei, LineShapesLoadAsDrawsOrAreReported) {
    const QByteArray blanks254(254, ' '), blanks255(255, ' '), viele(200, '7');
    const std::optional<Felder> nicht;  // left out and reported
    const struct {
        QByteArray zeile;
        std::optional<Felder> geladen;
        bool zusatz = false;  // loaded, and told that a write drops the text after the tenth field
    } faelle[] = {
        {"9\t10\t1955\t3\t12\t13\t16\t23\t41\t0", Felder{9, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}},
        {"abc\tdef", nicht},
        // numbers outside 1..49, a number twice
        {"1\t1\t2026\t0\t5\t9\t17\t55\t30\t2", nicht},
        {"5\t3\t2022\t1\t3\t8\t8\t25\t49\t4", nicht},
        // too few fields, empty fields
        {"5\t3\t2022\t1\t3\t8", nicht},
        {"9\t10\t1955\t3", nicht},
        {"\t\t1955\t\t12\t13\t16\t23\t41\t", nicht},
        {"9\t10\t1955\t3\t12\t13\t16\t23\t41\t", nicht},
        // a date that does not exist, a year that is not four digits, a super number above 9
        {"31\t2\t2022\t1\t2\t3\t4\t5\t6\t0", nicht},
        {"29\t2\t2023\t1\t2\t3\t4\t5\t6\t0", nicht},
        {"29\t2\t2024\t1\t2\t3\t4\t5\t6\t0", Felder{29, 2, 2024, {1, 2, 3, 4, 5, 6}, 0}},
        {"1\t1\t26\t1\t2\t3\t4\t5\t6\t0", nicht},
        {"1\t1\t2026\t1\t2\t3\t4\t5\t6\t10", nicht},
        // fields after the tenth do not change the draw, however many; text in them is told,
        // blanks and empty fields are not
        {"9\t10\t1955\t3\t12\t13\t16\t23\t41\t0\t17", Felder{9, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}, true},
        {"9\t10\t1955\t3\t12\t13\t16\t23\t41\t0\t17\tx\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t5",
         Felder{9, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}, true},
        {"9\t10\t1955\t3\t12\t13\t16\t23\t41\t0\t \t\t  ", Felder{9, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}},
        // numbers in any order are sorted, the super number stays
        {"5\t3\t2022\t49\t3\t17\t1\t25\t8\t4", Felder{5, 3, 2022, {1, 3, 8, 17, 25, 49}, 4}},
        // blanks before the digits and a sign are allowed, a blank after them is not
        {" 7\t  10\t1955\t 3\t12\t13\t16\t23\t41\t 0", Felder{7, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}},
        {"+7\t+10\t1955\t3\t12\t13\t16\t23\t41\t-0", Felder{7, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}},
        {"7 \t10\t1955\t3\t12\t13\t16\t23\t41\t0", nicht},
        {" 7\t  10\t1955\t 3\t12\t13\t16\t23\t41\t0 ", nicht},
        // values that only their low bits would make a draw of
        {"1\t1\t67536\t1\t2\t3\t4\t5\t6\t0", nicht},
        {"1\t1\t2000\t257\t2\t3\t4\t5\t6\t0", nicht},
        {"1\t1\t2000\t1\t2\t3\t4\t5\t6\t265", nicht},
        {"257\t1\t2000\t1\t2\t3\t4\t5\t6\t0", nicht},
        {"+7\t-1\t70000\t300\t256\t-256\t16\t23\t41\t9", nicht},
        {"1\t1\t-1\t2147483647\t2147483648\t-2147483648\t-2147483649\t99999999999\t41\t0", nicht},
        // anything but digits after the sign
        {"x7\t7x\t0x10\t1e2\t-\t+\t--1\t1.5\t4 1\t\xE4", nicht},
        // a field holds up to 255 characters; a longer one is no number (its first 255
        // characters would be another: 0 for 1 and 12 for 120)
        {blanks254 + "7\t10\t1955\t1\t2\t3\t4\t5\t6\t7", Felder{7, 10, 1955, {1, 2, 3, 4, 5, 6}, 7}},
        {QByteArray(253, '0') + "12\t10\t1955\t1\t2\t3\t4\t5\t6\t7", Felder{12, 10, 1955, {1, 2, 3, 4, 5, 6}, 7}},
        {QByteArray(254, '0') + "12\t10\t1955\t1\t2\t3\t4\t5\t6\t7", nicht},
        {"7\t10\t1955\t1\t2\t3\t4\t5\t6\t" + QByteArray(255, '0') + "1", nicht},
        {"7\t10\t1955\t1\t2\t3\t4\t5\t" + blanks254 + "120\t7", nicht},
        {"7\t" + blanks255 + "7\t1955\t1\t2\t3\t4\t5\t6\t7", nicht},
        {"7\t10\t1955\t1\t2\t3\t4\t5\t6\t" + viele, nicht},
    };
    QTemporaryDir dir;
    const QString datei = dir.filePath("losa.txt");
    const QByteArray vorher = "1\t1\t2000\t1\t2\t3\t4\t5\t6\t0", nachher = "8\t1\t2000\t7\t8\t9\t10\t11\t12\t1";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile.left(60).constData());
        // CR LF, LF alone, and the last line without a line end read alike
        for (const QByteArray& ende : {QByteArray("\r\n"), QByteArray("\n"), QByteArray()}) {
            // the line is line 3 of the file, between two draws
            DateiSchreiben(datei, kKopfZeile + vorher + "\r\n" + f.zeile + "\r\n" + nachher + ende);
            ZiehungsTabelle t(5);
            const TLadebericht bericht = LadeSamstagsziehungen(t, datei, 1);
            EXPECT_EQ(bericht.Datei, datei);
            EXPECT_EQ(bericht.NichtGelesenAb, 0);
            for (int i = 1; i <= t.Anzahl; ++i) EXPECT_EQ(t[i].NR, i);
            if (f.geladen) {
                ASSERT_EQ(t.Anzahl, 3);
                EXPECT_EQ(felder(t[2]), *f.geladen);
                EXPECT_EQ(bericht.Ausgelassen, 0);
                EXPECT_EQ(bericht.MitZusatz, f.zusatz ? 1 : 0);
                if (f.zusatz) {
                    ASSERT_EQ(bericht.ZusatzZeilen.size(), 1u);
                    EXPECT_EQ(bericht.ZusatzZeilen[0].Nummer, 3);
                }
            } else {
                // the draws after it count on without it
                ASSERT_EQ(t.Anzahl, 2);
                EXPECT_EQ(felder(t[2]), (Felder{8, 1, 2000, {7, 8, 9, 10, 11, 12}, 1}));
                EXPECT_EQ(bericht.Ausgelassen, 1);
                ASSERT_EQ(bericht.ErsteZeilen.size(), 1u);
                EXPECT_EQ(bericht.ErsteZeilen[0].Nummer, 3);
                EXPECT_EQ(bericht.ErsteZeilen[0].Text, f.zeile.left(81));
            }
        }
    }
    // blank lines are neither draws nor reported
    DateiSchreiben(datei, kKopfZeile + vorher + "\r\n\r\n  \t \r\n\n" + nachher + "\r\n\r\n");
    ZiehungsTabelle t(5);
    const TLadebericht bericht = LadeSamstagsziehungen(t, datei, 1);
    EXPECT_EQ(t.Anzahl, 2);
    EXPECT_EQ(t[2].Tag, 8);
    EXPECT_TRUE(bericht.Leer());
}

TEST(Ziehungsdatei, LinesOfAFile) {
    const struct {
        QByteArray inhalt;
        int anzahl;
        int nichtGelesenAb;
    } faelle[] = {
        {"", 0, 0},
        {kKopfZeile, 0, 0},
        {kZiehungsdateiKopf, 0, 0},
        {kKopfZeile + "\r\n\r\n  \t \r\n\n", 0, 0},
        // a first line that is a draw is no header
        {"1\t1\t2000\t1\t2\t3\t4\t5\t6\t0\r\n", 1, 0},
        {"1\t1\t2000\t1\t2\t3\t4\t5\t6\t0\r\n2\t1\t2000\t1\t2\t3\t4\t5\t6\t0\r\n", 2, 0},
        // blank lines are no draws
        {kKopfZeile + "\r\n" + Ziehungszeilen(1, 2) + "\r\n\t\r\n" + Ziehungszeilen(3, 3), 3, 0},
        // lines beyond the 5000th are not read, from the 5001st draw line (line 5002) on
        {kKopfZeile + Ziehungszeilen(1, 5003), 5000, 5002},
        {kKopfZeile + Ziehungszeilen(1, 5000) + "\r\n \r\n", 5000, 0},
        {kKopfZeile + Ziehungszeilen(1, 5000) + "\r\nabc\r\n", 5000, 5003},
    };
    for (const auto& f : faelle) {
        ZiehungsTabelle t(5000);
        TLadebericht bericht;
        EXPECT_EQ(LeseZiehungen(f.inhalt, t, &bericht), f.anzahl) << f.inhalt.left(40).constData();
        EXPECT_EQ(t.Anzahl, f.anzahl);
        EXPECT_EQ(bericht.NichtGelesenAb, f.nichtGelesenAb);
        EXPECT_EQ(bericht.Ausgelassen, 0);
        for (int i = 1; i <= t.Anzahl; ++i) ASSERT_EQ(t[i].NR, i);
    }
    ZiehungsTabelle t(5000);
    LeseZiehungen(kKopfZeile + "\r\n" + Ziehungszeilen(1, 2) + "\r\n\t\r\n" + Ziehungszeilen(3, 3), t);
    EXPECT_EQ(t[3].Jahr, 1003);
    LeseZiehungen(kKopfZeile + Ziehungszeilen(1, 5003), t);
    EXPECT_EQ(t[5000].Jahr, 6000);
    TLadebericht bericht;
    EXPECT_EQ(LeseZiehungsdatei("/gibt/es/nicht/losa.txt", t, &bericht), 0);
    EXPECT_EQ(t.Anzahl, 0);
    EXPECT_TRUE(bericht.Leer());
}

// Files as other systems and editors leave them: every line end, with and without the
// header, notes behind the draws. What loads, what the load tells, and what a write
// keeps: every line is loaded and written again, or told and kept in the old file
// beside the new one.
TEST(Ziehungsdatei, FileShapesLoadEveryDrawAndAWriteKeepsWhatItDrops) {
    const QByteArray d1 = "9\t10\t1955\t3\t12\t13\t16\t23\t41\t0", d2 = "16\t10\t1955\t1\t2\t3\t4\t5\t6\t7",
                     d3 = "23\t10\t1955\t7\t8\t9\t10\t11\t12\t9", kopf = kZiehungsdateiKopf, kBom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        QByteArray inhalt;
        int anzahl;        // draws loaded (d1, d2, d3 in this order)
        int ausgelassen;   // lines told as no draw
        int zusatz;        // draws told with text after their tenth field
        bool sicherung;    // a write keeps the old file beside the new one
        int erste = 0;     // the number of the first line told as no draw
    } faelle[] = {
        {"CR LF", kopf + "\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 0, false},
        {"LF", kopf + "\n" + d1 + "\n" + d2 + "\n" + d3 + "\n", 3, 0, 0, false},
        {"CR", kopf + "\r" + d1 + "\r" + d2 + "\r" + d3 + "\r", 3, 0, 0, false},
        {"CR CR LF", kopf + "\r\r\n" + d1 + "\r\r\n" + d2 + "\r\r\n" + d3 + "\r\r\n", 3, 0, 0, false},
        {"mixed, last line open", kopf + "\r\n" + d1 + "\n" + d2 + "\r" + d3, 3, 0, 0, false},
        {"no header, CR LF", d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 0, false},
        {"no header, CR", d1 + "\r" + d2 + "\r" + d3, 3, 0, 0, false},
        {"no header, one draw", d1, 1, 0, 0, false},
        {"blank first line", "\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 0, false},
        {"blank lines before the header", "\r\n \r\n" + kopf + "\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3, 3, 0, 0, false},
        {"a blank line before another header", "\r\nTag;Monat;Jahr\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3, 3, 1, 0, true, 2},
        // an editor's byte-order mark before the first line
        {"byte-order mark, header", kBom + kopf + "\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 0, false},
        {"byte-order mark, no header", kBom + d1 + "\n" + d2 + "\n" + d3 + "\n", 3, 0, 0, false},
        // a first line that is neither a draw nor the program's header is told like
        // any line that is no draw: a header of another program, the header with a
        // note, a mistyped first draw of a file without a header
        {"another header", "Tag;Monat;Jahr\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 1, 0, true, 1},
        {"header with a note", kopf + "\tNotiz\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 1, 0, true, 1},
        {"header and a blank", kopf + " \r\n" + d1 + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 1, 0, true, 1},
        {"no header, first draw on 31 February", "31\t2\t1955\t3\t12\t13\t16\t23\t41\t0\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3,
         3, 1, 0, true, 1},
        {"no header, first draw with a number twice", "2\t10\t1955\t3\t12\t12\t16\t23\t41\t0\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3,
         3, 1, 0, true, 1},
        {"no header, first draw in blanks", "9.10.1955 3 12 13 16 23 41 0\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3, 3, 1, 0,
         true, 1},
        {"byte-order mark, mistyped first draw", kBom + "31\t2\t1955\t3\t12\t13\t16\t23\t41\t0\r\n" + d1 + "\r\n" + d2 + "\r\n" + d3,
         3, 1, 0, true, 1},
        // a note, and a note ended by a lone CR inside a CR LF file
        {"note", kopf + "\r\n" + d1 + "\tgewonnen!\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 1, true},
        {"note, lone CR", kopf + "\r\n" + d1 + "\tNotiz\r" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 1, true},
        {"empty fields behind", kopf + "\r\n" + d1 + "\t \t\t\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 0, 0, false},
        {"a line that is no draw", kopf + "\r\n" + d1 + "\r\n" + "9.10.1955 3 12 13\r\n" + d2 + "\r\n" + d3, 3, 1, 0, true, 3},
        // two files joined: the header line of the second is told as any line that is no draw
        {"two files joined", kopf + "\r\n" + d1 + "\r\n" + kopf + "\r\n" + d2 + "\r\n" + d3 + "\r\n", 3, 1, 0, true, 3},
        // nothing loads: the file is told and kept, unless it is the header alone
        {"one line of text", "irgendein Text", 0, 1, 0, true, 1},
        {"two lines of text", "Datum;Zahlen\r\nfoo\r\n", 0, 2, 0, true, 1},
        {"header alone", kopf + "\r\n", 0, 0, 0, false},
        {"empty", "", 0, 0, 0, false},
    };
    const QByteArray zeilen[] = {d1, d2, d3};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString datei = dir.filePath("losa.txt");
        DateiSchreiben(datei, f.inhalt);
        ZiehungsTabelle t(10);
        const TLadebericht bericht = LadeSamstagsziehungen(t, datei, 1);
        ASSERT_EQ(t.Anzahl, f.anzahl);
        ZiehungsTabelle erwartet(10);
        QByteArray text;
        for (int i = 0; i < f.anzahl; ++i) text += zeilen[i] + "\r\n";
        LeseZiehungen(kKopfZeile + text, erwartet);
        for (int i = 1; i <= f.anzahl; ++i) EXPECT_EQ(felder(t[i]), felder(erwartet[i])) << i;
        EXPECT_EQ(bericht.Ausgelassen, f.ausgelassen);
        if (f.ausgelassen > 0) {
            ASSERT_FALSE(bericht.ErsteZeilen.empty());
            EXPECT_EQ(bericht.ErsteZeilen[0].Nummer, f.erste);
            EXPECT_FALSE(bericht.ErsteZeilen[0].Text.startsWith(kBom));
        }
        EXPECT_EQ(bericht.MitZusatz, f.zusatz);
        EXPECT_EQ(bericht.NichtGelesenAb, 0);
        // the message tells it, and that the file will be kept
        const QString meldung = HinweisText([&] {
            TZiehungsHinweise h;
            h.Aufnehmen(bericht);
            return h;
        }());
        EXPECT_EQ(meldung.contains(QStringLiteral("unter einem anderen Namen daneben erhalten")), f.sicherung);

        const TSpeicherergebnis e = SpeichereSamstagsziehungen(t, datei);
        ASSERT_TRUE(e.Geschrieben);
        EXPECT_EQ(!e.Sicherung.isEmpty(), f.sicherung);
        if (f.sicherung) {
            EXPECT_EQ(DateiLesen(e.Sicherung), f.inhalt);
        }
        EXPECT_EQ(DateiLesen(datei), kKopfZeile + text);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), f.sicherung ? 2 : 1);
    }

    // the Wednesday file without a header: its first line is the first hidden draw
    QTemporaryDir dir;
    const QString datei = dir.filePath("lomi.txt");
    const QByteArray ohneKopf = Ziehungszeilen(1, 973).replace("\r\n", "\r");
    DateiSchreiben(datei, ohneKopf);
    ZiehungsTabelle mittwoch(5000), z(5000);
    TVerborgeneZeilen verborgen;
    EXPECT_TRUE(LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1).Leer());
    EXPECT_EQ(mittwoch.Anzahl, 973);
    EXPECT_EQ(mittwoch[1].Jahr, 1001);
    ASSERT_EQ(z.Anzahl, 1);
    EXPECT_EQ(z[1].Jahr, 1973);
    const TSpeicherergebnis e = SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_TRUE(e.Sicherung.isEmpty());
    EXPECT_EQ(DateiLesen(datei), kKopfZeile + Ziehungszeilen(1, 973));
    // a note on a hidden line is told as well, and the file kept when it is written
    DateiSchreiben(datei, kKopfZeile + Ziehungszeilen(1, 4).replace("\t4\r\n", "\t4\tNotiz\r\n") + Ziehungszeilen(5, 973));
    const TLadebericht bericht = LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
    EXPECT_EQ(bericht.MitZusatz, 1);
    ASSERT_EQ(bericht.ZusatzZeilen.size(), 1u);
    EXPECT_EQ(bericht.ZusatzZeilen[0].Nummer, 5);
    EXPECT_FALSE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei).Sicherung.isEmpty());
}

// The Wednesday file's first 972 draw lines are hidden whatever they hold: the lines
// after its header line, whatever that holds. A first line that is a draw (a file
// without a header) is the first hidden draw; any other first line but the program's
// header is told, so that a write keeps the file beside the new one. Blank lines count
// nowhere, before the header neither. A file in which no line is a draw keeps nothing
// hidden and is told, as on Saturday.
TEST(Ziehungsdatei, WednesdayFileShapesKeepTheirHiddenLinesInPlace) {
    const QByteArray bom = "\xEF\xBB\xBF", falsch = "31\t2\t1955\t3\t12\t13\t16\t23\t41\t0\r\n",
                     gross = "Tag\tMonat\tJahr\tZahl1\tZahl2\tZahl3\tZahl4\tZahl5\tZahl6\tSuperzahl\r\n";
    const struct {
        const char* name;
        QByteArray inhalt;
        int mittwoch;                // records of the Wednesday table
        std::vector<int> verborgen;  // the places of the hidden lines that are no draws
        int gezeigt;                 // draws of the shown list
        int ersteGezeigte;           // the year of its first draw (1000 + the draw's line in Ziehungszeilen)
        int ausgelassen;             // lines told as no draw
        int erste;                   // the number of the first line told
        QByteArray danach;           // the file after a write of the shown list as loaded
    } faelle[] = {
        {"header", kKopfZeile + Ziehungszeilen(1, 973), 973, {}, 1, 1973, 0, 0, kKopfZeile + Ziehungszeilen(1, 973)},
        {"no header", Ziehungszeilen(1, 973), 973, {}, 1, 1973, 0, 0, kKopfZeile + Ziehungszeilen(1, 973)},
        {"byte-order mark, header", bom + kKopfZeile + Ziehungszeilen(1, 973), 973, {}, 1, 1973, 0, 0,
         kKopfZeile + Ziehungszeilen(1, 973)},
        {"blank lines before the header", "\r\n \t\r\n" + kKopfZeile + Ziehungszeilen(1, 973), 973, {}, 1, 1973, 0, 0,
         kKopfZeile + Ziehungszeilen(1, 973)},
        {"blank lines among the hidden ones", kKopfZeile + Ziehungszeilen(1, 500) + "\r\n\r\n" + Ziehungszeilen(501, 973),
         973, {}, 1, 1973, 0, 0, kKopfZeile + Ziehungszeilen(1, 973)},
        // a header line of another kind: the 972 hidden draws follow it
        {"capitalised header", gross + Ziehungszeilen(1, 974), 974, {}, 2, 1973, 1, 1, kKopfZeile + Ziehungszeilen(1, 974)},
        {"another header", "Datum;Zahlen\r\n" + Ziehungszeilen(1, 973), 973, {}, 1, 1973, 1, 1,
         kKopfZeile + Ziehungszeilen(1, 973)},
        {"header with a note", kZiehungsdateiKopf + QByteArray("\tNotiz\r\n") + Ziehungszeilen(1, 973), 973, {}, 1, 1973,
         1, 1, kKopfZeile + Ziehungszeilen(1, 973)},
        {"no header, mistyped first draw", falsch + Ziehungszeilen(1, 973), 973, {}, 1, 1973, 1, 1,
         kKopfZeile + Ziehungszeilen(1, 973)},
        {"byte-order mark, a blank line, another header", bom + "\r\nDatum;Zahlen\r\n" + Ziehungszeilen(1, 973), 973, {},
         1, 1973, 1, 2, kKopfZeile + Ziehungszeilen(1, 973)},
        // a hidden line that is no draw keeps its place, and is written back as it was
        {"header, then a line that is no draw", kKopfZeile + "abc\tdef\r\n" + Ziehungszeilen(2, 973), 973, {1}, 1, 1973,
         0, 0, kKopfZeile + "abc\tdef\r\n" + Ziehungszeilen(2, 973)},
        {"another header, then a line that is no draw", "Datum;Zahlen\r\nabc\r\n" + Ziehungszeilen(2, 973), 973, {1}, 1,
         1973, 1, 1, kKopfZeile + "abc\r\n" + Ziehungszeilen(2, 973)},
        // two files joined: the second one's header line is no header. Among the hidden
        // lines it is one of them, so that the shown list still begins behind the 972nd
        // line after the first header; behind them it is told as a line that is no draw
        {"two files joined, the second header among the hidden lines",
         kKopfZeile + Ziehungszeilen(1, 500) + kKopfZeile + Ziehungszeilen(501, 973), 974, {501}, 2, 1972, 0, 0,
         kKopfZeile + Ziehungszeilen(1, 500) + kKopfZeile + Ziehungszeilen(501, 973)},
        {"two files joined, the second header behind the hidden lines",
         kKopfZeile + Ziehungszeilen(1, 973) + kKopfZeile + Ziehungszeilen(974, 975), 975, {}, 3, 1973, 1, 975,
         kKopfZeile + Ziehungszeilen(1, 975)},
        // no draw at all
        {"two lines that are no draws", "Datum;Zahlen\r\nfoo\r\n", 0, {}, 0, 0, 2, 1, kKopfZeile},
        {"header and a line of text", kKopfZeile + "foo", 0, {}, 0, 0, 1, 2, kKopfZeile},
        {"header alone", kKopfZeile, 0, {}, 0, 0, 0, 0, kKopfZeile},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TMittwochsdatei m(f.inhalt);
        EXPECT_EQ(m.mittwoch.Anzahl, f.mittwoch);
        std::vector<int> stellen;
        for (const TVerborgeneZeile& v : m.verborgen) stellen.push_back(v.Position);
        EXPECT_EQ(stellen, f.verborgen);
        EXPECT_EQ(m.z.Anzahl, f.gezeigt);
        EXPECT_EQ(m.z.Anzahl > 0 ? m.z[1].Jahr : 0, f.ersteGezeigte);
        EXPECT_EQ(m.bericht.Ausgelassen, f.ausgelassen);
        EXPECT_EQ(m.bericht.Leer(), f.ausgelassen == 0);
        EXPECT_EQ(m.bericht.ErsteZeilen.empty() ? 0 : m.bericht.ErsteZeilen[0].Nummer, f.erste);
        const TSpeicherergebnis e = m.Speichern();
        EXPECT_TRUE(e.Geschrieben);
        EXPECT_EQ(DateiLesen(m.datei), f.danach);
        EXPECT_EQ(!e.Sicherung.isEmpty(), f.ausgelassen > 0);
        if (!e.Sicherung.isEmpty()) {
            EXPECT_EQ(DateiLesen(e.Sicherung), f.inhalt);
        }
    }
}

// The real Wednesday history with another first line: its hidden draws and its shown
// list stay where they are with the program's header (366 shown from 24.7.2019), a
// header of another kind is told and kept in the copy, a file without a header loses
// nothing; each write gives the file with the program's header.
TEST(Ziehungsdatei, TheRealWednesdayHistoryKeepsItsBoundaryWhateverItsFirstLine) {
    const QByteArray original = TestDateiInhalt("lomi.txt");
    const QByteArray ohneKopf = original.mid(original.indexOf('\n') + 1);
    const struct {
        const char* name;
        QByteArray inhalt;
        bool erzaehlt;  // the first line is told, and the write keeps the copy
    } faelle[] = {
        {"the program's header", original, false},
        {"the header capitalised", "Tag\tMonat\tJahr\tZahl1\tZahl2\tZahl3\tZahl4\tZahl5\tZahl6\tSuperzahl\r\n" + ohneKopf,
         true},
        {"another program's header", "\xEF\xBB\xBF" "Datum;Zahlen;Superzahl\n" + ohneKopf, true},
        {"no header", ohneKopf, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TMittwochsdatei m(f.inhalt);
        EXPECT_EQ(m.mittwoch.Anzahl, 1338);
        EXPECT_TRUE(m.verborgen.empty());
        EXPECT_EQ(felder(m.mittwoch[1]), (Felder{6, 12, 2000, {8, 9, 29, 30, 33, 43}, 8}));
        EXPECT_EQ(m.z.Anzahl, 366);
        EXPECT_EQ(felder(m.z[1]), (Felder{24, 7, 2019, {1, 23, 27, 39, 40, 45}, 9}));
        EXPECT_EQ(m.bericht.Ausgelassen, f.erzaehlt ? 1 : 0);
        EXPECT_EQ(m.bericht.ErsteZeilen.empty() ? 0 : m.bericht.ErsteZeilen[0].Nummer, f.erzaehlt ? 1 : 0);
        const TSpeicherergebnis e = m.Speichern();
        EXPECT_TRUE(e.Geschrieben);
        EXPECT_EQ(DateiLesen(m.datei), original);
        EXPECT_EQ(!e.Sicherung.isEmpty(), f.erzaehlt);
        if (!e.Sicherung.isEmpty()) {
            EXPECT_EQ(DateiLesen(e.Sicherung), f.inhalt);
        }
        EXPECT_EQ(QDir(m.dir.path()).entryList(QDir::Files).size(), f.erzaehlt ? 2 : 1);
    }
}

TEST(Ziehungsdatei, AReportNamesTheFirstFiveLinesAndCountsAll) {
    QByteArray inhalt = kKopfZeile;
    for (int i = 1; i <= 12; ++i) inhalt += i % 2 ? Ziehungszeilen(i, i) : "kaputt " + QByteArray::number(i) + "\r\n";
    ZiehungsTabelle t(5000);
    TLadebericht bericht;
    EXPECT_EQ(LeseZiehungen(inhalt, t, &bericht), 6);
    EXPECT_EQ(bericht.Ausgelassen, 6);
    ASSERT_EQ(bericht.ErsteZeilen.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(bericht.ErsteZeilen[size_t(k)].Nummer, 3 + 2 * k);
        EXPECT_EQ(bericht.ErsteZeilen[size_t(k)].Text, "kaputt " + QByteArray::number(2 + 2 * k));
    }
    // a second read starts a new report
    LeseZiehungen(kKopfZeile + Ziehungszeilen(1, 3), t, &bericht);
    EXPECT_TRUE(bericht.Leer());
    EXPECT_TRUE(bericht.ErsteZeilen.empty());
}

TEST(Ziehungsdatei, RealHistoryLoadsAndWritesBackByteForByte) {
    QTemporaryDir dir;
    const QString losa = dir.filePath("losa.txt"), lomi = dir.filePath("lomi.txt");
    QFile::copy(TestDatei("losa.txt"), losa);
    QFile::copy(TestDatei("lomi.txt"), lomi);
    QFile::setPermissions(losa, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(lomi, QFile::ReadOwner | QFile::WriteOwner);
    ZiehungsTabelle z(5000), mittwoch(5000);
    TVerborgeneZeilen verborgen;

    EXPECT_TRUE(LadeMittwochsziehungen(mittwoch, verborgen, z, lomi, 1).Leer());
    EXPECT_TRUE(verborgen.empty());
    EXPECT_EQ(mittwoch.Anzahl, 1338);
    EXPECT_EQ(felder(mittwoch[1]), (Felder{6, 12, 2000, {8, 9, 29, 30, 33, 43}, 8}));
    ASSERT_EQ(z.Anzahl, 1338 - 972);
    EXPECT_EQ(felder(z[1]), (Felder{24, 7, 2019, {1, 23, 27, 39, 40, 45}, 9}));
    EXPECT_EQ(felder(z[z.Anzahl]), (Felder{22, 7, 2026, {3, 5, 10, 14, 25, 49}, 3}));
    for (int i = 1; i <= z.Anzahl; ++i) {
        ASSERT_EQ(z[i].NR, i);
        ASSERT_EQ(z[i].Aktiv, 0);
        ASSERT_TRUE(ZiehungGueltig(z[i]));
        ASSERT_GT(z[i].Woche, 0);
    }
    EXPECT_TRUE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, lomi));
    EXPECT_EQ(DateiLesen(lomi), TestDateiInhalt("lomi.txt"));

    for (TZiehung& d : z) d.Aktiv = 1;
    EXPECT_TRUE(LadeSamstagsziehungen(z, losa, 1).Leer());
    ASSERT_EQ(z.Anzahl, 3693);
    EXPECT_EQ(felder(z[1]), (Felder{9, 10, 1955, {3, 12, 13, 16, 23, 41}, 0}));
    EXPECT_EQ(felder(z[3693]), (Felder{18, 7, 2026, {5, 17, 33, 35, 39, 47}, 6}));
    for (int i = 1; i <= z.Anzahl; ++i) {
        ASSERT_EQ(z[i].NR, i);
        ASSERT_EQ(z[i].Aktiv, 0);
        ASSERT_TRUE(ZiehungGueltig(z[i]));
    }
    EXPECT_TRUE(SpeichereSamstagsziehungen(z, losa));
    EXPECT_EQ(DateiLesen(losa), TestDateiInhalt("losa.txt"));
    // nothing but the two files in the folder (no temporary file left behind)
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(Ziehungsdatei, NumbersInAnyOrderAreStoredAscending) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("losa.txt");
    DateiSchreiben(datei, kKopfZeile + "5\t3\t2022\t49\t3\t17\t1\t25\t8\t4\r\n");
    ZiehungsTabelle z(10);
    LadeSamstagsziehungen(z, datei, 1);
    EXPECT_EQ(felder(z[1]), (Felder{5, 3, 2022, {1, 3, 8, 17, 25, 49}, 4}));
    // written back ascending
    EXPECT_TRUE(SpeichereSamstagsziehungen(z, datei));
    EXPECT_EQ(DateiLesen(datei), kKopfZeile + "5\t3\t2022\t1\t3\t8\t17\t25\t49\t4\r\n");
}

TEST(Ziehungsdatei, WednesdayListStartsAtThe973rdDraw) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("lomi.txt");
    for (int n : {0, 500, 972, 973, 1000}) {
        DateiSchreiben(datei, kKopfZeile + Ziehungszeilen(1, n));
        ZiehungsTabelle z(5000), mittwoch(5000);
        TVerborgeneZeilen verborgen;
        LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
        EXPECT_EQ(mittwoch.Anzahl, n);
        ASSERT_EQ(z.Anzahl, std::max(0, n - 972)) << n;
        if (z.Anzahl > 0) {
            EXPECT_EQ(z[1].NR, 1);
            EXPECT_EQ(z[1].Jahr, 1973);
            EXPECT_EQ(z[z.Anzahl].NR, z.Anzahl);
        }
    }
}

TEST(Ziehungsdatei, SavingTheWednesdayListKeepsTheFirst972Draws) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("lomi.txt");
    const QByteArray original = kKopfZeile + Ziehungszeilen(1, 1000);
    DateiSchreiben(datei, original);
    ZiehungsTabelle z(5000), mittwoch(5000);
    TVerborgeneZeilen verborgen;
    LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
    // the shown list without its first draw
    for (int i = 1; i < z.Anzahl; ++i) z[i] = z[i + 1];
    --z.Anzahl;
    EXPECT_TRUE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei));
    EXPECT_EQ(mittwoch.Anzahl, 972 + 27);
    EXPECT_EQ(DateiLesen(datei), ErsteZeilen(original, 973) + Ziehungszeilen(974, 1000));
    // every shown draw deleted: the first 972 are left
    z.Anzahl = 0;
    EXPECT_TRUE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei));
    EXPECT_EQ(DateiLesen(datei), ErsteZeilen(original, 973));

    // a file with fewer than 972 draws: no cleared records are written as draws
    DateiSchreiben(datei, kKopfZeile + Ziehungszeilen(1, 3));
    LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
    EXPECT_EQ(z.Anzahl, 0);
    z = TabelleAus({Zug({1, 2, 3, 4, 5, 6}, 1, 1, 2020), Zug({7, 8, 9, 10, 11, 12}, 8, 1, 2020)});
    EXPECT_TRUE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei));
    EXPECT_TRUE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei));
    EXPECT_EQ(DateiLesen(datei), kKopfZeile + Ziehungszeilen(1, 3) + "1\t1\t2020\t1\t2\t3\t4\t5\t6\t0\r\n"
                                                                     "8\t1\t2020\t7\t8\t9\t10\t11\t12\t0\r\n");

    // a shown list that does not fit beside the first 972 draws is reported
    ZiehungsTabelle klein(974);
    DateiSchreiben(datei, kKopfZeile + Ziehungszeilen(1, 974));
    LadeMittwochsziehungen(klein, verborgen, z, datei, 1);
    z = TabelleAus({Zug({1, 2, 3, 4, 5, 6}), Zug({1, 2, 3, 4, 5, 6}), Zug({1, 2, 3, 4, 5, 6})});
    const TSpeicherergebnis passtNicht = SpeichereMittwochsziehungen(klein, verborgen, z, datei);
    EXPECT_FALSE(passtNicht);
    EXPECT_FALSE(passtNicht.Fehler.isEmpty());
    EXPECT_EQ(klein.Anzahl, 974);
    // ... and the file keeps every draw it had
    EXPECT_EQ(DateiLesen(datei), kKopfZeile + Ziehungszeilen(1, 974));
}

TEST(Ziehungsdatei, MissingOrReadOnlyFileIsNotWrittenAndSaysSo) {
    QTemporaryDir dir;
    const ZiehungsTabelle z = TabelleAus({Zug({1, 2, 3, 4, 5, 6})});
    const QString fehlt = dir.filePath("losa.txt");
    EXPECT_FALSE(SpeichereSamstagsziehungen(z, fehlt));
    EXPECT_FALSE(QFile::exists(fehlt));

    const QString nurLesen = dir.filePath("lomi.txt");
    DateiSchreiben(nurLesen, kKopfZeile + Ziehungszeilen(1, 980));
    QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::ReadGroup);
    ZiehungsTabelle mittwoch(5000), gezeigt(5000);
    TVerborgeneZeilen verborgen;
    LadeMittwochsziehungen(mittwoch, verborgen, gezeigt, nurLesen, 1);
    EXPECT_FALSE(SpeichereSamstagsziehungen(z, nurLesen));
    EXPECT_FALSE(SpeichereMittwochsziehungen(mittwoch, verborgen, z, nurLesen));
    // the table still takes the shown list, as the file would have
    EXPECT_EQ(mittwoch.Anzahl, 973);
    EXPECT_EQ(DateiLesen(nurLesen), kKopfZeile + Ziehungszeilen(1, 980));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(Ziehungsdatei, TheWednesdayFilesFirst972LinesAreHiddenWhateverTheyHoldAndGoBackAsTheyWere) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("lomi.txt");
    // line 971, the 970th draw line, is no draw and hidden; line 972 is blank; line 975
    // comes after the 972nd draw line, is no draw and would be shown
    const QByteArray original = kKopfZeile + Ziehungszeilen(1, 969) + "abc\tdef\r\n\r\n" + Ziehungszeilen(971, 972) +
                                "1\t1\t2026\t0\t5\t9\t17\t55\t30\t2\r\n" + Ziehungszeilen(973, 973);
    DateiSchreiben(datei, original);
    ZiehungsTabelle mittwoch(5000), z(5000);
    TVerborgeneZeilen verborgen;
    const TLadebericht bericht = LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
    // the hidden line keeps its place among the 972; only the shown one is reported
    EXPECT_EQ(mittwoch.Anzahl, 973);
    ASSERT_EQ(verborgen.size(), 1u);
    EXPECT_EQ(verborgen[0].Position, 970);
    EXPECT_EQ(verborgen[0].Text, "abc\tdef");
    EXPECT_EQ(mittwoch[970].NR, 970);
    EXPECT_EQ(mittwoch[970].Tag, 0);
    ASSERT_EQ(z.Anzahl, 1);
    EXPECT_EQ(z[1].Jahr, 1973);
    EXPECT_EQ(bericht.Ausgelassen, 1);
    ASSERT_EQ(bericht.ErsteZeilen.size(), 1u);
    EXPECT_EQ(bericht.ErsteZeilen[0].Nummer, 975);

    // the save drops the shown line that is no draw, so the file is kept beside it first
    const QByteArray geschrieben = kKopfZeile + Ziehungszeilen(1, 969) + "abc\tdef\r\n" + Ziehungszeilen(971, 973);
    TSpeicherergebnis e = SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(e.Sicherung, dir.filePath("lomi_sicherung.txt"));
    EXPECT_EQ(DateiLesen(e.Sicherung), original);
    EXPECT_EQ(DateiLesen(datei), geschrieben);
    // the hidden line alone needs no copy: it is written back as it was
    LadeMittwochsziehungen(mittwoch, verborgen, z, datei, 1);
    e = SpeichereMittwochsziehungen(mittwoch, verborgen, z, datei);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_TRUE(e.Sicherung.isEmpty());
    EXPECT_EQ(DateiLesen(datei), geschrieben);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(Ziehungsdatei, ASaveThatDropsLinesKeepsTheFileAsItWasBesideIt) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("losa.txt");
    const QByteArray fremd = "abc\tdef\r\n5\t3\t2022\t1\t3\t8\r\n";
    const QByteArray original = kKopfZeile + Ziehungszeilen(1, 2) + fremd + Ziehungszeilen(3, 3);
    DateiSchreiben(datei, original);
    ZiehungsTabelle z(5000);
    EXPECT_EQ(LadeSamstagsziehungen(z, datei, 1).Ausgelassen, 2);
    TSpeicherergebnis e = SpeichereSamstagsziehungen(z, datei);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(e.Sicherung, dir.filePath("losa_sicherung.txt"));
    EXPECT_EQ(DateiLesen(e.Sicherung), original);
    EXPECT_EQ(DateiLesen(datei), kKopfZeile + Ziehungszeilen(1, 3));
    // the file holds only draws now: the next save keeps no copy
    e = SpeichereSamstagsziehungen(z, datei);
    EXPECT_TRUE(e.Sicherung.isEmpty());

    // an earlier copy is never overwritten
    DateiSchreiben(datei, original);
    DateiSchreiben(dir.filePath("losa_sicherung_2.txt"), "zweite");
    e = SpeichereSamstagsziehungen(z, datei);
    EXPECT_EQ(e.Sicherung, dir.filePath("losa_sicherung_3.txt"));
    EXPECT_EQ(DateiLesen(e.Sicherung), original);
    EXPECT_EQ(DateiLesen(dir.filePath("losa_sicherung.txt")), original);
    EXPECT_EQ(DateiLesen(dir.filePath("losa_sicherung_2.txt")), "zweite");

    // lines a full table did not read count as left out too
    ZiehungsTabelle klein(3);
    DateiSchreiben(datei, kKopfZeile + Ziehungszeilen(1, 4));
    EXPECT_EQ(LadeSamstagsziehungen(klein, datei, 1).NichtGelesenAb, 5);
    e = SpeichereSamstagsziehungen(klein, datei);
    EXPECT_EQ(DateiLesen(e.Sicherung), kKopfZeile + Ziehungszeilen(1, 4));
    EXPECT_EQ(DateiLesen(datei), kKopfZeile + Ziehungszeilen(1, 3));

    // a file too long to be read whole: its end from the line cut off counts as not
    // read, whatever ends its lines
    for (const QByteArray& ende : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        SCOPED_TRACE(ende.size() == 2 ? "CR LF" : ende == "\n" ? "LF" : "CR");
        QByteArray riesig = kKopfZeile + Ziehungszeilen(1, 3) + QByteArray(17 << 20, 'x') + "\r\n" + Ziehungszeilen(4, 4);
        riesig.replace("\r\n", ende);
        DateiSchreiben(datei, riesig);
        const TLadebericht bericht = LadeSamstagsziehungen(z, datei, 1);
        EXPECT_EQ(z.Anzahl, 3);
        EXPECT_EQ(bericht.NichtGelesenAb, 5);
        EXPECT_EQ(bericht.Ausgelassen, 0);
        e = SpeichereSamstagsziehungen(z, datei);
        EXPECT_TRUE(DateiLesen(e.Sicherung) == riesig);
        EXPECT_EQ(DateiLesen(datei), kKopfZeile + Ziehungszeilen(1, 3));
        QFile::remove(e.Sicherung);
    }

    // a file that is not written gets no copy either
    DateiSchreiben(datei, original);
    QFile::setPermissions(datei, QFile::ReadOwner);
    const int vorher = int(QDir(dir.path()).entryList(QDir::Files).size());
    e = SpeichereSamstagsziehungen(z, datei);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_TRUE(e.Sicherung.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), vorher);
    EXPECT_EQ(DateiLesen(datei), original);
}

TEST(Ziehungsdatei, WhatCountsAsADrawFile) {
    const QByteArray gut = "1\t1\t2000\t1\t2\t3\t4\t5\t6\t0\r\n";
    const struct {
        QByteArray inhalt;
        bool ok;
    } faelle[] = {
        {TestDateiInhalt("losa.txt"), true},
        {TestDateiInhalt("lomi.txt"), true},
        {kKopfZeile + gut, true},
        {QByteArray(kZiehungsdateiKopf) + "\n" + gut.left(gut.size() - 2), true},
        // an editor's byte-order mark before the header, read as the load reads it
        {"\xEF\xBB\xBF" + kKopfZeile + gut, true},
        // blank lines before the header, as the load passes them over
        {"\r\n \r\n" + kKopfZeile + gut, true},
        // a damaged line does not matter when a good one follows
        {kKopfZeile + "31\t2\t2000\t1\t2\t3\t4\t5\t6\t0\r\n" + gut, true},
        {"", false},
        {kKopfZeile, false},
        {"<!DOCTYPE html>\r\n<html><body>Wartungsarbeiten</body></html>\r\n", false},
        {gut + gut, false},
        {"Tag\tMonat\tJahr\tZahl1\tZahl2\tZahl3\tZahl4\tZahl5\tZahl6\tSuperzahl\r\n" + gut, false},
        // lines that are no draws: a date that does not exist, a number twice or out
        // of range, a super number above 9, a line cut short
        {kKopfZeile + "31\t2\t2000\t1\t2\t3\t4\t5\t6\t0\r\n", false},
        {kKopfZeile + "1\t1\t2000\t1\t2\t3\t4\t5\t5\t0\r\n", false},
        {kKopfZeile + "1\t1\t2000\t0\t2\t3\t4\t5\t50\t0\r\n", false},
        {kKopfZeile + "1\t1\t2000\t1\t2\t3\t4\t5\t6\t10\r\n", false},
        {kKopfZeile + "1\t1\t2000\t1\t2\t3", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(IstZiehungsdatei(f.inhalt), f.ok) << f.inhalt.left(80).constData();
}

TEST(Ziehungsdatei, StartLoadsWednesdayThenSaturday) {
    TestWurzel w;
    w.ZiehungsdateienKopieren();
    Ziehungen.Anzahl = 0;
    GezeigteZiehungsliste = Ziehungsliste::Mittwoch;
    GlobalsInitialisieren();
    EXPECT_EQ(AnzahlMittwochsZiehungen, 1338);
    EXPECT_EQ(AnzahlZiehungen, 3693);
    EXPECT_EQ(GezeigteZiehungsliste, Ziehungsliste::Samstag);
    EXPECT_EQ(Ziehungen[3693].Jahr, 2026);
    int aktiv = 0;
    for (const TZiehung& d : Ziehungen) aktiv += d.Aktiv;
    EXPECT_EQ(aktiv, 0);
    EXPECT_TRUE(ZiehungsHinweiseBeimStart.Leer());
    GlobalsFinalisieren();

    // what both loads left out is kept for the draws window to tell
    const QString ordner = w.ZiehungsOrdner();
    DateiSchreiben(ordner + "losa.txt", TestDateiInhalt("losa.txt") + "abc\tdef\r\n");
    DateiSchreiben(ordner + "lomi.txt", TestDateiInhalt("lomi.txt") + "1\t1\t2026\t1\t2\t3\t4\t5\t6\t10\r\n");
    GlobalsInitialisieren();
    EXPECT_EQ(AnzahlZiehungen, 3693);
    EXPECT_EQ(AnzahlMittwochsZiehungen, 1338);
    ASSERT_EQ(ZiehungsHinweiseBeimStart.Berichte.size(), 2u);
    EXPECT_EQ(ZiehungsHinweiseBeimStart.Berichte[0].Datei, MittwochsDateiName);
    EXPECT_EQ(ZiehungsHinweiseBeimStart.Berichte[0].ErsteZeilen.at(0).Nummer, 1340);
    EXPECT_EQ(ZiehungsHinweiseBeimStart.Berichte[1].Datei, SamstagsDateiName);
    EXPECT_EQ(ZiehungsHinweiseBeimStart.Berichte[1].ErsteZeilen.at(0).Nummer, 3695);
    GlobalsFinalisieren();
    ZiehungsHinweiseBeimStart = {};
}
