#pragma once
// The main window: the menu bar, the bar of buttons that bring up the other
// windows, and the client area with the draws window docked on one side and the
// project window on the other. It keeps its placement, the arrangement and the
// style in section "Brisolanter", opens help pages and help videos, starts the
// updater and resets all settings on request. Closing it ends the program.
#include "shell/windows/Formular.h"
#include "shell/windows/Stile.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QAction;
class QLabel;
class QVBoxLayout;
class QMenu;
class QMenuBar;
class QToolButton;
class TFlowLayout;
class TPanelClient;
class TSplitter;

// "Horizontal" or "Vertikal": the arrangement read from the settings file.
extern QString Anordnung;
// 1 after a confirmed reset of all settings: the frame's destruction deletes them.
extern uint8_t ZuruecksetzenBeimBeenden;

class TFrameform : public QWidget, public TFormular {
public:
    TFrameform();
    ~TFrameform() override;

    QWidget* Widget() override { return this; }
    void FormCreate() override;
    void FormDestroy() override;

    // Controls.
    QMenuBar* ActionMainMenuBar1;
    QWidget* Panel1;                 // the button bar
    QWidget* FlowPanel1;             // the 27 window buttons, wrapped into rows
    QToolButton* VideoHelpBtn;
    QToolButton* BrisolanterInetBtn;
    QToolButton* YouTubeBtn;
    QToolButton* ShowAllBtn;
    TPanelClient* PanelClient;
    QWidget* PanelClientLeft;        // the draws window docks here
    TSplitter* HSplitter;
    QWidget* PanelClientRight;       // the project window docks here

    // Actions of the menus "A&nsicht", "F&enster" and "&Hilfe"; the window actions
    // of "&Filter" are found by name (Aktion).
    QAction* Action7;                // "&Schriftart"
    QAction* Hintergrund1Action;
    QAction* Hintergrund2Action;
    QAction* StyleWindowsAction;
    QAction* StyleAmethystAction;
    QAction* StyleIceBergAction;
    QAction* StyleLavenderAction;
    QAction* StyleSlateAction;
    QAction* Win10;
    QAction* SimulationsFensterAnzeigenAction;
    QAction* TemporaeresFensterAnzeigenAction;
    QAction* EigeneZahlenEingebenAction;
    QAction* Action1;                // "&Horizontal anordnen"
    QAction* Action4;                // "&Vertikal anordnen"
    QAction* HilfeAction;
    QAction* HilfeInfo;
    QAction* ComputerInformationAction;
    QAction* BrisolanterUpdateAction;
    QAction* BrisolanterEinstellungenReset;

    // An action or a button of the frame by its name ("Zahlensummen", "ZahlensummeBtn").
    QAction* Aktion(const QString& name) const;
    QAbstractButton* Knopf(const QString& name) const;

    // Wires a window action of the frame (and its button) to a window: the action
    // then shows the window as FensterZeigen does (back from minimised, in front, with
    // the keys) and runs nachher (for a filter window: repaint its grid). A window calls this in its creation handler, e.g.
    //   Frameform->FensterVerbinden("Zahlensummen", this, [this] { SBGrid->InvalidateGrid(); });
    void FensterVerbinden(const QString& aktionsName, QWidget* fenster, std::function<void()> nachher = {});
    // Places a window into PanelClientLeft or PanelClientRight, filling it.
    static void Andocken(QWidget* fenster, QWidget* panel);
    // The top of a docked window, which has no frame of its own: a vertical layout
    // without margins holding the caption line (a label "Titelleiste" in the
    // highlight colours that follows the window's title) and the menu bar
    // "ActionMainMenuBar1". The window adds the rest of its controls to the layout.
    static QVBoxLayout* DockRahmen(QWidget* fenster, QLabel*& titel, QMenuBar*& menue);

    // Whether F1 in a docked window is the frame's now: the frame's menu bar or button
    // bar was clicked last (their buttons take no focus) and the focus stayed where it
    // was. F1 follows the keyboard focus: it reaches a docked window only while the
    // focus is in it, and a bar that holds the focus takes F1 as the frame's shortcut.
    // Where the pointer rests does not count.
    static bool F1FuerRahmen();
    // F1 in a docked window: whether e (its ShortcutOverride or key release of F1) is
    // the window's own. The override takes the press unless F1FuerRahmen (e accepted);
    // the release is the window's only after a press it took, so one press opens one page.
    //   bool event(QEvent* e) { if (e->type() == QEvent::ShortcutOverride && F1Eigen(this, e)) return true; ... }
    //   void keyReleaseEvent(QKeyEvent* e) { if (F1Eigen(this, e)) Hilfe1Click(); ... }
    static bool F1Eigen(QWidget* fenster, QEvent* e);

    // Arrangement of the two docked windows.
    void AnordnenHorizontal();
    void AnordnenVertikal();

    // Handlers.
    void FormResize();
    void HilfeActionExecute();
    void InfoActionExecute();
    void HilfeComputertestExecute();
    void BrisolanterUpdateActionExecute();
    void BrisolanterEinstellungenResetExecute();
    void BrisolanterInetBtnClick();
    void YouTubeBtnClick();
    void VideoHelpBtnClick();
    void FensterHorizontalAnordnenExecute();
    void FensterVertikalAnordnenExecute();

    // Styles, colours, font and show/hide all.
    void UncheckStyleMeuItems();
    void StyleWindowsExecute();
    void StyleAmethystExecute();
    void StyleIceBergActionExecute();
    void StyleLavenderExecute();
    void StyleSlateExecute();
    void Win10Execute();
    void Hintergrund1ActionExecute();
    void Hintergrund2ActionExecute();
    void Action7Execute();
    void ShowAllBtnClick();

    // The files of DatenOrdner that the reset of all settings deletes.
    static const QStringList& ZuruecksetzenDateien();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* neueAktion(const QString& name, const QString& text, QMenu* menu);
    // A window action: it runs what FensterVerbinden wired to it, or nothing yet.
    void fensterAktion(QAction* a);
    void knoepfeAnlegen();
    void menuesAnlegen();
    void stilAnkreuzen();
    void stilAktionAnkreuzen(StilAktion a);
    // The ends of the program the user can ask for.
    enum TEnde : uint8_t { kSchliessen = 1, kUpdate = 2, kZuruecksetzen = 4 };
    // An end of the program asked for while a long operation runs: the operation is
    // stopped and the end waits for it, with every other end asked for meanwhile. True
    // when the end waits; false when no operation runs.
    bool nachDerArbeit(TEnde ende);
    // The ends that waited for the work, carried out together after one question.
    void endenNachDerArbeit();
    // The question about a changed project before an end (answered once for the ends
    // carried out together); false when the user keeps the program (Abbrechen).
    bool endeFragen();
    // The reset confirmed: the project's question, then the end.
    void zuruecksetzenUndBeenden();

    uint8_t fWartendeEnden = 0;
    bool fEndeGefragt = false;

    TFlowLayout* fFlow = nullptr;
    QHash<QString, QAction*> fAktionen;
    QHash<QString, std::function<void()>> fAnzeigen;
};

extern TFrameform* Frameform;
