#ifndef KELO_UI_LOCALLOG_CLOGSUBTYPEMODEL_H
#define KELO_UI_LOCALLOG_CLOGSUBTYPEMODEL_H

#include <QStandardItemModel>
#include <QString>

// The sub types of one kind of local log, headed by "All" (-1). Qt::UserRole
// holds the number the log store searches by, Qt::ToolTipRole the name.
// These tables are the client's one list of local log sub-type names.
class CLogSubTypeModel : public QStandardItemModel {
    Q_OBJECT

public:
    // Starts with the alarm kind's sub types.
    explicit CLogSubTypeModel(QObject* parent);

    // By kind (0 alarm, 1 operation, 2 system); empty for another kind and
    // for a number without a name; "All" for -1.
    QString GetLogSubName(int logType, int subType) const;
    QString GetAlarmLogSubName(int subType) const;
    QString GetOperationLogSubName(int subType) const;
    QString GetSystemLogSubName(int subType) const;

public slots:
    // Replaces the rows by "All" and the named sub types of the kind, in
    // ascending number; a number that is no kind leaves no row at all.
    void OnLogTypeChanged(int logType);
};

#endif
