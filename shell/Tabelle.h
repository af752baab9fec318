#pragma once
// A program table: fixed capacity, 1-based, records of plain data, allocated once.
// Entries 1..Anzahl are valid. The storage also holds entry 0 and entry
// Kapazitaet+1, so that "the record after the last" can be written safely even
// in a full table; neither counts as part of the table.
//
// The memory comes zeroed from the system and is touched only where records are
// written, so a table of 13983816 records costs resident memory only for what is used.
// Large tables are mapped in huge pages where the system offers them: the first
// write of 391 MB then costs 200 page faults instead of 100000.
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

template <class T>
class Tabelle {
    static_assert(std::is_trivially_copyable_v<T>, "table records are plain data");

public:
    Tabelle() = default;
    explicit Tabelle(int32_t kapazitaet) { Anlegen(kapazitaet); }

    void Anlegen(int32_t kapazitaet) {
        const size_t bytes = (static_cast<size_t>(kapazitaet) + 2) * sizeof(T);
        fSpeicher.reset();
        if (bytes >= kGrosseTabelle) {
            // 2 MB aligned, so that the whole range can be backed by huge pages
            const size_t laenge = (bytes + kHugePage - 1) & ~(kHugePage - 1);
            const size_t mehr = laenge + kHugePage;
            void* roh = mmap(nullptr, mehr, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (roh == MAP_FAILED) throw std::bad_alloc();
            const uintptr_t a = reinterpret_cast<uintptr_t>(roh);
            const uintptr_t b = (a + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
            if (b > a) munmap(roh, b - a);
            if (a + mehr > b + laenge) munmap(reinterpret_cast<void*>(b + laenge), a + mehr - (b + laenge));
            madvise(reinterpret_cast<void*>(b), laenge, MADV_HUGEPAGE);
            fSpeicher = std::unique_ptr<T, Frei>(reinterpret_cast<T*>(b), Frei{laenge});
        } else {
            void* p = std::calloc(static_cast<size_t>(kapazitaet) + 2, sizeof(T));
            if (!p) throw std::bad_alloc();
            fSpeicher = std::unique_ptr<T, Frei>(static_cast<T*>(p), Frei{0});
        }
        Kapazitaet = kapazitaet;
        Anzahl = 0;
    }

    T& operator[](int32_t i) { return fSpeicher.get()[i]; }
    const T& operator[](int32_t i) const { return fSpeicher.get()[i]; }

    // Entry 1 and one past the last valid entry, for loops over 1..Anzahl.
    T* begin() { return fSpeicher.get() + 1; }
    T* end() { return fSpeicher.get() + 1 + Anzahl; }
    const T* begin() const { return fSpeicher.get() + 1; }
    const T* end() const { return fSpeicher.get() + 1 + Anzahl; }
    T* Daten() { return fSpeicher.get(); }
    const T* Daten() const { return fSpeicher.get(); }
    bool Angelegt() const { return fSpeicher != nullptr; }

    // Zeroes entries von..bis (inclusive, clipped to the storage).
    void Leeren(int32_t von, int32_t bis) {
        if (von < 0) von = 0;
        if (bis > Kapazitaet + 1) bis = Kapazitaet + 1;
        if (bis >= von) std::memset(static_cast<void*>(fSpeicher.get() + von), 0, sizeof(T) * static_cast<size_t>(bis - von + 1));
    }

    int32_t Kapazitaet = 0;
    int32_t Anzahl = 0;

private:
    static constexpr size_t kHugePage = size_t{2} << 20;
    static constexpr size_t kGrosseTabelle = size_t{8} << 20;
    struct Frei {
        size_t gemappt = 0;  // length of the mapping, 0 for calloc'd memory
        void operator()(T* p) const {
            if (gemappt)
                munmap(p, gemappt);
            else
                std::free(p);
        }
    };
    std::unique_ptr<T, Frei> fSpeicher;
};
