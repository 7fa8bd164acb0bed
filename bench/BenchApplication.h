#ifndef KELO_BENCH_BENCHAPPLICATION_H
#define KELO_BENCH_BENCHAPPLICATION_H

#include <QApplication>

// The one application object of the benchmarks that need widgets or models,
// made on first use, offscreen unless a platform is set.
inline void StartBenchApplication() {
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char program[] = "kelo_bench";
        static char* argv[] = {program, nullptr};
        return QCoreApplication::instance() != nullptr ? nullptr : new QApplication(argc, argv);
    }();
    (void)application;
}

#endif
