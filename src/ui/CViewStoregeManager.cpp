#include "CViewStoregeManager.h"

#include "CBaseFrame.h"
#include "CPageHost.h"
#include "Public/CUiSingleton.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/struFrameTypeData.h"

#include "Public/CSingleton.h"
#include "Public/GuiUtility.h"

#include <QCoreApplication>

using qKelo7310::struFrameTypeData;

const FieldInfo struView_Fields[] = {
    {"Control\nPanel", "Control-Panel.png", "", "Control Panel", "ico_Control-Panel.png", 1},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View", "ico_Main-View.png", 2},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View(2)", "ico_Main-View.png", 16},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View(3)", "ico_Main-View.png", 17},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View(4)", "ico_Main-View.png", 18},
    {"Emap\nView", "Map-View.png", "Map-View_hover.png", "Emap View", "ico_Map-View.png", 3},
    {"Event\nSearch", "Event-Search.png", "Event-Search_hover.png", "Event Search", "ico_Event-Search.png", 4},
    {"Playback", "PlayBack.png", "PlayBackHover.png", "Playback", "PlayBackTab.png", 5},
    {"Camera\nImport", "Stream-Import.png", "Stream-Import_hover.png", "Camera Import", "ico_Stream-Import.png", 6},
    {"Local\nLog Search", "Local-log-search.png", "Local-log-search_hover.png", "Local Log Search",
     "ico_Local-log-search.png", 7},
    {"User\nManagement", "User-Management.png", "User-Management_hover.png", "User Management",
     "ico_User-Management.png", 8},
    {"Device\nManagement", "DVR-Management.png", "DVR-Management_hover.png", "Device Management",
     "ico_DVR-Management.png", 9},
    {"NVR\nManagement", "NVR-Management.png", "NVR-Management_hover.png", "NVR Management", "ico_NVR-Management.png",
     10},
    {"Stream\nMedia Server", "Streaming-Media-Servers.png", "", "Stream Media Server", "ico_Stream-media-servers.png",
     11},
    {"Camera\nConfiguration", "Stream-Config.png", "Stream-Config_hover.png", "Camera Configuration",
     "ico_Stream-Config.png", 13},
    {"System\nOption", "System-Option.png", "System-Option_hover.png", "System Option", "ico_System-Option.png", 14},
    {"Alarm\nEvent", "AlarmEvent.png", "                          ", "Alarm Event", "ico_AlarmEvent.png", 15},
    {"", "", "", "", "", -1},
};

namespace {

constexpr int kTableRows = 17;
const int kMainViewTypes[] = {struFrameTypeData::MainView, struFrameTypeData::MainView2, struFrameTypeData::MainView3,
                              struFrameTypeData::MainView4};

}  // namespace

CViewStoregeManager::~CViewStoregeManager() { Clear(); }

void CViewStoregeManager::StoreView(CBaseFrame* page) {
    for (const QPointer<CBaseFrame>& view : m_views) {
        if (view == page) {
            return;
        }
    }
    m_views.append(page);
}

void CViewStoregeManager::RemoveViewByType(CBaseFrame* page) {
    for (int i = 0; i < m_views.size(); ++i) {
        if (m_views.at(i) == page) {
            m_views.remove(i);
            return;
        }
    }
}

CBaseFrame* CViewStoregeManager::GetViewByType(int type) const {
    for (const QPointer<CBaseFrame>& view : m_views) {
        if (!view.isNull() && view->GetType() == type) {
            return view;
        }
    }
    return nullptr;
}

CBaseFrame* CViewStoregeManager::CreatViewByType(int type) {
    if (CBaseFrame* page = GetViewByType(type)) {
        return page;
    }
    return m_host == nullptr ? nullptr : m_host->MakePage(type);
}

const FieldInfo* CViewStoregeManager::GetFieldInfos(int index) const {
    return index == 0 ? &struView_Fields[0] : nullptr;
}

int CViewStoregeManager::GetInitViewNum() const { return kTableRows; }

void CViewStoregeManager::InitAView(int index) {
    if (index >= 0 && index < kTableRows) {
        CreatViewByType(struView_Fields[index].type);
    }
}

void CViewStoregeManager::InitViews() {
    for (const FieldInfo* row = struView_Fields; row->type != -1; ++row) {
        CreatViewByType(row->type);
    }
}

const FieldInfo* CViewStoregeManager::FindRow(int type) const {
    for (const FieldInfo* row = struView_Fields; row->type != -1; ++row) {
        if (row->type == type) {
            return row;
        }
    }
    return nullptr;
}

QString CViewStoregeManager::GetTabNameByType(int type) const {
    const FieldInfo* row = FindRow(type);
    if (row == nullptr) {
        return QString();
    }
    // A customised title is a context the translations may not hold: the
    // name then stays as the table gives it.
    const QByteArray context = qKelo7310::GetWindowTitle().toLatin1();
    const QByteArray source = row->tabName.toLocal8Bit();
    return QCoreApplication::translate(context.constData(), source.constData());
}

QString CViewStoregeManager::GetTabIconByType(int type) const {
    const FieldInfo* row = FindRow(type);
    return row == nullptr ? QString() : QStringLiteral(":images/Tab/") + row->tabIcon;
}

QString CViewStoregeManager::GetItemIconByType(int type) const {
    const FieldInfo* row = FindRow(type);
    return row == nullptr ? QString() : row->itemIcon;
}

QString CViewStoregeManager::GetItemHoverIconByType(int type) const {
    const FieldInfo* row = FindRow(type);
    return row == nullptr ? QString() : row->itemHoverIcon;
}

void CViewStoregeManager::ShowView(int type) {
    CreatViewByType(type);
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    const auto frameType = static_cast<struFrameTypeData::FrameType>(type);
    int window = restore->FindValue(frameType);
    if (window < 0) {
        window = 0;
    }
    restore->SetCurrentValue(window, frameType);
    // No frame under the number (before the main window exists or after it
    // is gone): there is nowhere to show the page.
    QWidget* frame = restore->GetWndById(window);
    if (frame != nullptr && m_host != nullptr) {
        m_host->ShowPageInFrame(frame, type);
    }
}

void CViewStoregeManager::ShowSystemOptionWidget(int tab) {
    QWidget* frame = CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(0);
    if (frame != nullptr && m_host != nullptr) {
        m_host->OpenSystemOption(frame, tab);
    }
}

int CViewStoregeManager::GetRealMainViewType() const {
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    for (int type : kMainViewTypes) {
        if (restore->FindValue(static_cast<struFrameTypeData::FrameType>(type)) == 0) {
            return type;
        }
    }
    for (int type : kMainViewTypes) {
        if (restore->FindValue(static_cast<struFrameTypeData::FrameType>(type)) < 0) {
            return type;
        }
    }
    return struFrameTypeData::MainView;
}

void CViewStoregeManager::Clear() {
    int i = 0;
    while (i < m_views.size()) {
        CBaseFrame* page = m_views.at(i);
        if (page == nullptr) {
            ++i;
            continue;
        }
        const int before = m_views.size();
        // The page's destructor takes its entry out, so the walk stays put.
        delete page;
        if (m_views.size() == before) {
            ++i;
        }
    }
    m_views.clear();
}

QVector<CBaseFrame*> CViewStoregeManager::Views() const {
    QVector<CBaseFrame*> views;
    for (const QPointer<CBaseFrame>& view : m_views) {
        if (!view.isNull()) {
            views.append(view);
        }
    }
    return views;
}
