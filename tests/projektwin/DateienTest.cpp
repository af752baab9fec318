#include "ProjektHilfen.h"

#include "project/Projektdatei.h"
#include "project/windows/EigeneZahlenForm.h"
#include "project/windows/Exportieren.h"
#include "project/windows/ProjektInfo.h"
#include "shell/windows/StatusBar.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <deque>

namespace {

const QString kKeine = QStringLiteral("Die ausgewählte Datei ist keine Brisolanter Datei !");

class Dateien : public ProjektfensterTest {
protected:
    QString Pfad(const QString& name) const { return wurzel.Pfad() + QStringLiteral("/") + name; }
    // A project file of these records (with counters), written by the engine.
    QString Datei(const QString& name, const std::vector<TKombination>& k, const QString& info2 = QString(),
                  const QString& notizen = QString()) const {
        KombiTabelle t(static_cast<int32_t>(k.size()) + 1);
        for (const TKombination& e : k) t[++t.Anzahl] = e;
        EXPECT_TRUE(ProjektSpeichern(Pfad(name), t, info2, notizen));
        return Pfad(name);
    }
    QString Schrott(const QString& name) const {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
        return Pfad(name);
    }
    QByteArray Inhalt(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<QString> Meldungstexte() const {
        std::vector<QString> t;
        for (const auto& m : TestMeldungen::Liste()) t.push_back(m.text);
        return t;
    }
    // Runs oeffnen with the real file dialogs; bedienen gets the first one shown, which
    // it closes.
    static void MitEchtemDialog(const std::function<void()>& oeffnen, const std::function<void(QFileDialog*)>& bedienen) {
        QTimer warten;
        warten.setInterval(10);
        QObject::connect(&warten, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            warten.stop();
            bedienen(d);
        });
        warten.start();
        Meldungen::Dateiwahl vorher = Meldungen::SetzeDateiwahl({});
        oeffnen();
        Meldungen::SetzeDateiwahl(std::move(vorher));
    }
    const std::vector<TKombination> drei = {Kombi({1, 2, 3, 4, 5, 6}, 1, 1, {0, 0, 0, 5}),
                                            Kombi({2, 3, 4, 5, 6, 7}, 0, 2, {0, 0, 0, 7}),
                                            Kombi({3, 4, 5, 6, 7, 8}, 1, 3, {0, 0, 0, 11})};
};

TEST_F(Dateien, DroppedFilesOpenTheFirstOnly) {
    const QString gut = Datei(QStringLiteral("gut.qzr"), drei);
    const QString schlecht = Schrott(QStringLiteral("schlecht.qzr"));
    QDir().mkpath(Pfad(QStringLiteral("ordner.qzr")));
    struct Fall {
        const char* was;
        QStringList dateien;
        uint8_t bereit;
        bool geladen;
        bool meldung;
    };
    const Fall faelle[] = {
        {"a bad first file", {schlecht, gut}, 1, false, true},
        {"a folder", {Pfad(QStringLiteral("ordner.qzr")), gut}, 1, false, false},
        {"a missing file", {Pfad(QStringLiteral("fehlt.qzr")), gut}, 1, false, false},
        {"while a long operation runs", {gut}, 0, false, false},
        {"three files", {gut, schlecht, schlecht}, 1, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Reihe(5);
        P->fFilename = QStringLiteral("/alt/Projekt_alt.qzr");
        TestMeldungen::Leeren();
        Bereit = f.bereit;
        QMimeData daten;
        QList<QUrl> urls;
        for (const QString& d : f.dateien) urls << QUrl::fromLocalFile(d);
        daten.setUrls(urls);
        // the drop goes to the window that took the drag's entry
        QDragEnterEvent hinein(QPoint(20, 20), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(P, &hinein);
        EXPECT_TRUE(hinein.isAccepted());
        QDropEvent fallen(QPointF(20, 20), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(P, &fallen);
        EXPECT_EQ(AnzahlKombinationen, f.geladen ? 3 : 5);
        EXPECT_EQ(P->SBGrid->RowCount(), AnzahlKombinationen);
        EXPECT_EQ(P->fFilename, f.geladen ? gut : QStringLiteral("/alt/Projekt_alt.qzr"));
        EXPECT_FALSE(P->hasFileName);
        if (f.geladen) {
            EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   gut.qzr"));
            EXPECT_EQ(P->TrefferSumme[3], 23u);
        }
        EXPECT_EQ(Meldungstexte(), f.meldung ? std::vector<QString>{kKeine} : std::vector<QString>{});
        Bereit = 1;
    }
}

TEST_F(Dateien, ProjectNamedOnTheCommandLine) {
    const QString gut = Datei(QStringLiteral("gut.qzr"), drei);
    P->KommandozeilenProjekt({QStringLiteral("Brisolanter")});
    P->KommandozeilenProjekt({QStringLiteral("Brisolanter"), Pfad(QStringLiteral("fehlt.qzr"))});
    EXPECT_EQ(AnzahlKombinationen, 0);
    P->KommandozeilenProjekt({QStringLiteral("Brisolanter"), Schrott(QStringLiteral("s.qzr"))});
    EXPECT_EQ(AnzahlKombinationen, 0);
    EXPECT_EQ(Meldungstexte(), std::vector<QString>{kKeine});
    EXPECT_TRUE(P->fFilename.isEmpty());

    P->KommandozeilenProjekt({QStringLiteral("Brisolanter"), gut, QStringLiteral("mehr")});
    EXPECT_EQ(AnzahlKombinationen, 3);
    EXPECT_EQ(P->fFilename, gut);
    EXPECT_FALSE(P->hasFileName);
    EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   ") + gut);
    EXPECT_EQ(P->TrefferSumme[3], 23u);
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   gut.qzr"));
    EXPECT_EQ(P->Titelleiste->text(), P->windowTitle());
    EXPECT_EQ(Panel(1), QStringLiteral("3"));
}

TEST_F(Dateien, OpenTakesTheChosenFileAndKeepsTheNameOfAFailedOne) {
    Dateiwahlen wahl;
    const QString gut = Datei(QStringLiteral("gut.qzr"), drei, QStringLiteral("42"));
    const QString schlecht = Schrott(QStringLiteral("schlecht.qzr"));
    Reihe(4);
    P->fFilename = ProjekteOrdner + QStringLiteral("Projekt_neu.qzr");

    // cancelled; no project file was chosen in this run: the dialog starts in the projects folder
    ASSERT_TRUE(QDir().mkpath(ProjekteOrdner));
    P->Projektffnen1Click();
    ASSERT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(wahl.gefragt[0].art, Meldungen::DateiDialogArt::Oeffnen);
    EXPECT_EQ(wahl.gefragt[0].filter, kProjektDateiFilter);
    EXPECT_EQ(wahl.gefragt[0].endung, QStringLiteral("qzr"));
    EXPECT_EQ(wahl.gefragt[0].ordner, ProjekteOrdner);
    EXPECT_EQ(AnzahlKombinationen, 4);

    // a file that is no project: the project and the name it is saved under stay
    wahl.antworten = {schlecht};
    P->Projektffnen1Click();
    EXPECT_EQ(Meldungstexte(), std::vector<QString>{kKeine});
    EXPECT_EQ(AnzahlKombinationen, 4);
    EXPECT_EQ(P->fFilename, ProjekteOrdner + QStringLiteral("Projekt_neu.qzr"));
    EXPECT_FALSE(P->hasFileName);

    // while a long operation runs nothing is asked
    Bereit = 0;
    P->Projektffnen1Click();
    EXPECT_EQ(wahl.gefragt.size(), 2u);
    Bereit = 1;

    // the backlog mode ends; the counters come from the file and the sums follow
    P->SetColorateModus(true);
    wahl.antworten = {gut};
    P->Projektffnen1Click();
    EXPECT_EQ(AnzahlKombinationen, 3);
    EXPECT_EQ(P->fFilename, gut);
    EXPECT_TRUE(P->hasFileName);
    EXPECT_EQ(TrefferRueckstandModus, 0);
    EXPECT_EQ(P->SBGrid->ColCaption(11), QStringLiteral("3T"));
    EXPECT_EQ(P->TrefferSumme[3], 23u);
    EXPECT_EQ(P->TrefferSumme[14 + 3], 16u);
    EXPECT_EQ(ProjektInfo2, QStringLiteral("42"));
    EXPECT_EQ(Panel(7), QStringLiteral("Projekt wird geladen"));

    // a failed open after a chosen one keeps that one
    wahl.antworten = {schlecht};
    P->Projektffnen1Click();
    EXPECT_EQ(P->fFilename, gut);
    EXPECT_TRUE(P->hasFileName);
    EXPECT_EQ(AnzahlKombinationen, 3);
}

// The first save of a new project from a fresh home, through the program's own file
// dialog: the dialog opens in the projects folder, which is made for it, and the
// file lands at the path the dialog gives.
TEST_F(Dateien, FirstSaveThroughTheRealDialogCreatesTheProjectsFolder) {
    Reihe(3);
    ASSERT_FALSE(QFileInfo::exists(ProjekteOrdner));
    const QString neu = ProjekteOrdner + QStringLiteral("Projekt_Mo_20240101_120000.qzr");
    P->fFilename = neu;
    P->hasFileName = false;
    QString ordner;
    MitEchtemDialog([this] { P->Projekt1Click(); },
                    [&](QFileDialog* d) {
                        ordner = d->directory().absolutePath();
                        auto* knoepfe = d->findChild<QDialogButtonBox*>();
                        ASSERT_NE(knoepfe, nullptr);
                        knoepfe->button(QDialogButtonBox::Save)->click();
                    });
    EXPECT_EQ(ordner + QChar('/'), ProjekteOrdner);
    EXPECT_TRUE(Meldungstexte().empty()) << (Meldungstexte().empty() ? std::string() : Meldungstexte()[0].toStdString());
    EXPECT_EQ(P->fFilename, neu);
    EXPECT_TRUE(P->hasFileName);
    KombiTabelle t(4);
    EXPECT_TRUE(ProjektLaden(neu, t).Ok);
    EXPECT_EQ(t.Anzahl, 3);
}

// Every file dialog of the project and own-numbers windows starts, on a fresh system,
// in the projects folder (made when a dialog first needs it), never in the folder the
// program was started from: the real dialog shows it.
TEST_F(Dateien, EveryFileDialogStartsInTheProjectsFolderAndNeverInTheWorkingFolder) {
    Reihe(3);
    ASSERT_FALSE(QFileInfo::exists(ProjekteOrdner));
    ASSERT_FALSE(QFileInfo::exists(DokumenteOrdner));
    const QString arbeitsordner = QDir::currentPath(), gestartet = Pfad(QStringLiteral("gestartet"));
    ASSERT_TRUE(QDir().mkpath(gestartet));
    ASSERT_TRUE(QDir::setCurrent(gestartet));
    auto aktion = [this](const char* name) {
        return [this, name] {
            Bereit = 1;
            Aktion(name)->trigger();
        };
    };
    const struct {
        const char* fall;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"Projekt öffnen", aktion("Projektffnen1")},
        {"Projekt dazuladen", aktion("Projektdazuladen1")},
        {"Importieren", aktion("Importieren1")},
        {"Exportieren",
         [&] {
             ImDialog([](QDialog*) { ExportForm->Button1->click(); });
             Aktion("ExportierenAction")->trigger();
         }},
        {"Projekt speichern unter", aktion("Projectspeichernals1")},
        {"Eigene Zahlen öffnen",
         [] {
             Bereit = 1;
             EigeneZahlenForm->ffnen1Click();
         }},
        {"Eigene Zahlen speichern als",
         [] {
             Bereit = 1;
             EigeneZahlenForm->Speichernals1Click();
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QString ordner;
        MitEchtemDialog(f.oeffnen, [&](QFileDialog* d) {
            ordner = d->directory().absolutePath();
            d->reject();
        });
        EXPECT_EQ((ordner + QChar('/')).toStdString(), ProjekteOrdner.toStdString());
        EXPECT_TRUE(QFileInfo(ProjekteOrdner).isDir());
        Leerlauf::JetztAusfuehren();
    }
    QDir::setCurrent(arbeitsordner);
    EXPECT_TRUE(Meldungstexte().empty());
    EXPECT_EQ(AnzahlKombinationen, 3);
}

TEST_F(Dateien, SaveAsAsksBeforeOverwritingAndSaveNeverWritesAnUnchosenFile) {
    Dateiwahlen wahl;
    Reihe(3);
    const QString neu = ProjekteOrdner + QStringLiteral("Projekt_Mo_20240101_120000.qzr");
    P->fFilename = neu;
    const QString fremd = Schrott(QStringLiteral("fremd.qzr"));
    const QByteArray fremdInhalt = Inhalt(fremd);
    const QString a = Pfad(QStringLiteral("a.qzr"));

    // the existing file, not confirmed: nothing written, the name stays
    wahl.antworten = {fremd};
    TestMeldungen::Antworten({QMessageBox::Cancel});
    P->Projectspeichernals1Click();
    ASSERT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(wahl.gefragt[0].art, Meldungen::DateiDialogArt::Speichern);
    EXPECT_EQ(wahl.gefragt[0].ordner, ProjekteOrdner);
    EXPECT_EQ(wahl.gefragt[0].name, neu);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(TestMeldungen::Liste()[0].text,
              QStringLiteral("Die Datei ") + fremd + QStringLiteral(" existiert bereits! \n\rSoll die Datei überschrieben werden?"));
    EXPECT_EQ(TestMeldungen::Liste()[0].knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Inhalt(fremd), fremdInhalt);
    EXPECT_EQ(P->fFilename, neu);
    EXPECT_FALSE(P->hasFileName);
    EXPECT_EQ(Bereit, 0);

    // so "Speichern" asks again instead of writing anything
    Bereit = 1;
    P->Projekt1Click();
    EXPECT_EQ(wahl.gefragt.size(), 2u);
    EXPECT_EQ(Inhalt(fremd), fremdInhalt);
    EXPECT_FALSE(QFileInfo::exists(neu));

    // No shows the dialog again; a new name saves at once
    Bereit = 1;
    TestMeldungen::Leeren();
    wahl.antworten = {fremd, a};
    TestMeldungen::Antworten({QMessageBox::No});
    P->Projectspeichernals1Click();
    EXPECT_EQ(wahl.gefragt.size(), 4u);
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(Inhalt(fremd), fremdInhalt);
    EXPECT_EQ(Inhalt(a).size(), 40402 + 28 * 3);
    EXPECT_EQ(P->fFilename, a);
    EXPECT_TRUE(P->hasFileName);

    // "Speichern" writes the chosen file without asking
    Reihe(5);
    Bereit = 1;
    P->Projekt1Click();
    EXPECT_EQ(wahl.gefragt.size(), 4u);
    EXPECT_EQ(Inhalt(a).size(), 40402 + 28 * 5);
    EXPECT_EQ(Panel(7), QStringLiteral("Projekt wird gespeichert"));
    // not while a long operation runs
    Reihe(6);
    Bereit = 0;
    P->Projekt1Click();
    P->Projectspeichernals1Click();
    EXPECT_EQ(Inhalt(a).size(), 40402 + 28 * 5);
    EXPECT_EQ(wahl.gefragt.size(), 4u);

    // Yes overwrites
    Bereit = 1;
    wahl.antworten = {fremd};
    TestMeldungen::Antworten({QMessageBox::Yes});
    P->Projectspeichernals1Click();
    EXPECT_EQ(Inhalt(fremd).size(), 40402 + 28 * 6);
    EXPECT_EQ(P->fFilename, fremd);
}

TEST_F(Dateien, NotesAndInfo2TravelWithTheProjectFile) {
    Dateiwahlen wahl;
    const QString a = Pfad(QStringLiteral("a.qzr"));
    Reihe(2);
    ProjektInfoForm->NotizenSetzen(QStringLiteral("Zeile 1\r\nZeile 2"));
    ProjektInfo2 = QStringLiteral("17");
    wahl.antworten = {a};
    P->Projectspeichernals1Click();
    const QByteArray datei = Inhalt(a);
    ASSERT_EQ(datei.size(), 40402 + 28 * 2);
    EXPECT_EQ(datei.mid(205, 3), QByteArray("\x02" "17"));
    EXPECT_EQ(ProjektDateiKennung, QByteArray("BRISOLANTER_5.0.3_DATEI"));

    // open it again: the notes come back and a second save writes the same bytes
    ProjektInfoForm->NotizenSetzen(QStringLiteral("anders"));
    ProjektInfo2.clear();
    Bereit = 1;
    wahl.antworten = {a};
    TestMeldungen::Antworten({QMessageBox::No});  // the changed notes are not saved
    P->Projektffnen1Click();
    EXPECT_EQ(ProjektInfoForm->Memo1->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(ProjektInfo2, QStringLiteral("17"));
    QFile::remove(a);
    Bereit = 1;
    P->Projekt1Click();
    EXPECT_EQ(Inhalt(a), datei);

    // at most 20000 code units
    ProjektInfoForm->NotizenSetzen(QString(25000, QChar(u'ä')));
    Bereit = 1;
    P->Projekt1Click();
    ProjektInfoForm->NotizenSetzen(QString());
    Bereit = 1;
    wahl.antworten = {a};
    TestMeldungen::Antworten({QMessageBox::No});
    P->Projektffnen1Click();
    EXPECT_EQ(ProjektInfoForm->Memo1->toPlainText(), QString(20000, QChar(u'ä')));

    // a file of the older kind has no notes: the notes start anew with the file's name
    QByteArray alt(402, '\0');
    qToLittleEndian<qint32>(1, alt.data());
    alt[4] = 21;
    alt.replace(5, 21, "BRISOLANTER_5.0_DATEI");
    const TKombination k = Kombi({4, 5, 6, 7, 8, 9}, 1, 1);
    alt.append(reinterpret_cast<const char*>(&k), sizeof k);
    QFile f(Pfad(QStringLiteral("alt.qzr")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(alt);
    f.close();
    Bereit = 1;
    wahl.antworten = {Pfad(QStringLiteral("alt.qzr"))};
    P->Projektffnen1Click();
    EXPECT_EQ(AnzahlKombinationen, 1);
    EXPECT_EQ(ProjektInfoForm->Notizen(), QStringLiteral("alt.qzr\r\nGeben Sie hier Notizen über Ihr Projekt ein!"));
    EXPECT_EQ(ProjektDateiKennung, QByteArray("BRISOLANTER_5.0_DATEI"));
}

} // namespace

namespace {

// Every paint of the project window's status bar: panel 7's text, and whether the busy
// cursor showed; and where a file dialog was answered.
struct Malprotokoll : QObject {
    struct Eintrag {
        QString text;
        bool sanduhr;
        bool dialog;  // a file dialog closed here
    };
    std::vector<Eintrag> eintraege;
    std::deque<QString> antworten;
    Meldungen::Dateiwahl vorher;
    explicit Malprotokoll(QWidget* statusleiste) {
        statusleiste->installEventFilter(this);
        vorher = Meldungen::SetzeDateiwahl([this](const Meldungen::DateiAbfrage&) {
            const QString a = antworten.empty() ? QString() : antworten.front();
            if (!antworten.empty()) antworten.pop_front();
            eintraege.push_back({QString(), false, true});
            return a;
        });
    }
    ~Malprotokoll() override { Meldungen::SetzeDateiwahl(std::move(vorher)); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const QCursor* c = QApplication::overrideCursor();
            eintraege.push_back({static_cast<TStatusBar*>(o)->Panels(7)->text(), c && c->shape() == Qt::WaitCursor, false});
        }
        return false;
    }
    // The text was painted with the busy cursor showing, after the last file dialog.
    bool GemaltMitSanduhr(const QString& text) const {
        auto dialog = std::find_if(eintraege.rbegin(), eintraege.rend(), [](const Eintrag& e) { return e.dialog; });
        return std::any_of(eintraege.rbegin(), dialog, [&](const Eintrag& e) { return e.text == text && e.sanduhr; });
    }
};

} // namespace

// Saving, opening, appending, exporting and importing show the busy cursor while they
// work, and their status text is painted before the work starts: after the file
// dialog closed (which may have covered the text set before it), with the busy
// cursor showing. Afterwards the cursor is the normal one again.
TEST_F(Dateien, FileWorkShowsTheBusyCursorAndPaintsItsStatusFirst) {
    const QString gut = Datei(QStringLiteral("gut.qzr"), drei);
    QTemporaryDir dir;
    const QString csv = dir.filePath("zahlen.csv"), aus = dir.filePath("aus.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1) 1, 2, 3, 4, 5, 6\r\n");
    }
    Malprotokoll log(P->StatusBar1);
    const struct {
        const char* was;
        QString antwort;
        std::function<void()> befehl;
        QString text;
    } faelle[] = {
        {"save", QString(),
         [&] {
             P->fFilename = Pfad(QStringLiteral("s.qzr"));
             P->hasFileName = true;
             P->Projekt1Click();
         },
         QStringLiteral("Projekt wird gespeichert")},
        {"save as", Pfad(QStringLiteral("u.qzr")), [&] { P->Projectspeichernals1Click(); },
         QStringLiteral("Projekt wird gespeichert")},
        {"open", gut, [&] { P->Projektffnen1Click(); }, QStringLiteral("Projekt wird geöffnet \"") + gut + QChar('"')},
        {"append", gut, [&] { P->Projektdazuladen1Click(); }, QStringLiteral("Projekt wird dazugeladen")},
        {"export", aus,
         [&] {
             ImDialog([](QDialog*) { ExportForm->Button1->click(); });
             P->Exportieren1Click();
         },
         QStringLiteral("Projektdaten werden Exportiert")},
        {"import", csv, [&] { P->Importieren1Click(); }, QStringLiteral("Zahlen werden importiert")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Reihe(3);
        Bereit = 1;
        log.eintraege.clear();
        log.antworten = {f.antwort};
        f.befehl();
        EXPECT_TRUE(log.GemaltMitSanduhr(f.text)) << f.text.toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(TestMeldungen::Liste().empty());
    }
    EXPECT_TRUE(QFileInfo::exists(Pfad(QStringLiteral("s.qzr"))));
    EXPECT_TRUE(QFileInfo::exists(Pfad(QStringLiteral("u.qzr"))));
    EXPECT_TRUE(QFileInfo::exists(aus));
}

// A "speichern unter" that did not write, or was not carried out, changes nothing: the
// name, the caption (also the one the idle pass sets), hasFileName and the file the
// project owns are those from before the dialog, and "Projekt speichern" afterwards
// writes the old file in place, without a dialog.
TEST_F(Dateien, ASaveAsThatDidNotWriteChangesNothing) {
    Dateiwahlen wahl;
    Reihe(3);
    const QString a = Pfad(QStringLiteral("a.qzr"));
    wahl.antworten = {a};
    P->Projectspeichernals1Click();
    ASSERT_EQ(P->fFilename, a);
    ASSERT_TRUE(P->hasFileName);
    const QString titel = P->windowTitle();
    ASSERT_EQ(titel, QStringLiteral("Projektfenster   a.qzr"));
    const QString keinOrdner = Schrott(QStringLiteral("kein_ordner"));
    const QString fremd = Schrott(QStringLiteral("fremd.qzr"));
    const struct Fall {
        const char* was;
        QString pfad;
        std::vector<QMessageBox::StandardButton> antworten;
    } faelle[] = {
        {"a folder that is a file", keinOrdner + QStringLiteral("/x.qzr"), {}},
        {"a folder that cannot be written", QStringLiteral("/proc/sys/x.qzr"), {}},
        {"Abbrechen at the question to overwrite", fremd, {QMessageBox::Cancel}},
    };
    int32_t reihen = 3;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Reihe(++reihen);
        Bereit = 1;
        TestMeldungen::Leeren();
        TestMeldungen::Antworten(f.antworten);
        wahl.antworten = {f.pfad};
        P->Projectspeichernals1Click();
        EXPECT_FALSE(QFileInfo::exists(f.pfad) && f.pfad != fremd);
        EXPECT_EQ(P->fFilename, a);
        EXPECT_TRUE(P->hasFileName);
        EXPECT_TRUE(P->DateiGehoertDemProjekt());
        EXPECT_EQ(P->windowTitle(), titel);
        Bereit = 1;
        Leerlauf::JetztAusfuehren();
        EXPECT_EQ(P->windowTitle(), titel);

        const size_t gefragt = wahl.gefragt.size();
        Bereit = 1;
        P->Projekt1Click();
        EXPECT_EQ(wahl.gefragt.size(), gefragt);
        EXPECT_EQ(Inhalt(a).size(), kProjektKopf + 28 * reihen);
        EXPECT_EQ(Inhalt(fremd).size(), 1000);
    }
}

// The file a save under a free name wrote, or a dropped file, is the project's own from
// then on: changed and saved again, it is written in place, without a dialog.
TEST_F(Dateien, TheFileASaveOrADropNamedIsWrittenInPlaceFromThenOn) {
    Dateiwahlen wahl;
    const QString gut = Datei(QStringLiteral("gut.qzr"), drei);
    const struct Fall {
        const char* was;
        std::function<QString()> benennen;
    } faelle[] = {
        {"a save under a free name",
         [&] {
             // (a name of its own after a project opened before)
             P->NeuerProjektname();
             Reihe(3);
             Bereit = 1;
             P->Projekt1Click();
             return P->fFilename;
         }},
        {"a dropped file", [&] {
             P->DateienFallengelassen({gut});
             return gut;
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        P->hasFileName = true;
        Bereit = 1;
        const QString datei = f.benennen();
        ASSERT_TRUE(QFileInfo::exists(datei));
        EXPECT_TRUE(wahl.gefragt.empty());
        Reihe(5);
        Bereit = 1;
        P->Projekt1Click();
        EXPECT_TRUE(wahl.gefragt.empty());
        EXPECT_EQ(P->fFilename, datei);
        EXPECT_EQ(Inhalt(datei).size(), kProjektKopf + 28 * 5);
    }
}
