#include "shell/windows/Info.h"

#include "shell/windows/BitmapContainer.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TInfoForm* InfoForm = nullptr;

TInfoForm::TInfoForm() {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Brisolanter Info"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setPixmap(TBitmapContainer::Laden("BMP_BRISOLANTER"));
    logo->setAlignment(Qt::AlignCenter);
    l->addWidget(logo);
    auto* name = new QLabel(QStringLiteral("Brisolanter"), this);
    QFont f = name->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    l->addWidget(name);
    auto* version = new QLabel(QStringLiteral("Version 5.0"), this);
    version->setAlignment(Qt::AlignCenter);
    l->addWidget(version);
    auto* rechte = new QLabel(QStringLiteral("Alle Rechte vorbehalten."), this);
    rechte->setAlignment(Qt::AlignCenter);
    l->addWidget(rechte);
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setDefault(true);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(schliessen, 0, Qt::AlignCenter);
    l->setSizeConstraint(QLayout::SetFixedSize);
}
