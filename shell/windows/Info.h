#pragma once
// The about box: logo, name, version and rights notice, and a button that closes it.
#include "shell/windows/Formular.h"

#include <QDialog>

class TInfoForm : public QDialog, public TFormular {
public:
    TInfoForm();
    QWidget* Widget() override { return this; }
};

extern TInfoForm* InfoForm;
