#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICEUSERSPAGE_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICEUSERSPAGE_H

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "CRecordPage.h"
#include "RecordSlot.h"
#include "UserAbility.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QPushButton;
class QWidget;

namespace YKConfig {

class Ui_DeviceWndConfig;

class CRemoteUser;
class CTableView;

// The device window's users page: the device's own accounts, each
// addition, change and removal sent at once. Only a table the last load
// could read is edited; a failed load is named once. It stands in the
// window's stack in place of the form's page; the save's result handling
// stays the window's.
class CDeviceUsersPage : public CRecordPage {
    Q_OBJECT

public:
    struct SWidgets {
        QWidget* page = nullptr;
        CTableView* list = nullptr;
        QPushButton* add = nullptr;
        QPushButton* modify = nullptr;
        QPushButton* remove = nullptr;
    };
    // What the page asks of its window: whether the device has a guest
    // account, the send of the table with the window's result handling
    // (its result, 0 for a failure), the reset of the save results, and
    // the close after the login's own account changed.
    struct SHost {
        std::function<bool()> guestUser;
        std::function<int()> apply;
        std::function<void()> resetSaveResults;
        std::function<void(int handle)> closeWindow;
    };
    // The page's widgets in the device window's form.
    static SWidgets WidgetsOf(const Ui_DeviceWndConfig& ui);
    // The dialogs are the window's children.
    CDeviceUsersPage(QWidget* window, const SWidgets& widgets, SHost host);

    // FALSE when the table cannot be read; the list then stays as it was.
    ZUL_BOOL Read();
    // The visit: the table read again and shown, a failure named.
    bool ShowWnd() override;
    // Fills the list from a table and decides the view and buttons.
    void Show(tagNET_DVR_USER_V40& table);
    void Clear();
    void Reset();

    void Add();
    void Modify();
    void Delete();
    void SelectionChanged();

    bool AllUsersView() const { return m_allUsersView; }
    int OwnSlot() const { return m_ownSlot; }

    // The edited table into the device when the hub's copy differs from
    // the device's: 1 sent, 0 refused, none when nothing was sent.
    std::optional<int> SendTable();
    // The hub's copy is the device's table again.
    void DropEdits();

protected:
    void ShowForm() override;
    // Nothing waits for Apply: each change went out as it was made.
    SPageRefusal FormFromWidgets() override { return SPageRefusal(); }
    SPageSent SendSlots() override { return SPageSent(); }
    bool AfterSend(bool) override { return true; }
    QPushButton* ApplyButton() override { return nullptr; }
    QString ReadFailureName() const override { return tr("user parameters"); }
    bool ReportsLackingAsFailure() const override { return true; }
    QWidget* ReportParent() override { return m_window; }

private:
    // The hub's working copy of the user table in a scratch copy; null when
    // it cannot be read (or held).
    std::unique_ptr<NET_DVR_USER_V40> ReadTable();
    // The edited table into the hub's working copy, to be sent.
    void PutTable(const NET_DVR_USER_V40& table);
    // The device parameters, zero when they cannot be read; false then.
    bool ReadDevice(NET_DVR_DEVICECFG_V40& device);
    void SetRow(int row, const NET_DVR_USER_INFO_V40& user, int slot, bool justAdded);
    // The row of the list's current index, -1 without one.
    int CurrentRow() const;
    // Hands the table, the analog count and the IP channel groups to the
    // dialog and runs it; true when accepted.
    bool RunDialog(CRemoteUser& dialog, const NET_DVR_USER_V40& table, const NET_DVR_DEVICECFG_V40& device);

    QWidget* m_window;
    SWidgets m_widgets;
    SHost m_host;
    CRecordSlot<UserRightV40>& m_table;
    CRecordSlot<SoftHardwareConfig> m_device{nullptr, -1};
    UserAbility m_userAbility;
    // The view of the last fill.
    bool m_allUsersView = false;
    int m_ownSlot = -1;
};

}  // namespace YKConfig

#endif
