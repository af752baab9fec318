// Script object 29: the catalogue entries of the 70 commands and what each does to
// the window, the project and the tables.
#include "SystemHilfen.h"
#include "simulation/Befehlsverteiler.h"

#include <map>

namespace {

using namespace Systeme;

TEST(GarantiesystemKatalog, SeventyCommandsAndTheirParameters) {
    BefehlsKatalogLeeren();
    BefehleRegistrieren();
    const TBefehlsObjekt& o = BefehlsKatalog[29];
    EXPECT_EQ(o.Name, QStringLiteral("Garantiesystem"));
    EXPECT_EQ(o.Nummer, 29);
    ASSERT_EQ(o.AnzahlBefehle, 70);
    const std::map<int, std::pair<int, int>> mitP1 = {{15, {1, 591}}, {19, {1, 49}}, {21, {1, 49}}, {22, {1, 49}},
                                                       {23, {1, 49}},  {24, {1, 49}}, {28, {1, 49}}, {30, {1, 49}},
                                                       {31, {1, 49}},  {32, {1, 49}}, {33, {1, 49}}, {38, {0, 6}},
                                                       {39, {0, 6}},   {44, {0, 6}},  {45, {0, 6}}};
    for (int nr = 1; nr <= 70; ++nr) {
        const TBefehl& b = o.Befehle[nr];
        EXPECT_EQ(b.Nummer, nr);
        const auto p = mitP1.find(nr);
        EXPECT_EQ(b.HatP1, p != mitP1.end() ? 1 : 0) << nr;
        EXPECT_EQ(b.Text.contains(QStringLiteral("[P1]")), p != mitP1.end()) << nr;
        if (p != mitP1.end()) {
            EXPECT_EQ(std::make_pair(b.P1Min, b.P1Max), p->second) << nr;
        }
        EXPECT_EQ(b.HatP2 + b.P2Min + b.P2Max, 0) << nr;
    }
    // the texts as scripts and the editor know them, spelling included
    const std::map<int, const char16_t*> texte = {
        {1, u"Wähle System_2_2 Systemzahlen-Anzahl von Vollsystem-Filter"},
        {14, u"Wähle System_5_6 Systemzahlen-Anzahl von Vollsystem-Filter"},
        {15, u"Wähle Garantiesystem NR. [P1]"},
        {19, u"Variationen inerhalb-Fenster - Aktiviere Zeile [P1]"},
        {36, u"Variationen innerhalb-Fenster - Sortiere aufsteigend nach Variationen-Spalte"},
        {45, u"Variationen außerhalb-Fenster - Sortiere absteigend nach E-[P1]T-Spalte"},
        {49, u"Option für erstellen - Dem Projektfenster hinzufügen"},
        {57, u"Option für erstellen außerhab-Fenster - Letzte 28 Ziehungen"},
        {63, u"Wähle VEW_616_112 Systemzahlen-Anzahl von Vollsystem-Filter"},
        {70, u"Wähle 49- X"}};
    for (const auto& [nr, text] : texte) EXPECT_EQ(o.Befehle[nr].Text, QString::fromUtf16(text)) << nr;
}

class Befehle : public GarantieFenster {
protected:
    // as a running script carries a line out: through the dispatcher
    void Befehl(int32_t nr, int32_t p1 = 0) { BefehlAusfuehren(Objekt::Garantiesystem, nr, p1, 0); }
    int Geladen() const { return G->SystemComboBox->currentIndex() + 1; }
    // Five rows in a table, variations 5, 4, 3, 2, 1 with falling sums of 0 hits,
    // activation by the pattern ("1" active).
    void FuenfZeilen(TVariationsTabelle& t, const char* aktiv = "00000") {
        t.MaxTreffersummen = 5;
        for (int32_t r = 1; r <= 5; ++r) t.Zeile(r) = {6 - r, {100 - r, r % 2, 0, 0, 0, 0, 0}, uint8_t(aktiv[r - 1] == '1')};
    }
    static std::string Muster(const TVariationsTabelle& t) {
        std::string s;
        for (int32_t r = 1; r <= 5; ++r) s += t.Zeile(r).Aktiv != 0 ? '1' : '0';
        return s;
    }
    static std::vector<int32_t> Variationen(const TVariationsTabelle& t) {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= t.MaxTreffersummen; ++r) v.push_back(t.Zeile(r).Variation);
        return v;
    }
};

TEST_F(Befehle, GroupsChosenByTheVollsystemCount) {
    vollsystem = Zahlen(1, 6);
    Befehl(1);  // six active: below every group
    EXPECT_EQ(Geladen(), 0);
    EXPECT_EQ(G->m_Systemzahlen, 0);

    vollsystem = {2, 5, 9, 14, 20, 27, 33, 38, 41, 44, 46, 48};
    Befehl(1);
    EXPECT_EQ(Geladen(), 6);
    EXPECT_TRUE(G->SystemComboBox->currentText().startsWith(QStringLiteral("Nr. 6 - System_2_2_12_")));
    EXPECT_EQ(Markiert(), (std::vector<int>(vollsystem.begin(), vollsystem.end())));

    vollsystem = Zahlen(1, 10);
    Befehl(5);  // group 2_6 starts at 11: nothing
    EXPECT_EQ(Geladen(), 6);
    // every group at its smallest v and at 49
    for (int gruppe = 0; gruppe < 14; ++gruppe) {
        const TSystemGruppe& g = kSystemGruppen[static_cast<size_t>(gruppe)];
        for (int v : {g.KleinstesV(), 49}) {
            vollsystem = Zahlen(50 - v, 49);
            Befehl(gruppe + 1);
            EXPECT_EQ(Geladen(), g.ErsteNr + v - g.KleinstesV()) << gruppe;
            EXPECT_EQ(G->m_Garantie, g.Garantie);
            EXPECT_EQ(G->m_MinTreffer, g.Voraussetzung);
            EXPECT_EQ(G->m_Systemzahlen, v);
            EXPECT_EQ(G->GetAnzahlKreuze(), v);
        }
    }
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Befehle, VewTablesTakeTheNumbersOnlyWhenSelected) {
    vollsystem = Zahlen(1, 9);
    Befehl(15, 1);
    Befehl(60);  // another system selected
    EXPECT_EQ(G->GetAnzahlKreuze(), 0);
    Befehl(15, 583);
    EXPECT_EQ(G->m_Systemzahlen, 9);
    Befehl(60);
    EXPECT_EQ(Markiert(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    Befehl(15, 591);
    EXPECT_TRUE(G->SystemComboBox->currentText().endsWith(QStringLiteral("VEW_712_132")));
    vollsystem = Zahlen(30, 40);
    Befehl(68);  // eleven active for a table of twelve
    EXPECT_EQ(G->GetAnzahlKreuze(), 0);
    vollsystem = Zahlen(30, 41);
    Befehl(67);  // not the selected table
    EXPECT_EQ(G->GetAnzahlKreuze(), 0);
    Befehl(68);
    EXPECT_EQ(G->GetAnzahlKreuze(), 12);
    for (int k = 0; k < 9; ++k) {
        const int nr = 583 + k;
        Befehl(15, nr);
        vollsystem = Zahlen(1, kVewTabellen[static_cast<size_t>(k)].Systemzahlen);
        Befehl(60 + k);
        EXPECT_EQ(G->GetAnzahlKreuze(), kVewTabellen[static_cast<size_t>(k)].Systemzahlen) << nr;
        EXPECT_EQ(SystemPuffer.AnzahlSpielreihen, kVewTabellen[static_cast<size_t>(k)].Spielreihen);
    }
    // outside the registered range, and unknown numbers: nothing
    Befehl(15, 0);
    Befehl(15, 592);
    Befehl(0);
    Befehl(71, 3);
    EXPECT_EQ(Geladen(), 591);
    EXPECT_EQ(G->GetAnzahlKreuze(), 12);
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Befehle, SelectionAndCreation) {
    Befehl(16);  // nothing loaded: the handler's message
    EXPECT_EQ(Texte(), std::vector<QString>({kKeinSystemText}));
    TestMeldungen::Leeren();
    Befehl(15, 1);
    Befehl(69);
    EXPECT_EQ(Markiert(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    Befehl(70);
    EXPECT_EQ(Markiert(), (std::vector<int>{43, 44, 45, 46, 47, 48, 49}));
    Befehl(16);
    EXPECT_EQ(G->GetAnzahlKreuze(), 7);

    Reihe(10);
    Bereit = 0;  // no idle pass between two script lines
    Befehl(17);
    EXPECT_EQ(AnzahlKombinationen, SystemPuffer.AnzahlSpielreihen);
    Befehl(49);
    Bereit = 0;
    Befehl(17);
    EXPECT_EQ(AnzahlKombinationen, 2 * SystemPuffer.AnzahlSpielreihen);
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Befehle, EvaluationsAndCreationOfVariations) {
    Befehl(15, SystemNr(2, 2, 8));
    Befehl(69);
    Reihe(4);
    Bereit = 0;
    Befehl(18);
    EXPECT_EQ(G->Intern.MaxTreffersummen, 8);
    EXPECT_EQ(AnzahlKombinationen, 4);
    Bereit = 0;
    Befehl(27);
    EXPECT_EQ(G->Extern.MaxTreffersummen, 49);
    EXPECT_EQ(G->SBGridExtern->RowCount(), 49);

    const int32_t b = SystemPuffer.AnzahlSpielreihen;
    Befehl(19, 2);
    Befehl(19, 9);  // beyond the 8 rows
    Bereit = 0;
    Befehl(20);  // "Neu erstellen": the one activated inner variation
    EXPECT_EQ(AnzahlKombinationen, b);
    Befehl(31, 3);
    Befehl(56);
    Bereit = 0;
    Befehl(29);
    EXPECT_EQ(AnzahlKombinationen, 4 * b);
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Befehle, RowCommandsOnBothTables) {
    // inner command, outer command, P1, activation before, after
    struct Fall {
        int innen, aussen, p1;
        const char* vorher;
        const char* nachher;
    };
    const Fall faelle[] = {
        {19, 28, 3, "00000", "00100"}, {19, 28, 5, "00000", "00001"}, {19, 28, 6, "00000", "00000"},
        {21, 30, 2, "00000", "11000"}, {21, 30, 5, "00000", "11111"}, {21, 30, 6, "00000", "00000"},
        {22, 31, 3, "00000", "00111"}, {22, 31, 6, "00000", "00000"}, {23, 32, 2, "11111", "00111"},
        {24, 33, 2, "11111", "11100"}, {24, 33, 6, "11111", "11111"}, {25, 34, 0, "01000", "11111"},
        {26, 35, 0, "10111", "00000"},
    };
    for (const Fall& f : faelle)
        for (bool intern : {true, false}) {
            TVariationsTabelle& t = intern ? G->Intern : G->Extern;
            FuenfZeilen(t, f.vorher);
            Befehl(intern ? f.innen : f.aussen, f.p1);
            EXPECT_EQ(Muster(t), f.nachher) << (intern ? f.innen : f.aussen) << " P1 " << f.p1;
        }
    // all 49 slots, and nothing on an empty table
    FuenfZeilen(G->Intern);
    Befehl(25);
    EXPECT_EQ(G->Intern.Zeile(49).Aktiv, 1);
    G->Extern.MaxTreffersummen = 0;
    Befehl(30, 1);
    EXPECT_EQ(G->Extern.Zeile(1).Aktiv, 0);
}

TEST_F(Befehle, SortCommands) {
    struct Fall {
        int befehl, p1;
        bool intern;
        std::vector<int32_t> variationen;
    };
    // the rows: variations 5..1 with Summe[0] = 99..95 and Summe[1] = 1, 0, 1, 0, 1;
    // activation "10100"
    const Fall faelle[] = {
        {36, 0, true, {1, 2, 3, 4, 5}}, {37, 0, true, {5, 4, 3, 2, 1}}, {38, 0, true, {1, 2, 3, 4, 5}},
        {39, 0, true, {5, 4, 3, 2, 1}}, {38, 1, true, {4, 2, 5, 3, 1}}, {39, 1, true, {5, 3, 1, 4, 2}},
        {40, 0, true, {4, 2, 1, 5, 3}}, {41, 0, true, {5, 3, 4, 2, 1}}, {42, 0, false, {1, 2, 3, 4, 5}},
        {43, 0, false, {5, 4, 3, 2, 1}}, {44, 1, false, {4, 2, 5, 3, 1}}, {45, 0, false, {5, 4, 3, 2, 1}},
        {46, 0, false, {4, 2, 1, 5, 3}}, {47, 0, false, {5, 3, 4, 2, 1}},
        {38, 7, true, {5, 4, 3, 2, 1}},  // outside 0..6: nothing
    };
    for (const Fall& f : faelle) {
        FuenfZeilen(f.intern ? G->Intern : G->Extern, "10100");
        Befehl(f.befehl, f.p1);
        EXPECT_EQ(Variationen(f.intern ? G->Intern : G->Extern), f.variationen) << f.befehl << " P1 " << f.p1;
    }
}

TEST_F(Befehle, OptionCommandsSelectTheirButton) {
    const std::vector<std::pair<int, QRadioButton*>> optionen = {
        {49, G->ProjectAppendCb1}, {48, G->NeuErstellenCB1}, {51, G->ProjectAppendCb2}, {50, G->NeuErstellenCb2},
        {52, G->Intern28Cb},       {53, G->InternAlleCb},    {54, G->InternAktivierteCb}, {56, G->ProjectAppendCb3},
        {55, G->NeuErstellenCb3},  {57, G->Extern28Cb},      {58, G->ExternAlleCb},       {59, G->ExternAktivierteCb}};
    for (const auto& [nr, knopf] : optionen) {
        Befehl(nr);
        EXPECT_TRUE(knopf->isChecked()) << nr;
    }
    Befehl(52);
    EXPECT_FALSE(G->InternAktivierteCb->isChecked());  // the others of its group are deselected
    EXPECT_TRUE(G->ExternAktivierteCb->isChecked());
}

} // namespace
