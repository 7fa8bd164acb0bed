#ifndef YK_CONFIG_PAGES_STORAGE_RAIDPAGERULES_H
#define YK_CONFIG_PAGES_STORAGE_RAIDPAGERULES_H

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "Public/GuiVariant.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace KELO_CORE_NS {
class RAID;
}

namespace YKConfig {

class CRaidConfig;

// What the RAID page and its virtual disk dialog decide without widgets:
// the rows of the three lists, which controls the RAID document shows, the
// adapter's values, what a scan, unplug or upgrade state means, and the
// virtual disk request. Device lists are read only up to their capacity,
// whatever count they carry. Texts are translated in the context of the
// window that shows them.
class RaidPageRules {
public:
    static constexpr int kDiskRows = 16;
    static constexpr int kArrayRows = 8;
    static constexpr int kVirtualRows = 128;
    static constexpr int kMemberEntries = 16;
    static constexpr int kSpaceSlots = 128;
    static constexpr int kUpgradePathBytes = 512;
    static constexpr unsigned long long kGigabyte = 1ull << 20;
    static constexpr int kMinVirtualDiskGigabytes = 100;

    static int DiskCount(const tagNET_DVR_PHY_DISK_LIST& disks);
    static int ArrayCount(const tagNET_DVR_ARRAY_LIST& arrays);
    static int VirtualCount(const tagNET_DVR_VD_LIST& virtuals);

    static unsigned long long Gigabytes(DWORD high, DWORD low);
    // A 16-byte device name through a 17-byte zeroed copy, device code page.
    static QString DeviceName(const BYTE* field);
    // The disk's 40-byte text up to its first zero, as UTF-8.
    static QString SerialText(const BYTE* field);
    // "1,2,3": slots plus one, the count capped at 16.
    static QString SlotText(const WORD* entries, int count);

    // Cells in column order of each table.
    static QStringList DiskRow(const CRaidConfig& texts, const NET_DVR_PHY_DISK_INFO& disk);
    static QStringList ArrayRow(const CRaidConfig& texts, const NET_DVR_ARRAY_INFO& array);
    static QStringList VirtualRow(const CRaidConfig& texts, const NET_DVR_VD_INFO& disk,
                                  const tagNET_DVR_ARRAY_LIST& arrays);
    // The name of the first listed array with that number; empty for none.
    static QString ArrayNameOf(const tagNET_DVR_ARRAY_LIST& arrays, int arrayId);

    // ---- the RAID document ----
    struct SAbilityView {
        bool autoRebuildEnabled = false;
        bool upgradeShown = false;
        bool rebuildShown = false;
        bool migrateShown = false;
        bool unplugShown = false;
        bool rescanShown = false;
        bool virtualTabEnabled = false;  // also "Create VD"
        bool speedShown = false;
        bool levelsCopied = false;  // RaidMode capable: the page takes its levels
        QString arrayNumber;
        QString virtualDiskNumber;
    };
    static SAbilityView AbilityView(const KELO_CORE_NS::RAID& ability);

    enum class ESpareButton { Unchanged, NonSpare, SetSpareDisabled, SetSpare };
    // From the disk's classification (CRaidConfig::GetPhysicalDiskType).
    static ESpareButton SpareButton(int classification);
    // The row when it lies in [0, bound), else -1.
    static int SelectIndex(int row, int bound);

    static QString VersionText(const NET_DVR_RAID_ADAPTER_INFO& adapter);
    struct SAdapterValues {
        QString version;
        QString interfaceNumber;
        QString interfaceType;
        QString raidType;
        QString migrate;
        QString expand;
        bool autoRebuildShown = true;  // only a capable document hides it
    };
    // `levels`: the page's RAID level list.
    static SAdapterValues AdapterValues(const CRaidConfig& texts, const KELO_CORE_NS::RAID& ability,
                                        const std::vector<int>& levels, const NET_DVR_RAID_ADAPTER_INFO& adapter);

    // ---- scan, unplug and upgrade states ----
    struct SProgressState {
        bool textChanged = false;
        QString text;
        bool running = false;
        bool reload = false;  // the state reports success: read the list again
    };
    static SProgressState RescanState(long state);
    static SProgressState UnplugState(long state);
    struct SUpgradeState {
        QString text;
        int bar = -1;        // -1: unchanged
        bool boxed = false;  // an end the operator is told of in a box
    };
    // The SDK's upgrade state, read as the device upgrade reads it: one it
    // does not name is a failure.
    static SUpgradeState UpgradeState(int state);
    // The document's targets for an array of level code `level`; false
    // (the list untouched) when there is no list for it.
    static bool MigrateTargets(const KELO_CORE_NS::RAID& ability, int level, std::vector<int>& targets);
    // The locale-coded path into the zeroed buffer; false (the buffer left
    // zero) for a path that does not fit with its zero: a cut path would
    // name another file.
    static bool UpgradePath(const QByteArray& path, char (&buffer)[kUpgradePathBytes]);

    // ---- the virtual disk dialog ----
    struct SSlotRow {
        int index = 0;  // slot position + 1
        QString name;
        unsigned long long gigabytes = 0;
        bool allocated = false;
        int slot = 0;
    };
    // Slots of at least one gigabyte (the first 128 whatever the count
    // says); an allocated slot is named after the last virtual disk of its
    // number.
    static std::vector<SSlotRow> SlotRows(const tagNET_DVR_ARRAY_SPACE_ALLOC_INFO& space,
                                          const tagNET_DVR_VD_LIST& virtuals);
    // The first free row, else 0; -1 for none.
    static int CurrentSlotRow(const std::vector<SSlotRow>& rows);
    enum class ECreateRefusal { None, NameEmpty, CapacityEmpty, CapacityLow };
    static ECreateRefusal CheckCreate(const QString& name, const QString& capacity);
    static QString RefusalText(ECreateRefusal refusal);
    // Every byte zero but these; the first 16 name bytes.
    static tagNET_DVR_OPERATE_VD_PARAM VirtualDiskRequest(int arrayId, int slot, int initType,
                                                          unsigned long long gigabytes, const QByteArray& deviceName);
    struct SInitTypes {
        bool shown = true;
        std::vector<int> codes;
    };
    // Null document: none offered; an incapable one: all three.
    static SInitTypes VdInitTypes(const KELO_CORE_NS::RAID* ability);
    static QString InitTypeText(int code);
};

}  // namespace YKConfig

#endif
