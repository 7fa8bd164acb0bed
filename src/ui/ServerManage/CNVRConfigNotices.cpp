#include "ServerManage/CNVRConfigNotices.h"

#include <QObject>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "ServerManage/CNVRConfigSession.h"

namespace {

// The SDK's last errors that mean the login lacks the right.
constexpr DWORD kNvrNoRightErrors[] = {2, 13};

}  // namespace

CNVRConfigNotices::CNVRConfigNotices(QWidget* window, const CNVRConfigSession& session, Kelo7310::CNVRMgr& servers,
                                     CErrorInfoMgr& errors)
    : m_window(window), m_session(session), m_servers(servers), m_errors(errors) {}

QString CNVRConfigNotices::ServerName() const {
    try {
        Kelo7310::CHandle<Kelo7310::CNVR> nvr = m_servers.FindNVRByUserID(m_session.loginId);
        if (nvr.Empty()) {
            return QString();
        }
        // The list page stores the nick name in the local code page.
        return qKelo7310::ConvertToUnicode(nvr->GetNVRData().Name, false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

void CNVRConfigNotices::Failure(const QString& text) const {
    // The service is the program's; a window pictured or tested without it
    // tells nothing.
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, m_window);
    }
}

void CNVRConfigNotices::ServerFailure(const QString& text) const { Failure(ServerName() + QLatin1Char(' ') + text); }

void CNVRConfigNotices::Success(const QString& text) const {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, m_window, false);
    }
}

bool CNVRConfigNotices::IsNoRightError(DWORD error) {
    for (DWORD code : kNvrNoRightErrors) {
        if (code == error) {
            return true;
        }
    }
    return false;
}

QString CNVRConfigNotices::SdkErrorText(DWORD error) const {
    return QObject::tr("Error code is %1.").arg(error) + m_errors.GetXRNetSDKErrorInfo(error);
}
