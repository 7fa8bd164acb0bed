// Start-up time on an empty installation and on a large one: each run starts
// the program's entry in a child process on a site of the site builder with
// automatic login, and takes the time from the entry's call to the main
// window's first show, as the child reports it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

struct StartupSite {
    QString folder;
    bool ready = false;
};

// Made once per size: the empty site has no device, the large one 256
// recorders of 64 channels.
const StartupSite& SiteOf(int devices, int channels) {
    static std::map<int, StartupSite> sites;
    auto found = sites.find(devices);
    if (found != sites.end()) {
        return found->second;
    }
    StartupSite& site = sites[devices];
    site.folder = QStringLiteral(KELO_BENCH_SITES "/startup-%1x%2").arg(devices).arg(channels);
    QDir(site.folder).removeRecursively();
    QStringList arguments{site.folder};
    if (devices == 0) {
        // The builder generates at least one device; an empty world comes
        // as a scenario of its own.
        const QString scenario = QStringLiteral(KELO_BENCH_SITES "/startup-empty.json");
        QDir().mkpath(QStringLiteral(KELO_BENCH_SITES));
        QFile file(scenario);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("{\"description\": \"no devices\", \"devices\": []}\n");
        file.close();
        arguments << QStringLiteral("--scenario") << scenario;
    } else {
        arguments << QStringLiteral("--devices") << QString::number(devices) << QStringLiteral("--channels")
                  << QString::number(channels);
    }
    arguments << QStringLiteral("--super-user") << QStringLiteral("admin") << QStringLiteral("--auto-login");
    QProcess builder;
    builder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    builder.start(QStringLiteral(KELO_SITE_PATH), arguments);
    builder.write("Startup12345\n");
    builder.closeWriteChannel();
    site.ready = builder.waitForFinished(-1) && builder.exitCode() == 0;
    if (!site.ready) {
        std::fprintf(stderr, "the site builder failed for %d devices\n", devices);
    }
    // The shipped benchmark database beside the site, as beside the program.
    QDir(site.folder).mkpath(QStringLiteral("maintain"));
    QFile::copy(QStringLiteral(KELO_STARTUP_BENCHMARK_DB),
                site.folder + QStringLiteral("/maintain/DerUze.db.benchmark"));
    return site;
}

// Milliseconds to the first show, -1 when the child failed.
double StartOnce(const StartupSite& site) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KELO7310_HOME"), site.folder);
    environment.insert(QStringLiteral("KELO_SIM_SCENARIO"), site.folder + QStringLiteral("/Scenario.json"));
    environment.insert(QStringLiteral("KELO7310_KEY_FILE"), site.folder + QStringLiteral("/secrets.key"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(KELO_STARTUP_PROBE_PATH), QStringList());
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "the start-up child failed: %s\n", child.readAllStandardError().constData());
        return -1;
    }
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.indexOf("first-show-ms ");
    if (at < 0) {
        return -1;
    }
    return out.mid(at + 14).split(' ').value(0).toDouble();
}

void BM_StartupToMainWindow(benchmark::State& state) {
    const StartupSite& site = SiteOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!site.ready) {
        state.SkipWithError("no site");
        return;
    }
    for (auto _ : state) {
        const double ms = StartOnce(site);
        if (ms < 0) {
            state.SkipWithError("the start-up failed");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["devices"] = static_cast<double>(state.range(0));
    state.counters["channels"] = static_cast<double>(state.range(0) * state.range(1));
}

}  // namespace

BENCHMARK(BM_StartupToMainWindow)
    ->Args({0, 1})
    ->Args({256, 64})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    // A child process's start swings with what the machine did just before:
    // the ratio takes the median of five runs.
    ->Repetitions(5);
