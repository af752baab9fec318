#include "shell/Linkliste.h"

#include "platform/Ansi.h"
#include "platform/Http.h"
#include "platform/Plattform.h"
#include "shell/Globals.h"

int LinklisteZeitlimitMs = 10000;

bool IstOnline() { return Plattform::IstOnline(); }

QStringList LinklistenZeilen(const QByteArray& text) {
    QStringList zeilen;
    const QString t = Ansi::zuText(text);
    qsizetype anfang = 0;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        if (c != QChar('\r') && c != QChar('\n')) continue;
        zeilen << t.mid(anfang, i - anfang);
        if (c == QChar('\r') && i + 1 < n && t[i + 1] == QChar('\n')) ++i;
        anfang = i + 1;
    }
    if (anfang < n) zeilen << t.mid(anfang);
    return zeilen;
}

QString LadeLinkliste() {
    QString fehler;
    bool fehlgeschlagen = false;
    if (LinklisteGeladen == 0 && IstOnline()) {
        LinklisteGeladen = 1;
        const Plattform::HttpErgebnis e =
            Plattform::HttpGet(Plattform::DownloadUrl(kLinklistePfad), LinklisteZeitlimitMs);
        Linkliste.clear();
        if (e.ok) {
            Linkliste = LinklistenZeilen(e.daten);
        } else {
            fehlgeschlagen = true;
            fehler = e.fehler.isEmpty() ? QStringLiteral("Die Linkliste konnte nicht geladen werden.") : e.fehler;
        }
    }
    // the length of the list's text, its lines joined with line breaks
    qsizetype laenge = 0;
    for (const QString& z : Linkliste) laenge += z.size();
    if (Linkliste.size() > 1) laenge += 2 * (Linkliste.size() - 1);
    if (laenge <= 70 || fehlgeschlagen) LinklisteGeladen = 0;
    return fehler;
}

QString LinklistenAdresse(const QStringList& liste, int zeile) {
    if (zeile < 0 || zeile >= liste.size()) return QString();
    QString adresse = liste[zeile];
    adresse.replace(QChar('"'), QStringLiteral("%22"));
    return adresse;
}
