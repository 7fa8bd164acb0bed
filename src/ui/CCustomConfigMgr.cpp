#include "CCustomConfigMgr.h"

#include "Public/GuiUtility.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>

CCustomConfigMgr::CCustomConfigMgr()
{
    static const struct {
        const char* name;
        CustomKey key;
    } names[] = {
        {"logochnetu", LogoChnetu}, {"eye", Eye}, {"abouticon", AboutIcon},
        {"appname", AppName}, {"version", Version}, {"helpdoc", HelpDoc},
        {"maxusers", MaxUsers}, {"maxgroups", MaxGroups}, {"maxgroupstreams", MaxGroupStreams},
        {"maxstreams", MaxStreams}, {"maxmedias", MaxMedias}, {"maxpcnvrs", MaxPcNvrs},
        {"maxdecodes", MaxDecodes}, {"maxencodes", MaxEncodes}, {"maxmemry", MaxMemry},
        {"maxroadtrafficdevice", MaxRoadTrafficDevice},
    };
    for (const auto& entry : names) {
        m_keyNames.insert(QString::fromLatin1(entry.name), entry.key);
    }
    LoadCustomXml(qKelo7310::GetTargetPath() + FileName());
}

const QString& CCustomConfigMgr::FileName()
{
    static const QString name = QStringLiteral("CustomizeTool.xml");
    return name;
}

bool CCustomConfigMgr::LoadCustomXml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        return false;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName().isEmpty()) {
            continue;
        }
        QDomText text;
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (node.isText()) {
                text = node.toText();
                break;
            }
        }
        if (text.isNull()) {
            continue;
        }
        const CustomKey key = GetCustomKey(child.tagName());
        if (key == NoKey) {
            continue;
        }
        // Characters outside the Base64 alphabet are skipped, not refused.
        const QByteArray decoded = QByteArray::fromBase64(text.data().toLatin1());
        if (decoded.isEmpty() || decoded == "0") {
            continue;
        }
        m_values.insert(key, QVariant(decoded));
    }
    return true;
}

CCustomConfigMgr::CustomKey CCustomConfigMgr::GetCustomKey(const QString& name) const
{
    return m_keyNames.value(name, NoKey);
}

QVariant CCustomConfigMgr::GetCustomValue(CustomKey key) const
{
    return m_values.value(key, QVariant());
}
