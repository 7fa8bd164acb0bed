/*
 * Holds the RAID pages' rules apart from their widgets: which disks, levels, initialisations and
 * spare kinds to offer, and how a choice becomes an SDK request. The functions keep no state and
 * never contact the device; they work on the records and capability passed in. Disks are chosen as
 * rows of the disk list, while requests carry slot numbers, so EntrySlots has to translate between
 * FreeDisks and the request builders.
 */
#include "storage/RaidArrayRules.h"

#include <algorithm>
#include <cstring>

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include "RAID.h"
#include "storage/CRaidConfig.h"

namespace YKConfig {

namespace {

// One RAID level: `code` is the number used in requests and in the capability's lists, `bit` is
// its flag in the adapter's mask. Each bit is 1 shifted left by code - 1, so RAID5 with code 5 has
// 0x010.
struct SArrayLevel {
    const char* text;
    int code;
    int bit;
};
// The row order is the order in which Levels offers them, not the order of the codes.
const SArrayLevel kArrayLevels[] = {{"RAID0", 1, 0x001},  {"RAID1", 2, 0x002},  {"RAID5", 5, 0x010},
                                    {"RAID10", 3, 0x004}, {"RAID1E", 4, 0x008}, {"RAID6", 6, 0x020},
                                    {"RAID50", 7, 0x040}, {"JBOD", 8, 0x080},   {"RAID60", 9, 0x100}};

// The index is the initialisation code that InitTypes returns, so entries must not be reordered.
const char* const kArrayInitTypes[] = {QT_TRANSLATE_NOOP("YKConfig::CCreateArrayDlg", "Quickly Initialize"),
                                       QT_TRANSLATE_NOOP("YKConfig::CCreateArrayDlg", "Foreground Initialize"),
                                       QT_TRANSLATE_NOOP("YKConfig::CCreateArrayDlg", "Background Initialize"),
                                       QT_TRANSLATE_NOOP("YKConfig::CCreateArrayDlg", "Not Initialized")};

// False for a null capability too, so callers may read through the pointer once this holds.
bool ArrayAbilityCapable(const KELO_CORE_NS::RAID* ability) { return ability != nullptr && ability->m_bCapable; }

bool ArrayListHas(const std::vector<int>& values, int code) {
    return std::find(values.begin(), values.end(), code) != values.end();
}

}  // namespace

// Returns rows of the list, not slot numbers. A disk is free when its type is 0 and it belongs to
// no array.
std::vector<int> RaidArrayRules::FreeDisks(const tagNET_DVR_PHY_DISK_LIST& disks) {
    std::vector<int> free;
    // The reported count is capped at the record's size, so a larger value cannot lead the loop
    // past the array.
    const int count = static_cast<int>(std::min<DWORD>(static_cast<DWORD>(disks.dwCount), kDiskEntries));
    for (int i = 0; i < count; ++i) {
        const NET_DVR_PHY_DISK_INFO& disk = disks.struPhyDiskInfo[i];
        if (disk.byType == 0 && disk.wArrayID == kNoArray) {
            free.push_back(i);
        }
    }
    return free;
}

// A capable document replaces the mask entirely; the two are never combined. Without one, a mask
// of 0x013 offers RAID0, RAID1 and RAID5.
std::vector<RaidArrayRules::SChoice> RaidArrayRules::Levels(const KELO_CORE_NS::RAID* ability, int mask) {
    std::vector<SChoice> levels;
    const bool byDocument = ArrayAbilityCapable(ability);
    for (const SArrayLevel& level : kArrayLevels) {
        const bool offered =
            byDocument ? ArrayListHas(ability->raidMode.m_values, level.code) : (mask & level.bit) != 0;
        if (offered) {
            levels.push_back(SChoice{QLatin1String(level.text), level.code});
        }
    }
    return levels;
}

bool RaidArrayRules::ShowsInitType(const KELO_CORE_NS::RAID* ability) {
    return ArrayAbilityCapable(ability) && ability->arrayInitType.m_bCapable;
}

std::vector<RaidArrayRules::SChoice> RaidArrayRules::InitTypes(const KELO_CORE_NS::RAID* ability) {
    std::vector<SChoice> types;
    if (!ArrayAbilityCapable(ability)) {
        return types;
    }
    // Types come out in code order whatever the document's order, and codes outside 0 to 3 are
    // ignored.
    for (int code = 0; code < 4; ++code) {
        if (ArrayListHas(ability->arrayInitType.m_values, code)) {
            types.push_back(SChoice{QObject::tr(kArrayInitTypes[code]), code});
        }
    }
    return types;
}

// Yields one of two rules: a byte limit on the encoded name, or, when the capability enables it, a
// pattern with a character limit. The same number serves as the limit in both.
RaidArrayRules::SNameRule RaidArrayRules::NameRule(const KELO_CORE_NS::RAID* ability, int plainBytes) {
    SNameRule rule;
    rule.maxBytes = plainBytes;
    if (ArrayAbilityCapable(ability) && ability->raidInfo.enable) {
        rule.pattern = true;
        rule.maxChars = plainBytes;
        rule.expression = QStringLiteral("^[_0-9A-Za-z]+$");
        // The device's own wording: hyphens are in fact refused.
        rule.tooltip = QObject::tr("Only the numeric, letter and hyphen are valid.");
    }
    return rule;
}

bool RaidArrayRules::NameFits(const SNameRule& rule, const QString& text, const QByteArray& localBytes) {
    // The pattern needs at least one character, so an empty name fails here but passes the byte
    // rule below.
    if (rule.pattern) {
        return text.size() <= rule.maxChars && QRegularExpression(rule.expression).match(text).hasMatch();
    }
    return localBytes.size() <= rule.maxBytes;
}

tagNET_DVR_OPERATE_ARRAY_PARAM RaidArrayRules::ArrayRequest(int level, const std::vector<int>& diskSlots,
                                                            const QByteArray& deviceName, int arrayId, int initType) {
    tagNET_DVR_OPERATE_ARRAY_PARAM request;
    // Clearing first leaves unused slots and the rest of a short name as zeros.
    std::memset(&request, 0, sizeof(request));
    request.byRaidType = static_cast<BYTE>(level);
    request.wArrayID = static_cast<WORD>(arrayId);
    for (const int slot : diskSlots) {
        // byPDCount is both the count and the next free index; disks beyond the record's capacity
        // are dropped without notice.
        if (request.byPDCount >= NET_DVR_MAX_ARRAY_SLOTS) {
            break;
        }
        request.wPDSlots[request.byPDCount++] = static_cast<WORD>(slot);
    }
    // The bytes are copied unconverted, so the caller supplies them in the device's encoding. A
    // name that fills the field has no closing zero, a case NameBytes allows for.
    std::memcpy(request.byArrayName, deviceName.constData(),
                std::min<size_t>(static_cast<size_t>(deviceName.size()), sizeof(request.byArrayName)));
    request.byInitMode = static_cast<BYTE>(initType);
    return request;
}

tagNET_DVR_SPARE_DISK_PARAM RaidArrayRules::SpareRequest(int slot, int kind, int arrayId) {
    tagNET_DVR_SPARE_DISK_PARAM request;
    std::memset(&request, 0, sizeof(request));
    request.wPhySlot = static_cast<WORD>(slot);
    request.bySpareType = static_cast<BYTE>(kind);
    // A global spare belongs to no array, so kind 1 overrides whatever array ID was passed.
    request.wArrayID = static_cast<WORD>(kind == 1 ? kNoArray : arrayId);
    return request;
}

// Slots count from 0 but are shown from 1: slots 0, 1 and 4 give "1,2,5". A negative count gives
// an empty text.
QString RaidArrayRules::MemberText(const WORD* diskSlots, int count) {
    QStringList members;
    const int shown = std::max(0, std::min(count, NET_DVR_MAX_ARRAY_SLOTS));
    for (int i = 0; i < shown; ++i) {
        members << QString::number(diskSlots[i] + 1);
    }
    return members.join(QLatin1Char(','));
}

QByteArray RaidArrayRules::NameBytes(const BYTE* field) {
    // The field must have 16 readable bytes. With no zero among them the whole field is the name.
    const auto* end = static_cast<const BYTE*>(std::memchr(field, 0, 16));
    return QByteArray(reinterpret_cast<const char*>(field), end != nullptr ? static_cast<int>(end - field) : 16);
}

QString RaidArrayRules::CapacityText(bool calculated, unsigned long long kib) {
    if (!calculated) {
        return QStringLiteral("0");
    }
    // KiB divided by 2^20 is whole GiB, rounded down: 3670016 KiB, which is 3.5 GiB, shows as "3".
    return QString::number(static_cast<long long>(kib) / (1LL << 20));
}

// States 0 to 99 mean still running, 100 success and 400 the abnormal end; any other value, such
// as 101, counts as failed.
RaidArrayRules::EQuickEnd RaidArrayRules::QuickEnd(DWORD state) {
    if (state <= 99) {
        return EQuickEnd::Running;
    }
    if (state == 100) {
        return EQuickEnd::Succeeded;
    }
    return state == 400 ? EQuickEnd::Abnormal : EQuickEnd::Failed;
}

RaidArrayRules::SSpareChoices RaidArrayRules::SpareChoices(const KELO_CORE_NS::RAID* ability,
                                                           const tagNET_DVR_ARRAY_LIST& arrays) {
    SSpareChoices choices;
    const int count = static_cast<int>(std::min<DWORD>(static_cast<DWORD>(arrays.dwCount), kArrayEntries));
    for (int i = 0; i < count; ++i) {
        choices.arrays.push_back(i);
    }
    // Without a capable document the defaults stand and every listed array is offered. With one, a
    // global spare is ticked in advance whenever it is offered.
    if (ArrayAbilityCapable(ability)) {
        const std::vector<int>& kinds = ability->spareType.m_values;
        choices.globalChecked = ArrayListHas(kinds, 1);
        choices.globalShown = choices.globalChecked;
        if (!ArrayListHas(kinds, 2)) {
            choices.arrays.clear();
        }
    }
    const int hidden = kArrayEntries - static_cast<int>(choices.arrays.size());
    // Each array row not offered takes 25 pixels off the full height: five hidden rows give 257 -
    // 125 = 132.
    choices.contentHeight = 257 - 25 * hidden;
    return choices;
}

std::vector<int> RaidArrayRules::EntrySlots(const tagNET_DVR_PHY_DISK_LIST& disks, const std::vector<int>& entries) {
    std::vector<int> taken;
    for (const int entry : entries) {
        // The bound is the record's size, not the reported count, so callers should pass rows
        // taken from the list. Rows out of range are skipped, which can make the result shorter
        // than the input.
        if (entry >= 0 && entry < kDiskEntries) {
            taken.push_back(disks.struPhyDiskInfo[entry].wPhySlot);
        }
    }
    return taken;
}

// ---- rebuild and migrate ----

std::vector<int> RaidArrayRules::MigrateTargets(const KELO_CORE_NS::RAID* ability, int level) {
    if (ability == nullptr || !ability->migrateArrayType.m_bCapable) {
        return {};
    }
    const KELO_CORE_NS::MigrateArrayType& types = ability->migrateArrayType;
    // By level code 1 to 9.
    const KELO_CORE_NS::RangeElement* const sources[] = {&types.raid0,  &types.raid1, &types.raid10,
                                                         &types.raid1E, &types.raid5, &types.raid6,
                                                         &types.raid50, &types.jbod,  &types.raid60};
    // Checked before indexing because the table is offset by one: code 3 reads sources[2], RAID10.
    if (level < 1 || level > 9) {
        return {};
    }
    return sources[level - 1]->m_values;
}

// Keeps the device's order while dropping repeats and codes outside 1 to 9, so targets 5, 5, 12, 6
// give just 5 and 6.
std::vector<RaidArrayRules::SChoice> RaidArrayRules::MigrateLevels(const std::vector<int>& targets, int currentLevel) {
    const CRaidConfig texts;
    std::vector<SChoice> levels;
    std::vector<int> taken;
    for (const int code : targets) {
        if (code >= 1 && code <= 9 && !ArrayListHas(taken, code)) {
            taken.push_back(code);
            levels.push_back(SChoice{texts.GetArrayTypeStr(code), code});
        }
    }
    // With no usable target the current level is the single entry, so the list is never empty.
    if (levels.empty()) {
        levels.push_back(SChoice{texts.GetArrayTypeStr(currentLevel), currentLevel});
    }
    return levels;
}

tagNET_DVR_OPERATE_ARRAY_PARAM RaidArrayRules::ArrayRepairRequest(const tagNET_DVR_ARRAY_INFO& array, int level,
                                                                  const std::vector<int>& diskSlots) {
    // The explicit length carries the whole name field over, including bytes after a zero, so the
    // array keeps its name exactly.
    const QByteArray name(reinterpret_cast<const char*>(array.byArrayName), sizeof(array.byArrayName));
    return ArrayRequest(level, diskSlots, name, array.wArrayID);
}

}  // namespace YKConfig
