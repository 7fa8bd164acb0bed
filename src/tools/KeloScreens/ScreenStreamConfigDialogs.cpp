#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AudioVideoCompressInfo.h"
#include "CScreenSite.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ScreenWindows.h"
#include "StreamConfig/AdvancedResolutionCfg.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "XRNetSDK.h"

namespace {

// The lobby camera of the demo as the camera settings view holds it: its
// compression record, ability lists and compression document.
struct SDemoCameraCompression {
    LONG login = -1;
    NET_DVR_COMPRESSIONCFG_V30 cfg{};
    std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> ability = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    std::unique_ptr<Kelo7310::AudioVideoCompressInfo> doc;

    SDemoCameraCompression() {
        std::memset(ability.get(), 0, sizeof(*ability));
        NET_DVR_DEVICEINFO_V30 info{};
        login = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Demo12345", &info);
        DWORD returned = 0;
        NET_DVR_GetDVRConfig(login, NET_DVR_GET_COMPRESSCFG_V30, 1, &cfg, sizeof(cfg), &returned);
        NET_DVR_GetDeviceAbility(login, 1024, nullptr, 0, reinterpret_cast<char*>(ability.get()), sizeof(*ability));
        std::vector<char> text(3u * 1024u * 1024u, 0);
        std::string request =
            "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber><VoiceTalkChannelNumber>1"
            "</VoiceTalkChannelNumber><VideoChannelNumber>1</VideoChannelNumber></AudioVideoCompressInfo>";
        NET_DVR_GetDeviceAbility(login, 8, &request[0], static_cast<DWORD>(request.size()), text.data(),
                                 static_cast<DWORD>(text.size() - 1));
        doc = std::make_unique<Kelo7310::AudioVideoCompressInfo>(std::string(text.data()));
    }
    ~SDemoCameraCompression() {
        if (login >= 0) {
            NET_DVR_Logout_V30(login);
        }
    }

    void Fill(AdvancedResolutionCfg& dialog, int stream) {
        dialog.SetTitle(AdvancedResolutionCfg::tr("Advanced Settings"));
        dialog.m_lUserID = login;
        dialog.m_lChannel = 1;
        dialog.m_iStreamIndex = stream;
        dialog.m_struCompressionCfg = cfg;
        dialog.m_pCompressionAbility = ability.get();
        dialog.m_wDevType = 31;
        dialog.m_pCompressInfo = doc.get();
        dialog.SetSupportDrawnFrame(false);
        dialog.ShowCompressionInfo();
    }
};

}  // namespace

// The main stream with a typed bitrate, the document's frame rates, encoding
// and complexity.
QPixmap PictureCameraSettingsAdvanced(CScreenSite&) {
    SDemoCameraCompression camera;
    camera.cfg.struNormHighRecordPara.dwVideoBitrate = 0x80000000u | (3000u << 10);
    // The camera records 25 frames a second, a code the dialog's table
    // lacks: 15 is among those it offers.
    camera.cfg.struNormHighRecordPara.dwVideoFrameRate = 14;
    AdvancedResolutionCfg dialog(nullptr, false);
    camera.Fill(dialog, 0);
    return ScreenDialogShot(dialog);
}

// The event stream: its fixed frame types and interval, shown disabled.
QPixmap PictureCameraSettingsAdvancedEvent(CScreenSite&) {
    SDemoCameraCompression camera;
    camera.cfg.struEventRecordPara.dwVideoFrameRate = 14;
    AdvancedResolutionCfg dialog(nullptr, false);
    camera.Fill(dialog, 2);
    return ScreenDialogShot(dialog);
}

// The copy picker over the demo's first group, two cameras ticked.
QPixmap PictureCameraSettingsCopyTo(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return QPixmap();
    }
    EnsureGroupModel();
    QAbstractItemModel* model = Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel);
    if (model == nullptr) {
        return QPixmap();
    }
    QModelIndex group = model->index(0, 0);
    StreamCfgCopy dialog(nullptr);
    dialog.SetTitle(StreamCfgCopy::tr("Copy to"));
    dialog.AddCamerasToTable(model, group, 0, 0);
    auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_ptableWidgetStream"));
    for (int row = 0; table != nullptr && row < table->GetRowCount() && row < 2; ++row) {
        table->SetCheckState(row, 0, true);
    }
    return ScreenDialogShot(dialog);
}
