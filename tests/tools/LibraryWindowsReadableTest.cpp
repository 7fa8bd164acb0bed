/*
 * Groups the library's windows into areas, has each area pictured and checked for readable text by
 * a parameterised test, and compares the area tables with what the tools say they can picture. The
 * table feeds both tests: ExpectAreaReadable passes an area's window names to its tool and reads
 * the results from the output folder, while the comparison takes its names from the tool's
 * `--list`. A name must therefore match the tool's spelling exactly, as it serves as argument,
 * file name and map key. A window added to a tool needs an entry here or in ProgramPictureAreas.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "PictureAreas.h"

namespace kelotest {

// The library's windows the two picture tools make, by area: the pages and
// dialogs the program's tool opens from a device window on its demo site,
// then the stand-alone dialogs and widgets the library's own tool shows.
// An area holds about ten windows, the cost of a program area.
const std::vector<SPictureArea>& LibraryPictureAreas() {
    // An area without a third member gets the default of SPictureArea, KeloScreens; kOwn sends it
    // to the library's own tool instead. If an own window that only KeloLibraryScreens lists stood
    // in an area without kOwn, the comparison below would fail twice: as an unknown name for
    // KeloScreens and as an unchecked window for KeloLibraryScreens.
    constexpr EPictureTool kOwn = EPictureTool::KeloLibraryScreens;
    // Built on the first call, so a caller in another source file does not depend on the order in
    // which static objects are initialised. The window names are string literals, so the pointers
    // stay valid in the copies of an area that the test parameters hold.
    static const std::vector<SPictureArea> areas = {
        {"AlarmHostCenters",
         {"alarmhost-cms", "alarmhost-data-upload", "alarmhost-dial-center", "alarmhost-net-center",
          "alarmhost-upload-mode", "alarmhost-wireless-center", "alarmhost-gateway", "alarmhost-transparent",
          "alarmhost-rs485", "alarmhost-printer"}},
        {"AlarmHostZones",
         {"alarmhost-zones", "alarmhost-zone-settings", "alarmhost-points", "alarmhost-analog-sensor",
          "alarmhost-analog-sensor-bytype", "alarmhost-analog-values", "alarmhost-module-number",
          "alarmhost-external-device", "alarmhost-external-limits", "alarmhost-linkage"}},
        {"AlarmHostOutputs",
         {"alarmhost-sirens", "alarmhost-triggers", "alarmhost-trigger-settings", "alarmhost-led", "alarmhost-audio",
          "alarmhost-prompt-audio", "alarmhost-fault", "alarmhost-fault-sound", "alarmhost-battery",
          "alarmhost-power-control"}},
        {"AlarmHostSystem",
         {"alarmhost-config", "alarmhost-base-info", "alarmhost-access-control", "alarmhost-cabin",
          "alarmhost-schedule", "alarmhost-subsystem", "alarmhost-users", "alarmhost-user-dialog",
          "alarmhost-history"}},
        {"AlarmHostOperationAndStatus",
         {"alarmhost-operation", "alarmhost-status", "alarmhost-zone-operation", "alarmhost-zone-status",
          "alarmhost-subsystem-operation", "alarmhost-siren-operation", "alarmhost-siren-status",
          "alarmhost-trigger-operation", "alarmhost-trigger-status", "alarmhost-led-operation"}},
        {"RemoteConfigNetwork",
         {"remoteconfig-network-general", "remoteconfig-network-general-camera", "remoteconfig-network-general-reboot",
          "remoteconfig-network-advance", "remoteconfig-network-bonjour", "remoteconfig-network-ddns",
          "remoteconfig-nat", "remoteconfig-pppoe", "remoteconfig-qos", "remoteconfig-socks"}},
        {"RemoteConfigNetworkServices",
         {"remoteconfig-ftp", "remoteconfig-gbt", "remoteconfig-snmp", "remoteconfig-https",
          "remoteconfig-https-create", "remoteconfig-email", "remoteconfig-email-account", "remoteconfig-wifi",
          "remoteconfig-wifi-enterprise", "remoteconfig-wifi-select"}},
        {"RemoteConfigImage",
         {"remoteconfig-ccd-dome-exposure", "remoteconfig-ccd-exposure", "remoteconfig-ccd-focus",
          "remoteconfig-ccd-isp", "remoteconfig-ccd-other", "remoteconfig-ccd-park-action", "remoteconfig-ccd-video",
          "remoteconfig-ccd-white-balance", "remoteconfig-picture", "remoteconfig-scene"}},
        {"RemoteConfigEvents",
         {"remoteconfig-alarm", "remoteconfig-alarm-schedule", "remoteconfig-auxalarm", "remoteconfig-exception",
          "remoteconfig-face", "remoteconfig-vcadetect", "remoteconfig-videoloss", "remoteconfig-voicetalk",
          "remoteconfig-encoding", "remoteconfig-channels"}},
        {"RemoteConfigSystem",
         {"remoteconfig", "remoteconfig-device-log", "remoteconfig-maintenance", "remoteconfig-maintenance-upgrade",
          "remoteconfig-time", "remoteconfig-user", "remoteconfig-service", "remoteconfig-rs232", "remoteconfig-ptz",
          "remoteconfig-ptztasks", "remoteconfig-remote-control", "remoteconfig-ipc-modify"}},
        {"DeviceConfig",
         {"device-config-general", "device-config-information", "device-config-tree", "device-config-users",
          "device-config-resource", "device-config-holidays", "holiday-edit", "device-config-atm", "device-config-vqd",
          "device-config-zero-channel", "zero-channel-order", "fisheye-display"}},
        {"DeviceConfigDisks",
         {"device-config-hdd", "device-config-hdd-drawframe", "device-config-hdd-formatting", "device-config-hdd-quota",
          "device-config-network-disks", "hdd-attribute", "hdd-backup-machine-standby", "hdd-log-backup",
          "hdd-nplusone-standby", "hdd-port-use", "hdd-quick-config", "hdd-unmount"}},
        {"DecoderAndCodeDisplay",
         {"decoder-config", "decoder-general", "decoder-rs232", "decoder-auto-reboot", "decoder-users", "code-display",
          "code-display-output", "code-display-control"}},
        {"OwnDialogs",
         {"remoteconfig-copyto", "alarmhost-copyto", "remoteconfig-ptzpad", "remoteconfig-audiochart",
          "remoteconfig-network-ipfilter", "remoteconfig-schedule-copyto", "remoteconfig-record-schedule",
          "remoteconfig-record-editor", "remoteconfig-advanced-record", "remoteconfig-advanced-snapshot"},
         kOwn},
        {"OwnDeviceChannels",
         {"device-config-channels", "device-config-files", "device-config-snapshots", "device-config-channels-paged",
          "remoteconfig-ipc-add-guide", "remoteconfig-ipc-password", "remoteconfig-ipc-activation",
          "remoteconfig-ipc-import-export", "remoteconfig-ipc-upgrade", "remoteconfig-ipc-netcfg",
          "remoteconfig-custom-protocol", "remoteconfig-ipc-state"},
         kOwn},
        {"OwnImage",
         {"remoteconfig-preview-motion", "remoteconfig-preview-osd", "remoteconfig-roi", "remoteconfig-logo-upload",
          "remoteconfig-osd", "remoteconfig-privacy", "remoteconfig-defocus", "remoteconfig-audio",
          "remoteconfig-motion", "remoteconfig-tamper"},
         kOwn},
        {"OwnActions",
         {"remoteconfig-atm-packet", "remoteconfig-atm-trigger", "remoteconfig-atm-transaction",
          "remoteconfig-ccd-backlight", "remoteconfig-ccd-day-night", "remoteconfig-ccd-dnr",
          "remoteconfig-alarmin-action", "remoteconfig-vca-ptz-action", "remoteconfig-auxalarm-action"},
         kOwn},
        {"OwnFiles",
         {"remoteconfig-backup", "remoteconfig-export-pictures", "remoteconfig-download", "remoteconfig-record-search",
          "remoteconfig-snapshot-search", "remoteconfig-file-search"},
         kOwn},
        {"OwnRaid",
         {"remoteconfig-raid-quick-config", "remoteconfig-raid-create", "remoteconfig-raid-disks",
          "remoteconfig-raid-arrays", "remoteconfig-raid-virtual-disks", "remoteconfig-raid-adapter",
          "remoteconfig-raid-create-vd", "remoteconfig-raid-rescan", "remoteconfig-raid-upgrade",
          "remoteconfig-raid-rebuild", "remoteconfig-raid-migrate", "remoteconfig-raid-spare"},
         kOwn},
        {"OwnMatrixAndServer",
         {"zhv-information", "zhv-video-quality", "zhv-user", "zhv-network", "matrix-config", "matrix-subsystem-dialog",
          "matrix-board-decoder", "remoteconfig-matrix-log"},
         kOwn},
        {"OwnMatrixPanel",
         {"matrix-panel-ethernet", "matrix-panel-alarm", "matrix-panel-nat", "matrix-subsystem-network",
          "matrix-maintenance", "matrix-network-general", "matrix-panel-information", "matrix-panel-general",
          "matrix-panel-users"},
         kOwn},
    };
    return areas;
}

}  // namespace kelotest

namespace {

using kelotest::EPictureTool;
using kelotest::SPictureArea;

// One parameter is a whole area, so a single unreadable window fails the test of its area; the
// failure's text tells which window it was.
class LibraryWindowsReadableTest : public ::testing::TestWithParam<SPictureArea> {};

// The library's windows as a program hosting them shows them: the same
// check as the program's windows', at the program's font.
TEST_P(LibraryWindowsReadableTest, EveryTextIsWholeAtTheProgramsFont) { kelotest::ExpectAreaReadable(GetParam()); }

// The area's name becomes the last part of the test's name, as in
// Library/LibraryWindowsReadableTest.EveryTextIsWholeAtTheProgramsFont/OwnRaid. GoogleTest accepts
// only letters, digits and underscores there and wants no name twice in a suite, so area names are
// written without the hyphens that window names have.
INSTANTIATE_TEST_SUITE_P(Library, LibraryWindowsReadableTest, ::testing::ValuesIn(kelotest::LibraryPictureAreas()),
                         [](const ::testing::TestParamInfo<SPictureArea>& info) {
                             return std::string(info.param.name);
                         });

// A window a tool learns to picture is checked only once an area names it:
// every window each tool lists lies in exactly one area of that tool, and
// no area names a window its tool does not list.
TEST(PictureAreasTest, EachWindowAToolListsLiesInExactlyOneAreaOfThatTool) {
    // Each tool is compared on its own with a fresh map, so a window name that both tools list may
    // stand in one area of each without counting as a duplicate.
    for (const EPictureTool tool : {EPictureTool::KeloScreens, EPictureTool::KeloLibraryScreens}) {
        const char* toolName = tool == EPictureTool::KeloScreens ? "KeloScreens" : "KeloLibraryScreens";
        // Maps a window to the areas that name it, one element per mention. A window named in both
        // OwnImage and OwnFiles gets {"OwnImage", "OwnFiles"}, size 2, and so does one written
        // twice in the same area. The keys are std::string so that lookups compare the text and
        // not the literals' addresses.
        std::map<std::string, std::vector<std::string>> areasOf;
        // Both tables are needed for KeloScreens, since its windows are spread over the program's
        // areas and those library areas that leave the tool at its default.
        for (const auto* areas : {&kelotest::ProgramPictureAreas(), &kelotest::LibraryPictureAreas()}) {
            for (const SPictureArea& area : *areas) {
                if (area.tool != tool) {
                    continue;
                }
                for (const char* window : area.windows) {
                    areasOf[window].push_back(area.name);
                }
            }
        }
        const std::vector<std::string> listed = kelotest::ListedPictures(tool);
        // Also catches a tool that ends well but lists nothing. Going on with an empty list would
        // report every window of the areas as unknown and bury the real cause; the assertion ends
        // the whole test, so the other tool is not compared either.
        ASSERT_FALSE(listed.empty()) << toolName;
        std::vector<std::string> unchecked;
        for (const std::string& window : listed) {
            const auto found = areasOf.find(window);
            // Collected rather than failed one by one, so that a single message names all the
            // windows that still need an area.
            if (found == areasOf.end()) {
                unchecked.push_back(window);
                continue;
            }
            EXPECT_EQ(1u, found->second.size()) << toolName << ": " << window << " lies in several areas";
            // Taking out each window that was matched leaves in the map only the names the tool
            // did not list. The count has to be read first, as erasing ends the iterator. A name
            // the tool listed twice would not be found the second time and would land in
            // `unchecked`.
            areasOf.erase(found);
        }
        EXPECT_TRUE(unchecked.empty()) << toolName
                                       << " lists windows no area names: " << ::testing::PrintToString(unchecked);
        std::vector<std::string> unknown;
        // What is left was named by an area but not listed, such as a misspelt or removed window;
        // the map gives the names in sorted order.
        for (const auto& entry : areasOf) {
            unknown.push_back(entry.first);
        }
        EXPECT_TRUE(unknown.empty()) << "areas of " << toolName
                                     << " name windows it does not list: " << ::testing::PrintToString(unknown);
    }
}

}  // namespace
