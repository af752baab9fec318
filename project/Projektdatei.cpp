#include "project/Projektdatei.h"

#include "platform/Ansi.h"
#include "platform/Parallel.h"
#include "platform/Plattform.h"
#include "platform/Speicher.h"
#include "project/Projektnotizen.h"
#include "project/Teilbereiche.h"
#include "shell/Globals.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

namespace {

constexpr qint64 kKennungAbstand = 4;
constexpr qint64 kInfoAbstand = 205;
constexpr qint64 kNotizenAbstand = 402;
constexpr int kKennungFeld = 201;  // length byte and at most 200 text bytes
constexpr int kKennungMax = kKennungFeld - 1;
constexpr int kInfoFeld = 197;
constexpr int kInfoMax = 196;
constexpr qint64 kMindestGroesse = 400;
constexpr int64_t kStueck = 1 << 15;  // records per read
constexpr int64_t kPruefStueck = 1 << 12;  // records per read of the check alone

// Six ascending numbers in 1..49 in every record, eight bytes at a time: bytes
// 0..5 of v are Z1..Z6. A byte of 50 or more gets bit 7 from (b & 0x7F) + 0x4E or
// from b itself; with all bytes below 128, (z[i+1] | 0x80) - z[i] = 128 + z[i+1] -
// z[i] borrows nothing, and is above 128 exactly when z[i+1] > z[i].
bool zahlenGueltig(const TKombination* k, int64_t n) {
    uint64_t schlecht = 0;
    for (int64_t i = 0; i < n; ++i) {
        uint64_t v;
        std::memcpy(&v, k[i].Z, sizeof v);
        const uint64_t x = v & 0xFFFFFFFFFFFFull;
        const uint64_t hoch = (((x & 0x7F7F7F7F7F7Full) + 0x4E4E4E4E4E4Eull) | x) & 0x808080808080ull;
        const uint64_t r = ((x >> 8) | 0x8080808080ull) - (x & 0xFFFFFFFFFFull);
        const uint64_t steigt = (r - 0x0101010101ull) & 0x8080808080ull;
        schlecht |= hoch | (steigt ^ 0x8080808080ull) | static_cast<uint64_t>((x & 0xFF) == 0);
    }
    return schlecht == 0;
}

bool ganzLesen(int fd, char* ziel, qint64 bytes, qint64 abstand) {
    while (bytes > 0) {
        const ssize_t r = ::pread(fd, ziel, static_cast<size_t>(bytes), static_cast<off_t>(abstand));
        if (r <= 0) return false;
        ziel += r;
        bytes -= r;
        abstand += r;
    }
    return true;
}

std::function<void(bool, int64_t)> gLeseHook;
bool gOhneNoReplace = false;

// Reads anzahl records from the file at abstand into ziel and checks their numbers;
// the worker threads take a part each. With gezaehlt, the records are counted as they
// come in. Without ziel the records are only checked, each part through a small buffer
// of its own taken here, on the calling thread, before any work starts: the check
// costs no memory in proportion to the file, and a want of memory shows before a
// record was read.
bool lesenUndPruefen(int fd, qint64 abstand, int64_t anzahl, TKombination* ziel, TZahlenTeil* gezaehlt = nullptr) {
    const int teile = anzahl < 4 * kStueck ? 1 : std::clamp(Parallel::Teile(), 1, kMaxTeile);
    const int64_t teil = (anzahl + teile - 1) / teile;
    const int64_t stueck = ziel ? kStueck : kPruefStueck;
    TPuffer<TKombination> puffer(ziel ? 0 : static_cast<size_t>(teile * kPruefStueck));
    std::atomic<bool> ok{true};
    std::array<TZahlenTeil, kMaxTeile> summen{};
    Parallel::Fuer(teile, 1, [&](int64_t erstes, int64_t ende) {
        for (auto i = static_cast<int>(erstes); i < static_cast<int>(ende); ++i) {
            const int64_t a = std::min(anzahl, i * teil), b = std::min(anzahl, a + teil);
            for (int64_t p = a; p < b && ok.load(std::memory_order_relaxed); p += stueck) {
                const int64_t n = std::min(stueck, b - p);
                TKombination* dort = ziel ? ziel + p : puffer.data() + i * kPruefStueck;
                const qint64 bytes = n * qint64{sizeof(TKombination)};
                if (!ganzLesen(fd, reinterpret_cast<char*>(dort), bytes, abstand + p * qint64{sizeof(TKombination)}) ||
                    !zahlenGueltig(dort, n))
                    ok = false;
                else if (gezaehlt)
                    summen[static_cast<size_t>(i)].Dazu(dort, dort + n);
                if (gLeseHook) gLeseHook(ziel == nullptr, p + n);
            }
        }
    });
    if (gezaehlt)
        for (const TZahlenTeil& s : summen) gezaehlt->Dazu(s);
    return ok;
}

struct TKopf {
    int32_t anzahl = 0;
    bool neu = false;  // 5.0.3 with notes block
    qint64 groesse = 0;
};

// The count and the magic; false when the magic is neither accepted text.
bool kennungLesen(QFile& f, TKopf& kopf, TProjektDateiErgebnis& e) {
    char puffer[kKennungAbstand + kKennungFeld];
    if (!ganzLesen(f.handle(), puffer, sizeof puffer, 0)) return false;
    kopf.anzahl = qFromLittleEndian<qint32>(puffer);
    const auto laenge = static_cast<unsigned char>(puffer[kKennungAbstand]);
    // a length beyond the field names bytes that are not the magic's
    if (laenge > kKennungMax) return false;
    const QByteArray text(puffer + kKennungAbstand + 1, laenge);
    e.Kennung = text;
    if (text == kProjektKennung) {
        kopf.neu = true;
        return true;
    }
    return text == kProjektKennungAlt;
}

bool restKopfLesen(QFile& f, const TKopf& kopf, TProjektDateiErgebnis& e) {
    char info[kInfoFeld];
    if (!ganzLesen(f.handle(), info, kInfoFeld, kInfoAbstand)) return false;
    const int laenge = std::min<int>(static_cast<unsigned char>(info[0]), kInfoMax);
    e.Info2 = Ansi::zuText(info + 1, laenge);
    e.MitNotizen = kopf.neu;
    if (kopf.neu) {
        QByteArray block(kNotizenBytes, '\0');
        if (!ganzLesen(f.handle(), block.data(), kNotizenBytes, kNotizenAbstand)) return false;
        e.Notizen = NotizenAusBlock(block.constData());
    }
    return true;
}

qint64 kopfGroesse(const TKopf& k) { return k.neu ? kProjektKopf : kProjektKopfAlt; }

bool oeffnen(QFile& f, TProjektDateiErgebnis& e) {
    if (f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return true;
    const int nr = errno;
    e.Meldung = QStringLiteral("Die Datei %1 kann nicht gelesen werden.\n%2").arg(f.fileName(), Plattform::SystemfehlerText(nr));
    return false;
}

TProjektDateiErgebnis keine(TProjektDateiErgebnis e) {
    e.Ok = false;
    e.Meldung = kKeineProjektDatei;
    return e;
}

} // namespace

bool ProjektSpeichern(const QString& datei, const KombiTabelle& t, const QString& info2, const QString& notizen,
                      QString* fehler, const TRueckmeldung& rueckmeldung, bool ersetzen, bool* vorhanden) {
    if (vorhanden) *vorhanden = false;
    TFortschritt(rueckmeldung).Melden(QStringLiteral("Projekt wird gespeichert"));
    const int32_t n = std::max(t.Anzahl, 0);
    QByteArray kopf(kProjektKopf, '\0');
    qToLittleEndian<qint32>(n, kopf.data());
    const auto kennungLaenge = static_cast<int>(std::strlen(kProjektKennung));
    kopf[kKennungAbstand] = static_cast<char>(kennungLaenge);
    std::memcpy(kopf.data() + kKennungAbstand + 1, kProjektKennung, static_cast<size_t>(kennungLaenge));
    const QByteArray info = Ansi::zuAnsi(info2).left(kInfoMax);
    kopf[kInfoAbstand] = static_cast<char>(info.size());
    std::memcpy(kopf.data() + kInfoAbstand + 1, info.constData(), static_cast<size_t>(info.size()));
    const QByteArray block = NotizenBlock(notizen);
    std::memcpy(kopf.data() + kNotizenAbstand, block.constData(), kNotizenBytes);

    // The project goes to a temporary file beside the target, which then takes the
    // target's place in one rename: a failed or interrupted save leaves the old file
    // whole. The data is not forced to the disk before the rename: ext4 and btrfs
    // order the data of a file renamed over another before the rename itself, and
    // forcing 391 MB to the disk would triple the time of every save.
    const QFileInfo zielInfo(datei);
    const QString ziel = zielInfo.isSymLink() && zielInfo.exists() ? zielInfo.canonicalFilePath() : datei;
    QTemporaryFile f(ziel + QStringLiteral(".XXXXXX"));
    // the reason in German, from errno right after the call that failed
    auto fehlschlag = [&] {
        const int nr = errno;
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 kann nicht gespeichert werden.\n%2").arg(datei, Plattform::SystemfehlerText(nr));
        return false;
    };
    if (!f.open()) return fehlschlag();
    if (f.write(kopf) != kopf.size()) return fehlschlag();
    const qint64 bytes = qint64{n} * qint64{sizeof(TKombination)};
    if (n > 0 && f.write(reinterpret_cast<const char*>(t.Daten() + 1), bytes) != bytes) return fehlschlag();
    if (!f.flush()) return fehlschlag();
    const QFileDevice::Permissions rechte =
        QFileInfo::exists(ziel) ? QFileInfo(ziel).permissions()
                                : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                      QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    f.setPermissions(rechte);
    const QByteArray von = QFile::encodeName(f.fileName()), nach = QFile::encodeName(ziel);
    if (ersetzen) {
        if (::rename(von.constData(), nach.constData()) != 0) return fehlschlag();
        f.setAutoRemove(false);
        return true;
    }
    // Only where no file has the name at the moment of writing: the name is taken in
    // the one call that puts the file there, so a file made under it meanwhile (another
    // instance of the program) is never written over.
    const int r = gOhneNoReplace ? (errno = EINVAL, -1)
                                 : ::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE);
    if (r == 0) {
        f.setAutoRemove(false);
        return true;
    }
    if (errno == EEXIST) {
        if (vorhanden) *vorhanden = true;
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS) return fehlschlag();
    // a file system that cannot rename without replacing: a second link that fails
    // where the name exists, then the temporary name goes
    if (::link(von.constData(), nach.constData()) != 0) {
        if (errno == EEXIST && vorhanden) *vorhanden = true;
        return errno == EEXIST ? false : fehlschlag();
    }
    return true;  // the temporary file is removed with f
}

TProjektDateiErgebnis ProjektLaden(const QString& datei, KombiTabelle& t, const TRueckmeldung& rueckmeldung) {
    TFortschritt(rueckmeldung).Melden(QStringLiteral("Projekt wird geladen"));
    TProjektDateiErgebnis e;
    bool angefangen = false;  // the table's records are being written
    // what a read into a loaded table leaves when it fails: no project
    auto leeren = [&] {
        if (!angefangen) return;
        t.Anzahl = 0;
        KombinationenGeaendert();
        e.Geleert = true;
    };
    try {
        QFile f(datei);
        if (!oeffnen(f, e)) return e;
        TKopf kopf;
        kopf.groesse = f.size();
        if (kopf.groesse < kMindestGroesse || !kennungLesen(f, kopf, e)) return keine(e);
        if (kopf.anzahl < 0 || kopf.anzahl > t.Kapazitaet ||
            kopf.groesse != kopfGroesse(kopf) + qint64{kopf.anzahl} * qint64{sizeof(TKombination)})
            return keine(e);
        if (!restKopfLesen(f, kopf, e)) return keine(e);
        // The records go into the table itself: no second table of the file's size. A
        // loaded project is kept until the whole file has been read and checked once; a
        // file that changes after that check and fails the second read leaves an empty
        // table (Geleert), never a mix of the two projects.
        const int fd = f.handle();
        if (t.Anzahl > 0 && !lesenUndPruefen(fd, kopfGroesse(kopf), kopf.anzahl, nullptr)) return keine(e);
        TZahlenTeil gezaehlt;
        angefangen = t.Anzahl > 0;
        if (!lesenUndPruefen(fd, kopfGroesse(kopf), kopf.anzahl, t.Daten() + 1, &gezaehlt)) {
            leeren();
            return keine(e);
        }
        t.Anzahl = kopf.anzahl;
        KombinationenGeaendert();
        TFortschritt(rueckmeldung).Gezaehlt(gezaehlt.Zahlen());
        e.Ok = true;
        e.Anzahl = kopf.anzahl;
        return e;
    } catch (const std::bad_alloc&) {
        e = {};
        e.Meldung = kProjektOhneSpeicher.arg(datei);
        leeren();
        return e;
    }
}

void SetzeProjektLeseHook(std::function<void(bool, int64_t)> hook) { gLeseHook = std::move(hook); }

void SetzeProjektSpeichernOhneNoReplace(bool ohne) { gOhneNoReplace = ohne; }

TProjektDateiErgebnis ProjektAnhaengen(const QString& datei, KombiTabelle& t) {
    TProjektDateiErgebnis e;
    QFile f(datei);
    if (!oeffnen(f, e)) return e;
    TKopf kopf;
    kopf.groesse = f.size();
    if (kopf.groesse < kMindestGroesse) return keine(e);
    const bool kennungOk = kennungLesen(f, kopf, e);
    const int32_t m = t.Anzahl;
    if (int64_t{kopf.anzahl} + m > std::min(t.Kapazitaet, kAlleKombinationen)) {
        e.Meldung = kProjektZuGross;
        return e;
    }
    if (!kennungOk || kopf.anzahl < 0 ||
        kopf.groesse != kopfGroesse(kopf) + qint64{kopf.anzahl} * qint64{sizeof(TKombination)})
        return keine(e);
    if (!restKopfLesen(f, kopf, e)) return keine(e);
    // behind the project: a failed read leaves the project's entries untouched
    if (!lesenUndPruefen(f.handle(), kopfGroesse(kopf), kopf.anzahl, t.Daten() + m + 1)) return keine(e);
    for (int32_t c = 1; c <= kopf.anzahl; ++c) t[m + c].NR = m + c;
    t.Anzahl = m + kopf.anzahl;
    KombinationenGeaendert();
    e.Ok = true;
    e.Anzahl = kopf.anzahl;
    return e;
}
