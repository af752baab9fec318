#pragma once
// Colour values as the settings file and the appearance records store them: 32 bits,
// $00BBGGRR for a plain colour (red in the low byte), or a system colour ($FF0000nn,
// nn the index of the system colour: window text, button face, highlight, ...).
//
// As text a colour is its name when it has one ("clWhite", "clWindowText"),
// otherwise "$" and eight upper-case hexadecimal digits.
#include <QString>
#include <cstdint>
#include <stdexcept>

using TColor = uint32_t;

// The error of a text that does not convert (a colour, an integer, a font text).
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& text) : std::runtime_error(text.toStdString()), fText(text) {}
    const QString& Text() const { return fText; }

private:
    QString fText;
};

inline constexpr TColor clSystemColor = 0xFF000000u;

inline constexpr TColor clBlack = 0x000000u;
inline constexpr TColor clMaroon = 0x000080u;
inline constexpr TColor clGreen = 0x008000u;
inline constexpr TColor clOlive = 0x008080u;
inline constexpr TColor clNavy = 0x800000u;
inline constexpr TColor clPurple = 0x800080u;
inline constexpr TColor clTeal = 0x808000u;
inline constexpr TColor clGray = 0x808080u;
inline constexpr TColor clSilver = 0xC0C0C0u;
inline constexpr TColor clRed = 0x0000FFu;
inline constexpr TColor clLime = 0x00FF00u;
inline constexpr TColor clYellow = 0x00FFFFu;
inline constexpr TColor clBlue = 0xFF0000u;
inline constexpr TColor clFuchsia = 0xFF00FFu;
inline constexpr TColor clAqua = 0xFFFF00u;
inline constexpr TColor clLtGray = 0xC0C0C0u;
inline constexpr TColor clDkGray = 0x808080u;
inline constexpr TColor clWhite = 0xFFFFFFu;
inline constexpr TColor clMoneyGreen = 0xC0DCC0u;
inline constexpr TColor clSkyBlue = 0xF0CAA6u;
inline constexpr TColor clCream = 0xF0FBFFu;
inline constexpr TColor clMedGray = 0xA4A0A0u;
inline constexpr TColor clNone = 0x1FFFFFFFu;
inline constexpr TColor clDefault = 0x20000000u;

inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

inline constexpr bool IstSystemfarbe(TColor c) { return (c & 0xFF000000u) == clSystemColor; }

// The name of a colour that has one; false for any other value.
bool ColorToIdent(TColor farbe, QString& name);
// The colour of a name (without regard to case); false for a text that names none.
bool IdentToColor(const QString& name, TColor& farbe);

// The name, or "$" and eight upper-case hexadecimal digits.
QString ColorToString(TColor farbe);
// A colour name, a "$" (or "0x") hexadecimal number or a decimal number;
// anything else raises EConvertError.
TColor StringToColor(const QString& text);
// As StringToColor, but false (and farbe untouched) instead of the error.
bool TextZuFarbe(const QString& text, TColor& farbe);

// The error text of an integer that does not convert.
QString KeinGanzzahlwert(const QString& text);
