#include "common/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

TestHttpServer::TestHttpServer() : fServer(new QTcpServer(this)) {
    fServer->listen(QHostAddress::LocalHost, 0);
    connect(fServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = fServer->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                fPuffer.remove(s);
                s->deleteLater();
            });
        }
    });
}

TestHttpServer::~TestHttpServer() = default;

QString TestHttpServer::Basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(fServer->serverPort()); }

void TestHttpServer::lesen(QTcpSocket* s) {
    QByteArray& p = fPuffer[s];
    p += s->readAll();
    const qsizetype ende = p.indexOf("\r\n\r\n");
    if (ende < 0) return;
    const QList<QByteArray> ersteZeile = p.left(p.indexOf("\r\n")).split(' ');
    p.clear();
    const QString pfad = ersteZeile.size() >= 2 ? QString::fromLatin1(ersteZeile[1]) : QString();
    fAnfragen << pfad;
    const auto it = fRouten.constFind(pfad);
    const Antwort a = it == fRouten.constEnd() ? Antwort{404, "<html>Not Found</html>", Art::Normal} : *it;
    if (a.art == Art::Haengen) return;  // never answers
    QByteArray kopf = "HTTP/1.1 " + QByteArray::number(a.status) + (a.status == 200 ? " OK" : " Status") + "\r\n";
    kopf += "Content-Type: text/plain\r\n";
    const qsizetype laenge = a.art == Art::Abgeschnitten ? a.body.size() * 2 + 10 : a.body.size();
    kopf += "Content-Length: " + QByteArray::number(laenge) + "\r\n";
    kopf += "Connection: close\r\n\r\n";
    s->write(kopf);
    s->write(a.body);
    s->flush();
    s->disconnectFromHost();
}
