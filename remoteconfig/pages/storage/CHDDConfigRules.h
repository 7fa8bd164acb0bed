#ifndef YK_CONFIG_PAGES_STORAGE_CHDDCONFIGRULES_H
#define YK_CONFIG_PAGES_STORAGE_CHDDCONFIGRULES_H

#include <array>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// True unless the device type keeps its disks' attributes and groups to
// itself (200, 202 and 2301).
bool IsSupportModifyHD(int deviceType);

// The disk page's records without widgets: which controls the device's
// capabilities and type offer, the table the disk list or the work state
// gives, the buttons the ticks allow, the storage modes offered and what a
// disk change writes. Counts from the device are bounded by the 33 entries
// the records hold.
class CHDDConfigRules {
public:
    static constexpr int kColumns = 9;
    static constexpr int kNoDiskFound = 14;
    static constexpr int kUnloaded = 13;
    static constexpr int kRecyclingType = 203;
    static constexpr int kDriveLetterType = 200;
    static constexpr int kNoBackupType = 2301;
    static constexpr int kEsataType = 1;

    // What the capability documents and the device type say.
    struct SCapabilities {
        int deviceType = 0;
        bool delInvalidDisk = false;
        bool mountOrUnmountDisk = false;
        bool hdGroupConfig = false;
        int notSupportDiskQuota = 0;
        bool drawFrameRecord = false;
        bool nPlusOneCapable = false;
        bool sleepCapable = false;  // "SleepStatus" under "HDStatus"
        bool basicCapable = false;  // the basic document and its hardware capabilities
        unsigned eSataNum = 0;
        unsigned miniSasNum = 0;
        bool cvrOneKey = false;  // the CVR document capable with oneKeyConfigCVR
    };
    struct SControls {
        bool modify = false;
        bool deleteInvalid = false;
        bool mount = false;
        bool nPlusOne = false;
        bool sleeping = false;
        bool eSataMiniSas = false;
        bool quickConfig = false;
        bool logBackup = false;
    };
    static SControls Controls(const SCapabilities& caps);

    // One table row; `status` is the disk list's raw status, -1 for a row of
    // the work state.
    struct SRow {
        std::array<QString, kColumns> cells;
        int status = -1;
        bool eSata = false;
    };
    struct STable {
        std::vector<SRow> rows;
        std::array<bool, kColumns> shown{};
        bool fromDiskList = false;
    };
    // The disk list when it counts disks, else the work state's disks with
    // a capacity, numbered from 1.
    static STable Table(const NET_DVR_HDCFG& disks, const NET_DVR_WORKSTATE_V30& state, int deviceType);
    static QString StatusText(uint32_t status);
    static QString WorkStateText(uint32_t state);
    static QString AttributeText(int attribute);
    static QString TypeText(int type);
    static QString HeaderText(int column);
    static int ColumnWidth(int column);

    struct SModeItem {
        QString text;
        int mode = 0;
        // False for the device's own mode where the capability does not
        // offer it: shown, but it has no sub-page to apply.
        bool offered = true;
    };
    static std::vector<SModeItem> StorageModes(const SCapabilities& caps);
    // The offered modes and, when the device's mode (-1: unread) is none
    // of them, that mode after them by its name or code, so the selector
    // shows what the device holds and no sub-page's Apply switches it.
    static std::vector<SModeItem> ShownModes(const SCapabilities& caps, int stored);
    // The item of the device's mode, the first when none is.
    static int ModeIndex(const std::vector<SModeItem>& items, int mode);
    static int StorageMode(const NET_DVR_DEVICECFG_V40& device);

    struct STick {
        bool ticked = false;
        bool eSata = false;
        int status = -1;
    };
    struct STickButtons {
        bool install = false;
        bool uninstall = false;
        bool logBackup = false;
        bool format = false;
    };
    static STickButtons TickButtons(const std::vector<STick>& rows);
    static bool AnyInvalidDisk(const STable& table);

    // The total capacity in GB: of the counted disks when the list is
    // valid, else of the work state's 33 disks; -1 when neither is.
    static float Space(const NET_DVR_HDCFG* disks, const NET_DVR_WORKSTATE_V30* state);

    static bool SleepOn(const NET_DVR_HD_STATUS& record) { return record.bySleep == 1; }
    static void SetSleep(NET_DVR_HD_STATUS& record, bool on) { record.bySleep = on ? 1 : 0; }

    // The counted entry of that disk number, -1 when none.
    static int CountedEntryOfDisk(const NET_DVR_HDCFG& disks, int diskNumber);
    // The dialog's choice into the entry. Every other counted archive disk
    // becomes read-write, whatever was chosen: recorders rely on the page
    // leaving at most the modified disk as archive.
    static void ApplyModify(NET_DVR_HDCFG& disks, int entry, int attribute, uint32_t group);

    static NET_DVR_INVALID_DISK_PARAM InvalidDiskRequest();
};

}  // namespace YKConfig

#endif
