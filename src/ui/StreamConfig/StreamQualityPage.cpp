/*
 * Carries the quality settings of the shown camera from the device to the form and back. Each
 * record is held twice, as a working copy that takes the edits and a device copy to compare
 * against; reading fills them, showing puts them on the widgets, and saving collects the widgets,
 * writes the records and repeats the writes for pending copy targets. Login, channel, ability
 * block and capability document come from the shared session, so a read has to precede showing and
 * saving. Where the device accepts camera information, an SDK session runs beside the save, and
 * its success leads to another save and a fresh read.
 */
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
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "Zul.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Button/CPushButton.h"
#include "Public/Button/CRankButton.h"
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using QRules = StreamQualityRules;

namespace {

// States that OnSetAccessCameraInfo acts on. Done and failed end the session, while in progress
// leaves it open for a later state.
constexpr int kQualityAccessInProgress = 3;
constexpr int kQualityAccessDone = 1;
constexpr int kQualityAccessFailed = 2;
// Names this page's set of copy targets in the session. The same number has to be used to look the
// targets up, to get the writable ones and to drop them.
constexpr int kCopyQuality = 0;

// Without a message service the text is dropped silently, so callers need no check of their own.
void QualityToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

}  // namespace

StreamQualityPage::StreamQualityPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_session(session) {
    m_records.Add(m_compression);
    m_records.Add(m_camera);
    m_records.Add(m_audio);
    m_records.Add(m_audioInput);
    // These two lists are the same for every device and are filled once. The encoding and
    // resolution lists depend on the device and are filled each time the page is shown.
    StreamPageCombo::Fill(m_w.m_pcomboBox_AudioInputType, QRules::AudioInputItems());
    StreamPageCombo::Fill(m_w.m_pcomboBox_InterfaceType, QRules::InterfaceItems());
    m_w.m_pQualityInfoLabel->setText(tr("Configure image quality, resolution and other parameters for the video."));
    for (QLabel* label : {m_w.m_label_Mainstream, m_w.m_label_Substream}) {
        label->setStyleSheet(QStringLiteral("color: #848484;"));
    }
    // Stands in the labels until ShowRecordSizePerDay replaces it with sizes worked out from the
    // record.
    m_w.m_label_Mainstream->setText(QStringLiteral("53GB"));
    m_w.m_label_Substream->setText(QStringLiteral("27GB"));
    // The three buttons share one slot, which tells them apart by the sender.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_w.m_pBtnAdvMainStreamCfg),
                                    static_cast<QAbstractButton*>(m_w.m_pBtnAdvSubStreamCfg),
                                    static_cast<QAbstractButton*>(m_w.m_pBtnAdvEventStreamCfg)}) {
        connect(button, &QAbstractButton::clicked, this, &StreamQualityPage::OnBtnAdvVideoCfgClick);
    }
    // Clearing the box only disables the event row. Its combo and rank button keep their values,
    // and SavePageQuality still collects them.
    connect(m_w.m_pEventCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* widget :
             {static_cast<QWidget*>(m_w.label_17), static_cast<QWidget*>(m_w.label_2),
              static_cast<QWidget*>(m_w.label_15), static_cast<QWidget*>(m_w.m_pcomboBox_Eventstream),
              static_cast<QWidget*>(m_w.m_pBtnAdvEventStreamCfg), static_cast<QWidget*>(m_w.m_pRankBtnEvent),
              static_cast<QWidget*>(m_w.m_label_Eventstream)}) {
            widget->setEnabled(on);
        }
    });

    // The steps hold lambdas that capture this page and a pointer to its m_records, so they must
    // not be used once the page is gone.
    m_steps.read = [this] { GetStreamConfig_Quality(); };
    m_steps.show = [this] { ShowStreamInfo_Quality(); };
    m_steps.take = [this] { SavePageQuality(); };
    m_steps.save = [this] { OnBtnSaveQuality(); };
    m_steps.records = &m_records;
    m_steps.saveButton = m_w.m_pbtnQalitySave;
}

int StreamQualityPage::DeviceType() const { return m_session.devices.DeviceType(); }

QComboBox* StreamQualityPage::ResolutionCombo(int stream) const {
    switch (stream) {
        case QRules::kSubStream:
            return m_w.m_pcomboBox_Substream;
        case QRules::kEventStream:
            return m_w.m_pcomboBox_Eventstream;
        default:
            return m_w.m_pcomboBox_Mainstream;
    }
}

// The records are returned by value. Changes made to the result reach the page only when they are
// handed to Store.
QRules::Records StreamQualityPage::Working() const {
    return {m_compression.working, m_audio.working, m_audioInput.working, m_camera.working};
}

QRules::Records StreamQualityPage::Device() const {
    return {m_compression.device, m_audio.device, m_audioInput.device, m_camera.device};
}

// Puts all four pairs back together, so a caller that changed only one side has to pass the other
// side as it was. The read flags are not touched.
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
    const LONG login = m_session.GetUserID(m_session.stream);
    if (login < 0) {
        return;
    }
    const LONG channel = m_session.channel;
    Kelo7310::CStreamCfgBusiness business;
    // A record not read whole stays zeroed and unread, so Save never
    // writes it; the records that were read are still saved.
    QStringList failed;
    const auto take = [&failed](auto& record, bool ok, const QString& name) {
        if (!record.TakeRead(ok)) {
            failed << name;
        }
    };
    // All four are cleared before the first call. The camera record is read on some device types
    // only and would otherwise still show the previous camera's text.
    m_compression.Reset();
    m_audio.Reset();
    m_audioInput.Reset();
    m_camera.Reset();
    take(m_compression, business.GetCompressionParameters(login, channel, &m_compression.working) >= 0,
         tr("Video compression"));
    // The ability block is only consulted, not saved, so a failure to read it is not named to the
    // user. It is zeroed again after a failed call, because that call may have left part of an
    // answer behind, and the resolution lists and the size texts would take it for real entries.
    std::memset(static_cast<void*>(m_session.compressionAbility.get()), 0, sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));
    if (business.GetCompressionAbility(login, channel, m_session.compressionAbility.get()) < 0) {
        std::memset(static_cast<void*>(m_session.compressionAbility.get()), 0, sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));
    }
    take(m_audio, business.GetAudioParameters(login, channel, &m_audio.working) >= 0, tr("Audio compression"));
    take(m_audioInput, business.GetAudioInputParameters(login, channel, &m_audioInput.working) >= 0, tr("Audio input"));
    // Device types without this read leave the camera record unread, and OnBtnSaveQuality then
    // opens no session for it.
    if (m_session.Ability().IsSupportGetAccessCameraInfo(DeviceType())) {
        take(m_camera, business.GetAccessCameraInfo(login, channel, &m_camera.working) >= 0, tr("Camera information"));
    }
    // One message names all records that failed, instead of one message for each.
    if (!failed.isEmpty()) {
        QualityToast(StreamConfigFrameRules::NamedList(QRules::ReadFailedText(), failed), m_w.window);
    }
}

// Covers the same widgets as the check box handler in the constructor, plus the box itself. A
// widget added to the event row belongs in both lists.
void StreamQualityPage::SetEventQualityVisiable(bool visible) {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_w.m_pEventCheckBox), static_cast<QWidget*>(m_w.label_17),
          static_cast<QWidget*>(m_w.label_2), static_cast<QWidget*>(m_w.label_15),
          static_cast<QWidget*>(m_w.m_pRankBtnEvent), static_cast<QWidget*>(m_w.m_pcomboBox_Eventstream),
          static_cast<QWidget*>(m_w.m_pBtnAdvEventStreamCfg), static_cast<QWidget*>(m_w.m_label_Eventstream)}) {
        widget->setVisible(visible);
    }
}

// Fills the lists first and selects entries afterwards, since an entry can be found only once its
// items are in the combo. It changes the records as well: the device copy's picture quality is
// replaced on the way, and a later SavePageQuality relies on that.
void StreamQualityPage::ShowStreamInfo_Quality() {
    const KELO_CORE_NS::AudioVideoCompressInfo* doc = m_session.compressInfo.get();
    const NET_DVR_DEVICECFG_V40& device = m_session.devices.deviceCfg.working;
    const int type = DeviceType();
    CRankButton* const ranks[] = {m_w.m_pRankBtnMain, m_w.m_pRankBtnSub, m_w.m_pRankBtnEvent};

    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        if (const std::optional<bool> on =
                QRules::QualitySelectorEnabled(QRules::Block(m_compression.working, stream))) {
            ranks[stream]->setEnabled(*on);
        }
    }

    // Besides the document, the main stream's audio encoding counts here: with the value for no
    // audio, the input row stays hidden.
    const QRules::SAudioRows audio =
        QRules::AudioRows(doc, QRules::Block(m_compression.working, QRules::kMainStream).byAudioEncType, type);
    m_w.m_plabelCamInfo_4->setVisible(audio.elements);
    m_w.frame_17->setVisible(audio.elements);
    m_w.m_plabel_AudioEncType->setVisible(audio.encoding);
    m_w.m_pcomboBox_AudioEncType->setVisible(audio.encoding);
    // The list can be offered while its combo is hidden, as happens on the storage server type.
    // The combo is filled and selected all the same, so that SavePageQuality collects the encoding
    // that was read and not one left from another device.
    if (audio.encodingOffered) {
        StreamPageCombo::Fill(m_w.m_pcomboBox_AudioEncType, audio.encodingItems);
        // A code missing from the list makes findData return -1, which leaves the combo without a
        // current item. SavePageQuality then has no value for this field, and the record keeps the
        // code it was read with.
        m_w.m_pcomboBox_AudioEncType->setCurrentIndex(
            m_w.m_pcomboBox_AudioEncType->findData(static_cast<int>(m_audio.working.byAudioEncType)));
    }
    m_w.m_plabel_AudioInputType->setVisible(audio.input);
    m_w.m_pcomboBox_AudioInputType->setVisible(audio.input);
    if (audio.input) {
        m_w.m_pcomboBox_AudioInputType->setCurrentIndex(
            m_w.m_pcomboBox_AudioInputType->findData(static_cast<int>(m_audioInput.working.byAudioInputType)));
    }

    const bool cameraInfo = m_session.Ability().IsSupportGetAccessCameraInfo(type);
    m_w.m_plabelCamInfo->setVisible(cameraInfo);
    m_w.m_labelCameraInfo->setVisible(cameraInfo);
    if (cameraInfo) {
        m_w.m_labelCameraInfo->setText(QRules::CameraInfoText(m_camera.working));
    }
    const bool interfaceRow = m_session.Ability().IsSupportSetAccessCameraInfo(device.byDVRType);
    m_w.m_plabelInterfaceType->setVisible(interfaceRow);
    m_w.m_pcomboBox_InterfaceType->setVisible(interfaceRow);
    if (interfaceRow) {
        m_w.m_pcomboBox_InterfaceType->setCurrentIndex(
            m_w.m_pcomboBox_InterfaceType->findData(QRules::InterfaceType(m_camera.working)));
    }

    QRules::SDeviceFacts facts;
    facts.deviceType = type;
    facts.supportBits = device.bySupport;
    facts.analogChannels = device.byChanNum;
    facts.channel = m_session.channel;
    // Any format other than 1 selects the PAL texts, including the 0 of a record that was never
    // filled.
    facts.pal = m_session.devices.videoOut.working.byVideoFormat != 1;
    facts.qr4712 = m_session.Ability().IsDeviceTypeQR4712(type);
    const QRules::SResolutionLists lists = QRules::ResolutionLists(doc, *m_session.compressionAbility, facts);
    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        // A stream without a list keeps the items its combo already has. An empty list is still a
        // list and is passed on to the combo.
        if (lists.lists[stream]) {
            StreamPageCombo::Fill(ResolutionCombo(stream), *lists.lists[stream]);
        }
    }
    SetEventQualityVisiable(lists.eventRow);
    if (lists.eventRow) {
        // The call above shows or hides the box together with its row, so the box's own visibility
        // has to be set after it.
        m_w.m_pEventCheckBox->setVisible(lists.eventBox);
        m_w.m_pEventCheckBox->setChecked(
            QRules::EventChecked(!lists.eventBox, QRules::Block(m_compression.working, QRules::kEventStream)));
    }

    // Shown needs both sides: it takes the ranks from the working copy and rewrites the quality in
    // the device copy. The result has to be stored, or the next Collect would compare against a
    // quality value the rank buttons cannot express.
    QRules::Records working = Working();
    QRules::Records deviceCopy = Device();
    const std::array<int, QRules::kStreamCount> shownRanks = QRules::Shown(working, deviceCopy);
    Store(working, deviceCopy);
    // Has to follow the filling above, because new items would undo a selection made earlier.
    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        QComboBox* combo = ResolutionCombo(stream);
        combo->setCurrentIndex(
            combo->findData(static_cast<int>(QRules::Block(m_compression.working, stream).byResolution)));
        ranks[stream]->SetRank(static_cast<unsigned int>(shownRanks[stream]));
    }
    ShowRecordSizePerDay();
}

// Works from the working copy, so settings accepted in the advanced dialog change the sizes before
// anything is saved.
void StreamQualityPage::ShowRecordSizePerDay() {
    const std::array<QString, QRules::kStreamCount> texts =
        QRules::SizeTexts(m_compression.working, *m_session.compressionAbility);
    m_w.m_label_Mainstream->setText(texts[QRules::kMainStream]);
    m_w.m_label_Substream->setText(texts[QRules::kSubStream]);
    m_w.m_label_Eventstream->setText(texts[QRules::kEventStream]);
}

// Only moves the form into the working copies; nothing is sent to the device. There is no input it
// refuses, hence the fixed result.
bool StreamQualityPage::SavePageQuality() {
    const int type = DeviceType();
    QRules::SControls controls;
    // isHidden looks at the box's own flag. isVisible would also be false while a parent is off
    // screen, and the user's choice for the event stream would then be skipped.
    controls.eventBoxVisible = !m_w.m_pEventCheckBox->isHidden();
    controls.eventChecked = m_w.m_pEventCheckBox->isChecked();
    controls.interfaceType = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_InterfaceType);
    for (int stream = 0; stream < QRules::kStreamCount; ++stream) {
        controls.resolution[stream] = StreamPageCombo::CurrentValue(ResolutionCombo(stream));
    }
    controls.audioEncoding = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_AudioEncType);
    controls.audioInput = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_AudioInputType);
    controls.ranks = {static_cast<int>(m_w.m_pRankBtnMain->GetRank()), static_cast<int>(m_w.m_pRankBtnSub->GetRank()),
                      static_cast<int>(m_w.m_pRankBtnEvent->GetRank())};
    // Collect edits this copy against the device side, which is stored back unchanged so that the
    // save can still tell what differs.
    QRules::Records working = Working();
    QRules::Collect(controls, m_session.compressInfo.get(), m_session.Ability().IsDeviceTypeQR4712(type),
                    m_session.Ability().IsSupportSetAccessCameraInfo(type), Device(), working);
    Store(working, Device());
    return true;
}

void StreamQualityPage::OnBtnSaveQuality() {
    const CHandle<CStream> stream = m_session.StreamToSave();
    if (stream.Empty()) {
        return;
    }
    if (m_session.GetUserID(stream) < 0) {
        return;
    }
    // Comes before the session is opened, because the camera record passed to it has to hold the
    // interface type chosen on the form.
    SavePageQuality();
    const int type = DeviceType();
    const int channel = m_session.GetChannelID(stream);
    const LONG login = m_session.GetUserID(stream);
    if (m_session.Ability().IsSupportSetAccessCameraInfo(type) && channel >= 0 && login >= 0 && m_camera.read) {
        // Only one session at a time: its outcome re-saves the camera it
        // was opened for.
        CloseAccessSession();
        m_session.accessCameraHandle = NET_DVR_SetAccessCameraInfo(
            login, channel, &m_camera.working, &StreamQualityPage::SetAccessCameraInfoCallback, this);
        // A negative handle means that no session was opened. m_accessStream then stays empty, as
        // CloseAccessSession left it.
        if (m_session.accessCameraHandle >= 0) {
            m_accessStream = stream;
        }
    }
    // Does not wait for the camera session. If that one ends in success, OnSetAccessCameraInfo
    // saves these records once more.
    SaveCompression();
}

// Sends this page's working records to whichever camera is given, which is how the same function
// serves the shown camera and the copy targets. The writes run in a fixed order and stop at the
// first failure that counts; records written before it stay on the camera, and their names are in
// the saved list. A camera without a channel or login counts as failed before anything is sent.
bool StreamQualityPage::SaveCompressionParam(const CHandle<CStream>& stream, const QRules::SWritePlan& plan,
                                             QStringList* saved) {
    const auto took = [saved](const QString& name) {
        if (saved != nullptr) {
            *saved << name;
        }
    };
    const int channel = m_session.GetChannelID(stream);
    const LONG login = m_session.GetUserID(stream);
    if (channel < 0 || login < 0) {
        return false;
    }
    Kelo7310::CStreamCfgBusiness business;
    if (plan.compression) {
        // The call gets a local record, so nothing it does there reaches the page's own copies.
        NET_DVR_COMPRESSIONCFG_V30 compression = m_compression.Outgoing();
        if (business.SetCompressionParameters(login, channel, &compression) < 0) {
            return false;
        }
        took(tr("Video compression"));
    }
    if (plan.audioInput) {
        NET_DVR_AUDIO_INPUT_PARAM input = m_audioInput.Outgoing();
        if (business.SetAudioInputParameters(login, channel, &input) < 0) {
            return false;
        }
        took(tr("Audio input"));
    }
    // The audio record goes last, and on some device types its failure is let pass. Its name is
    // not gathered, because no later write can fail and need the list.
    if (plan.audio) {
        NET_DVR_COMPRESSION_AUDIO audio = m_audio.Outgoing();
        if (business.SetAudioParameters(login, channel, &audio) < 0 && plan.audioFailureCounts) {
            return false;
        }
    }
    return true;
}

void StreamQualityPage::SaveCompression() {
    // Writes what the working copies hold now, without looking at the widgets, so the form has to
    // be collected first if its latest state is wanted.
    const CHandle<CStream> stream = m_session.stream;
    // The plan follows from the shown camera's document and records and is used unchanged for each
    // copy target.
    const QRules::SWritePlan plan = QRules::WritePlan(m_session.compressInfo.get(), Working(), DeviceType(),
                                                      {m_compression.read, m_audio.read, m_audioInput.read});
    QString failed;
    if (!plan.compression && !plan.audio && !plan.audioInput) {
        // Nothing was read: the failure was shown when the page was read.
        return;
    }
    QStringList saved;
    if (!SaveCompressionParam(stream, plan, &saved)) {
        // A failure on the shown camera ends the save here. No copy target has been written yet,
        // and the pending targets are still there for another try.
        m_session.SetFailedStreamInfo(failed, stream);
        CWarningDlg::ShowMessageInfo(QRules::FailedTitle(),
                                     StreamConfigFrameRules::PartSaved(QRules::FailedText(failed), saved), m_w.window);
        return;
    }
    // Asked before the commits, because the answer lies in the difference between the working and
    // the device copies.
    const bool reboot = QRules::NeedsReboot(Working(), Device());
    // The camera record is left out here. It is committed only when its session reports success.
    m_compression.Commit();
    m_audio.Commit();
    m_audioInput.Commit();
    m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamPictureQuality, QRules::LogText());

    if (m_session.GetCopyTargets(kCopyQuality).pending) {
        for (const CHandle<CStream>& target : m_session.WritableCopyTargets(kCopyQuality, failed, m_w.window)) {
            // A failed target is noted and the loop goes on, so one unreachable camera does not
            // keep the others from being written.
            if (SaveCompressionParam(target, plan)) {
                // Every camera written gets its row, whatever failed before.
                m_session.SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamPictureQuality,
                                                  QRules::LogText());
            } else {
                m_session.SetFailedStreamInfo(failed, target);
            }
        }
        // Dropped whatever the outcome, so the next save does not repeat the copying unless
        // targets are chosen again.
        m_session.DropCopyTargets(kCopyQuality);
        if (!failed.isEmpty()) {
            CWarningDlg::ShowMessageInfo(QRules::FailedTitle(), QRules::FailedText(failed), m_w.window);
            return;
        }
    }
    // Reached only when the shown camera and all attempted targets took the records. The reboot
    // hint is based on the shown camera's changes alone.
    QualityToast(QRules::SavedText(reboot), m_w.window);
}

void StreamQualityPage::OnBtnAdvVideoCfgClick() {
    const LONG login = m_session.GetUserID(m_session.stream);
    // A record not read whole has nothing to edit: the page named it when it
    // was read.
    if (login < 0 || !m_compression.read) {
        return;
    }
    // Works only while a button's signal is being handled, since sender is null on a direct call;
    // that case would open the main stream.
    QObject* button = sender();
    const int stream = button == m_w.m_pBtnAdvSubStreamCfg     ? QRules::kSubStream
                       : button == m_w.m_pBtnAdvEventStreamCfg ? QRules::kEventStream
                                                               : QRules::kMainStream;
    // The combo may have changed since the record was shown, so its choice is taken over before
    // the dialog opens. It stays in the working copy even when the dialog is cancelled.
    if (const std::optional<int> code = StreamPageCombo::CurrentValue(ResolutionCombo(stream))) {
        QRules::Block(m_compression.working, stream).byResolution = static_cast<uint8_t>(*code);
    }
    // The dialog edits its own copy of the record, while the ability block and the document are
    // lent to it by pointer. All of them are set before ShowCompressionInfo, which puts them on
    // screen.
    AdvancedResolutionCfg dialog(m_w.window);
    dialog.m_lUserID = login;
    dialog.m_lChannel = m_session.channel;
    dialog.m_iStreamIndex = stream;
    dialog.m_struCompressionCfg = m_compression.working;
    dialog.m_pCompressionAbility = m_session.compressionAbility.get();
    dialog.m_wDevType = static_cast<uint16_t>(DeviceType());
    dialog.m_pAbility = &m_session.Ability();
    dialog.m_pCompressInfo = m_session.compressInfo.get();
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetSupportDrawnFrame(false);
    dialog.ShowCompressionInfo();
    // What an untouched Confirm gives is the dialog's reading of the record,
    // which its lists cannot always hold: no edit, so the record stays as the
    // camera sent it.
    const std::optional<NET_DVR_COMPRESSIONCFG_V30> asShown = dialog.SettingsAsShown();
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        // The comparison covers each byte of the record, so one changed field is enough to count
        // as an edit. Without a snapshot the dialog's result is taken as it is.
        if (!asShown || std::memcmp(&*asShown, &dialog.m_struCompressionCfg, sizeof(*asShown)) != 0) {
            m_compression.working = dialog.m_struCompressionCfg;
        }
        ShowRecordSizePerDay();
    }
}

// The page pointer is the one handed over when the session was opened, so the page has to exist
// for as long as a session can still report.
void StreamQualityPage::SetAccessCameraInfoCallback(LONG, DWORD state, void* page) {
    if (auto* quality = static_cast<StreamQualityPage*>(page)) {
        emit quality->AccessCameraStateArrived(static_cast<long>(state));
    }
}

// May be called with nothing open, since a handle of -1 is skipped. The stream is cleared in
// either case, so that a leftover one cannot match the shown camera later.
void StreamQualityPage::CloseAccessSession() {
    if (m_session.accessCameraHandle >= 0) {
        NET_DVR_CloseLongCfgHandle(m_session.accessCameraHandle);
        m_session.accessCameraHandle = -1;
    }
    m_accessStream = CHandle<CStream>();
}

// Expects to run on the GUI thread, as it shows messages and refills widgets. States other than
// the three known ones are ignored and leave the session open.
void StreamQualityPage::OnSetAccessCameraInfo(long state) {
    switch (state) {
        case kQualityAccessInProgress:
            QualityToast(tr("Setting access camera info..."), m_w.window);
            ZUL_OutputDebug("---GX--- SET_CAMERA_TYPE_PROCESSING");
            return;
        case kQualityAccessDone: {
            QualityToast(tr("Set access camera info succeed."), m_w.window);
            ZUL_OutputDebug("---GX--- SET_CAMERA_TYPE_SUCCESS");
            // Has to be worked out before the session is closed, because closing clears
            // m_accessStream.
            const bool stillShown = !m_accessStream.Empty() && m_accessStream == m_session.stream;
            CloseAccessSession();
            // A camera no longer shown keeps what it was written; re-saving
            // would send the shown camera's records to it.
            if (stillShown) {
                // The device has taken the camera record, so it is committed first. The other
                // records are then saved again, and the new read replaces the page's copies with
                // what the device reports after the change.
                m_camera.Commit();
                SaveCompression();
                GetStreamConfig_Quality();
                ShowStreamInfo_Quality();
            }
            return;
        }
        case kQualityAccessFailed:
            QualityToast(tr("Set access camera info failed."), m_w.window);
            ZUL_OutputDebug("---GX--- SET_CAMERA_TYPE_FAIL");
            // Nothing is committed, so the camera record keeps its edit and a later save can try
            // it again.
            CloseAccessSession();
            return;
        default:
            return;
    }
}
