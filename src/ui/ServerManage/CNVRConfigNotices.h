#ifndef KELO_UI_CNVRCONFIGNOTICES_H
#define KELO_UI_CNVRCONFIGNOTICES_H

#include <QString>

#include "XRNetSDK.h"

class CErrorInfoMgr;
class CNVRConfigSession;
class QWidget;

namespace Kelo7310 {
class CNVRMgr;
}

// How the pages of a storage server's configuration window tell the
// operator what happened: toasts at the screen's corner (failures also go to
// the event list), a failure about the server led by the server's name.
class CNVRConfigNotices {
public:
    CNVRConfigNotices(QWidget* window, const CNVRConfigSession& session, Kelo7310::CNVRMgr& servers,
                      CErrorInfoMgr& errors);

    // The server's nick name as the list page shows it; empty when the
    // login names no server any more.
    QString ServerName() const;
    void Failure(const QString& text) const;
    // "<name> <text>".
    void ServerFailure(const QString& text) const;
    void Success(const QString& text) const;

    // Whether the SDK's last error means the login lacks the right.
    static bool IsNoRightError(DWORD error);
    // "Error code is N." with the SDK's explanation, for a failure that is
    // not a missing right.
    QString SdkErrorText(DWORD error) const;

private:
    QWidget* m_window;
    const CNVRConfigSession& m_session;
    Kelo7310::CNVRMgr& m_servers;
    CErrorInfoMgr& m_errors;
};

#endif
