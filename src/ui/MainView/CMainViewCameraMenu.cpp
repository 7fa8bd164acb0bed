#include "MainView/CMainViewCameraMenu.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "CViewStoregeManager.h"
#include "MainView/CMainViewFullScreen.h"
#include "MainView/CStreamStateWnd.h"
#include "MainView/MainViewLookups.h"
#include "Public/CSingleton.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/struFrameTypeData.h"
#include "StreamConfig/CStreamConfig.h"
#include "playback/MainViewBusiness.h"

#include <QCoreApplication>

#include <utility>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using qKelo7310::struFrameTypeData;

namespace {

QString MenuText(const char* text) { return QCoreApplication::translate("CMainViewMulit", text); }

}  // namespace

CMainViewCameraMenu::CMainViewCameraMenu(CMainViewFullScreen* fullScreen, ClientRestoreMgr* frames,
                                         std::function<QPoint()> stateSpot, QWidget* dialogs)
    : m_fullScreen(fullScreen), m_frames(frames), m_stateSpot(std::move(stateSpot)), m_dialogs(dialogs) {}

void CMainViewCameraMenu::SetStateWindow(CStreamStateWnd* window) { m_stateWindow = window; }

void CMainViewCameraMenu::ShowState(const CHandle<CStream>& stream) {
    if (stream.Empty() || m_stateWindow == nullptr) {
        return;
    }
    const QPoint pos = m_stateSpot();
    m_stateWindow->SetHStream(stream);
    if (!m_stateWindow->StartUpdate()) {
        unsigned kind = 0;
        unsigned code = 0;
        m_stateWindow->GetLastError(kind, code);
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowLastErrorInfo(kind, code, QString(), MenuText("Get stream state failed."), m_dialogs);
        }
    }
    m_stateWindow->move(pos);
    m_stateWindow->raise();
    m_stateWindow->show();
}

void CMainViewCameraMenu::ShowStateOf(unsigned int streamKey) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (MainViewFindCamera(streamKey, group, stream)) {
        ShowState(stream);
    }
}

bool CMainViewCameraMenu::IsConfigInSameFrame(int pageType) const {
    const int config = m_frames->FindValue(struFrameTypeData::CameraConfiguration);
    const int page = m_frames->FindValue(static_cast<struFrameTypeData::FrameType>(pageType));
    return (config >= 0 && config == page) || (config < 0 && page == 0);
}

void CMainViewCameraMenu::ShowConfigOf(unsigned int streamKey, int pageType) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (!MainViewFindCamera(streamKey, group, stream) ||
        !g_VerifyPrivilege(Kelo7310::tagPermissionData::CameraConfiguration, stream, m_dialogs,
                           qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ShowView(struFrameTypeData::CameraConfiguration);
    if (auto* config = qobject_cast<CStreamConfig*>(pages->GetViewByType(struFrameTypeData::CameraConfiguration))) {
        config->ChangeToStream(stream);
    }
    if (IsConfigInSameFrame(pageType) && m_fullScreen->IsFullScreen()) {
        m_fullScreen->Exit();
    }
}

void CMainViewCameraMenu::SyncTimeOf(unsigned int streamKey) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (MainViewFindCamera(streamKey, group, stream) && CheckDeviceTime(stream, m_dialogs)) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInformationAtScreenRightBottom(MenuText("Synchronize time successful."), m_dialogs, false);
        }
    }
}
