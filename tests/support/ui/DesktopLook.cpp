/*
 * Asks the X server about windows by running xprop and xwininfo and reading their text output. The
 * queries go through RunXTool, which turns any failure into an empty string, so the yes-or-no
 * checks then answer false and ServerRect gives no rectangle. SaveDesktopShot stands apart and
 * takes its picture through Qt.
 */
#include "ui/DesktopLook.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

namespace kelotest {

namespace {

// Reads one whole "name: number" line, so "  Width: 640" gives 640. The name goes into the pattern
// unescaped and must hold no special characters. A missing field gives -1, which a coordinate can
// also be.
int Field(const QString& report, const char* name) {
    const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(-?\\d+)\\s*$").arg(QLatin1String(name)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(report);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

QString RunXTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    // The X tools are not ours: the sanitizer's runtime preloaded for this
    // process must not check them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that cannot be started also fails this wait. After a timeout, the QProcess
    // destructor kills the tool. The wait does not run the application's event loop, so callers
    // polling for a change must process events themselves.
    if (!process.waitForFinished(kDesktopHangGuardMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool WindowManagerRuns() {
    // xprop prints "window id" only when the root window carries this property, which a window
    // manager sets to announce itself.
    return RunXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

std::optional<QRect> ServerRect(WId window) {
    const QString report = RunXTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (report.isEmpty()) {
        return std::nullopt;
    }
    // The position is that of the window itself, not of the frame around it.
    return QRect(Field(report, "Absolute upper-left X"), Field(report, "Absolute upper-left Y"), Field(report, "Width"),
                 Field(report, "Height"));
}

bool Managed(WId window) {
    // An iconified window has the state Iconic and an unmanaged one has no WM_STATE, so both give
    // false.
    return RunXTool(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_STATE")})
        .contains(QLatin1String("Normal"));
}

bool Viewable(WId window) {
    // The pattern ties the word to its label; IsUnMapped and IsUnviewable do not match.
    return RunXTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
        .contains(QRegularExpression(QStringLiteral("Map State:\\s*IsViewable")));
}

void SaveDesktopShot(const QRect& area, const std::string& what) {
    const QString folder = qEnvironmentVariable("KELO_SHOT_DIR");
    if (folder.isEmpty()) {
        return;
    }
    // Pending paints are run first, then the server is made to catch up, so that the grab shows
    // them.
    QApplication::processEvents();
    QGuiApplication::sync();
    QDir().mkpath(folder);
    // Characters other than letters and digits are dropped, so "after move" becomes "aftermove". A
    // test must be running, as its name is used.
    const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                         QLatin1Char('-') +
                         QString::fromStdString(what).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    // A margin of 40 on each side takes in the frame: 640x480 at (100, 100) becomes 720x560 at
    // (60, 60).
    const QRect shot = area.adjusted(-40, -40, 40, 40);
    EXPECT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height())
                    .save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        << what;
}

}  // namespace kelotest
