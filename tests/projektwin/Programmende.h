#pragma once
// The end of the program as the user asks for it (closing the main window,
// "Brisolanter Update", "Alle Einstellungen zurücksetzen"), an installed updater that
// leaves a mark, and the question before a changed project is dropped answered with
// what the table held when it was asked.
#include "ProjektHilfen.h"

#include "common/Dateiwahlen.h"

#include "platform/Leerlauf.h"
#include "platform/windows/Meldungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <deque>

inline const QString kProjektFrageAnfang = QStringLiteral("Das Projekt wurde geändert!");

// The file name of a new project ("Neues Project" and every project a script creates).
inline bool IstNeuerProjektname(const QString& pfad) {
    static const QRegularExpression kName(QStringLiteral("^Projekt_(So|Mo|Di|Mi|Do|Fr|Sa)_\\d{8}_\\d{6}(_\\d+)?\\.qzr$"));
    return QFileInfo(pfad).absolutePath() == QFileInfo(ProjekteOrdner + QStringLiteral("x")).absolutePath() &&
           kName.match(QFileInfo(pfad).fileName()).hasMatch();
}

inline QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class TEnde { Schliessen, Update, Zuruecksetzen };

inline const char* EndeName(TEnde e) {
    return e == TEnde::Schliessen ? "Schliessen" : e == TEnde::Update ? "Update" : "Zuruecksetzen";
}

// The end asked for: the close button, the menu item (the reset's own warning gets Ja).
inline void EndeAusloesen(TEnde e) {
    if (e == TEnde::Schliessen) Frameform->close();
    if (e == TEnde::Update) Frameform->BrisolanterUpdateAction->trigger();
    if (e == TEnde::Zuruecksetzen) Frameform->BrisolanterEinstellungenReset->trigger();
}

// Whether the program ends: the main window closed, or the end of the update or reset asked for.
inline bool Beendet(TEnde e) {
    return e == TEnde::Schliessen ? !Frameform->isVisible() : Anwendung::TerminierenAngefordert();
}

// An updater in the install folder (set before the program starts) that writes the
// file marke when it runs.
inline void UpdaterEinrichten(const TestWurzel& wurzel, QString& marke) {
    const QString install = wurzel.Pfad() + QStringLiteral("/opt/briso");
    QDir().mkpath(install);
    wurzel.InstallationsEinstellungen({{QStringLiteral("Application"), install}});
    marke = wurzel.Pfad() + QStringLiteral("/gestartet");
    QFile u(install + QStringLiteral("/BR_Update"));
    if (!u.open(QIODevice::WriteOnly)) return;
    u.write("#!/bin/sh\necho 1 > '" + marke.toUtf8() + "'\n");
    u.close();
    u.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// While it lives, every question about the changed project is answered from antworten
// (then Abbrechen) and kept with the table of that moment; every other box gets Ja,
// or OK. Afterwards the test's recorder answers again.
struct Projektfragen {
    struct TFrage {
        QString text;
        int32_t kombis;
        std::string aktiv;
        bool waehrendArbeit;  // asked while a long operation ran
    };
    std::deque<QMessageBox::StandardButton> antworten;
    std::vector<TFrage> gestellt;
    std::vector<QString> andere;

    Projektfragen() {
        Meldungen::SetzeAntwortgeber([this](const Meldungen::Meldung& m) {
            if (!m.text.startsWith(kProjektFrageAnfang)) {
                andere.push_back(m.text);
                return (m.knoepfe & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            }
            gestellt.push_back({m.text, AnzahlKombinationen, Aktivmuster(), Leerlauf::Beschaeftigt()});
            if (antworten.empty()) return QMessageBox::Cancel;
            const QMessageBox::StandardButton a = antworten.front();
            antworten.pop_front();
            return a;
        });
    }
    ~Projektfragen() { TestMeldungen::Installieren(); }
    Projektfragen(const Projektfragen&) = delete;
    Projektfragen& operator=(const Projektfragen&) = delete;
};

// A window test whose user has a project of 5 rows saved as Eigenes.qzr, with an
// installed updater and the project's questions answered by the test.
template <class Basis>
class MitEigenemProjekt : public Basis {
protected:
    void SetUp() override {
        UpdaterEinrichten(this->wurzel, marke);
        Basis::SetUp();
        eigenes = this->wurzel.Pfad() + QStringLiteral("/Eigenes.qzr");
    }
    // The project saved through "Projekt speichern unter", then changed (all rows
    // deactivated) when asked.
    void EigenesProjekt(bool aendern) {
        this->Reihe(5);
        wahl.antworten = {eigenes};
        Bereit = 1;
        this->P->Projectspeichernals1Click();
        ASSERT_EQ(this->P->fFilename, eigenes);
        gespeichert = DateiInhalt(eigenes);
        Leerlauf::JetztAusfuehren();
        if (aendern) {
            this->P->Allesdeaktivieren1Click();
            Leerlauf::JetztAusfuehren();
        }
        ASSERT_EQ(this->P->ProjektGeaendert(), aendern);
        fragen.andere.clear();
    }
    // The user's file as it was saved.
    void EigeneDateiUnveraendert() const { EXPECT_EQ(DateiInhalt(eigenes), gespeichert); }

    Dateiwahlen wahl;
    Projektfragen fragen;
    QString marke, eigenes;
    QByteArray gespeichert;
};
