// The text frames of the OSD preview pictures are windows of their own over
// the video: each picture's list of cut texts covers them too.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PictureAreas.h"

namespace {

using kelotest::EPictureTool;

// Each tool's OSD preview, its first shown frame narrowed to half its width
// just before the grab: the list names that frame's text, and nothing else.
TEST(PreviewPictureFramesTest, AFrameNarrowedBelowItsTextIsNamedInEachOsdPicture) {
    const struct {
        EPictureTool tool;
        const char* window;
        const char* text;
    } rows[] = {
        {EPictureTool::KeloLibraryScreens, "remoteconfig-preview-osd", "\"Gate 3\""},
        {EPictureTool::KeloScreens, "camera-settings-preview-osd", "\"Front door\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        const std::vector<std::string> lines =
            kelotest::PictureCutLines(row.tool, row.window, "KELO_SCREEN_NARROWED_OSD_FRAME");
        ASSERT_EQ(1u, lines.size()) << (lines.empty() ? std::string("nothing named") : lines.back());
        EXPECT_NE(std::string::npos, lines[0].find("m_pTextLabel: " + std::string(row.text))) << lines[0];
    }
}

}  // namespace
