#pragma once
// The hit-distribution window "Treffer Verteilung": the project's combinations as a
// raster of points, the points of one hit class drawn (project/Trefferverteilung.h).
// The user paints places red with the mouse (or fills every empty place); applying
// deactivates every active combination whose place is unpainted. Shown by the frame's
// "Treffer Verteilung anzeigen".
//
// The picture is drawn anew only on request (the recompute button, another class or
// point size, a new size of the window, showing it, new row colours), so the user's
// painting stays across every other repaint.
#include "project/Trefferverteilung.h"
#include "shell/windows/Formular.h"

#include <QWidget>
#include <array>

class QRadioButton;
class QToolButton;
class TStatusBar;

class TTrefferVerteilungForm : public QWidget, public TFormular {
public:
    TTrefferVerteilungForm();
    ~TTrefferVerteilungForm() override;

    QWidget* Widget() override { return this; }
    void FormCreate() override;
    void FormDestroy() override;

    // The hit class of the radio buttons (6 .. 0).
    int Klasse() const;

    void NeuBerechnenBtnClick();
    void AnwendenBtnClick();
    void SpeedButton1Click();  // fill the empty places
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void rb0erClick();
    void HilfeClick();
    void VideoHelpBtnClick();

    // Painting with the left button (paint box coordinates).
    void PB1MouseDown(Qt::MouseButton b, const QPoint& p);
    void PB1MouseMove(const QPoint& p);
    void PB1MouseUp(Qt::MouseButton b);

    TTrefferVerteilung& Verteilung() { return fV; }
    // A new picture at the next repaint.
    void NeuZeichnen();

    QToolButton* NeuBerechnenBtn = nullptr;
    QToolButton* AnwendenBtn = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpinButton1Up = nullptr;
    QToolButton* SpinButton1Down = nullptr;
    QToolButton* VideoHelpBtn = nullptr;
    std::array<QRadioButton*, 7> Klassen{};  // [b]: "b-er"
    QWidget* PB1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    bool MouseDown = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    friend class TVerteilungsBild;
    void pb1Paint();
    // The warning for a large picture, once per picture the user asks for.
    void warnen();
    void neuAufWunsch();

    TTrefferVerteilung fV;
    bool fNeu = true;
    uint32_t fHintergrund = 0;
};

extern TTrefferVerteilungForm* TrefferVerteilungForm;
