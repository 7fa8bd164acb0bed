#ifndef KELO_UI_PUBLIC_CTEMPORARYMGR_H
#define KELO_UI_PUBLIC_CTEMPORARYMGR_H

#include <QString>
#include <QVariant>

// Values the user interface remembers only while the program runs: the user
// name and password last used to add or modify a device ("Device/...") or a
// storage server ("NVR/..."), so the next add dialog opens with them. They
// live in the user's settings store of organisation "Temporary", which the
// destructor empties at a normal exit. Reached through
// Kelo7310::CSingleton<CTemporaryMgr>::Instance().
//
// The two password values are encrypted at rest (CStoredSecret); GetValue
// gives them back in clear, and also reads a password left in clear.
class CTemporaryMgr {
public:
    CTemporaryMgr();
    ~CTemporaryMgr();
    CTemporaryMgr(const CTemporaryMgr&) = delete;
    CTemporaryMgr& operator=(const CTemporaryMgr&) = delete;

    void SetOrganizationAppName(const QString& organisation, const QString& application);

    // A password that cannot be protected (no key) is not stored at all:
    // the next dialog then simply opens without it.
    void SetValue(const QString& key, const QVariant& value);
    QVariant GetValue(const QString& key, const QVariant& defaultValue) const;

    // Removes every key of the store.
    void Clear();

    static bool IsPasswordKey(const QString& key);

private:
    QString m_organisation;
    QString m_application;
};

#endif
