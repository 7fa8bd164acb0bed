#ifndef YK_CONFIG_PAGES_EVENT_CEVENTCHANNELPAGE_H
#define YK_CONFIG_PAGES_EVENT_CEVENTCHANNELPAGE_H

#include <vector>

#include <QString>

#include "CBaseDlgWithChannel.h"
#include "event/CEventLinkagePanel.h"

class QKeyEvent;
class QPushButton;

namespace YKConfig {

// What every per-channel event page of the host keeps alike: the channel
// shown (given at construction, replaced by each SetChannelNo), the channels
// a copy may reach, the device type read at each show, the linkage panel,
// and its record slots pointed at the channel shown. A visit reads the
// wanted slots once and names the first failure; a slot whose read failed
// is never sent, and Apply stays off while nothing of the channel was read.
// The save sends the shown channel's read slots in order, each even when
// unchanged (the device may hold other bytes than the hub's copy), and
// stops at the first refused one; no reboot is asked after it.
class CEventChannelPage : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CEventChannelPage(int channel, QWidget* parent);

    // Shows the stored channel again.
    bool ShowWnd() override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override { InitUIControl(); }
    // The controls' blank state; a page without one keeps its controls.
    virtual void InitUIControl() {}

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int GetDeviceType() const { return m_iDeviceType; }
    // The host shows the page again after reading its camera list; a list
    // that lacks IP channel groups it could not read is told here, and the
    // page's own failed reads of those groups are then not told again
    // until the next showing.
    void BeginHostedVisit(bool listGroupsUnread);

protected:
    // The slots stand for the channel shown and are read: true when every
    // wanted one was.
    bool VisitChannel();
    // Called between pointing the slots at the channel and reading them,
    // for a slot addressed by more than the channel.
    virtual void AimSlots() {}
    int HubHandle() const;
    // A bare error code would not say which record of the page failed.
    void ShowLastError(const QString& record, bool get);
    // A read of IP channel groups, as many as the device states, failed:
    // told once per showing, however many groups failed.
    void TellGroupsUnread();
    // The local alarm output list could not be read for the linkage table:
    // told once per showing, however often the table is filled.
    void TellOutputsUnread();
    // The alarm output box and table show only on a device with outputs;
    // false without a hub.
    bool ShowOutputsOffered(QWidget* box, QWidget* table);
    // The alarm output table takes clicks.
    void SetTableEnabled(bool enabled) { m_panel.SetOutputsEnabled(enabled); }

    // The page's own "Apply", which the visit enables.
    void SetApplyButton(QPushButton* apply) { m_pApply = apply; }
    QPushButton* ApplyButton() override { return m_pApply; }
    QWidget* ReportParent() override { return parentWidget(); }
    bool ReportsLackingAsFailure() const override { return true; }
    bool SendsUnchanged() const override { return true; }
    bool AfterSend(bool) override { return true; }
    // Return, Enter and Select press the page's "Apply", which may do more
    // than the save.
    void keyPressEvent(QKeyEvent* e) override;

    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    int m_iDeviceType = -1;

private:
    QPushButton* m_pApply = nullptr;
    bool m_bGroupsUnreadTold = false;
    bool m_bOutputsUnreadTold = false;
};

}  // namespace YKConfig

#endif
