#include "project/windows/KleineDialoge.h"

#include "platform/windows/Hilfe.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/ZahlFeld.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QScreen>
#include <algorithm>

TGeheZuZeileDlg* GeheZuZeileDlg = nullptr;
TZufaelligeForm* ZufaelligeForm = nullptr;
Tsicher3richtigeDlg* sicher3richtigeDlg = nullptr;
TVerteilungForm* VerteilungForm = nullptr;
TXteDeaktivierenForm* XteDeaktivierenForm = nullptr;
TBlockzahlenAuswahlDlg* BlockzahlenAuswahlDlg = nullptr;
TVervielfaeltigenForm* VervielfaeltigenForm = nullptr;

namespace {

using Platz = TZahlDialogArt::Platz;

// The explanation: read-only, blue, optionally with room beside the text.
class TErklaerung : public QPlainTextEdit {
public:
    TErklaerung(QWidget* parent, bool raender) : QPlainTextEdit(parent) {
        if (raender) setViewportMargins(10, 0, 10, 0);
    }
};

} // namespace

TZahlDialog::TZahlDialog(const TZahlDialogArt& art) : fPlatz(art.platz) {
    setObjectName(QLatin1String(art.name));
    setWindowTitle(QString::fromUtf16(art.titel));
    // a dialog border without border icons: closed by its buttons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    if (art.schrift) {
        QFont f(QLatin1String(art.schrift));
        f.setPixelSize(art.schriftHoehe);
        setFont(f);
    }
    auto* memo = new TErklaerung(this, art.memoRaender);
    Memo1 = memo;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    QFont memoSchrift(QStringLiteral("MS Sans Serif"));
    memoSchrift.setPixelSize(11);
    Memo1->setFont(memoSchrift);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, Qt::blue);
    if (!art.memoFensterfarbe) p.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(p);
    if (!art.memoRahmen) Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPlainText(QString::fromUtf16(art.text));

    // The layout is that of the designed font; where this font is wider or taller, the
    // explanation grows so that its lines stay whole, and the controls beside and
    // below it move along.
    const QFontMetrics fm(memoSchrift);
    const QStringList zeilen = Memo1->toPlainText().split(QChar('\n'));
    int textBreite = 0;
    for (const QString& z : zeilen) textBreite = std::max(textBreite, fm.horizontalAdvance(z));
    const int rand = 2 * Memo1->frameWidth() + 2 * static_cast<int>(Memo1->document()->documentMargin()) + 4;
    const int dx = std::max(0, textBreite + rand + (art.memoRaender ? 20 : 0) - art.memo.w);
    const int dy = std::max(0, static_cast<int>(zeilen.size()) * fm.lineSpacing() + rand - art.memo.h);
    Memo1->setGeometry(art.memo.x, art.memo.y, art.memo.w + dx, art.memo.h + dy);
    setFixedSize(art.breite + dx, art.hoehe + dy);

    SpinEdit1 = new TZahlFeld(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(art.spin.x + dx, art.spin.y, art.spin.w, art.spin.h);
    SpinEdit1->SetBounds(art.von, art.bis);
    SpinEdit1->SetValue(art.wert);
    SpinEdit1->SetMaxLength(art.ziffern);
    SpinEdit1->OnKeyPress = TZahlFeld::NurZiffern;

    auto knopf = [&](const char* name, const QString& text, const TZahlDialogArt::Rechteck& r) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r.x + dx, r.y + dy, r.w, r.h);
        if (art.knopfSchrift) b->setFont(QFont(QLatin1String(art.knopfSchrift)));
        return b;
    };
    OKKnopf = knopf(art.okName, QStringLiteral("&OK"), art.ok);
    OKKnopf->setDefault(true);
    connect(OKKnopf, &QPushButton::clicked, this, &TZahlDialog::accept);
    if (art.abbruchName) {
        AbbruchKnopf = knopf(art.abbruchName, QStringLiteral("&Abbruch"), art.abbruch);
        connect(AbbruchKnopf, &QPushButton::clicked, this, &TZahlDialog::reject);
    }
    SpinEdit1->setFocus();
}

void TZahlDialog::accept() {
    SpinEdit1->SetValue(SpinEdit1->Eingabe(fGezeigt));
    QDialog::accept();
}

void TZahlDialog::reject() {
    if (AbbruchKnopf) QDialog::reject();
}

void TZahlDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    fGezeigt = SpinEdit1->Value();
    QRect bereich;
    QWidget* haupt = Anwendung::Hauptfenster();
    if (fPlatz == Platz::Hauptfenstermitte && haupt && haupt != this) {
        bereich = haupt->frameGeometry();
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        bereich = s->availableGeometry();
    }
    if (bereich.isValid()) move(bereich.center() - rect().center());
}

namespace {

// clang-format off
const TZahlDialogArt kGeheZuZeile = {
    "GeheZuZeileDlg", u"Gehe zur Zeile im Projektfenster", Platz::Bildschirmmitte, 420, 133,
    u"\nBitte geben Sie eine Zeilennummer ein, zu der im \nProjektfenster gesprungen werden soll !\n\n"
    u"Vorgabe ist jetzt die Mitte des Projektes !",
    {8, 8, 289, 111}, true, false, true,
    {310, 8, 91, 22}, 1, 13983816, 6991908, 8,
    "Button1", {310, 94, 91, 25}, "Button2", {310, 63, 91, 25}, nullptr, nullptr, 0};

const THilfethema kZufaelligeHilfe(QStringLiteral("Brisolanter.chm::/zufaellige/zufaellige.html"));

const TZahlDialogArt kZufaellige = {
    "ZufaelligeForm", u"Zufällige Kombinationen auswählen", Platz::Hauptfenstermitte, 416, 141,
    u"\nBitte geben Sie ein wieviele zufällige Kombinationen \naus den Kombinationen im Projektfenster ermittelt \n"
    u"werden sollen. Ist das Projektfenster leer, so werden \nQuotenoptimierte Kombinationen erstellt und die \n"
    u"zufälligen Kombinationen aus diesen ermittelt. \n\nVorgabe sind 12 (Ein Lottoschein).",
    {10, 8, 295, 121}, true, false, true,
    {320, 8, 83, 22}, 1, 13983816, 12, 8,
    "Button1", {320, 65, 83, 25}, "Button2", {320, 96, 83, 25}, "Segoe UI", nullptr, 0};

const TZahlDialogArt kSicher3 = {
    "sicher3richtigeDlg", u"Sicher 3 Richtige Systemauswahl", Platz::Bildschirmmitte, 376, 130,
    u"Um unterschiedliche Systeme erzeugen zu \nkönnen ist es erforderlich eine Zahl zwischen \n"
    u"1 und 50 000 000 auszuwählen oder einzugeben.\n\nAnhand dieser Zahl wird dann ein System \n"
    u"erstellt in dem mindestens ein Dreier getroffen wird.\nJe höher die Zahl desto länger dauert die Ermittlung!",
    {8, 12, 255, 103}, false, true, false,
    {274, 12, 89, 22}, 1, 50000000, 50000000, 8,
    "OKBtn", {274, 90, 88, 25}, nullptr, {0, 0, 0, 0}, nullptr, nullptr, 0};

const TZahlDialogArt kVerteilung = {
    "VerteilungForm", u"Gleiche Verteilung in 8 Kombis", Platz::Bildschirmmitte, 395, 135,
    u"\nBestimmen Sie eine der 49 Zahlen die Sie\nausschließen möchten.\n\nFür das Erzeugen der Kombinationen mit \n"
    u"gleicher Verteilung werden nur 48 Zahlen\nbenötigt.",
    {12, 12, 261, 109}, true, false, true,
    {296, 12, 85, 22}, 1, 49, 25, 2,
    "Button1", {296, 65, 85, 25}, "OKBtn", {296, 96, 85, 25}, nullptr, nullptr, 0};

const TZahlDialogArt kXteDeaktivieren = {
    "XteDeaktivierenForm", u"Jede X-te Kombination deaktivieren", Platz::Hauptfenstermitte, 431, 134,
    u"\nWählen Sie welche X-te Kombi deaktiviert werden soll.\nWerte zwischen 2 und 13983816 sind möglich.\n\n"
    u"Die Kombinationen im Projektfenster sollten aktiviert \nsein damit diese Funktion sie deaktivieren kann.\n"
    u"Bereits deaktivierte Kombinationen bleiben deaktiviert.  ",
    {8, 12, 305, 109}, true, false, true,
    {324, 12, 89, 22}, 2, 13983816, 2, 8,
    "OKBtn", {324, 65, 89, 25}, "Button1", {324, 96, 89, 25}, nullptr, nullptr, 0};

const TZahlDialogArt kBlockzahlen = {
    "BlockzahlenAuswahlDlg", u"Blockzahlen auswählen", Platz::Hauptfenstermitte, 386, 121,
    u"Wählen Sie aus wieviele Blockkombis erzeugt werden \nsollen. Werte zwischen 2 und 13983816 sind möglich.\n\n"
    u"Die Kombinationen im Projektfenster sollten aktiviert \nsein damit diese Funktion sie deaktivieren kann.\n"
    u"Bereits deaktivierte Kombinationen bleiben deaktiviert.  ",
    {8, 12, 267, 95}, false, false, false,
    {284, 12, 89, 22}, 2, 13983816, 12, 8,
    "OKBtn", {284, 52, 89, 25}, "Button1", {284, 83, 89, 25}, nullptr, nullptr, 0};

const TZahlDialogArt kVervielfaeltigen = {
    "VervielfaeltigenForm", u"Kombinationen vervielfältigen", Platz::Hauptfenstermitte, 416, 135,
    u"\nBitte geben Sie ein wie oft die Aktivierten Kombinationen\nim Projektfenster verfielfältigt werden sollen.\n"
    u"Die eingegebene Zahl ist die Gesammtanzahl der Kopien\nnach dem vervielfältigen.\n\nVorgabe sind 2 (Verdoppeln).",
    {8, 8, 297, 113}, true, false, true,
    {320, 8, 83, 22}, 2, 13983816, 2, 8,
    "Button1", {320, 65, 83, 25}, "Button2", {320, 96, 83, 25}, nullptr, "Segoe UI", 12};
// clang-format on

} // namespace

TGeheZuZeileDlg::TGeheZuZeileDlg() : TZahlDialog(kGeheZuZeile) {}
TZufaelligeForm::TZufaelligeForm() : TZahlDialog(kZufaellige) {
    // F1 opens the dialog's help page
    auto* hilfe = new QAction(this);
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(hilfe);
    connect(hilfe, &QAction::triggered, this, [this] { Hilfe::Oeffnen(kZufaelligeHilfe, this); });
}
Tsicher3richtigeDlg::Tsicher3richtigeDlg() : TZahlDialog(kSicher3) {}
TVerteilungForm::TVerteilungForm() : TZahlDialog(kVerteilung) {}
TXteDeaktivierenForm::TXteDeaktivierenForm() : TZahlDialog(kXteDeaktivieren) {}
TBlockzahlenAuswahlDlg::TBlockzahlenAuswahlDlg() : TZahlDialog(kBlockzahlen) {}
TVervielfaeltigenForm::TVervielfaeltigenForm() : TZahlDialog(kVervielfaeltigen) {}
