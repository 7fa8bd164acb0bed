#ifndef YK_CONFIG_PAGES_EVENT_CEVENTDEFOCUSCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTDEFOCUSCONFIG_H

#include <memory>
#include <set>
#include <vector>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "EventAbility.h"
#include "event/CEventBatchItem.h"
#include "event/CEventLinkagePanel.h"

class QCheckBox;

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
class CEventDefocusConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CEventDefocusConfig(int channel, QWidget* parent);
    ~CEventDefocusConfig() override;

    // The event capability of the channel the host shows.
    void SetEventAbility(const EventAbility& ability);
    const EventAbility& GetEventAbility() const { return m_struEventAbility; }
    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;
    // The window's context: its hub, and how the page speaks and reaches
    // the previews.
    void SetPageContext(const CPageContext& context) override;

    void InitUIControl();
    void InitData();
    void BusinessControlDisplay();
    void ShowStreamInfoDefocus(int unused);
    // The form into the working copy; false, nothing written, while the
    // item is unread.
    bool SavePageDefocus();

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    Ui_EventDefocusCfg* Form() const { return m_ui.get(); }
    bool ItemRead() const { return m_item.WasRead(); }

public slots:
    void OnDefocusCheckStateChanged();
    void OnSetDefocusAlarmOutState();
    void OnBtnSaveDefocus();

private:
    typedef CEventLinkageRules::EBox EBox;

    bool ReadItem(NET_VCA_DEFOCUSPARAM& item);
    void SetLinkageEnabled(bool enabled);
    void SetTableEnabled(bool enabled);
    void ResetTableHeader();
    void FillAlarmOutTable(const std::set<int>& marks);
    std::vector<int> CheckedOutputs() const;
    void ShowLastError(const QString& record, bool get);

    std::unique_ptr<Ui_EventDefocusCfg> m_ui;
    CPageContext m_context;
    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    int m_iDeviceType = -1;
    int m_iMatrixUserID = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    EventAbility m_struEventAbility;
    bool m_bAbilitySet = false;
    CEventBatchItem<DefocusConfig> m_item;
};

}  // namespace YKConfig

#endif
