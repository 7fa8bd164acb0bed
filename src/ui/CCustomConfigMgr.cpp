#include "CCustomConfigMgr.h"

#include "ConfigXmlRead.h"
#include "Public/GuiUtility.h"

#include <QDomElement>

CCustomConfigMgr::CCustomConfigMgr() {
    static const struct {
        const char* name;
        CustomKey key;
    } names[] = {
        {"logochnetu", LogoChnetu},
        {"eye", Eye},
        {"abouticon", AboutIcon},
        {"appname", AppName},
        {"version", Version},
        {"helpdoc", HelpDoc},
        {"maxusers", MaxUsers},
        {"maxgroups", MaxGroups},
        {"maxgroupstreams", MaxGroupStreams},
        {"maxstreams", MaxStreams},
        {"maxmedias", MaxMedias},
        {"maxpcnvrs", MaxPcNvrs},
        {"maxdecodes", MaxDecodes},
        {"maxencodes", MaxEncodes},
        {"maxmemry", MaxMemry},
        {"maxroadtrafficdevice", MaxRoadTrafficDevice},
    };
    for (const auto& entry : names) {
        m_keyNames.insert(QString::fromLatin1(entry.name), entry.key);
    }
    LoadCustomXml(qKelo7310::GetTargetPath() + FileName());
}

const QString& CCustomConfigMgr::FileName() {
    static const QString name = QStringLiteral("CustomizeTool.xml");
    return name;
}

bool CCustomConfigMgr::LoadCustomXml(const QString& path) {
    return qKelo7310::ReadConfigXmlFile(path, [this](const QDomElement& setting) {
        if (setting.tagName().isEmpty()) {
            return;
        }
        const QDomText text = qKelo7310::FirstConfigXmlText(setting);
        if (text.isNull()) {
            return;
        }
        const CustomKey key = GetCustomKey(setting.tagName());
        if (key == NoKey) {
            return;
        }
        // Characters outside the Base64 alphabet are skipped, not refused.
        const QByteArray decoded = QByteArray::fromBase64(text.data().toLatin1());
        if (decoded.isEmpty() || decoded == "0") {
            return;
        }
        m_values.insert(key, QVariant(decoded));
    });
}

CCustomConfigMgr::CustomKey CCustomConfigMgr::GetCustomKey(const QString& name) const {
    return m_keyNames.value(name, NoKey);
}

QVariant CCustomConfigMgr::GetCustomValue(CustomKey key) const { return m_values.value(key, QVariant()); }
