#include "draws/Ziehungshinweise.h"

#include "platform/Ansi.h"

#include <QStringList>
#include <algorithm>

namespace {

// Bytes of a left-out line a report shows; a longer line ends in "…".
constexpr qsizetype kGezeigterText = 80;

// A line as the message shows it: the fields separated by " | ", control
// characters as '?'.
QString zeilenText(const QByteArray& bytes) {
    QString text = Ansi::zuText(bytes.left(kGezeigterText));
    QString aus;
    aus.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (c == QChar('\t')) aus += QStringLiteral(" | ");
        else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) aus += QChar('?');
        else aus += c;
    }
    if (bytes.size() > kGezeigterText) aus += QChar(0x2026);
    return aus;
}

// A line as a report keeps it: one byte more than is shown tells whether it goes on.
TDateizeile berichtsZeile(int32_t nummer, std::string_view text) {
    const size_t behalten = std::min(text.size(), size_t(kGezeigterText + 1));
    return {nummer, QByteArray(text.data(), qsizetype(behalten))};
}

} // namespace

void TLadebericht::Auslassen(int32_t nummer, std::string_view text) {
    ++Ausgelassen;
    if (ErsteZeilen.size() < size_t(kGenannteZeilen)) ErsteZeilen.push_back(berichtsZeile(nummer, text));
}

void TLadebericht::ZusatzMerken(int32_t nummer, std::string_view text) {
    ++MitZusatz;
    if (ZusatzZeilen.size() < size_t(kGenannteZeilen)) ZusatzZeilen.push_back(berichtsZeile(nummer, text));
}

void TZiehungsHinweise::Aufnehmen(TLadebericht bericht) {
    std::erase_if(Berichte, [&](const TLadebericht& b) { return b.Datei == bericht.Datei; });
    if (!bericht.Leer()) Berichte.push_back(std::move(bericht));
}

namespace {

// The lines a report names, one a row, and how many more it counted.
// A paragraph about anzahl lines of a file: its first sentence (einzahl for one line,
// mehrzahl with %2 for more), then the lines it names, one a row, and how many more
// it counted. Nothing when anzahl is 0.
void zeilenNennen(QStringList& zeilen, const QString& datei, int32_t anzahl, const QString& einzahl,
                  const QString& mehrzahl, const std::vector<TDateizeile>& genannt) {
    if (anzahl <= 0) return;
    zeilen << (anzahl == 1 ? einzahl.arg(datei) : mehrzahl.arg(datei, QString::number(anzahl)));
    for (const TDateizeile& z : genannt) zeilen << QStringLiteral("Zeile %1: %2").arg(z.Nummer).arg(zeilenText(z.Text));
    const int32_t rest = anzahl - int32_t(genannt.size());
    if (rest == 1) zeilen << QStringLiteral("und 1 weitere Zeile.");
    else if (rest > 1) zeilen << QStringLiteral("und %1 weitere Zeilen.").arg(rest);
}

} // namespace

QString HinweisText(const TZiehungsHinweise& h) {
    QStringList absaetze;
    for (const QString& f : h.Fehler) absaetze << f;
    for (const TSicherung& s : h.Sicherungen)
        absaetze << QStringLiteral("Die bisherige Datei \"%1\" enthielt Zeilen, die nicht oder nicht ganz geladen "
                                   "wurden. Sie wurde unverändert als \"%2\" aufbewahrt, bevor sie überschrieben wurde.")
                        .arg(s.Datei, s.Kopie);
    for (const TLadebericht& b : h.Berichte) {
        QStringList zeilen;
        zeilenNennen(zeilen, b.Datei, b.Ausgelassen,
                     QStringLiteral("In der Datei \"%1\" ist 1 Zeile keine Ziehung; sie wurde nicht geladen:"),
                     QStringLiteral("In der Datei \"%1\" sind %2 Zeilen keine Ziehungen; sie wurden nicht geladen:"),
                     b.ErsteZeilen);
        zeilenNennen(zeilen, b.Datei, b.MitZusatz,
                     QStringLiteral("In der Datei \"%1\" folgt in 1 Zeile nach der Superzahl noch Text; die Ziehung "
                                    "wurde geladen, der Text wird beim Speichern nicht übernommen:"),
                     QStringLiteral("In der Datei \"%1\" folgt in %2 Zeilen nach der Superzahl noch Text; die "
                                    "Ziehungen wurden geladen, der Text wird beim Speichern nicht übernommen:"),
                     b.ZusatzZeilen);
        if (b.NichtGelesenAb > 0) {
            const QString satz =
                QStringLiteral("Ab Zeile %1 wurde die Datei nicht mehr gelesen: mehr fasst die Ziehungsliste nicht.")
                    .arg(b.NichtGelesenAb);
            zeilen << (b.Ausgelassen > 0 || b.MitZusatz > 0 ? satz
                                                             : QStringLiteral("In der Datei \"%1\": ").arg(b.Datei) + satz);
        }
        absaetze << zeilen.join(QChar('\n'));
    }
    if (!h.Berichte.empty())
        absaetze << QStringLiteral("Eine Ziehung ist eine Zeile mit Tag, Monat und Jahr eines gültigen Datums, sechs "
                                   "verschiedenen Zahlen von 1 bis 49 und einer Superzahl von 0 bis 9, durch "
                                   "Tabulatoren getrennt. Wird die Liste gespeichert, bleibt die Datei, wie sie jetzt "
                                   "ist, unter einem anderen Namen daneben erhalten.");
    return absaetze.join(QStringLiteral("\n\n"));
}
