/*
 * Turns the numeric codes of the SDK's RAID records into the words the RAID windows show. Single
 * codes are searched in a table, masks are turned into the joined names of their set bits, and
 * level lists are filtered through a table that fixes the display order. Status codes without a
 * row give an empty string, while disk types fall back to General and array levels to RAID0. The
 * class keeps no state, so the order of calls matters only for the SDK error text, which reflects
 * what the library last reported.
 */
#include "storage/CRaidConfig.h"

#include <algorithm>

#include <QObject>

#include "CPageContext.h"
#include "IStorageSdkCalls.h"
#include "Message/CErrorInfoMgr.h"

namespace YKConfig {

namespace {

constexpr int kRaidTextSdkModule = 1;

struct SRaidTextCode {
    int code;
    const char* text;
};

// The search lives in this plain function, and the template below only supplies the length. An
// empty result means the code has no row, which lets a caller put a fallback in its place.
QString RaidTextOf(const SRaidTextCode* table, size_t size, int code) {
    for (size_t i = 0; i < size; ++i) {
        if (table[i].code == code) {
            return QObject::tr(table[i].text);
        }
    }
    return QString();
}

template <size_t N>
QString RaidTextOf(const SRaidTextCode (&table)[N], int code) {
    return RaidTextOf(table, N, code);
}

// clang-format off
const SRaidTextCode kRaidDiskStates[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Normal")},      {1, QT_TRANSLATE_NOOP("QObject", "Demotion")},
    {2, QT_TRANSLATE_NOOP("QObject", "Deleted")},     {3, QT_TRANSLATE_NOOP("QObject", "Disk Lost")},
    {4, QT_TRANSLATE_NOOP("QObject", "Out of Line")}, {5, QT_TRANSLATE_NOOP("QObject", "Sub Normal")},
    {6, QT_TRANSLATE_NOOP("QObject", "Foreign")},     {7, QT_TRANSLATE_NOOP("QObject", "Exception")},
    {8, QT_TRANSLATE_NOOP("QObject", "SMART state exception")},
};
// clang-format on

const SRaidTextCode kRaidArrayStates[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Online")},      {1, QT_TRANSLATE_NOOP("QObject", "Disk Lost")},
    {2, QT_TRANSLATE_NOOP("QObject", "Out of Line")}, {3, QT_TRANSLATE_NOOP("QObject", "Demotion")},
    {4, QT_TRANSLATE_NOOP("QObject", "Exception")},   {5, QT_TRANSLATE_NOOP("QObject", "Sub Normal")},
    {6, QT_TRANSLATE_NOOP("QObject", "Foreign")},
};

// Virtual disks read "Out off Line" where disks and arrays read "Out of
// Line"; translations are keyed by it.
const SRaidTextCode kRaidVirtualStates[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Normal")},       {1, QT_TRANSLATE_NOOP("QObject", "Demotion")},
    {2, QT_TRANSLATE_NOOP("QObject", "Deleted")},      {3, QT_TRANSLATE_NOOP("QObject", "Disk Lost")},
    {4, QT_TRANSLATE_NOOP("QObject", "Out off Line")}, {5, QT_TRANSLATE_NOOP("QObject", "Sub Normal")},
    {6, QT_TRANSLATE_NOOP("QObject", "Foreign")},      {7, QT_TRANSLATE_NOOP("QObject", "Exception")},
};

const SRaidTextCode kRaidDiskTypes[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "General")},
    {1, QT_TRANSLATE_NOOP("QObject", "Global Spare Disk")},
    {2, QT_TRANSLATE_NOOP("QObject", "Array Spare Disk")},
    {3, QT_TRANSLATE_NOOP("QObject", "Raid Disk")},
};

// Level names by code, 1 to 9.
const char* const kRaidLevelNames[] = {"RAID0", "RAID1",  "RAID10", "RAID1E", "RAID5",
                                       "RAID6", "RAID50", "JBOD",   "RAID60"};

// The adapter's mask lists RAID5 (bit 4) before RAID10 and RAID1E (bits 2
// and 3); the last name carries no blanks.
struct SRaidMaskName {
    // A mask value tested with a bitwise and, not a bit position: 0x010 stands for bit 4.
    int bit;
    const char* text;
};
const SRaidMaskName kRaidMaskNames[] = {{0x001, "RAID0  "},  {0x002, "RAID1  "},  {0x010, "RAID5  "},
                                        {0x004, "RAID10  "}, {0x008, "RAID1E  "}, {0x020, "RAID6  "},
                                        {0x040, "RAID50  "}, {0x080, "JBOD  "},   {0x100, "RAID60"}};
const SRaidMaskName kRaidInterfaceNames[] = {{0x01, "SATA  "},  {0x02, "PATA  "}, {0x04, "SAS  "},
                                             {0x08, "ATAPI  "}, {0x10, "TAPE  "}, {0x20, "SES"}};
// A level list, in the order the adapter's mask shows them; every name
// here ends in two blanks.
const SRaidTextCode kRaidListNames[] = {{1, "RAID0  "},  {2, "RAID1  "},  {5, "RAID5  "},
                                        {3, "RAID10  "}, {4, "RAID1E  "}, {6, "RAID6  "},
                                        {7, "RAID50  "}, {8, "JBOD  "},   {9, "RAID60  "}};

// Names come out in table order, not in bit order, and no separator is added between them. With
// the level names, mask 0x15 (0x01, 0x04 and 0x10) gives RAID0, RAID5, RAID10. Bits without a row
// are ignored, and mask 0 gives an empty string.
template <size_t N>
QString RaidMaskText(const SRaidMaskName (&names)[N], int mask) {
    QString text;
    for (const SRaidMaskName& name : names) {
        if ((mask & name.bit) != 0) {
            text += QLatin1String(name.text);
        }
    }
    return text;
}

struct SRaidTask {
    int kind;
    const char* text;
    // Whether a percentage may follow the name; the two consistency checks show the name alone.
    bool progress;
};
// The kinds look like bits but are compared as whole values, so a record with two of them set
// matches no row and is shown as raw numbers.
const SRaidTask kRaidTasks[] = {
    {0x01, QT_TRANSLATE_NOOP("QObject", "Rebuild"), true},
    {0x02, QT_TRANSLATE_NOOP("QObject", "Check Consistency and Fix"), false},
    {0x04, QT_TRANSLATE_NOOP("QObject", "Check Consistency"), false},
    {0x08, QT_TRANSLATE_NOOP("QObject", "Quick Init"), true},
    {0x10, QT_TRANSLATE_NOOP("QObject", "Background Init"), true},
    {0x20, QT_TRANSLATE_NOOP("QObject", "Migrate"), true},
    {0x40, QT_TRANSLATE_NOOP("QObject", "Foreground Init"), true},
    {0x80, QT_TRANSLATE_NOOP("QObject", "Copy Back"), true},
};

}  // namespace

QString CRaidConfig::GetXRNetSdkErrorInfo() const {
    // The base holds no context: the library's own SDK service answers.
    const int code = static_cast<int>(CPageContext().Services().StorageSdk().LastError());
    // Code 0 counts as no error, so a message that ends in this text then has nothing appended.
    return code == 0 ? QString() : CErrorInfoMgr::GetErrorInfoByCode(kRaidTextSdkModule, code);
}

QString CRaidConfig::GetPhysicalDiskTypeStr(int type) const {
    const QString text = RaidTextOf(kRaidDiskTypes, type);
    // A type outside the table, such as 4, is shown as General instead of leaving the cell blank.
    return text.isEmpty() ? QObject::tr("General") : text;
}

QString CRaidConfig::GetPhysicalDiskStatus(int state) const { return RaidTextOf(kRaidDiskStates, state); }

int CRaidConfig::GetPhysicalDiskType(const tagNET_DVR_PHY_DISK_LIST& disks, int index) const {
    if (index < 0) {
        return -1;
    }
    const NET_DVR_PHY_DISK_INFO& disk = disks.struPhyDiskInfo[index];
    // A nonzero type is returned even for a disk that belongs to an array; the array number
    // matters for type 0 alone. Type 2 inside an array gives 2, while type 0 inside an array gives
    // -1.
    if (disk.byType != 0) {
        return disk.byType;
    }
    return disk.wArrayID == NET_DVR_RAID_NO_ARRAY ? 0 : -1;
}

QString CRaidConfig::GetArrayStatusStr(int state) const { return RaidTextOf(kRaidArrayStates, state); }

QString CRaidConfig::GetArrayTypeStr(int level) const {
    // Levels count from 1 and the names from 0, so level 3 reads entry 2, RAID10. Levels such as 0
    // or 10 are sent to entry 0, which keeps the index inside the array.
    const bool known = level >= 1 && level <= 9;
    return QLatin1String(kRaidLevelNames[known ? level - 1 : 0]);
}

QString CRaidConfig::GetVirtualDiskStatusStr(int state) const { return RaidTextOf(kRaidVirtualStates, state); }

QString CRaidConfig::GetInterfaceTypeStr(int mask) const { return RaidMaskText(kRaidInterfaceNames, mask); }

QString CRaidConfig::GetRaidTypeStr(int mask) const { return RaidMaskText(kRaidMaskNames, mask); }

QString CRaidConfig::GetRaidTypeStrByAbility(std::vector<int> levels) const {
    QString text;
    // The loop runs over the table and not over the caller's list, so order and duplicates in the
    // list do not matter: 9, 5, 1, 5 gives RAID0, RAID5, RAID60, each once.
    for (const SRaidTextCode& name : kRaidListNames) {
        if (std::find(levels.begin(), levels.end(), name.code) != levels.end()) {
            text += QLatin1String(name.text);
        }
    }
    return text;
}

QString CRaidConfig::GetProcessBgaInfoStr(const tagNET_DVR_BGA_INFO& task) const {
    // The state is judged before the kind of task: only state 1 goes on to name the task. An
    // unknown state gives an empty text.
    switch (task.byBgaState) {
        case 0:
            return QObject::tr("No Task");
        case 1:
            break;
        case 2:
            return QObject::tr("Task Abort");
        case 3:
            return QObject::tr("Task Pause");
        default:
            return QString();
    }
    for (const SRaidTask& kind : kRaidTasks) {
        if (kind.kind == task.byBga) {
            const QString word = QObject::tr(kind.text);
            // Kind 0x01 at progress 45 reads "Rebuild(45%)"; with progress 0xFFFF it reads
            // "Rebuild", as no percentage is to be shown.
            if (!kind.progress || task.wBgaProgress == 0xFFFF) {
                return word;
            }
            return word + QLatin1String("(") + QString::number(task.wBgaProgress) + QLatin1String("%)");
        }
    }
    // A running task of an unlisted kind is shown by its numbers, so kind 3 reads "bga[3]
    // bagState[1]".
    return QStringLiteral("bga[%1] bagState[%2]").arg(task.byBga).arg(task.byBgaState);
}

}  // namespace YKConfig
