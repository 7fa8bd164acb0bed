#include "StreamConfig/StreamAlarmPage.h"

#include <cstring>
#include <functional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>

#include "BasicCapability.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Slider/CSlider.h"
#include "Public/Table/CTableView.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/CStreamPreviewWnd.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

constexpr int kAlarmPageCheckable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

void AlarmPageTableSetUp(CTableView* table) {
    table->SetColumnCount(1);
    table->setHeaderHidden(true);
}

std::vector<int> AlarmPageCheckedData(const CTableView* table) {
    std::vector<int> data;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked) {
            data.push_back(table->GetUserDefineData(row, 0, StreamAlarmPageRules::kFlagRole).toInt());
        }
    }
    return data;
}

void AlarmPageFillRows(CTableView* table, const std::vector<StreamAlarmPageRules::SRow>& rows,
                       const std::function<bool(int)>& checked) {
    table->Clear();
    for (const StreamAlarmPageRules::SRow& entry : rows) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        table->SetText(row, 0, entry.text);
        table->SetFlags(row, 0, kAlarmPageCheckable);
        table->SetCheckState(row, 0, checked(entry.flag));
        table->SetUserDefineData(row, 0, entry.flag, StreamAlarmPageRules::kFlagRole);
    }
}

}  // namespace

StreamAlarmPage::StreamAlarmPage(CStreamConfigSession& session, const Widgets& widgets, Rules::Kind kind,
                                 QObject* parent)
    : QObject(parent), m_w(widgets), m_session(session), m_kind(kind) {
    switch (kind) {
        case Rules::Motion:
            m_records.Add(m_motion);
            break;
        case Rules::Tamper:
            m_records.Add(m_tamper);
            break;
        case Rules::VideoLoss:
            m_records.Add(m_videoLoss);
            break;
    }
    m_records.Add(m_holiday);

    AlarmPageTableSetUp(m_w.outputs);
    if (m_w.records != nullptr) {
        AlarmPageTableSetUp(m_w.records);
    }
    // Until a camera's detection is shown on, nothing of it can be set.
    for (QWidget* label : m_w.labels) {
        label->setEnabled(false);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(m_w.schedule), static_cast<QWidget*>(m_w.monitor), static_cast<QWidget*>(m_w.audio),
          static_cast<QWidget*>(m_w.center), static_cast<QWidget*>(m_w.alarmOut), static_cast<QWidget*>(m_w.email),
          static_cast<QWidget*>(m_w.ftp), static_cast<QWidget*>(m_w.outputs), static_cast<QWidget*>(m_w.records)}) {
        if (control != nullptr) {
            control->setEnabled(false);
        }
    }
    SetScheduleText(Rules::CustomText());

    connect(qobject_cast<CScheduleComBoBox*>(m_w.schedule), &CScheduleComBoBox::ShowDialog, this,
            &StreamAlarmPage::OnShowTemp);
    connect(m_w.enable, &QCheckBox::stateChanged, this, &StreamAlarmPage::OnCheckStateChanged);
    connect(m_w.alarmOut, &QCheckBox::stateChanged, this, &StreamAlarmPage::SetAlarmOutState);

    m_steps.read = [this] { GetStreamConfig(); };
    m_steps.show = [this] { ShowStreamInfo(); };
    m_steps.take = [this] { SavePage(); };
    m_steps.save = [this] { OnBtnSave(); };
    m_steps.records = &m_records;
    m_steps.saveButton = m_w.save;
}

// ---- the record ---------------------------------------------------------------

bool StreamAlarmPage::RecordRead() const {
    switch (m_kind) {
        case Rules::Motion:
            return m_motion.read;
        case Rules::Tamper:
            return m_tamper.read;
        case Rules::VideoLoss:
            break;
    }
    return m_videoLoss.read;
}

bool StreamAlarmPage::EnabledInRecord() const {
    switch (m_kind) {
        case Rules::Motion:
            return m_motion.working.byEnableHandleMotion != 0;
        case Rules::Tamper:
            return m_tamper.working.dwEnableHideAlarm != 0;
        case Rules::VideoLoss:
            break;
    }
    return m_videoLoss.working.byEnableHandleVILost != 0;
}

NET_DVR_HANDLEEXCEPTION_V30& StreamAlarmPage::WorkingHandling() {
    switch (m_kind) {
        case Rules::Motion:
            return Rules::Handling(m_motion.working);
        case Rules::Tamper:
            return Rules::Handling(m_tamper.working);
        case Rules::VideoLoss:
            break;
    }
    return Rules::Handling(m_videoLoss.working);
}

NET_DVR_SCHEDTIME (&StreamAlarmPage::WorkingWeek())[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30] {
    switch (m_kind) {
        case Rules::Motion:
            return m_motion.working.struAlarmTime;
        case Rules::Tamper:
            return m_tamper.working.struAlarmTime;
        case Rules::VideoLoss:
            break;
    }
    return m_videoLoss.working.struAlarmTime;
}

int StreamAlarmPage::ReadRecord(int login, int channel) {
    Kelo7310::CStreamCfgBusiness business;
    switch (m_kind) {
        case Rules::Motion:
            return business.GetMotionParameters(login, channel, &m_motion.working);
        case Rules::Tamper:
            return business.GetCoverParameters(login, channel, &m_tamper.working);
        case Rules::VideoLoss:
            break;
    }
    return business.GetVideoLossParameters(login, channel, &m_videoLoss.working);
}

int StreamAlarmPage::WriteRecord(int login, int channel) {
    Kelo7310::CStreamCfgBusiness business;
    switch (m_kind) {
        case Rules::Motion: {
            NET_DVR_MOTION_V30 motion = m_motion.Outgoing();
            return business.SetMotionParameters(login, channel, &motion);
        }
        case Rules::Tamper: {
            NET_DVR_HIDEALARM_V30 tamper = m_tamper.Outgoing();
            return business.SetCoverParameters(login, channel, &tamper);
        }
        case Rules::VideoLoss:
            break;
    }
    NET_DVR_VILOST_V30 loss = m_videoLoss.Outgoing();
    return business.SetVideoLossParameters(login, channel, &loss);
}

void StreamAlarmPage::CommitRecord() {
    m_motion.Commit();
    m_tamper.Commit();
    m_videoLoss.Commit();
}

int StreamAlarmPage::DeviceType() const { return m_session.DeviceType(); }

bool StreamAlarmPage::HolidaySettings() const { return m_session.Ability().IsSupportHolidaySettings(DeviceType()); }

bool StreamAlarmPage::HolidayRow() const {
    const LONG login = m_session.login;
    return login >= 0 && Kelo7310::CStreamCfgBusiness().ParaseAllHolidayEnable(login);
}

std::unique_ptr<ScheduleWidget> StreamAlarmPage::MakeEditor(int options, bool holidayRow) const {
    auto editor = std::make_unique<ScheduleWidget>(options, holidayRow, m_w.window, false);
    editor->SetMaxItemNum(Rules::MaxSegments(m_session.Ability().IsIPDevice(DeviceType())));
    return editor;
}

ScheduleWeek StreamAlarmPage::EditorWeek(bool holidayRow) const {
    StreamAlarmPage* self = const_cast<StreamAlarmPage*>(this);
    const bool holidayShown = holidayRow && HolidaySettings();
    return Rules::ShowWeek(m_kind, self->WorkingWeek(), holidayShown ? &m_holiday.working : nullptr);
}

void StreamAlarmPage::SetScheduleText(const QString& text) {
    m_w.schedule->clear();
    m_w.schedule->addItem(text);
    m_w.schedule->setToolTip(text);
}

bool StreamAlarmPage::FtpOffered() const {
    if (m_w.ftp == nullptr) {
        return false;
    }
    const Kelo7310::BasicCapability& basic = *m_session.basicCapability;
    if (basic.m_bCapable && basic.m_software.m_bCapable) {
        return basic.m_software.UploadFTP;
    }
    return m_session.Ability().IsSupportSnapshotLinkage(DeviceType());
}

// ---- read, show, take ---------------------------------------------------------

void StreamAlarmPage::GetStreamConfig() {
    const CHandle<CStream> stream = m_session.stream;
    const LONG login = m_session.GetUserID(stream);
    if (login < 0) {
        return;
    }
    const LONG channel = m_session.channel;
    m_motion.Reset();
    m_tamper.Reset();
    m_videoLoss.Reset();
    const bool read = ReadRecord(login, channel) == 0;
    if (read) {
        CommitRecord();
    } else {
        // Zeros would switch the detector off and drop its area and week.
        m_motion.Reset();
        m_tamper.Reset();
        m_videoLoss.Reset();
    }
    m_motion.read = read && m_kind == Rules::Motion;
    m_tamper.read = read && m_kind == Rules::Tamper;
    m_videoLoss.read = read && m_kind == Rules::VideoLoss;

    QStringList failed;
    if (!read) {
        failed << Rules::NameText(m_kind);
    }
    m_holiday.Reset();
    if (read && HolidaySettings()) {
        Kelo7310::CStreamCfgBusiness business;
        if (!m_holiday.TakeRead(business.GetMotionHolidayParameters(login, channel, Rules::RowOf(m_kind).holidayRead,
                                                                    &m_holiday.working) == 0)) {
            failed << tr("Holiday arming schedule");
        }
    }
    if (!failed.isEmpty()) {
        if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
            service->ShowInformationAtScreenRightBottom(
                StreamConfigFrameRules::NamedList(Rules::ReadFailedText(), failed), m_w.window, false);
        }
    }
}

void StreamAlarmPage::ShowStreamInfo() {
    const bool on = EnabledInRecord();
    if (m_w.enable->isChecked() != on) {
        m_w.enable->setChecked(on);
    }
    if (m_session.stream.Empty()) {
        // No camera: no week to name, and the view is made before the
        // schedule templates may be there.
        SetScheduleText(QString());
    } else {
        const bool holidayRow = HolidayRow();
        std::unique_ptr<ScheduleWidget> editor = MakeEditor(Rules::RowOf(m_kind).editorOptions, holidayRow);
        const int match = editor->CompareRecordParameters(EditorWeek(holidayRow));
        SetScheduleText(editor->GetTempTextByIndex(Rules::TemplateSlot(match)));
    }

    const Rules::SActions actions = Rules::ActionsOf(WorkingHandling().dwHandleType);
    // A storage server's motion and tamper records are saved without the
    // monitor warning, touched or not.
    if (DeviceType() == Rules::kStorageServerType) {
        if (m_kind == Rules::Motion) {
            Rules::Handling(m_motion.camera).dwHandleType &= ~Rules::kMonitor;
        } else if (m_kind == Rules::Tamper) {
            Rules::Handling(m_tamper.camera).dwHandleType &= ~Rules::kMonitor;
        }
    }
    m_w.monitor->setVisible(DeviceType() != Rules::kStorageServerType);
    m_w.monitor->setChecked(actions.monitor);
    m_w.audio->setChecked(actions.audio);
    m_w.center->setChecked(actions.center);
    m_w.alarmOut->setChecked(actions.alarmOut);
    m_w.email->setChecked(actions.email);
    if (m_w.ftp != nullptr) {
        const bool shown = FtpOffered();
        m_w.ftp->setVisible(shown);
        if (shown) {
            m_w.ftp->setChecked(actions.ftp);
        }
    }
    m_w.outputs->setEnabled(m_w.alarmOut->isChecked());
    FillOutputs();
    FillRecords();
}

void StreamAlarmPage::FillOutputs() {
    const StreamConfigDeviceRecords& device = m_session.devices;
    const std::vector<Rules::SRow> rows =
        Rules::OutputRows(device.alarmOuts.working, device.ipParaCfg.working, DeviceType());
    const BYTE(&flags)[Rules::kOutputFlags] = const_cast<StreamAlarmPage*>(this)->WorkingHandling().byRelAlarmOut;
    AlarmPageFillRows(m_w.outputs, rows, [&flags](int flag) { return Rules::FlagSet(flags, flag); });
}

void StreamAlarmPage::FillRecords() {
    if (m_w.records == nullptr) {
        return;
    }
    const StreamConfigDeviceRecords& device = m_session.devices;
    const std::vector<Rules::SRow> rows =
        Rules::RecordRows(device.deviceCfg.working.byChanNum, device.ipParaCfg.working);
    const BYTE(&flags)[Rules::kRecordFlags] = m_motion.working.byRelRecordChan;
    AlarmPageFillRows(m_w.records, rows, [&flags](int index) { return Rules::RecordSet(flags, index); });
}

bool StreamAlarmPage::SavePage() {
    if (!RecordRead()) {
        return true;
    }
    Rules::SActions boxes;
    boxes.monitor = m_w.monitor->isChecked();
    boxes.audio = m_w.audio->isChecked();
    boxes.center = m_w.center->isChecked();
    boxes.alarmOut = m_w.alarmOut->isChecked();
    boxes.email = m_w.email->isChecked();
    boxes.ftp = m_w.ftp != nullptr && m_w.ftp->isChecked();
    NET_DVR_HANDLEEXCEPTION_V30& handling = WorkingHandling();
    handling.dwHandleType = Rules::HandlingOf(m_kind, DeviceType(), FtpOffered(), boxes, handling.dwHandleType);
    Rules::StoreOutputFlags(AlarmPageCheckedData(m_w.outputs), handling.byRelAlarmOut);

    CStreamPreviewWnd* preview = m_w.preview;
    const bool previewing = preview != nullptr && preview->IsPreviewing();
    const bool checked = m_w.enable->isChecked();
    const int slider = m_w.sensitivity->value();
    switch (m_kind) {
        case Rules::Motion: {
            NET_DVR_MOTION_V30& motion = m_motion.working;
            motion.byEnableHandleMotion = checked ? 1 : 0;
            motion.byMotionSensitive = Rules::SensitivityOfSlider(slider);
            if (previewing) {
                QVector<bool> cells;
                preview->GetMotionCellInfo(cells);
                Rules::StoreCells(cells, m_session.motionRows, motion);
            }
            Rules::StoreRecordFlags(AlarmPageCheckedData(m_w.records), motion.byRelRecordChan);
            break;
        }
        case Rules::Tamper:
            m_tamper.working.dwEnableHideAlarm = checked ? static_cast<DWORD>(slider) : 0;
            // The rectangle the record gave, still where it was drawn, is no
            // edit: the record's own bytes stay.
            if (previewing && preview->m_rcArea[0] != Rules::RectOf(m_tamper.working)) {
                Rules::StoreRect(preview->m_rcArea[0], m_tamper.working);
            }
            break;
        case Rules::VideoLoss:
            m_videoLoss.working.byEnableHandleVILost = checked ? 1 : 0;
            break;
    }
    return true;
}

// ---- drawing ------------------------------------------------------------------

void StreamAlarmPage::ShowDrawArea() {
    CStreamPreviewWnd* preview = m_w.preview;
    CSlider* slider = m_w.sensitivity;
    if (preview == nullptr) {
        return;
    }
    if (m_kind == Rules::Motion) {
        slider->setValue(Rules::SliderOfSensitivity(m_motion.working.byMotionSensitive));
        preview->SetMotionCellInfo(Rules::CellsOf(m_motion.working, m_session.motionRows));
        return;
    }
    if (m_kind == Rules::Tamper) {
        slider->setValue(Rules::TamperSlider(m_tamper.working));
        for (QRect& rect : preview->m_rcArea) {
            rect = Rules::FreeRect();
        }
        preview->m_rcArea[0] = Rules::RectOf(m_tamper.working);
        preview->PublishShapes();
    }
}

// ---- the page's own controls --------------------------------------------------

void StreamAlarmPage::OnCheckStateChanged() {
    const bool checked = m_w.enable->isChecked();
    std::vector<QWidget*> actions = {m_w.monitor, m_w.audio, m_w.center, m_w.alarmOut, m_w.email};
    if (m_w.ftp != nullptr) {
        actions.push_back(m_w.ftp);
    }
    if (!checked) {
        for (QWidget* label : m_w.labels) {
            label->setEnabled(false);
        }
        m_w.schedule->setEnabled(false);
        for (QWidget* box : actions) {
            box->setEnabled(false);
        }
        m_w.outputs->setEnabled(false);
        if (m_w.records != nullptr) {
            m_w.records->setEnabled(false);
        }
    } else {
        unsigned short storedType = 0;
        try {
            const CHandle<CStream> stream = m_session.stream;
            if (stream.Empty()) {
                return;
            }
            CHandle<CChannel> channel = stream->GetChannelHandle();
            CHandle<CDevice> device = m_session.Devices().FindDevice(channel);
            if (channel.Empty() || device.Empty()) {
                return;
            }
            storedType = static_cast<unsigned short>(device->GetDeviceData().DVRType);
        } catch (const Kelo7310::CHandleException&) {
            return;
        }
        const bool matrix = m_session.Ability().IsMatrixEncDev(storedType);
        for (QWidget* box :
             {static_cast<QWidget*>(m_w.audio), static_cast<QWidget*>(m_w.email), static_cast<QWidget*>(m_w.ftp),
              static_cast<QWidget*>(m_w.monitor), static_cast<QWidget*>(m_w.alarmOut)}) {
            if (box != nullptr) {
                box->setEnabled(!matrix);
            }
        }
        for (QWidget* label : m_w.labels) {
            label->setEnabled(true);
        }
        m_w.schedule->setEnabled(true);
        m_w.center->setEnabled(true);
        if (m_w.records != nullptr) {
            m_w.records->setEnabled(true);
        }
        m_w.outputs->setEnabled(m_w.alarmOut->isChecked());
        if (!EnabledInRecord()) {
            // Switched on from off: armed all day, shown as the group's
            // first template.
            std::unique_ptr<ScheduleWidget> editor = MakeEditor(Rules::RowOf(m_kind).editorOptions, HolidayRow());
            SetScheduleText(editor->GetTempTextByIndex(0));
            Rules::SetDefaultWeek(WorkingWeek());
        }
    }
    emit DrawToolsChanged();
}

void StreamAlarmPage::SetAlarmOutState() { m_w.outputs->setEnabled(m_w.alarmOut->isChecked()); }

void StreamAlarmPage::OnShowTemp() {
    const bool holidayRow = HolidayRow();
    std::unique_ptr<ScheduleWidget> editor = MakeEditor(Rules::RowOf(m_kind).editorOptions, holidayRow);
    editor->SetRecordParameters(EditorWeek(holidayRow));
    if (CModalSeam::ExecDialog(*editor) != QDialog::Accepted) {
        return;
    }
    const ScheduleWeek week = editor->GetRecordParameters();
    SetScheduleText(editor->GetTempText());
    Rules::StoreWeek(week, WorkingWeek(), HolidaySettings() ? &m_holiday.working : nullptr);
}

void StreamAlarmPage::OnBtnEditTemp() {
    std::unique_ptr<ScheduleWidget> editor = MakeEditor(Rules::RowOf(m_kind).editTemplateOptions, HolidayRow());
    CModalSeam::ExecDialog(*editor);
}

// ---- save ---------------------------------------------------------------------

void StreamAlarmPage::OnBtnSave() {
    const CHandle<CStream> stream = m_session.StreamToSave();
    if (stream.Empty()) {
        return;
    }
    const LONG login = m_session.GetUserID(stream);
    // A record whose read failed holds zeros, not the camera's detector.
    if (login < 0 || !RecordRead()) {
        return;
    }
    SavePage();
    const Rules::SKindRow& row = Rules::RowOf(m_kind);
    CBusinessInterfaceMgr* service = CStreamConfigSession::Messages();
    const LONG channel = m_session.channel;
    if (WriteRecord(login, channel) < 0) {
        if (service != nullptr) {
            service->ShowInfoAtRightBottomANDAddEvent(Rules::FailedText(m_kind), m_w.window);
        }
        return;
    }
    CommitRecord();
    if (HolidaySettings() && m_holiday.read) {
        Kelo7310::CStreamCfgBusiness business;
        NET_DVR_HOLIDAY_HANDLE holiday = m_holiday.Outgoing();
        if (business.SetMotionHolidayParameters(login, channel, row.holidayWrite, &holiday) < 0) {
            // The detector's record did reach the camera.
            m_session.SaveStreamConfigOperLog(stream, row.logType, Rules::NameText(m_kind));
            if (service != nullptr) {
                service->ShowInfoAtRightBottomANDAddEvent(
                    StreamConfigFrameRules::PartSaved(Rules::FailedText(m_kind), {Rules::NameText(m_kind)}),
                    m_w.window);
            }
            return;
        }
        m_holiday.Commit();
    }
    m_session.SaveStreamConfigOperLog(stream, row.logType, Rules::NameText(m_kind));
    if (service != nullptr) {
        service->ShowInformationAtScreenRightBottom(Rules::SavedText(), m_w.window, false);
    }
}
