#include "ClientConfigMgr.h"

#include "ClientConfig.h"
#include "ConfigXmlRead.h"

#include <QDomElement>
#include <QDomNodeList>
#include <QTextCodec>

ClientConfigMgr::ClientConfigMgr()
    // Qt 5 has no codec named "System"; the locale codec is what that name
    // stood for.
    : m_localeCodec(QTextCodec::codecForLocale()), m_defaultDBToolName(QStringLiteral("DerUzeApp")) {}

ClientConfigMgr::~ClientConfigMgr() { Clear(); }

bool ClientConfigMgr::LoadConfigXml(const QString& path) {
    return qKelo7310::ReadConfigXmlFile(path, [this](const QDomElement& setting) {
        ClientConfig* config = new ClientConfig;
        config->SetKey(setting.tagName());
        const QDomNodeList values = setting.elementsByTagName(QStringLiteral("Value"));
        if (!values.isEmpty()) {
            config->SetValue(qKelo7310::FirstConfigXmlText(values.at(0).toElement()).data());
        }
        m_configs.append(config);
    });
}

QString ClientConfigMgr::GetKey(int index) const {
    switch (index) {
        case 0:
            return QStringLiteral("Translator");
        case 1:
            return QStringLiteral("LogLevel");
        case 2:
            return QStringLiteral("VersionType");
        case 3:
            return QStringLiteral("DBToolName");
        default:
            return QString();
    }
}

ClientConfig* ClientConfigMgr::GetClientConfig(int index) const {
    const QString key = GetKey(index);
    if (key.isNull()) {
        return nullptr;
    }
    for (ClientConfig* config : m_configs) {
        if (config->GetKey() == key) {
            return config;
        }
    }
    return nullptr;
}

QTextCodec* ClientConfigMgr::GetLocaleCodec() const { return m_localeCodec; }

QTextCodec* ClientConfigMgr::GetDeviceCodec() const {
    const ClientConfig* translator = GetClientConfig(0);
    // A text that is not a number reads as 0; a negative number compares as a
    // large unsigned one and selects the locale codec.
    const unsigned language = translator == nullptr ? 0u : static_cast<unsigned>(translator->GetValue().toInt());
    if (language > 1u) {
        return m_localeCodec;
    }
    return QTextCodec::codecForName("GBK");
}

const QString& ClientConfigMgr::GetDBToolName() const {
    const ClientConfig* tool = GetClientConfig(3);
    return tool == nullptr ? m_defaultDBToolName : tool->GetValue();
}

void ClientConfigMgr::Clear() {
    qDeleteAll(m_configs);
    m_configs.clear();
}
