#ifndef YK_CONFIG_PAGES_STORAGE_RAIDARRAYRULES_H
#define YK_CONFIG_PAGES_STORAGE_RAIDARRAYRULES_H

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "Public/GuiVariant.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace KELO_CORE_NS {
class RAID;
}

namespace YKConfig {

// What the array dialogs (quick configuration, create, migrate, rebuild,
// spare) and the RAID page decide without widgets: which disks are free,
// which levels and initialisation types are offered, the name rule, the
// requests sent and the texts of slots and capacities. Device lists are
// read only up to their capacity whatever count they carry.
class RaidArrayRules {
public:
    struct SChoice {
        QString text;
        int code;
    };
    struct SNameRule {
        bool pattern = false;  // letters, digits and underscore only
        int maxBytes = 0;      // of the local code page, without the pattern
        int maxChars = 0;      // with the pattern
        QString expression;    // with the pattern
        QString tooltip;       // with the pattern
    };
    enum class EQuickEnd { Running, Succeeded, Abnormal, Failed };
    struct SSpareChoices {
        bool globalShown = true;
        bool globalChecked = false;
        std::vector<int> arrays;  // indices of the array records offered, in list order
        int contentWidth = 320;
        int contentHeight = 257;
    };

    static constexpr int kDiskEntries = 16;
    static constexpr int kArrayEntries = 8;
    static constexpr uint16_t kNoArray = 0xFFFF;

    // Entry indices of the general disks in no array, in list order.
    static std::vector<int> FreeDisks(const tagNET_DVR_PHY_DISK_LIST& disks);
    // Levels in the fixed order RAID0, RAID1, RAID5, RAID10, RAID1E, RAID6,
    // RAID50, JBOD, RAID60: those the capable document's RaidMode lists,
    // else those whose bit the adapter's mask sets.
    static std::vector<SChoice> Levels(const KELO_CORE_NS::RAID* ability, int mask);
    // The initialisation row is shown only for a capable document whose
    // ArrayInitType is capable; its codes 0 to 3 in that order.
    static bool ShowsInitType(const KELO_CORE_NS::RAID* ability);
    static std::vector<SChoice> InitTypes(const KELO_CORE_NS::RAID* ability);
    // `plainBytes`: 11 for quick configuration, 15 for creation.
    static SNameRule NameRule(const KELO_CORE_NS::RAID* ability, int plainBytes);
    static bool NameFits(const SNameRule& rule, const QString& text, const QByteArray& localBytes);

    // The request of create, capacity, rebuild and migrate: every byte zero
    // but level, count, array number, the slots (at most 16), the first 16
    // name bytes raw and the initialisation type.
    static tagNET_DVR_OPERATE_ARRAY_PARAM ArrayRequest(int level, const std::vector<int>& diskSlots,
                                                       const QByteArray& deviceName, int arrayId = 0, int initType = 0);
    // kind 0 none, 1 global (array 0xFFFF), 2 the array `arrayId`.
    static tagNET_DVR_SPARE_DISK_PARAM SpareRequest(int slot, int kind, int arrayId);

    // "1,2,3": slots plus one, at most 16 and the count.
    static QString MemberText(const WORD* diskSlots, int count);
    // The array's name field as the device sent it, up to 16 bytes.
    static QByteArray NameBytes(const BYTE* field);
    // KiB shown in GB, truncated; "0" for a refused calculation.
    static QString CapacityText(bool calculated, unsigned long long kib);
    static EQuickEnd QuickEnd(DWORD state);

    // The spare dialog: array buttons for the first records (at most 8 and
    // the count), the global choice by the document's SpareType, and the
    // content height 257 - 25 for each hidden array button.
    static SSpareChoices SpareChoices(const KELO_CORE_NS::RAID* ability, const tagNET_DVR_ARRAY_LIST& arrays);

    // The create, migrate and rebuild dialogs: the slot numbers of the
    // listed entries, in the order given; an index outside the list's 16
    // entries is skipped.
    static std::vector<int> EntrySlots(const tagNET_DVR_PHY_DISK_LIST& disks, const std::vector<int>& entries);

    // ---- rebuild and migrate ----
    // The levels an array of `level` may be migrated to: the list of that
    // source level in the document's MigrateArrayType; empty when the
    // element is not capable or the level is not one of 1 to 9.
    static std::vector<int> MigrateTargets(const KELO_CORE_NS::RAID* ability, int level);
    // The migrate dialog's level box: the targets given (codes 1 to 9, each
    // once, in their order), or the array's current level alone when none
    // is, so that the box names what the request carries.
    static std::vector<SChoice> MigrateLevels(const std::vector<int>& targets, int currentLevel);
    // A rebuild or migration of `array`: its number and its 16 name bytes as
    // the device sent them, `level`, the slots; every other byte zero.
    static tagNET_DVR_OPERATE_ARRAY_PARAM ArrayRepairRequest(const tagNET_DVR_ARRAY_INFO& array, int level,
                                                             const std::vector<int>& diskSlots);
};

}  // namespace YKConfig

#endif
