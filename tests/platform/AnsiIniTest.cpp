#include "platform/Ansi.h"
#include "platform/IniDatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ansi, EveryByteRoundTripsAndTheSpecialCharactersAreWindows1252) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b) alle.append(static_cast<char>(b));
    EXPECT_EQ(Ansi::zuAnsi(Ansi::zuText(alle)), alle);

    EXPECT_EQ(Ansi::zuAnsi(QStringLiteral("äöüÄÖÜß")), QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF"));
    EXPECT_EQ(Ansi::zuText(QByteArray("\x80\x84\x93")), QStringLiteral("€„“"));
    EXPECT_EQ(Ansi::zuAnsi(QStringLiteral("Ω→x")), QByteArray("??x"));
}

class IniText : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString datei(const char* name) { return dir.path() + "/" + name; }
    void schreiben(const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniText, UnchangedFileIsWrittenBackByteForByte) {
    const QByteArray inhalte[] = {
        "[Brisolanter]\r\nStyle=Iceberg Classico\r\nAlign=0\r\n\r\n[Projekt_Data]\r\n"
        "Font=MS Sans Serif,8,0000,clWindowText\r\nColor1=clWhite\r\n\r\n",
        "; comment\n[A]\nkey = value with = sign\nx=1",  // LF only, no final line break
        "[GezogeneZahlen]\r\nName=M\xFCller\r\n",
        "[S]\r\nk=1\nj=2\n",              // mixed line breaks: each line keeps its own
        "[S]\nk=1\r\nj=2\r\n\r\nx=\ra\n",  // a lone CR is part of the line
        "",
    };
    for (const QByteArray& inhalt : inhalte) {
        schreiben(datei("a.col"), inhalt);
        TMemIniFile ini(datei("a.col"));
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(lesen(datei("a.col")), inhalt);
    }
}

TEST_F(IniText, ValuesReadAsWrittenWithCommasUmlautsAndCaseFreeNames) {
    TMemIniFile ini(datei("neu.col"));
    ini.WriteString("Projekt_Data", "Font", "MS Sans Serif,8,0000,clWindowText");
    ini.WriteString("GezogeneZahlen", "Titel", "Gezogene Samstags Zahlen ä");
    ini.WriteInteger("Brisolanter", "App_Left", -12);
    ini.WriteBool("Brisolanter", "VR_Fett_Checked", true);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(lesen(datei("neu.col")),
              QByteArray("[Projekt_Data]\r\nFont=MS Sans Serif,8,0000,clWindowText\r\n\r\n"
                         "[GezogeneZahlen]\r\nTitel=Gezogene Samstags Zahlen \xE4\r\n\r\n"
                         "[Brisolanter]\r\nApp_Left=-12\r\nVR_Fett_Checked=1\r\n\r\n"));

    TMemIniFile wieder(datei("neu.col"));
    EXPECT_EQ(wieder.ReadString("projekt_data", "FONT", ""), "MS Sans Serif,8,0000,clWindowText");
    EXPECT_EQ(wieder.ReadString("GezogeneZahlen", "Titel", ""), QStringLiteral("Gezogene Samstags Zahlen ä"));
    EXPECT_EQ(wieder.ReadInteger("Brisolanter", "App_Left", 0), -12);
    EXPECT_TRUE(wieder.ReadBool("Brisolanter", "VR_Fett_Checked", false));
}

TEST_F(IniText, ChangingOneValueKeepsEverythingElse) {
    schreiben(datei("b.col"), "[A]\r\nx=1\r\n;note\r\ny=2\r\n\r\n[B]\r\nz=3\r\n\r\n");
    TMemIniFile ini(datei("b.col"));
    ini.WriteInteger("a", "Y", 5);
    ini.WriteInteger("A", "neu", 7);
    ini.WriteString("B", "z", "drei");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(lesen(datei("b.col")), QByteArray("[A]\r\nx=1\r\n;note\r\ny=5\r\nneu=7\r\n\r\n[B]\r\nz=drei\r\n\r\n"));
}

// Changed lines keep their break; added lines take the first line's, and a line
// added behind a last line without a break gives it one.
TEST_F(IniText, ChangesKeepEachLinesBreak) {
    const struct {
        QByteArray vorher, nachher;
    } faelle[] = {
        {"[S]\r\nk=1\nj=2\n", "[S]\r\nk=5\nj=2\nneu=7\r\n"},
        {"[S]\nk=1\r\nj=2", "[S]\nk=5\r\nj=2\nneu=7\n"},
        {"[S]\r\nk=1\n\n[T]\r\nz=3", "[S]\r\nk=5\nneu=7\r\n\n[T]\r\nz=3"},
    };
    for (const auto& f : faelle) {
        schreiben(datei("c.col"), f.vorher);
        TMemIniFile ini(datei("c.col"));
        ini.WriteInteger("S", "k", 5);
        ini.WriteInteger("S", "neu", 7);
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(lesen(datei("c.col")), f.nachher) << f.vorher.toStdString();
    }
    // a new section in a file without a final break
    schreiben(datei("d.col"), "[S]\nk=1");
    TMemIniFile ini(datei("d.col"));
    ini.WriteInteger("T", "z", 3);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(lesen(datei("d.col")), QByteArray("[S]\nk=1\n\n[T]\nz=3\n\n"));

    // a last line ending in a lone CR keeps its value when a line is added behind it
    schreiben(datei("e.col"), "[S]\nk=1\r");
    TMemIniFile cr(datei("e.col"));
    ASSERT_EQ(cr.ReadString("S", "k", ""), "1\r");
    cr.WriteInteger("S", "neu", 7);
    ASSERT_TRUE(cr.UpdateFile());
    EXPECT_EQ(TMemIniFile(datei("e.col")).ReadString("S", "k", ""), "1\r");
}

TEST_F(IniText, BadFilesAndValuesGiveTheDefaults) {
    struct Fall {
        QByteArray inhalt;
    } faelle[] = {{""}, {"\x00\x01\xFF\xFE binary"}, {"no ini at all\r\njust text"}, {"[A"},
                  {"[A]\r\nx=abc\r\ny=\r\nz=12abc\r\nw=99999999999\r\n"}};
    for (const Fall& f : faelle) {
        schreiben(datei("c.col"), f.inhalt);
        TMemIniFile ini(datei("c.col"));
        EXPECT_EQ(ini.ReadInteger("A", "x", 4), 4);
        EXPECT_EQ(ini.ReadInteger("A", "y", 5), 5);
        EXPECT_EQ(ini.ReadInteger("A", "z", 6), 6);
        EXPECT_EQ(ini.ReadInteger("A", "w", 7), 7);
        EXPECT_EQ(ini.ReadString("A", "fehlt", "d"), "d");
        EXPECT_TRUE(ini.ReadBool("A", "x", true));
    }
    TMemIniFile fehlt(datei("gibtsnicht.col"));
    EXPECT_EQ(fehlt.ReadInteger("A", "x", 9), 9);
}

TEST(IniZahlen, IntegerTexts) {
    struct Fall {
        const char* text;
        bool ok;
        int32_t wert;
    } faelle[] = {{"0", true, 0},         {"-5", true, -5},     {"+7", true, 7},
                  {"$FF", true, 255},     {"$00FFDDDD", true, 0x00FFDDDD}, {"0x10", true, 16},
                  {"$FFFFFFFF", true, -1}, {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
                  {"2147483648", false, 0}, {"", false, 0},     {"1 ", false, 0},
                  {" 1", true, 1},        {"1.5", false, 0},    {"-", false, 0}};
    for (const Fall& f : faelle) {
        int32_t w = 0;
        EXPECT_EQ(TMemIniFile::textZuInt(QString::fromLatin1(f.text), w), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(w, f.wert) << f.text;
        }
    }
}

TEST_F(IniText, UpdateFileReportsAFolderThatDoesNotExist) {
    TMemIniFile ini(dir.path() + "/gibts/nicht/x.col");
    ini.WriteInteger("A", "x", 1);
    EXPECT_FALSE(ini.UpdateFile());
}
