#ifndef YK_CONFIG_PAGEKIT_CONFIGFILEMANAGER_H
#define YK_CONFIG_PAGEKIT_CONFIGFILEMANAGER_H

#include <QIcon>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

class QTextCodec;

// One entry of the host's page list: the page's sub id and its group id, as
// the page tree numbers them.
struct YK_REM_TreeItem {
    int32_t iNodeID;
    int32_t iParentID;
};
static_assert(sizeof(YK_REM_TreeItem) == 8, "two 32-bit ids");

namespace YKConfig {

class ConfigFileEditor;

// The library's process-wide settings holder, reached through
// CSingleton<ConfigFileManager>::Instance() and kept until process exit, so
// the settings file is read once and what the host hands over survives
// cleanups. The file "YMRemConfig.xml" is installed with the library; the
// library only changes the texts of its Language and DefaultFilePath
// elements, never adds one.
class ConfigFileManager {
public:
    // Which display list of the settings file GetShowItems reads.
    enum ShowItemType {
        DeviceShowItems = 0,
        AlarmDeviceConfigShowItems = 1,
        DecoderShowItems = 2,
    };

    ConfigFileManager();
    ~ConfigFileManager();
    ConfigFileManager(const ConfigFileManager&) = delete;
    ConfigFileManager& operator=(const ConfigFileManager&) = delete;

    // The library knows one 8-bit code page, the machine's locale encoding,
    // and hands it out for the client's texts and the device's alike.
    QTextCodec* GetLocaleCodec() const { return m_codec; }
    QTextCodec* GetDeviceCodec() const { return m_codec; }

    // The locale of the library's windows and date widgets; it follows the
    // stored language at each SetConfigLocale.
    QLocale GetConfigLocale() const { return m_locale; }
    void SetConfigLocale();

    // The stored language text ("English" when the file has none).
    QString GetLanguageType() const;
    // Takes one of the 25 language texts in any letter case and stores it as
    // given; the translators follow at the next initialisation. False for
    // any other text.
    bool SetLanguageType(const QString& language);

    // The folder offered for configuration files; made (one level) when
    // missing.
    QString GetDefaultFilePath() const;
    bool SetDefaultFilePath(const QString& folder);

    // The texts of one display list of the settings file.
    QStringList GetShowItems(int type) const;

    // The size and icon the host gives the library's windows.
    void SetWndWidth(int width) { m_wndWidth = width; }
    int GetWndWidth() const { return m_wndWidth; }
    void SetWndHeight(int height) { m_wndHeight = height; }
    int GetWndHeight() const { return m_wndHeight; }
    void SetWinIcon(const QIcon& icon) { m_winIcon = icon; }
    QIcon GetWinIcon() const { return m_winIcon; }

    // What the preview windows of the pages hand to the host when it plays.
    void SetStreamCallBack(void* callback) { m_streamCallBack = callback; }
    void* GetStreamCallBack() const { return m_streamCallBack; }
    void SetDrawCallBack(void* callback) { m_drawCallBack = callback; }
    void* GetDrawCallBack() const { return m_drawCallBack; }
    void SetUserDate(void* user) { m_userData = user; }
    void* GetUserDate() const { return m_userData; }
    // 1: the host plays through its callbacks; 0: the pages play themselves.
    void SetPlayMode(int mode) { m_playMode = mode; }
    int GetPlayMode() const { return m_playMode; }

    // The host's page list: with the flag set the items become the only
    // pages shown; without it they are added to the pages hidden. One list
    // is in force at a time.
    void SetConfigItem(const QList<YK_REM_TreeItem>& items, int showOnly);
    // True with the show-only list; false with the hide list (maybe empty).
    bool GetConfigItem(QList<YK_REM_TreeItem>& items) const;
    void ClearConfigItem();

private:
    ConfigFileEditor* m_pEditor = nullptr;
    QLocale m_locale;
    QTextCodec* m_codec;
    void* m_streamCallBack = nullptr;
    void* m_drawCallBack = nullptr;
    void* m_userData = nullptr;
    int m_playMode = 0;
    int m_wndHeight = 600;
    int m_wndWidth = 800;
    QIcon m_winIcon;
    QList<YK_REM_TreeItem> m_showOnlyItems;
    QList<YK_REM_TreeItem> m_hideItems;
};

}  // namespace YKConfig

#endif
