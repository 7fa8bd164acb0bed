/*
 * Turns a page type into a page widget and passes requests to show one on to the frame that holds
 * the pages. Install hands one shared table to the page registry, which then calls back through
 * the CPageHost interface. The table has no data members of its own: it neither remembers nor
 * deletes a page it has made.
 */
#include "Frame/CPageTable.h"

#include "AlarmEvent/CAlarmEvent.h"
#include "AlarmEvent/CEventSearch.h"
#include "CBaseFrame.h"
#include "CViewStoregeManager.h"
#include "DeviceManage/CDeviceManage.h"
#include "DeviceManage/CImportStream.h"
#include "ElectronicMap/CElectronicMap.h"
#include "Frame/CBaseDragFrame.h"
#include "Frame/CControlPanelFrame.h"
#include "LocalLog/CLocalLogWidget.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "Public/struFrameTypeData.h"
#include "ServerManage/CNVRManage.h"
#include "ServerManage/CSMSManage.h"
#include "StreamConfig/CStreamConfig.h"
#include "Users/CUserManagement.h"
#include "playback/CPlayBackWidget.h"

#include "Public/CSingleton.h"

using qKelo7310::struFrameTypeData;

namespace {

// The page registers itself while it is built; a constructor that throws
// releases the memory and leaves no entry behind.
template <class Page>
CBaseFrame* MakePageOf() {
    return new Page(nullptr);
}

}  // namespace

// The static is built on the first call and lasts until the program ends, so the registry's
// pointer to it stays valid while the program runs. A second call hands over the same table.
void CPageTable::Install() {
    static CPageTable table;
    Kelo7310::CSingleton<CViewStoregeManager>::Instance()->SetPageHost(&table);
}

CBaseFrame* CPageTable::MakePage(int type) {
    switch (type) {
        case struFrameTypeData::ControlPanel:
            return MakePageOf<CControlPanelFrame>();
        case struFrameTypeData::EmapView:
            return MakePageOf<CElectronicMap>();
        case struFrameTypeData::EventSearch:
            return MakePageOf<CEventSearch>();
        case struFrameTypeData::Playback:
            return MakePageOf<CPlayBackWidget>();
        case struFrameTypeData::CameraImport:
            return MakePageOf<CImportStream>();
        case struFrameTypeData::LocalLog:
            return MakePageOf<CLocalLogWidget>();
        case struFrameTypeData::UserManagement:
            return MakePageOf<CUserManagement>();
        case struFrameTypeData::DeviceManagement:
            return MakePageOf<CDeviceManage>();
        case struFrameTypeData::StorageServer:
            return MakePageOf<CNVRManage>();
        case struFrameTypeData::StreamMediaServer:
            return MakePageOf<CSMSManage>();
        case struFrameTypeData::CameraConfiguration:
            return MakePageOf<CStreamConfig>();
        case struFrameTypeData::AlarmEvent:
            return MakePageOf<CAlarmEvent>();
        // These four are fetched, not built: the type is passed on so that the container can tell
        // them apart.
        case struFrameTypeData::MainView:
        case struFrameTypeData::MainView2:
        case struFrameTypeData::MainView3:
        case struFrameTypeData::MainView4:
            return Kelo7310::CSingleton<CMainViewContainer>::Instance()->GetMainView(type);
        // An unknown type yields null, so a new page type needs a case here before it can be
        // shown.
        default:
            return nullptr;
    }
}

// A frame that is null or no CBaseDragFrame fails the cast, and the request is dropped without a
// sign to the caller.
void CPageTable::ShowPageInFrame(QWidget* frame, int type) {
    if (auto* pages = qobject_cast<CBaseDragFrame*>(frame)) {
        pages->ShowPageByType(type);
    }
}

void CPageTable::OpenSystemOption(QWidget* frame, int tab) {
    if (auto* pages = qobject_cast<CBaseDragFrame*>(frame)) {
        pages->OnOpenSystem(tab);
    }
}
