#include "systems/Systemauswahl.h"

namespace Systeme {

int AktiveZeilen(const TZahlZeilen& zeilen) {
    int n = 0;
    for (const TZahlZeile& z : zeilen) n += z.Aktiv != 0;
    return n;
}

void ZufaelligAuswaehlen(TZahlenBrett& brett, int v, std::mt19937& zufall) {
    if (v < 1 || v > 49) return;
    std::uniform_int_distribution<int> ziehung(0, 49);
    const bool markieren = v <= 25;
    for (int n = 1; n <= 49; ++n) brett.ZahlSetzen(n, !markieren);
    while (brett.AnzahlMarkiert() != v) {
        const int n = ziehung(zufall);
        if (n != 0) brett.ZahlSetzen(n, markieren);
    }
}

void ErsteAuswaehlen(TZahlenBrett& brett, int v) {
    for (int n = 1; n <= 49; ++n) brett.ZahlSetzen(n, n <= v);
}

void LetzteAuswaehlen(TZahlenBrett& brett, int v) {
    for (int n = 1; n <= 49; ++n) brett.ZahlSetzen(n, n >= 50 - v);
}

bool ZeilenUebernehmen(TZahlenBrett& brett, int v, const TZahlZeilen& zeilen) {
    if (AktiveZeilen(zeilen) != v) return false;
    brett.Leeren();
    for (const TZahlZeile& z : zeilen)
        if (z.Aktiv != 0) brett.ZahlSetzen(z.Zahl, true);
    return true;
}

QString NochAuswaehlenText(int d) {
    if (d <= 0) return {};
    return QStringLiteral("Bitte noch ") + QString::number(d) + (d == 1 ? QStringLiteral(" Zahl") : QStringLiteral(" Zahlen")) +
           QStringLiteral(" auswählen");
}

} // namespace Systeme
