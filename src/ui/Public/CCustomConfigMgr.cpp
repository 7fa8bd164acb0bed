/*
 * Maps the element names of the customisation file to keys and keeps the decoded value of each
 * element it recognises. The constructor fills the name table and then loads the file; afterwards
 * GetCustomValue() answers from memory.
 */
#include "Public/CCustomConfigMgr.h"

#include "Public/CGenericDS.h"
#include "Public/GuiUtility.h"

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
    // Must come before the load: LoadCustomXml() resolves names through this table and would skip
    // every element if it were empty.
    for (const auto& entry : names) {
        m_keyNames.insert(QString::fromLatin1(entry.name), entry.key);
    }
    // No separator is inserted, so the target path has to end with one. The result is not checked:
    // without a readable file the values simply stay empty.
    LoadCustomXml(qKelo7310::GetTargetPath() + FileName());
}

const QString& CCustomConfigMgr::FileName() {
    static const QString name = QStringLiteral("CustomizeTool.xml");
    return name;
}

bool CCustomConfigMgr::LoadCustomXml(const QString& path) {
    CGenericDS root;
    if (!root.LoadXML(path)) {
        return false;
    }
    const int count = root.GetNumberOfChildren();
    for (int i = 0; i < count; ++i) {
        const CGenericDS setting = root.GetChild(i);
        std::string text;
        if (setting.tagName().isEmpty() || !setting.GetValue(text)) {
            continue;
        }
        const CustomKey key = GetCustomKey(setting.tagName());
        if (key == NoKey) {
            continue;
        }
        // Characters outside the Base64 alphabet are skipped, not refused.
        const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromStdString(text));
        // An empty text or a single "0" counts as not given, and a value stored earlier for the
        // key stays. For example, "MA==" decodes to "0" and is skipped, while "MTY=" is stored as
        // "16".
        if (decoded.isEmpty() || decoded == "0") {
            continue;
        }
        m_values.insert(key, QVariant(decoded));
    }
    return true;
}

CCustomConfigMgr::CustomKey CCustomConfigMgr::GetCustomKey(const QString& name) const {
    // The lookup is case-sensitive, and an unknown name yields NoKey.
    return m_keyNames.value(name, NoKey);
}

QVariant CCustomConfigMgr::GetCustomValue(CustomKey key) const { return m_values.value(key, QVariant()); }
