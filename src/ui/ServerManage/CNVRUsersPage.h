#ifndef KELO_UI_CNVRUSERSPAGE_H
#define KELO_UI_CNVRUSERSPAGE_H

#include <QCoreApplication>

#include "XRNetSDK.h"

class CNVRConfigNotices;
class CNVRConfigSession;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}
namespace Kelo7310 {
class CNVRMgr;
}

// The users page: the server's accounts as the login may see them (every
// account, only its own, or none; the rules live in CNVRUserTable), edited
// in the account dialog straight into the working table. The table is read
// at the first visit, since Save's privilege check looks into it.
class CNVRUsersPage {
    Q_DECLARE_TR_FUNCTIONS(CNVRConfig)

public:
    CNVRUsersPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices,
                  QWidget* window, Kelo7310::CNVRMgr& servers);

    void Visit();
    void Show();
    void Add();
    void Modify();
    void Delete();
    void SelectionChanged();
    void Save();

private:
    // Runs the account dialog on `entry` with an edit kind; true when the
    // operator confirmed and `entry` holds the edited account.
    bool RunDialog(int kind, NET_DVR_USER_INFO_V30& entry);
    void ShowRow(int row, int index, bool added);
    void SetButtons(bool add, bool modify, bool remove);
    // The entry of the table's current row, -1 when there is none or its
    // name matches no account.
    int CurrentEntry() const;

    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
    QWidget* m_window;
    Kelo7310::CNVRMgr& m_servers;
    // A CNVRUserTable::Mode, decided at the first fill, and the login's own
    // entry in own-account mode.
    int m_mode = 0;
    int m_ownIndex = -1;
};

#endif
