#include "project/Sortierung.h"

#include "platform/Parallel.h"
#include "platform/Speicher.h"
#include "project/Teilbereiche.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// One step of the placement by final position ziel (a permutation of von..bis-1):
// each record into its block of 2^stufe positions, swapping along the cycles with one
// write head per block, so the table is read and written almost in sequence.
template <class Ziel>
void inBloecke(TKombination* a, int32_t von, int32_t bis, int stufe, Ziel ziel, std::vector<int32_t>& kopf,
               std::vector<int32_t>& ende) {
    const int32_t bloecke = ((bis - von) + (1 << stufe) - 1) >> stufe;
    kopf.resize(static_cast<size_t>(bloecke));
    ende.resize(static_cast<size_t>(bloecke));
    for (int32_t r = 0; r < bloecke; ++r) {
        kopf[static_cast<size_t>(r)] = von + (r << stufe);
        ende[static_cast<size_t>(r)] = std::min(bis, von + ((r + 1) << stufe));
    }
    for (int32_t r = 0; r < bloecke; ++r)
        while (kopf[static_cast<size_t>(r)] < ende[static_cast<size_t>(r)]) {
            TKombination v = a[kopf[static_cast<size_t>(r)]];
            int32_t dort = (ziel(v) - von) >> stufe;
            while (dort != r) {
                int32_t& k = kopf[static_cast<size_t>(dort)];
                __builtin_prefetch(a + k + 4);
                std::swap(v, a[k++]);
                dort = (ziel(v) - von) >> stufe;
            }
            a[kopf[static_cast<size_t>(r)]++] = v;
        }
}

// The first step over the whole table, shared by the worker threads. The blocks are
// cut into pieces of 2^7 records, dealt in turn to the parts, so that each part owns
// a like share of every block; each part moves its records along the cycles as above,
// within its own pieces only. A record whose block has no room left in the part's
// pieces stays where its cycle ends, out of place. Those are then listed by block and
// moved along the cycles as above, on one thread: every block holds as many records of
// other blocks as other blocks hold of it.
template <class Ziel>
void inGrosseBloecke(TKombination* a, int32_t n, int stufe, int32_t bloecke, Ziel ziel) {
    const auto block = [&](const TKombination& k) { return ziel(k) >> stufe; };
    const auto anfang = [&](int32_t r) { return r << stufe; };
    const auto schluss = [&](int32_t r) { return std::min(n, (r + 1) << stufe); };
    constexpr int kStueck = 7;
    const int teile = std::max(1, Parallel::Teile());
    Parallel::Fuer(teile, 1, [&](int64_t erster, int64_t letzter) {
        // by block: how many of the part's places are done, and how many it owns
        std::vector<int32_t> kopf(static_cast<size_t>(bloecke)), ende(static_cast<size_t>(bloecke));
        for (auto t = static_cast<int32_t>(erster); t < static_cast<int32_t>(letzter); ++t) {
            // the part's k-th place in block r
            const auto platz = [&](int32_t r, int32_t k) {
                return anfang(r) + (((k >> kStueck) * teile + t) << kStueck) + (k & ((1 << kStueck) - 1));
            };
            for (int32_t r = 0; r < bloecke; ++r) {
                const int32_t laenge = schluss(r) - anfang(r);
                int32_t eigene = 0;
                for (int32_t s = t << kStueck; s < laenge; s += teile << kStueck)
                    eigene += std::min(1 << kStueck, laenge - s);
                kopf[static_cast<size_t>(r)] = 0;
                ende[static_cast<size_t>(r)] = eigene;
            }
            for (int32_t r = 0; r < bloecke; ++r)
                while (kopf[static_cast<size_t>(r)] < ende[static_cast<size_t>(r)]) {
                    TKombination& hier = a[platz(r, kopf[static_cast<size_t>(r)]++)];
                    TKombination v = hier;
                    int32_t dort = block(v);
                    while (dort != r && kopf[static_cast<size_t>(dort)] < ende[static_cast<size_t>(dort)]) {
                        TKombination* k = a + platz(dort, kopf[static_cast<size_t>(dort)]++);
                        __builtin_prefetch(k + 4);
                        std::swap(v, *k);
                        dort = block(v);
                    }
                    hier = v;
                }
        }
    });
    // the places out of place, by block (each block's list in ascending order)
    std::vector<int32_t> zahl(static_cast<size_t>(bloecke) + 1, 0);
    Parallel::Fuer(bloecke, 1, [&](int64_t erster, int64_t letzter) {
        for (auto r = static_cast<int32_t>(erster); r < static_cast<int32_t>(letzter); ++r) {
            int32_t z = 0;
            for (int32_t p = anfang(r); p < schluss(r); ++p) z += block(a[p]) != r;
            zahl[static_cast<size_t>(r) + 1] = z;
        }
    });
    for (int32_t r = 0; r < bloecke; ++r) zahl[static_cast<size_t>(r) + 1] += zahl[static_cast<size_t>(r)];
    if (zahl[static_cast<size_t>(bloecke)] == 0) return;
    std::vector<int32_t> stelle(static_cast<size_t>(zahl[static_cast<size_t>(bloecke)]));
    Parallel::Fuer(bloecke, 1, [&](int64_t erster, int64_t letzter) {
        for (auto r = static_cast<int32_t>(erster); r < static_cast<int32_t>(letzter); ++r) {
            int32_t w = zahl[static_cast<size_t>(r)];
            for (int32_t p = anfang(r); p < schluss(r); ++p)
                if (block(a[p]) != r) stelle[static_cast<size_t>(w++)] = p;
        }
    });
    std::vector<int32_t> kopf(zahl.begin(), zahl.end() - 1);
    for (int32_t r = 0; r < bloecke; ++r)
        while (kopf[static_cast<size_t>(r)] < zahl[static_cast<size_t>(r) + 1]) {
            TKombination v = a[stelle[static_cast<size_t>(kopf[static_cast<size_t>(r)])]];
            int32_t dort = block(v);
            while (dort != r) {
                std::swap(v, a[stelle[static_cast<size_t>(kopf[static_cast<size_t>(dort)]++)]]);
                dort = block(v);
            }
            a[stelle[static_cast<size_t>(kopf[static_cast<size_t>(r)]++)]] = v;
        }
}

// Moves the records of a[0..n) so that each lands at ziel(record), a permutation of
// 0..n-1: into blocks of 2^19 records, within those into blocks of 2^14, then 2^9
// (which fit the first-level cache), and there along the cycles. Few blocks per step
// keep the reads and writes in streams the processor fetches ahead. The blocks of the
// first step are independent of each other: the worker threads share them, as they
// share the first step itself.
template <class Ziel>
void platzieren(TKombination* a, int32_t n, Ziel ziel) {
    struct Stufe {
        TKombination* a;
        Ziel ziel;
        std::vector<int32_t> kopf, ende;
        void operator()(int32_t von, int32_t bis, int bits) {
            if (bits <= 9) {
                for (int32_t i = von; i < bis; ++i)
                    for (int32_t d = ziel(a[i]); d != i; d = ziel(a[i])) std::swap(a[i], a[d]);
                return;
            }
            const int naechste = bits - 5;
            inBloecke(a, von, bis, naechste, ziel, kopf, ende);
            for (int32_t b = von; b < bis; b += 1 << naechste) (*this)(b, std::min(bis, b + (1 << naechste)), naechste);
        }
    };
    constexpr int kErste = 19;
    Stufe erste{a, ziel, {}, {}};
    if (n <= (1 << kErste)) {
        erste(0, n, kErste);
        return;
    }
    const int32_t bloecke = (n + (1 << kErste) - 1) >> kErste;
    inGrosseBloecke(a, n, kErste, bloecke, ziel);
    Parallel::Fuer(bloecke, 1, [&](int64_t von, int64_t bis) {
        Stufe s{a, ziel, {}, {}};
        for (auto b = static_cast<int32_t>(von); b < static_cast<int32_t>(bis); ++b)
            s(b << kErste, std::min(n, (b + 1) << kErste), kErste);
    });
}

// Whether the NR are 1..n, each once: a bit per NR, set by the worker threads.
bool istPermutation(const TKombination* a, int32_t n) {
    std::vector<uint64_t> gesehen(static_cast<size_t>(n) / 64 + 1, 0);
    std::atomic<bool> ja{true};
    Parallel::Fuer(n, 1 << 18, [&](int64_t von, int64_t bis) {
        for (int64_t p = von; p < bis && ja.load(std::memory_order_relaxed); ++p) {
            const int32_t nr = a[p].NR;
            if (nr < 1 || nr > n) {
                ja = false;
                return;
            }
            const auto d = static_cast<uint32_t>(nr - 1);
            const uint64_t bit = uint64_t{1} << (d & 63);
            if (std::atomic_ref<uint64_t>(gesehen[d >> 6]).fetch_or(bit, std::memory_order_relaxed) & bit) {
                ja = false;
                return;
            }
        }
    });
    return ja;
}

void nachNR(TKombination* a, int32_t n) {
    if (istPermutation(a, n)) {
        platzieren(a, n, [](const TKombination& k) { return k.NR - 1; });
        return;
    }
    // By NR, equal NR in table order: number the records by that order for the
    // placement, then give them their own NR back.
    std::vector<uint64_t> folge(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p)
        folge[static_cast<size_t>(p)] = (uint64_t{static_cast<uint32_t>(a[p].NR) ^ 0x80000000u} << 32) |
                                        static_cast<uint32_t>(p);
    std::sort(folge.begin(), folge.end());
    std::vector<int32_t> nr(static_cast<size_t>(n));
    for (int32_t r = 0; r < n; ++r) {
        TKombination& k = a[folge[static_cast<size_t>(r)] & 0xFFFFFFFFu];
        nr[static_cast<size_t>(r)] = k.NR;
        k.NR = r + 1;
    }
    std::vector<uint64_t>().swap(folge);
    platzieren(a, n, [](const TKombination& k) { return k.NR - 1; });
    for (int32_t r = 0; r < n; ++r) a[r].NR = nr[static_cast<size_t>(r)];
}

// Sorts p[0..m), positions from `unten` on, into `nach` (which must hold m; p is
// used as scratch): a few by comparison, more by their digits above `unten`, lowest
// first, leaving out a digit that all share (digits of 8 bits, of 12 for many).
void positionenSortieren(int32_t* p, int32_t m, int32_t unten, int32_t* nach) {
    uint32_t alle = 0;
    for (int32_t i = 0; i < m; ++i) alle |= static_cast<uint32_t>(p[i] - unten);
    if (m < 256 || alle >= (1u << 24)) {
        std::copy(p, p + m, nach);
        std::sort(nach, nach + m);
        return;
    }
    const int bits = m >= 8192 ? 12 : 8;
    const int stellen = 24 / bits;
    const uint32_t maske = (1u << bits) - 1;
    const size_t zeile = maske + 2;  // by digit: how many below each value, shifted by one
    std::vector<int32_t> zahl(static_cast<size_t>(stellen) * zeile, 0);
    for (int32_t i = 0; i < m; ++i) {
        const auto w = static_cast<uint32_t>(p[i] - unten);
        for (int s = 0; s < stellen; ++s) ++zahl[static_cast<size_t>(s) * zeile + ((w >> (bits * s)) & maske) + 1];
    }
    int32_t* von = p;
    int32_t* ziel = nach;
    for (int s = 0; s < stellen; ++s) {
        int32_t* z = zahl.data() + static_cast<size_t>(s) * zeile;
        if (std::find(z + 1, z + maske + 2, m) != z + maske + 2) continue;  // all share this digit
        for (uint32_t b = 0; b <= maske; ++b) z[b + 1] += z[b];
        for (int32_t i = 0; i < m; ++i) ziel[z[(static_cast<uint32_t>(von[i] - unten) >> (bits * s)) & maske]++] = von[i];
        std::swap(von, ziel);
    }
    if (von != nach) std::copy(von, von + m, nach);
}

constexpr int32_t kVoraus = 32;  // records fetched ahead of the swaps

// The passes that read every record (counting the values, writing the entries) are
// shared among the worker threads from this many records on: each part counts its
// values, then writes its entries behind those of the parts before it, so each
// value's entries stand in the order of their positions as one pass writes them.
constexpr int32_t kVerteiltAb = 1 << 18;

// Items 0..n-1 into slots 0..faecher-1, each slot's items in their order: in
// `teile` consecutive parts on the worker threads, each part counts its items by
// slot, then writes them behind those of the parts before it. fach(i): item i's slot;
// ablegen(i, platz): item i to its place; nebenbei(t) runs beside part t's writing.
// The first place of each slot, and the end.
template <class Fach, class Ablegen, class Nebenbei>
std::vector<int32_t> verteilen(int32_t n, int teile, int32_t faecher, Fach fach, Ablegen ablegen, Nebenbei nebenbei) {
    const auto f = static_cast<size_t>(faecher);
    auto teil = [&](int t) {
        return std::pair{static_cast<int32_t>(int64_t{n} * t / teile), static_cast<int32_t>(int64_t{n} * (t + 1) / teile)};
    };
    std::vector<int32_t> zahl(static_cast<size_t>(teile) * f, 0);  // by part and slot
    auto jeTeil = [&](auto&& arbeit) {
        Parallel::Fuer(teile, 1, [&](int64_t erster, int64_t letzter) {
            for (auto t = static_cast<int>(erster); t < letzter; ++t) arbeit(t, zahl.data() + static_cast<size_t>(t) * f);
        });
    };
    jeTeil([&](int t, int32_t* z) {
        for (auto [i, ende] = teil(t); i < ende; ++i) ++z[fach(i)];
    });
    std::vector<int32_t> start(f + 1, 0);
    int32_t summe = 0;
    for (size_t b = 0; b < f; ++b) {
        start[b] = summe;
        for (int t = 0; t < teile; ++t) {
            int32_t& z = zahl[static_cast<size_t>(t) * f + b];
            const int32_t anzahl = z;
            z = summe;
            summe += anzahl;
        }
    }
    start[f] = summe;
    jeTeil([&](int t, int32_t* z) {
        for (auto [i, ende] = teil(t); i < ende; ++i) ablegen(i, z[fach(i)]++);
        nebenbei(t);
    });
    return start;
}

// Consecutive turns whose windows together hold at most this many places are
// worked out together, and their records moved once (see TSammlung). A group's
// records are set aside meanwhile, 28 bytes a place: with the entries, all the
// memory the sort takes, and the program's largest.
constexpr int32_t kGruppe = 1 << 17;
// A turn of this many entries on is worked out and swapped on its own (its chains
// shared among the worker threads, see TSammlung::direkt).
constexpr int32_t kEinzeln = kVerteiltAb / 16;

// Value collection: fach(record) is the record's value as its turn (0 first), or -1
// for a value that is never collected. Turn b owns the window j..j+m-1 (m entries
// of b): the scan over j..N meets b's entries at their positions at that moment,
// ascending, p1 < p2 < ..., and swaps j with p1, j+1 with p2, ... .
//
// Where each entry is at its turn. Each value's entries start as their positions in
// the table, ascending (`wo`, the entries of b at wo[j..j+m), where its window will
// be). A record moves before its turn only when it lies in an earlier value's
// window: that turn sends it from its place p in the window to a place beyond, the
// same for whichever record lies at p then. So once a turn is done its entries are
// no longer needed, and wo[p] for p in its window takes where the record at p went
// (its hop). A record of a later value whose position lies before that value's
// window follows those hops to its place at its turn; every other entry is still
// where it was. Each hop is taken by one record only: the one at p at p's turn.
//
// Moving the records. A turn whose window is large swaps its records at once (as
// the scan does). Smaller ones are taken in groups of consecutive turns, whose
// windows make up the range R: the turns are worked out on the entries alone, and
// then the records are moved once, from where they were before the group to where
// they are after it. A record of the group's values goes from its place at the
// group's start (its first place from R on, `anfang`) to its place in its window; a
// place beyond R that one of them left takes the record that ends there, which came
// from a place in R where no record of the group's values stood (that record's hops
// in R are joined into one, so a record of a later value crosses a group in one
// hop). The hops of the entries up to R, their sorting and the moves run on the
// worker threads; only the turns themselves run in order, on data that stays in the
// cache. The records a group sends beyond R go there in the pass of the next
// group's hops up to its R (the one touches only records, the other only entries).
template <class Fach>
class TSammlung {
public:
    TSammlung(TKombination* a, int32_t n, int32_t faecher, Fach fach) : a(a), n(n), faecher(faecher), fach(fach) {}

    void operator()() {
        eintraegeAnlegen();
        int32_t j = 0;
        for (int32_t b = 0; b < faecher;) {
            const int32_t m = anzahl(b);
            if (m == 0) {
                ++b;
                continue;
            }
            // the last value's entries are all that is left: each is swapped with itself
            if (j + m == n) break;
            if (m >= kEinzeln) {
                bewegen();
                direkt(b, j, m);
                j += m;
                ++b;
                continue;
            }
            int32_t e = b, r1 = j;
            for (; e < faecher; ++e) {
                const int32_t me = anzahl(e);
                if (me >= kEinzeln || r1 - j + me > kGruppe || (me > 0 && r1 + me == n)) break;
                r1 += me;
            }
            gruppe(b, e, j, r1);
            j = r1;
            b = e;
        }
        bewegen();
    }

private:
    int32_t anzahl(int32_t b) const { return start[static_cast<size_t>(b) + 1] - start[static_cast<size_t>(b)]; }

    void eintraegeAnlegen() {
        // (a count per value and part: a few parts per thread, at most 16; slot faecher:
        // the values never collected, whose entries come after all buckets)
        const int teile = n >= kVerteiltAb ? std::clamp(Parallel::Teile(), 1, 16) : 1;
        wo.Anlegen(static_cast<size_t>(n));  // (overwritten whole, so not cleared)
        start = verteilen(
            n, teile, faecher + 1,
            [&](int32_t p) {
                const int32_t b = fach(a[p]);
                return static_cast<size_t>(b >= 0 ? b : faecher);
            },
            [&](int32_t p, int32_t e) { wo[static_cast<size_t>(e)] = p; }, [](int) {});
    }

    // The entries pos[von..bis) below `grenze` follow their hops until they reach it.
    // The hops of one entry depend on each other, those of different entries do not:
    // kImFlug entries at a time, each waiting for its next hop to arrive from memory
    // while the others take theirs.
    void folgen(int32_t* pos, int32_t von, int32_t bis, int32_t grenze) {
        constexpr int kImFlug = 32;
        int32_t eintrag[kImFlug], platz[kImFlug];
        int flug = 0;
        int32_t k = von;
        auto naechster = [&](int f) {
            for (; k < bis; ++k)
                if (pos[k] < grenze) {
                    eintrag[f] = k;
                    platz[f] = pos[k++];
                    __builtin_prefetch(wo.data() + platz[f]);
                    return true;
                }
            return false;
        };
        while (flug < kImFlug && naechster(flug)) ++flug;
        while (flug > 0)
            for (int f = 0; f < flug;) {
                const int32_t p = wo[static_cast<size_t>(platz[f])];
                if (p < grenze) {
                    platz[f++] = p;
                    __builtin_prefetch(wo.data() + p);
                    continue;
                }
                pos[eintrag[f]] = p;
                if (naechster(f)) {
                    ++f;
                } else {
                    --flug;
                    eintrag[f] = eintrag[flug];
                    platz[f] = platz[flug];
                }
            }
    }

    // For the window j..j+m-1 whose entries pos[0..m) are sorted: where the record at
    // each place of the window goes, the far end of its chain (see direkt), for the
    // chains that pass a place in the window taken from the far end back; written over
    // pos, so into wo at the window's places. (A place that held an entry of the value
    // is nobody's hop.)
    static void hopsSchreiben(int32_t* pos, int32_t j, int32_t m) {
        const int32_t imFenster = static_cast<int32_t>(std::lower_bound(pos, pos + m, j + m) - pos);
        for (int32_t k = imFenster - 1; k >= 0; --k)
            if (pos[k] != j + k) pos[k] = pos[pos[k] - j];
    }

    // A large turn on its own (no group's moves are pending: every record stands
    // where the entries say).
    void direkt(int32_t b, int32_t j, int32_t m) {
        int32_t* pos = wo.data() + start[static_cast<size_t>(b)];
        // The entries before the window were moved (they stand first, ascending):
        // each follows its hops to where it is now, and takes a place beyond j that
        // no other entry holds.
        const int32_t bewegt = static_cast<int32_t>(std::lower_bound(pos, pos + m, j) - pos);
        if (bewegt >= kEinzeln)
            Parallel::Fuer(bewegt, kVerteiltAb / 64, [&](int64_t von, int64_t bis) {
                folgen(pos, static_cast<int32_t>(von), static_cast<int32_t>(bis), j);
            });
        else
            folgen(pos, 0, bewegt, j);
        if (bewegt >= kEinzeln) {
            verteiltSortieren(pos, m, bewegt, j);
        } else if (bewegt > 0) {
            sortiert.resize(static_cast<size_t>(bewegt));
            positionenSortieren(pos, bewegt, j, sortiert.data());
            // merged with the entries that stayed (behind them in pos, so that the
            // merge never overtakes what it has still to read)
            std::merge(sortiert.begin(), sortiert.end(), pos + bewegt, pos + m, pos);
        }
        // Swap i meets another one only where pos[i] lies in the window j..j+m-1: it
        // is then the target j+k of a later swap k, which carries on the record swap i
        // displaced. So the swaps form chains, each going up the window, that touch
        // places no other chain touches. On a large bucket the worker threads take
        // the chains by their first swaps, each chain in its order: the result of the
        // scan. (Where most of the value's places lie in its window, the chains are
        // long and one thread walking the window in order is faster.)
        const int32_t imFenster = static_cast<int32_t>(std::lower_bound(pos, pos + m, j + m) - pos);
        const bool verteilt = m >= kEinzeln && imFenster <= m / 2;
        if (verteilt) {
            fortsetzung.assign(static_cast<size_t>(m), 0);
            for (int32_t k = 0; k < imFenster; ++k)
                if (pos[k] != j + k) fortsetzung[static_cast<size_t>(pos[k] - j)] = 1;
        }
        auto bereich = [&](int32_t von, int32_t bis) {
            for (int32_t i = von; i < bis; ++i) {
                const bool vorIstFrei = i + kVoraus < bis && (!verteilt || !fortsetzung[static_cast<size_t>(i + kVoraus)]);
                if (vorIstFrei) vorholen(a + pos[i + kVoraus]);
                if (!verteilt) {
                    if (pos[i] != j + i) std::swap(a[j + i], a[pos[i]]);
                    continue;
                }
                if (fortsetzung[static_cast<size_t>(i)] || pos[i] == j + i) continue;  // its chain's first swap runs it
                // Along a chain the record displaced first is carried on by every swap
                // and lands at the far end of the last: each swap moves the value's
                // record down, the displaced one is kept in hand meanwhile.
                const TKombination weg = a[j + i];
                for (int32_t k = i;;) {
                    const int32_t q = pos[k];
                    a[j + k] = a[q];
                    if (k >= imFenster) {
                        a[q] = weg;
                        break;
                    }
                    k = q - j;  // (never a swap with itself: its place is another's)
                }
            }
        };
        if (verteilt)
            Parallel::Fuer(m, kVerteiltAb / 64, [&](int64_t von, int64_t bis) {
                bereich(static_cast<int32_t>(von), static_cast<int32_t>(bis));
            });
        else
            bereich(0, m);
        hopsSchreiben(pos, j, m);
    }

    // pos[0..m) sorted, of which pos[bewegt..m) already are, all from j on, on the
    // worker threads: the places j..n-1 cut into equal ranges, each range's moved
    // entries gathered, sorted and merged with the range's others into its own part
    // of pos.
    void verteiltSortieren(int32_t* pos, int32_t m, int32_t bewegt, int32_t j) {
        const int teile = std::max(1, Parallel::Teile());
        const int64_t breite = n - j;
        auto bereich = [&](int32_t p) { return static_cast<int>((p - j) * int64_t{teile} / breite); };
        auto grenze = [&](int r) { return j + static_cast<int32_t>((breite * r + teile - 1) / teile); };  // first place of r
        // the others by range (sorted already), the moved ones gathered by range into
        // sortiert, the others copied behind them meanwhile
        std::vector<int32_t> bleibtAb(static_cast<size_t>(teile) + 1, m - bewegt);
        for (int r = 0; r < teile; ++r)
            bleibtAb[static_cast<size_t>(r)] =
                static_cast<int32_t>(std::lower_bound(pos + bewegt, pos + m, grenze(r)) - (pos + bewegt));
        sortiert.resize(static_cast<size_t>(m));
        int32_t* bewegte = sortiert.data();
        int32_t* andere = sortiert.data() + bewegt;
        const std::vector<int32_t> bewegtAb = verteilen(
            bewegt, teile, teile, [&](int32_t k) { return bereich(pos[k]); },
            [&](int32_t k, int32_t ziel) { bewegte[ziel] = pos[k]; },
            [&](int t) {
                const int32_t von = bleibtAb[static_cast<size_t>(t)], bis = bleibtAb[static_cast<size_t>(t) + 1];
                std::copy(pos + bewegt + von, pos + bewegt + bis, andere + von);
            });
        Parallel::Fuer(teile, 1, [&](int64_t erster, int64_t letzter) {
            for (auto r = static_cast<int>(erster); r < letzter; ++r) {
                const int32_t b0 = bewegtAb[static_cast<size_t>(r)], b1 = bewegtAb[static_cast<size_t>(r) + 1];
                const int32_t a0 = bleibtAb[static_cast<size_t>(r)], a1 = bleibtAb[static_cast<size_t>(r) + 1];
                int32_t* ziel = pos + b0 + a0;
                // sorted into the front of the range's part, then merged from the back
                positionenSortieren(bewegte + b0, b1 - b0, grenze(r), ziel);
                int32_t x = b1 - b0 - 1, y = a1 - 1;
                for (int32_t w = b1 - b0 + a1 - a0 - 1; w >= 0 && x >= 0; --w)
                    ziel[w] = y >= a0 && andere[y] > ziel[x] ? andere[y--] : ziel[x--];
                std::copy(andere + a0, andere + y + 1, ziel);
            }
        });
    }

    static void vorholen(const TKombination* k) {
        __builtin_prefetch(k, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(k) + sizeof(TKombination) - 1, 1);
    }

    // The turns b0..b1-1, whose windows are R = r0..r1-1.
    void gruppe(int32_t b0, int32_t b1, int32_t r0, int32_t r1) {
        const int32_t laenge = r1 - r0;
        // 1. (worker threads) Each entry from before R follows its hops up to R: its
        //    place at the group's start. Those still before their window (`offen`,
        //    first) follow the hops of the group's turns at their turn; the others are
        //    where they will be then, and are sorted. (By value: its entries from
        //    before its window, and from before R.)
        offen.resize(static_cast<size_t>(b1 - b0));
        vorR.resize(static_cast<size_t>(b1 - b0));
        for (int32_t b = b0; b < b1; ++b) {
            const int32_t s = start[static_cast<size_t>(b)];
            int32_t* e = wo.data() + s;
            const auto bewegt = std::lower_bound(e, e + anzahl(b), s);
            offen[static_cast<size_t>(b - b0)] = static_cast<int32_t>(bewegt - e);
            vorR[static_cast<size_t>(b - b0)] = static_cast<int32_t>(std::lower_bound(e, bewegt, r0) - e);
        }
        const int32_t vorher = bew.laenge;
        Parallel::Fuer(vorher + laenge, stueck(vorher + laenge), [&](int64_t von, int64_t bis) {
            if (von < vorher) bewegenTeil(static_cast<int32_t>(von), static_cast<int32_t>(std::min<int64_t>(bis, vorher)));
            if (bis > vorher)
                folgen(wo.data() + r0, static_cast<int32_t>(std::max<int64_t>(von, vorher) - vorher),
                       static_cast<int32_t>(bis - vorher), r0);
        });
        bew.laenge = 0;
        // (the scratch of the sorts, two places an entry, in the buffer the records of
        // R are set aside in later)
        beiseite.Mindestens(static_cast<size_t>(laenge) * kWorte);
        Parallel::Fuer(b1 - b0, 1, [&](int64_t von, int64_t bis) {
            for (auto b = static_cast<int32_t>(b0 + von); b < b0 + bis; ++b) {
                const int32_t s = start[static_cast<size_t>(b)], m = anzahl(b);
                int32_t* e = wo.data() + s;
                const int32_t bewegt = offen[static_cast<size_t>(b - b0)];
                const int32_t ausVorR = vorR[static_cast<size_t>(b - b0)];
                int32_t* fertig = beiseite.data() + 2 * static_cast<size_t>(s - r0);
                int32_t w = 0, f = 0;
                for (int32_t k = 0; k < ausVorR; ++k)
                    if (e[k] < s) e[w++] = e[k];
                    else fertig[f++] = e[k];
                for (int32_t k = ausVorR; k < bewegt; ++k) e[w++] = e[k];
                offen[static_cast<size_t>(b - b0)] = w;
                if (f == 0) continue;
                positionenSortieren(fertig, f, s, fertig + f);
                // (behind the open ones; the merge never overtakes what it reads)
                std::merge(fertig + f, fertig + 2 * f, e + bewegt, e + m, e + w);
            }
        });
        // 2. (in order) The turns. anfang: by place in R, where the record that ends
        //    there was at the group's start; steht: the places in R whose record at the
        //    group's start is one of the group's values.
        anfang.resize(static_cast<size_t>(laenge));
        steht.assign(static_cast<size_t>(laenge + 63) / 64, 0);
        for (int32_t b = b0; b < b1; ++b) {
            const int32_t s = start[static_cast<size_t>(b)], m = anzahl(b);
            if (m == 0) continue;
            int32_t* e = wo.data() + s;
            const int32_t o = offen[static_cast<size_t>(b - b0)];
            paare.resize(static_cast<size_t>(o));
            for (int32_t k = 0; k < o; ++k) {
                const int32_t von = e[k];
                int32_t p = von;
                do p = wo[static_cast<size_t>(p)];
                while (p < s);
                paare[static_cast<size_t>(k)] = uint64_t{static_cast<uint32_t>(p)} << 32 | static_cast<uint32_t>(von);
            }
            std::sort(paare.begin(), paare.end());
            // merged with the others into e, each with its place at the group's start
            // (theirs is where they are); the others between two open ones in one run
            int32_t* hier = anfang.data() + (s - r0);
            int32_t i = 0, ib = o;
            auto lauf = [&](int32_t bis) {
                std::copy(e + ib, e + bis, e + i);  // (never ahead of what it reads)
                std::copy(e + i, e + i + (bis - ib), hier + i);
                i += bis - ib;
                ib = bis;
            };
            for (const uint64_t paar : paare) {
                const auto p = static_cast<int32_t>(paar >> 32), von = static_cast<int32_t>(paar & 0xFFFFFFFFu);
                lauf(static_cast<int32_t>(std::lower_bound(e + ib, e + m, p) - e));
                e[i] = p;
                hier[i++] = von;
                steht[static_cast<size_t>(von - r0) >> 6] |= uint64_t{1} << ((von - r0) & 63);
            }
            lauf(m);
            // the others that stood in R (at the front: they are where they were)
            for (int32_t k = 0; k < m && e[k] < r1; ++k)
                steht[static_cast<size_t>(hier[k] - r0) >> 6] |= uint64_t{1} << ((hier[k] - r0) & 63);
            hopsSchreiben(e, s, m);
        }
        // 3. (worker threads) The records of R set aside. The hops of the records that
        //    leave R joined into one (a hop reached from such a place lands on a place
        //    whose record at the start was one of the group's values: no place another
        //    thread writes).
        Parallel::Fuer(laenge, stueck(laenge), [&](int64_t von, int64_t bis) {
            std::memcpy(static_cast<void*>(beiseite.data() + kWorte * von), a + r0 + von,
                        sizeof(TKombination) * static_cast<size_t>(bis - von));
            for (auto k = static_cast<int32_t>(von); k < bis; ++k)
                if (frei(k)) {
                    int32_t p = wo[static_cast<size_t>(r0 + k)];
                    while (p < r1) p = wo[static_cast<size_t>(p)];
                    wo[static_cast<size_t>(r0 + k)] = p;
                }
        });
        // 4. (worker threads) Each place of R takes its record, from R (set aside) or
        //    from beyond. The records that leave R go to their places beyond with the
        //    next pass over the entries (bewegen).
        Parallel::Fuer(laenge, stueck(laenge), [&](int64_t von, int64_t bis) {
            for (auto k = static_cast<int32_t>(von); k < bis; ++k) {
                if (k + kVoraus < bis && anfang[static_cast<size_t>(k + kVoraus)] >= r1)
                    vorholen(a + anfang[static_cast<size_t>(k + kVoraus)]);
                const int32_t q = anfang[static_cast<size_t>(k)];
                a[r0 + k] = q >= r1 ? a[q] : seite(q - r0);
            }
        });
        bew = {r0, laenge};
    }

    // The moves of the last group, if not made yet.
    void bewegen() {
        if (bew.laenge == 0) return;
        Parallel::Fuer(bew.laenge, stueck(bew.laenge),
                       [&](int64_t von, int64_t bis) { bewegenTeil(static_cast<int32_t>(von), static_cast<int32_t>(bis)); });
        bew.laenge = 0;
    }

    // The records set aside from places r0+von..r0+bis-1 of the last group's R that
    // left it, to where they end.
    void bewegenTeil(int32_t von, int32_t bis) {
        const int32_t r0 = bew.r0;
        for (int32_t k = von, vor = von; k < bis; ++k) {
            for (; vor < bis && vor <= k + kVoraus; ++vor)
                if (frei(vor)) vorholen(a + wo[static_cast<size_t>(r0 + vor)]);
            if (frei(k)) a[wo[static_cast<size_t>(r0 + k)]] = seite(k);
        }
    }

    bool frei(int32_t k) const { return !(steht[static_cast<size_t>(k) >> 6] >> (k & 63) & 1); }
    TKombination seite(int32_t k) const {
        TKombination t;
        std::memcpy(static_cast<void*>(&t), beiseite.data() + kWorte * static_cast<size_t>(k), sizeof t);
        return t;
    }

    static int64_t stueck(int64_t laenge) { return std::max<int64_t>(4096, laenge / std::max(1, Parallel::Teile())); }

    TKombination* a;
    int32_t n, faecher;
    Fach fach;
    std::vector<int32_t> start;  // by value: its first entry (its window's first place)
    TPuffer<int32_t> wo;
    std::vector<int32_t> sortiert, offen, vorR;
    std::vector<uint8_t> fortsetzung;  // by swap: the continuation of a chain
    // the last group: its R, whose records that left it are set aside while laenge > 0
    struct TBewegung {
        int32_t r0 = 0, laenge = 0;
    } bew;
    std::vector<int32_t> anfang;
    std::vector<uint64_t> steht, paare;
    static constexpr size_t kWorte = sizeof(TKombination) / sizeof(int32_t);
    static_assert(sizeof(TKombination) % sizeof(int32_t) == 0);
    TPuffer<int32_t> beiseite;  // the records of R, or the sorts' scratch before
};

template <class Fach>
void sammeln(TKombination* a, int32_t n, int32_t faecher, Fach fach) {
    TSammlung<Fach>(a, n, faecher, fach)();
}

void nachAktiv(TKombination* a, int32_t n, uint8_t vorn) {
    int32_t j = 0;
    for (int32_t p = 0; p < n; ++p)
        if (a[p].Aktiv == vorn) std::swap(a[p], a[j++]);
}

} // namespace

bool KombinationenSortieren(KombiTabelle& t, int spalte, bool aufsteigend, const TRueckmeldung& rueckmeldung) {
    if (spalte < kSpalteNR || spalte > kSpalteAktiv) return false;
    const int32_t n = t.Anzahl;
    TKombination* a = t.Daten() + 1;
    TFortschritt fortschritt(rueckmeldung);
    auto melden = [&](const QString& text) {
        fortschritt.Melden(text);
        fortschritt.EinmalPumpen();
    };
    const QString richtung = aufsteigend ? QStringLiteral("aufsteigend") : QStringLiteral("absteigend");
    if (spalte == kSpalteNR) {
        melden(QStringLiteral("Elemente werden nach NR-Spalte sortiert"));
        if (n < 1) return true;
        nachNR(a, n);
        if (!aufsteigend)
            Parallel::Fuer(n / 2, 1 << 16, [a, n](int64_t von, int64_t bis) {
                for (int64_t i = von; i < bis; ++i) std::swap(a[i], a[n - 1 - i]);
            });
    } else if (n < 2) {
        return true;
    } else if (spalte < kSpalteT0) {
        const int z = spalte - kSpalteZ1;
        // (the ascending text names the column "S", as it always has)
        melden(QStringLiteral("Elemente werden %1 nach %2%3-Spalte sortiert")
                   .arg(richtung, aufsteigend ? QStringLiteral("S") : QStringLiteral("Z"))
                   .arg(z + 1));
        sammeln(a, n, 49, [z, aufsteigend](const TKombination& k) {
            const int v = k.Z[z];
            if (v < 1 || v > 49) return -1;
            return aufsteigend ? v - 1 : 49 - v;
        });
    } else if (spalte < kSpalteAktiv) {
        const int h = spalte - kSpalteT0;
        melden(QStringLiteral("Elemente werden %1 nach T%2-Spalte sortiert").arg(richtung).arg(h));
        // the smallest and largest value, the parts read on the worker threads
        std::atomic<int32_t> klein{65535}, gross{0};
        Parallel::Fuer(n, 1 << 18, [&](int64_t von, int64_t bis) {
            int32_t k = 65535, g = 0;
            for (int64_t p = von; p < bis; ++p) {
                k = std::min<int32_t>(k, a[p].T[h]);
                g = std::max<int32_t>(g, a[p].T[h]);
            }
            for (int32_t alt = klein; k < alt && !klein.compare_exchange_weak(alt, k);) {}
            for (int32_t alt = gross; g > alt && !gross.compare_exchange_weak(alt, g);) {}
        });
        const int32_t unten = klein, oben = gross;
        sammeln(a, n, oben - unten + 1, [h, unten, oben, aufsteigend](const TKombination& k) {
            return aufsteigend ? k.T[h] - unten : oben - k.T[h];
        });
    } else {
        melden(QStringLiteral("Elemente werden %1 nach Aktiv-Spalte sortiert").arg(richtung));
        nachAktiv(a, n, aufsteigend ? 0 : 1);
    }
    KombinationenGeaendert();
    return true;
}

TSpaltenordnung KombiSpaltenordnung(const KombiTabelle& t, int spalte) {
    const int32_t n = t.Anzahl;
    if (spalte == kSpalteNR) {
        return SpaltenordnungPruefen(
            n, [&t](int32_t i) { return int64_t{t[i].NR}; }, [&t](int32_t i) { return -int64_t{t[i].NR}; });
    }
    if (spalte >= kSpalteZ1 && spalte < kSpalteT0) {
        const int z = spalte - kSpalteZ1;
        // a value outside 1..49 is collected by neither sort and stays behind
        auto gueltig = [](int v) { return v >= 1 && v <= 49; };
        return SpaltenordnungPruefen(
            n, [&t, z, gueltig](int32_t i) { const int v = t[i].Z[z]; return gueltig(v) ? v : 50; },
            [&t, z, gueltig](int32_t i) { const int v = t[i].Z[z]; return gueltig(v) ? 50 - v : 50; });
    }
    if (spalte >= kSpalteT0 && spalte < kSpalteAktiv) {
        const int h = spalte - kSpalteT0;
        return SpaltenordnungPruefen(
            n, [&t, h](int32_t i) { return int32_t{t[i].T[h]}; }, [&t, h](int32_t i) { return -int32_t{t[i].T[h]}; });
    }
    if (spalte == kSpalteAktiv) {
        // ascending puts the inactive (0) first, descending the active (1)
        return SpaltenordnungPruefen(
            n, [&t](int32_t i) { return t[i].Aktiv != 0; }, [&t](int32_t i) { return t[i].Aktiv != 1; });
    }
    return {};
}

TSortZustand KombiSortZustand(const KombiTabelle& t, const TSortZustand* bisher) {
    return SortZustandErmitteln(t.Anzahl, kSpalteAktiv, [&t](int32_t c) { return KombiSpaltenordnung(t, c); }, bisher);
}
