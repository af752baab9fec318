#pragma once
// The dialog in which a script run asks for the date of the next, not yet drawn
// draw, for the commands that depend on the draw's date.
#include "shell/windows/Formular.h"

#include <QDate>
#include <QDialog>

class QBoxLayout;
class QCalendarWidget;
class QPlainTextEdit;
class QPushButton;

class TNaechsteziehungDlg : public QDialog, public TFormular {
public:
    TNaechsteziehungDlg();
    QWidget* Widget() override { return this; }

    QPlainTextEdit* Memo1;
    QCalendarWidget* Calender2;
    QPushButton* Button1;  // "&OK"
    QPushButton* Button2;  // "&Abbrechen"

    // The date chosen.
    QDate Datum() const;
    // The calendar shows today (every time the dialog is shown).
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TNaechsteziehungDlg* NaechsteziehungDlg;

// Shared by both draw dialogs: a calendar with weeks from Monday and ISO week
// numbers; today's date shown and chosen; the row of "&OK" (default) and "&Abbrechen".
void KalenderEinrichten(QCalendarWidget* k, const QString& hinweis);
void KalenderAufHeute(QCalendarWidget* k);
void DialogKnoepfe(QDialog* d, QBoxLayout* l, QPushButton*& ok, QPushButton*& abbrechen);
