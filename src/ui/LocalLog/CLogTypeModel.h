#ifndef KELO_UI_LOCALLOG_CLOGTYPEMODEL_H
#define KELO_UI_LOCALLOG_CLOGTYPEMODEL_H

#include <QStandardItemModel>
#include <QString>

// The three kinds of local log, one row each in number order, so the row
// index of the chosen row is the kind. Qt::UserRole holds the number.
class CLogTypeModel : public QStandardItemModel {
    Q_OBJECT

public:
    // The numbers also pick the alarm, operation and system tables of the
    // log store.
    enum LogType {
        AlarmLog = 0,
        OperationLog = 1,
        SystemLog = 2,
    };

    explicit CLogTypeModel(QObject* parent);

    // Empty for a number that is no kind.
    static QString GetLogName(LogType type);
};

#endif
