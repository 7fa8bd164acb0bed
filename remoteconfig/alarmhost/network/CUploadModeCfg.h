#ifndef YK_CONFIG_ALARMHOST_NETWORK_CUPLOADMODECFG_H
#define YK_CONFIG_ALARMHOST_NETWORK_CUPLOADMODECFG_H

#include <array>
#include <memory>
#include <set>
#include <vector>

#include <QString>

#include "CContextPage.h"
#include "network/UploadModeRules.h"

class QPushButton;

namespace YKConfig {

class Ui_DlgUploadModeCfg;
class CTableViewComboBox;

// How the panel reports to each of its centre groups: the group's channels
// in priority order, what it carries and which reports it uploads. The
// page keeps no record between steps: each step reads the groups from the
// hub's working copies, changes the shown one and stores them back, so
// edits of every group wait there until Apply. A group whose read failed
// is shown disabled and never stored or sent. The groups are batch records
// under their group numbers, read through the hub on every step rather
// than held in slots of the page.
class CUploadModeCfg : public CContextPage {
    Q_OBJECT

public:
    explicit CUploadModeCfg(QWidget* parent = nullptr);
    ~CUploadModeCfg() override;

    bool ShowWnd() override;

    Ui_DlgUploadModeCfg* Form() const { return m_ui.get(); }
    CTableViewComboBox* ChannelBox(int column) const;
    int GroupCount() const { return m_groupCount; }

public slots:
    void OnSlotApply();
    void OnGroupCenterChanged(int index = -1);
    void OnUploadReportChanged();
    void OnReportModeChanged(const QString& text, int row, int column);

private:
    using Records = std::array<ReportCentreRecord, UploadModeRules::kMaxGroups>;

    void InitUIControl();
    void SaveGoupCenter(int group);
    void RefreshReportMode(Records& records, int changed);
    void GetExistReportMode(const Records& records, std::set<int>& used) const;
    void UpdateReportModeComboBox(const Records& records, const std::set<int>& used, int changed);
    // The channel value named `text`; -1 when no name is.
    static int GetIndexByChannelText(const QString& text);
    // The groups that were read, from the hub's working copies, each at its
    // own index; false (and the read message) when the hub refused.
    bool ReadGroups(Records& records);
    bool StoreGroups(Records& records);
    bool IsRead(int group) const;
    SUploadModeForm FormOfWidgets() const;
    void ShowReadFailure();
    void UpdateApply();

    std::unique_ptr<Ui_DlgUploadModeCfg> m_ui;
    std::array<CTableViewComboBox*, UploadModeRules::kChannelColumns> m_channelBoxes{};
    std::array<int, UploadModeRules::kMaxGroups> m_conditions{};
    int m_groupCount = 0;
    int m_zoneCount = 0;
    int m_currentGroup = -1;
    // Group numbers of the groups the hub holds, in group order; only they
    // are read, stored and sent after the visit's first read.
    std::vector<int> m_readGroups;
    bool m_hasZones = false;
    bool m_hasNonZone = false;
    bool m_hasSend = false;
};

}  // namespace YKConfig

#endif
