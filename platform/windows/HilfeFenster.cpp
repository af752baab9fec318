#include "platform/windows/HilfeFenster.h"

#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kSchema = QStringLiteral("brisolanter-hilfe");
const QString kTitel = QStringLiteral("Brisolanter Hilfe");

// Text for HTML.
QString html(const QString& s) { return s.toHtmlEscaped(); }

QString seitenRahmen(const QString& titel, const QString& inhalt) {
    return QStringLiteral("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body>%2</body></html>")
        .arg(html(titel), inhalt);
}

QString fehltSeite(const QString& seite) {
    return seitenRahmen(QStringLiteral("Seite nicht gefunden"),
                        QStringLiteral("<h1>Seite nicht gefunden</h1><p>Die Hilfeseite „%1“ ist nicht vorhanden.</p>"
                                       "<p>Ist die Hilfe von Brisolanter installiert? Über den Knopf „Inhalt“ "
                                       "erreichen Sie die vorhandenen Seiten.</p>")
                            .arg(html(seite)));
}

// The title of a help page (its <title>), or its path when it has none or is missing.
QString seitenTitel(const QString& pfad, const QString& seite) {
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly)) {
        static const QRegularExpression titel(QStringLiteral("<title>([^<]*)</title>"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = titel.match(QString::fromUtf8(f.read(64 * 1024)));
        if (m.hasMatch() && !m.captured(1).trimmed().isEmpty()) return m.captured(1).trimmed();
    }
    return seite;
}

QString inhaltSeite() {
    struct TEintrag {
        QString titel, pfad, seite;
    };
    std::vector<TEintrag> eintraege;
    for (const QString& thema : Hilfe::GenannteThemen()) {
        const QString seite = THilfethema(thema).Seite();
        if (seite.isEmpty()) continue;
        const QString pfad = Hilfe::Ordner() + seite;
        if (std::any_of(eintraege.begin(), eintraege.end(), [&](const TEintrag& e) { return e.pfad == pfad; })) continue;
        eintraege.push_back({seitenTitel(pfad, seite), pfad, seite});
    }
    std::sort(eintraege.begin(), eintraege.end(), [](const TEintrag& a, const TEintrag& b) {
        const int c = QString::localeAwareCompare(a.titel, b.titel);
        return c != 0 ? c < 0 : a.seite < b.seite;
    });
    QString liste;
    for (const TEintrag& e : eintraege)
        liste += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                     .arg(html(QUrl::fromLocalFile(e.pfad).toString(QUrl::FullyEncoded)), html(e.titel));
    return seitenRahmen(QStringLiteral("Inhalt"), QStringLiteral("<h1>Inhalt</h1><p>Die Hilfeseiten von Brisolanter:"
                                                                 "</p><ul>%1</ul>")
                                                      .arg(liste));
}

} // namespace

// ---- the browser ----

THilfeBrowser::THilfeBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("Browser"));
    // links are followed by the window: pages in the browser, web addresses outside
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // what hilfe.css says, in the rich text's own terms
    document()->setDefaultStyleSheet(QStringLiteral("dt { font-weight: bold; margin-top: 6px; } "
                                                    "body { margin: 8px; } h1 { margin-bottom: 6px; }"));
}

QUrl THilfeBrowser::InhaltAdresse() {
    QUrl u;
    u.setScheme(kSchema);
    u.setPath(QStringLiteral("inhalt"));
    return u;
}

QUrl THilfeBrowser::FehltAdresse(const QString& seite) {
    QUrl u;
    u.setScheme(kSchema);
    u.setPath(QStringLiteral("fehlt"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("seite"), seite);
    u.setQuery(q);
    return u;
}

QString THilfeBrowser::FehlendeSeite(const QUrl& adresse) {
    if (adresse.scheme() == kSchema && adresse.path() == QLatin1String("fehlt"))
        return QUrlQuery(adresse).queryItemValue(QStringLiteral("seite"), QUrl::FullyDecoded);
    if (adresse.isLocalFile() && !QFileInfo(adresse.toLocalFile()).isFile()) return adresse.toLocalFile();
    return QString();
}

QVariant THilfeBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource) {
        if (name == InhaltAdresse()) return inhaltSeite();
        const QString fehlt = FehlendeSeite(name);
        if (!fehlt.isEmpty()) return fehltSeite(fehlt);
        if (name.scheme() == kSchema) return fehltSeite(name.toString());
    }
    return QTextBrowser::loadResource(type, name);
}

// ---- the window ----

THilfeFenster::THilfeFenster() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(kTitel);
    setMinimumSize(kMindestgroesse);
    resize(kGroesse);
    // Escape closes it, also when it belongs to a dialog (the dialog stays open)
    auto* schliessen = new QAction(this);
    schliessen->setShortcut(QKeySequence(Qt::Key_Escape));
    schliessen->setShortcutContext(Qt::WindowShortcut);
    addAction(schliessen);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    auto knopf = [this](const char* name, const QString& text, QStyle::StandardPixmap bild) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setIcon(style()->standardIcon(bild));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    ZurueckBtn = knopf("ZurueckBtn", QStringLiteral("Zurück"), QStyle::SP_ArrowBack);
    VorBtn = knopf("VorBtn", QStringLiteral("Vorwärts"), QStyle::SP_ArrowForward);
    InhaltBtn = knopf("InhaltBtn", QStringLiteral("Inhalt"), QStyle::SP_DirHomeIcon);
    ZurueckBtn->setEnabled(false);
    VorBtn->setEnabled(false);
    Browser = new THilfeBrowser(this);

    auto* leiste = new QHBoxLayout;
    leiste->setContentsMargins(4, 2, 4, 2);
    leiste->addWidget(ZurueckBtn);
    leiste->addWidget(VorBtn);
    leiste->addWidget(InhaltBtn);
    leiste->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addLayout(leiste);
    l->addWidget(Browser, 1);

    connect(ZurueckBtn, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(VorBtn, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(InhaltBtn, &QToolButton::clicked, this, [this] { InhaltZeigen(); });
    connect(Browser, &QTextBrowser::backwardAvailable, ZurueckBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, VorBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { verweisGeklickt(u); });
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] { titelSetzen(); });
}

void THilfeFenster::zeigen(const QUrl& adresse) {
    // the same page again: from the file as it is now (it may have been installed since)
    if (Browser->source() == adresse)
        Browser->reload();
    else
        Browser->setSource(adresse);
    titelSetzen();
}

void THilfeFenster::SeiteZeigen(const QString& pfad) { zeigen(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath())); }

void THilfeFenster::FehltZeigen(const QString& seite) { zeigen(THilfeBrowser::FehltAdresse(seite)); }

void THilfeFenster::InhaltZeigen() { zeigen(THilfeBrowser::InhaltAdresse()); }

QString THilfeFenster::Seite() const {
    const QUrl u = Browser->source();
    return u.isLocalFile() && FehlendeSeite().isEmpty() ? u.toLocalFile() : QString();
}

QString THilfeFenster::FehlendeSeite() const { return THilfeBrowser::FehlendeSeite(Browser->source()); }

void THilfeFenster::titelSetzen() {
    const QString t = Browser->documentTitle();
    setWindowTitle(t.isEmpty() ? kTitel : kTitel + QStringLiteral(" - ") + t);
}

void THilfeFenster::verweisGeklickt(const QUrl& verweis) {
    const QUrl ziel = Browser->source().resolved(verweis);
    const QString schema = ziel.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https")) {
        Meldungen::ImBrowserOeffnen(ziel.toString(QUrl::FullyEncoded), this);
        return;
    }
    // a place in the page shown, another page, or the contents
    if (ziel.isLocalFile() || ziel.scheme() == kSchema) Browser->setSource(ziel);
}
