#pragma once
// A number field with spin buttons whose value is its text: reading it converts the
// text (an empty or non-numeric text reads as the lower bound), a value set by the
// program is pulled into the bounds at once, and a typed value only when the field
// loses the input focus. Bounds 0..0 mean no bounds. A dialog that takes the number
// only when it closes reads Eingabe.
//
// The owner hears every change of the text (typing, the spin buttons, the program),
// the loss of focus, and each key before the field acts on it.
#include <QAbstractSpinBox>
#include <functional>

class TZahlFeld : public QAbstractSpinBox {
public:
    explicit TZahlFeld(QWidget* parent = nullptr);

    int MinValue() const { return fMin; }
    int MaxValue() const { return fMax; }
    void SetBounds(int min, int max);
    // The text as a number; an empty or non-numeric text gives MinValue.
    int Value() const;
    // The text as a number pulled into the bounds; `sonst` when it is no number.
    int Eingabe(int sonst) const;
    // Shows v pulled into the bounds.
    void SetValue(int v);
    QString Text() const;
    void SetText(const QString& text);
    void SetMaxLength(int n);

    // The text changed.
    std::function<void()> OnChange;
    // The field lost the focus (after a typed value was pulled into the bounds).
    std::function<void()> OnExit;
    // A key goes down (with the text it types, if any); true swallows it.
    std::function<bool(int key, const QString& text)> OnKeyDown;
    // A typed character (Escape is none); false drops it.
    std::function<bool(QChar c)> OnKeyPress;

    // Only digits, Backspace and Enter pass (the number fields' filter).
    static bool NurZiffern(QChar c);

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int pullIn(int v) const;
    int fMin = 0, fMax = 0;
};
