#include "ProjektHilfen.h"

#include "project/Vervielfaeltigung.h"
#include "project/Zufallsauswahl.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "project/windows/TempWnd.h"
#include "shell/Zufall.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <bit>
#include <map>
#include <numeric>
#include <random>

namespace {

using Werkzeuge = ProjektfensterTest;

// n different combinations 1 2 3 a b c in lexicographic order, NR = position.
std::vector<TKombination> verschiedene(int32_t n) {
    std::vector<TKombination> v;
    for (int a = 4; a <= 47 && int32_t(v.size()) < n; ++a)
        for (int b = a + 1; b <= 48 && int32_t(v.size()) < n; ++b)
            for (int c = b + 1; c <= 49 && int32_t(v.size()) < n; ++c)
                v.push_back(Kombi({1, 2, 3, a, b, c}, 1, int32_t(v.size()) + 1));
    return v;
}

// The original position of each entry of the project (by its numbers).
std::vector<int32_t> herkunft(const std::vector<TKombination>& original) {
    std::map<std::array<uint8_t, 6>, int32_t> pos;
    for (size_t i = 0; i < original.size(); ++i) {
        std::array<uint8_t, 6> z;
        std::copy(std::begin(original[i].Z), std::end(original[i].Z), z.begin());
        pos[z] = int32_t(i) + 1;
    }
    std::vector<int32_t> p;
    for (const TKombination& k : Kombinationen) {
        std::array<uint8_t, 6> z;
        std::copy(std::begin(k.Z), std::end(k.Z), z.begin());
        p.push_back(pos.count(z) ? pos[z] : -1);
    }
    return p;
}

void Fuellen(KombiTabelle& t, const std::vector<TKombination>& v) {
    t.Anlegen(int32_t(v.size()));
    for (const TKombination& k : v) t[++t.Anzahl] = k;
}

// First differing entry of the project (1-based), 0 when it equals t.
int32_t ErsteAbweichung(const KombiTabelle& a, const KombiTabelle& b) {
    if (a.Anzahl != b.Anzahl) return -1;
    for (int32_t i = 1; i <= a.Anzahl; ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(TKombination)) != 0) return i;
    return 0;
}

void Allesaus() {
    for (TKombination& k : Kombinationen) k.Aktiv = 0;
    KombinationenGeaendert();
}

void zahlDialog(TZahlDialog* d, int wert, bool ok = true) {
    ImDialog([=](QDialog* offen) {
        EXPECT_EQ(offen, d);
        d->SpinEdit1->SetText(QString::number(wert));
        if (ok)
            d->OKKnopf->click();
        else
            d->done(QDialog::Rejected);
    });
}

TEST_F(Werkzeuge, ActivationToolsTakeTheReadyFlagAndRecount) {
    std::vector<TKombination> k;
    const int t3[6] = {0, 5, 0, 0, 2, 0};
    for (int i = 0; i < 6; ++i) k.push_back(Kombi({1, 2, 3, 4, 5, 6 + i}, 1, i + 1, {0, 0, 0, t3[i], 0, i == 3 ? 4 : 0}));
    Projekt(k);

    // refused while another operation runs
    Bereit = 0;
    Aktion("N3erSpalte1")->trigger();
    Aktion("Entferne3Richtige1")->trigger();
    P->SwapBtn->click();
    EXPECT_EQ(Aktivmuster(), "111111");

    Bereit = 1;
    Aktion("N3erSpalte1")->trigger();
    EXPECT_EQ(Aktivmuster(), "101101");
    EXPECT_EQ(Panel(7), QStringLiteral("Nachbarziehungen in der Z3-Spalte werden ermittelt"));
    EXPECT_EQ(Bereit, 0);
    EXPECT_EQ(P->TrefferSumme[14 + 5], 4u);  // the active rows' sums follow
    // the 5-hit column's neighbours are counted too
    Bereit = 1;
    Aktion("N5T1")->trigger();
    EXPECT_EQ(Aktivmuster(), "001010");
    EXPECT_EQ(P->TrefferSumme[14 + 5], 0u);
    EXPECT_EQ(P->TrefferSumme[14 + 3], 2u);

    Bereit = 1;
    P->SwapBtn->click();
    EXPECT_EQ(Aktivmuster(), "110101");
    Bereit = 1;
    Aktion("Entferne3Richtige1")->trigger();
    EXPECT_EQ(Aktivmuster(), "100101");
    EXPECT_EQ(P->TrefferSumme[7 + 3], 7u);

    Bereit = 1;
    P->AktDeaktTrefferMitAnzahl(true, 3, 5);
    EXPECT_EQ(Aktivmuster(), "110101");
    Bereit = 1;
    P->AktDeaktTrefferMitAnzahl(false, 9, 0);  // no such column
    EXPECT_EQ(Aktivmuster(), "110101");

    // every X-th and the blocks from a position, with their texts
    Reihe(10);
    Allesaus();
    Bereit = 1;
    P->AktiviereJedeXteKombi(3);
    EXPECT_EQ(Panel(7), QStringLiteral("Aktiviere jede 3te Kombi"));
    EXPECT_EQ(Aktivmuster(), "0010010010");
    EXPECT_EQ(P->TrefferSumme[14 + 0], 0u);
    Bereit = 1;
    P->AktiviereAbPosAnzahlKombis(8, 5);
    EXPECT_EQ(Panel(7), QStringLiteral("Aktiviere ab Position 8 Anzahl 5 Kombis"));
    EXPECT_EQ(Aktivmuster(), "0010010111");
    Bereit = 1;
    P->DeaktiviereAbPosAnzahlKombis(9, 1);
    EXPECT_EQ(Panel(7), QStringLiteral("Deaktiviere ab Position 9 Anzahl 1 Kombis"));
    EXPECT_EQ(Aktivmuster(), "0010010101");
    // a start beyond the list changes nothing, not even the sums
    P->TrefferSumme[20] = 77;
    Bereit = 1;
    P->AktiviereAbPosAnzahlKombis(11, 3);
    EXPECT_EQ(Aktivmuster(), "0010010101");
    EXPECT_EQ(P->TrefferSumme[20], 77u);

    // "Deaktiviere jede Xte Kombination" asks for X
    Bereit = 1;
    P->Allesaktivieren1Click();
    zahlDialog(XteDeaktivierenForm, 2);
    Aktion("DeaktiviereXte")->trigger();
    EXPECT_EQ(Aktivmuster(), "1010101010");
    EXPECT_EQ(Panel(7), QStringLiteral("Deaktiviere jede 2te Kombi"));
    zahlDialog(XteDeaktivierenForm, 3, false);
    Aktion("DeaktiviereXte")->trigger();
    EXPECT_EQ(Aktivmuster(), "1010101010");

    // inverting an empty project leaves Bereit at 0 for the idle pass
    Projekt({});
    Bereit = 1;
    P->SwapBtn->click();
    EXPECT_EQ(Bereit, 0);
}

TEST_F(Werkzeuge, DrawRuleAddsDrawsBackFromTheLastActiveOne) {
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) Ziehungen[d].Aktiv = d == 3000 || d == 1200;
    const TZiehung& ziel = Ziehungen[2990];
    Projekt({Kombi({ziel.Z[0], ziel.Z[1], ziel.Z[2], ziel.Z[3], ziel.Z[4], ziel.Z[5]}, 1, 1),
             Kombi({1, 2, 3, 4, 5, 6}, 1, 2)});
    P->AktiviereGezogenebis(1, 6);
    int32_t aktiv = 0;
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) {
        aktiv += Ziehungen[d].Aktiv;
        if (Ziehungen[d].Aktiv) {
            EXPECT_TRUE(d >= 2990 && d <= 3000) << d;
        }
    }
    EXPECT_EQ(aktiv, 11);
    EXPECT_EQ(Kombinationen[1].T[6], 1);
    EXPECT_EQ(Kombinationen[1].T[0] + Kombinationen[1].T[1] + Kombinationen[1].T[2] + Kombinationen[1].T[3] +
                  Kombinationen[1].T[4] + Kombinationen[1].T[5] + Kombinationen[1].T[6],
              11);
}

TEST_F(Werkzeuge, RandomSelectionKeepsTheConfirmedCount) {
    const std::vector<TKombination> tausend = verschiedene(1000);
    RandSeedSetzen(1234);
    // method 1: one from each of twelve segments of width 83, numbered anew
    Projekt(tausend);
    zahlDialog(ZufaelligeForm, 12);
    P->SpeedButton9->click();
    ASSERT_GE(AnzahlKombinationen, 6);
    ASSERT_LE(AnzahlKombinationen, 12);
    const std::vector<int32_t> p = herkunft(tausend);
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(Kombinationen[int32_t(i) + 1].NR, int32_t(i) + 1);
        EXPECT_GE(p[i], std::max(1, 83 * int(i))) << i;
        if (i > 0) {
            EXPECT_GT(p[i], p[i - 1]);
        }
    }
    EXPECT_EQ(P->SBGrid->RowCount(), AnzahlKombinationen);

    // cancelled: nothing changes
    Projekt(tausend);
    Bereit = 1;
    zahlDialog(ZufaelligeForm, 12, false);
    Aktion("Zufaellige_Auswaehlen_2")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 1000);

    // method 3: five neighbours
    Projekt(tausend);
    Bereit = 1;
    zahlDialog(ZufaelligeForm, 5);
    Aktion("Zufaellige_Auswaehlen_3")->trigger();
    ASSERT_EQ(AnzahlKombinationen, 5);
    const std::vector<int32_t> block = herkunft(tausend);
    for (size_t i = 1; i < block.size(); ++i) EXPECT_EQ(block[i], block[i - 1] + 1);

    // more than the project holds: the project stays and is thinned (it is not
    // replaced by the optimised one), the box shows what was taken
    Projekt(verschiedene(10));
    Bereit = 1;
    zahlDialog(ZufaelligeForm, 12);
    Aktion("Zufaellige_Auswaehlen_1")->trigger();
    EXPECT_LE(AnzahlKombinationen, 10);
    EXPECT_GE(AnzahlKombinationen, 1);
    for (int32_t o : herkunft(verschiedene(10))) EXPECT_GE(o, 1);
    EXPECT_EQ(ZufaelligeForm->SpinEdit1->Value(), 10);

    // an empty project first becomes the optimised project
    Projekt({});
    Bereit = 1;
    zahlDialog(ZufaelligeForm, 12);
    Aktion("Zufaellige_Auswaehlen_1")->trigger();
    ASSERT_GE(AnzahlKombinationen, 6);
    ASSERT_LE(AnzahlKombinationen, 12);
    const uint64_t quote = MarkierteZahlen(QuotenkillerZahlen);
    for (const TKombination& k : Kombinationen) {
        const uint64_t m = KombiBitmaske(k.Z);
        EXPECT_EQ(m & (uint64_t{1} << 18), 0u);
        EXPECT_LE(std::popcount(m & quote), 2);
    }
    // refused while another operation runs: no dialog
    Bereit = 0;
    Projekt(tausend);
    P->Zufaellige_Auswaehlen_1Execute();
    EXPECT_EQ(AnzahlKombinationen, 1000);
}

// F1 in the random selection dialog opens its own page (the shipped one) while the
// dialog stays open; closing it afterwards leaves the project as it was.
TEST_F(Werkzeuge, RandomSelectionDialogOpensItsHelpPageOnF1) {
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    Projekt(verschiedene(50));
    TestMeldungen::Hilfeseiten().clear();
    ImDialog([](QDialog* offen) {
        EXPECT_EQ(offen, ZufaelligeForm);
        offen->activateWindow();
        EXPECT_TRUE(WarteBis([&] { return offen->isActiveWindow(); }, 5000));
        SystemTaste(offen, Qt::Key_F1);
        EXPECT_TRUE(offen->isVisible());
        offen->done(QDialog::Rejected);
    });
    P->SpeedButton9->click();
    const std::vector<QString>& seiten = TestMeldungen::Hilfeseiten();
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].endsWith(QLatin1String("/hilfe/zufaellige/zufaellige.html"))) << seiten[0].toStdString();
    EXPECT_TRUE(QFileInfo(seiten[0]).isFile()) << seiten[0].toStdString();
    EXPECT_EQ(AnzahlKombinationen, 50);
}

// Escape as the keyboard sends it (with its control character, which the number field
// does not take as typed) closes every number dialog that has an Abbruch button, as
// Abbruch does; the one without Abbruch stays open.
TEST_F(Werkzeuge, EscapeClosesANumberDialogAsAbbruchDoes) {
    const struct {
        TZahlDialog* dialog;
        bool schliesst;
    } faelle[] = {
        {ZufaelligeForm, true},      {GeheZuZeileDlg, true},        {VerteilungForm, true},
        {XteDeaktivierenForm, true}, {BlockzahlenAuswahlDlg, true}, {VervielfaeltigenForm, true},
        {sicher3richtigeDlg, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dialog->windowTitle().toStdString());
        bool offen = false;
        ImDialog([&](QDialog* d) {
            EXPECT_EQ(d, f.dialog);
            d->activateWindow();
            EXPECT_TRUE(WarteBis([&] { return d->isActiveWindow(); }, 5000));
            f.dialog->SpinEdit1->setFocus();
            // a digit is typed into the field, Escape is not
            SystemTaste(d, Qt::Key_3);
            EXPECT_TRUE(f.dialog->SpinEdit1->Text().endsWith(QLatin1Char('3')));
            SystemTaste(d, Qt::Key_Escape);
            offen = d->isVisible();
            if (offen) d->done(QDialog::Rejected);
        });
        EXPECT_EQ(Meldungen::ModalUeber(f.dialog, P), QDialog::Rejected);
        EXPECT_EQ(offen, !f.schliesst);
    }
    // the random selection as the user opens it: Escape, and the project stays
    Projekt(verschiedene(50));
    bool offen = true;
    ImDialog([&](QDialog* d) {
        EXPECT_EQ(d, ZufaelligeForm);
        d->activateWindow();
        EXPECT_TRUE(WarteBis([&] { return d->isActiveWindow(); }, 5000));
        SystemTaste(d, Qt::Key_Escape);
        offen = d->isVisible();
        if (offen) d->done(QDialog::Accepted);
    });
    P->SpeedButton9->click();
    EXPECT_FALSE(offen);
    EXPECT_EQ(AnzahlKombinationen, 50);
}

TEST_F(Werkzeuge, OptimisedProjectIsANewProject) {
    Reihe(5);
    P->hasFileName = false;
    P->fFilename = QStringLiteral("/x/alt.qzr");
    P->SpeedButton8->click();
    EXPECT_EQ(AnzahlKombinationen, 11868844);
    EXPECT_EQ(Zeile(1).mid(0, 7), QStringList({"1", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Zeile(AnzahlKombinationen).mid(1, 6), QStringList({"44", "45", "46", "47", "48", "49"}));
    EXPECT_TRUE(P->fFilename.startsWith(ProjekteOrdner + QStringLiteral("Projekt_")));
    EXPECT_EQ(P->TrefferSumme[14], 0u);
    EXPECT_EQ(Bereit, 0);
    // not while another operation runs
    Reihe(5);
    P->Optimierte_Zahlen_erzeugen_ActionExecute();
    EXPECT_EQ(AnzahlKombinationen, 5);
}

TEST_F(Werkzeuge, EqualDistributionAppendsEightAndAStopAddsNone) {
    Reihe(3);
    zahlDialog(VerteilungForm, 25);
    Aktion("GleicheVerteilungmit1")->trigger();
    ASSERT_EQ(AnzahlKombinationen, 11);
    EXPECT_EQ(P->SBGrid->RowCount(), 11);
    uint64_t alle = 0;
    for (int32_t i = 4; i <= 11; ++i) alle |= KombiBitmaske(Kombinationen[i].Z);
    EXPECT_EQ(alle, kAlleZahlenMaske & ~(uint64_t{1} << 24));
    EXPECT_EQ(P->TrefferSumme[14], 0u);

    // a stop: the project keeps exactly what it had
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([] { Abbruch = 1; });
    P->GleicheVerteilung(7);
    SetzePumpHook({});
    EXPECT_EQ(AnzahlKombinationen, 11);
    EXPECT_EQ(Nummern(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    Abbruch = 0;
    // no room for eight more
    Kombinationen.Anzahl = kAlleKombinationen - 7;
    P->GleicheVerteilung(7);
    EXPECT_EQ(AnzahlKombinationen, kAlleKombinationen - 7);
    Kombinationen.Anzahl = 0;
}

TEST_F(Werkzeuge, MultiplyingFromTheMenu) {
    Reihe(10);
    for (int32_t i = 1; i <= 10; ++i) Kombinationen[i].Aktiv = i == 2 || i == 5 || i == 9;
    Kombinationen[5].T[2] = 3;
    zahlDialog(VervielfaeltigenForm, 4);
    Aktion("AktivierteKombinationenmultiplizieren1")->trigger();
    ASSERT_EQ(AnzahlKombinationen, 12);
    for (int32_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(Kombinationen[i].NR, i);
        EXPECT_EQ(Kombinationen[i].Z[5], (std::array<int, 3>{7, 10, 14}[size_t((i - 1) % 3)])) << i;
    }
    EXPECT_EQ(Kombinationen[11].T[2], 3);
    EXPECT_EQ(P->TrefferSumme[2], 12u);
    EXPECT_EQ(Bereit, 1);
    EXPECT_TRUE(TestMeldungen::Liste().empty());

    // too many copies: the second message, nothing changes; the script form is silent
    zahlDialog(VervielfaeltigenForm, 5000000);
    Aktion("AktivierteKombinationenmultiplizieren1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 12);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Liste()[0].text.startsWith("Die Anzahl der zu vervielfältigenden Kombinationen ist zu groß!"));
    P->VervielfaeltigeAktivierte(false, 5000000);
    EXPECT_EQ(AnzahlKombinationen, 12);
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);

    // no active combination: the first message, no dialog
    TestMeldungen::Leeren();
    Allesaus();
    Aktion("AktivierteKombinationenmultiplizieren1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 12);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Liste()[0].text.startsWith("Im Projektfenster sind keine Aktivierten Kombinationen"));

    // the largest project that can be doubled, and one more
    TestMeldungen::Leeren();
    Kombinationen.Anzahl = 6991909;
    for (TKombination& k : Kombinationen) k = Kombi({1, 2, 3, 4, 5, 6});
    KombinationenGeaendert();
    Aktion("AktivierteKombinationenmultiplizieren1")->trigger();
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
    Kombinationen[1].Aktiv = 0;
    KombinationenGeaendert();
    zahlDialog(VervielfaeltigenForm, 2);
    Aktion("AktivierteKombinationenmultiplizieren1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, kAlleKombinationen);
    EXPECT_EQ(Kombinationen[kAlleKombinationen].NR, kAlleKombinationen);
    Kombinationen.Anzahl = 0;
}

TEST_F(Werkzeuge, PlayRuleOverAllDrawsAndTheCopyIntoTheTemporaryWindow) {
    std::mt19937 rng(8);
    std::vector<TKombination> v;
    for (int i = 0; i < 500; ++i) {
        std::vector<int> zahlen(49);
        std::iota(zahlen.begin(), zahlen.end(), 1);
        std::shuffle(zahlen.begin(), zahlen.end(), rng);
        std::sort(zahlen.begin(), zahlen.begin() + 6);
        v.push_back(Kombi({zahlen[0], zahlen[1], zahlen[2], zahlen[3], zahlen[4], zahlen[5]}, i % 3 ? 1 : 0, i + 1));
    }
    Projekt(v);
    KombiTabelle erwartet;
    Fuellen(erwartet, v);
    SpielenNichtspielen(erwartet, Ziehungen, AnzahlZiehungen);
    Bereit = 1;
    Aktion("SpielenNichtspielenfunktionanwenden1")->trigger();
    EXPECT_EQ(ErsteAbweichung(Kombinationen, erwartet), 0);
    EXPECT_EQ(Panel(7), QStringLiteral("Spielen / nicht-spielen-Funktion wird durchgeführt!"));
    EXPECT_EQ(Bereit, 0);
    const std::string m = Aktivmuster();
    EXPECT_GT(std::count(m.begin(), m.end(), '0'), 0);
    EXPECT_GT(std::count(m.begin(), m.end(), '1'), 0);
    // the script form with a position outside the draws counts them all
    Projekt(v);
    P->SpielenNichtspielen(999999);
    EXPECT_EQ(ErsteAbweichung(Kombinationen, erwartet), 0);

    // 70000 combinations fill 65000 temporary rows
    ASSERT_NE(TempWndForm, nullptr);
    Kombinationen.Anzahl = 70000;
    for (int32_t i = 1; i <= 70000; ++i) Kombinationen[i] = Kombi({1, 2, 3, 4, 5, 6 + i % 44}, i % 2, 70001 - i);
    KombinationenGeaendert();
    Aktion("KopierealleKombisinsTemporreFenster1")->trigger();
    ASSERT_EQ(AnzahlTempKombinationen, kMaxTempKombinationen);
    EXPECT_EQ(TempKombinationen[65000].NR, 65000);
    EXPECT_EQ(TempKombinationen[65000].Z[5], Kombinationen[65000].Z[5]);
    EXPECT_EQ(TempWndForm->SBGrid->RowCount(), 65000);
    EXPECT_EQ(AnzahlKombinationen, 70000);
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(TempWndForm->StatusBar->Panels(1)->text(), QStringLiteral("65000"));
    // a second copy of a smaller project leaves nothing of the first
    Reihe(3);
    P->AlleKombisNachTempKopieren();
    EXPECT_EQ(AnzahlTempKombinationen, 3);
    EXPECT_EQ(TempKombinationen[4].NR, 0);
    EXPECT_EQ(TempWndForm->SBGridGetCellData(2, 3), QStringLiteral("1"));
    EXPECT_EQ(TempWndForm->SBGridGetCellData(7, 3), QStringLiteral("8"));
    // the project against its own rows: each row meets itself with six
    Bereit = 1;
    Aktion("TrefferermittelnmitTemporremFenster1")->trigger();
    EXPECT_EQ(Kombinationen[2].T[6], 1);
    EXPECT_EQ(Kombinationen[2].T[5], 2);
}

TEST_F(Werkzeuge, WheelIsSavedOnlyWhereTheUserChooses) {
    Reihe(4);
    P->fFilename = QStringLiteral("/daheim/mein.qzr");
    P->hasFileName = true;
    // the dialog closed without OK: nothing changes, the name neither
    P->XZahl = 0;
    ImDialog([](QDialog* d) {
        EXPECT_EQ(d, sicher3richtigeDlg);
        EXPECT_EQ(sicher3richtigeDlg->SpinEdit1->Value(), 1);
        d->done(QDialog::Rejected);
    });
    Aktion("Sichere3Richtige1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 4);
    EXPECT_EQ(P->fFilename, QStringLiteral("/daheim/mein.qzr"));
    EXPECT_TRUE(P->hasFileName);

    zahlDialog(sicher3richtigeDlg, 1);
    Aktion("Sichere3Richtige1")->trigger();
    ASSERT_EQ(AnzahlKombinationen, 176);
    EXPECT_EQ(P->XZahl, 1);
    EXPECT_EQ(Zeile(1).mid(0, 2), QStringList({"1", "1"}));
    EXPECT_EQ(Zeile(176)[14], QStringLiteral("T"));
    EXPECT_EQ(P->fFilename, ProjekteOrdner + QStringLiteral("3Richtige1.qzr"));
    EXPECT_FALSE(P->hasFileName);
    EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   3Richtige1.qzr"));
    EXPECT_EQ(P->TrefferSumme[14 + 0], 0u);
    // "Speichern" asks where, proposing the wheel's name in the projects folder
    Dateiwahlen wahl;
    Bereit = 1;
    P->Projekt1Click();
    ASSERT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(wahl.gefragt[0].name, ProjekteOrdner + QStringLiteral("3Richtige1.qzr"));

    // the script form shows no dialog and holds the number to the range
    Bereit = 1;
    P->Sichere3RichtigeAusfuehren(true, 60000000);
    EXPECT_EQ(P->XZahl, 50000000);
    EXPECT_EQ(AnzahlKombinationen, 176);
    EXPECT_EQ(P->fFilename, ProjekteOrdner + QStringLiteral("3Richtige50000000.qzr"));
}

} // namespace
