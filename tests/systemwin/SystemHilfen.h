#pragma once
// The guarantee-system window in the running program: systems chosen as the user
// chooses them, the Vollsystem and Einer filters' rows given by the test, and a
// plain count of the hits of a variation to compare the window's rows with.
#include "projektwin/ProjektHilfen.h"
#include "project/windows/EigeneZahlenForm.h"
#include "project/windows/ProjektInfo.h"
#include "shell/Zufall.h"
#include "shell/Zahlen.h"
#include "systems/GarantieSystem.h"
#include "systems/Systemkatalog.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <bit>
#include <set>

inline const QString kKeinSystemText = QStringLiteral("Sie müssen zunächst ein System auswählen!");
inline const QString kMarkenText =
    QStringLiteral("Bitte Aktivieren Sie die Anzahl notwendiger Systemzahlen\r\nund rufen Sie die Funktion erneut auf!");
inline const QString kZuVieleText = QStringLiteral(
    "Die Anzahl möglicher Kombinationen (13 983 816) im Projektfenster\r\nwird überschritten...\r\n\r\nFunktion wird "
    "abgebrochen!");

// 49 rows, the numbers in descending order (a sorted filter table), these active.
inline Systeme::TZahlZeilen FilterZeilen(const std::set<int>& aktiv) {
    Systeme::TZahlZeilen z;
    for (int i = 0; i < 49; ++i) {
        const int n = 49 - i;
        z[static_cast<size_t>(i)] = {static_cast<uint8_t>(n), static_cast<uint8_t>(aktiv.count(n) ? 1 : 0)};
    }
    return z;
}

inline std::set<int> Zahlen(int von, int bis) {
    std::set<int> s;
    for (int n = von; n <= bis; ++n) s.insert(n);
    return s;
}

class GarantieFenster : public ProjektfensterTest {
protected:
    void SetUp() override {
        ProjektfensterTest::SetUp();
        G = GarantieSystemForm;
        ASSERT_NE(G, nullptr);
        TGarantieSystemForm::BlinkPause = 0;
        fensterQuellen = Filterzeilen();
        Filterzeilen().VollsystemZeilen = [this] { return FilterZeilen(vollsystem); };
        Filterzeilen().EinerZeilen = [this] { return FilterZeilen(einer); };
    }
    void TearDown() override {
        Filterzeilen() = fensterQuellen;
        TGarantieSystemForm::BlinkPause = 150;
        ProjektfensterTest::TearDown();
    }

    // what the program's filter windows put there
    TFilterzeilenQuellen fensterQuellen;

    // The user picks list entry Nr. nr.
    void Waehlen(int nr) {
        G->SystemComboBox->setCurrentIndex(nr - 1);
        emit G->SystemComboBox->activated(nr - 1);
    }
    // Nr. nr chosen, its numbers 1..v marked.
    void Angekreuzt(int nr) {
        Waehlen(nr);
        G->Button1->click();
        ASSERT_EQ(G->GetAnzahlKreuze(), G->m_Systemzahlen);
    }
    std::vector<QString> Texte() const {
        std::vector<QString> t;
        for (const Meldungen::Meldung& m : TestMeldungen::Liste()) t.push_back(m.text);
        return t;
    }
    std::vector<int> Markiert() const {
        std::vector<int> z;
        for (uint8_t n : G->SystemZahlen.MarkierteZahlen()) z.push_back(n);
        return z;
    }
    // The numbers of a combination of the project.
    static std::vector<int> Kombizahlen(const TKombination& k) { return {k.Z, k.Z + 6}; }

    // The table's sums for one number list, counted ticket by ticket against the
    // active draws.
    static std::array<int64_t, 7> Referenz(std::span<const uint8_t> liste) {
        std::array<int64_t, 7> s{};
        for (int32_t i = 1; i <= Systeme::SystemPuffer.AnzahlSpielreihen; ++i) {
            uint64_t m = 0;
            for (int k = 0; k < 6; ++k) m |= ZahlBit(liste[Systeme::SystemPuffer.Spielreihe(i)[k] - 1u]);
            for (const TZiehung& z : Ziehungen)
                if (z.Aktiv != 0) ++s[static_cast<size_t>(std::popcount(m & KombiBitmaske(z.Z)))];
        }
        return s;
    }

    TGarantieSystemForm* G = nullptr;
    std::set<int> vollsystem, einer;
};
