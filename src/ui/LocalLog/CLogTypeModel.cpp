/*
 * Fills the list of log kinds from a name table, translating each name when it is looked up.
 */
#include "LocalLog/CLogTypeModel.h"

#include <QCoreApplication>
#include <QStandardItem>

namespace {

// Indexed by LogType, so the order must follow the enum.
const char* const kLogTypeNames[] = {
    QT_TRANSLATE_NOOP("CLogTypeModel", "Alarm Log"),
    QT_TRANSLATE_NOOP("CLogTypeModel", "Operation Log"),
    QT_TRANSLATE_NOOP("CLogTypeModel", "System Log"),
};

}  // namespace

CLogTypeModel::CLogTypeModel(QObject* parent) : QStandardItemModel(parent) {
    for (int type = AlarmLog; type <= SystemLog; ++type) {
        auto* item = new QStandardItem(GetLogName(static_cast<LogType>(type)));
        item->setData(type, Qt::UserRole);
        appendRow(item);
    }
}

QString CLogTypeModel::GetLogName(LogType type) {
    // Keeps a number cast to LogType from reading outside the name table.
    if (type < AlarmLog || type > SystemLog) {
        return QString();
    }
    return QCoreApplication::translate("CLogTypeModel", kLogTypeNames[type]);
}
