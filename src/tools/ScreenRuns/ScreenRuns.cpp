#include "ScreenRuns.h"

#include "CutTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

const char* const kScreenRunOne = "--one";

namespace {

// A window that settles for longer than this is taken as hung: the slowest
// picture takes seconds under the sanitizers on a busy machine.
const qint64 kScreenRunTimeoutMs = 300000;
// Pictures made at once. Some pictures are taken from the screen, where
// the windows of processes sharing a display would show through each
// other; only where each process has a screen of its own (the offscreen
// platform) may KELO_SCREEN_JOBS ask for more.
const int kScreenRunDefaultJobs = 1;

struct SScreenChild {
    QString name;
    QString path;
    std::unique_ptr<QProcess> process;
    QElapsedTimer started;
};

int ScreenRunJobs() {
    bool ok = false;
    const int jobs = qEnvironmentVariableIntValue("KELO_SCREEN_JOBS", &ok);
    return ok && jobs > 0 ? std::min(jobs, 64) : kScreenRunDefaultJobs;
}

// Why the picture of a finished child was not made, or empty when it was.
QString Outcome(SScreenChild& child, bool timedOut) {
    if (timedOut) {
        return QStringLiteral("no picture after %1 s; stopped").arg(kScreenRunTimeoutMs / 1000);
    }
    QProcess& process = *child.process;
    if (process.error() == QProcess::FailedToStart) {
        return QStringLiteral("the picture process did not start");
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("the picture process crashed");
    }
    if (process.exitCode() != 0) {
        return QStringLiteral("the picture process ended with %1").arg(process.exitCode());
    }
    if (!QFileInfo(child.path).isFile()) {
        return QStringLiteral("no file was written");
    }
    return QString();
}

}  // namespace

int RunEachScreenInOwnProcess(const QString& tool, const QString& folder, const QStringList& names) {
    const int jobs = ScreenRunJobs();
    int made = 0;
    int failed = 0;
    int next = 0;
    std::vector<std::unique_ptr<SScreenChild>> running;
    while (next < names.size() || !running.empty()) {
        while (next < names.size() && static_cast<int>(running.size()) < jobs) {
            auto child = std::make_unique<SScreenChild>();
            child->name = names[next++];
            child->path = folder + '/' + child->name + QStringLiteral(".png");
            QFile::remove(child->path);
            child->process = std::make_unique<QProcess>();
            child->process->setProcessChannelMode(QProcess::ForwardedChannels);
            child->process->start(QCoreApplication::applicationFilePath(),
                                  {QString::fromLatin1(kScreenRunOne), folder, child->name});
            child->process->waitForStarted();
            child->started.start();
            running.push_back(std::move(child));
        }
        // The oldest child is waited for in short steps so that a finished
        // younger one frees its place soon.
        for (auto it = running.begin(); it != running.end();) {
            SScreenChild& child = **it;
            bool done = child.process->state() == QProcess::NotRunning || child.process->waitForFinished(50);
            const bool timedOut = !done && child.started.elapsed() > kScreenRunTimeoutMs;
            if (timedOut) {
                child.process->kill();
                child.process->waitForFinished();
                done = true;
            }
            if (!done) {
                ++it;
                continue;
            }
            const QString problem = Outcome(child, timedOut);
            if (problem.isEmpty()) {
                ++made;
            } else {
                ++failed;
                std::fprintf(stderr, "%s: %s: %s\n", qPrintable(tool), qPrintable(child.name), qPrintable(problem));
                std::fflush(stderr);
            }
            it = running.erase(it);
        }
    }
    std::printf("%s: %d made, %d failed\n", qPrintable(tool), made, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

QPixmap GrabScreenArea(const QRect& area, const std::vector<QWidget*>& windows) {
    for (QWidget* window : windows) {
        NoteCutTexts(window);
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap picture;
    if (screen != nullptr) {
        picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (picture.isNull() && !windows.empty()) {
        picture = QPixmap(area.size());
        picture.fill(QColor(222, 222, 222));
        QPainter painter(&picture);
        for (QWidget* window : windows) {
            painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - area.topLeft(), window->grab());
        }
    }
    return picture;
}

QString PlayFrameStyleSheet() { return QStringLiteral("border-image: url(:/images/StreamConfig/example_pic.png);"); }

std::vector<QWidget*> PreviewPictureWindows(QWidget* host, const std::vector<QWidget*>& frames) {
    std::vector<QWidget*> windows{host};
    const bool narrowed = qEnvironmentVariableIsSet("KELO_SCREEN_NARROWED_OSD_FRAME");
    for (QWidget* frame : frames) {
        if (frame == nullptr || !frame->isVisible()) {
            continue;
        }
        // Laid out afresh at the next time text the player draws: narrowed
        // just before the grab notes it, with no event between.
        if (narrowed && windows.size() == 1) {
            frame->setFixedWidth(frame->width() / 2);
        }
        windows.push_back(frame);
    }
    return windows;
}

int SaveScreenPicture(const QString& folder, const char* name, const QPixmap& picture) {
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: no picture was made\n", name);
        return 1;
    }
    const QString path = folder + '/' + QLatin1String(name) + QStringLiteral(".png");
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    // What the operator cannot read whole or reach goes beside the picture.
    const std::vector<SCutText> cuts = TakeNotedCutTexts();
    const QString cutPath = folder + '/' + QLatin1String(name) + QStringLiteral(".cut.txt");
    QFile::remove(cutPath);
    if (!cuts.empty()) {
        // A list that could not be written would read as a window with
        // every text whole.
        QFile cutFile(cutPath);
        const QByteArray lines = DescribeCutTexts(cuts).toUtf8() + '\n';
        if (!cutFile.open(QIODevice::WriteOnly | QIODevice::Text) || cutFile.write(lines) != lines.size() ||
            !cutFile.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cutPath));
            return 1;
        }
        const auto out = static_cast<size_t>(
            std::count_if(cuts.begin(), cuts.end(), [](const SCutText& cut) { return cut.outOfView; }));
        const auto unreachable = static_cast<size_t>(
            std::count_if(cuts.begin(), cuts.end(), [](const SCutText& cut) { return !cut.unreachable.isEmpty(); }));
        std::printf("%s: %zu cut texts, %zu buttons out of view, %zu controls out of reach\n", name,
                    cuts.size() - out - unreachable, out, unreachable);
    }
    return 0;
}
