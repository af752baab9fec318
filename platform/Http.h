#pragma once
// Plain HTTP GET on the GUI thread: the call returns when the answer is complete,
// failed, or the time-out passed. While it waits, pending events other than user
// input are processed (repaints), but no idle pass runs.
#include <QByteArray>
#include <QString>
#include <functional>

namespace Plattform {

struct HttpErgebnis {
    bool ok = false;        // transfer complete and status 2xx
    int status = 0;         // HTTP status, 0 when no answer came
    QByteArray daten;       // the body received (also what came before a failure)
    QString fehler;         // readable reason when !ok
};

// Progress: bytes received, bytes expected (-1 unknown).
using HttpFortschritt = std::function<void(qint64, qint64)>;

// The default time-out: no byte for this long, or the whole transfer longer than
// 10 times this, ends the request.
inline constexpr int kHttpZeitlimitMs = 15000;

HttpErgebnis HttpGet(const QString& url, int zeitlimitMs = kHttpZeitlimitMs,
                     const HttpFortschritt& fortschritt = {});

// The download server's address for a path such as "/download/losa.txt".
QString DownloadUrl(const QString& pfad);

} // namespace Plattform
