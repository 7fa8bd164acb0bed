/*
 * Turns the records a device returns, together with the parsed RAID document, into table cells,
 * control flags, message texts and one request record. No state is kept between calls, so a page
 * passes in whatever lists a result depends on, as VirtualRow needs the array list to name its
 * array. Codes in the lists are worded by the CRaidConfig the caller supplies, while counts are
 * clamped before they bound a loop. For the virtual disk dialog, SlotRows builds the rows that
 * CurrentSlotRow picks from, and CheckCreate judges the input; VirtualDiskRequest only packs
 * values, so the check has to come first.
 */
#include "storage/RaidPageRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "DeviceUpgrade.h"
#include "Public/GuiTextCodec.h"
#include "RAID.h"
#include "storage/CRaidConfig.h"

namespace YKConfig {

namespace {

// The context and the source text together form the lookup key. Changing either without the
// translation files makes Qt fall back to the untranslated text.
QString RaidPageText(const char* text) { return QCoreApplication::translate("YKConfig::CRaidConfigDlg", text); }
QString VirtualDlgText(const char* text) {
    return QCoreApplication::translate("YKConfig::CCreateVirtualDiskDlg", text);
}

// The comparison is made in DWORD, before the cast: a count of 0xFFFFFFFF with a cap of 16 gives
// 16, where casting first would give -1.
int RaidPageCap(DWORD count, int cap) { return static_cast<int>(std::min<DWORD>(count, static_cast<DWORD>(cap))); }

QString RaidPageGb(DWORD high, DWORD low) { return QString::number(RaidPageRules::Gigabytes(high, low)); }

}  // namespace

int RaidPageRules::DiskCount(const tagNET_DVR_PHY_DISK_LIST& disks) { return RaidPageCap(disks.dwCount, kDiskRows); }

int RaidPageRules::ArrayCount(const tagNET_DVR_ARRAY_LIST& arrays) { return RaidPageCap(arrays.dwCount, kArrayRows); }

int RaidPageRules::VirtualCount(const tagNET_DVR_VD_LIST& virtuals) {
    return RaidPageCap(virtuals.dwCount, kVirtualRows);
}

unsigned long long RaidPageRules::Gigabytes(DWORD high, DWORD low) {
    // Widening comes before the shift, since shifting a 32-bit value by 32 is undefined. The
    // halves form a count of KiB and the shift by 20 leaves whole GB, remainder dropped: high 1
    // and low 0 give 4096.
    return ((static_cast<unsigned long long>(high) << 32) | low) >> 20;
}

QString RaidPageRules::DeviceName(const BYTE* field) {
    // The field may use all 16 bytes with no terminator, so the seventeenth byte, which is never
    // written, is what ends the string.
    char name[17] = {};
    std::memcpy(name, field, 16);
    return KELO_GUI_NS::ConvertToUnicode(name, true);
}

QString RaidPageRules::SerialText(const BYTE* field) {
    const char* text = reinterpret_cast<const char*>(field);
    // The search stops at 40 bytes because a full field has no zero; the whole 40 are then taken
    // by explicit length, so no terminator is needed.
    const auto* end = static_cast<const char*>(std::memchr(text, 0, 40));
    return QString::fromUtf8(text, end != nullptr ? static_cast<int>(end - text) : 40);
}

QString RaidPageRules::SlotText(const WORD* entries, int count) {
    QStringList parts;
    // A count of zero or below yields an empty text. Stored slots 0, 1 and 4 with a count of 3
    // come out as "1,2,5".
    for (int i = 0; i < std::min(count, kMemberEntries); ++i) {
        parts << QString::number(entries[i] + 1);
    }
    return parts.join(QLatin1Char(','));
}

QStringList RaidPageRules::DiskRow(const CRaidConfig& texts, const NET_DVR_PHY_DISK_INFO& disk) {
    return {QString::number(disk.wPhySlot + 1),
            RaidPageGb(disk.dwCapacityHigh, disk.dwCapacityLow),
            DeviceName(disk.byArrayName),
            texts.GetPhysicalDiskTypeStr(disk.byType),
            texts.GetPhysicalDiskStatus(disk.byStatus),
            SerialText(disk.sSerialNo)};
}

QStringList RaidPageRules::ArrayRow(const CRaidConfig& texts, const NET_DVR_ARRAY_INFO& array) {
    return {QString::number(array.wArrayID + 1),
            DeviceName(array.byArrayName),
            QStringLiteral("%1 / %2").arg(RaidPageGb(array.dwFreeSpaceHigh, array.dwFreeSpaceLow),
                                          RaidPageGb(array.dwCapacityHigh, array.dwCapacityLow)),
            SlotText(array.wPDSlots, array.byPDCount),
            SlotText(array.wSpareSlots, array.bySpareCount),
            texts.GetArrayStatusStr(array.byStatus),
            texts.GetArrayTypeStr(array.byRaidType),
            texts.GetProcessBgaInfoStr(array.struBgaInfo)};
}

QString RaidPageRules::ArrayNameOf(const tagNET_DVR_ARRAY_LIST& arrays, int arrayId) {
    for (int i = 0; i < ArrayCount(arrays); ++i) {
        // The match is on the stored, zero-based number and not on the position in the list, as
        // the two need not agree. Callers must not pass the number plus one that ArrayRow
        // displays.
        if (arrays.struArrayInfo[i].wArrayID == arrayId) {
            return DeviceName(arrays.struArrayInfo[i].byArrayName);
        }
    }
    return QString();
}

QStringList RaidPageRules::VirtualRow(const CRaidConfig& texts, const NET_DVR_VD_INFO& disk,
                                      const tagNET_DVR_ARRAY_LIST& arrays) {
    return {QString::number(disk.wSlot + 1),
            DeviceName(disk.byName),
            RaidPageGb(disk.dwCapacityHigh, disk.dwCapacityLow),
            ArrayNameOf(arrays, disk.wArrayID),
            texts.GetVirtualDiskStatusStr(disk.byStatus),
            texts.GetArrayTypeStr(disk.byRaidType),
            texts.GetProcessBgaInfoStr(disk.struBgaInfo)};
}

RaidPageRules::SAbilityView RaidPageRules::AbilityView(const KELO_CORE_NS::RAID& ability) {
    SAbilityView view;
    view.autoRebuildEnabled = ability.raidAutoRebuild.m_bCapable;
    view.upgradeShown = ability.adapterUpgrade.m_bCapable;
    view.rebuildShown = ability.rebuildArray.m_bCapable;
    view.migrateShown = ability.migrateArray.m_bCapable;
    // Tells the page whether the document's levels may replace its own list. AdapterValues later
    // receives that list as `levels`.
    view.levelsCopied = ability.raidMode.m_bCapable;
    view.unplugShown = ability.stopArray.m_bCapable;
    view.rescanShown = ability.scanArray.m_bCapable;
    // This one depends on a count and not on a capability flag: a document that allows zero
    // virtual disks leaves the tab disabled.
    view.virtualTabEnabled = ability.maxCreateVdCount >= 1;
    view.speedShown = ability.arrayTaskSpeed.m_bCapable;
    view.arrayNumber = QString::number(ability.maxArrayCount);
    view.virtualDiskNumber = QString::number(ability.maxCreateVdCount);
    return view;
}

RaidPageRules::ESpareButton RaidPageRules::SpareButton(int classification) {
    switch (classification) {
        case 1:
        case 2:
            return ESpareButton::NonSpare;
        case 3:
            return ESpareButton::SetSpareDisabled;
        case 0:
            return ESpareButton::SetSpare;
        // A classification outside 0 to 3 leaves the button as it is, so the caller has to treat
        // Unchanged as "do nothing".
        default:
            return ESpareButton::Unchanged;
    }
}

int RaidPageRules::SelectIndex(int row, int bound) { return row >= 0 && row < bound ? row : -1; }

QString RaidPageRules::VersionText(const NET_DVR_RAID_ADAPTER_INFO& adapter) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(adapter.wVersion[0])
        .arg(adapter.wVersion[1])
        .arg(adapter.wVersion[2])
        .arg(adapter.wVersion[3], 4, 10, QLatin1Char('0'));
}

RaidPageRules::SAdapterValues RaidPageRules::AdapterValues(const CRaidConfig& texts, const KELO_CORE_NS::RAID& ability,
                                                           const std::vector<int>& levels,
                                                           const NET_DVR_RAID_ADAPTER_INFO& adapter) {
    // Decides the source of the port count, the levels and the migrate answer: the document when
    // it is capable, else the adapter's own record. Version, interface type and expansion are read
    // from the adapter in both cases.
    const bool capable = ability.m_bCapable;
    const QString yes = RaidPageText("Yes");
    const QString no = RaidPageText("No");
    SAdapterValues values;
    values.version = VersionText(adapter);
    values.interfaceNumber = QString::number(capable ? ability.maxPdCount : adapter.byPortCount);
    values.interfaceType = texts.GetInterfaceTypeStr(adapter.wPortType);
    values.raidType = capable ? texts.GetRaidTypeStrByAbility(levels) : texts.GetRaidTypeStr(adapter.wSupportRaidType);
    values.migrate = (capable ? ability.migrateArray.m_bCapable : adapter.bySupportMigrate == 1) ? yes : no;
    values.expand = adapter.bySupportExpand == 1 ? yes : no;
    // Without a capable document there is nothing to say the feature is missing, so the row stays
    // visible.
    values.autoRebuildShown = !capable || ability.raidAutoRebuild.m_bCapable;
    return values;
}

RaidPageRules::SProgressState RaidPageRules::RescanState(long state) {
    SProgressState result;
    // For a state outside 1 to 4 the flag stays false and the text empty; the flag lets a caller
    // keep its present message instead of blanking it.
    result.textChanged = state >= 1 && state <= 4;
    switch (state) {
        case 1:
            result.text = RaidPageText("Rescan raid succeed.");
            result.reload = true;
            break;
        case 2:
            result.text = RaidPageText("Rescan raid failed.");
            break;
        case 3:
            result.text = RaidPageText("Rescan raid, please don't close the window...");
            result.running = true;
            break;
        case 4:
            result.text = RaidPageText("The device is not support.");
            break;
        default:
            break;
    }
    return result;
}

RaidPageRules::SProgressState RaidPageRules::UnplugState(long state) {
    SProgressState result;
    // The codes match RescanState up to 3 and then part: here 4 means a missing array, and the
    // unsupported device moves to 5. The two switches can't be merged as they stand.
    result.textChanged = state >= 1 && state <= 5;
    switch (state) {
        case 1:
            result.text = RaidPageText("Unplug disk succeed.");
            result.reload = true;
            break;
        case 2:
            result.text = RaidPageText("Unplug disk failed.");
            break;
        case 3:
            result.text = RaidPageText("Unplug disk, please don't close the window...");
            result.running = true;
            break;
        case 4:
            result.text = RaidPageText("The array is not exist.");
            break;
        case 5:
            result.text = RaidPageText("The device is not support.");
            break;
        default:
            break;
    }
    return result;
}

RaidPageRules::SUpgradeState RaidPageRules::UpgradeState(int state) {
    SUpgradeState result;
    // The device upgrade's reading of the SDK's states: any it does not
    // name is a failure, never an end without a word.
    switch (DeviceUpgrade::MapUpgradeState(state)) {
        case 1:
            result.text = RaidPageText("Upgrade is successful, please reboot remote device.");
            result.bar = 100;
            break;
        // The bar keeps its default of -1, so a running upgrade changes the text without moving
        // the progress already shown.
        case 2:
            result.text = RaidPageText("Upgrading now...");
            break;
        case 4:
            result.text = RaidPageText("Network is broken, unknown status.");
            result.bar = 0;
            result.boxed = true;
            break;
        case 5:
            result.text = RaidPageText("Document language upgrade version does not match.");
            result.bar = 0;
            result.boxed = true;
            break;
        default:
            result.text = RaidPageText("Upgrade failed!");
            result.bar = 0;
            result.boxed = true;
            break;
    }
    return result;
}

bool RaidPageRules::MigrateTargets(const KELO_CORE_NS::RAID& ability, int level, std::vector<int>& targets) {
    const KELO_CORE_NS::MigrateArrayType& types = ability.migrateArrayType;
    if (!types.m_bCapable) {
        return false;
    }
    // The order is the level code itself, 1 for raid0 up to 9 for raid60, so it must not be sorted
    // or regrouped. Level 5 reads sources[4], which is raid5.
    const KELO_CORE_NS::RangeElement* sources[] = {&types.raid0,  &types.raid1, &types.raid10,
                                                   &types.raid1E, &types.raid5, &types.raid6,
                                                   &types.raid50, &types.jbod,  &types.raid60};
    // Must stay ahead of the index below: level 0 would read before the table and level 10 past
    // its end.
    if (level < 1 || level > 9) {
        return false;
    }
    // Replaces what the caller's list held. An empty list in the document still returns true, so
    // true alone does not mean that a target exists.
    targets = sources[level - 1]->m_values;
    return true;
}

bool RaidPageRules::UpgradePath(const QByteArray& path, char (&buffer)[kUpgradePathBytes]) {
    // Clearing before the length test keeps the refused case zeroed, and it also supplies the
    // terminator, as the copy below writes none. A path of 511 bytes fits and one of 512 is
    // refused.
    std::memset(buffer, 0, sizeof(buffer));
    if (path.size() >= kUpgradePathBytes) {
        return false;
    }
    std::memcpy(buffer, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

std::vector<RaidPageRules::SSlotRow> RaidPageRules::SlotRows(const tagNET_DVR_ARRAY_SPACE_ALLOC_INFO& space,
                                                             const tagNET_DVR_VD_LIST& virtuals) {
    std::vector<SSlotRow> rows;
    // The count is a byte and can reach 255, while the loop may read only 128 entries.
    const int listed = std::min<int>(space.bySlotCount, kSpaceSlots);
    for (int p = 0; p < listed; ++p) {
        const NET_DVR_ARRAY_SPACE_SLOT& slot = space.struSlots[p];
        const auto size =
            static_cast<long long>((static_cast<unsigned long long>(slot.dwCapacityHigh) << 32) | slot.dwCapacityLow);
        // Compared as signed, so a capacity with its top bit set turns negative and is dropped
        // along with the small ones. 1048575 KiB is skipped; 1572864 KiB stays and shows as 1 GB.
        if (size < static_cast<long long>(kGigabyte)) {
            continue;
        }
        SSlotRow row;
        // Counts positions in the device's list, skipped slots included, so the numbers can have
        // gaps and differ from the row's place in the result.
        row.index = p + 1;
        row.gigabytes = static_cast<unsigned long long>(size) / kGigabyte;
        row.allocated = slot.byAlloc == 1;
        row.slot = slot.wSlot;
        if (row.allocated) {
            // There is no break, so a later disk with the same slot number overwrites the name.
            // Free slots keep an empty name.
            for (int i = 0; i < VirtualCount(virtuals); ++i) {
                if (virtuals.struVDInfo[i].wSlot == slot.wSlot) {
                    row.name = DeviceName(virtuals.struVDInfo[i].byName);
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

int RaidPageRules::CurrentSlotRow(const std::vector<SSlotRow>& rows) {
    if (rows.empty()) {
        return -1;
    }
    const auto free = std::find_if(rows.begin(), rows.end(), [](const SSlotRow& row) { return !row.allocated; });
    // The result is a position in `rows`, not a slot number; the slot to send is in that row's
    // `slot`. With every row allocated the first is chosen, so the caller still has to look at
    // `allocated`.
    return free != rows.end() ? static_cast<int>(free - rows.begin()) : 0;
}

RaidPageRules::ECreateRefusal RaidPageRules::CheckCreate(const QString& name, const QString& capacity) {
    if (name.trimmed().isEmpty()) {
        return ECreateRefusal::NameEmpty;
    }
    const QString gigabytes = capacity.trimmed();
    // Only the exact text "0" counts as empty here; "00" passes on and is refused as too low.
    if (gigabytes.isEmpty() || gigabytes == QLatin1String("0")) {
        return ECreateRefusal::CapacityEmpty;
    }
    // Text that is not a number converts to 0 and is therefore refused as too low as well. 99 is
    // refused and 100 accepted.
    if (gigabytes.toLongLong() < kMinVirtualDiskGigabytes) {
        return ECreateRefusal::CapacityLow;
    }
    return ECreateRefusal::None;
}

QString RaidPageRules::RefusalText(ECreateRefusal refusal) {
    switch (refusal) {
        case ECreateRefusal::NameEmpty:
            return VirtualDlgText("Name cannot be empty.");
        case ECreateRefusal::CapacityEmpty:
            return VirtualDlgText("Capacity cannot be empty.");
        case ECreateRefusal::CapacityLow:
            return VirtualDlgText("The capacity can't be lower than 100GB.");
        case ECreateRefusal::None:
            break;
    }
    return QString();
}

tagNET_DVR_OPERATE_VD_PARAM RaidPageRules::VirtualDiskRequest(int arrayId, int slot, int initType,
                                                              unsigned long long gigabytes,
                                                              const QByteArray& deviceName) {
    tagNET_DVR_OPERATE_VD_PARAM request;
    // Clears the whole record, so fields not set below go out as zero and a short name is
    // zero-filled.
    std::memset(&request, 0, sizeof(request));
    request.wArrayID = static_cast<WORD>(arrayId);
    request.bySlot = static_cast<BYTE>(slot & 0xFF);
    request.byInitType = static_cast<BYTE>(initType);
    // Together these undo Gigabytes(): the value in KiB is gigabytes * 2^20, and its upper 32 bits
    // are gigabytes >> 12. For 5000 GB the high word is 1 and the low word 904 << 20, the cast
    // dropping what the high word already holds.
    request.dwCapacityHigh = static_cast<DWORD>(gigabytes >> 12);
    request.dwCapacityLow = static_cast<DWORD>(gigabytes << 20);
    // A name that fills the field is sent without a terminating zero; a longer one is cut by
    // bytes, which may split a multi-byte character.
    std::memcpy(request.byName, deviceName.constData(),
                std::min<size_t>(sizeof(request.byName), static_cast<size_t>(deviceName.size())));
    return request;
}

RaidPageRules::SInitTypes RaidPageRules::VdInitTypes(const KELO_CORE_NS::RAID* ability) {
    SInitTypes types;
    if (ability == nullptr) {
        return types;
    }
    const std::vector<int>& listed = ability->vdInitType.m_values;
    auto lists = [&listed](int code) { return std::find(listed.begin(), listed.end(), code) != listed.end(); };
    // Tested before the list is consulted, so a code 3 in an incapable document does not hide the
    // row.
    if (!ability->m_bCapable) {
        types.codes = {0, 1, 2};
        return types;
    }
    // Code 3 overrides the others: a document listing 0 and 3 hides the row and returns no codes.
    if (lists(3)) {
        types.shown = false;
        return types;
    }
    // Walks the codes and not the document's list, so the result is ascending and free of repeats:
    // a list of 2, 0, 2 gives 0, 2.
    for (int code = 0; code <= 2; ++code) {
        if (lists(code)) {
            types.codes.push_back(code);
        }
    }
    return types;
}

QString RaidPageRules::InitTypeText(int code) {
    switch (code) {
        case 0:
            return VirtualDlgText("Quickly Initialize");
        case 1:
            return VirtualDlgText("Foreground Initialize");
        case 2:
            return VirtualDlgText("Background Initialize");
        default:
            return QString();
    }
}

}  // namespace YKConfig
