// Layout files (*.prn) of the ticket print. Promises: only a loaded file changes
// the layout; the file written from a loaded layout loads into the same layout,
// and its arrangement is one of the four.
#include "FuzzHilfen.h"

#include "printing/Drucklayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const QByteArray inhalt = Fuzz::Bytes(daten, laenge);
    const TDruckLayout start = StartLayout();

    TDruckLayout l = start;
    const TLayoutLesen e = LayoutAusInhalt(inhalt, l);
    if (e != TLayoutLesen::Geladen) {
        FUZZ_PRUEFE(l == start);
    } else {
        const QByteArray text = LayoutDateiInhalt(l);
        FUZZ_PRUEFE(text.size() == kLayoutDateiGroesse);
        TDruckLayout r = NeuesLayout();
        FUZZ_PRUEFE(LayoutAusInhalt(text, r) == TLayoutLesen::Geladen && r == l);
        const TAnordnung a = AnordnungAusWorten(l);
        TDruckLayout s = l;
        AnordnungSetzen(s, a);
        FUZZ_PRUEFE(AnordnungAusWorten(s) == a);
    }

    // the same through the file
    TDruckLayout f = start;
    const QString pfad = Fuzz::Datei(QStringLiteral("eingabe.prn"), inhalt);
    FUZZ_PRUEFE(LayoutDateiLesen(pfad, f) == e);
    FUZZ_PRUEFE(f == l);
    return 0;
}
