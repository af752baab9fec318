#pragma once
// The main window until the frame exists: a bare window captioned "Brisolanter"
// that keeps its placement in section "Brisolanter" and ends the program when closed.
#include "shell/windows/Formular.h"

#include <QMainWindow>

class THauptfenster : public QMainWindow, public TFormular {
public:
    THauptfenster();
    QWidget* Widget() override { return this; }
    void FormCreate() override;
    void FormDestroy() override;

protected:
    void closeEvent(QCloseEvent* e) override;
};
