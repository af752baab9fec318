#pragma once
// The project's notes: a text editor whose text the project file carries. The
// project window sets, reads and resets it; the window keeps its place in section
// "Projekt_Info".
#include "shell/windows/Formular.h"

#include <QString>
#include <QWidget>

class QPlainTextEdit;

class TProjektInfoForm : public QWidget, public TFormular {
public:
    TProjektInfoForm();

    QWidget* Widget() override { return this; }
    void FormCreate() override;
    void FormDestroy() override;

    QPlainTextEdit* Memo1 = nullptr;

    // The text with its line breaks as "\r\n", as the project file stores it.
    QString Notizen() const;
    // Sets the text; "\r\n" and a lone "\r" break the line.
    void NotizenSetzen(const QString& text);
};

extern TProjektInfoForm* ProjektInfoForm;
