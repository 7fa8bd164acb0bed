#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEBASEUI_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEBASEUI_H

#include "Window/CMainWindow.h"

class QStackedWidget;

namespace YKConfig {

class CConfigTreeView;

// The base of the alarm-host windows (configuration, operation, status):
// the page tree of the window's kind beside its page area.
class CAlarmDeviceBaseUI : public CMainWindow {
    Q_OBJECT

public:
    CAlarmDeviceBaseUI(QWidget* parent, int treeType);
    ~CAlarmDeviceBaseUI() override;

    // False for a negative login or without hub; otherwise binds the login
    // and user name in the hub (no matrix) and loads the page tree.
    virtual bool Init(int loginId, const char* userName) = 0;

    int GetUserID() const { return m_lUserID; }
    int GetTreeType() const { return m_iTreeType; }

protected:
    bool InitAlarmWindow(int loginId, const char* userName);

private slots:
    void OnAbilityParsed();

private:
    // Called on the fetching thread.
    static void AfterParse(void* window);

    CConfigTreeView* m_pTreeView = nullptr;
    QStackedWidget* m_pPageArea = nullptr;
    int m_iTreeType;
    int m_lUserID = -1;
};

}  // namespace YKConfig

#endif
