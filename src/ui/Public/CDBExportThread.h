#ifndef KELO_UI_PUBLIC_CDBEXPORTTHREAD_H
#define KELO_UI_PUBLIC_CDBEXPORTTHREAD_H

#include <QString>

#include "Public/CBaseProcessThread.h"

// Exports the live configuration database into a package at the path the
// operator named: a consistent copy is taken in a fresh owner-only folder
// beside the target and packed there by the database tool. The folder is
// removed again whatever happens after it was made.
class CDBExportThread : public CBaseProcessThread {
    Q_OBJECT

public:
    explicit CDBExportThread(const QString& exportFile);
    ~CDBExportThread() override;

    bool Process() override;

private:
    QString m_strExportFile;
};

#endif
