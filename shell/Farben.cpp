/*
 * Converts colours to text and back through one table of names. Writing tries the name first and
 * falls back to hexadecimal; reading tries the name first and then an integer. TextZuFarbe does
 * the reading for both callers' styles, and StringToColor only turns its false into an exception.
 */
#include "shell/Farben.h"

#include "platform/IniDatei.h"

namespace {

struct FarbName {
    TColor farbe;
    const char* name;
};

// In this order: a value with two names (clLtGray, clDkGray) is written by the first.
const FarbName kFarbNamen[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

} // namespace

// The match is on the exact 32-bit value, and name stays untouched when there is none. Since the
// first row wins, 0xC0C0C0 is written as "clSilver", even if it was read from "clLtGray".
bool ColorToIdent(TColor farbe, QString& name) {
    for (const FarbName& f : kFarbNamen)
        if (f.farbe == farbe) {
            name = QLatin1String(f.name);
            return true;
        }
    return false;
}

// Compares the whole text, so "CLRED" matches but surrounding blanks do not.
bool IdentToColor(const QString& name, TColor& farbe) {
    for (const FarbName& f : kFarbNamen)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) {
            farbe = f.farbe;
            return true;
        }
    return false;
}

QString ColorToString(TColor farbe) {
    QString name;
    if (ColorToIdent(farbe, name)) return name;
    // Padding to eight digits keeps the high byte visible: 0x123456 becomes "$00123456". Only the
    // digits pass through toUpper.
    return QStringLiteral("$") + QStringLiteral("%1").arg(farbe, 8, 16, QChar('0')).toUpper();
}

bool TextZuFarbe(const QString& text, TColor& farbe) {
    if (IdentToColor(text, farbe)) return true;
    int32_t wert = 0;
    if (!TMemIniFile::textZuInt(text, wert)) return false;
    // The integer is signed, the colour is not; the cast keeps the bits, so -16777211 becomes
    // 0xFF000005, which is clWindow.
    farbe = static_cast<TColor>(wert);
    return true;
}

QString KeinGanzzahlwert(const QString& text) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

TColor StringToColor(const QString& text) {
    // Only a starting value: a failed conversion throws, so black is returned only when the text
    // means black.
    TColor farbe = clBlack;
    if (!TextZuFarbe(text, farbe)) throw EConvertError(KeinGanzzahlwert(text));
    return farbe;
}
