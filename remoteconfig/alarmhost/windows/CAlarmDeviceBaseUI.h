#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEBASEUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEBASEUI_H

#include <memory>
#include <utility>
#include <vector>

#include "DeviceConfig/HostedPageTable.h"
#include "Window/CMainWindow.h"

class QShowEvent;
class Ui_AlarmDeviceConfigUI;

namespace YKConfig {

class CAlarmDeviceBaseIntegratedUI;

// The base of the alarm panel windows (configuration, operation, status):
// the page tree of the window's kind, a header above the page stack and
// the page factory the kind chooses. Each show has the hub parse the
// panel's capabilities on its ability thread; once they are parsed, the
// tree keeps only what the panel offers and the first page opens.
class CAlarmDeviceBaseUI : public CMainWindow {
    Q_OBJECT

public:
    explicit CAlarmDeviceBaseUI(QWidget* parent);
    ~CAlarmDeviceBaseUI() override;

    // Binds the window to the login and loads its tree; 0 for a negative
    // login, without hub, without memory for the page factory, or when the
    // hub cannot read the panel's device information.
    virtual int Init(int loginId, const char* userName) = 0;
    // Trims the tree to the parsed capabilities and opens the first page.
    virtual void InitUIControl() = 0;

    // Removes the items first .. count-1 of the group that the panel does
    // not offer, and the group when none is left.
    void doControlTreeItemVisible(int group, int first, int count);
    // The first offered item of first .. count-1, or -1.
    int GetFirstVisibleItemID(int group, int first, int count);

    // The hub's after-parse callback, on its ability thread.
    static void CallBackAfterParseAbility(void* user);

    // Shows the row's page where this window's tree places it, as a click
    // on its entry does, also when the panel took the entry from the tree;
    // false when the window has no place for it or could not make it.
    bool ShowPage(EHostedPage id);

    // How often the end of ability parsing has been handled.
    int ParseEndRuns() const { return m_iParseEndRuns; }
    CAlarmDeviceBaseIntegratedUI* PageFactory() const { return m_pIntegratedUI.get(); }
    Ui_AlarmDeviceConfigUI* Form() const { return m_ui.get(); }

signals:
    void SignalParseAbilityEnd();

public slots:
    void ClickDeviceConfigSlot(int iID, int iParentID);
    void OnParseAbilityEnd();

protected:
    // The items of each group the kind trims, in group order.
    using GroupTable = std::vector<std::pair<int, int>>;

    void showEvent(QShowEvent* event) override;

    // Makes a page factory of the window's kind; null without memory.
    using FactoryMaker = CAlarmDeviceBaseIntegratedUI* (*)();

    // The steps of Init every kind shares, with the kind's tree type.
    int InitAlarmWindow(int loginId, const char* userName, int treeType, FactoryMaker make);
    // Trims the groups of the table and opens the first item of group 0.
    void TrimTree(const GroupTable& groups);

private:
    // Tree and pages take no input while the ability thread parses the
    // documents the pages read.
    void SetParsing(bool parsing);
    // The counts the documents state beyond what their records hold, told
    // in one box: the pages take each at its bound and say nothing.
    void TellOverstatedCounts();
    // The entry's header and page; false when it has no page.
    bool ShowEntry(int group, int item);

    std::unique_ptr<Ui_AlarmDeviceConfigUI> m_ui;
    std::unique_ptr<CAlarmDeviceBaseIntegratedUI> m_pIntegratedUI;
    int m_iParseEndRuns = 0;
};

}  // namespace YKConfig

#endif
