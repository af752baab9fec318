#pragma once
// The single-number and single-numbers windows hand the guarantee-system window their
// rows (number and Aktiv byte, in the table's current order) while they exist.
#include "filters/common/Filter.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QPointer>

inline Systeme::TZahlZeilen Systemzeilen(const TZaehlTabelle& t) {
    Systeme::TZahlZeilen z{};
    const int32_t n = t.N() < 49 ? t.N() : 49;
    for (int32_t p = 1; p <= n; ++p) {
        const int32_t rang = t.Rang(p);
        z[static_cast<size_t>(p - 1)] = {static_cast<uint8_t>(rang), t.Aktiv(rang)};
    }
    return z;
}

// Fills one source of Filterzeilen() for the window's lifetime.
template <class Form>
class TSystemzeilenQuelle {
public:
    TSystemzeilenQuelle(std::function<Systeme::TZahlZeilen()> TFilterzeilenQuellen::*quelle, Form* form)
        : fQuelle(quelle) {
        QPointer<Form> f(form);
        Filterzeilen().*fQuelle = [f] { return f ? Systemzeilen(f->Filter().Zeilen()) : Systeme::TZahlZeilen{}; };
    }
    ~TSystemzeilenQuelle() { Filterzeilen().*fQuelle = nullptr; }
    TSystemzeilenQuelle(const TSystemzeilenQuelle&) = delete;
    TSystemzeilenQuelle& operator=(const TSystemzeilenQuelle&) = delete;

private:
    std::function<Systeme::TZahlZeilen()> TFilterzeilenQuellen::*fQuelle;
};
