// The hit-history and hit-distribution windows in the running program, on the real
// draw history: shown by the frame's buttons, following the project grid's
// selection, and the painting that survives repaints until a new picture.
#include "ProjektHilfen.h"

#include "common/GridKlick.h"

#include "project/Trefferermittlung.h"
#include "project/windows/TrefferVerlaufForm.h"
#include "project/windows/TrefferVerteilungForm.h"
#include "shell/windows/Stile.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

namespace {

using TrefferFensterTest = ProjektfensterTest;

void Maus(QWidget* w, QEvent::Type art, const QPoint& p, Qt::MouseButton knopf) {
    QMouseEvent e(art, QPointF(p), QPointF(w->mapToGlobal(p)), knopf,
                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The picture as it stands after the pending repaints.
void Malen(QWidget* w) {
    w->repaint();
    QApplication::processEvents();
}

TEST_F(TrefferFensterTest, HistoryFollowsTheProjectGridWhileShown) {
    Projekt({Kombi({3, 12, 19, 23, 34, 41}, 1, 1), Kombi({1, 2, 3, 4, 5, 6}, 1, 2), Kombi({7, 14, 21, 28, 35, 42}, 1, 3)});
    for (TZiehung& d : Ziehungen) d.Aktiv = 1;
    TTrefferVerlaufForm* V = TrefferVerlaufForm;
    ASSERT_NE(V, nullptr);
    EXPECT_EQ(AngemeldetesFenster(QStringLiteral("TrefferVerlaufForm")), V);

    ZelleDruecken(*P->SBGrid, 3, 2, Qt::LeftButton);
    EXPECT_EQ(V->LastKombiIndex, 0) << "hidden, the window follows nothing";
    Frameform->Aktion(QStringLiteral("Action9"))->trigger();
    ASSERT_TRUE(V->isVisible());
    EXPECT_EQ(V->LastKombiIndex, 1) << "showing it shows the first combination";
    EXPECT_TRUE(P->SBGrid->Options() & goRowSelect);

    ZelleDruecken(*P->SBGrid, 4, 3, Qt::LeftButton);
    ASSERT_EQ(V->LastKombiIndex, 3);
    const TVerlauf r = VerlaufBerechnen(Ziehungen, Kombinationen[3]);
    ASSERT_EQ(V->Verlauf.Anzahl(), kSamstage);
    EXPECT_EQ(V->VerlaufLbl->text(), QStringLiteral("7 14 21 28 35 42"));
    for (size_t h = 0; h < 7; ++h) {
        EXPECT_EQ(V->GesLbl[h]->text(), QStringLiteral("%1 er gesammt : %2").arg(h).arg(r.Gesamt[h]));
        EXPECT_EQ(V->MaxLbl[h]->text(), QStringLiteral("Max %1 er in Folge : %2").arg(h).arg(r.MaxInFolge[h]));
    }
    EXPECT_EQ(V->ScrollBar1->maximum(), kSamstage - V->MaxVisible + 2);
    EXPECT_EQ(V->ScrollBar1->value(), V->ScrollBar1->maximum()) << "the newest draws in view";

    ZelleDruecken(*P->SBGrid, 15, 2, Qt::LeftButton);  // the Aktiv column
    EXPECT_EQ(V->LastKombiIndex, 3);

    // a finer spacing shows more draws
    V->TrackBar1->setValue(1);
    EXPECT_EQ(V->MaxVisible, VerlaufSichtbar(V->PB1->width(), V->Masse));
    EXPECT_GT(V->MaxVisible, 300);
    Malen(V->PB1);
    EXPECT_EQ(V->Buffer.width(), V->MaxVisible + 30);
    EXPECT_EQ(V->SaMiLbl->text(), QStringLiteral("Sa."));

    // the space bar makes it translucent while held
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(V->TrackBar1, &runter);
    EXPECT_NEAR(V->windowOpacity(), 180.0 / 255.0, 0.01);
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(V->TrackBar1, &hoch);
    EXPECT_EQ(V->windowOpacity(), 1.0);

    // a smaller project: the last combination is gone, a resize computes nothing
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 1)});
    V->resize(V->width() + 40, V->height());
    QApplication::processEvents();
    EXPECT_EQ(V->LastKombiIndex, 0);

    P->SBGrid->DG->SetSelection({2, 0, 9, 0});
    V->hide();
    EXPECT_FALSE(P->SBGrid->Options() & goRowSelect);
    EXPECT_EQ(P->SBGrid->DG->Selection(), (TGridRect{0, 0, 0, 0})) << "hiding narrows the selection to column 0";
}

TEST_F(TrefferFensterTest, DistributionKeepsThePaintingUntilANewPicture) {
    Reihe(100);
    for (int32_t i = 1; i <= 100; ++i) Kombinationen[i].T[6] = i % 10 == 0;
    TTrefferVerteilungForm* D = TrefferVerteilungForm;
    ASSERT_NE(D, nullptr);
    Frameform->Aktion(QStringLiteral("Action8"))->trigger();
    ASSERT_TRUE(D->isVisible());
    Malen(D->PB1);
    EXPECT_EQ(D->StatusBar1->Panels(1)->text(), QStringLiteral("100"));
    EXPECT_EQ(D->StatusBar1->Panels(3)->text(), QStringLiteral("10"));

    const TVerteilungsRaster& r = D->Verteilung().Raster();
    const QPoint ort(r.X[1], r.Y[1]);  // combination 1
    Maus(D->PB1, QEvent::MouseButtonPress, ort, Qt::LeftButton);
    Maus(D->PB1, QEvent::MouseMove, ort + QPoint(0, 1), Qt::LeftButton);
    Maus(D->PB1, QEvent::MouseButtonRelease, ort, Qt::LeftButton);
    ASSERT_TRUE(D->Verteilung().Bemalt(ort.x(), ort.y()));
    for (int i = 0; i < 3; ++i) Malen(D->PB1);
    Hintergrundfarbe1 = P->SBGrid->GridColor();
    Hintergrundfarbe2 = P->SBGrid->GridColor2();
    SetAllGridColors();  // the row colours stay: no new picture
    Malen(D->PB1);
    EXPECT_TRUE(D->Verteilung().Bemalt(ort.x(), ort.y())) << "repaints keep the painting";
    EXPECT_EQ(D->PB1->grab().toImage().pixel(ort), QColor(Qt::red).rgb());

    // apply: combination 1 stays, every other unpainted place is cleared
    D->AnwendenBtn->click();
    std::string erwartet(100, '0');
    erwartet[0] = '1';
    EXPECT_EQ(Aktivmuster(), erwartet);
    EXPECT_EQ(P->TrefferSumme[14 + 6], 0) << "the project's sums follow";

    D->NeuBerechnenBtn->click();
    Malen(D->PB1);
    EXPECT_FALSE(D->Verteilung().Bemalt(ort.x(), ort.y())) << "a new picture clears it";
    EXPECT_EQ(D->StatusBar1->Panels(3)->text(), QStringLiteral("0")) << "only active combinations are drawn";

    // backlogs: the button refuses, the picture and its painting stay
    D->Verteilung().Malen(ort.x(), ort.y());
    TrefferRueckstandModus = 1;
    TestMeldungen::Leeren();
    D->NeuBerechnenBtn->click();
    Malen(D->PB1);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Liste()[0].text.startsWith(QStringLiteral("Die Sechserverteilung kann nicht")));
    EXPECT_TRUE(D->Verteilung().Bemalt(ort.x(), ort.y()));
    TrefferRueckstandModus = 0;

    for (int i = 0; i < 25; ++i) D->SpinButton1Up->click();
    EXPECT_EQ(D->Verteilung().PixelBreite, 20);
}

TEST_F(TrefferFensterTest, DistributionWarnsOncePerRequestedPicture) {
    const int32_t n = 1000001;
    Kombinationen.Anzahl = n;
    for (int32_t i = 1; i <= n; ++i) {
        Kombinationen[i] = Kombi({1, 2, 3, 4, 5, 6}, 1, i);
        Kombinationen[i].T[3] = 1;
    }
    KombinationenGeaendert();
    TTrefferVerteilungForm* D = TrefferVerteilungForm;
    D->show();
    Malen(D->PB1);
    TestMeldungen::Leeren();
    D->Klassen[6]->click();
    Malen(D->PB1);
    EXPECT_TRUE(TestMeldungen::Liste().empty()) << "no warning for 5 and 6 hits";
    D->Klassen[3]->click();
    Malen(D->PB1);
    Malen(D->PB1);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Liste()[0].text.startsWith(QStringLiteral("Die Anzahl darzustellender Treffer")));
    EXPECT_EQ(D->StatusBar1->Panels(3)->text(), QString::number(n));
}

} // namespace
