#ifndef KELO_UI_CCUSTOMCONFIGMGR_H
#define KELO_UI_CCUSTOMCONFIGMGR_H

#include "Public/CSingleton.h"

#include <QMap>
#include <QString>
#include <QVariant>

// The product texts and limits that a customised build overrides through
// "CustomizeTool.xml" beside the executable. Reached through
// Kelo7310::CSingleton<CCustomConfigMgr>::Instance(); the file is read once,
// on first use.
class CCustomConfigMgr {
public:
    enum CustomKey {
        NoKey = 0,
        LogoChnetu = 1,
        Eye = 2,
        AboutIcon = 3,
        AppName = 4,
        Version = 5,
        HelpDoc = 6,
        MaxUsers = 7,
        MaxGroups = 8,
        MaxGroupStreams = 9,
        MaxStreams = 10,
        MaxMedias = 11,
        MaxPcNvrs = 12,
        MaxDecodes = 13,
        MaxEncodes = 14,
        MaxMemry = 15,
        MaxRoadTrafficDevice = 16
    };

    CCustomConfigMgr();
    CCustomConfigMgr(const CCustomConfigMgr&) = delete;
    CCustomConfigMgr& operator=(const CCustomConfigMgr&) = delete;

    // Stores the Base64-decoded text of every known element below the root; a
    // later element of the same name replaces an earlier one. False when the
    // file cannot be read or parsed.
    bool LoadCustomXml(const QString& path);

    CustomKey GetCustomKey(const QString& name) const;
    // The decoded bytes as a byte-array QVariant; a null QVariant when the
    // file gives none for the key.
    QVariant GetCustomValue(CustomKey key) const;

    static const QString& FileName();

private:
    QMap<CustomKey, QVariant> m_values;
    QMap<QString, CustomKey> m_keyNames;
};

#endif
