#pragma once
// The help window: shows the help pages (short HTML pages in the install folder) in
// the program itself, follows their links, goes back and forward through the pages
// seen, and has a contents page that lists every topic the program names. One window
// serves every call (Hilfe::Oeffnen); web addresses in a page open in the browser.
#include <QSize>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QToolButton;

// The browser of the help window: a missing page comes back as a page that says so
// and names it; the contents page is made from the topics named so far.
class THilfeBrowser : public QTextBrowser {
public:
    explicit THilfeBrowser(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

    // The addresses of the contents page and of the page that names a missing one.
    static QUrl InhaltAdresse();
    static QUrl FehltAdresse(const QString& seite);
    // The page named by FehltAdresse (or the missing local file); empty for a page
    // that is there.
    static QString FehlendeSeite(const QUrl& adresse);
};

class THilfeFenster : public QWidget {
public:
    // The size it opens with (without the window manager's frame).
    static constexpr QSize kGroesse{760, 600};
    // The least it can be made (without the frame): the buttons and a few lines of a page.
    static constexpr QSize kMindestgroesse{360, 240};

    THilfeFenster();

    // Shows the page at that path (absolute), or the text that it is missing.
    void SeiteZeigen(const QString& pfad);
    // Shows that the page named (a topic that names no page) is missing.
    void FehltZeigen(const QString& seite);
    void InhaltZeigen();

    // The local file of the page shown; empty for the contents page and for a
    // missing page.
    QString Seite() const;
    // The page that was asked for and is missing; empty when a page is shown.
    QString FehlendeSeite() const;
    bool InhaltGezeigt() const { return Browser->source() == THilfeBrowser::InhaltAdresse(); }

    THilfeBrowser* Browser = nullptr;
    QToolButton* ZurueckBtn = nullptr;
    QToolButton* VorBtn = nullptr;
    QToolButton* InhaltBtn = nullptr;

private:
    void verweisGeklickt(const QUrl& verweis);
    void titelSetzen();
    void zeigen(const QUrl& adresse);
};
