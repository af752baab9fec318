// The grids' appearance: the font text ("name,size,BIUS,colour") and the colour
// texts of the settings file, and the 281-byte appearance record of a grid file.
// Promises: a text either converts or raises EConvertError, and what converted is
// written back to a text that converts to the same value; a record of 281 bytes
// reads, writes and reads back into the same appearance, and only such a record.
#include "FuzzHilfen.h"

#include "platform/Ansi.h"
#include "shell/Farben.h"
#include "shell/GridAussehen.h"

namespace {

bool gleich(const TGridAussehen& a, const TGridAussehen& b) {
    return a.GridColor == b.GridColor && a.GridColor2 == b.GridColor2 && a.ChartColor == b.ChartColor &&
           a.ColColor == b.ColColor && a.FontName == b.FontName && a.FontStyle == b.FontStyle &&
           a.FontSize == b.FontSize && a.RowHeight == b.RowHeight;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const QByteArray bytes = Fuzz::Bytes(daten, laenge);
    for (const QString& text : {Ansi::zuText(bytes), QString::fromUtf8(bytes)}) {
        TSchriftAngabe f;
        bool schrift = true;
        try {
            TextZuSchrift(text, f);
        } catch (const EConvertError& e) {
            schrift = false;
            FUZZ_PRUEFE(!e.Text().isEmpty());
        }
        if (schrift) {
            TSchriftAngabe g;
            TextZuSchrift(SchriftZuText(f), g);
            FUZZ_PRUEFE(g == f);
            TSchriftAngabe h;
            h.SetzeStilBits(f.StilBits());
            FUZZ_PRUEFE(h.StilBits() == f.StilBits());
        }
        try {
            const TColor c = StringToColor(text);
            const QString name = ColorToString(c);
            FUZZ_PRUEFE(StringToColor(name) == c);
            QString ident;
            TColor zurueck = 0;
            if (ColorToIdent(c, ident)) FUZZ_PRUEFE(IdentToColor(ident, zurueck) && zurueck == c);
        } catch (const EConvertError& e) {
            FUZZ_PRUEFE(!e.Text().isEmpty());
        }
    }

    TGridAussehen a, b;
    const bool ganz = BytesZuAussehen(bytes, a);
    FUZZ_PRUEFE(ganz == (bytes.size() == kAussehenGroesse));
    if (bytes.size() >= kAussehenGroesse) {
        FUZZ_PRUEFE(BytesZuAussehen(bytes.left(kAussehenGroesse), a));
        const QByteArray geschrieben = AussehenZuBytes(a);
        FUZZ_PRUEFE(geschrieben.size() == kAussehenGroesse);
        FUZZ_PRUEFE(BytesZuAussehen(geschrieben, b) && gleich(a, b));
    }
    return 0;
}
