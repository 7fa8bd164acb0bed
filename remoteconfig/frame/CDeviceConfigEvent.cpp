// The event and image groups of the device configuration window: the
// channel page host's kinds, the table's pages among them, and the alarm
// input operations no control of the window starts.
#include "CDeviceConfig.h"

#include <cstring>
#include <vector>

#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "DeviceArrayConfigRows.h"
#include "DeviceConfigRows.h"
#include "DeviceConfig/AlarmInRecordConvert.h"
#include "DeviceTypePredicates.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "alarm/CAlarmAction.h"
#include "event/CChannelConfig.h"
#include "preview/CStreamConfig.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kEventGroup = 2;
const int kImageGroup = 16;
// The image group's item of the stream page's picture half.
const int kImagePictureItem = 2;
const int kTempAlarmSchedule = 260;
const int kIPDeviceSegments = 4;
const int kFirstAnalogChannelAt = 125;
// Settings the event switches read.
// The device parameters, whose first analogue channel the action dialog
// numbers its recording channels from.
const int kDeviceRecordId = 8;
const int kExceptionId = 12;
const int kAlarmInId = 14;
const int kAlarmOutId = 13;
const int kIPParaId = 27;
const int kIPAlarmOutId = 19;
// The bytes of a whole setting of the hub, tables of records included.
size_t HubRecordBytes(int configId) {
    if (const SDeviceConfigRow* row = FindDeviceConfigRow(configId)) {
        return row->size;
    }
    if (const SDeviceArrayConfigRow* row = FindDeviceArrayConfigRow(configId)) {
        return static_cast<size_t>(row->entrySize) * static_cast<size_t>(row->entries);
    }
    return 0;
}

}  // namespace

CBaseDlgWithBusiness* CDeviceConfig::ChannelHost(bool reInit) {
    if (CBaseDlgWithBusiness* host = HostedPage<CBaseDlgWithBusiness>(EHostedPage::ChannelHost)) {
        return host;
    }
    CBaseDlgWithBusiness* made = MakeHostedPage(EHostedPage::ChannelHost, CPageContext(GetDevConfigUnify()), this);
    auto* host = dynamic_cast<CChannelConfig*>(made);
    if (host == nullptr) {
        delete made;
        Context().SetLastError(0, CYKRemErrorCode::NoMemory);
        Inform(tr("Memory is not enough."));
        return nullptr;
    }
    m_hostedPages[EHostedPage::ChannelHost] = host;
    if (reInit) {
        host->ReInit();
    }
    m_ui->m_pStackedWidget->addWidget(host);
    // The two pages follow each other's camera only when both exist now.
    if (CStreamConfig* stream = HostedPage<CStreamConfig>(EHostedPage::Stream)) {
        connect(host, &CChannelConfig::CurrentChanNoChangeSig, stream, &CStreamConfig::OnSetCurrentChannelNO);
        connect(stream, &CStreamConfig::CurrentChanNoChangeSig, host, &CChannelConfig::OnSetCurrentChannelNO);
    }
    return host;
}

void CDeviceConfig::ShowHostKind(int kind, const QString& title) {
    auto* host = HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    if (host == nullptr) {
        return;
    }
    if (!title.isEmpty()) {
        SetHeader(title);
    }
    m_ui->m_pStackedWidget->setCurrentWidget(host);
    host->ChangeToPage(static_cast<CChannelConfig::CHANNEL_PAGE_ENUM>(kind));
}

// The channel page host's kinds by their items in the event and image
// groups, under their headers; the other items are the table's.
bool CDeviceConfig::ShowHostKindAt(int group, int item) {
    // clang-format off
    static const struct {
        int group;
        int item;
        int kind;
        const char* title;
    } kKinds[] = {
        {kEventGroup, 0, CChannelConfig::MOTION_PAGE, QT_TR_NOOP("Configure motion detection parameters.")},
        {kEventGroup, 1, CChannelConfig::TAMPER_PAGE, QT_TR_NOOP("Configure video tampering parameters.")},
        {kEventGroup, 2, CChannelConfig::VIDEOLOSS_PAGE, QT_TR_NOOP("Configure video loss detection parameters.")},
        {kEventGroup, 6, CChannelConfig::RECORD_SCHEDULE_PAGE, QT_TR_NOOP("Configure record schedule.")},
        {kEventGroup, 10, CChannelConfig::FACE_DETECTION_PAGE, QT_TR_NOOP("Configure face detection parameters.")},
        {kEventGroup, 13, CChannelConfig::AUDIO_EXCEPTION_PAGE,
         QT_TR_NOOP("Configure Audio Exception detection parameters.")},
        {kEventGroup, 14, CChannelConfig::DEFOCUS_PAGE, QT_TR_NOOP("Configure Defocus detection parameters.")},
        {kEventGroup, 16, CChannelConfig::SCENE_CHANGE_PAGE, QT_TR_NOOP("Configure scene detection parameters.")},
        {kImageGroup, 0, CChannelConfig::ENCODE_QUALITY_PAGE,
         QT_TR_NOOP("Configure image quality, resolution and other parameters for the video.")},
        {kImageGroup, 1, CChannelConfig::ENCODE_QUALITY_PAGE,
         QT_TR_NOOP("Configure image quality, resolution and other parameters for the video.")},
        {kImageGroup, 4, CChannelConfig::OSD_PAGE,
         QT_TR_NOOP("Configure display parameters, including OSD, privacy mask, etc.")},
        {kImageGroup, 6, CChannelConfig::ROI_PAGE, nullptr},
    };
    // clang-format on
    for (const auto& entry : kKinds) {
        if (entry.group != group || entry.item != item) {
            continue;
        }
        ShowHostKind(entry.kind, entry.title != nullptr ? tr(entry.title) : QString());
        return true;
    }
    return false;
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent(ZUL_INT32 iIndex) {
    if (ChannelHost(true) == nullptr) {
        return FALSE;
    }
    if (!ShowHostKindAt(kEventGroup, iIndex)) {
        ShowPageAt(kEventGroup, iIndex);
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent_Alarm() { return ShowPage(EHostedPage::Alarm); }

ZUL_BOOL CDeviceConfig::ChangePageToEvent_Email() { return ShowPage(EHostedPage::Email); }

// The e-mail page's visit as its place in the page table makes it.
void CDeviceConfig::ShowEmailSettingsDlg() {
    const SPagePlace* place = HostedPlace(EHostedPage::Email, EHostFamily::Device);
    CBaseDlgWithBusiness* page = HostedPage<CBaseDlgWithBusiness>(EHostedPage::Email);
    if (place == nullptr || !place->visit || page == nullptr) {
        return;
    }
    place->visit(*page, PageHost());
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent_Exception() { return ShowPage(EHostedPage::EventException); }

ZUL_BOOL CDeviceConfig::ChangePageToEvent_AuxAlarm() { return ShowPage(EHostedPage::AuxAlarm); }

ZUL_BOOL CDeviceConfig::ChangePagetoEvent_VQD() { return ShowPage(EHostedPage::VQDManual); }

ZUL_BOOL CDeviceConfig::ChangePageToEvent_VCADetect() { return ShowPage(EHostedPage::VCADetect); }

ZUL_BOOL CDeviceConfig::ChangePageToImage(ZUL_INT32 iIndex) {
    if (ChannelHost(false) == nullptr) {
        return FALSE;
    }
    SetHeader(tr("Configure channel parameters of a device."));
    if (ShowHostKindAt(kImageGroup, iIndex)) {
        return TRUE;
    }
    // Only the stream page's half tells that its page is not there yet.
    const ZUL_BOOL shown = ShowPageAt(kImageGroup, iIndex);
    return iIndex == kImagePictureItem ? shown : TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoCodeDisplay() { return ShowPage(EHostedPage::CodeDisplay); }

// The window hands the action dialog one record of its own kind: the
// table's record is converted, and only its shared fields come back.
void CDeviceConfig::ShowAlarmInActionDlg() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const size_t tableBytes = HubRecordBytes(kAlarmInId);
    if (hub == nullptr || tableBytes < sizeof(NET_DVR_ALARMINCFG_V30)) {
        return;
    }
    std::vector<unsigned char> table(tableBytes, 0);
    hub->GetConfig(kAlarmInId, table.data(), 0);
    const size_t at = sizeof(NET_DVR_ALARMINCFG_V30) * static_cast<size_t>(m_iAlarmInIndex);
    if (at + sizeof(NET_DVR_ALARMINCFG_V30) > table.size()) {
        return;
    }
    NET_DVR_ALARMINCFG_V30 input;
    std::memcpy(&input, table.data() + at, sizeof(input));

    CAlarmAction dialog(this);
    dialog.SetTitle(tr("Alarm In Action Settings"));
    hub->GetConfig(kDeviceRecordId, &dialog.m_struDeviceCfg, 0);
    const int firstChannel = reinterpret_cast<const unsigned char*>(&dialog.m_struDeviceCfg)[kFirstAnalogChannelAt];
    AlarmInRecordConvert::ToActionRecord(input, firstChannel, dialog.m_struAlarmInCfg);
    const auto copy = [hub](int configId, std::vector<unsigned char>& into) {
        into.assign(HubRecordBytes(configId), 0);
        if (!into.empty()) {
            hub->GetConfig(configId, into.data(), 0);
        }
    };
    copy(kIPParaId, dialog.m_vecIPParaCfg);
    copy(kAlarmOutId, dialog.m_vecAlarmOutCfg);
    copy(kIPAlarmOutId, dialog.m_vecIPAlarmOutCfg);
    dialog.ShowAlarmActionInfo(hub->GetEventAbility(), hub->GetBasicAbility());
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    AlarmInRecordConvert::FromActionRecord(dialog.m_struAlarmInCfg, firstChannel, input);
    std::memcpy(table.data() + at, &input, sizeof(input));
    hub->SetConfig(kAlarmInId, table.data());
}

void CDeviceConfig::OnBtnEditTempAlarm() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const bool holidays = hub != nullptr && hub->ParaseAllHolidayEnable() != 0;
    ScheduleWidget schedule(kTempAlarmSchedule, holidays, this, false);
    if (IsIPDevice(m_iDeviceType)) {
        schedule.SetMaxItemNum(kIPDeviceSegments);
    }
    CModalSeam::ExecDialog(schedule);
}

int CDeviceConfig::SaveDeviceInfo_Exception() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || hub->Changed(kExceptionId) == 0) {
        return 0;
    }
    const int result = hub->UpdateToDevice(kExceptionId);
    m_saveResults.at(kExceptionSaveResult) = result;
    return result;
}

}  // namespace YKConfig
