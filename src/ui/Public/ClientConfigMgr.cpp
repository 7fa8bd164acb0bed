#include "Public/ClientConfigMgr.h"

#include "Public/CGenericDS.h"
#include "Public/ClientConfig.h"

#include <QTextCodec>

ClientConfigMgr::ClientConfigMgr()
    // Qt 5 has no codec named "System"; the locale codec is what that name
    // stood for.
    : m_localeCodec(QTextCodec::codecForLocale()), m_defaultDBToolName(QStringLiteral("DerUzeApp")) {}

ClientConfigMgr::~ClientConfigMgr() { Clear(); }

bool ClientConfigMgr::LoadConfigXml(const QString& path) {
    CGenericDS root;
    if (!root.LoadXML(path)) {
        return false;
    }
    const int count = root.GetNumberOfChildren();
    for (int i = 0; i < count; ++i) {
        const CGenericDS setting = root.GetChild(i);
        auto* config = new ClientConfig;
        config->SetKey(setting.tagName());
        std::string value;
        setting.GetChildByName("Value").GetValue(value);
        config->SetValue(QString::fromStdString(value));
        m_configs.append(config);
    }
    return true;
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
        case 4:
            return QStringLiteral("DefaultDDNSServer");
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
