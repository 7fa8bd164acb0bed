#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICEUSERSPAGE_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICEUSERSPAGE_H

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QString>

#include "CPageContext.h"
#include "UserAbility.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QPushButton;
class QWidget;

namespace YKConfig {

class Ui_DeviceWndConfig;

class CRemoteUser;
class CTableView;

// The device window's users page: the device's own accounts (config id
// 22), each addition, change and removal sent at once. Only a table the
// last load could read is edited. It works over the widgets of the
// window's form; the save and its result handling stay the window's.
class CDeviceUsersPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    struct SWidgets {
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

    void SetPageContext(const CPageContext& context) { m_context = context; }
    // FALSE when the table cannot be read; the list then stays as it was.
    ZUL_BOOL Read();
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

private:
    // The hub's working copy of the user table in a scratch copy; null when
    // it cannot be read (or held).
    std::unique_ptr<NET_DVR_USER_V40> ReadTable();
    void SetRow(int row, const NET_DVR_USER_INFO_V40& user, int slot, bool justAdded);
    // The row of the list's current index, -1 without one.
    int CurrentRow() const;
    // Hands the table, the analog count and the IP channel groups to the
    // dialog and runs it; true when accepted.
    bool RunDialog(CRemoteUser& dialog, const NET_DVR_USER_V40& table, const NET_DVR_DEVICECFG_V40& device);

    QWidget* m_window;
    SWidgets m_widgets;
    SHost m_host;
    CPageContext m_context;
    UserAbility m_userAbility;
    // The view of the last fill, and whether the last load read the table
    // (only then are accounts added, changed or removed).
    bool m_allUsersView = false;
    int m_ownSlot = -1;
    bool m_tableRead = false;
};

}  // namespace YKConfig

#endif
