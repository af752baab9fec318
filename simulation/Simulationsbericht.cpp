/*
 * Supplies the command table of the simulation's own script object, decides for a save command
 * whether the current results meet its condition, and builds the report as bytes. The position of
 * a row in the table, the ranges tested in SpeicherBedingung and the offsets subtracted there all
 * rest on the same command numbers, so a command can't be moved in one place alone. BerichtKopf
 * and BerichtBlock just return text and change no state; writing it to a file is left to the
 * caller. The small helpers above them fix the line form, so both parts of the report look alike.
 */
#include "simulation/Simulationsbericht.h"

#include "platform/Ansi.h"
#include "shell/Befehlskatalog.h"

#include <QByteArrayList>

namespace {

// Upper limit for those parameters that are compared with a number of combinations; the limits for
// ratios and hit sums are separate.
constexpr int32_t kKombis = 13983816;

// Row n - 1 is command n. After the text come two flags for the use of P1 and P2, then the lowest
// and highest value of P1 and of P2; an unused parameter has 0, 0. Command 4 for example takes
// both, each from 1 to kKombis.
const TBefehlsEintrag kBefehle[kSimulationsBefehle] = {
    {u"speichere alle Simulationsergebnisse", 0, 0, 0, 0, 0, 0},
    {u"Speichere wenn Kombis < oder = [P1]", 1, 0, 1, kKombis, 0, 0},
    {u"Speichere wenn Kombis > oder = [P1]", 1, 0, 1, kKombis, 0, 0},
    {u"Speichere wenn Kombis > oder = [P1] und < oder = [P2]", 1, 1, 1, kKombis, 1, kKombis},
    {u"speichere wenn Ratio Gesamt > oder = [P1] / 10", 1, 0, 0, 100000, 0, 0},
    {u"speichere wenn Ratio 3 > oder = [P1] / 10", 1, 0, 0, 100000, 0, 0},
    {u"speichere wenn Ratio 4 > oder = [P1] / 10", 1, 0, 0, 100000, 0, 0},
    {u"speichere wenn Ratio 5 > oder = [P1] / 10", 1, 0, 0, 100000, 0, 0},
    {u"speichere wenn Summe T0 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Summe T1 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Summe T2 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Summe T3 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Summe T4 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Summe T5 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Summe T6 > oder = [P1]", 1, 0, 1, 100000, 0, 0},
    {u"speichere wenn Ratio Gesamt > oder = [P1] / 10 und Kombis < oder = [P2]", 1, 1, 0, 100000, 1, kKombis},
    {u"speichere wenn Ratio 3 > oder = [P1] / 10 und Kombis < oder = [P2]", 1, 1, 0, 100000, 1, kKombis},
    {u"speichere wenn Ratio 4 > oder = [P1] / 10 und Kombis < oder = [P2]", 1, 1, 0, 100000, 1, kKombis},
    {u"speichere wenn Ratio 5 > oder = [P1] / 10 und Kombis < oder = [P2]", 1, 1, 0, 100000, 1, kKombis},
    {u"speichere wenn Summe T0 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"speichere wenn Summe T1 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"speichere wenn Summe T2 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"speichere wenn Summe T3 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"speichere wenn Summe T4 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"speichere wenn Summe T5 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"speichere wenn Summe T6 > oder = [P1] und Kombis < oder = [P2]", 1, 1, 1, 100000, 1, kKombis},
    {u"erhoehe in Scriptzeile [P1] Parameter1 um [P2]", 1, 1, 1, 50000, 1, kKombis},
    {u"erniedrige in Scriptzeile [P1] Parameter1 um [P2]", 1, 1, 1, 50000, 1, kKombis},
    {u"erhoehe in Scriptzeile [P1] Parameter2 um [P2]", 1, 1, 1, 50000, 1, kKombis},
    {u"erniedrige in Scriptzeile [P1] Parameter2 um [P2]", 1, 1, 1, 50000, 1, kKombis},
    {u"Wiederhole Simulation [P1] mal", 1, 0, 1, 50000, 0, 0},
};

const QByteArray kZeilenende = QByteArrayLiteral("\r\n");

// A head line of the report: the title and '=' up to 99 characters.
QByteArray trennlinie(const char* titel) {
    // "Script Begin" has 12 characters, the blank makes 13, so 86 '=' follow. A title of 98 or
    // more characters would get none and is not cut.
    QByteArray z(titel);
    z.append(' ');
    while (z.size() < 99) z.append('=');
    return z + kZeilenende;
}

// The cast picks one overload of QByteArray::number whatever type int64_t is on the platform. The
// digits carry no group separators, so the columns don't depend on the locale.
QByteArray zahl(int64_t v) { return QByteArray::number(static_cast<qlonglong>(v)); }

// Fields each followed by a blank and a tab, but the last.
QByteArray spalten(const QList<QByteArray>& felder) { return felder.join(QByteArrayLiteral(" \t")) + kZeilenende; }

// P1 counts tenths: 15 asks for a ratio of at least 1.5. The divisor must stay 10.0, since an
// integer division would turn 15 into 1.
bool ratioMindestens(float ratio, int32_t p1) { return static_cast<double>(ratio) >= p1 / 10.0; }

// i is the distance from the first command of a ratio group (5 or 16), in the order of the table
// texts: total, 3, 4, 5. Command 7 gives 2 and so Ratio4, as does command 18.
float ratioNach(const TRatios& r, int32_t i) {
    switch (i) {
    case 0: return r.Gesamt;
    case 1: return r.Ratio3;
    case 2: return r.Ratio4;
    default: return r.Ratio5;
    }
}

} // namespace

// The count is the constant that also sizes the array. A row too many doesn't compile, but a
// forgotten one would be registered as an empty command.
void SimulationBefehleRegistrieren() { ObjektBefehleRegistrieren(Objekt::Simulation, kBefehle, kSimulationsBefehle); }

// Each range of command numbers maps to a value by subtracting its first number. Conditions on
// ratios or hit sums alone don't ask for a result row; the ones with a number of combinations do.
bool SpeicherBedingung(int32_t befehl, int32_t p1, int32_t p2, const TSimErgebnisse& e) {
    const bool zeilen = e.Anzahl() > 0;
    const int32_t avg = DurchschnittKombis(e);
    // Second half of commands 16 to 26, where P2 is the highest average allowed. Without a result
    // row it is false, whatever average comes back for an empty list.
    const bool avgHoechstens = zeilen && avg <= p2;
    if (befehl == 1) return true;
    if (befehl == 2) return zeilen && avg <= p1;
    if (befehl == 3) return zeilen && avg >= p1;
    if (befehl == 4) return zeilen && p1 <= avg && avg <= p2;
    if (befehl >= 5 && befehl <= 8) return ratioMindestens(ratioNach(e.Ratios, befehl - 5), p1);
    // Command 9 reads index 0 (no hit), command 12 index 3, command 15 index 6.
    if (befehl >= 9 && befehl <= 15) return e.TrefferSumme[static_cast<size_t>(befehl - 9)] >= int64_t{p1};
    if (befehl >= 16 && befehl <= 19) return ratioMindestens(ratioNach(e.Ratios, befehl - 16), p1) && avgHoechstens;
    if (befehl >= 20 && befehl <= 26)
        return e.TrefferSumme[static_cast<size_t>(befehl - 20)] >= int64_t{p1} && avgHoechstens;
    // The commands that change parameters or repeat the run, and unknown numbers, never save.
    return false;
}

QByteArray BerichtKopf(const TScript& s) {
    QByteArray b = trennlinie("Script Begin");
    for (int32_t i = 1; i <= s.Anzahl(); ++i) {
        const TScriptZeile& z = s.Zeilen[i];
        // Script lines count from 1. An Aktiv value other than 1 is listed as "-".
        b += zahl(i) + " \t" + ZeilenTextBytes(z) + " \t" + (z.Aktiv == 1 ? "+" : "-") + kZeilenende;
    }
    return b + kZeilenende;
}

QByteArray BerichtBlock(int32_t durchlauf, const QByteArray& kopfText, const TSimErgebnisse& e, QChar dezimal) {
    const TRatios& r = e.Ratios;
    // The caller chooses the decimal sign, which affects just the four ratios.
    auto ratio = [dezimal](float v) { return Ansi::zuAnsi(FestZwei(v, dezimal)); };
    QByteArray b = "SIMULATION: " + zahl(durchlauf) + "    " + kopfText + kZeilenende;
    b += trennlinie("Ratio");
    b += "Ratio 3 = 1/" + ratio(r.Ratio3) + "   Ratio 4 = 1/" + ratio(r.Ratio4) + "   Ratio 5 = 1/" +
         ratio(r.Ratio5) + "   Ratio Gesammt = 1/" + ratio(r.Gesamt) + kZeilenende;
    b += trennlinie("Treffersummen");
    QList<QByteArray> summen;
    for (int k = 0; k < 7; ++k) summen << zahl(k) + "-T = " + zahl(e.TrefferSumme[static_cast<size_t>(k)]);
    b += summen.join("   ") + kZeilenende;
    b += trennlinie("Treffer");
    b += spalten({"NR", "Tag", "Monat", "Jahr", "GZ-NR", "Kombis", "0-T", "1-T", "2-T", "3-T", "4-T", "5-T", "6-T"});
    for (const TSimErgebnis& z : e.Zeilen) {
        // Six fields here and the hit counts after them must match the 13 column heads above in
        // number and order.
        QList<QByteArray> f{zahl(z.NR), zahl(z.Tag), zahl(z.Monat), zahl(z.Jahr), zahl(z.GZNR), zahl(z.Kombis)};
        for (int64_t t : z.Treffer) f << zahl(t);
        b += spalten(f);
    }
    return b + kZeilenende;
}
