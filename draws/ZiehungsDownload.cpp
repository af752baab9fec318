#include "draws/ZiehungsDownload.h"

#include "draws/ZiehungsDateien.h"

bool ZiehungsdateiHerunterladen(const QString& url, const QString& ziel, int zeitlimitMs) {
    const Plattform::HttpErgebnis e = Plattform::HttpGet(url, zeitlimitMs);
    if (!e.ok || !IstZiehungsdatei(e.daten)) return false;
    return DateiErsetzen(ziel, e.daten, false);
}

bool ZiehungenAktualisieren(TZiehungsbestand& b, int zeitlimitMs) {
    const bool samstag = ZiehungsdateiHerunterladen(Plattform::DownloadUrl(kSamstagsDownloadPfad), b.SamstagsDatei,
                                                    zeitlimitMs);
    const bool mittwoch = ZiehungsdateiHerunterladen(Plattform::DownloadUrl(kMittwochsDownloadPfad),
                                                     b.MittwochsDatei, zeitlimitMs);
    if (samstag && mittwoch) {
        LadeSamstagsziehungen(b.Ziehungen, b.SamstagsDatei, b.Vorrunden);
        LadeMittwochsziehungen(b.MittwochsZiehungen, b.Ziehungen, b.MittwochsDatei, b.Vorrunden);
    }
    LadeGezeigteListe(b);
    return samstag && mittwoch;
}
