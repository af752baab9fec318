#pragma once
// What the sortable grid stores of its appearance and the arithmetic of its layout,
// without any widget: the font text of the settings file, the 281-byte appearance
// record, the widths of the sort buttons, the right edge of a chart bar, and the
// columns and pages of a printout.
#include "shell/Farben.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kMaxGridSpalten = 40;

// A font as the settings file describes it.
struct TSchriftAngabe {
    QString Name;
    int32_t Size = 8;  // points
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    TColor Color = clWindowText;

    uint8_t StilBits() const;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    void SetzeStilBits(uint8_t bits);
    bool operator==(const TSchriftAngabe&) const = default;
};

// "name,size,BIUS,colour", e.g. "MS Sans Serif,8,0000,clWindowText".
QString SchriftZuText(const TSchriftAngabe& f);
// Reads a font text into f step by step: an error (EConvertError) leaves the steps
// before it applied. Errors: no comma after the name (1), no comma after the size (2),
// the style not four characters followed by a comma (3), a size that is no integer,
// a colour that is none.
void TextZuSchrift(const QString& text, TSchriftAngabe& f);
inline const QString kStandardSchriftText = QStringLiteral("MS Sans Serif,8,0000,clWindowText");

// Limits beyond which a stored value is not taken.
inline constexpr int kMinZeilenhoehe = 1, kMaxZeilenhoehe = 500;
inline constexpr int kMinSchriftgroesse = 1, kMaxSchriftgroesse = 500;

// The appearance record: 281 bytes, little-endian, no header.
struct TGridAussehen {
    TColor GridColor = 0, GridColor2 = 0, ChartColor = 0;
    std::array<TColor, kMaxGridSpalten> ColColor{};  // columns 1..40
    QString FontName;                                // at most 99 characters
    uint8_t FontStyle = 0;
    int32_t FontSize = 0;
    int32_t RowHeight = 0;
};
inline constexpr int kAussehenGroesse = 281;
QByteArray AussehenZuBytes(const TGridAussehen& a);
// False (a untouched) when the bytes are not a whole record.
bool BytesZuAussehen(const QByteArray& bytes, TGridAussehen& a);

// Widths of the sort buttons 1..n for the inner grid's client width w, the column
// widths given in percent; the button widths and their one-pixel gaps fill w.
std::vector<int> SchaltflaechenBreiten(int w, const int32_t* prozent, int n);

// Right edge (exclusive) of a chart bar that starts at left and may be breite pixels
// long: breite / groesster * wert + left + 0.4, to the nearest integer, halves to even.
// A groesster of 0 or less counts as 1.
int BalkenRechterRand(int left, int breite, float wert, float groesster);

// The nearest integer, halves to the even neighbour.
int RundenHalbGerade(double x);

// Printout: lines of data per page for a page of seitenHoehe and a line height h
// (at least one line per page), and the number of pages (at least one).
int DruckZeilenProSeite(int seitenHoehe, int h);
int DruckSeitenzahl(int zeilen, int zeilenProSeite);
// x positions of the printed columns links+1..rechts+1 (1-based), with einheit the
// width of one percent: x(c) = sum over k = links+1..c of round(einheit * prozent of k).
std::vector<int> DruckSpaltenX(float einheit, const int32_t* prozent, int links, int rechts);
