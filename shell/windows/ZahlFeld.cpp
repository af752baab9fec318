#include "shell/windows/ZahlFeld.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

TZahlFeld::TZahlFeld(QWidget* parent) : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange();
    });
}

void TZahlFeld::SetBounds(int min, int max) {
    fMin = min;
    fMax = max;
}

int TZahlFeld::pullIn(int v) const { return fMin == 0 && fMax == 0 ? v : std::clamp(v, fMin, std::max(fMin, fMax)); }

int TZahlFeld::Value() const {
    bool ok = false;
    const int v = lineEdit()->text().trimmed().toInt(&ok);
    return ok ? v : fMin;
}

int TZahlFeld::Eingabe(int sonst) const {
    bool ok = false;
    const qlonglong zahl = lineEdit()->text().trimmed().toLongLong(&ok);
    if (!ok) return sonst;
    if (fMin == 0 && fMax == 0) return static_cast<int>(std::clamp<qlonglong>(zahl, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return static_cast<int>(std::clamp<qlonglong>(zahl, fMin, std::max(fMin, fMax)));
}

void TZahlFeld::SetValue(int v) { lineEdit()->setText(QString::number(pullIn(v))); }

QString TZahlFeld::Text() const { return lineEdit()->text(); }

void TZahlFeld::SetText(const QString& text) { lineEdit()->setText(text); }

void TZahlFeld::SetMaxLength(int n) { lineEdit()->setMaxLength(n); }

bool TZahlFeld::NurZiffern(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8) || c == QChar(13); }

void TZahlFeld::stepBy(int steps) { SetValue(static_cast<int>(std::clamp<long long>(static_cast<long long>(Value()) + steps, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))); }

QAbstractSpinBox::StepEnabled TZahlFeld::stepEnabled() const {
    return isReadOnly() || !isEnabled() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

QValidator::State TZahlFeld::validate(QString&, int&) const { return QValidator::Acceptable; }

void TZahlFeld::fixup(QString&) const {}

void TZahlFeld::focusOutEvent(QFocusEvent* e) {
    QAbstractSpinBox::focusOutEvent(e);
    if (pullIn(Value()) != Value()) SetValue(Value());
    if (OnExit) OnExit();
}

void TZahlFeld::keyPressEvent(QKeyEvent* e) {
    if (OnKeyDown && OnKeyDown(e->key(), e->text())) {
        e->accept();
        return;
    }
    // Escape types nothing (its control character is no input): it goes on to the
    // window, which a dialog closes on as on Abbruch
    const QString t = e->key() == Qt::Key_Escape ? QString() : e->text();
    if (OnKeyPress && t.size() == 1 && !OnKeyPress(t.at(0))) {
        e->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(e);
}
