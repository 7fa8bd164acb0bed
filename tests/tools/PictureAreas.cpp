#include "PictureAreas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "TestDir.h"

namespace kelotest {

namespace {

struct SToolRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;

    std::string Told() const { return (output + errors).toStdString(); }
};

QString ToolPath(EPictureTool tool) {
    const char* built = tool == EPictureTool::KeloScreens ? KELO_SCREENS_PATH : KELO_LIBRARY_SCREENS_PATH;
    return QString::fromStdString(ProcessFolderProgram(built));
}

// The tool offscreen: it sets the program's font (and the program's tool
// its style sheet) as the program does.
SToolRun RunTool(EPictureTool tool, const QStringList& arguments, int timeoutMs, const char* variable = nullptr) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (variable != nullptr) {
        environment.insert(QLatin1String(variable), QStringLiteral("1"));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELO_SCREEN_JOBS"), QStringLiteral("2"));
    // Every picture process checks for leaks as it ends, and a leaking one
    // fails its picture: the windows it opened are checked as a test's are,
    // past the leaks system libraries make and keep.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1:abort_on_error=0"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" KELO_SOURCE_ROOT "/tests/lsan.supp:print_suppressions=0"));
    // No session bus: a bus library looking for one could hang the picture.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/kelo-readable-bus"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(ToolPath(tool), arguments);
    SToolRun run;
    // A hang guard only: the tool stops a picture that hangs by itself.
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (run.finished) {
        run.exitCode = process.exitCode();
    } else {
        process.kill();
        process.waitForFinished(10000);
    }
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

enum class EFinding { Cut, OutOfView, Unreachable };

struct SFinding {
    EFinding kind;
    std::string line;
};

// What the tool wrote beside `window`'s picture: none when it wrote no list.
std::vector<SFinding> FindingsOf(const QString& folder, const char* window) {
    std::vector<SFinding> findings;
    QFile file(folder + QLatin1Char('/') + QLatin1String(window) + QStringLiteral(".cut.txt"));
    if (!file.exists()) {
        return findings;
    }
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << window;
    // A cut text (too narrow, too low, or in a squeezed layout), a button
    // the window shows only in part without scrolling, or a control no
    // scrolling brings into view.
    static const QRegularExpression line(
        QStringLiteral("^(.*?): \"(.*)\" (?:needs -?\\d+ px(?: high)?, has -?\\d+|shrunk, needs \\d+x\\d+ px, has "
                       "\\d+x\\d+|(out of view), -?\\d+ px wide, -?\\d+ "
                       "shown|(unreachable), .+)$"));
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text);
        EXPECT_TRUE(match.hasMatch()) << window << ": " << text.toStdString();
        if (!match.hasMatch()) {
            continue;
        }
        const EFinding kind = !match.captured(3).isEmpty()   ? EFinding::OutOfView
                              : !match.captured(4).isEmpty() ? EFinding::Unreachable
                                                             : EFinding::Cut;
        findings.push_back({kind, std::string(window) + ": " + text.toStdString()});
    }
    return findings;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += "\n  " + line;
    }
    return joined;
}

}  // namespace

std::vector<std::string> ListedPictures(EPictureTool tool) {
    const SToolRun run = RunTool(tool, {QStringLiteral("--list")}, 300000);
    std::vector<std::string> names;
    EXPECT_TRUE(run.finished && run.exitCode == 0) << run.Told();
    if (!run.finished || run.exitCode != 0) {
        return names;
    }
    for (const QString& name : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        names.push_back(name.trimmed().toStdString());
    }
    return names;
}

std::vector<std::string> PictureCutLines(EPictureTool tool, const char* window, const char* variable) {
    TestDir dir;
    const QString folder = QString::fromStdString(dir.File("pictures"));
    std::vector<std::string> lines;
    EXPECT_TRUE(QDir().mkpath(folder));
    const SToolRun run = RunTool(tool, {folder, QLatin1String(window)}, 900000, variable);
    EXPECT_TRUE(run.finished && run.exitCode == 0) << run.Told();
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(window) + QStringLiteral(".png")).isFile())
        << window;
    for (const SFinding& finding : FindingsOf(folder, window)) {
        lines.push_back(finding.line);
    }
    return lines;
}

void ExpectAreaReadable(const SPictureArea& area) {
    TestDir dir;
    const QString folder = QString::fromStdString(dir.File("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList arguments{folder};
    for (const char* window : area.windows) {
        arguments << QString::fromLatin1(window);
    }
    const SToolRun run = RunTool(area.tool, arguments, 900000);
    ASSERT_TRUE(run.finished) << run.Told();
    EXPECT_EQ(0, run.exitCode) << run.Told();

    std::vector<std::string> cut;
    std::vector<std::string> outOfView;
    std::vector<std::string> unreachable;
    for (const char* window : area.windows) {
        // A window the tool did not make was not checked either.
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(window) + QStringLiteral(".png")).isFile())
            << window;
        for (const SFinding& finding : FindingsOf(folder, window)) {
            (finding.kind == EFinding::OutOfView     ? outOfView
             : finding.kind == EFinding::Unreachable ? unreachable
                                                     : cut)
                .push_back(finding.line);
        }
    }
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut texts:" << Joined(cut);
    EXPECT_TRUE(outOfView.empty()) << outOfView.size() << " buttons out of view:" << Joined(outOfView);
    EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " controls out of reach:" << Joined(unreachable);
}

}  // namespace kelotest
