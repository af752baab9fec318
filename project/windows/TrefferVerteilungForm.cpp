#include "project/windows/TrefferVerteilungForm.h"

#include "platform/IniDatei.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "project/Leerlaufzaehlung.h"
#include "project/windows/Fensterteile.h"
#include "shell/Globals.h"
#include "shell/windows/Farbe.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Frame.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/Stile.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TTrefferVerteilungForm* TrefferVerteilungForm = nullptr;

namespace {

const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/trefferverteilung/trefferverteilung.html"));
const QString kAbschnitt = QStringLiteral("Treffer_Verteilung");

uint32_t hintergrund() {
    const TSortBtnDrawGrid* g = AngemeldetesGrid(1);
    return ZuQColor(g ? g->GridColor() : 0xFFFFFFu).rgb();
}

} // namespace

// The paint box: the picture, and the mouse for painting.
class TVerteilungsBild : public QWidget {
public:
    TVerteilungsBild(TTrefferVerteilungForm* form, QWidget* eltern) : QWidget(eltern), fForm(form) {
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { fForm->pb1Paint(); }
    void resizeEvent(QResizeEvent*) override { fForm->NeuZeichnen(); }
    void mousePressEvent(QMouseEvent* e) override { fForm->PB1MouseDown(e->button(), e->position().toPoint()); }
    void mouseMoveEvent(QMouseEvent* e) override { fForm->PB1MouseMove(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override { fForm->PB1MouseUp(e->button()); }

private:
    TTrefferVerteilungForm* fForm;
};

TTrefferVerteilungForm::TTrefferVerteilungForm() {
    ToolFensterEinrichten(this, "TrefferVerteilungForm", QStringLiteral("Treffer Verteilung"), "Tahoma");
    QMenuBar* menue = FensterMenue(this, [this] { HilfeClick(); });

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(43);
    auto* leiste = new QHBoxLayout(panel1);
    leiste->setContentsMargins(8, 4, 8, 4);
    leiste->setSpacing(2);
    auto knopf = [&](const char* name, const QString& hinweis, QStyle::StandardPixmap bild, void (TTrefferVerteilungForm::*tun)(),
                     QSize groesse = QSize(40, 34)) {
        return LeistenKnopf(panel1, name, hinweis, StandardBild(style(), bild), [this, tun] { (this->*tun)(); }, groesse);
    };
    NeuBerechnenBtn = knopf("NeuBerechnenBtn", QStringLiteral("Trefferverteilung neu berechnen"),
                            QStyle::SP_BrowserReload, &TTrefferVerteilungForm::NeuBerechnenBtnClick);
    AnwendenBtn = knopf("AnwendenBtn", QStringLiteral("Auf alle Kombinationen anwenden"), QStyle::SP_ArrowForward,
                        &TTrefferVerteilungForm::AnwendenBtnClick);
    leiste->addWidget(NeuBerechnenBtn);
    leiste->addWidget(AnwendenBtn);
    leiste->addSpacing(14);
    auto* klassen = new QGridLayout;
    klassen->setHorizontalSpacing(8);
    klassen->setVerticalSpacing(0);
    for (int b = 6; b >= 0; --b) {
        auto* r = new QRadioButton(QStringLiteral("%1-er").arg(b), panel1);
        r->setObjectName(QStringLiteral("rb%1er").arg(b));
        Klassen[static_cast<size_t>(b)] = r;
        const int i = 6 - b;
        klassen->addWidget(r, i < 3 ? 0 : 1, i < 3 ? i : i - 3);
        connect(r, &QRadioButton::clicked, this, [this] { rb0erClick(); });
    }
    Klassen[6]->setChecked(true);
    leiste->addLayout(klassen);
    leiste->addStretch(1);
    SpeedButton1 = knopf("SpeedButton1", QStringLiteral("Füllen der hellen Bereiche"), QStyle::SP_DialogApplyButton,
                         &TTrefferVerteilungForm::SpeedButton1Click);
    leiste->addWidget(SpeedButton1);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    SpinButton1Up = knopf("SpinButton1Up", QStringLiteral("Pixel vergrößern oder verkleinern"), QStyle::SP_ArrowUp,
                          &TTrefferVerteilungForm::SpinButton1UpClick, QSize(20, 17));
    SpinButton1Down = knopf("SpinButton1Down", QStringLiteral("Pixel vergrößern oder verkleinern"), QStyle::SP_ArrowDown,
                            &TTrefferVerteilungForm::SpinButton1DownClick, QSize(20, 17));
    spin->addWidget(SpinButton1Up);
    spin->addWidget(SpinButton1Down);
    leiste->addLayout(spin);
    VideoHelpBtn = knopf("VideoHelpBtn", QStringLiteral("Video-Hilfe über die Trefferverteilung aufrufen"),
                         QStyle::SP_DialogHelpButton, &TTrefferVerteilungForm::VideoHelpBtnClick);
    leiste->addWidget(VideoHelpBtn);
    auto* bild = new QLabel(panel1);
    bild->setObjectName(QStringLiteral("Image2"));
    bild->setPixmap(StandardBild(style(), QStyle::SP_FileDialogContentsView).pixmap(24, 24));
    leiste->addWidget(bild);

    PB1 = new TVerteilungsBild(this, this);
    PB1->setObjectName(QStringLiteral("PB1"));
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->Add(60, QStringLiteral("Bereich"));
    StatusBar1->Add(80, QStringLiteral("13983816"));
    StatusBar1->Add(70, QStringLiteral("Elemente"));
    StatusBar1->Add(50, QStringLiteral("0"));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(menue);
    l->addWidget(panel1);
    l->addWidget(PB1, 1);
    l->addWidget(StatusBar1);
    setMinimumSize(445, 220);
    setMaximumSize(1000, 1000);
    Platzieren(this, 0, 0, 445, 444);
}

TTrefferVerteilungForm::~TTrefferVerteilungForm() = default;

void TTrefferVerteilungForm::FormCreate() {
    FensterAnmelden(QStringLiteral("TrefferVerteilungForm"), this);
    if (Frameform) Frameform->FensterVerbinden(QStringLiteral("Action8"), this);
    IniLesen([&](const TMemIniFile& ini) { PositionLesen(this, ini, kAbschnitt); });
}

void TTrefferVerteilungForm::FormDestroy() {
    IniSchreiben([&](TMemIniFile& ini) { PositionSchreiben(this, ini, kAbschnitt); });
}

int TTrefferVerteilungForm::Klasse() const {
    for (int b = 0; b <= 6; ++b)
        if (Klassen[static_cast<size_t>(b)]->isChecked()) return b;
    return 6;
}

// ---- the picture ----

void TTrefferVerteilungForm::NeuZeichnen() {
    fNeu = true;
    PB1->update();
}

void TTrefferVerteilungForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    NeuZeichnen();
}

void TTrefferVerteilungForm::warnen() {
    if (Klasse() > 4) return;
    if (AktiveKombinationenZaehlen(Kombinationen) > 1000000)
        Meldungen::ShowMessage(QStringLiteral("Die Anzahl darzustellender Treffer ist eventuell zu groß!\n"
                                              "Die Darstellung kann einige Zeit in Anspruch nehmen!"),
                               this);
}

void TTrefferVerteilungForm::neuAufWunsch() {
    warnen();
    NeuZeichnen();
}

void TTrefferVerteilungForm::pb1Paint() {
    const uint32_t farbe = hintergrund();
    if (fNeu || farbe != fHintergrund || (AnzahlKombinationen > 0 && (fV.Breite() != PB1->width() || fV.Hoehe() != PB1->height()))) {
        fNeu = false;
        fHintergrund = farbe;
        const int32_t gezeichnet = fV.Zeichnen(Kombinationen, Klasse(), PB1->width(), PB1->height(), farbe);
        StatusBar1->Panels(1)->setText(QString::number(AnzahlKombinationen));
        StatusBar1->Panels(3)->setText(QString::number(gezeichnet));
        StatusBar1->Repaint();
    }
    QPainter p(PB1);
    p.fillRect(PB1->rect(), QColor::fromRgb(farbe));
    if (fV.Breite() > 0 && fV.Hoehe() > 0) {
        const QImage bild(reinterpret_cast<const uchar*>(fV.Bild()), fV.Breite(), fV.Hoehe(), fV.Breite() * 4,
                          QImage::Format_RGB32);
        p.drawImage(0, 0, bild);
    }
}

// ---- buttons ----

void TTrefferVerteilungForm::NeuBerechnenBtnClick() {
    if (TrefferRueckstandModus != 0) {
        Meldungen::ShowMessage(QStringLiteral("Die Sechserverteilung kann nicht aus den Trefferrückständen berechnet "
                                              "werden!\nErstellen Sie ein neues Projekt oder laden Sie ein Projekt!"),
                               this);
        return;
    }
    neuAufWunsch();
}

void TTrefferVerteilungForm::AnwendenBtnClick() {
    if (!TabelleAenderbar()) return;
    fV.Anwenden(Kombinationen);
    KombinationenGeaendert();
    Dienste::ProjektNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
}

void TTrefferVerteilungForm::SpeedButton1Click() {
    fV.Fuellen();
    PB1->update();
}

void TTrefferVerteilungForm::SpinButton1UpClick() {
    fV.PixelGroesser();
    neuAufWunsch();
}

void TTrefferVerteilungForm::SpinButton1DownClick() {
    fV.PixelKleiner();
    neuAufWunsch();
}

void TTrefferVerteilungForm::rb0erClick() { neuAufWunsch(); }

// ---- painting ----

void TTrefferVerteilungForm::PB1MouseDown(Qt::MouseButton b, const QPoint& p) {
    if (b != Qt::LeftButton || p.x() - fV.PixelBreite < TTrefferVerteilung::kRand) return;
    MouseDown = true;
    fV.Malen(p.x(), p.y());
    PB1->update();
}

void TTrefferVerteilungForm::PB1MouseMove(const QPoint& p) {
    if (!MouseDown) return;
    fV.Malen(p.x(), p.y());
    PB1->update();
}

void TTrefferVerteilungForm::PB1MouseUp(Qt::MouseButton b) {
    if (b == Qt::LeftButton) MouseDown = false;
}

void TTrefferVerteilungForm::HilfeClick() {
    Hilfe::Oeffnen(kHilfeThema, this);
}

void TTrefferVerteilungForm::VideoHelpBtnClick() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe ") + windowTitle(), 69);
}
