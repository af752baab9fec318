#include "project/Projektnotizen.h"

#include <QFileInfo>
#include <QtEndian>

QString ProjektInfoStandardText(const QString& projektPfad) {
    return QFileInfo(projektPfad).fileName() + QStringLiteral("\r\nGeben Sie hier Notizen über Ihr Projekt ein!");
}

QByteArray NotizenBlock(const QString& text) {
    QByteArray block(kNotizenBytes, '\0');
    const qsizetype n = std::min<qsizetype>(text.size(), kNotizenEinheiten);
    auto* out = reinterpret_cast<uchar*>(block.data());
    for (qsizetype i = 0; i < n; ++i) qToLittleEndian<quint16>(text.at(i).unicode(), out + 2 * i);
    return block;
}

QString NotizenAusBlock(const char* block) {
    const auto* in = reinterpret_cast<const uchar*>(block);
    QString text;
    for (int i = 0; i < kNotizenEinheiten; ++i) {
        const quint16 u = qFromLittleEndian<quint16>(in + 2 * i);
        if (u == 0) break;
        text.append(QChar(u));
    }
    return text;
}
