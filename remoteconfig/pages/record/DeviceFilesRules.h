#ifndef YK_CONFIG_PAGES_RECORD_DEVICEFILESRULES_H
#define YK_CONFIG_PAGES_RECORD_DEVICEFILESRULES_H

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include "EventAbility.h"
#include "Playback/CPictureFile.h"
#include "XRNetSDK.h"
#include "record/FileItem.h"
#include "record/FilePageRules.h"

class QAbstractItemModel;

namespace YKConfig {

// What only the device window's files page adds to the shared search
// rules, without widgets: the IP channels over the groups the device has,
// the spare-machine (N+1) list and search, the backup volume, and the
// items and totals a download of the ticked rows hands on.
class DeviceFilesRules {
public:
    static constexpr int kSpareWorkMode = 1;
    static constexpr int kNPlusOnePollMs = 50;
    // Find types of the condition's byte 97.
    static constexpr int kFindBackupVolume = 1;
    static constexpr int kFindNPlusOne = 2;

    using Guid = std::array<unsigned char, 16>;

    // ---- channels ----
    // The groups of 64 IP channels the whole device's setting announces
    // (bytes 4-7), and its digital channel count (bytes 12-15); negative
    // counts from the device read as none.
    static int IpGroupCount(const NET_DVR_IPPARACFG_V40& whole);
    static int DigitalChannelCount(const NET_DVR_IPPARACFG_V40& whole);
    // Every digital channel, bound or not, for the N+1 search, up to the
    // first whose number no int holds.
    static std::vector<FilePageRules::SChannelItem> NPlusOneChannelItems(int firstIpChannel, int digitalCount,
                                                                         const QString& ipPrefix);

    // ---- the picture types ----
    static constexpr int kTraversingPlaneType = 14;
    // Line-crossing pictures are offered where the event capability has the
    // element and does not say the device only logs line crossing.
    static bool OffersTraversingPlane(const KELO_CORE_NS::EventAbility& event);

    // ---- the spare machines ----
    // The machine list is asked for only from a spare machine that names
    // its peers by GUID; a work mode that could not be read counts as 0.
    static bool ListsMachines(bool nPlusOneSupported, bool supportGUID, const NET_DVR_N_PLUS_ONE_WORK_MODE_CFG& mode);
    enum class EPoll { Again, Append, End };
    static EPoll Poll(int result);
    struct SMachineItem {
        QString text;
        int data = 0;
        Guid guid{};
    };
    // The machines in the order received, those with byte 516 set left out;
    // data counts the ones kept from 0.
    static std::vector<SMachineItem> MachineItems(const std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>& machines);

    // ---- the record condition ----
    struct SNPlusOneChoice {
        bool on = false;  // "N+1 File" enabled and checked
        int channel = 1;  // the N+1 channel item's data + 1
        Guid guid{};      // the chosen machine's, zero when unknown
    };
    // The shared condition with the N+1 and backup-volume fields: the N+1
    // step first, so with both the find type is the backup volume's while
    // the N+1 channel and GUID stay.
    static void ApplySearchScope(NET_DVR_FILECOND_V40& cond, const SNPlusOneChoice& nPlusOne, bool backupVolume);
    // The GUID stored for a machine item, zero for a key without one.
    static Guid GuidFor(const std::map<int, Guid>& guids, int data);

    // ---- downloads ----
    struct SRecordDownload {
        std::vector<FileItem> items;
        unsigned long long totalKB = 0;
    };
    // The ticked record rows as download items, the texts as shown; the
    // total sums the size texts with "," and "KB" taken out.
    static SRecordDownload RecordDownload(const QAbstractItemModel& model);
    enum class ESpace { Enough, Short, Unreadable };
    // Free bytes / 1024 must reach the total; a volume that could not be
    // asked is not guessed at.
    static ESpace Space(bool read, unsigned long long freeBytes, unsigned long long totalKB);
    struct SPictureDownload {
        std::vector<KELO_CORE_NS::CPictureFile> pictures;
        uint32_t totalBytes = 0;
    };
    static SPictureDownload PictureDownload(const QAbstractItemModel& model, int recordColumn);
    static KELO_CORE_NS::CPictureFile PictureOf(const NET_DVR_FIND_PICTURE& record);
    // The folder chooser starts at the folder chosen before, "." at first.
    static QString ChooserStart(const QString& lastFolder);
};

}  // namespace YKConfig

#endif
