#include "project/Trefferermittlung.h"

#include "project/Teilbereiche.h"
#include "project/Teilmengenzaehlung.h"
#include "platform/Parallel.h"
#include "shell/Berechnungen.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr uint64_t kZahlenBits = (uint64_t{1} << 49) - 1;
constexpr int32_t kMindestensProFaden = 1 << 16;
int32_t gFaeden = 0;  // 0: as many as the worker threads (platform/Parallel.h)
TZaehlweise gZaehlweise = TZaehlweise::NachKosten;

// The costs of the two ways in picoseconds on one thread, as bench/BM_Trefferzaehlung.cpp
// measured them (records in generated order; out of order the tables cost more).
constexpr int64_t kDirektJePaar = 1200;          // row by row: a record against a row
constexpr int64_t kTabellenJeKombi = 10000;      // the tables: a record, beyond the row-by-row count's own
constexpr int64_t kTabellenJeZeile = 180000;     // the tables: a row's subsets counted into them
constexpr int64_t kTabellenAnlegen = 230000000;  // the tables: made and given back once
// Up to this many rows always row by row: out of the generated order (a sorted project)
// the tables cost several times more a record, in order they gain little there.
constexpr int64_t kImmerDirekt = 12;

void zaehlerLoeschen(KombiTabelle& t, int32_t von, int32_t bis) {
    for (int32_t i = von; i <= bis; ++i) std::memset(t[i].T, 0, sizeof t[i].T);
}

// Row by row: where records times rows stay few (the simulation scores one draw at a
// time, "Zahlen-Info" a small project against the history), cheaper than building
// the subset counts, and the same counts.
__attribute__((target_clones("popcnt", "default"))) void direktZaehlen(TKombination* von, TKombination* bis,
                                                                      const std::vector<uint64_t>& zeilen,
                                                                      bool setzen) {
    const uint64_t* z = zeilen.data();
    const size_t n = zeilen.size();
    for (TKombination* k = von; k != bis; ++k) {
        const uint64_t m = KombiBitmaske(k->Z);
        uint16_t t[8] = {};
        for (size_t r = 0; r < n; ++r) ++t[std::popcount(m & z[r])];
        for (int h = 0; h < 7; ++h) k->T[h] = static_cast<uint16_t>(setzen ? t[h] : k->T[h] + t[h]);
    }
}

QString auswertenText(int64_t erledigt, int64_t gesamt, int64_t zeilen) {
    const int64_t a = std::min(zeilen, 1 + erledigt * zeilen / gesamt);
    return QStringLiteral("Auswerten %1 / %2").arg(a).arg(zeilen);
}

// Backlogs: the last draws with 0..3 hits lie close to the end, so they are found
// walking back from the last draw; a draw with 4 or more hits holds one of the
// combination's fifteen 4-subsets, so those come from lists of the draws holding
// each 4-subset (a handful per combination).
class TRueckstandRechner {
public:
    explicit TRueckstandRechner(const std::vector<uint64_t>& masken) : fN(static_cast<int32_t>(masken.size())) {
        fZiehung.assign(masken.size() + 1, 0);
        for (size_t i = 0; i < masken.size(); ++i) fZiehung[i + 1] = masken[i] & kZahlenBits;
        const size_t vierer = static_cast<size_t>(kBinom[49][4]);
        fStart.assign(vierer + 1, 0);
        // the numbers of draw t, ascending; their count
        auto zahlen = [&](int32_t t, uint8_t (&u)[6]) {
            int n = 0;
            for (uint64_t rest = fZiehung[static_cast<size_t>(t)]; rest && n < 6; rest &= rest - 1)
                u[n++] = static_cast<uint8_t>(std::countr_zero(rest) + 1);
            return n;
        };
        auto jedeVierer = [&](auto&& f) {
            for (int32_t t = 1; t <= fN; ++t) {
                uint8_t u[6];
                const int n = zahlen(t, u);
                for (int a = 0; a < n; ++a)
                    for (int b = a + 1; b < n; ++b)
                        for (int c = b + 1; c < n; ++c)
                            for (int d = c + 1; d < n; ++d)
                                f(t, kBinom[u[a] - 1][1] + kBinom[u[b] - 1][2] + kBinom[u[c] - 1][3] +
                                         kBinom[u[d] - 1][4]);
            }
        };
        jedeVierer([&](int32_t, int32_t r) { ++fStart[static_cast<size_t>(r) + 1]; });
        for (size_t i = 1; i <= vierer; ++i) fStart[i] += fStart[i - 1];
        fEintrag.resize(static_cast<size_t>(fStart[vierer]));
        std::vector<int32_t> pos(fStart.begin(), fStart.end() - 1);
        jedeVierer([&](int32_t t, int32_t r) { fEintrag[static_cast<size_t>(pos[static_cast<size_t>(r)]++)] = t; });
        fDa.assign(vierer / 64 + 1, 0);
        for (size_t r = 0; r < vierer; ++r)
            if (fStart[r + 1] > fStart[r]) fDa[r >> 6] |= uint64_t{1} << (r & 63);
        // the last draw holding each pair and each triple
        fLetzte[2].assign(static_cast<size_t>(kBinom[49][2]), 0);
        fLetzte[3].assign(static_cast<size_t>(kBinom[49][3]), 0);
        for (int32_t t = 1; t <= fN; ++t) {
            uint8_t u[6];
            const int n = zahlen(t, u);
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b) {
                    const int32_t paar = kBinom[u[a] - 1][1] + kBinom[u[b] - 1][2];
                    fLetzte[2][static_cast<size_t>(paar)] = t;
                    for (int c = b + 1; c < n; ++c) fLetzte[3][static_cast<size_t>(paar + kBinom[u[c] - 1][3])] = t;
                }
        }
    }

    int32_t n() const { return fN; }
    const uint64_t* ziehung() const { return fZiehung.data(); }
    const int32_t* start() const { return fStart.data(); }
    const int32_t* eintrag() const { return fEintrag.data(); }
    // Whether some draw holds the 4-subset of that rank (a small table that stays in
    // the cache: most subsets are held by none).
    bool da(int32_t rang) const { return fDa[static_cast<size_t>(rang) >> 6] >> (rang & 63) & 1; }
    // The last draw holding the k-subset (k = 2, 3) of that colexicographic rank; 0: none.
    const int32_t* letzte(int k) const { return fLetzte[k].data(); }

private:
    int32_t fN;
    std::vector<uint64_t> fZiehung;  // 1-based
    std::vector<int32_t> fStart;     // by colexicographic rank of the 4-subset
    std::vector<int32_t> fEintrag;   // draw positions, ascending per 4-subset
    std::vector<uint64_t> fDa;       // a bit per rank: held by some draw
    std::vector<int32_t> fLetzte[4];
};

__attribute__((target_clones("popcnt", "default"))) void rueckstaendeBlock(const TRueckstandRechner& r,
                                                                          TKombination* von, TKombination* bis,
                                                                          std::array<int32_t, 7>& groesteZahl) {
    const int32_t n = r.n();
    const uint64_t* d = r.ziehung();
    // kept here while the block runs: the parts of other threads lie beside it in memory
    std::array<int32_t, 7> groeste = groesteZahl;
    for (TKombination* k = von; k != bis; ++k) {
        int32_t letzte[7] = {};
        uint8_t z[6];
        std::memcpy(z, k->Z, 6);
        std::sort(z, z + 6);
        const bool gueltig = KombiGueltig(z, 6);
        const uint64_t m = KombiBitmaske(z);
        if (!gueltig) {
            for (int32_t t = 1; t <= n; ++t) letzte[std::popcount(m & d[t])] = t;
        } else {
            int32_t anteil[6][5];
            for (int p = 0; p < 6; ++p)
                for (int g = 1; g <= 4; ++g) anteil[p][g] = kBinom[z[p] - 1][g];
            // The 4-subsets some draw holds: their lists are fetched while the rest is done.
            const int32_t* start = r.start();
            const int32_t* eintrag = r.eintrag();
            int32_t vierer[15];
            int anzahlVierer = 0;
            for (int a = 0; a < 3; ++a)
                for (int b = a + 1; b < 4; ++b)
                    for (int c = b + 1; c < 5; ++c)
                        for (int e = c + 1; e < 6; ++e) {
                            const int32_t rang = anteil[a][1] + anteil[b][2] + anteil[c][3] + anteil[e][4];
                            if (!r.da(rang)) continue;
                            __builtin_prefetch(start + rang);
                            vierer[anzahlVierer++] = rang;
                        }
            // 0 and 1 hits: most draws have them, the last ones lie near the end
            unsigned gefunden = 0;
            for (int32_t t = n; t >= 1 && gefunden != 3; --t) {
                const int h = std::popcount(m & d[t]);
                if (h < 2 && !(gefunden >> h & 1)) {
                    gefunden |= 1u << h;
                    letzte[h] = t;
                }
            }
            // 2 and 3 hits: a draw with at least k hits holds one of the combination's
            // k-subsets, so the last of them is the last draw holding one; when it has
            // more hits, the one before it with exactly k is found walking back.
            int32_t ab[4] = {};
            const int32_t* paare = r.letzte(2);
            const int32_t* tripel = r.letzte(3);
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 6; ++b) {
                    const int32_t paar = anteil[a][1] + anteil[b][2];
                    ab[2] = std::max(ab[2], paare[paar]);
                    for (int c = b + 1; c < 6; ++c) ab[3] = std::max(ab[3], tripel[paar + anteil[c][3]]);
                }
            for (int h = 2; h <= 3; ++h) {
                int32_t t = ab[h];
                while (t >= 1 && std::popcount(m & d[t]) != h) --t;
                letzte[h] = t;
            }
            // 4 to 6 hits: the draws holding one of its 4-subsets
            for (int v = 0; v < anzahlVierer; ++v)
                for (int32_t i = start[vierer[v]]; i < start[vierer[v] + 1]; ++i) {
                    const int32_t t = eintrag[i];
                    const int h = std::popcount(m & d[t]);
                    if (t > letzte[h]) letzte[h] = t;
                }
        }
        for (int h = 0; h < 7; ++h) {
            k->T[h] = static_cast<uint16_t>(n - letzte[h]);
            groeste[static_cast<size_t>(h)] = std::max<int32_t>(groeste[static_cast<size_t>(h)], k->T[h]);
        }
    }
    groesteZahl = groeste;
}

} // namespace

void SetzeAuswertungsFaeden(int32_t faeden) { gFaeden = faeden; }

void SetzeZaehlweise(TZaehlweise weise) { gZaehlweise = weise; }

// On one thread. The records are shared among the threads from 2 * kMindestensProFaden
// on, and a part of that many against more than kImmerDirekt rows costs more row by
// row than the tables cost to make, so the threads change nothing.
bool DirektZaehlen(int64_t kombinationen, int64_t zeilen) {
    return zeilen <= kImmerDirekt || kombinationen * (zeilen * kDirektJePaar - kTabellenJeKombi) <=
                                         kTabellenAnlegen + zeilen * kTabellenJeZeile;
}

void KombiMaskenErstellen(const KombiTabelle& t, Tabelle<uint64_t>& masken) {
    const int32_t n = std::min(t.Anzahl, masken.Kapazitaet);
    for (int32_t k = 1; k <= n; ++k) masken[k] = KombiBitmaske(t[k].Z);
    masken.Anzahl = n;
}

void ZiehungsMaskenErstellen(const ZiehungsTabelle& ziehungen, Tabelle<uint64_t>& masken) {
    int32_t n = 0;
    for (int32_t d = 1; d <= ziehungen.Anzahl && n < masken.Kapazitaet; ++d)
        if (ziehungen[d].Aktiv != 0) masken[++n] = KombiBitmaske(ziehungen[d].Z);
    masken.Anzahl = n;
}

void TempMaskenErstellen(const TempKombiTabelle& temp, Tabelle<uint64_t>& masken) {
    const int32_t n = std::min(temp.Anzahl, masken.Kapazitaet);
    for (int32_t r = 1; r <= n; ++r) masken[r] = KombiBitmaske(temp[r].Z);
    masken.Anzahl = n;
}

std::vector<uint64_t> AktiveZiehungsMasken(const ZiehungsTabelle& ziehungen) {
    std::vector<uint64_t> m;
    for (int32_t d = 1; d <= ziehungen.Anzahl; ++d)
        if (ziehungen[d].Aktiv != 0) m.push_back(KombiBitmaske(ziehungen[d].Z));
    return m;
}

std::vector<uint64_t> TempZeilenMasken(const TempKombiTabelle& temp) {
    std::vector<uint64_t> m;
    m.reserve(static_cast<size_t>(std::max(temp.Anzahl, 0)));
    for (int32_t r = 1; r <= temp.Anzahl; ++r) m.push_back(KombiBitmaske(temp[r].Z));
    return m;
}

TAuswertung TrefferErmittelnGegen(KombiTabelle& t, std::vector<uint64_t> zeilen, bool mitVorigemLoeschen,
                                  const TRueckmeldung& rueckmeldung) {
    const int32_t n = t.Anzahl;
    if (n <= 0) return TAuswertung::Leer;
    TFortschritt fortschritt(rueckmeldung);
    fortschritt.Melden(QStringLiteral("Trefferermittlung wird initialisiert"));
    const int64_t anzahlZeilen = static_cast<int64_t>(zeilen.size());
    if (anzahlZeilen == 0) {
        if (mitVorigemLoeschen) {
            zaehlerLoeschen(t, 1, n);
            KombinationenGeaendert();
            fortschritt.ZaehlerGeloescht();
        }
        return TAuswertung::Fertig;
    }
    // Clearing and counting are one pass: the counters are set instead of added to.
    if (mitVorigemLoeschen) fortschritt.ZaehlerGeloescht();
    auto abbrechen = [&] {
        fortschritt.Melden(QStringLiteral("Treffer löschen"));
        zaehlerLoeschen(t, 1, n);
        KombinationenGeaendert();
        return TAuswertung::Abgebrochen;
    };
    if (Abbruch != 0) return abbrechen();

    // Rounds of about a million records, each shared among the worker threads
    // (records are counted independently, so the result is that of one thread);
    // events are pumped between the rounds only.
    const int32_t teile = std::clamp(std::min(gFaeden > 0 ? gFaeden : Parallel::Teile(), n / kMindestensProFaden), 1,
                                     static_cast<int32_t>(kMaxTeile));
    for (uint64_t& z : zeilen) z &= kZahlenBits;
    const bool direkt = gZaehlweise == TZaehlweise::Direkt ||
                        (gZaehlweise == TZaehlweise::NachKosten && DirektZaehlen(n, anzahlZeilen));
    std::optional<TTeilmengenTabellen> tabellen;
    std::vector<TTeilmengenLauf> laeufe;
    if (!direkt) {
        tabellen.emplace(zeilen, Parallel::Anzahl() >= 3);
        laeufe.reserve(static_cast<size_t>(teile));
        for (int32_t i = 0; i < teile; ++i) laeufe.emplace_back(*tabellen);
    }
    // The project's counts are added up right behind the counting, while the records
    // are still in the cache; they hold only if nothing else changed the table in a
    // pump meanwhile.
    std::array<TZahlenTeil, kMaxTeile> gezaehlt{};
    const uint64_t stand = KombinationenStand;
    constexpr int32_t kRunde = 1 << 20;
    constexpr int32_t kStueck = 8192;
    for (int32_t von = 1; von <= n; von += kRunde) {
        const int32_t bis = static_cast<int32_t>(std::min<int64_t>(int64_t{n} + 1, int64_t{von} + kRunde));
        const int32_t teil = (bis - von + teile - 1) / teile;
        Parallel::Fuer(teile, 1, [&](int64_t erstes, int64_t ende) {
            for (auto i = static_cast<int32_t>(erstes); i < static_cast<int32_t>(ende); ++i) {
                const int32_t a = std::min(bis, von + i * teil), b = std::min(bis, a + teil);
                for (int32_t c = a; c < b; c += kStueck) {
                    TKombination* anfang = t.Daten() + c;
                    TKombination* schluss = t.Daten() + std::min(b, c + kStueck);
                    if (direkt)
                        direktZaehlen(anfang, schluss, zeilen, mitVorigemLoeschen);
                    else
                        laeufe[static_cast<size_t>(i)].Auswerten(anfang, schluss, mitVorigemLoeschen);
                    gezaehlt[static_cast<size_t>(i)].Dazu(anfang, schluss);
                }
            }
        });
        if (fortschritt.Punkt([&] { return auswertenText(bis - 1, n, anzahlZeilen); })) return abbrechen();
    }
    const bool ungestoert = stand == KombinationenStand && n == t.Anzahl;
    KombinationenGeaendert();
    if (ungestoert) {
        TZahlenTeil alle;
        for (const TZahlenTeil& g : gezaehlt) alle.Dazu(g);
        fortschritt.Gezaehlt(alle.Zahlen());
    }
    return TAuswertung::Fertig;
}

TAuswertung TrefferErmitteln(KombiTabelle& t, const ZiehungsTabelle& ziehungen, bool mitVorigemLoeschen,
                             const TRueckmeldung& rueckmeldung) {
    if (t.Anzahl <= 0) return TAuswertung::Leer;
    return TrefferErmittelnGegen(t, AktiveZiehungsMasken(ziehungen), mitVorigemLoeschen, rueckmeldung);
}

TAuswertung TrefferErmittelnMitTemp(KombiTabelle& t, const TempKombiTabelle& temp, bool mitVorigemLoeschen,
                                    const TRueckmeldung& rueckmeldung) {
    if (t.Anzahl <= 0) return TAuswertung::Leer;
    return TrefferErmittelnGegen(t, TempZeilenMasken(temp), mitVorigemLoeschen, rueckmeldung);
}

TAuswertung TrefferRueckstaendeErmitteln(KombiTabelle& t, const ZiehungsTabelle& ziehungen,
                                         std::array<int32_t, 7>& groesteZahl, const TRueckmeldung& rueckmeldung) {
    const std::vector<uint64_t> masken = AktiveZiehungsMasken(ziehungen);
    const int32_t n = t.Anzahl;
    if (n <= 0 || masken.empty()) {
        if (n > 0) {
            zaehlerLoeschen(t, 1, n);
            KombinationenGeaendert();
        }
        return TAuswertung::Leer;
    }
    TFortschritt fortschritt(rueckmeldung);
    fortschritt.ZaehlerGeloescht();
    groesteZahl.fill(0);
    const TRueckstandRechner rechner(masken);
    // The blocks of kSchritt combinations between two stop tests, up to about a
    // million combinations at a time, are shared among the worker threads (pumping
    // at every test, as tests do: one block at a time). The stop test comes before
    // every block that starts at a multiple of kSchritt.
    constexpr int32_t kSchritt = 5000;
    const int32_t runde = Pumpe::JedesMal() ? 1 : 200;
    std::array<std::array<int32_t, 7>, kMaxTeile> groeste{};
    auto blockEnde = [&](int32_t k) { return std::min(n, (k / kSchritt + 1) * kSchritt - 1); };
    for (int32_t k = 1; k <= n;) {
        if (k % kSchritt == 0 &&
            fortschritt.Punkt([&] { return QStringLiteral("Trefferrückstände ermitteln %1 / %2").arg(k).arg(n); })) {
            zaehlerLoeschen(t, k, n);
            KombinationenGeaendert();
            for (const auto& g : groeste)
                for (size_t h = 0; h < 7; ++h) groesteZahl[h] = std::max(groesteZahl[h], g[h]);
            return TAuswertung::Abgebrochen;
        }
        // the blocks of this round: [k, bis]
        int32_t bis = blockEnde(k);
        for (int i = 1; i < runde && bis < n; ++i) bis = blockEnde(bis + 1);
        const int teile = std::clamp(std::min<int32_t>(Parallel::Teile(), (bis - k + 1) / 4096), 1, kMaxTeile);
        const int32_t teil = (bis - k + teile) / teile;
        Parallel::Fuer(teile, 1, [&](int64_t erster, int64_t letzter) {
            for (auto i = static_cast<int32_t>(erster); i < static_cast<int32_t>(letzter); ++i) {
                const int32_t von = std::min(bis + 1, k + i * teil), ende = std::min(bis + 1, von + teil);
                rueckstaendeBlock(rechner, t.Daten() + von, t.Daten() + ende, groeste[static_cast<size_t>(i)]);
            }
        });
        k = bis + 1;
    }
    for (const auto& g : groeste)
        for (size_t h = 0; h < 7; ++h) groesteZahl[h] = std::max(groesteZahl[h], g[h]);
    KombinationenGeaendert();
    return TAuswertung::Fertig;
}

std::array<int32_t, 7> GroessteTrefferwerte(const KombiTabelle& t) {
    uint16_t g[7] = {};
    for (const TKombination& k : t)
        for (int h = 0; h < 7; ++h) g[h] = std::max(g[h], k.T[h]);
    std::array<int32_t, 7> a{};
    for (int h = 0; h < 7; ++h) a[static_cast<size_t>(h)] = g[h];
    return a;
}

TProjektZahlen ProjektZahlenZaehlen(const KombiTabelle& t) {
    std::array<TZahlenTeil, kMaxTeile> teile{};
    InTeilbereichen(t.Anzahl, 1 << 18, [&](int i, int32_t von, int32_t bis) {
        TZahlenTeil summe;
        summe.Dazu(&t[von], t.Daten() + bis);
        teile[static_cast<size_t>(i)] = summe;
    });
    TZahlenTeil alle;
    for (const TZahlenTeil& teil : teile) alle.Dazu(teil);
    return alle.Zahlen();
}

TTrefferSummen TrefferSummeBerechnen(const KombiTabelle& t, bool rueckstandModus) {
    if (rueckstandModus) return {};
    return ProjektZahlenZaehlen(t).Summen;
}
