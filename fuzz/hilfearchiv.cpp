// The help archive of an update (ustar; it is unpacked only after its signature
// passed, but is read as if it had not). Promises: an archive is unpacked or
// refused with an error, and whatever it holds, nothing is written outside the
// target folder; what is unpacked are plain files and folders.
#include "FuzzHilfen.h"

#include "updater/Fehler.h"
#include "updater/Hilfearchiv.h"

#include <QDirIterator>
#include <QFileInfo>

using namespace BrUpdate;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    // a fresh target in a folder of its own: anything beside the target escaped it
    const QString aussen = Fuzz::Ordner() + QStringLiteral("lauf");
    const QString ziel = aussen + QStringLiteral("/hilfe.neu");
    QDir(aussen).removeRecursively();
    FUZZ_PRUEFE(QDir().mkpath(ziel));

    const QByteArray bytes = Fuzz::Bytes(daten, laenge);
    try {
        HilfearchivAuspacken(QByteArrayView(bytes.constData(), bytes.size()), ziel);
    } catch (const TUpdateFehler& e) {
        FUZZ_PRUEFE(!e.Text().isEmpty());
    }
    const QStringList daneben = QDir(aussen).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    FUZZ_PRUEFE(daneben == QStringList{QStringLiteral("hilfe.neu")});
    FUZZ_PRUEFE(QDir(Fuzz::Ordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
                QStringList{QStringLiteral("lauf")});
    QDirIterator it(ziel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        FUZZ_PRUEFE(!f.isSymLink() && (f.isFile() || f.isDir()));
        FUZZ_PRUEFE(f.canonicalFilePath().startsWith(QFileInfo(ziel).canonicalFilePath() + QLatin1Char('/')));
    }
    return 0;
}
