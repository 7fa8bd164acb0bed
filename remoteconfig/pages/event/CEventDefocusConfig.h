#ifndef YK_CONFIG_PAGES_EVENT_CEVENTDEFOCUSCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTDEFOCUSCONFIG_H

#include <memory>
#include <set>

#include "EventAbility.h"
#include "RecordSlot.h"
#include "event/CEventChannelPage.h"

class QPushButton;

namespace YKConfig {

class Ui_EventDefocusCfg;

// The defocus detection page of one channel: whether the device reports a
// picture gone out of focus, what it does then (linkage, among it a focus
// action) and which alarm outputs it triggers. The channel page host makes
// it once and hands it the hub, the event capability and the channel.
//
// The setting is the channel's item of the batch setting 3364; "Apply"
// stores the form into the hub's working copy and sends it at once. An item
// whose read failed is reported once when the page loads and never written:
// "Apply" stays disabled until a load reads it.
class CEventDefocusConfig : public CEventChannelPage {
    Q_OBJECT

public:
    CEventDefocusConfig(int channel, QWidget* parent);
    ~CEventDefocusConfig() override;

    // The event capability of the channel the host shows.
    void SetEventAbility(const EventAbility& ability);
    const EventAbility& GetEventAbility() const { return m_struEventAbility; }
    void SetChannelNo(int channel) override;

    void InitUIControl() override;
    void InitData();
    void BusinessControlDisplay();
    void ShowStreamInfoDefocus(int unused);
    // The form into the working copy; false, nothing written, while the
    // item is unread.
    bool SavePageDefocus();

    Ui_EventDefocusCfg* Form() const { return m_ui.get(); }
    bool ItemRead() const { return m_item.WasRead(); }

public slots:
    void OnDefocusCheckStateChanged();
    void OnSetDefocusAlarmOutState();
    void OnBtnSaveDefocus();

private:
    QString ReadFailureNameOf(int configId) const override;
    QString SaveFailureNameOf(int configId) const override;
    void AimSlots() override;
    SPageRefusal FormFromWidgets() override;
    bool ReadItem(NET_VCA_DEFOCUSPARAM& item);
    void SetLinkageEnabled(bool enabled);
    void ResetTableHeader();
    void FillAlarmOutTable(const std::set<int>& marks);

    std::unique_ptr<Ui_EventDefocusCfg> m_ui;
    int m_iMatrixUserID = -1;
    EventAbility m_struEventAbility;
    bool m_bAbilitySet = false;
    // The channel's item of the batch setting.
    CRecordSlot<DefocusConfig>& m_item;
};

}  // namespace YKConfig

#endif
