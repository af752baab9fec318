#include "common/PdfText.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

namespace {

struct Objekt {
    QByteArray dict;
    QByteArray stream;
};

QByteArray entpacken(const QByteArray& roh) {
    QByteArray mitLaenge(4, '\0');
    qToBigEndian<quint32>(1u << 20, mitLaenge.data());
    mitLaenge += roh;
    return qUncompress(mitLaenge);
}

QHash<int, Objekt> objekteLesen(const QByteArray& pdf) {
    QHash<int, Objekt> objekte;
    static const QRegularExpression kopf(QStringLiteral("(\\d+) 0 obj"));
    const QString alles = QString::fromLatin1(pdf);
    qsizetype pos = 0;
    while (true) {
        const auto m = kopf.match(alles, pos);
        if (!m.hasMatch()) break;
        const qsizetype start = m.capturedEnd();
        const qsizetype ende = pdf.indexOf("endobj", start);
        if (ende < 0) break;
        QByteArray inhalt = pdf.mid(start, ende - start);
        Objekt o;
        const qsizetype s = inhalt.indexOf("stream\n");
        if (s >= 0) {
            o.dict = inhalt.left(s);
            QByteArray daten = inhalt.mid(s + 7);
            daten.truncate(daten.lastIndexOf("endstream"));
            o.stream = o.dict.contains("/FlateDecode") ? entpacken(daten) : daten;
        } else {
            o.dict = inhalt;
        }
        objekte.insert(m.captured(1).toInt(), o);
        pos = ende + 6;
    }
    return objekte;
}

int verweis(const QByteArray& dict, const char* schluessel) {
    const QRegularExpression re(QString::fromLatin1(schluessel) + QStringLiteral("\\s+(\\d+) 0 R"));
    const auto m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

uint hex(const QString& h) { return h.toUInt(nullptr, 16); }

// glyph -> text of a ToUnicode map
QHash<uint, QString> unicodeKarte(const QByteArray& cmap) {
    QHash<uint, QString> karte;
    const QString t = QString::fromLatin1(cmap);
    auto utf16 = [](const QString& h) {
        QString s;
        for (int i = 0; i + 4 <= h.size(); i += 4) s += QChar(static_cast<char16_t>(h.mid(i, 4).toUInt(nullptr, 16)));
        return s;
    };
    static const QRegularExpression bereich(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression einzel(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression hexWert(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (const QString& block : t.split(QStringLiteral("beginbfrange")).mid(1)) {
        const QString teil = block.left(block.indexOf(QStringLiteral("endbfrange")));
        for (auto it = bereich.globalMatch(teil); it.hasNext();) {
            const auto m = it.next();
            const uint a = hex(m.captured(1)), b = hex(m.captured(2));
            const QString ziel = m.captured(3);
            if (ziel.startsWith('[')) {
                uint g = a;
                for (auto h = hexWert.globalMatch(ziel); h.hasNext() && g <= b; ++g) karte.insert(g, utf16(h.next().captured(1)));
            } else {
                const uint start = hex(ziel.mid(1, ziel.size() - 2));
                for (uint g = a; g <= b; ++g) karte.insert(g, QString(QChar(static_cast<char16_t>(start + g - a))));
            }
        }
    }
    for (const QString& block : t.split(QStringLiteral("beginbfchar")).mid(1)) {
        const QString teil = block.left(block.indexOf(QStringLiteral("endbfchar")));
        for (auto it = einzel.globalMatch(teil); it.hasNext();) {
            const auto m = it.next();
            karte.insert(hex(m.captured(1)), utf16(m.captured(2)));
        }
    }
    return karte;
}

} // namespace

QStringList PdfSeitenTexte(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QHash<int, Objekt> objekte = objekteLesen(f.readAll());

    // font object -> its glyph map
    QHash<int, QHash<uint, QString>> schriften;
    for (auto it = objekte.cbegin(); it != objekte.cend(); ++it) {
        const int tu = verweis(it->dict, "/ToUnicode");
        if (tu >= 0 && objekte.contains(tu)) schriften.insert(it.key(), unicodeKarte(objekte.value(tu).stream));
    }
    // pages in the order of the page tree
    QList<int> seiten;
    for (auto it = objekte.cbegin(); it != objekte.cend(); ++it)
        if (it->dict.contains("/Type /Pages")) {
            const QByteArray kids = it->dict.mid(it->dict.indexOf("/Kids"));
            static const QRegularExpression ref(QStringLiteral("(\\d+) 0 R"));
            const QString liste = QString::fromLatin1(kids.left(kids.indexOf(']')));
            for (auto r = ref.globalMatch(liste); r.hasNext();) seiten << r.next().captured(1).toInt();
        }

    QStringList texte;
    static const QRegularExpression fontEintrag(QStringLiteral("/(F\\d+)\\s+(\\d+) 0 R"));
    static const QRegularExpression befehl(QStringLiteral("/(F\\d+)\\s+[-0-9.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj|(ET)"));
    for (int s : seiten) {
        const Objekt& seite = objekte.value(s);
        const int res = verweis(seite.dict, "/Resources");
        QHash<QString, int> fontNamen;
        for (auto it = fontEintrag.globalMatch(QString::fromLatin1(objekte.value(res).dict)); it.hasNext();) {
            const auto m = it.next();
            fontNamen.insert(m.captured(1), m.captured(2).toInt());
        }
        const QString inhalt = QString::fromLatin1(objekte.value(verweis(seite.dict, "/Contents")).stream);
        QString text;
        const QHash<uint, QString>* karte = nullptr;
        bool offen = false;
        for (auto it = befehl.globalMatch(inhalt); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                karte = &schriften[fontNamen.value(m.captured(1))];
            } else if (!m.captured(3).isEmpty()) {
                if (offen) text += '\n';
                offen = false;
            } else if (karte) {
                const QString h = m.captured(2);
                for (int i = 0; i + 4 <= h.size(); i += 4) {
                    QString z = karte->value(hex(h.mid(i, 4)));
                    // the printer maps the blank to a tab
                    if (z == QStringLiteral("\t")) z = QStringLiteral(" ");
                    text += z;
                }
                offen = true;
            }
        }
        texte << text;
    }
    return texte;
}
