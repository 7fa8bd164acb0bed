#ifndef KELO_TESTS_UI_DESKTOPLOOK_H
#define KELO_TESTS_UI_DESKTOPLOOK_H

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>

namespace kelotest {

// What the program's desktop tests see of their windows on a display with a
// window manager (tests/host/OnADesktop.sh): the X server's own account,
// asked of it by other clients (xprop, xwininfo), never the toolkit's idea
// of where its windows stand or whether they show.

// What a desktop test waits for at most, against a hang: the window manager
// answers in a small part of that even on a loaded machine.
constexpr int kDesktopHangGuardMs = 60000;

// The tool's output; empty when it failed or did not end in time.
QString RunXTool(const QString& program, const QStringList& arguments);

bool WindowManagerRuns();

// The window's rectangle on the screen as the X server has it.
std::optional<QRect> ServerRect(WId window);

// A window the window manager has taken over: reparented into its frame and
// given a state.
bool Managed(WId window);

// Mapped with all its ancestors: on the screen unless covered.
bool Viewable(WId window);

// With KELO_SHOT_DIR set, the screen around `area` is saved there as
// <test>-<what>.png. Only the picture needs what is drawn by now; no check
// looks at it.
void SaveDesktopShot(const QRect& area, const std::string& what);

}  // namespace kelotest

#endif
