#ifndef YK_CONFIG_PAGES_EVENT_CSMARTRULELIST_H
#define YK_CONFIG_PAGES_EVENT_CSMARTRULELIST_H

#include <cstdint>

#include "CRecordPage.h"
#include "RecordSlot.h"
#include "event/CSmartRuleListRules.h"

class QCheckBox;

namespace YKConfig {

class CComboBox;
class CTableView;

// The line crossing or the intrusion rules of one camera, as the device
// keeps them: the camera picked above, whether its detection is on and a
// table of the rules switched on. The list only shows what the device
// holds: nothing is edited here, so nothing is ever sent.
class CSmartRuleList : public CRecordPage {
    Q_OBJECT

public:
    using EKind = CSmartRuleListRules::EKind;

    CSmartRuleList(EKind kind, QWidget* parent);
    ~CSmartRuleList() override;

    // Lists the window's cameras and shows the picked one's rules.
    bool ShowWnd() override;
    EKind Kind() const { return m_kind; }
    int CurrentChannel() const { return m_channel; }

public slots:
    void OnChangeChannel(int index);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return {}; }
    QString ReadFailureName() const override;

private:
    // The table as it stands when the camera's record could not be read.
    void ClearRules();
    // The camera list lacks the IP cameras: told with the error of its
    // failed read.
    void TellListUnread(uint64_t error);

    EKind m_kind;
    int m_channel = -1;
    CComboBox* m_cameras = nullptr;
    QCheckBox* m_enabled = nullptr;
    CTableView* m_rules = nullptr;
    CRecordSlot<TraversingPlane>& m_lines;
    CRecordSlot<EnterRegion>& m_regions;
};

}  // namespace YKConfig

#endif
