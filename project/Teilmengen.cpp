#include "project/Teilmengen.h"

#include "platform/Leerlauf.h"
#include "shell/Globals.h"

#include <algorithm>
#include <vector>

// The cells are zero pages until a command or filter writes them.
Tabelle<uint32_t> EinerMatrix{BinomKonst(49, 1)};
Tabelle<uint32_t> ZweierMatrix{BinomKonst(49, 2)};
Tabelle<uint32_t> DreierMatrix{BinomKonst(49, 3)};
Tabelle<uint32_t> ViererMatrix{BinomKonst(49, 4)};
Tabelle<uint32_t> FuenferMatrix{BinomKonst(49, 5)};
Tabelle<int32_t> AktiveZeilenListe{BinomKonst(49, 5)};

template <int K>
const std::array<uint8_t, K>* TeilmengenNachRang() {
    static const std::vector<std::array<uint8_t, K>> tabelle = [] {
        std::vector<std::array<uint8_t, K>> t(static_cast<size_t>(BinomKonst(49, K)) + 1);
        std::array<uint8_t, K> z{};
        for (int i = 0; i < K; ++i) z[i] = static_cast<uint8_t>(i + 1);
        for (size_t r = 1; r < t.size(); ++r) {
            t[r] = z;
            int i = K - 1;
            while (i >= 0 && z[i] == 49 - K + 1 + i) --i;
            if (i < 0) break;
            ++z[i];
            for (int j = i + 1; j < K; ++j) z[j] = static_cast<uint8_t>(z[j - 1] + 1);
        }
        return t;
    }();
    return tabelle.data();
}
template const std::array<uint8_t, 1>* TeilmengenNachRang<1>();
template const std::array<uint8_t, 2>* TeilmengenNachRang<2>();
template const std::array<uint8_t, 3>* TeilmengenNachRang<3>();
template const std::array<uint8_t, 4>* TeilmengenNachRang<4>();
template const std::array<uint8_t, 5>* TeilmengenNachRang<5>();

Tabelle<uint32_t>& TeilmengenMatrix(int k) {
    switch (k) {
    case 1: return EinerMatrix;
    case 2: return ZweierMatrix;
    case 3: return DreierMatrix;
    case 4: return ViererMatrix;
    default: return FuenferMatrix;
    }
}

QString TeilmengenText(int k) {
    static const char16_t* const texte[] = {u"Einern", u"Zweiern", u"Dreiern", u"Vierern", u"Fünfern"};
    return QStringLiteral("Kombinationen mit mehrfachen ") + QString::fromUtf16(texte[std::clamp(k, 1, 5) - 1]) +
           QStringLiteral(" werden deaktiviert");
}

namespace {

template <int K>
void doppelteDeaktivieren(KombiTabelle& t, uint32_t* mark) {
    Pumpe pumpe;
    TKombination* e = t.begin();
    const int32_t n = t.Anzahl;
    for (int32_t p = 0; p < n; ++p, ++e) {
        e->Aktiv = 0;
        if (Abbruch == 1) break;
        pumpe();
        if (Bereit != 0) Bereit = 0;  // an idle pass of a modal dialog shown meanwhile
        bool frei = true;
        TeilmengenRaenge<K>(e->Z, [&](int32_t r) { return frei = mark[r] == 0; });
        if (!frei) continue;
        e->Aktiv = 1;
        TeilmengenRaenge<K>(e->Z, [&](int32_t r) {
            mark[r] = 1;
            return true;
        });
    }
}

} // namespace

bool DoppelteTeilmengenDeaktivieren(int k, KombiTabelle& t, const TTeilmengenUmgebung& u) {
    if (k < 1 || k > 5 || Bereit != 1) return false;
    Bereit = 0;
    if (u.Fortschritt) u.Fortschritt(TeilmengenText(k));
    Pumpe().jetzt();
    Bereit = 0;
    Tabelle<uint32_t>& matrix = TeilmengenMatrix(k);
    matrix.Leeren(1, matrix.Kapazitaet);
    uint32_t* mark = matrix.Daten();
    switch (k) {
    case 1: doppelteDeaktivieren<1>(t, mark); break;
    case 2: doppelteDeaktivieren<2>(t, mark); break;
    case 3: doppelteDeaktivieren<3>(t, mark); break;
    case 4: doppelteDeaktivieren<4>(t, mark); break;
    default: doppelteDeaktivieren<5>(t, mark); break;
    }
    KombinationenGeaendert();
    if (u.NeuZeichnen) u.NeuZeichnen();
    if (u.TrefferSummen) u.TrefferSummen();
    Bereit = 1;
    return true;
}
