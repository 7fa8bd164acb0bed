#ifndef YK_CONFIG_ALARMHOST_OPERATION_CZONELISTOPERATIONPAGE_H
#define YK_CONFIG_ALARMHOST_OPERATION_CZONELISTOPERATIONPAGE_H

#include <map>
#include <vector>

#include "XRNetSDK.h"
#include "operation/CAlarmOperationPage.h"
#include "zonepages/CPaging.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace YKConfig {

class CTableView;
class CZoneOperationViewModel;

// The two operation pages that list zones: the subsystem selector, the
// zones of the chosen subsystem 16 to a page, and their live states in the
// zone model.
class CZoneListOperationPage : public CAlarmOperationPage {
    Q_OBJECT

public:
    static constexpr int kPageSize = 16;

    CZoneOperationViewModel* Model() const { return m_pModel; }
    int CurrentPage() const { return m_iCurrentPage; }

    // A visit: the zones' failed state read is told again at most once.
    bool ShowWnd() override;

public slots:
    void OnSubsystemNoChanged(int index);
    void OnShowFirstPage();
    void OnShowPrevPage();
    void OnShowNextPage();
    void OnShowLastPage();

protected:
    struct SZoneControls {
        QComboBox* selector = nullptr;
        CTableView* table = nullptr;
        QLabel* pageLabel = nullptr;
        QPushButton* first = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
        QPushButton* last = nullptr;
    };

    CZoneListOperationPage(QWidget* parent, bool checkable);
    // The model goes into the table and the paging buttons to their slots.
    void BindZoneControls(const SZoneControls& controls);

    bool HasZoneList() const;
    // The selector refilled from the panel's subsystems without a load per
    // entry; the first is chosen and its zones loaded once. False when the
    // panel lists none.
    bool FillSubsystemSelector();
    void doShowPage();
    // The model's rows for `zones`; a failed state read leaves the state
    // cells blank and is told once a visit.
    void FillZones(const std::vector<int>& zones);
    void UpdatePagingControl();
    // The settings of `zones` as the hub holds them; a zone not read has no
    // entry.
    std::map<int, NET_DVR_ALARMIN_PARAM> ReadZones(const std::vector<int>& zones) const;

    const SZoneControls& Controls() const { return m_controls; }

private:
    void ConnectSelector(bool connectIt);

    CZoneOperationViewModel* m_pModel = nullptr;
    CPaging<int> m_paging{kPageSize};
    int m_iCurrentPage = 0;
    bool m_bCheckable = false;
    bool m_bSelectorConnected = false;
    bool m_bStatusUnreadTold = false;
    SZoneControls m_controls;
};

}  // namespace YKConfig

#endif
