#ifndef KELO_TESTS_TOOLS_PICTUREAREAS_H
#define KELO_TESTS_TOOLS_PICTUREAREAS_H

#include <string>
#include <vector>

namespace kelotest {

// The two picture tools: the program's, which also pictures the library's
// windows a program opens on its demo site, and the library's own, which
// pictures its stand-alone dialogs and widgets.
enum class EPictureTool { KeloScreens, KeloLibraryScreens };

// Windows one tool pictures, checked together by one test: each costs a
// process of the tool, so an area holds no more than a test should take.
struct SPictureArea {
    const char* name;
    std::vector<const char*> windows;
    EPictureTool tool = EPictureTool::KeloScreens;
};

// The readability tests' areas: the program's windows, and the library's.
const std::vector<SPictureArea>& ProgramPictureAreas();
const std::vector<SPictureArea>& LibraryPictureAreas();

// The names `tool --list` prints, in its order; empty, with a failure
// noted, when the tool could not list them.
std::vector<std::string> ListedPictures(EPictureTool tool);

// The lines of what the tool found cut beside the window's picture, made
// offscreen with `variable` set in the tool's environment (none: null);
// a failure noted when no picture was made.
std::vector<std::string> PictureCutLines(EPictureTool tool, const char* window, const char* variable);

// Pictures the area's windows with its tool (offscreen, two at a time) and
// fails on any window the tool did not make and on every cut text, button
// out of view and control out of reach it wrote beside a picture.
void ExpectAreaReadable(const SPictureArea& area);

}  // namespace kelotest

#endif
