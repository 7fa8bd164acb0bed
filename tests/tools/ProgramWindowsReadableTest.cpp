#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "TestDir.h"

namespace {

// The program's windows the picture tool makes on its demo installation,
// by area. Each is built by the tool's own scenario, in a process of its
// own as every picture is: the scenarios start the core on a demo site
// and leave its singletons behind, which no second window could share.
struct SProgramArea {
    const char* name;
    std::vector<const char*> windows;
};

const std::vector<SProgramArea>& ProgramAreas() {
    static const std::vector<SProgramArea> areas = {
        {"Frame",
         {"setalarm", "broadcast", "status", "mainwindow", "titlebar", "about", "startup-database-replaced",
          "startup-sdk-refused", "login-register", "login", "users", "user-dialog", "options-general",
          "options-email"}},
        {"LiveView",
         {"livetree", "divisions", "layout-4x4-13", "layout-7x7-32", "streamstate", "tagdownload", "ptz-panel",
          "fisheye", "fisheye-presets", "fisheye-patrol", "localplayer-zoom", "remoteplayer", "previewdlg",
          "toolbar-popup"}},
        // The grids play every camera they show until each shows a picture,
        // many times the work of any other window: areas of their own, so
        // that no one area holds up the run alone.
        {"LiveGrid", {"livegrid-4", "livegrid-16", "livegrid-dragged"}},
        {"LiveGridTools", {"livegrid-ptz", "livegrid-playback", "livegrid-menu"}},
        {"EMap",
         {"emap-view", "emap-page", "emap-page-edit", "emap-add-hotspot", "emap-modify-hotregion", "emap-popups",
          "group-combo"}},
        {"CameraSettings",
         {"camera-settings-form", "camera-settings", "camera-settings-quality", "camera-settings-schedule",
          "camera-settings-ptz", "camera-settings-connection", "camera-settings-motion"}},
        {"CameraSettingsPictures",
         {"camera-settings-tampering", "camera-settings-videoloss", "camera-settings-display",
          "camera-settings-picture", "camera-settings-preview-motion", "camera-settings-preview-tamper",
          "camera-settings-preview-osd"}},
        {"CameraSettingsDialogs",
         {"advanced-record", "advanced-snapshot", "camera-settings-advanced", "camera-settings-advanced-event",
          "camera-settings-copyto", "camera-settings-ccd-video", "camera-settings-ccd-exposure",
          "camera-settings-ccd-daynight", "camera-settings-ccd-other"}},
        {"PicturesAndEvents",
         {"picture-group", "local-snapshots", "local-clips", "alarm-panel", "alarm-preview", "alarm-events",
          "event-playwnd", "event-download", "event-search"}},
        {"StorageServers",
         {"storage-ntp", "storage-ddns", "storage-user", "storage-config-status", "storage-config-network",
          "storage-config-hdd", "storage-config-channels", "storage-config-schedule", "storage-config-users",
          "storage-config-files", "storage-server-page", "media-server-page", "media-server-config"}},
        {"Playback",
         {"playback", "playback-groupmenu", "playback-zoom", "playback-wndmenu", "playback-search", "playback-fisheye",
          "playback-download-files", "playback-download-time", "playback-download-tags", "playback-edittag",
          "playback-smart"}},
        {"DevicesAndLogs",
         {"local-log-search", "log-file-viewer", "orbis-search", "orbis-activate", "add-device-private-domain",
          "orbis-reset-new-password", "orbis-reset-default-by-key", "orbis-reset-by-code", "device-list", "import-tree",
          "import-page", "guide-welcome", "guide-devices", "guide-groups", "guide-import", "guide-success"}},
    };
    return areas;
}

struct SToolRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// The picture tool on `windows`, offscreen, two pictures at a time: it sets
// the program's font and style sheet as the program does and writes each
// window's cut texts beside its picture.
SToolRun RunPictureTool(const QString& folder, const std::vector<const char*>& windows) {
    QStringList arguments{folder};
    for (const char* window : windows) {
        arguments << QString::fromLatin1(window);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELO_SCREEN_JOBS"), QStringLiteral("2"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // No session bus: a bus library looking for one could hang the picture.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/kelo-readable-bus"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QString::fromStdString(kelotest::ProcessFolderProgram(KELO_SCREENS_PATH)), arguments);
    SToolRun run;
    // A hang guard only: the tool stops a picture that hangs by itself.
    run.finished = tool.waitForFinished(900000) && tool.exitStatus() == QProcess::NormalExit;
    if (run.finished) {
        run.exitCode = tool.exitCode();
    } else {
        tool.kill();
        tool.waitForFinished(10000);
    }
    run.output = QString::fromUtf8(tool.readAll());
    return run;
}

struct SWindowCut {
    std::string window;
    std::string widget;
    std::string text;
    std::string line;
    bool outOfView = false;
};

// The cut texts the tool wrote for `window`: none when it wrote no list.
std::vector<SWindowCut> CutsOf(const QString& folder, const char* window) {
    std::vector<SWindowCut> cuts;
    QFile file(folder + QLatin1Char('/') + QLatin1String(window) + QStringLiteral(".cut.txt"));
    if (!file.exists()) {
        return cuts;
    }
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << window;
    // A cut text, or a button the window shows only in part without
    // scrolling.
    static const QRegularExpression line(QStringLiteral(
        "^(.*?): \"(.*)\" (?:needs (-?\\d+) px, has|out of view, (-?\\d+) px wide,) (-?\\d+)(?: shown)?$"));
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text);
        EXPECT_TRUE(match.hasMatch()) << window << ": " << text.toStdString();
        if (match.hasMatch()) {
            cuts.push_back({window, match.captured(1).toStdString(), match.captured(2).toStdString(),
                            std::string(window) + ": " + text.toStdString(), !match.captured(4).isEmpty()});
        }
    }
    return cuts;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += "\n  " + line;
    }
    return joined;
}

class ProgramWindowsReadableTest : public ::testing::TestWithParam<SProgramArea> {};

// Every program window the pictures show, as the program shows it: its
// font and style sheet for the whole application. Each label, button, check
// box, group box title, tab, tree item and header section a window shows
// holds its text whole in its widget's font; an elided text counts as cut.
// Each push button that acts on a window is shown whole without scrolling.
TEST_P(ProgramWindowsReadableTest, EveryTextIsWholeAtTheProgramsFont) {
    const SProgramArea& area = GetParam();
    kelotest::TestDir dir;
    const QString folder = QString::fromStdString(dir.File("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const SToolRun run = RunPictureTool(folder, area.windows);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(0, run.exitCode) << run.output.toStdString();

    std::vector<std::string> cut;
    std::vector<std::string> outOfView;
    for (const char* window : area.windows) {
        // A window the tool did not make was not checked either.
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(window) + QStringLiteral(".png")).isFile())
            << window;
        for (const SWindowCut& finding : CutsOf(folder, window)) {
            (finding.outOfView ? outOfView : cut).push_back(finding.line);
        }
    }
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut texts:" << Joined(cut);
    EXPECT_TRUE(outOfView.empty()) << outOfView.size() << " buttons out of view:" << Joined(outOfView);
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramWindowsReadableTest, ::testing::ValuesIn(ProgramAreas()),
                         [](const ::testing::TestParamInfo<SProgramArea>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
