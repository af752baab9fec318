#include "draws/windows/NaechsteDatum.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TNaechsteziehungDlg* NaechsteziehungDlg = nullptr;

void KalenderEinrichten(QCalendarWidget* k, const QString& hinweis) {
    k->setFirstDayOfWeek(Qt::Monday);
    k->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    k->setGridVisible(false);
    k->setToolTip(hinweis);
}

void KalenderAufHeute(QCalendarWidget* k) {
    const QDate heute = QDate::currentDate();
    k->setSelectedDate(heute);
    k->setCurrentPage(heute.year(), heute.month());
}

void DialogKnoepfe(QDialog* d, QBoxLayout* l, QPushButton*& ok, QPushButton*& abbrechen) {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ok = new QPushButton(QStringLiteral("&OK"), d);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), d);
    abbrechen->setObjectName(QStringLiteral("Button2"));
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(abbrechen, &QPushButton::clicked, d, &QDialog::reject);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    l->addLayout(knoepfe);
}

TNaechsteziehungDlg::TNaechsteziehungDlg() {
    setObjectName(QStringLiteral("NaechsteziehungDlg"));
    setWindowTitle(QStringLiteral("Datum der nächsten Ziehung eingeben."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    Memo1->setPalette(pal);
    Memo1->setPlainText(QStringList{QString(),
                                    QStringLiteral("Brisolanter hat festgestellt daß Sie Befehle in diesem Script benutzen, "),
                                    QStringLiteral("die sich auf das Ziehungsdatum beziehen."), QString(),
                                    QStringLiteral("Bitte wählen Sie das Datum der Ziehung aus, für welches die "),
                                    QStringLiteral("Spielkombinationen erzeugt werden sollen !")}
                            .join(QChar('\n')));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 7 + 12);
    Memo1->setMinimumWidth(Memo1->fontMetrics().horizontalAdvance(Memo1->toPlainText().section(QChar('\n'), 1, 1)) + 40);
    l->addWidget(Memo1);

    auto* datum = new QLabel(QStringLiteral("Ziehungs Datum"), this);
    QFont fett = datum->font();
    fett.setBold(true);
    datum->setFont(fett);
    l->addWidget(datum);

    Calender2 = new QCalendarWidget(this);
    Calender2->setObjectName(QStringLiteral("Calender2"));
    KalenderEinrichten(Calender2, QStringLiteral("Ziehungs-Datum auswählen"));
    l->addWidget(Calender2, 0, Qt::AlignHCenter);

    DialogKnoepfe(this, l, Button1, Button2);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

QDate TNaechsteziehungDlg::Datum() const { return Calender2->selectedDate(); }

void TNaechsteziehungDlg::FormActivate() { KalenderAufHeute(Calender2); }

void TNaechsteziehungDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}
