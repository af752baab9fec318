#pragma once
// The system check window: whether the computer suits the program, where the
// program keeps its files, and what system it runs on. Every showing checks again.
#include "shell/windows/Formular.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;

class TCompTestForm : public QDialog, public TFormular {
public:
    TCompTestForm();
    QWidget* Widget() override { return this; }

    QLabel* RamLabel;
    QLabel* HDLabel;
    QLabel* BildLabel;
    QLabel* CPUAnzahlLabel;
    QLabel* SSESuportLabel;
    QLabel* SummeLabel;
    QTreeWidget* TreeView1;
    QPlainTextEdit* Memo1;

    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TCompTestForm* CompTestForm;
