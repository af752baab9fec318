#pragma once
// The program started on the real draw history, with both printing windows; the
// printer pointed at a PDF file; the crosses of a printed page read back.
#include "common/Dateiwahlen.h"
#include "common/PdfText.h"
#include "common/TestUmgebung.h"
#include "platform/Leerlauf.h"
#include "printing/Kreuze.h"
#include "printing/windows/DruckKonfig.h"
#include "printing/windows/ScheinDruck.h"
#include "project/Kombination.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Drucker.h"
#include "shell/windows/Frame.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

inline TKombination Kombi(int nr, uint8_t aktiv) {
    TKombination k;
    std::memset(&k, 0, sizeof k);
    k.NR = nr;
    const uint8_t z[6] = {1, 2, 3, 4, 5, static_cast<uint8_t>(5 + nr)};
    std::memcpy(k.Z, z, 6);
    k.T[0] = 1;
    k.Aktiv = aktiv;
    return k;
}

class DruckTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestMeldungen::Leeren();
        wurzel.ZiehungsdateienKopieren();
        if (!aktuellPrn.isNull()) wurzel.DateiSchreiben("commondocuments/Brisolanter50_64Bit/Aktuell.prn", aktuellPrn);
        Anwendung::Starten();
        K = DruckKonfigForm;
        S = ScheinDruckFenster;
        ASSERT_NE(K, nullptr);
        ASSERT_NE(S, nullptr);
        Frameform->show();
        ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
        meldungenBeimStart = TestMeldungen::Liste();
        TestMeldungen::Leeren();
    }
    void TearDown() override {
        Printer().setOutputFileName(QString());
        Printer().setOutputFormat(QPrinter::NativeFormat);
        Printer().setPageOrientation(QPageLayout::Portrait);
        Anwendung::Beenden();
        TestMeldungen::Leeren();
    }

    // The project := these records.
    void Projekt(const std::vector<TKombination>& k) {
        Kombinationen.Anzahl = 0;
        for (const TKombination& e : k) Kombinationen[++Kombinationen.Anzahl] = e;
        KombinationenGeaendert();
        ProjektFenster->NeuZeichnen();
        // the idle pass that follows a change in the program (it enables the fill button)
        Leerlauf::JetztAusfuehren();
    }
    // Prints f's page into a fresh PDF file; the file's name.
    QString AlsPdf(const std::function<void()>& f, const QString& name = "druck.pdf") {
        const QString datei = wurzel.Pfad() + "/" + name;
        QFile::remove(datei);
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(datei);
        f();
        return datei;
    }

    // The lines each cross of k makes on the page: the printable area starts at the
    // page layout's margins.
    static std::vector<QLineF> Linien(const std::vector<TKreuz>& k) {
        const QPointF rand = Printer().pageLayout().paintRect(QPageLayout::Millimeter).topLeft() * 100;
        std::vector<QLineF> l;
        for (const TKreuz& x : k) {
            const QPointF o = rand + QPointF(double(x.X), double(x.Y));
            const double b = double(x.Breite), h = double(x.Hoehe);
            l.emplace_back(o, o + QPointF(b, h));
            l.emplace_back(o + QPointF(0, h), o + QPointF(b, 0));
        }
        return l;
    }

    // The lines of page 1 equal the crosses, end for end, within one device pixel, with a
    // pen 0.5 mm wide.
    static void SeiteWieKreuze(const QString& pdf, const std::vector<TKreuz>& kreuze) {
        const auto seiten = PdfSeitenLinien(pdf);
        ASSERT_EQ(seiten.size(), 1u);
        const std::vector<QLineF> erwartet = Linien(kreuze);
        const std::vector<PdfLinie>& ist = seiten[0];
        ASSERT_EQ(ist.size(), erwartet.size());
        const double pixel = 2540.0 / Printer().resolution();
        auto nah = [&](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) <= pixel && std::abs(a.y() - b.y()) <= pixel; };
        for (size_t i = 0; i < ist.size(); ++i) {
            EXPECT_TRUE(nah(ist[i].Linie.p1(), erwartet[i].p1()) && nah(ist[i].Linie.p2(), erwartet[i].p2()))
                << "line " << i << ": " << ist[i].Linie.x1() << "," << ist[i].Linie.y1() << " - " << ist[i].Linie.x2()
                << "," << ist[i].Linie.y2() << " expected " << erwartet[i].x1() << "," << erwartet[i].y1() << " - "
                << erwartet[i].x2() << "," << erwartet[i].y2();
            EXPECT_NEAR(ist[i].Breite, 50, 0.5);
        }
    }

    QByteArray aktuellPrn;  // put into the layout folder before the start, when set
    TestWurzel wurzel;
    TDruckKonfigForm* K = nullptr;
    TScheinDruckFenster* S = nullptr;
    std::vector<Meldungen::Meldung> meldungenBeimStart;
};
