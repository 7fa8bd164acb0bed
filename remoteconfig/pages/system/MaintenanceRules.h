#ifndef YK_CONFIG_PAGES_SYSTEM_MAINTENANCERULES_H
#define YK_CONFIG_PAGES_SYSTEM_MAINTENANCERULES_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {
class AlarmHostAbility;
class BasicCapability;
class DynChannelAbility;
class IPAccessConfigFileAbility;
class NetAppAbility;
class RemoteCtrlAbility;
}  // namespace KELO_CORE_NS

namespace YKConfig {

// The maintenance page without widgets: which rows a device's documents
// offer, the export file's name, the byte limits of the paths handed to the
// device library, what one poll of a running upgrade means for the page,
// and what a callback of an external module session reports.
class MaintenanceRules {
public:
    // What the page reads of the device's documents and settings.
    struct Device {
        bool noConfigFile = false;  // NotSupportInputOutputConfigFile
        int noRemoteUpgrade = 0;    // NotSupportRemoteUpgrade
        bool fuzzyUpgrade = false;  // FuzzyUpgrade declared with "true"
        bool teleControl = false;   // TeleControl declared
        // The serial number of config id 8; none when it could not be read.
        std::optional<std::string> serial;
        bool autoSearch = false;    // AutoSearchExternalModule enabled
        bool autoRegister = false;  // AutoRegisterExternalModule enabled
        bool ipAccessFile = false;  // the IP access configuration file document declared
        bool ipcUpgrade = false;    // IPCUpgradeAbility of the first IP channel declared
    };
    static Device FromDocuments(const KELO_CORE_NS::BasicCapability& basic, const KELO_CORE_NS::NetAppAbility& netApp,
                                const KELO_CORE_NS::RemoteCtrlAbility& remoteControl,
                                const KELO_CORE_NS::AlarmHostAbility& alarmHost,
                                const KELO_CORE_NS::IPAccessConfigFileAbility& ipAccess,
                                const KELO_CORE_NS::DynChannelAbility& firstIpChannel);

    // The rows the device offers.
    struct Rows {
        bool configFile = false;     // import and export buttons
        bool upgrade = false;        // the whole upgrade block
        bool directoryMode = false;  // "Upgrade Directory" offered, the mode list enabled
        // The remote control rows; none keeps them as they are (the serial
        // number could not be read).
        std::optional<bool> remoteControl;
        bool autoSearch = false;
        bool autoRegister = false;
        bool ipcConfig = false;
        bool ipcUpgrade = false;
    };
    static Rows Visibility(const Device& device);

    // The serial number of the device parameters (config id 8): 48 bytes at
    // offset 44, up to the first zero byte or all of them.
    static std::string SerialOf(const unsigned char* record, size_t size);
    // The first IP channel's number of the IP parameters (config id 27), 1
    // when the record could not be read.
    static int FirstIpChannel(const unsigned char* record, size_t size, bool read);
    // How many IP channel groups the upgrade dialog reads: the count of
    // group 0 (when read) within 1 and kMaxIpGroups.
    static constexpr int kMaxIpGroups = 8;
    static int IpGroupCount(long deviceCount, bool read);

    // The export file: ".bin" is added to a chosen name that does not end in
    // it (the test is case-sensitive).
    struct ExportName {
        QString path;
        bool appended = false;
    };
    static ExportName ExportTarget(const QString& chosen);

    // The byte limits of the paths as the device library takes them, the
    // terminating zero not counted: a configuration file, an upgrade
    // folder, an upgrade file.
    static constexpr size_t kConfigPathBytes = 255;
    static constexpr size_t kFolderPathBytes = 259;
    static constexpr size_t kUpgradePathBytes = 511;
    // The refusal shown for a longer path: cut, it would name another file.
    static QString PathTooLongText(size_t limit);
    static bool PathFits(const std::string& bytes, size_t limit) { return bytes.size() <= limit; }

    // The one upgrade file among a folder's entries (file names only, no
    // sub-folders): the one name ending in ".mav" or ".dav" in any case;
    // none when there is none or more than one.
    static std::optional<QString> UpgradeFileAmong(const std::vector<QString>& fileNames);

    // One poll of a running upgrade: the operation's state and progress.
    struct Poll {
        bool ended = false;
        // The progress bar's new value; none leaves it.
        std::optional<int> bar;
        QString debugLine;
        // Written after the ended upgrade's handle was closed, for a page
        // that asked for it; empty otherwise and while the upgrade runs.
        QString closeLine;
        // Shown in an information box once the upgrade ended; empty for a
        // success, which asks `question` instead.
        QString text;
        QString question;
    };
    // `noteClose`: the matrix's page also notes the closing of the handle
    // in the debug output once the upgrade ended.
    static Poll PollOutcome(int state, int progress, bool noteClose = false);

    // What a session callback reports.
    enum class Report { None, Success, Failed, Progress };
    struct Callback {
        Report report = Report::None;
        int progress = 0;
    };
    // Type 0 with exactly 4 bytes is a status (1000 success, anything else
    // failure); type 1 with at most 4 bytes a progress, read little-endian
    // into a zeroed word; everything else, and a missing buffer, is nothing.
    static Callback DecodeCallback(unsigned int type, const void* buffer, unsigned int length);
};

}  // namespace YKConfig

#endif
