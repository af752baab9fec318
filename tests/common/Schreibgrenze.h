#pragma once
// A disk that is full after a given number of bytes of one file: while a
// TSchreibgrenze lives, the kernel refuses every write that would make a file of
// this process longer than the limit (RLIMIT_FSIZE; the write fails with EFBIG as
// it fails with ENOSPC on a full disk, after writing what still fits). Files that
// are only read or renamed are not affected.
#include <sys/resource.h>

#include <csignal>

class TSchreibgrenze {
public:
    explicit TSchreibgrenze(rlim_t bytes) {
        // the signal would end the process; the failed write is what the program sees
        fSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &fAlt);
        rlimit neu = fAlt;
        neu.rlim_cur = bytes;
        fGesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~TSchreibgrenze() {
        setrlimit(RLIMIT_FSIZE, &fAlt);
        std::signal(SIGXFSZ, fSignal);
    }
    TSchreibgrenze(const TSchreibgrenze&) = delete;
    TSchreibgrenze& operator=(const TSchreibgrenze&) = delete;
    bool Gesetzt() const { return fGesetzt; }

private:
    rlimit fAlt{};
    void (*fSignal)(int) = SIG_DFL;
    bool fGesetzt = false;
};
