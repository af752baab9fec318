#include "printing/windows/DruckKonfig.h"

#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "printing/Kreuze.h"
#include "printing/windows/Druckdienste.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Info.h"
#include "shell/windows/StatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

TDruckKonfigForm* DruckKonfigForm = nullptr;

namespace {

const QString kTitel = QStringLiteral("Konfiguration für Lottoscheindruck");
const QString kSection = QStringLiteral("Printer_Cfg");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/scheindruck/scheinkonfig.html"));
const QString kFilter = QStringLiteral("Drucker Konfig-Datei (*.prn)|*.prn|Alle Dateien (*.*)|*.*");
const QString kAktuell = QStringLiteral("Aktuell.prn");
const QString kNeu = QStringLiteral("ConfigNeu.prn");
const QSize kClientGroesse(781, 639);

// A group of fields, each a label with the X and the Y value of its top left corner.
struct TFeldzeile {
    const char16_t* text;
    int wortX;
};

} // namespace

TDruckKonfigForm::TDruckKonfigForm() {
    setObjectName(QStringLiteral("DruckKonfigForm"));
    setWindowTitle(kTitel);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);

    auto wert = [this](int wort) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(LayoutWerte()[static_cast<size_t>(wort)].Name));
        s->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        s->setSingleStep(1);
        s->setFixedWidth(70);
        Werte[static_cast<size_t>(wort)] = s;
        return s;
    };
    // label, X, Y per row; with kopf a line "X" "Y" above
    auto gruppe = [&](const QString& titel, std::initializer_list<TFeldzeile> zeilen, int spaltenpaare = 1) {
        auto* g = new QGroupBox(titel, this);
        auto* l = new QGridLayout(g);
        l->setContentsMargins(6, 4, 6, 4);
        l->setVerticalSpacing(2);
        const int proSpalte = (static_cast<int>(zeilen.size()) + spaltenpaare - 1) / spaltenpaare;
        for (int s = 0; s < spaltenpaare; ++s) {
            l->addWidget(new QLabel(QStringLiteral("X"), g), 0, 3 * s + 1, Qt::AlignHCenter);
            l->addWidget(new QLabel(QStringLiteral("Y"), g), 0, 3 * s + 2, Qt::AlignHCenter);
        }
        int i = 0;
        for (const TFeldzeile& z : zeilen) {
            const int r = 1 + i % proSpalte, c = 3 * (i / proSpalte);
            l->addWidget(new QLabel(QString::fromUtf16(z.text), g), r, c);
            l->addWidget(wert(z.wortX), r, c + 1);
            l->addWidget(wert(z.wortX + 1), r, c + 2);
            ++i;
        }
        return g;
    };
    auto einzeln = [&](const QString& titel, std::initializer_list<std::pair<const char16_t*, int>> zeilen) {
        auto* g = new QGroupBox(titel, this);
        auto* l = new QGridLayout(g);
        l->setContentsMargins(6, 4, 6, 4);
        l->setVerticalSpacing(2);
        int r = 0;
        for (const auto& [text, wort] : zeilen) {
            l->addWidget(new QLabel(QString::fromUtf16(text), g), r, 0);
            l->addWidget(wert(wort), r, 1);
            ++r;
        }
        return g;
    };

    auto* menue = new QMenuBar(this);
    menue->setObjectName(QStringLiteral("MainMenu1"));
    menue->setNativeMenuBar(false);
    using F = TDruckKonfigForm;
    auto aktion = [this](QMenu* m, const char* name, const QString& text, void (F::*handler)()) {
        auto* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* datei = menue->addMenu(QStringLiteral("&Datei"));
    aktion(datei, "NeueKonfigurationsdateierstellen1", QStringLiteral("&Neu"), &F::NeueKonfigurationsdateierstellen1Click);
    aktion(datei, "Konfigurationsdateiffnen1", QStringLiteral("Öffnen"), &F::Konfigurationsdateiffnen1Click);
    aktion(datei, "Speichern1", QStringLiteral("&Speichern"), &F::Speichern1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    aktion(datei, "Speichernals1", QStringLiteral("Speichern &als"), &F::Speichernals1Click);
    datei->addSeparator();
    aktion(datei, "Testausdruckdrucken1", QStringLiteral("Testausdruck &drucken"), &F::TestDruckBtnClick);
    datei->addSeparator();
    aktion(datei, "Schliessen1", QStringLiteral("&Schließen"), &F::OKBtnClick);
    QMenu* hilfe = menue->addMenu(QStringLiteral("&Hilfe"));
    aktion(hilfe, "Hilfe2", QStringLiteral("&Hilfe"), &F::Hilfe2Click);
    aktion(hilfe, "Info1", QStringLiteral("&Info"), &F::Info1Click);

    auto* raender = einzeln(QStringLiteral(" Ränder "), {{u"Rand links (X)", LW::RandX}, {u"Rand oben (Y)", LW::RandY}});
    auto* felder = einzeln(QStringLiteral(" Kreuzfelder "), {{u"Breite eines Feldes", LW::KastenBreite},
                                                             {u"Höhe eines Feldes", LW::KastenHoehe},
                                                             {u"Abstand der Felder X", LW::KastenAbstandX},
                                                             {u"Abstand der Felder Y", LW::KastenAbstandY}});
    auto* kaesten = gruppe(QStringLiteral(" Spielkästchen (linke obere Ecke) "),
                           {{u"Spiel 1", LW::PositionX(1)}, {u"Spiel 2", LW::PositionX(2)}, {u"Spiel 3", LW::PositionX(3)},
                            {u"Spiel 4", LW::PositionX(4)}, {u"Spiel 5", LW::PositionX(5)}, {u"Spiel 6", LW::PositionX(6)},
                            {u"Spiel 7", LW::PositionX(7)}, {u"Spiel 8", LW::PositionX(8)}, {u"Spiel 9", LW::PositionX(9)},
                            {u"Spiel 10", LW::PositionX(10)}, {u"Spiel 11", LW::PositionX(11)},
                            {u"Spiel 12", LW::PositionX(12)}},
                           2);
    auto* anordnung = new QGroupBox(QStringLiteral(" Anordnung der Spiele "), this);
    {
        auto* l = new QVBoxLayout(anordnung);
        l->setContentsMargins(6, 4, 6, 4);
        UebereinanderRBtn = new QRadioButton(QStringLiteral("Spiele übereinander"), anordnung);
        UebereinanderRBtn->setObjectName(QStringLiteral("UebereinanderRBtn"));
        NebeneinanderRBtn = new QRadioButton(QStringLiteral("Spiele nebeneinander"), anordnung);
        NebeneinanderRBtn->setObjectName(QStringLiteral("NebeneinanderRBtn"));
        InReiheRBtn = new QRadioButton(QStringLiteral("Spiele in Reihen"), anordnung);
        InReiheRBtn->setObjectName(QStringLiteral("InReiheRBtn"));
        fAnordnung = new QButtonGroup(this);
        for (QRadioButton* b : {UebereinanderRBtn, NebeneinanderRBtn, InReiheRBtn}) {
            fAnordnung->addButton(b);
            l->addWidget(b);
        }
    }
    auto* spiel77 = gruppe(QStringLiteral(" Spiel 77 "), {{u"Ja", LW::SP77JaX}, {u"Nein", LW::Sp77NeinX}});
    auto* super6 = gruppe(QStringLiteral(" Super6 "), {{u"Ja", LW::Super6JaX}, {u"Nein", LW::Super6NeinX}});
    auto* gluecksspirale =
        gruppe(QStringLiteral(" GlücksSpirale "), {{u"Ja", LW::GlueckSpirJaX}, {u"Nein", LW::GlueckSpirNeinX}});
    auto* teilnahme = gruppe(QStringLiteral(" Teilnahme "), {{u"Samstag", LW::TeilnSaX},
                                                            {u"Mittwoch", LW::TeilnMiX},
                                                            {u"Mittwoch + Samstag", LW::TeilnSaMiX}});
    auto* laufzeit = gruppe(QStringLiteral("Wochen-Laufzeit"),
                            {{u"1 Woche", LW::Laufzeit1X}, {u"2 Wochen", LW::Laufzeit2X}, {u"3 Wochen", LW::Laufzeit3X},
                             {u"4 Wochen", LW::Laufzeit4X}, {u"5 Wochen", LW::Laufzeit5X}, {u"8 Wochen", LW::Laufzeit8X},
                             {u"10 Wochen", LW::Laufzeit10X}, {u"Dauer/Abo/Im Voraus", LW::DauerAboX}});

    // left: margins, fields, the twelve play boxes, participation and arrangement;
    // right: the other option fields
    auto* links = new QVBoxLayout;
    auto* oben = new QHBoxLayout;
    oben->addWidget(raender);
    oben->addWidget(felder);
    links->addLayout(oben);
    links->addWidget(kaesten);
    auto* darunter = new QHBoxLayout;
    darunter->addWidget(teilnahme);
    darunter->addWidget(anordnung);
    links->addLayout(darunter);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(spiel77);
    rechts->addWidget(super6);
    rechts->addWidget(gluecksspirale);
    rechts->addWidget(laufzeit);
    rechts->addStretch(1);

    // bottom: printer and buttons
    Combo1 = DruckerBoxAnlegen(this);
    Combo2 = OrientierungsBoxAnlegen(this);
    connect(Combo1, &QComboBox::activated, this, &F::Combo1Change);
    connect(Combo2, &QComboBox::activated, this, &F::Combo2Change);
    auto knopf = [this](const char* name, const QString& text, void (F::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    TestDruckBtn = knopf("TestDruckBtn", QStringLiteral("Einen Testausdruck Drucken"), &F::TestDruckBtnClick);
    AlsAktuellBtn = knopf("AlsAktuell", QStringLiteral("Als aktuelle Einstellungen speichern"), &F::AlsAktuellClick);
    OKBtn = knopf("OKBtn", QStringLiteral("&Schließen"), &F::OKBtnClick);
    auto* unten = new QGridLayout;
    unten->addWidget(new QLabel(QStringLiteral("Drucker für Testdruck"), this), 0, 0);
    unten->addWidget(Combo1, 1, 0);
    unten->addWidget(new QLabel(QStringLiteral("Orientierung"), this), 0, 1);
    unten->addWidget(Combo2, 1, 1);
    unten->addWidget(TestDruckBtn, 1, 2);
    unten->addWidget(AlsAktuellBtn, 1, 3);
    unten->addWidget(OKBtn, 1, 4);
    unten->setColumnStretch(0, 1);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->Add(200, QStringLiteral("Alle Werte in mm / 100"));
    StatusBar1->Add(200, QStringLiteral("Beispiel: 2531 = 25,31mm"));
    StatusBar1->Add(300, QStringLiteral("Zu allen Maßen werden die Ränder addiert "));

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addLayout(rechts);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->setMenuBar(menue);
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(6, 4, 6, 0);
    inhalt->addLayout(mitte, 1);
    inhalt->addLayout(unten);
    l->addLayout(inhalt, 1);
    l->addWidget(StatusBar1);
    ClientGroesseFestlegen(this, menue, kClientGroesse);

    LayoutSetzen(StartLayout());
}

QAction* TDruckKonfigForm::Aktion(const QString& name) const { return findChild<QAction*>(name); }

void TDruckKonfigForm::titelSetzen(const QString& datei) { setWindowTitle(kTitel + QChar(' ') + datei); }

// ---- the layout in the controls ----

TDruckLayout TDruckKonfigForm::Layout() const {
    TDruckLayout l;
    for (int i = 0; i < kLayoutWerte; ++i)
        if (const QSpinBox* s = Wert(i)) l[i] = s->value();
    AnordnungSetzen(l, Anordnung());
    return l;
}

void TDruckKonfigForm::LayoutSetzen(const TDruckLayout& l) {
    for (int i = 0; i < kLayoutWerte; ++i)
        if (QSpinBox* s = Wert(i)) s->setValue(l[i]);
    const TAnordnung a = AnordnungAusWorten(l);
    // an exclusive group cannot clear its last button
    fAnordnung->setExclusive(false);
    UebereinanderRBtn->setChecked(a == TAnordnung::Uebereinander);
    NebeneinanderRBtn->setChecked(a == TAnordnung::Nebeneinander);
    InReiheRBtn->setChecked(a == TAnordnung::InReihen);
    fAnordnung->setExclusive(true);
}

TAnordnung TDruckKonfigForm::Anordnung() const {
    if (UebereinanderRBtn->isChecked()) return TAnordnung::Uebereinander;
    if (NebeneinanderRBtn->isChecked()) return TAnordnung::Nebeneinander;
    if (InReiheRBtn->isChecked()) return TAnordnung::InReihen;
    return TAnordnung::Keine;
}

// ---- files ----

bool TDruckKonfigForm::SaveToFile(const QString& aFilename) {
    QString grund;
    if (!LayoutDateiSchreiben(aFilename, Layout(), &grund)) {
        Meldungen::ShowMessage(
            QStringLiteral("Die Datei %1 kann nicht gespeichert werden.\r\n%2").arg(aFilename, grund), this);
        return false;
    }
    DruckKonfigDateiName = aFilename;
    titelSetzen(aFilename);
    return true;
}

bool TDruckKonfigForm::LoadFromFile(const QString& aFilename) {
    TDruckLayout l = Layout();
    QString grund;
    switch (LayoutDateiLesen(aFilename, l, &grund)) {
    case TLayoutLesen::Fehlt:
        NeueKonfigurationsdateierstellen1Click();
        return false;
    case TLayoutLesen::FalscheKennung:
        return false;
    case TLayoutLesen::Unlesbar:
        Meldungen::ShowMessage(
            QStringLiteral("Die Datei %1 kann nicht gelesen werden.\r\n%2").arg(aFilename, grund), this);
        return false;
    case TLayoutLesen::Geladen:
        break;
    }
    LayoutSetzen(l);
    DruckKonfigDateiName = aFilename;
    titelSetzen(aFilename);
    return true;
}

void TDruckKonfigForm::NeueKonfigurationsdateierstellen1Click() {
    DruckKonfigDateiName = DruckKonfigOrdner + kNeu;
    titelSetzen(DruckKonfigDateiName);
    LayoutSetzen(NeuesLayout());
}

void TDruckKonfigForm::Konfigurationsdateiffnen1Click() {
    const QString datei = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Oeffnen, kFilter, QStringLiteral("prn"), DruckKonfigOrdner, QString()}, this);
    if (!datei.isEmpty()) LoadFromFile(datei);
}

void TDruckKonfigForm::Speichern1Click() {
    // without a current file (one with another magic was ignored at start) ask for a name
    if (DruckKonfigDateiName.isEmpty())
        Speichernals1Click();
    else
        SaveToFile(DruckKonfigDateiName);
}

void TDruckKonfigForm::Speichernals1Click() {
    const QString datei = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Speichern, kFilter, QStringLiteral("prn"), DruckKonfigOrdner, DruckKonfigDateiName},
        this);
    if (!datei.isEmpty()) SaveToFile(datei);
}

void TDruckKonfigForm::AlsAktuellClick() { SaveToFile(DruckKonfigOrdner + kAktuell); }

// ---- printing ----

void TDruckKonfigForm::TestDruckBtnClick() {
    const TAnordnung a = Anordnung();
    QString titel;
    switch (a) {
    case TAnordnung::Keine: return;
    case TAnordnung::Nebeneinander: titel = QStringLiteral("Brisolanter Testausdruck nebeneinander"); break;
    case TAnordnung::Uebereinander: titel = QStringLiteral("Brisolanter Testausdruck übereinander"); break;
    case TAnordnung::InReihen: titel = QStringLiteral("Brisolanter Testausdruck in Reihe"); break;
    }
    TDruckauftrag auftrag(titel, this);
    if (auftrag.Begonnen()) Testseite(Layout(), a, auftrag.Ziel());
}

void TDruckKonfigForm::Combo1Change(int index) { DruckerGewaehlt(Combo1, index); }

void TDruckKonfigForm::Combo2Change(int index) { OrientierungGewaehlt(Combo2, index); }

// ---- window ----

void TDruckKonfigForm::OKBtnClick() { close(); }

void TDruckKonfigForm::Hilfe2Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TDruckKonfigForm::Info1Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TDruckKonfigForm::FormCreate() {
    const QString aktuell = DruckKonfigOrdner + kAktuell;
    LoadFromFile(aktuell);
    titelSetzen(aktuell);
    IniLesen([&](const TMemIniFile& ini) { PositionLesen(this, ini, kSection); });
    if (ProjektFenster)
        if (QAction* a = ProjektFenster->Aktion(QStringLiteral("DruckerfrLottoscheindruckkonfigurieren1")))
            connect(a, &QAction::triggered, this, [this] { FensterZeigen(this); });
}

void TDruckKonfigForm::FormDestroy() {
    IniSchreiben([&](TMemIniFile& ini) { PositionSchreiben(this, ini, kSection); });
}

void TDruckKonfigForm::FormShow() {
    ClientGroesseFestlegen(this, findChild<QMenuBar*>(QStringLiteral("MainMenu1")), kClientGroesse);
    DruckerwahlFuellen(Combo1, Combo2);
}

void TDruckKonfigForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) FormShow();
}
