#ifndef KELO_BENCH_BENCHSCALE_H
#define KELO_BENCH_BENCHSCALE_H

#include <benchmark/benchmark.h>

#include <string>

// The counters of a run over an installation of `cameras` cameras: the cost
// per unit under `counter`, and for the large installation its ratio to the
// 1,024-camera run of the same process, kept in `at1024`.
inline void ReportCameraScale(benchmark::State& state, int cameras, const std::string& counter, double perUnit,
                              double& at1024) {
    state.counters["cameras"] = cameras;
    state.counters[counter] = perUnit;
    if (cameras == 1024) {
        at1024 = perUnit;
    } else if (at1024 > 0) {
        state.counters["ratio_to_1024"] = perUnit / at1024;
    }
}

#endif
