// Draw files ("losa.txt", "lomi.txt", and a downloaded one): read, checked and
// loaded with statistics as the draws window does. Promises: the count fits the
// table, every record is numbered by its line, a file that passes the download's
// check holds a valid draw, and the text written from what was read reads back
// into the same draws.
#include "FuzzHilfen.h"

#include "draws/ZiehungsDateien.h"

#include <span>

namespace {

bool gleich(const TZiehung& a, const TZiehung& b) {
    return a.NR == b.NR && a.Tag == b.Tag && a.Monat == b.Monat && a.Jahr == b.Jahr && a.SZ == b.SZ &&
           std::equal(a.Z, a.Z + 6, b.Z);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    // a small table, so that the limit of the table is met as well
    static ZiehungsTabelle t(40), u(40);
    static ZiehungsTabelle samstag(kMaxZiehungen), mittwoch(kMaxZiehungen), gezeigt(kMaxZiehungen);
    const QByteArray inhalt = Fuzz::Bytes(daten, laenge);

    const int32_t n = LeseZiehungen(inhalt, t);
    FUZZ_PRUEFE(n == t.Anzahl && n >= 0 && n <= t.Kapazitaet);
    for (int32_t i = 1; i <= n; ++i) FUZZ_PRUEFE(t[i].NR == i && t[i].Aktiv == 0);

    if (IstZiehungsdatei(inhalt)) {
        bool eineGueltig = false;
        ZiehungsTabelle& alle = samstag;  // holds every line
        const int32_t m = LeseZiehungen(inhalt, alle);
        for (int32_t i = 1; i <= m; ++i) eineGueltig = eineGueltig || ZiehungGueltig(alle[i]);
        FUZZ_PRUEFE(eineGueltig);
    }

    const QByteArray text = ZiehungsdateiText(std::span<const TZiehung>(t.begin(), t.end()));
    FUZZ_PRUEFE(LeseZiehungen(text, u) == n);
    for (int32_t i = 1; i <= n; ++i) FUZZ_PRUEFE(gleich(t[i], u[i]));
    FUZZ_PRUEFE(ZiehungsdateiText(std::span<const TZiehung>(u.begin(), u.end())) == text);

    // the loads of the window: sorting the numbers and deriving the statistics of
    // whatever the file holds
    const QString pfad = Fuzz::Datei(QStringLiteral("losa.txt"), inhalt);
    LadeSamstagsziehungen(samstag, pfad, 3);
    FUZZ_PRUEFE(samstag.Anzahl >= 0 && samstag.Anzahl <= samstag.Kapazitaet);
    LadeMittwochsziehungen(mittwoch, gezeigt, pfad, 3);
    FUZZ_PRUEFE(gezeigt.Anzahl >= 0 && gezeigt.Anzahl <= mittwoch.Anzahl);
    for (int32_t i = 1; i <= gezeigt.Anzahl; ++i) FUZZ_PRUEFE(gezeigt[i].NR == i);
    return 0;
}
