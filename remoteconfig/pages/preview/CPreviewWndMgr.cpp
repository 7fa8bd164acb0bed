#include "preview/CPreviewWndMgr.h"

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "RecordSlot.h"
#include "VideoPicAbility.h"
#include "YKRemOutputDebug.h"
#include "request/CCapabilityApp.h"

namespace YKConfig {

namespace {

// Local to its function, so the frame may install it while the library's
// other static objects are still being made.
CPreviewWndMgr::HubLookup& InstalledHubLookup() {
    static CPreviewWndMgr::HubLookup lookup;
    return lookup;
}

CDevConfigUnify* PreviewMgrHub(int handle) {
    const CPreviewWndMgr::HubLookup& lookup = InstalledHubLookup();
    return lookup ? lookup(handle) : nullptr;
}

void PreviewMgrRefresh(CStreamPreviewWnd* preview, CDevConfigUnify* hub) {
    preview->SetUserID(hub->GetUserID());
    preview->SetStreamKeys(hub->GetStreamKyes());
    preview->SetDeviceType(hub->GetDeviceType());
}

// The preview keeps its logo frame hidden until it is told to show it: the
// frame loads with the channel's other frames, but only the manager knows
// whether the channel has a logo at all. A logo that is off, or never read,
// leaves the frame hidden, like a name or date that is not shown.
void PreviewMgrShowLogo(CStreamPreviewWnd* preview, const NET_DVR_LOGO_OVERLAYCFG& logo) {
    constexpr int kLogoSlot = CPreviewShapeModel::kOsdSlots - 1;
    preview->SetRectDisplay(kLogoSlot, logo.byEnable == 1);
}

// The channel's picture settings, on the heap: they are tens of kilobytes.
// A failed read leaves them zeroed, and the preview draws none of them.
std::unique_ptr<NET_DVR_PICCFG_V40> PreviewMgrPicture(CDevConfigUnify* hub, int channel) {
    auto slot = std::make_unique<CRecordSlot<PictureV40Config>>(hub, channel);
    slot->Read();
    return std::make_unique<NET_DVR_PICCFG_V40>(slot->Get());
}

}  // namespace

CPreviewWndMgr::CPreviewWndMgr() = default;

void CPreviewWndMgr::SetHubLookup(HubLookup lookup) { InstalledHubLookup() = std::move(lookup); }

CPreviewWndMgr::~CPreviewWndMgr() { m_mapPreWnd.clear(); }

CStreamPreviewWnd* CPreviewWndMgr::Existing(int handle) const {
    const auto it = m_mapPreWnd.find(handle);
    return it == m_mapPreWnd.end() ? nullptr : it->second.data();
}

CStreamPreviewWnd* CPreviewWndMgr::GetPreWndByHandle(int handle) {
    CDevConfigUnify* hub = PreviewMgrHub(handle);
    if (hub == nullptr) {
        return nullptr;
    }
    if (CStreamPreviewWnd* preview = Existing(handle)) {
        PreviewMgrRefresh(preview, hub);
        return preview;
    }
    auto* preview = new (std::nothrow) CStreamPreviewWnd(nullptr);
    if (preview == nullptr) {
        CPageContext().SetLastError(0, CYKRemErrorCode::NoMemory);
        return nullptr;
    }
    PreviewMgrRefresh(preview, hub);
    m_mapPreWnd[handle] = preview;
    return preview;
}

void CPreviewWndMgr::PlayStart(int handle, QWidget* host) {
    if (CStreamPreviewWnd* preview = GetPreWndByHandle(handle)) {
        preview->PlayStart(host);
    }
}

void CPreviewWndMgr::PlayStop(int handle) {
    if (CStreamPreviewWnd* preview = GetPreWndByHandle(handle)) {
        preview->PlayStop();
    }
}

int CPreviewWndMgr::SetChannelNo(int handle, int channel) {
    CStreamPreviewWnd* preview = GetPreWndByHandle(handle);
    return preview != nullptr ? preview->SetChannelNo(channel) : 0;
}

int CPreviewWndMgr::GetChannelNo(int handle) {
    CStreamPreviewWnd* preview = GetPreWndByHandle(handle);
    return preview != nullptr ? preview->GetChannelNo() : -1;
}

void CPreviewWndMgr::ReadOsdSettings(CDevConfigUnify* hub, int channel, NET_DVR_SHOWSTRING_V30& strings,
                                     NET_DVR_LOGO_OVERLAYCFG& logo) {
    // Failed reads leave the zeroed records: the preview shows nothing. A
    // device that offers no text overlays is never asked for them.
    if (hub->GetBasicAbility().m_software.ShowStringNumber != 0) {
        CRecordSlot<ShowStringConfig> overlays(hub, channel);
        if (overlays.Read().ok()) {
            strings = overlays.Get();
        }
    }
    logo = NET_DVR_LOGO_OVERLAYCFG{};
    logo.dwSize = 36;
    VideoPicAbility ability;
    unsigned int error = 0;
    CCapabilityApp::GetVideoPicAbility(ability, error, hub->GetUserID(), channel, std::string());
    if (ability.logoOverlay.m_bCapable) {
        CRecordSlot<CLogoOverLayConfig> overlay(hub, channel);
        if (overlay.Read().ok()) {
            logo = overlay.Get();
        } else {
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "NET_DVR_GET_LOGO_OVERLAYCFG failed on SetDrawPrivaceAreaAndOSDParam.");
        }
    }
}

int CPreviewWndMgr::InitDrawFunctionAndControl(int handle, bool enable, CStreamPreviewWnd::DrawModeType mode) {
    CDevConfigUnify* hub = PreviewMgrHub(handle);
    if (hub == nullptr) {
        return 0;
    }
    CStreamPreviewWnd* preview = GetPreWndByHandle(handle);
    if (preview == nullptr) {
        return 0;
    }
    const std::unique_ptr<NET_DVR_PICCFG_V40> picture = PreviewMgrPicture(hub, preview->GetChannelNo());
    switch (mode) {
        case CStreamPreviewWnd::DRAW_MODE_MOTION:
            preview->SetDrawMotionAreaParam(enable, *picture);
            break;
        case CStreamPreviewWnd::DRAW_MODE_TAMPER:
            preview->ShowDrawTamperAreaParam(enable, *picture);
            break;
        case CStreamPreviewWnd::DRAW_MODE_PRIVACY:
        case CStreamPreviewWnd::DRAW_MODE_OSD: {
            NET_DVR_SHOWSTRING_V30 strings{};
            NET_DVR_LOGO_OVERLAYCFG logo{};
            ReadOsdSettings(hub, preview->GetChannelNo(), strings, logo);
            preview->SetDrawPrivaceAreaAndOSDParam(enable, *picture, strings, logo);
            PreviewMgrShowLogo(preview, logo);
            break;
        }
        default:
            break;
    }
    preview->SetRegisterDrawFun(mode);
    // The OSD positions and privacy masks and the backlight area stay
    // editable whatever the page's switch says.
    preview->m_bEditable = mode == CStreamPreviewWnd::DRAW_MODE_PRIVACY || mode == CStreamPreviewWnd::DRAW_MODE_OSD ||
                                   mode == CStreamPreviewWnd::DRAW_MODE_BACKLIGHT
                               ? true
                               : enable;
    return 1;
}

void CPreviewWndMgr::DrawAreaOSD(int handle) {
    CDevConfigUnify* hub = PreviewMgrHub(handle);
    if (hub == nullptr) {
        return;
    }
    CStreamPreviewWnd* preview = GetPreWndByHandle(handle);
    if (preview == nullptr) {
        return;
    }
    const std::unique_ptr<NET_DVR_PICCFG_V40> picture = PreviewMgrPicture(hub, preview->GetChannelNo());
    NET_DVR_SHOWSTRING_V30 strings{};
    NET_DVR_LOGO_OVERLAYCFG logo{};
    ReadOsdSettings(hub, preview->GetChannelNo(), strings, logo);
    preview->DrawAreaOSD(*picture, strings, logo);
    PreviewMgrShowLogo(preview, logo);
}

void CPreviewWndMgr::DrawATMRect(int handle, QRect rect) {
    if (CStreamPreviewWnd* preview = GetPreWndByHandle(handle)) {
        preview->SetATMRect(rect);
    }
}

void CPreviewWndMgr::GetATMRect(int handle, QRect& rect) {
    if (CStreamPreviewWnd* preview = GetPreWndByHandle(handle)) {
        rect = preview->GetATMRect();
    }
}

void CPreviewWndMgr::SetLineVector(int handle, QVector<tagKELO_LINE_EX>& lines) {
    CStreamPreviewWnd* preview = Existing(handle);
    if (preview != nullptr && !lines.isEmpty()) {
        preview->SetLineStruct(lines);
    }
}

void CPreviewWndMgr::SetPolygonVector(int handle, QVector<tagKELO_POLYGON_EX>& polygons) {
    CStreamPreviewWnd* preview = Existing(handle);
    if (preview != nullptr && !polygons.isEmpty()) {
        preview->SetPolygonStruct(polygons);
    }
}

QVector<tagKELO_LINE_EX> CPreviewWndMgr::GetLineVector(int handle) {
    QVector<tagKELO_LINE_EX> lines;
    if (CStreamPreviewWnd* preview = Existing(handle)) {
        preview->GetLineInfo(lines);
    }
    return lines;
}

QVector<tagKELO_POLYGON_EX> CPreviewWndMgr::GetPolygonVector(int handle) {
    QVector<tagKELO_POLYGON_EX> polygons;
    if (CStreamPreviewWnd* preview = Existing(handle)) {
        preview->GetPolygonInfo(polygons);
    }
    return polygons;
}

intptr_t CPreviewWndMgr::GetPlayWndID(int handle) const {
    CStreamPreviewWnd* preview = Existing(handle);
    return preview != nullptr ? preview->GetPlayWndId() : 0;
}

int CPreviewWndMgr::DelPreWndByHandle(int handle) {
    const auto it = m_mapPreWnd.find(handle);
    if (it != m_mapPreWnd.end()) {
        delete it->second.data();
        m_mapPreWnd.erase(it);
    }
    return 1;
}

int CPreviewWndMgr::DelAllPreWnd() {
    // Deleting a preview stops its video, which may call into the host:
    // the map is taken over first, so nothing met there sees it half done.
    std::map<int, QPointer<CStreamPreviewWnd>> previews;
    previews.swap(m_mapPreWnd);
    for (auto& entry : previews) {
        delete entry.second.data();
    }
    return 1;
}

}  // namespace YKConfig
