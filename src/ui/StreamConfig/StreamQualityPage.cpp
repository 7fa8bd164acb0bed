#include "StreamConfig/StreamQualityPage.h"

#include "StreamConfig/StreamPageCombo.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "AudioVideoCompressInfo.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "StreamConfig/AdvancedResolutionCfg.h"
#include "StreamConfig/CStreamConfig.h"
#include "Zul.h"
#include "ui_CStreamConfigClass.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using QRules = StreamQualityRules;

namespace {

constexpr int kQualityAccessInProgress = 3;
constexpr int kQualityAccessDone = 1;
constexpr int kQualityAccessFailed = 2;
constexpr int kCopyQuality = 0;

Kelo7310::CDeviceAbilityMgr* QualityAbility() { return Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance(); }

void QualityToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

}  // namespace

StreamQualityPage::StreamQualityPage(CStreamConfig* view) : QObject(view), m_view(view) {
    m_records.Add(m_compression);
    m_records.Add(m_camera);
    m_records.Add(m_audio);
    m_records.Add(m_audioInput);
    KeloUiForMac::Ui_CStreamConfigClass* ui = view->Form();
    StreamPageCombo::Fill(ui->m_pcomboBox_AudioInputType, QRules::AudioInputItems());
    StreamPageCombo::Fill(ui->m_pcomboBox_InterfaceType, QRules::InterfaceItems());
    ui->m_pQualityInfoLabel->setText(tr("Configure image quality, resolution and other parameters for the video."));
    for (QLabel* label : {ui->m_label_Mainstream, ui->m_label_Substream}) {
        label->setStyleSheet(QStringLiteral("color: #848484;"));
    }
    ui->m_label_Mainstream->setText(QStringLiteral("53GB"));
    ui->m_label_Substream->setText(QStringLiteral("27GB"));
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->m_pBtnAdvMainStreamCfg),
                                    static_cast<QAbstractButton*>(ui->m_pBtnAdvSubStreamCfg),
                                    static_cast<QAbstractButton*>(ui->m_pBtnAdvEventStreamCfg)}) {
        connect(button, &QAbstractButton::clicked, this, &StreamQualityPage::OnBtnAdvVideoCfgClick);
    }
    connect(ui->m_pbtnQalitySave, &QAbstractButton::clicked, this, &StreamQualityPage::OnBtnSaveQuality);
    connect(ui->m_pEventCheckBox, &QCheckBox::toggled, this, [ui](bool on) {
        for (QWidget* widget :
             {static_cast<QWidget*>(ui->label_17), static_cast<QWidget*>(ui->label_2),
              static_cast<QWidget*>(ui->label_15), static_cast<QWidget*>(ui->m_pcomboBox_Eventstream),
              static_cast<QWidget*>(ui->m_pBtnAdvEventStreamCfg), static_cast<QWidget*>(ui->m_pRankBtnEvent),
              static_cast<QWidget*>(ui->m_label_Eventstream)}) {
            widget->setEnabled(on);
        }
    });
    // The device's answer comes on an SDK thread; the automatic connection
    // queues it onto the view's.
    connect(view, &CStreamConfig::SetAccessCameraInfo, this, &StreamQualityPage::OnSetAccessCameraInfo);

    CStreamConfig::PageSteps steps;
    steps.read = [this] { GetStreamConfig_Quality(); };
    steps.show = [this] { ShowStreamInfo_Quality(); };
    steps.take = [this] { SavePageQuality(); };
    steps.save = [this] { OnBtnSaveQuality(); };
    steps.records = &m_records;
    steps.saveButton = ui->m_pbtnQalitySave;
    view->SetPageSteps(StreamConfigFrameRules::PageQuality, steps);
}

int StreamQualityPage::DeviceType() const { return m_view->DeviceRecords().DeviceType(); }

QComboBox* StreamQualityPage::ResolutionCombo(int stream) const {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    switch (stream) {
        case QRules::kSubStream:
            return ui->m_pcomboBox_Substream;
        case QRules::kEventStream:
            return ui->m_pcomboBox_Eventstream;
        default:
            return ui->m_pcomboBox_Mainstream;
    }
}

QRules::Records StreamQualityPage::Working() const {
    return {m_compression.working, m_audio.working, m_audioInput.working, m_camera.working};
}

QRules::Records StreamQualityPage::Device() const {
    return {m_compression.device, m_audio.device, m_audioInput.device, m_camera.device};
}

void StreamQualityPage::Store(const QRules::Records& working, const QRules::Records& device) {
    m_compression.working = working.compression;
    m_compression.device = device.compression;
    m_audio.working = working.audio;
    m_audio.device = device.audio;
    m_audioInput.working = working.audioInput;
    m_audioInput.device = device.audioInput;
    m_camera.working = working.camera;
    m_camera.device = device.camera;
}

void StreamQualityPage::GetStreamConfig_Quality() {
    const LONG login = m_view->GetUserID(m_view->GetCurrentStream());
    if (login < 0) {
        return;
    }
    const LONG channel = m_view->m_iChannelNo;
    Kelo7310::CStreamCfgBusiness business;
    // A record not read whole stays zeroed and unread, so Save never
    // writes it; the records that were read are still saved.
    QStringList failed;
    const auto take = [&failed](auto& record, bool ok, const QString& name) {
        if (!record.TakeRead(ok)) {
            failed << name;
        }
    };
    m_compression.Reset();
    m_audio.Reset();
    m_audioInput.Reset();
    m_camera.Reset();
    take(m_compression, business.GetCompressionParameters(login, channel, &m_compression.working) >= 0,
         tr("Video compression"));
    std::memset(static_cast<void*>(m_view->m_pCompressionAbility.get()), 0, sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));
    if (business.GetCompressionAbility(login, channel, m_view->m_pCompressionAbility.get()) < 0) {
        std::memset(static_cast<void*>(m_view->m_pCompressionAbility.get()), 0, sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));
    }
    take(m_audio, business.GetAudioParameters(login, channel, &m_audio.working) >= 0, tr("Audio compression"));
    take(m_audioInput, business.GetAudioInputParameters(login, channel, &m_audioInput.working) >= 0, tr("Audio input"));
    if (QualityAbility()->IsSupportGetAccessCameraInfo(DeviceType())) {
        take(m_camera, business.GetAccessCameraInfo(login, channel, &m_camera.working) >= 0, tr("Camera information"));
    }
    if (!failed.isEmpty()) {
        QualityToast(StreamConfigFrameRules::NamedList(QRules::ReadFailedText(), failed), m_view);
    }
}

void StreamQualityPage::SetEventQualityVisiable(bool visible) {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->m_pEventCheckBox), static_cast<QWidget*>(ui->label_17),
          static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->label_15),
          static_cast<QWidget*>(ui->m_pRankBtnEvent), static_cast<QWidget*>(ui->m_pcomboBox_Eventstream),
          static_cast<QWidget*>(ui->m_pBtnAdvEventStreamCfg), static_cast<QWidget*>(ui->m_label_Eventstream)}) {
        widget->setVisible(visible);
    }
}

void StreamQualityPage::ShowStreamInfo_Quality() {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    const KELO_CORE_NS::AudioVideoCompressInfo* doc = m_view->m_compressInfo.get();
    const NET_DVR_DEVICECFG_V40& device = m_view->DeviceRecords().deviceCfg.working;
    const int type = DeviceType();
    CRankButton* const ranks[] = {ui->m_pRankBtnMain, ui->m_pRankBtnSub, ui->m_pRankBtnEvent};

    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        if (const std::optional<bool> on =
                QRules::QualitySelectorEnabled(QRules::Block(m_compression.working, stream))) {
            ranks[stream]->setEnabled(*on);
        }
    }

    const QRules::SAudioRows audio =
        QRules::AudioRows(doc, QRules::Block(m_compression.working, QRules::kMainStream).byAudioEncType, type);
    ui->m_plabelCamInfo_4->setVisible(audio.elements);
    ui->frame_17->setVisible(audio.elements);
    ui->m_plabel_AudioEncType->setVisible(audio.encoding);
    ui->m_pcomboBox_AudioEncType->setVisible(audio.encoding);
    if (audio.encodingOffered) {
        StreamPageCombo::Fill(ui->m_pcomboBox_AudioEncType, audio.encodingItems);
        ui->m_pcomboBox_AudioEncType->setCurrentIndex(
            ui->m_pcomboBox_AudioEncType->findData(static_cast<int>(m_audio.working.byAudioEncType)));
    }
    ui->m_plabel_AudioInputType->setVisible(audio.input);
    ui->m_pcomboBox_AudioInputType->setVisible(audio.input);
    if (audio.input) {
        ui->m_pcomboBox_AudioInputType->setCurrentIndex(
            ui->m_pcomboBox_AudioInputType->findData(static_cast<int>(m_audioInput.working.byAudioInputType)));
    }

    const bool cameraInfo = QualityAbility()->IsSupportGetAccessCameraInfo(type);
    ui->m_plabelCamInfo->setVisible(cameraInfo);
    ui->m_labelCameraInfo->setVisible(cameraInfo);
    if (cameraInfo) {
        ui->m_labelCameraInfo->setText(QRules::CameraInfoText(m_camera.working));
    }
    const bool interfaceRow = QualityAbility()->IsSupportSetAccessCameraInfo(device.byDVRType);
    ui->m_plabelInterfaceType->setVisible(interfaceRow);
    ui->m_pcomboBox_InterfaceType->setVisible(interfaceRow);
    if (interfaceRow) {
        ui->m_pcomboBox_InterfaceType->setCurrentIndex(
            ui->m_pcomboBox_InterfaceType->findData(QRules::InterfaceType(m_camera.working)));
    }

    QRules::SDeviceFacts facts;
    facts.deviceType = type;
    facts.supportBits = device.bySupport;
    facts.analogChannels = device.byChanNum;
    facts.channel = m_view->m_iChannelNo;
    facts.pal = m_view->DeviceRecords().videoOut.working.byVideoFormat != 1;
    facts.qr4712 = QualityAbility()->IsDeviceTypeQR4712(type);
    const QRules::SResolutionLists lists = QRules::ResolutionLists(doc, *m_view->m_pCompressionAbility, facts);
    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        if (lists.lists[stream]) {
            StreamPageCombo::Fill(ResolutionCombo(stream), *lists.lists[stream]);
        }
    }
    SetEventQualityVisiable(lists.eventRow);
    if (lists.eventRow) {
        ui->m_pEventCheckBox->setVisible(lists.eventBox);
        ui->m_pEventCheckBox->setChecked(
            QRules::EventChecked(!lists.eventBox, QRules::Block(m_compression.working, QRules::kEventStream)));
    }

    QRules::Items eventItems;
    QComboBox* event = ResolutionCombo(QRules::kEventStream);
    for (int i = 0; i < event->count(); ++i) {
        eventItems.push_back({event->itemText(i), event->itemData(i).toInt()});
    }
    QRules::Records working = Working();
    QRules::Records deviceCopy = Device();
    const std::array<int, QRules::kStreamCount> shownRanks = QRules::Shown(eventItems, working, deviceCopy);
    Store(working, deviceCopy);
    // The replaced event resolution is saved as the list's first, untouched
    // or not.
    if (m_compression.read) {
        QRules::Block(m_compression.camera, QRules::kEventStream).byResolution =
            QRules::Block(m_compression.device, QRules::kEventStream).byResolution;
    }
    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        QComboBox* combo = ResolutionCombo(stream);
        combo->setCurrentIndex(
            combo->findData(static_cast<int>(QRules::Block(m_compression.working, stream).byResolution)));
        ranks[stream]->SetRank(static_cast<unsigned int>(shownRanks[stream]));
    }
    ShowRecordSizePerDay();
}

void StreamQualityPage::ShowRecordSizePerDay() {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    const std::array<QString, QRules::kStreamCount> texts =
        QRules::SizeTexts(m_compression.working, *m_view->m_pCompressionAbility);
    ui->m_label_Mainstream->setText(texts[QRules::kMainStream]);
    ui->m_label_Substream->setText(texts[QRules::kSubStream]);
    ui->m_label_Eventstream->setText(texts[QRules::kEventStream]);
}

bool StreamQualityPage::SavePageQuality() {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    const int type = DeviceType();
    QRules::SControls controls;
    controls.eventBoxVisible = !ui->m_pEventCheckBox->isHidden();
    controls.eventChecked = ui->m_pEventCheckBox->isChecked();
    controls.interfaceType = StreamPageCombo::CurrentValue(ui->m_pcomboBox_InterfaceType);
    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        controls.resolution[stream] = StreamPageCombo::CurrentValue(ResolutionCombo(stream));
    }
    controls.audioEncoding = StreamPageCombo::CurrentValue(ui->m_pcomboBox_AudioEncType);
    controls.audioInput = StreamPageCombo::CurrentValue(ui->m_pcomboBox_AudioInputType);
    controls.ranks = {static_cast<int>(ui->m_pRankBtnMain->GetRank()), static_cast<int>(ui->m_pRankBtnSub->GetRank()),
                      static_cast<int>(ui->m_pRankBtnEvent->GetRank())};
    QRules::Records working = Working();
    QRules::Collect(controls, m_view->m_compressInfo.get(), QualityAbility()->IsDeviceTypeQR4712(type),
                    QualityAbility()->IsSupportSetAccessCameraInfo(type), Device(), working);
    Store(working, Device());
    return true;
}

void StreamQualityPage::OnBtnSaveQuality() {
    const CHandle<CStream> stream = m_view->StreamToSave();
    if (stream.Empty()) {
        return;
    }
    if (m_view->GetUserID(stream) < 0) {
        return;
    }
    SavePageQuality();
    const int type = DeviceType();
    const int channel = m_view->GetChannelID(stream);
    const LONG login = m_view->GetUserID(stream);
    if (QualityAbility()->IsSupportSetAccessCameraInfo(type) && channel >= 0 && login >= 0 && m_camera.read) {
        // Only one session at a time: its outcome re-saves the camera it
        // was opened for.
        CloseAccessSession();
        m_view->m_lAccessCameraHandle = NET_DVR_SetAccessCameraInfo(
            login, channel, &m_camera.working, &StreamQualityPage::SetAccessCameraInfoCallback, m_view);
        if (m_view->m_lAccessCameraHandle >= 0) {
            m_accessStream = stream;
        }
    }
    SaveCompression();
}

bool StreamQualityPage::SaveCompressionParam(const CHandle<CStream>& stream, const QRules::SWritePlan& plan) {
    const int channel = m_view->GetChannelID(stream);
    const LONG login = m_view->GetUserID(stream);
    if (channel < 0 || login < 0) {
        return false;
    }
    Kelo7310::CStreamCfgBusiness business;
    if (plan.compression) {
        NET_DVR_COMPRESSIONCFG_V30 compression = m_compression.Outgoing();
        if (business.SetCompressionParameters(login, channel, &compression) < 0) {
            return false;
        }
    }
    if (plan.audioInput) {
        NET_DVR_AUDIO_INPUT_PARAM input = m_audioInput.Outgoing();
        if (business.SetAudioInputParameters(login, channel, &input) < 0) {
            return false;
        }
    }
    if (plan.audio) {
        NET_DVR_COMPRESSION_AUDIO audio = m_audio.Outgoing();
        if (business.SetAudioParameters(login, channel, &audio) < 0 && plan.audioFailureCounts) {
            return false;
        }
    }
    return true;
}

void StreamQualityPage::SaveCompression() {
    const CHandle<CStream> stream = m_view->GetCurrentStream();
    const QRules::SWritePlan plan = QRules::WritePlan(m_view->m_compressInfo.get(), Working(), DeviceType(),
                                                      {m_compression.read, m_audio.read, m_audioInput.read});
    QString failed;
    if (!plan.compression && !plan.audio && !plan.audioInput) {
        // Nothing was read: the failure was shown when the page was read.
        return;
    }
    if (!SaveCompressionParam(stream, plan)) {
        m_view->SetFailedStreamInfo(failed, stream);
        CWarningDlg::ShowMessageInfo(QRules::FailedTitle(), QRules::FailedText(failed), m_view);
        return;
    }
    const bool reboot = QRules::NeedsReboot(Working(), Device());
    m_compression.Commit();
    m_audio.Commit();
    m_audioInput.Commit();
    m_view->SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamPictureQuality, QRules::LogText());

    if (m_view->GetCopyTargets(kCopyQuality).pending) {
        for (const CHandle<CStream>& target : m_view->WritableCopyTargets(kCopyQuality, failed)) {
            if (SaveCompressionParam(target, plan)) {
                // Every camera written gets its row, whatever failed before.
                m_view->SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamPictureQuality,
                                                QRules::LogText());
            } else {
                m_view->SetFailedStreamInfo(failed, target);
            }
        }
        m_view->m_copyTargets[kCopyQuality] = CStreamConfig::CopyTargets();
        if (!failed.isEmpty()) {
            CWarningDlg::ShowMessageInfo(QRules::FailedTitle(), QRules::FailedText(failed), m_view);
            return;
        }
    }
    QualityToast(QRules::SavedText(reboot), m_view);
}

void StreamQualityPage::OnBtnAdvVideoCfgClick() {
    const LONG login = m_view->GetUserID(m_view->GetCurrentStream());
    if (login < 0) {
        return;
    }
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    QObject* button = sender();
    const int stream = button == ui->m_pBtnAdvSubStreamCfg     ? QRules::kSubStream
                       : button == ui->m_pBtnAdvEventStreamCfg ? QRules::kEventStream
                                                               : QRules::kMainStream;
    if (const std::optional<int> code = StreamPageCombo::CurrentValue(ResolutionCombo(stream))) {
        QRules::Block(m_compression.working, stream).byResolution = static_cast<uint8_t>(*code);
    }
    AdvancedResolutionCfg dialog(m_view);
    dialog.m_lUserID = login;
    dialog.m_lChannel = m_view->m_iChannelNo;
    dialog.m_iStreamIndex = stream;
    dialog.m_struCompressionCfg = m_compression.working;
    dialog.m_pCompressionAbility = m_view->m_pCompressionAbility.get();
    dialog.m_wDevType = static_cast<uint16_t>(DeviceType());
    dialog.m_pCompressInfo = m_view->m_compressInfo.get();
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetSupportDrawnFrame(false);
    dialog.ShowCompressionInfo();
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        m_compression.working = dialog.m_struCompressionCfg;
        ShowRecordSizePerDay();
    }
}

void StreamQualityPage::SetAccessCameraInfoCallback(LONG, DWORD state, void* view) {
    if (auto* frame = static_cast<CStreamConfig*>(view)) {
        emit frame->SetAccessCameraInfo(static_cast<long>(state));
    }
}

void StreamQualityPage::CloseAccessSession() {
    if (m_view->m_lAccessCameraHandle >= 0) {
        NET_DVR_CloseLongCfgHandle(m_view->m_lAccessCameraHandle);
        m_view->m_lAccessCameraHandle = -1;
    }
    m_accessStream = CHandle<CStream>();
}

void StreamQualityPage::OnSetAccessCameraInfo(long state) {
    switch (state) {
        case kQualityAccessInProgress:
            QualityToast(tr("Setting access camera info..."), m_view);
            ZUL_OutputDebug("---GX--- SET_CAMERA_TYPE_PROCESSING");
            return;
        case kQualityAccessDone: {
            QualityToast(tr("Set access camera info succeed."), m_view);
            ZUL_OutputDebug("---GX--- SET_CAMERA_TYPE_SUCCESS");
            const bool stillShown = !m_accessStream.Empty() && m_accessStream == m_view->GetCurrentStream();
            CloseAccessSession();
            // A camera no longer shown keeps what it was written; re-saving
            // would send the shown camera's records to it.
            if (stillShown) {
                m_camera.Commit();
                SaveCompression();
                GetStreamConfig_Quality();
                ShowStreamInfo_Quality();
            }
            return;
        }
        case kQualityAccessFailed:
            QualityToast(tr("Set access camera info failed."), m_view);
            ZUL_OutputDebug("---GX--- SET_CAMERA_TYPE_FAIL");
            CloseAccessSession();
            return;
        default:
            return;
    }
}
