// The help-video link list from the download server. Promises: its lines hold no
// line break, a text written from the lines reads back into them, and an address
// taken from a line holds no double quote; a line the list has not gives no address.
#include "FuzzHilfen.h"

#include "platform/Ansi.h"
#include "shell/Linkliste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const QByteArray bytes = Fuzz::Bytes(daten, laenge);
    const QStringList zeilen = LinklistenZeilen(bytes);
    for (const QString& z : zeilen) FUZZ_PRUEFE(!z.contains(QChar('\r')) && !z.contains(QChar('\n')));
    QString text;
    for (const QString& z : zeilen) text += z + QStringLiteral("\r\n");
    FUZZ_PRUEFE(LinklistenZeilen(Ansi::zuAnsi(text)) == zeilen);
    for (int i = -1; i <= static_cast<int>(zeilen.size()) && i < 200; ++i) {
        const QString a = LinklistenAdresse(zeilen, i);
        if (i < 0 || i >= zeilen.size()) {
            FUZZ_PRUEFE(a.isEmpty());
            continue;
        }
        FUZZ_PRUEFE(!a.contains(QChar('"')));
        FUZZ_PRUEFE(a.count(QStringLiteral("%22")) == zeilen[i].count(QChar('"')) + zeilen[i].count(QStringLiteral("%22")));
    }
    return 0;
}
