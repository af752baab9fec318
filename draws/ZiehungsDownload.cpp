#include "draws/ZiehungsDownload.h"

#include "draws/ZiehungsDateien.h"

TSpeicherergebnis ZiehungsdateiHerunterladen(const QString& url, const QString& ziel, Ziehungsliste liste,
                                             int32_t kapazitaet, int zeitlimitMs) {
    const Plattform::HttpErgebnis e = Plattform::HttpGet(url, zeitlimitMs);
    if (!e.ok || !IstZiehungsdatei(e.daten)) return {};
    return ZiehungsdateiErsetzen(ziel, e.daten, false, liste, kapazitaet);
}

bool ZiehungenAktualisieren(TZiehungsbestand& b, int zeitlimitMs) {
    auto herunterladen = [&](const QString& pfad, const QString& datei, Ziehungsliste liste, int32_t kapazitaet) {
        const TSpeicherergebnis e =
            ZiehungsdateiHerunterladen(Plattform::DownloadUrl(pfad), datei, liste, kapazitaet, zeitlimitMs);
        e.HinweiseAufnehmen(b.Hinweise, datei);
        return e.Geschrieben;
    };
    const bool samstag =
        herunterladen(kSamstagsDownloadPfad, b.SamstagsDatei, Ziehungsliste::Samstag, b.Ziehungen.Kapazitaet);
    const bool mittwoch = herunterladen(kMittwochsDownloadPfad, b.MittwochsDatei, Ziehungsliste::Mittwoch,
                                        b.MittwochsZiehungen.Kapazitaet);
    if (samstag && mittwoch) {
        ListeLaden(b, Ziehungsliste::Samstag);
        ListeLaden(b, Ziehungsliste::Mittwoch);
    }
    LadeGezeigteListe(b);
    return samstag && mittwoch;
}
