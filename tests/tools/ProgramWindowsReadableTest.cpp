#include <string>

#include <gtest/gtest.h>

#include "PictureAreas.h"

namespace kelotest {

// The program's windows the picture tool makes on its demo installation,
// by area. Each is built by the tool's own scenario, in a process of its
// own as every picture is: the scenarios start the core on a demo site
// and leave its singletons behind, which no second window could share.
const std::vector<SPictureArea>& ProgramPictureAreas() {
    static const std::vector<SPictureArea> areas = {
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

}  // namespace kelotest

namespace {

using kelotest::SPictureArea;

class ProgramWindowsReadableTest : public ::testing::TestWithParam<SPictureArea> {};

// Every program window the pictures show, as the program shows it: its
// font and style sheet for the whole application. Each label, button, check
// box, group box title, tab, tree item and header section a window shows
// holds its text whole in its widget's font, and each field the value it
// draws (password dots too); an elided text counts as cut.
// Each push button that acts on a window is shown whole without scrolling,
// and every enabled control can be brought into view.
TEST_P(ProgramWindowsReadableTest, EveryTextIsWholeAtTheProgramsFont) { kelotest::ExpectAreaReadable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Program, ProgramWindowsReadableTest, ::testing::ValuesIn(kelotest::ProgramPictureAreas()),
                         [](const ::testing::TestParamInfo<SPictureArea>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
