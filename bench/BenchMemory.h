#ifndef KELO_BENCH_BENCHMEMORY_H
#define KELO_BENCH_BENCHMEMORY_H

#include <sys/resource.h>

// The process's peak resident memory so far, in MiB: what a benchmark
// reports beside its times.
inline double BenchPeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

#endif
