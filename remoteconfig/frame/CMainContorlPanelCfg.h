#ifndef YK_CONFIG_FRAME_CMAINCONTORLPANELCFG_H
#define YK_CONFIG_FRAME_CMAINCONTORLPANELCFG_H

#include <array>
#include <memory>

#include "DeviceConfig/HostedPageTable.h"
#include "Window/CMainWindow.h"

class QShowEvent;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CDevConfigUnify;
class Ui_MainContorlPanelCfg;

// The window of a matrix's main control panel (window kind 7), opened by
// the matrix window over its own hub: the matrix's information, user, log,
// maintenance, network, NAT, Ethernet channel, alarm and time pages, each
// made on its first visit. The hub stays the matrix window's.
class CMainContorlPanelCfg : public CMainWindow {
    Q_OBJECT

public:
    enum { kPageCount = 10 };

    explicit CMainContorlPanelCfg(QWidget* parent);
    // Waits for a capability parse that a show of this panel started and
    // takes the panel's callback off the hub: the hub outlives the panel.
    ~CMainContorlPanelCfg() override;

    // Before the panel is shown: the lent hub, bound to the main board
    // itself, with this panel's after-parse callback. The page made with
    // the panel then reads through it.
    void SetDevConfigUnify(CDevConfigUnify* hub);
    void InitUI();
    // 0 when the page could not be made (reported), else 1, also for a
    // number outside 0-9, which does nothing.
    int ChangePage(int page);
    // The page of the id under its header, made on the first visit; false
    // when the panel hosts no such page or it cannot be made (reported).
    bool ShowPage(EHostedPage id);
    int ChangePageToSystem(int item);
    int ChangePageToNetwork(int item);
    int ChangePageToAlarm(int item);
    // The hub's end-of-parsing callback, on the hub's thread.
    static void AfterParseAbility(void* window);

    CDevConfigUnify* LentHub() const { return m_pHub; }
    // The page of the number once made, else null.
    QWidget* Page(int page) const;
    int ControlDisplayRuns() const { return m_iControlDisplayRuns; }
    Ui_MainContorlPanelCfg* Form() const { return m_ui.get(); }

signals:
    void SignalReboot();
    void SiganlParseAbilityStart();
    void SiganlParseAbilityEnd();

public slots:
    void ClickMainPanelConfigSlot(int iID, int iParentID);
    void OnRebootMatrix();
    void ControlDisplay();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int ShowPageAt(int group, int item);
    SPageHost Host();

    std::unique_ptr<Ui_MainContorlPanelCfg> m_ui;
    CDevConfigUnify* m_pHub = nullptr;
    std::array<CBaseDlgWithBusiness*, kPageCount> m_pages{};
    int m_iControlDisplayRuns = 0;
};

}  // namespace YKConfig

#endif
