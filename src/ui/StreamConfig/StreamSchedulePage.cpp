#include "StreamConfig/StreamSchedulePage.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "AlarmAbility.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "JpegCaptureAbility.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "request/CCapabilityApp.h"
#include "Public/Button/CPushButton.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using SRules = StreamScheduleRules;

namespace {

constexpr int kCopySchedule = 1;

void ScheduleToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void ScheduleEventToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

// A schedule combo holds one item: the name of the template the week
// equals, or of the "Custom" entry.
void ScheduleShowName(QComboBox* combo, const QString& name) {
    combo->clear();
    combo->addItem(name);
    combo->setToolTip(name);
}

}  // namespace

StreamSchedulePage::StreamSchedulePage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent)
    : QObject(parent),
      m_w(widgets),
      m_session(session),
      m_jpegCaptureAbility(std::make_unique<Kelo7310::JpegCaptureAbility>()) {
    m_records.Add(m_record);
    m_records.Add(m_cabac);
    m_records.Add(m_holiday);
    m_records.Add(m_capture);
    m_records.Add(m_snapshot);
    connect(m_w.m_pcheckBox_DVR, &QCheckBox::stateChanged, this, &StreamSchedulePage::SetRecordState);
    connect(m_w.m_pChkBoxSnapshot, &QCheckBox::stateChanged, this, &StreamSchedulePage::OnSlotEnableSnapshotTemp);
    connect(m_w.m_pcomboBox_RecordSchedule, &CScheduleComBoBox::ShowDialog, this,
            &StreamSchedulePage::OnShowRecordTemp);
    connect(m_w.m_pSnapshotScheCmb, &CScheduleComBoBox::ShowDialog, this, &StreamSchedulePage::OnShowSnapshotTemp);
    connect(m_w.m_pBtnAdvanced, &QAbstractButton::clicked, this, &StreamSchedulePage::OnBtnAdvRecordCfgClick);
    connect(m_w.m_pShapshotAdvBtn, &QAbstractButton::clicked, this, &StreamSchedulePage::OnBtnAdvSnapshotCfgClick);

    m_steps.read = [this] { GetStreamConfig_Schedule(); };
    m_steps.show = [this] { ShowStreamInfo_Schedule(); };
    m_steps.take = [this] { SavePageSchedule(); };
    m_steps.save = [this] { OnBtnSaveSchedule(); };
    m_steps.records = &m_records;
    m_steps.saveButton = m_w.m_pbtnScheduleSave;
}

StreamSchedulePage::~StreamSchedulePage() = default;

void StreamSchedulePage::SetDVRState() {
    const bool right = m_session.Users().VerifyCurUserPermis(Kelo7310::tagPermissionData::SetRecordSchedule,
                                                             Kelo7310::CUser::s_uNoneParam);
    m_w.m_pcheckBox_DVR->setEnabled(right);
    const bool checked = m_w.m_pcheckBox_DVR->isChecked();
    m_w.label_98->setEnabled(checked);
    m_w.m_pcomboBox_RecordSchedule->setEnabled(checked && right);
}

int StreamSchedulePage::DeviceType() const { return m_session.devices.DeviceType(); }

bool StreamSchedulePage::HolidaySettings() const { return m_session.Ability().IsSupportHolidaySettings(DeviceType()); }

bool StreamSchedulePage::IpDevice() const { return m_session.Ability().IsIPDevice(DeviceType()); }

bool StreamSchedulePage::RecordRight() const {
    return m_session.Users().VerifyCurUserPermis(Kelo7310::tagPermissionData::SetRecordSchedule,
                                                 Kelo7310::CUser::s_uNoneParam);
}

bool StreamSchedulePage::OtherButton() const { return !m_session.alarmAbility->channelEntryList.empty(); }

bool StreamSchedulePage::IsSupportSnapshotSched() const {
    const bool fetched = !m_abilityStream.Empty() && m_abilityStream == m_session.stream;
    const KELO_CORE_NS::SchedCapture& sched = m_jpegCaptureAbility->schedCapture;
    const bool declared = fetched && (sched.timingCap.m_bCapable || sched.eventCap.m_bCapable);
    return SRules::SnapshotSchedSupported(declared, m_session.Ability().IsSupportSnapshotSched(DeviceType()));
}

bool StreamSchedulePage::IsSupportSnapshotConfig() const {
    return SRules::SnapshotConfigSupported(IsSupportSnapshotSched(),
                                           m_session.Ability().IsSupportSnapshotCfg(DeviceType()));
}

void StreamSchedulePage::GetStreamConfig_Schedule() {
    const LONG login = m_session.GetUserID(m_session.stream);
    if (login < 0) {
        return;
    }
    const LONG channel = m_session.channel;
    Kelo7310::CStreamCfgBusiness business;
    // A failed read leaves its record zeroed and unread: it is shown once
    // as failed and never written back; the others are still saved.
    QStringList failed;
    const auto take = [&failed](auto& record, bool ok, const QString& name) {
        if (!record.TakeRead(ok)) {
            failed << name;
        }
    };
    m_records.ResetAll();
    take(m_record, business.GetRecordParameters(login, channel, &m_record.working) == 0, tr("Record schedule"));
    // A stream without CABAC is never sent one: its refused read is no
    // failure worth showing. One answered in part is the camera's fault.
    bool cabacRefused = false;
    const bool cabacRead = business.GetCabacPatameters(login, channel, &m_cabac.working, &cabacRefused) == 0;
    if (cabacRead || !cabacRefused || CabacOffered()) {
        take(m_cabac, cabacRead, tr("CABAC"));
    } else {
        m_cabac.Reset();
    }
    if (HolidaySettings()) {
        take(m_holiday, business.GetRecordHolidayParameters(login, channel, &m_holiday.working) == 0,
             tr("Holiday record schedule"));
    }
    // Both ask the capability as it stood before this read refreshes it.
    const bool snapshotSched = IsSupportSnapshotSched();
    const bool snapshotConfig = IsSupportSnapshotConfig();
    if (snapshotSched) {
        take(m_capture, business.GetSnapshotSchedParameters(login, channel, &m_capture.working) == 0,
             tr("Snapshot schedule"));
    }
    if (snapshotConfig) {
        take(m_snapshot, business.GetSnapshotCfgParameters(login, channel, &m_snapshot.working) == 0,
             tr("Snapshot settings"));
    }
    *m_jpegCaptureAbility = Kelo7310::JpegCaptureAbility();
    unsigned int error = 0;
    Kelo7310::CCapabilityApp::GetJpegCaptureAbility(*m_jpegCaptureAbility, error, login, channel, std::string());
    m_abilityStream = m_session.stream;
    if (!failed.isEmpty()) {
        ScheduleToast(StreamConfigFrameRules::NamedList(SRules::ReadFailedText(), failed), m_w.window);
    }
}

void StreamSchedulePage::SetSnapshotCfgVisiable() {
    const SRules::SSnapshotControls shown =
        SRules::SnapshotControls(IsSupportSnapshotSched(), IsSupportSnapshotConfig());
    m_w.m_pChkBoxSnapshot->setVisible(shown.box);
    m_w.m_pSnapshotLabel->setVisible(shown.label);
    m_w.m_pSnapshotFrame->setVisible(shown.frame);
    m_w.m_pSnapshotScheLabel->setVisible(shown.scheduleLabel);
    m_w.m_pSnapshotScheCmb->setVisible(shown.combo);
    m_w.m_pShapshotAdvBtn->setVisible(shown.advanced);
}

void StreamSchedulePage::ShapeEditor(ScheduleWidget& editor, bool record) const {
    if (IpDevice()) {
        editor.SetMaxItemNum(SRules::kIpDeviceSegments);
    }
    if (record && DeviceType() == SRules::kPcNvrType) {
        editor.SetPCNVRMode();
    }
}

ScheduleWeek StreamSchedulePage::RecordWeekFor(const SRules::TypeTable& types) const {
    const bool holidayDay = m_holidayRow && HolidaySettings();
    return SRules::RecordWeek(m_record.working, holidayDay ? &m_holiday.working : nullptr, types);
}

ScheduleWeek StreamSchedulePage::CaptureWeekFor(const SRules::TypeTable& types) const {
    return SRules::CaptureWeek(m_capture.working, m_holidayRow, types);
}

void StreamSchedulePage::ShowRecordSummary() {
    if (m_session.stream.Empty()) {
        // No camera: no week to name.
        m_w.m_pcomboBox_RecordSchedule->clear();
        return;
    }
    // A hidden editor knows the templates; it goes when the name is found.
    ScheduleWidget lookup(SRules::kRecordOptions, m_holidayRow, m_w.window, false);
    ShapeEditor(lookup, true);
    const ScheduleWeek week = RecordWeekFor(SRules::StandardTypes());
    ScheduleShowName(m_w.m_pcomboBox_RecordSchedule,
                     lookup.GetTempTextByIndex(SRules::TemplateSlot(lookup.CompareRecordParameters(week))));
}

void StreamSchedulePage::ShowSnapshotSummary() {
    if (m_session.stream.Empty()) {
        m_w.m_pSnapshotScheCmb->clear();
        return;
    }
    ScheduleWidget lookup(SRules::kCaptureOptions, m_holidayRow, m_w.window, false);
    ShapeEditor(lookup, false);
    const ScheduleWeek week = CaptureWeekFor(SRules::CaptureSummaryTypes(DeviceType()));
    ScheduleShowName(m_w.m_pSnapshotScheCmb,
                     lookup.GetTempTextByIndex(SRules::TemplateSlot(lookup.CompareRecordParameters(week))));
}

void StreamSchedulePage::ShowStorageServer() {
    const CHandle<CStream> stream = m_session.stream;
    if (stream.Empty()) {
        return;
    }
    QString text = SRules::NoStorageServerText();
    try {
        const CHandle<Kelo7310::CNVR> server = stream->GetChannelHandle()->GetNVR();
        if (!server.Empty()) {
            text = qKelo7310::ConvertToUnicode(server->GetName().c_str(), false);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    m_w.label_NVRName->setText(text);
}

void StreamSchedulePage::ShowStreamInfo_Schedule() {
    const int type = DeviceType();
    SetSnapshotCfgVisiable();
    m_w.m_pBtnAdvanced->setVisible(SRules::RecordAdvancedShown(type));
    m_w.m_pcheckBox_DVR->setChecked(m_record.working.dwRecord != 0);
    const LONG login = m_session.GetUserID(m_session.stream);
    m_holidayRow = login >= 0 && Kelo7310::CStreamCfgBusiness().ParaseAllHolidayEnable(login);
    ShowRecordSummary();
    SetDVRState();
    ShowStorageServer();

    const bool right = RecordRight();
    const bool snapshotSched = IsSupportSnapshotSched();
    m_w.m_pChkBoxSnapshot->setChecked(SRules::SnapshotBoxPreset(m_session.Ability().IsSupportEnableSnapshotCfg(type),
                                                                snapshotSched,
                                                                m_session.Ability().IsSupportSnapshotCfg(type)));
    m_w.m_pChkBoxSnapshot->setEnabled(right);
    if (snapshotSched) {
        m_w.m_pChkBoxSnapshot->setChecked(m_capture.working.byEnable != 0);
        OnSlotEnableSnapshotTemp();
        ShowSnapshotSummary();
    }
}

void StreamSchedulePage::OnSlotEnableSnapshotTemp() {
    const bool on = m_w.m_pChkBoxSnapshot->isChecked();
    m_w.m_pSnapshotScheLabel->setEnabled(on);
    m_w.m_pSnapshotScheCmb->setEnabled(on && RecordRight());
}

void StreamSchedulePage::SetRecordState() {
    if (!m_w.m_pcheckBox_DVR->isChecked()) {
        m_w.label_98->setEnabled(false);
        m_w.m_pcomboBox_RecordSchedule->setEnabled(false);
        return;
    }
    const bool right = RecordRight();
    m_w.label_98->setEnabled(true);
    m_w.m_pcomboBox_RecordSchedule->setEnabled(right);
    // A record never read is never written: there is nothing to switch on.
    if (!right || !m_record.read || m_record.working.dwRecord != 0) {
        return;
    }
    // Recording was off: switching it on records every day all day.
    ScheduleWidget lookup(SRules::kRecordOptions, m_holidayRow, m_w.window, false);
    ShapeEditor(lookup, true);
    ScheduleShowName(m_w.m_pcomboBox_RecordSchedule, lookup.GetTempTextByIndex(0));
    SRules::SetAllDay(m_record.working);
}

void StreamSchedulePage::OnShowRecordTemp() {
    ScheduleWidget editor(SRules::kRecordOptions, m_holidayRow, m_w.window, OtherButton());
    ShapeEditor(editor, true);
    const int type = DeviceType();
    editor.SetRecordParameters(RecordWeekFor(SRules::RecordEditorTypes(type)));
    if (CModalSeam::ExecDialog(editor) != QDialog::Accepted) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    if (type == SRules::kPcNvrType && !SRules::PcNvrAccepts(week, HolidaySettings())) {
        ScheduleEventToast(SRules::UnsupportedTypeText(), m_w.window);
        return;
    }
    ScheduleShowName(m_w.m_pcomboBox_RecordSchedule, editor.GetTempText());
    SRules::StoreRecordWeek(week, m_record.working);
    if (HolidaySettings()) {
        SRules::StoreHolidayRecord(week, m_holiday.working);
    }
}

void StreamSchedulePage::OnShowSnapshotTemp() {
    ScheduleWidget editor(SRules::kCaptureOptions, m_holidayRow, m_w.window, false);
    ShapeEditor(editor, false);
    editor.SetRecordParameters(CaptureWeekFor(SRules::StandardTypes()));
    if (CModalSeam::ExecDialog(editor) != QDialog::Accepted) {
        return;
    }
    ScheduleShowName(m_w.m_pSnapshotScheCmb, editor.GetTempText());
    SRules::StoreCaptureWeek(editor.GetRecordParameters(), m_capture.working);
}

void StreamSchedulePage::OnBtnEditTemp() {
    ScheduleWidget editor(SRules::kRecordEditOptions, m_holidayRow, m_w.window, OtherButton());
    if (IpDevice()) {
        editor.SetMaxItemNum(SRules::kIpDeviceSegments);
    }
    connect(&editor, &ScheduleWidget::SaveScheduleTemp, this, &StreamSchedulePage::SaveTemplateLog);
    CModalSeam::ExecDialog(editor);
}

void StreamSchedulePage::OnBtnEditSnapshotTemp() {
    ScheduleWidget editor(SRules::kCaptureEditOptions, m_holidayRow, m_w.window, false);
    if (IpDevice()) {
        editor.SetMaxItemNum(SRules::kIpDeviceSegments);
    }
    CModalSeam::ExecDialog(editor);
}

void StreamSchedulePage::OnBtnAdvRecordCfgClick() {
    // A record not read whole has nothing to edit: the page named it when it
    // was read.
    if (!m_record.read) {
        return;
    }
    const Kelo7310::BasicCapability& basic = *m_session.basicCapability;
    const bool redundancy =
        SRules::RedundancyOffered(basic.m_bCapable, basic.m_software.m_bCapable, basic.m_software.RedundancyRecord);
    AdvancedRecordCfg dialog(m_w.window);
    if (DeviceType() == SRules::kPcNvrType) {
        dialog.RemoveNoLimit();
    }
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_struRecord = m_record.working;
    dialog.m_struCabac = m_cabac.working;
    dialog.m_iDeviceType = static_cast<AdvancedRecordCfg::DeviceType>(DeviceType());
    dialog.ShowAdvancedInfo(redundancy);
    // What an untouched Confirm gives is the dialog's reading of the
    // records: no edit, so they stay as the camera sent them.
    NET_DVR_RECORD_V30 record{};
    NET_DVR_STREAM_CABAC cabac{};
    dialog.SettingsAsShown(record, cabac);
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    if (std::memcmp(&record, &dialog.m_struRecord, sizeof(record)) != 0) {
        m_record.working = dialog.m_struRecord;
    }
    if (std::memcmp(&cabac, &dialog.m_struCabac, sizeof(cabac)) != 0) {
        m_cabac.working = dialog.m_struCabac;
    }
}

void StreamSchedulePage::OnBtnAdvSnapshotCfgClick() {
    const LONG login = m_session.GetUserID(m_session.stream);
    if (login < 0 || !m_snapshot.read) {
        return;
    }
    const int type = DeviceType();
    AdvancedSnapshotCfg dialog(m_w.window);
    dialog.SetSnapshotParam(login, m_session.channel, &m_snapshot.working, m_jpegCaptureAbility.get(),
                            m_session.Ability().IsSupportContinuousCfg(type),
                            m_session.Ability().IsSupportSnapResolutionTmp(type));
    dialog.SetTitle(tr("Advanced Settings"));
    // As for the record options: an untouched Confirm is no edit.
    NET_DVR_JPEG_CAPTURE_CFG asShown{};
    const bool shown = dialog.SettingsAsShown(asShown);
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    NET_DVR_JPEG_CAPTURE_CFG taken{};
    dialog.GetSnapshotParam(taken);
    if (!shown || std::memcmp(&asShown, &taken, sizeof(taken)) != 0) {
        m_snapshot.working = taken;
    }
}

bool StreamSchedulePage::SavePageSchedule() {
    m_record.working.dwRecord = m_w.m_pcheckBox_DVR->isChecked() ? 1 : 0;
    if (IsSupportSnapshotSched()) {
        m_capture.working.byEnable = m_w.m_pChkBoxSnapshot->isChecked() ? 1 : 0;
    }
    return true;
}

bool StreamSchedulePage::CabacOffered() const {
    const auto& entries = m_session.compressInfo->VideoCompressInfo.ChannelList;
    return !entries.empty() && entries.front().MainChannel.VideoCabac;
}

SRules::SFacts StreamSchedulePage::Facts() const {
    SRules::SFacts facts;
    facts.holiday = HolidaySettings();
    facts.snapshotSched = IsSupportSnapshotSched();
    facts.snapshotConfig = IsSupportSnapshotConfig();
    facts.cabacOffered = CabacOffered();
    facts.recordRead = m_record.read;
    facts.holidayRead = m_holiday.read;
    facts.snapshotSchedRead = m_capture.read;
    facts.snapshotConfigRead = m_snapshot.read;
    facts.cabacRead = m_cabac.read;
    return facts;
}

bool StreamSchedulePage::SaveRecordParam(const CHandle<CStream>& stream, NET_DVR_RECORD_V30& record) {
    const int channel = m_session.GetChannelID(stream);
    const LONG login = m_session.GetUserID(stream);
    return channel >= 0 && login >= 0 &&
           Kelo7310::CStreamCfgBusiness().SetRecordParameters(login, channel, &record) == 0;
}

bool StreamSchedulePage::SaveScheduleHolidayParam(const CHandle<CStream>& stream, NET_DVR_HOLIDAY_RECORD& holiday) {
    if (!HolidaySettings()) {
        return true;
    }
    const int channel = m_session.GetChannelID(stream);
    const LONG login = m_session.GetUserID(stream);
    return channel >= 0 && login >= 0 &&
           Kelo7310::CStreamCfgBusiness().SetRecordHolidayParameters(login, channel, &holiday) == 0;
}

bool StreamSchedulePage::SaveSnapshotSched(const CHandle<CStream>& stream, NET_DVR_SCHED_CAPTURECFG& capture) {
    const int channel = m_session.GetChannelID(stream);
    const LONG login = m_session.GetUserID(stream);
    return channel >= 0 && login >= 0 &&
           Kelo7310::CStreamCfgBusiness().SetSnapshotSchedParameters(login, channel, &capture) == 0;
}

bool StreamSchedulePage::SaveSnapshotCfg(const CHandle<CStream>& stream, NET_DVR_JPEG_CAPTURE_CFG& snapshot) {
    const int channel = m_session.GetChannelID(stream);
    const LONG login = m_session.GetUserID(stream);
    return channel >= 0 && login >= 0 &&
           Kelo7310::CStreamCfgBusiness().SetSnapshotCfgParameters(login, channel, &snapshot) == 0;
}

bool StreamSchedulePage::TargetHolidaySettings(const CHandle<CStream>& target) {
    const LONG login = m_session.GetUserID(target);
    if (login < 0) {
        return false;
    }
    auto device = std::make_unique<NET_DVR_DEVICECFG_V40>();
    std::memset(device.get(), 0, sizeof(NET_DVR_DEVICECFG_V40));
    if (Kelo7310::CDeviceCfgBusiness().GetDeviceV40Parameters(login, device.get()) != 0) {
        return false;
    }
    return m_session.Ability().IsSupportHolidaySettings(device->wDevType);
}

bool StreamSchedulePage::WritePlan(const CHandle<CStream>& stream, const SRules::SWritePlan& plan, bool copy,
                                   QStringList* saved) {
    bool ok = true;
    const auto took = [saved](bool written, const QString& name) {
        if (written && saved != nullptr) {
            *saved << name;
        }
    };
    // The device copies follow only what the device took: a refused write
    // stays a change the page asks about.
    if (plan.record) {
        NET_DVR_RECORD_V30 record = copy ? SRules::CopyRecord(m_record.working) : m_record.Outgoing();
        const bool written = SaveRecordParam(stream, record);
        if (written && !copy) {
            m_record.Commit();
        }
        took(written, tr("Record schedule"));
        ok = written && ok;
    }
    if (plan.cabac) {
        const LONG login = m_session.GetUserID(stream);
        const int channel = m_session.GetChannelID(stream);
        NET_DVR_STREAM_CABAC cabac = copy ? m_cabac.working : m_cabac.Outgoing();
        const bool written = login >= 0 && channel >= 0 &&
                             Kelo7310::CStreamCfgBusiness().SetCabacPatameters(login, channel, &cabac) == 0;
        if (written && !copy) {
            m_cabac.Commit();
        }
        took(written, tr("CABAC"));
        ok = written && ok;
    }
    if (plan.holiday) {
        NET_DVR_HOLIDAY_RECORD holiday = copy ? m_holiday.working : m_holiday.Outgoing();
        const bool written = SaveScheduleHolidayParam(stream, holiday);
        if (written && !copy) {
            m_holiday.Commit();
        }
        took(written, tr("Holiday record schedule"));
        ok = written && ok;
    }
    if (plan.snapshotConfig) {
        auto snapshot = std::make_unique<NET_DVR_JPEG_CAPTURE_CFG>(copy ? m_snapshot.working : m_snapshot.Outgoing());
        const bool written = SaveSnapshotCfg(stream, *snapshot);
        if (written && !copy) {
            m_snapshot.Commit();
        }
        took(written, tr("Snapshot settings"));
        ok = written && ok;
    }
    if (plan.snapshotSched) {
        NET_DVR_SCHED_CAPTURECFG capture = copy ? m_capture.working : m_capture.Outgoing();
        const bool written = SaveSnapshotSched(stream, capture);
        if (written && !copy) {
            m_capture.Commit();
        }
        took(written, tr("Snapshot schedule"));
        ok = written && ok;
    }
    return ok;
}

void StreamSchedulePage::OnBtnSaveSchedule() {
    const CHandle<CStream> stream = m_session.StreamToSave();
    if (stream.Empty()) {
        return;
    }
    if (m_session.GetUserID(stream) < 0) {
        return;
    }
    SavePageSchedule();
    const SRules::SFacts facts = Facts();
    const SRules::SWritePlan plan = SRules::SavePlan(facts, m_cabac.Changed());
    QString failed;
    QStringList saved;
    bool written = false;
    if (plan.Any()) {
        written = true;
        if (WritePlan(stream, plan, false, &saved)) {
            m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamSchedule, SRules::LogText());
            saved.clear();
        } else {
            m_session.SetFailedStreamInfo(failed, stream);
        }
    }

    CStreamConfigSession::CopyTargets& pending = m_session.copyTargets[kCopySchedule];
    if (pending.pending) {
        for (const CHandle<CStream>& target : m_session.WritableCopyTargets(kCopySchedule, failed, m_w.window)) {
            const SRules::SWritePlan copyPlan = SRules::CopyPlan(facts, TargetHolidaySettings(target));
            if (!copyPlan.Any()) {
                continue;
            }
            written = true;
            if (WritePlan(target, copyPlan, true)) {
                m_session.SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamSchedule, SRules::LogText());
            } else {
                m_session.SetFailedStreamInfo(failed, target);
            }
        }
        pending = CStreamConfigSession::CopyTargets();
        // The writes to the targets asked for their logins; the view goes on
        // with its own camera's.
        m_session.GetUserID(stream);
    }

    if (!failed.isEmpty()) {
        ScheduleEventToast(StreamConfigFrameRules::PartSaved(SRules::FailedText(failed), saved), m_w.window);
    } else if (written) {
        ScheduleToast(SRules::SavedText(), m_w.window);
    }
}
