#include "project/windows/BereichForm.h"

#include "platform/Leerlauf.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/ZahlFeld.h"
#include "simulation/Befehlsverteiler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TBereichForm* BereichForm = nullptr;

namespace {

const TSummenFensterArt kArt = {
    "BereichForm", u"Zahlenbereich-Filter", u"Bereich_Filter", u"Brisolanter.chm::/bereich/bereich.html", 59, 6, "BereichFilter1",
    350, 368, 684, 246, 650, 200,
    {{u"NR", 10, clBlack}, {u"Start", 10, clGreen}, {u"Ende", 10, clGreen}, {u"0T", 9, clGray}, {u"1T", 9, clGray},
     {u"2T", 9, clGray}, {u"3T", 9, clGray}, {u"4T", 9, clGray}, {u"5T", 9, clGreen}, {u"6T", 9, clMaroon},
     {u"Aktiv", 6, clBlue}},
    true,
};

} // namespace

TBereichForm::TBereichForm() : TSummenForm(kArt, std::make_unique<TZeilenZugriffVon<TBereichZeile>>(BereichZeilen)) {
    BereichZeilenAnlegen();
    ErsteKnoepfe(QStringLiteral("Zahlenbereich neu berechnen"));
    WerkzeugKnoepfe(QStringLiteral("Alle 6er mit Anzahl größer als 0 Aktivieren"));
    Leiste()->addSpacing(12);
    BereichGroesseSpin = Feld("BereichGroesseSpin", QStringLiteral("Anzahl Bereiche"), 79);
    BereichAnzahlSpin = Feld("BereichAnzahlSpin", QStringLiteral("Kombis/Bereich"), 79, 0);
    LetzterBereichSpin = Feld("LetzterBereichSpin", QStringLiteral("Letzter Bereich"), 77, 0);
    VideoKnopf(QStringLiteral("Video-Hilfe über den Bereich-Filter aufrufen"));

    BereichGroesseSpin->SetBounds(kMinBereiche, kMaxBereichZeilen);
    BereichAnzahlSpin->SetBounds(1, kMaxKombisProBereich);
    BereichAnzahlSpin->setEnabled(false);
    LetzterBereichSpin->setEnabled(false);
    BereichGroesseSpin->SetValue(kMinBereiche);
    BereichAnzahlSpin->SetValue(kMaxKombisProBereich);
    LetzterBereichSpin->SetValue(0);
    BereichGroesseSpin->OnChange = [this] { BereichGroesseSpinChange(); };
    BereichGroesseSpin->OnKeyDown = [this](int taste, const QString&) {
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) BereichGroesseSpinChange();
        return false;
    };

    ErsteMenues(QStringLiteral("&Zahlenbereich"));
    FarbMenue(MainMenu1->addMenu(QStringLiteral("An&sicht")), QStringLiteral("Farben für"),
              {{u"Nummer", 1}, {u"Start", 2}, {u"Ende", 3}, {u"0 Treffer", 4}, {u"1 Treffer", 5}, {u"2 Treffer", 6},
               {u"3 Treffer", 7}, {u"4 Treffer", 8}, {u"5 Treffer", 9}, {u"6 Treffer", 10}});
    HilfeMenue();
}

void TBereichForm::FormCreate() {
    TSummenForm::FormCreate();
    BefehlsMethodeAnmelden(Objekt::Bereich, this, &TBereichForm::BereichFensterBefehl);
    AnzahlBereichZeilen = 0;
    InitBereich();
    TabelleZeichnen();
}

// ---- layout and computation ----

void TBereichForm::BereichGroesseSpinChange() {
    if (BereichGroesseSpin->Text().isEmpty()) BereichGroesseSpin->SetValue(kMinBereiche);
    if (BereichGroesseSpin->Value() < kMinBereiche) BereichGroesseSpin->SetValue(kMinBereiche);
    fAufteilung = BereichAufteilen(AnzahlKombinationen, BereichGroesseSpin->Value());
    BereichAnzahlSpin->SetValue(fAufteilung.Pro);
    LetzterBereichSpin->SetValue(fAufteilung.Rest);
}

void TBereichForm::InitBereich() { BereicheAnlegen(BereichZeilen, fAufteilung, AnzahlKombinationen); }

void TBereichForm::NeuBerechnenBtnClick() {
    // a number typed beyond the table is taken as the field takes it when it loses the focus
    if (BereichGroesseSpin->Value() > kMaxBereichZeilen) BereichGroesseSpin->SetValue(kMaxBereichZeilen);
    StatusText(QStringLiteral("Bereichstreffer werden ermittelt"));
    PendingEventsPumpen();
    BereichGroesseSpinChange();
    BereicheBerechnen(BereichZeilen, fAufteilung, Kombinationen);
    TabelleZeichnen();
}

void TBereichForm::AufAlleKombisAnwendenBtnClick() {
    if (AnzahlKombinationen > 0 && TabelleAenderbar()) {
        StatusText(QStringLiteral("Anwenden auf alle Kombinationen wird ausgeführt"));
        PendingEventsPumpen();
        BereicheAnwenden(BereichZeilen, Kombinationen);
        KombinationenGeaendert();
    }
    Dienste::ProjektNeuZeichnen();
    TabelleZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
}

// ---- sorting ----

void TBereichForm::Sortieren(int spalte, bool aufsteigend) {
    if (AnzahlBereichZeilen < 2 || spalte < 1 || spalte > kBereichSpalten) return;
    if (spalte <= 3 && !aufsteigend) {
        StatusText(Summenzeilen::SortierZustandText(BereichSortierWorte, spalte, false));
        Sortieren(spalte, true);
        Summenzeilen::Umkehren(BereichZeilen);
        TabelleZeichnen();
        return;
    }
    SortRoutine(Summenzeilen::SortierZustandText(BereichSortierWorte, spalte, aufsteigend),
                [&] { BereicheSortieren(BereichZeilen, spalte, aufsteigend); });
}

QString TBereichForm::EigeneSpalte(int aCol, int aIndex) const {
    const TBereichZeile& z = BereichZeilen[aIndex];
    return aCol == 2 ? QString::number(z.Start) : aCol == 3 ? QString::number(z.Ende) : QString();
}

// ---- script ----

void TBereichForm::BereichFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    if (!BefehlParameterGueltig(Objekt::Bereich, aBefehl, Param1, Param2)) return;
    const bool zuerstBereit = aBefehl <= 17 || aBefehl >= 24;
    if (zuerstBereit) Bereit = 1;
    switch (aBefehl) {
    case 1: NeuBerechnenBtnClick(); break;
    case 2:
        BereichGroesseSpin->SetValue(Param1);
        Bereit = 1;
        BereichGroesseSpinChange();
        break;
    case 3: AufAlleKombisAnwendenBtnClick(); break;
    case 4: AllesAktivierenBtnClick(); break;
    case 5: AllesDeaktivierenBtnClick(); break;
    case 6: SwapBtnClick(); break;
    case 7: HundertProzentBtnClick(); break;
    case 8: case 9: case 10: case 11: case 12: case 13:
        // NR, Start, Ende: descending first
        Sortieren(1 + (aBefehl - 8) / 2, aBefehl % 2 == 1);
        break;
    case 14: case 15: Sortieren(4 + Param1, aBefehl == 15); break;
    case 16: case 17: Sortieren(kBereichSpalten, aBefehl == 17); break;
    default: GemeinsamerBefehl(aBefehl, Param1, Param2, 18, 22, 24); break;
    }
    TabelleZeichnen();
}
