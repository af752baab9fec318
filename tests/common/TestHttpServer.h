#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: each path answers as configured
// (status and body, a body cut short, or no answer at all). It runs in the test's
// own event loop, so a request made with a local event loop is served.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

class TestHttpServer : public QObject {
public:
    enum class Art { Normal, Abgeschnitten, Haengen };
    struct Antwort {
        int status = 200;
        QByteArray body;
        Art art = Art::Normal;
    };

    TestHttpServer();
    ~TestHttpServer() override;

    void Setze(const QString& pfad, const Antwort& a) { fRouten.insert(pfad, a); }
    void Setze(const QString& pfad, int status, const QByteArray& body, Art art = Art::Normal) {
        Setze(pfad, Antwort{status, body, art});
    }
    // "http://127.0.0.1:<port>"
    QString Basis() const;
    // The paths requested so far.
    const QStringList& Anfragen() const { return fAnfragen; }

private:
    void lesen(QTcpSocket* s);
    QTcpServer* fServer;
    QHash<QString, Antwort> fRouten;
    QStringList fAnfragen;
    QHash<QTcpSocket*, QByteArray> fPuffer;
};
