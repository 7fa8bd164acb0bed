#ifndef YK_CONFIG_FRAME_CONFIGFILEMANAGER_H
#define YK_CONFIG_FRAME_CONFIGFILEMANAGER_H

class QTextCodec;

namespace YKConfig {

// The library's process-wide settings holder, reached through
// CSingleton<ConfigFileManager>::Instance() and kept until process
// exit, so settings that the host hands over survive cleanups.
class ConfigFileManager {
public:
    ConfigFileManager();
    ConfigFileManager(const ConfigFileManager&) = delete;
    ConfigFileManager& operator=(const ConfigFileManager&) = delete;

    // The library knows one 8-bit code page, the machine's locale encoding,
    // and hands it out for the client's texts and the device's alike.
    QTextCodec* GetLocaleCodec() const { return m_codec; }
    QTextCodec* GetDeviceCodec() const { return m_codec; }

private:
    QTextCodec* m_codec;
};

}  // namespace YKConfig

#endif
