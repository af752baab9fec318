#pragma once
// What the layout window and the ticket printing window share: one print job on the
// program's printer, the choice of printer and orientation, showing a window.
#include "printing/Kreuze.h"
#include "shell/windows/Drucker.h"

#include <QPainter>
#include <QSize>
#include <QString>
#include <optional>

class QComboBox;
class QMenuBar;
class QWidget;

// A print job on Printer(): sets the job's title, asks for the file when the PDF entry
// is chosen (shell/windows/Drucker.h) and begins the document; draws in hundredths of
// a millimetre from the top left of the printable area (of the page, for a PDF) with
// a pen 0.5 mm wide; ends the document when destroyed. A job the printer refuses is
// reported to the user and draws nothing; a cancelled file choice draws nothing.
class TDruckauftrag {
public:
    TDruckauftrag(const QString& titel, QWidget* fenster);
    ~TDruckauftrag();
    TDruckauftrag(const TDruckauftrag&) = delete;
    TDruckauftrag& operator=(const TDruckauftrag&) = delete;

    bool Begonnen() const { return fMaler.isActive(); }
    void Kreuz(const TKreuz& k);
    TKreuzZiel Ziel() {
        return [this](const TKreuz& k) { Kreuz(k); };
    }

private:
    std::optional<TDruckziel> fZiel;
    QPainter fMaler;
};

// The printer box (its text editable only by choosing an item) and the orientation
// box with "Hochformat" and "Querformat". The boxes of all windows act on Printer()
// together: a choice in one is shown by the others.
QComboBox* DruckerBoxAnlegen(QWidget* eltern);
QComboBox* OrientierungsBoxAnlegen(QWidget* eltern);
// Fills the two boxes from Printer(): the printer box gets the printer list
// (DruckerListe(): the installed printers, then "PDF-Datei") as items and, as its
// text, the current entry's name, a blank and its place in that list; the
// orientation box shows "Querformat" for landscape, else "Hochformat".
void DruckerwahlFuellen(QComboBox* drucker, QComboBox* orientierung);
// A choice in a printer box: Printer() := item index of box (the list as it was
// filled); every other printer box shows the same entry.
void DruckerGewaehlt(QComboBox* box, int index);
// A choice in an orientation box: landscape for item 1 ("Querformat"), else
// portrait; every other orientation box shows the same index.
void OrientierungGewaehlt(QComboBox* box, int index);

// The window's fixed size: its client area (below its own menu bar) is groesse.
void ClientGroesseFestlegen(QWidget* fenster, const QMenuBar* menue, QSize groesse);
