#ifndef KELO_TOOLS_SCREENRUNS_SCREENRUNS_H
#define KELO_TOOLS_SCREENRUNS_SCREENRUNS_H

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

class QRect;
class QWidget;

// The argument that makes a picture tool picture one window in the process
// it runs in: `<tool> --one <folder> <name>`.
extern const char* const kScreenRunOne;

// Pictures every name, started in the order given (one at a time, or
// KELO_SCREEN_JOBS at once where each process has a screen of its own),
// each in a process of its own
// (this program with kScreenRunOne), so that its installation, its windows
// and whatever it broke go with it. A picture that fails, crashes or hangs
// is named on the error output and the run goes on; the last line says how
// many were made and failed, under `tool`. 0 when every picture was made.
// Writes one window's picture as <folder>/<name>.png and prints its path;
// 1, with the reason on the error output, when no picture was made or it
// cannot be written.
int SaveScreenPicture(const QString& folder, const char* name, const QPixmap& picture);

// The screen where `windows` stand, as the operator sees it there: players
// draw their video into native windows, past the toolkit's own painting.
// The cut texts and controls out of reach of `windows` are noted. A
// platform that keeps no picture of its screen (offscreen) gives the
// windows' own drawings at their places in the area instead, so the checks
// of what they show still run there.
QPixmap GrabScreenArea(const QRect& area, const std::vector<QWidget*>& windows);

int RunEachScreenInOwnProcess(const QString& tool, const QString& folder, const QStringList& names);

// The style sheet of the frame a page plays its preview in, as the pages'
// forms give it: the channel's still picture, which every widget under the
// frame takes (the preview's text frames over the video among them).
QString PlayFrameStyleSheet();

// The windows a preview's picture is grabbed with: the host it plays in and
// the text frames among `frames` shown now, each a window of its own. With
// KELO_SCREEN_NARROWED_OSD_FRAME set, the first of them is narrowed below
// its text first, for a check that the picture's cut list names it.
std::vector<QWidget*> PreviewPictureWindows(QWidget* host, const std::vector<QWidget*>& frames);

#endif
