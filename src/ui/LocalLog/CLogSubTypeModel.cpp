/*
 * Turns a log kind and a sub-type number into a translated name, and lists the named numbers of
 * one kind as rows. Three tables, one per kind, hold the names; GetLogSubName() picks the table by
 * kind and LogSubTypeNameOf() searches it. OnLogTypeChanged() builds the rows by asking
 * GetLogSubName() about a range of numbers and keeping those that give a name, so the empty string
 * is what tells a number to leave out.
 */
#include "LocalLog/CLogSubTypeModel.h"

#include <QCoreApplication>
#include <QStandardItem>

#include <utility>

namespace {

using LogSubTypeName = std::pair<int, const char*>;

// The tables hold only the English texts marked for translation; the translation happens at each
// lookup, so it uses the language installed then. The context here and in translate() must be the
// same, or the text stays English.
const char* const kLogSubTypeAll = QT_TRANSLATE_NOOP("CLogSubTypeModel", "All");

// The numbers have gaps (10 is followed by 901), so an entry is found by its number and not by its
// index. A new number must also lie in a range scanned by OnLogTypeChanged(), or it has a name but
// no row.
const LogSubTypeName kLogAlarmSubNames[] = {
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Sensor Alarm")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD Full Alarm")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video lost Alarm")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Motion Detection Alarm")},
    {4, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD unFormatted Alarm")},
    {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD R/W error Alarm")},
    {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video tampering Alarm")},
    {7, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Standard Mismatch Alarm")},
    {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Illegal Access Alarm")},
    {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Signal error Alarm")},
    {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Alarm for record error Alarm")},
    {901, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA traverse plane Alarm")},
    {904, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA intrusion Alarm")},
    {1001, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Face Detection Alarm")},
    {1101, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Defocus Alarm")},
    {1102, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Scence Change Alarm")},
    {1201, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Exception Alarm")},
    {1202, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Mutation Alarm")},
};

// Categories 4, 7, 17 and 20 are searched under no name of their own.
const LogSubTypeName kLogOperationSubNames[] = {
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Manage")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Group Manage")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Network Preview")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "PTZ")},
    {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Synchronization")},
    {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Channel Parameters Settings")},
    {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Playback")},
    {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Preview Snapshot File")},
    {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Playback")},
    {11, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local File Backup")},
    {12, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Parameters Settings")},
    {13, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Search")},
    {14, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Backup")},
    {15, QT_TRANSLATE_NOOP("CLogSubTypeModel", "EMap Manage")},
    {16, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Send Email")},
    {18, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Parameters Settings")},
    {19, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Manage")},
    {21, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Setalarm")},
};

// With "All" this kind gives five rows; the rest of the scan finds no name here.
const LogSubTypeName kLogSystemSubNames[] = {
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Login")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Logout")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Lock")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "UnLock")},
};

template <std::size_t N>
QString LogSubTypeNameOf(const LogSubTypeName (&table)[N], int subType) {
    // Answered before the search, since -1 is in no table.
    if (subType == -1) {
        return QCoreApplication::translate("CLogSubTypeModel", kLogSubTypeAll);
    }
    for (const LogSubTypeName& entry : table) {
        if (entry.first == subType) {
            return QCoreApplication::translate("CLogSubTypeModel", entry.second);
        }
    }
    // OnLogTypeChanged() relies on this empty result to skip numbers such as 4 of the operation
    // kind.
    return QString();
}

}  // namespace

CLogSubTypeModel::CLogSubTypeModel(QObject* parent) : QStandardItemModel(parent) { OnLogTypeChanged(0); }

// The same number means something else in each kind: 0 is "Sensor Alarm" in kind 0, "Device
// Manage" in kind 1 and "User Login" in kind 2. An unknown kind is empty even for -1, so it gets
// no "All" row.
QString CLogSubTypeModel::GetLogSubName(int logType, int subType) const {
    switch (logType) {
        case 0:
            return GetAlarmLogSubName(subType);
        case 1:
            return GetOperationLogSubName(subType);
        case 2:
            return GetSystemLogSubName(subType);
        default:
            return QString();
    }
}

QString CLogSubTypeModel::GetAlarmLogSubName(int subType) const { return LogSubTypeNameOf(kLogAlarmSubNames, subType); }

QString CLogSubTypeModel::GetOperationLogSubName(int subType) const {
    return LogSubTypeNameOf(kLogOperationSubNames, subType);
}

QString CLogSubTypeModel::GetSystemLogSubName(int subType) const {
    return LogSubTypeNameOf(kLogSystemSubNames, subType);
}

void CLogSubTypeModel::OnLogTypeChanged(int logType) {
    // Removing the rows also deletes their items; without this the new kind's rows would follow
    // the old ones.
    removeRows(0, rowCount());
    // Every named sub type lies in one of these two ranges; scanning them in
    // order puts "All" first and keeps the rows ascending.
    const std::pair<int, int> ranges[] = {{-1, 21}, {901, 1202}};
    for (const auto& range : ranges) {
        for (int subType = range.first; subType <= range.second; ++subType) {
            const QString name = GetLogSubName(logType, subType);
            if (name.isEmpty()) {
                continue;
            }
            auto* item = new QStandardItem(name);
            item->setData(subType, Qt::UserRole);
            item->setData(name, Qt::ToolTipRole);
            // The model takes ownership of the item.
            appendRow(item);
        }
    }
}
