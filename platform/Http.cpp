/*
 * Fetches a URL with a GET that blocks its caller: a local event loop runs until the reply has
 * finished, while the body is gathered piece by piece into the result. A separate timer limits the
 * whole transfer. Afterwards the outcome is judged in a fixed order (total time-out, network
 * error, HTTP status, body length), and the first that applies gives the error text.
 */
#include "platform/Http.h"

#include "platform/Leerlauf.h"
#include "platform/Plattform.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace Plattform {

QString DownloadUrl(const QString& pfad) { return DownloadServer() + pfad; }

namespace {

// A body shorter than its announced length: the connection closed early, which the
// network layer does not always report as an error. (Compressed bodies are
// announced in their compressed length: not checked.)
bool unvollstaendig(QNetworkReply* reply, const QByteArray& daten) {
    const QVariant laenge = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray kodierung = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // Without a usable length nothing can be compared, so the body counts as complete. With 1000
    // bytes announced and 600 received the result is true.
    if (!laenge.isValid() || !(kodierung.isEmpty() || kodierung == "identity")) return false;
    return daten.size() < laenge.toLongLong();
}

} // namespace

HttpErgebnis HttpGet(const QString& url, int zeitlimitMs, const HttpFortschritt& fortschritt) {
    HttpErgebnis e;
    const QUrl u(url);
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) {
        e.fehler = QStringLiteral("Ungültige Adresse: ") + url;
        return e;
    }
    Leerlauf::Sperre keinLeerlauf;
    QNetworkAccessManager nam;
    QNetworkRequest req(u);
    req.setTransferTimeout(zeitlimitMs);
    QNetworkReply* reply = nam.get(req);
    QEventLoop loop;
    QTimer gesamt;
    gesamt.setSingleShot(true);
    bool zeitAbgelaufen = false;
    QObject::connect(&gesamt, &QTimer::timeout, &loop, [&] {
        // Set before abort(), which itself finishes the reply with an error; the flag lets the
        // time-out be told instead of a cancelled operation.
        zeitAbgelaufen = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { e.daten += reply->readAll(); });
    if (fortschritt)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 a, qint64 b) { fortschritt(a, b); });
    // The transfer time-out starts again whenever data moves, so a slow trickle could go on
    // without end; 15000 ms gives 150 s for the whole.
    gesamt.start(zeitlimitMs * 10);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Fetches what arrived after the last readyRead. An aborted reply is closed and can't be read.
    if (reply->isOpen()) e.daten += reply->readAll();
    e.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (zeitAbgelaufen) {
        e.fehler = QStringLiteral("Zeitüberschreitung");
    } else if (reply->error() != QNetworkReply::NoError) {
        e.fehler = reply->errorString();
    } else if (e.status < 200 || e.status > 299) {
        e.fehler = QStringLiteral("HTTP-Status %1").arg(e.status);
    } else if (unvollstaendig(reply, e.daten)) {
        e.fehler = QStringLiteral("Die Antwort kam nicht vollständig an");
    } else {
        e.ok = true;
    }
    delete reply;
    return e;
}

} // namespace Plattform
