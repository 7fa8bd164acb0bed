#ifndef YK_CONFIG_FRAME_CONFIGFILEMANAGER_H
#define YK_CONFIG_FRAME_CONFIGFILEMANAGER_H

#include <QIcon>
#include <QLocale>
#include <QString>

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

    // The locale of the library's dialogs and date widgets.
    QLocale GetConfigLocale() const { return m_locale; }

    // The size and icon the host gives the library's windows.
    void SetWndWidth(int width) { m_wndWidth = width; }
    int GetWndWidth() const { return m_wndWidth; }
    void SetWndHeight(int height) { m_wndHeight = height; }
    int GetWndHeight() const { return m_wndHeight; }
    void SetWinIcon(const QIcon& icon) { m_winIcon = icon; }
    QIcon GetWinIcon() const { return m_winIcon; }

    // The language text the next initialisation loads ("English" until one
    // is set); only the 25 texts the library knows are taken, in any letter
    // case, and kept as given.
    QString GetLanguageType() const;
    bool SetLanguageType(const QString& language);

    // The folder the library offers for files it saves.
    QString GetDefaultFilePath() const { return m_defaultFilePath; }
    bool SetDefaultFilePath(const QString& folder);

private:
    QTextCodec* m_codec;
    QLocale m_locale;
    int m_wndWidth = 0;
    int m_wndHeight = 0;
    QIcon m_winIcon;
    QString m_language;
    QString m_defaultFilePath;
};

}  // namespace YKConfig

#endif
