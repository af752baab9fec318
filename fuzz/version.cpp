// The updater's version readers: the text of "version.ver" on the server, and the
// version note of a program file (ELF), read from the installed file and from the
// download. Promises: a text is a version or raises TUpdateFehler, and a version
// written as text reads back the same; the note reader stays inside the file and
// gives a text without its zero byte.
#include "FuzzHilfen.h"

#include "updater/Fehler.h"
#include "updater/Version.h"

using namespace BrUpdate;

namespace {

void versionLesen(const QString& text) {
    try {
        const TVersion v = VersionAusText(text);
        FUZZ_PRUEFE(VersionAusText(v.Text()) == v);
    } catch (const TUpdateFehler& e) {
        FUZZ_PRUEFE(!e.Text().isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const QByteArray bytes = Fuzz::Bytes(daten, laenge);
    versionLesen(QString::fromLatin1(bytes));
    Split(QChar('.'), QString::fromLatin1(bytes));

    // an exact copy, so that the sanitizer sees every read past the end
    const QString note = ElfVersionsText(QByteArrayView(bytes.constData(), bytes.size()));
    FUZZ_PRUEFE(!note.contains(QChar(0)));
    if (!note.isEmpty()) versionLesen(note);

    const QString pfad = Fuzz::Datei(QStringLiteral("Brisolanter"), bytes);
    try {
        const TVersion v = ProgrammVersion(pfad);
        FUZZ_PRUEFE(!note.isEmpty() && VersionAusText(note) == v);
    } catch (const TUpdateFehler& e) {
        FUZZ_PRUEFE(!e.Text().isEmpty());
    }
    return 0;
}
