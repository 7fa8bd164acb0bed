#ifndef YK_CONFIG_FRAME_CDEVICECONFIG_H
#define YK_CONFIG_FRAME_CDEVICECONFIG_H

#include <map>
#include <string>

#include "Window/CMainWindow.h"

class QShowEvent;
class QStackedWidget;

namespace YKConfig {

class CConfigTreeView;

// The configuration window of encoders and recorders (window kind 0): the
// page tree of its kind, trimmed by the host's page lists, beside the page
// area. It binds the device login in its hub, and once shown the hub fetches
// the device's capabilities while the tree shows that it waits.
class CDeviceConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CDeviceConfig(QWidget* parent);
    // Waits for the capability fetch: it reports to this window.
    ~CDeviceConfig() override;

    // Binds the login (and user name) in the window and its hub, rebuilds
    // the page tree and forgets any matrix login and slot.
    void SetUserID(int loginId, const char* userName);
    void SetMatrixUserID(int matrixLoginId);
    void SetSlotNum(int slot);
    void SetStreamKeys(std::map<int, std::string> keys);
    // 1 once the device parameters (config id 8) could be read; 0 without a
    // hub or when the device does not answer.
    int ShowDeviceInfo();

    int GetUserID() const { return m_lUserID; }
    int GetMatrixUserID() const { return m_lMatrixUserID; }
    int GetSlotNum() const { return m_iSlotNum; }
    int GetDeviceType() const { return m_iDeviceType; }
    CConfigTreeView* GetTreeView() const { return m_pTreeView; }
    QStackedWidget* GetPageArea() const { return m_pPageArea; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTreeItemClicked(int id, int groupId);
    void OnAbilityParsed();

private:
    // Called on the fetching thread.
    static void AfterParse(void* window);
    void LoadPageTree();

    CConfigTreeView* m_pTreeView = nullptr;
    QStackedWidget* m_pPageArea = nullptr;
    int m_lUserID = -1;
    int m_lMatrixUserID = -1;
    int m_iSlotNum = -1;
    int m_iDeviceType = -1;
};

}  // namespace YKConfig

#endif
