#pragma once
// The hit-history window "Grafischer Trefferverlauf einzelner Kombinationen": the
// hits of the combination selected in the project grid over the active draws, one
// point per draw (project/Trefferverlauf.h), with each class's total and longest run.
// Shown by the frame's "Trefferverlauf anzeigen"; while it is visible the project
// grid selects whole rows and every selected row is shown here.
#include "project/Trefferverlauf.h"
#include "shell/windows/Formular.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QScrollBar;
class QSlider;
class QToolButton;
class TSortBtnDrawGrid;

class TTrefferVerlaufForm : public QWidget, public TFormular {
public:
    TTrefferVerlaufForm();
    ~TTrefferVerlaufForm() override;

    QWidget* Widget() override { return this; }
    // Registers the window, wires the frame's action, hooks the project grid's cell
    // selection and reads the window's place.
    void FormCreate() override;
    void FormDestroy() override;

    // The history of combination aKombiIndex (1-based position in the project);
    // nothing while the window is hidden or for a position outside the project.
    void TVBerechnen(int32_t aKombiIndex);
    // The chart into Buffer (nothing while there is no history: the last picture stays).
    void DrawBuffer();

    TVerlaufMasse Masse;
    int32_t MaxVisible = 1;
    int32_t LastKombiIndex = 0;
    TVerlauf Verlauf;
    QPixmap Buffer;

    QLabel* VerlaufLbl = nullptr;
    std::array<QLabel*, 7> GesLbl{};
    std::array<QLabel*, 7> MaxLbl{};
    QLabel* SaMiLbl = nullptr;
    QSlider* TrackBar1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QWidget* PB1 = nullptr;
    QToolButton* VideoHelpBtn = nullptr;

    void TrackBar1Change();
    void FormResize();
    void HilfeClick();
    void VideoHelpBtnClick();
    // A cell of the project grid was selected (0-based column and row).
    void ProjektZelleGewaehlt(int aCol, int aRow);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pb1Paint();
    friend class TVerlaufBild;
    std::function<void(TSortBtnDrawGrid*, int, int, bool&)> fVorherigeAuswahl;
};

extern TTrefferVerlaufForm* TrefferVerlaufForm;
