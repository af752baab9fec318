#pragma once
// The dialog in which the user enters a new draw: the date in a calendar, the six
// numbers on a 7 x 7 field like a lottery ticket, the super number in a column 0..9.
// "&OK" is available only while exactly six numbers are chosen.
#include "shell/windows/Formular.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QCalendarWidget;
class QPushButton;
class TBitmapContainer;

// A small field of equal square cells with lines between them; the owner paints the
// cells and takes the mouse presses.
class TZellenfeld : public QWidget {
public:
    TZellenfeld(int spalten, int zeilen, int zelle, QWidget* parent);
    int Spalten() const { return fSpalten; }
    int Zeilen() const { return fZeilen; }
    // Cell (1-based) under a point, or false outside the cells.
    bool ZelleBei(const QPoint& p, int& spalte, int& zeile) const;
    QRect ZellRechteck(int spalte, int zeile) const;

    std::function<void(QPainter&, int spalte, int zeile, const QRect&)> OnDrawCell;
    std::function<void(Qt::MouseButton, const QPoint&)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int fSpalten, fZeilen, fZelle;
};

class TNeueZiehungDialog : public QDialog, public TFormular {
public:
    TNeueZiehungDialog();
    ~TNeueZiehungDialog() override;
    QWidget* Widget() override { return this; }
    void FormCreate() override;

    struct TZelle {
        uint8_t Zahl = 0;
        uint8_t Gewaehlt = 0;  // 1 = chosen
    };
    // [column 1..7][row 1..7]; cell (c, r) holds the number (r - 1) * 7 + c.
    TZelle GezogeneZahl[8][8];
    uint8_t SZ = 0;  // chosen super number 0..9
    TBitmapContainer* BC;

    QCalendarWidget* MonthCalendar1;
    TZellenfeld* DrawGrid2;  // the 49 numbers
    TZellenfeld* DrawGrid3;  // the super numbers 0..9
    QPushButton* Button1;    // "&OK"
    QPushButton* Button2;    // "&Abbrechen"

    // Every selection cleared, SZ := 0, "&OK" disabled (before each use).
    void Zuruecksetzen();
    int AnzahlGewaehlt() const;
    // The chosen numbers, ascending (meaningful with six chosen).
    std::array<uint8_t, 6> GewaehlteZahlen() const;

    void DrawGrid2MouseDown(Qt::MouseButton button, const QPoint& pos);
    void DrawGrid3MouseDown(Qt::MouseButton button, const QPoint& pos);
    void Hilfe2Click();
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void DrawGrid2DrawCell(QPainter& p, int spalte, int zeile, const QRect& rect);
    void DrawGrid3DrawCell(QPainter& p, int spalte, int zeile, const QRect& rect);
};

extern TNeueZiehungDialog* NeueZiehungDialog;
