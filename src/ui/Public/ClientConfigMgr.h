#ifndef KELO_UI_CLIENTCONFIGMGR_H
#define KELO_UI_CLIENTCONFIGMGR_H

#include "Public/CSingleton.h"

#include <QString>
#include <QVector>

class ClientConfig;
class QTextCodec;

// The installation settings of "Setup.xml" and the two text codecs of the
// client, reached through Kelo7310::CSingleton<ClientConfigMgr>::Instance().
// The settings are loaded once at start-up on the GUI thread and only read
// afterwards; the codecs are read from any thread.
class ClientConfigMgr {
public:
    ClientConfigMgr();
    ~ClientConfigMgr();
    ClientConfigMgr(const ClientConfigMgr&) = delete;
    ClientConfigMgr& operator=(const ClientConfigMgr&) = delete;

    // Appends one setting per child element of the root, in file order; false,
    // with nothing added, when the file cannot be read or parsed.
    bool LoadConfigXml(const QString& path);

    // 0 "Translator", 1 "LogLevel", 2 "VersionType", 3 "DBToolName",
    // 4 "DefaultDDNSServer"; a null string for any other index.
    QString GetKey(int index) const;
    // The first setting whose key is GetKey(index); null when there is none.
    // Valid until Clear().
    ClientConfig* GetClientConfig(int index) const;

    // Texts of the operating system and of the client's own files.
    QTextCodec* GetLocaleCodec() const;
    // Texts exchanged with devices: "GBK" unless the language number
    // (Translator, as unsigned) is above 1, then the locale codec.
    QTextCodec* GetDeviceCodec() const;

    const QString& GetDBToolName() const;

    // Forgets every setting; the codecs and the default tool name stay.
    void Clear();

private:
    QVector<ClientConfig*> m_configs;
    QTextCodec* m_localeCodec;
    QString m_defaultDBToolName;
};

#endif
