#pragma once
// The window that carries the help-video launcher. It is created at start and
// never shown; its creation seeds the random number generator and masks the
// floating-point exceptions for the rest of the run.
#include "shell/windows/Formular.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QStatusBar;

class TScheinabgabeForm : public QWidget, public TFormular {
public:
    TScheinabgabeForm();
    QWidget* Widget() override { return this; }
    void FormCreate() override;

    // Opens help video aLineNumber (line of the link list, counted from 0) in the
    // web browser when the computer is online: the list is fetched first when it is
    // not yet loaded. A failed download is reported; a line the list does not have,
    // or one that is no http/https address, opens nothing. aCaption is not used.
    // Every window's video button calls this, e.g.
    //   TScheinabgabeForm::ShowVideoHelp("Videohilfe " + windowTitle(), 7);
    static void ShowVideoHelp(const QString& aCaption, int32_t aLineNumber);
    // LadeLinkliste with the message of a failed download; false after a failure.
    static bool LinklisteLaden();

    QStatusBar* StatusBar1;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    void FormResize();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

extern TScheinabgabeForm* ScheinabgabeForm;
