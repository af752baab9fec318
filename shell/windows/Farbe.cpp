#include "shell/windows/Farbe.h"

#include <QApplication>

namespace {

struct Rolle {
    QPalette::ColorGroup gruppe;
    QPalette::ColorRole rolle;
};

Rolle systemRolle(uint32_t index) {
    using P = QPalette;
    switch (index) {
    case 0: return {P::Active, P::Button};            // scroll bar
    case 1: return {P::Active, P::Dark};              // desktop
    case 2: return {P::Active, P::Highlight};         // active caption
    case 3: return {P::Active, P::Mid};               // inactive caption
    case 4: return {P::Active, P::Window};            // menu
    case 5: return {P::Active, P::Base};              // window
    case 6: return {P::Active, P::Shadow};            // window frame
    case 7: return {P::Active, P::WindowText};        // menu text
    case 8: return {P::Active, P::Text};              // window text
    case 9: return {P::Active, P::HighlightedText};   // caption text
    case 10: return {P::Active, P::Window};           // active border
    case 11: return {P::Active, P::Window};           // inactive border
    case 12: return {P::Active, P::Dark};             // application work space
    case 13: return {P::Active, P::Highlight};        // highlight
    case 14: return {P::Active, P::HighlightedText};  // highlight text
    case 15: return {P::Active, P::Button};           // button face
    case 16: return {P::Active, P::Dark};             // button shadow
    case 17: return {P::Disabled, P::Text};           // grey text
    case 18: return {P::Active, P::ButtonText};       // button text
    case 19: return {P::Active, P::WindowText};       // inactive caption text
    case 20: return {P::Active, P::Light};            // button highlight
    case 21: return {P::Active, P::Shadow};           // 3D dark shadow
    case 22: return {P::Active, P::Midlight};         // 3D light
    case 23: return {P::Active, P::ToolTipText};      // info text
    case 24: return {P::Active, P::ToolTipBase};      // info background
    case 26: return {P::Active, P::Link};             // hot light
    case 27: return {P::Active, P::Highlight};        // gradient of the active caption
    case 28: return {P::Active, P::Mid};              // gradient of the inactive caption
    case 29: return {P::Active, P::Highlight};        // menu highlight
    case 30: return {P::Active, P::Window};           // menu bar
    default: return {P::Active, P::Base};
    }
}

} // namespace

QColor ZuQColor(TColor farbe, const QPalette& palette) {
    if (IstSystemfarbe(farbe)) {
        const Rolle r = systemRolle(farbe & 0xFFu);
        return palette.color(r.gruppe, r.rolle);
    }
    if (farbe == clNone || farbe == clDefault) return palette.color(QPalette::Active, QPalette::Base);
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

QColor ZuQColor(TColor farbe) { return ZuQColor(farbe, QApplication::palette()); }

TColor VonQColor(const QColor& farbe) {
    const QColor c = farbe.toRgb();
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
           (static_cast<TColor>(c.blue()) << 16);
}
