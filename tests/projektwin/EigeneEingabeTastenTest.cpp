// The keyboard in "Eigene Zahlen eingeben": Enter takes the row once six numbers are
// ticked and does nothing before; Escape drops it. The keys come as the window system
// sends them, to where the focus is (on Abbruch when the dialog opens: Ok is disabled).
#include "ProjektHilfen.h"
#include "project/EigeneZahlen.h"
#include "project/windows/EigeneZahlenForm.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// A press on the cell of number n of the picker's board, where the user clicks.
void Ankreuzen(int n) {
    TZahlenBrettFeld* f = EigeneEingebenDlg->DrawGrid1;
    const QPoint p = f->Zelle((n - 1) % 7 + 1, (n - 1) / 7 + 1).center();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), QPointF(f->mapToGlobal(p)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(f, &druck);
}

} // namespace

TEST_F(ProjektfensterTest, EnterInTheOwnNumberPickerTakesTheRowOnlyWhenItIsWhole) {
    ASSERT_NE(EigeneZahlenForm, nullptr);
    ASSERT_NE(EigeneEingebenDlg, nullptr);
    // steps: a number ticks its cell, "Enter" / "Esc" press the key; the dialog stays
    // open until the last step
    const struct {
        const char* fall;
        std::vector<const char*> schritte;
        QStringList reihe;  // the row taken, empty: none
    } faelle[] = {
        {"Enter at once, then after three, then after six",
         {"Enter", "3", "17", "49", "Enter", "1", "22", "8", "Enter"},
         {"1", "3", "8", "17", "22", "49"}},
        {"Enter after five, after unticking one, then six again",
         {"5", "6", "7", "8", "9", "Enter", "10", "10", "Enter", "11", "Enter"},
         {"5", "6", "7", "8", "9", "11"}},
        {"Escape after six", {"1", "2", "3", "4", "5", "6", "Esc"}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const int32_t vorher = AnzahlEigeneZahlen;
        bool gelaufen = false;
        ImDialog([&](QDialog* d) {
            gelaufen = true;
            EXPECT_EQ(d, EigeneEingebenDlg);
            EXPECT_FALSE(EigeneEingebenDlg->Button1->isEnabled());
            // where the issue starts: the focus on Abbruch
            EXPECT_TRUE(WarteBis([] { return QApplication::focusWidget() == EigeneEingebenDlg->Button2; }));
            for (size_t i = 0; i < f.schritte.size(); ++i) {
                const QString s = QString::fromUtf8(f.schritte[i]);
                if (s == QStringLiteral("Enter"))
                    SystemTaste(d, Qt::Key_Return);
                else if (s == QStringLiteral("Esc"))
                    SystemTaste(d, Qt::Key_Escape);
                else
                    Ankreuzen(s.toInt());
                if (i + 1 < f.schritte.size() && !d->isVisible()) {
                    ADD_FAILURE() << "closed at step " << i + 1;
                    return;
                }
            }
            EXPECT_FALSE(d->isVisible());
            if (d->isVisible()) d->reject();  // (never left open)
        });
        EigeneZahlenForm->SpeedButton3->click();
        ASSERT_TRUE(gelaufen);
        if (f.reihe.isEmpty()) {
            EXPECT_EQ(AnzahlEigeneZahlen, vorher);
            continue;
        }
        ASSERT_EQ(AnzahlEigeneZahlen, vorher + 1);
        QStringList zahlen;
        for (int c = 2; c <= 7; ++c) zahlen << EigeneZahlenForm->SBGridGetCellData(c, AnzahlEigeneZahlen);
        EXPECT_EQ(zahlen, f.reihe);
    }
}
