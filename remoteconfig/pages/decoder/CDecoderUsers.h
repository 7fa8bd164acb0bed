#ifndef YK_CONFIG_PAGES_DECODER_CDECODERUSERS_H
#define YK_CONFIG_PAGES_DECODER_CDECODERUSERS_H

#include <memory>

#include <QByteArray>

#include "decoder/CDecoderPage.h"

namespace YKConfig {

class CRemoteUser;
class Ui_DecoderUsersPage;

// The decoder's accounts: an administrator sees and manages every one, any
// other login sees and changes only its own. Every add, modify and delete
// goes to the device at once through the hub's user table; a refused write
// gives up the hub's edits and leaves the list as it was. Changing or
// deleting the logged-in account closes the window, whose login the device
// then drops. The page has no Apply of its own.
class CDecoderUsers : public CDecoderPage {
    Q_OBJECT

public:
    explicit CDecoderUsers(QWidget* parent);
    ~CDecoderUsers() override;

    bool ShowWnd() override;
    // The list from the table last read or written.
    void ShowUsers();
    void OnSelectionChanged();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    // Sends the hub's table when it holds edits; 0 for success or nothing
    // to send. A refused send gives up the hub's edits and, with `report`,
    // says "Saving failed.".
    int WriteUsers(bool report);

    bool AllUsersView() const { return m_allUsersView; }
    int OwnUserIndex() const { return m_ownUserIndex; }
    const NET_DVR_USER_V30& Users() const;

protected:
    void ShowForm() override { ShowUsers(); }
    SPageRefusal FormFromWidgets() override { return {}; }
    // Each operation writes at once: a save has nothing left to send.
    SPageSent SendSlots() override { return {}; }
    QString ReadFailureName() const override;

private:
    // The hub's table as it stands, null (told) when it cannot be read.
    std::unique_ptr<NET_DVR_USER_V30> ReadHubUsers();
    // The user dialog over the hub's table; true when it was accepted.
    bool RunUserDialog(CRemoteUser& dialog, const NET_DVR_USER_V30& table, const NET_DVR_DEVICECFG_V40& device);
    // Puts the edited table into the hub and sends it; true when the
    // device took it.
    bool WriteTable(const NET_DVR_USER_V30& table);
    QByteArray LoginNameBytes() const;
    int CurrentUserRow() const;
    void SetUserRow(int row, const NET_DVR_USER_INFO_V30& user, int slot, bool afterEdit, bool justAdded);

    std::unique_ptr<Ui_DecoderUsersPage> m_ui;
    CRecordSlot<UserRight>& m_users;
    bool m_allUsersView = false;
    int m_ownUserIndex = -1;
};

}  // namespace YKConfig

#endif
