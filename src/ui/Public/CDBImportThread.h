#ifndef KELO_UI_PUBLIC_CDBIMPORTTHREAD_H
#define KELO_UI_PUBLIC_CDBIMPORTTHREAD_H

#include <QString>
#include <QVector>

#include "Public/CBaseProcessThread.h"

// Imports the configuration files that the operator chose: a package
// (".zip", unpacked by the database tool into a fresh folder of its own
// beside it) or database files. Of each kind, configuration (".db" of the
// client or another client's ".mdb") and resource database, only the first
// file is taken; the others are only logged.
class CDBImportThread : public CBaseProcessThread {
    Q_OBJECT

public:
    explicit CDBImportThread(const QVector<QString>& files);
    explicit CDBImportThread(const QString& zipFile);
    ~CDBImportThread() override;

    bool Process() override;

    // True when every file that was taken was imported. `error` gathers the
    // texts of every failure.
    bool ImportDatabaseFromFiles(QString& error, const QVector<QString>& files) const;

private:
    QVector<QString> m_vecFiles;
    QString m_strZipFile;
};

#endif
