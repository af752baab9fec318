#pragma once
// What the user is told about the draw files: the lines a load left out of its table
// (they hold no draw, or the table was full), the files a save kept as they were
// because the new file no longer holds such lines, and why a save left a file as it
// was (it could not be read, or its copy failed).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// Left-out lines a report names by number and text; the others it only counts.
inline constexpr int kGenannteZeilen = 5;

// A line of a draw file: its number in the file (the header is line 1) and its text
// without the line end.
struct TDateizeile {
    int32_t Nummer = 0;
    QByteArray Text;
};

// What one load of a draw file left out of its table, whole or in part.
struct TLadebericht {
    QString Datei;
    int32_t Ausgelassen = 0;                 // lines that hold no draw
    std::vector<TDateizeile> ErsteZeilen{};  // the first kGenannteZeilen of them (their first 81 bytes)
    int32_t NichtGelesenAb = 0;              // the first line not read because the table was full; 0: none
    // Draws loaded from lines with text after their tenth field: a write of the
    // draws does not keep that text.
    int32_t MitZusatz = 0;
    std::vector<TDateizeile> ZusatzZeilen{};  // the first kGenannteZeilen of them

    bool Leer() const { return Ausgelassen == 0 && NichtGelesenAb == 0 && MitZusatz == 0; }
    // Counts a left-out line, and keeps it while fewer than kGenannteZeilen are kept.
    void Auslassen(int32_t nummer, std::string_view text);
    // Counts a draw whose line goes on after its tenth field, and keeps the line
    // while fewer than kGenannteZeilen are kept.
    void ZusatzMerken(int32_t nummer, std::string_view text);
};

// A file that a save replaced after keeping it, as it was, under another name.
struct TSicherung {
    QString Datei;
    QString Kopie;
};

// What the loads and saves of one action have to tell.
struct TZiehungsHinweise {
    std::vector<TSicherung> Sicherungen;
    std::vector<TLadebericht> Berichte;  // one per file, from its last load; only those that left something out
    std::vector<QString> Fehler{};       // why a file was not written, where its save gives a reason

    bool Leer() const { return Sicherungen.empty() && Berichte.empty() && Fehler.empty(); }
    // The report of a load: replaces an earlier report of the same file, and a load
    // that left nothing out removes it.
    void Aufnehmen(TLadebericht bericht);
    void Aufnehmen(TSicherung sicherung) { Sicherungen.push_back(std::move(sicherung)); }
};

// The German message of the hints; empty when there is nothing to tell.
QString HinweisText(const TZiehungsHinweise& h);
