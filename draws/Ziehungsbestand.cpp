#include "draws/Ziehungsbestand.h"

#include "draws/ZiehungsAktivierung.h"
#include "draws/ZiehungsDateien.h"
#include "draws/ZiehungsSortierung.h"
#include "draws/ZiehungsStatistik.h"
#include "shell/Berechnungen.h"
#include "shell/Globals.h"

#include <algorithm>

Ziehungsliste GezeigteZiehungsliste = Ziehungsliste::Samstag;
TVerborgeneZeilen MittwochsVerborgeneZeilen;
TZiehungsHinweise ZiehungsHinweiseBeimStart;

TZiehungsbestand ProgrammZiehungsbestand() {
    return {Ziehungen,       MittwochsZiehungen, MittwochsVerborgeneZeilen, GezeigteZiehungsliste,
            AnzahlVorrunden, SamstagsDateiName,  MittwochsDateiName};
}

void ListeLaden(TZiehungsbestand& b, Ziehungsliste liste) {
    b.Hinweise.Aufnehmen(liste == Ziehungsliste::Samstag
                             ? LadeSamstagsziehungen(b.Ziehungen, b.SamstagsDatei, b.Vorrunden)
                             : LadeMittwochsziehungen(b.MittwochsZiehungen, b.MittwochsVerborgen, b.Ziehungen,
                                                      b.MittwochsDatei, b.Vorrunden));
}

void BeideListenLaden(TZiehungsbestand& b) {
    ListeLaden(b, Ziehungsliste::Mittwoch);
    ListeLaden(b, Ziehungsliste::Samstag);
    b.Liste = Ziehungsliste::Samstag;
}

void LadeGezeigteListe(TZiehungsbestand& b) { ListeLaden(b, b.Liste); }

bool SpeichereGezeigteListe(TZiehungsbestand& b) {
    const bool samstag = b.Liste == Ziehungsliste::Samstag;
    const QString& datei = samstag ? b.SamstagsDatei : b.MittwochsDatei;
    const TSpeicherergebnis e =
        samstag ? SpeichereSamstagsziehungen(b.Ziehungen, datei)
                : SpeichereMittwochsziehungen(b.MittwochsZiehungen, b.MittwochsVerborgen, b.Ziehungen, datei);
    e.HinweiseAufnehmen(b.Hinweise, datei);
    return e.Geschrieben;
}

bool GezeigteListeNachNrSpeichern(TZiehungsbestand& b) {
    SortiereZiehungen(b.Ziehungen, ZiehungsSpalte::NR, true);
    return SpeichereGezeigteListe(b);
}

void ListeWaehlen(TZiehungsbestand& b, Ziehungsliste liste) {
    b.Liste = liste;
    LadeGezeigteListe(b);
}

int32_t ListenKapazitaet(const TZiehungsbestand& b) {
    if (b.Liste == Ziehungsliste::Samstag) return b.Ziehungen.Kapazitaet;
    return std::min(b.Ziehungen.Kapazitaet, b.MittwochsZiehungen.Kapazitaet - kVerborgeneMittwochsZiehungen);
}

NeueZiehungErgebnis NeueZiehungEintragen(TZiehungsbestand& b, const QDate& datum, const std::array<uint8_t, 6>& zahlen,
                                         uint8_t sz) {
    ZiehungsTabelle& t = b.Ziehungen;
    if (t.Anzahl >= ListenKapazitaet(b)) return NeueZiehungErgebnis::ListeVoll;
    SortiereZiehungen(t, ZiehungsSpalte::NR, true);
    const int32_t n = ++t.Anzahl;
    TZiehung& z = t[n];
    z = TZiehung{};
    z.NR = int16_t(n);
    z.Tag = uint8_t(datum.day());
    z.Monat = uint8_t(datum.month());
    z.Jahr = uint16_t(datum.year());
    std::copy(zahlen.begin(), zahlen.end(), z.Z);
    std::sort(std::begin(z.Z), std::end(z.Z));
    z.SZ = sz;
    BerechneZiehungsStatistik(t, b.Vorrunden);
    LetzteZiehungAktivieren(t);
    return SpeichereGezeigteListe(b) ? NeueZiehungErgebnis::Gespeichert : NeueZiehungErgebnis::NichtGespeichert;
}

bool DeaktivierteLoeschen(TZiehungsbestand& b) {
    ZiehungsTabelle& t = b.Ziehungen;
    SortiereZiehungen(t, ZiehungsSpalte::NR, true);
    int32_t behalten = 0;
    for (int32_t i = 1; i <= t.Anzahl; ++i) {
        if (t[i].Aktiv != 1) continue;
        ++behalten;
        if (behalten != i) t[behalten] = t[i];
        t[behalten].NR = int16_t(behalten);
    }
    t.Anzahl = behalten;
    BerechneZiehungsStatistik(t, b.Vorrunden);
    return SpeichereGezeigteListe(b);
}

void NaechsteZiehungSetzen(ZiehungsTabelle& t, const QDate& datum) {
    TZiehung& z = t[t.Anzahl + 1];
    z.Tag = uint8_t(datum.day());
    z.Monat = uint8_t(datum.month());
    z.Jahr = uint16_t(datum.year());
    z.Woche = KalenderWoche(datum);
}
