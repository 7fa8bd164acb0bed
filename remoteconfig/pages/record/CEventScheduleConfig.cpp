/*
 * Shows and edits one channel's recording and timed-capture schedules with the settings around
 * them: stream type, lock time, offline recording and related disk. The values live in six record
 * slots; SetChannelNo first fetches the capabilities that decide which slots the channel has, then
 * has them read and the form filled. The editors and switches work on copies: ReadSlot takes a
 * record out, StageSlot puts the changed one back. On saving, FormFromWidgets folds the remaining
 * controls into the slots, and SendSlots sends them and then carries out a pending copy to other
 * channels. A record that could not be read must stay out of that path, since ReadSlot hands out
 * zeros for it.
 */
#include "record/CEventScheduleConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <cstring>
#include <memory>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/CModalSeam.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "preview/StreamCfgCopy.h"
#include "request/CCapabilityApp.h"
#include "ui_EventScheduleCfg.h"

namespace YKConfig {

namespace {

using ScheduleRules = EventScheduleRules;

// Which page asked the picker: the record schedule.
constexpr int kScheduleCopyType = 1;

}  // namespace

// Each slot is registered with a condition that tells whether this login and device have the
// setting. The conditions capture `this` and look at the capability members when called, so they
// answer for the channel whose capabilities were fetched last. The status slot is keyed by the
// channel's group instead of the channel, because one status record covers a block of channels.
CEventScheduleConfig::CEventScheduleConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent),
      m_ui(std::make_unique<Ui_EventScheduleCfg>()),
      m_iChannelNo(channel),
      m_record(AddSlot<RecorConfig>(channel, [this] { return LoggedIn(); })),
      m_holiday(AddSlot<RecordHolidayConfig>(channel, [this] { return LoggedIn() && HolidaySettings(); })),
      m_captureSched(
          AddSlot<SnapshotSchedConfig>(channel, [this] { return LoggedIn() && SnapshotScheduleAvailable(); })),
      m_capture(AddSlot<SnapshotConfig>(channel, [this] { return LoggedIn() && TimingOptionsAvailable(); })),
      m_cabac(AddSlot<StreamCabacConfig>(channel, [this] { return LoggedIn() && CabacOffered(); })),
      m_status(AddSlot<ChannelStatusConfig>(ScheduleRules::Group(channel), [this] {
          // Two controls share the status record, the offline box and the related disk list, so
          // either one is reason enough to have it.
          return LoggedIn() && (OfflineOffered() || m_iDeviceType == ScheduleRules::kDiskRelatedType);
      })) {
    // The widgets exist only after setupUi, so the connections and the validator have to follow
    // it.
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pcheckBox_DVR, &QCheckBox::stateChanged, this, &CEventScheduleConfig::SetRecordState);
    connect(m_ui->m_pCheckBoxRecordLock, &QCheckBox::stateChanged, this, &CEventScheduleConfig::OnRecordLockChecked);
    connect(m_ui->m_pChkBoxSnapshot, &QCheckBox::stateChanged, this, &CEventScheduleConfig::OnSlotEnableSnapshotTemp);
    // This listens to clicked and not stateChanged: setChecked() does not emit clicked, so filling
    // the form leaves the flag alone and the operator's own click makes the box's value known.
    connect(m_ui->m_pcheckBox_OfflineRecord, &QCheckBox::clicked, this, [this] { m_offlineUnknown = false; });
    connect(m_ui->m_pbtnScheduleCopy, &QPushButton::clicked, this, &CEventScheduleConfig::ClickedCopytoBtn);
    connect(m_ui->m_pbtnScheduleSave, &QPushButton::clicked, this, &CEventScheduleConfig::OnBtnSaveSchedule);
    connect(m_ui->m_pcomboBox_RecordSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CEventScheduleConfig::OnShowRecordTemp);
    connect(m_ui->m_pSnapshotScheCmb, &CScheduleComBoBox::ShowDialog, this, &CEventScheduleConfig::OnShowSnapshotTemp);
    connect(m_ui->m_pBtnAdvanced, &QPushButton::clicked, this, &CEventScheduleConfig::OnBtnAdvRecordCfgClick);
    connect(m_ui->m_pShapshotAdvBtn, &QPushButton::clicked, this, &CEventScheduleConfig::OnBtnAdvSnapshotCfgClick);
    connect(m_ui->m_pComboBox_LockTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventScheduleConfig::OnRecordLockCBoxChanged);
    // 65535 is "Permanent" and 65536 would wrap to no lock: the edit takes
    // only what the 16-bit duration holds as hours.
    m_ui->m_pLineEdit_LockTime->setValidator(
        new CIntValidator(ScheduleRules::kLockHoursMin, ScheduleRules::kLockHoursMax, m_ui->m_pLineEdit_LockTime));
    InitUIControl();
}

CEventScheduleConfig::~CEventScheduleConfig() = default;

// Shows the current channel afresh: capabilities and records are fetched again, not just
// repainted.
bool CEventScheduleConfig::ShowWnd() {
    SetChannelNo(m_iChannelNo);
    return true;
}

// Keeps copies of both channel lists. The copy button follows them at the next ShowForm; the
// picker of ClickedCopytoBtn gets them as they are when it opens.
void CEventScheduleConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                              int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

// Puts the fixed texts and list items back without touching the slots; the channel's own values
// return with the next ShowForm.
void CEventScheduleConfig::ReInit() { InitUIControl(); }

// Turns a config id known at run time into the typed slot it belongs to. `use` has to be a generic
// lambda that compiles for all six slot types, with a result that fits `Result`. An id of no slot
// here gives `fallback`, so a caller picks a fallback that means "nothing done".
template <class Result, class Use>
Result CEventScheduleConfig::WithSlot(int config, Result fallback, Use use) const {
    if (config == m_record.ConfigId()) {
        return use(m_record);
    }
    if (config == m_holiday.ConfigId()) {
        return use(m_holiday);
    }
    if (config == m_captureSched.ConfigId()) {
        return use(m_captureSched);
    }
    if (config == m_capture.ConfigId()) {
        return use(m_capture);
    }
    if (config == m_cabac.ConfigId()) {
        return use(m_cabac);
    }
    if (config == m_status.ConfigId()) {
        return use(m_status);
    }
    return fallback;
}

// An id that belongs to none of the page's slots counts as not read.
bool CEventScheduleConfig::SettingRead(int config) const {
    return WithSlot(config, false, [](const auto& slot) { return slot.WasRead(); });
}

// Hands out a copy of the slot's record. Both conditions are needed: a slot that was not read is
// not asked at all, and one whose read failed has nothing to show. On false `out` is filled with
// zeros, so display code may ignore the result and show an "off" state, but code that writes the
// record back must check it.
template <class Accessor>
bool CEventScheduleConfig::ReadSlot(CRecordSlot<Accessor>& slot, typename CRecordSlot<Accessor>::Record& out) {
    if (!slot.WasRead() || !slot.Read().ok()) {
        std::memset(static_cast<void*>(&out), 0, sizeof(out));
        return false;
    }
    out = slot.Get();
    return true;
}

// The way back for a changed copy: the record goes into the slot first and is then staged. The
// sending itself is left to SendSlots.
template <class Accessor>
void CEventScheduleConfig::StageSlot(CRecordSlot<Accessor>& slot,
                                     const typename CRecordSlot<Accessor>::Record& record) {
    slot.Put(record);
    slot.Stage();
}

// The two schedule combos are used as a label with a button: they hold a single item, the name of
// the current template, and their ShowDialog signal opens the editor instead of a list.
void CEventScheduleConfig::SetComboText(QComboBox* combo, const QString& text) {
    combo->clear();
    combo->addItem(text);
    combo->setToolTip(text);
}

void CEventScheduleConfig::InitUIControl() {
    m_ui->m_pcomboBox_RecordSchedule->setEnabled(false);
    SetComboText(m_ui->m_pcomboBox_RecordSchedule, tr("Custom"));
    m_ui->m_pSnapshotScheCmb->setEnabled(false);
    // Runs after the combo was disabled and may enable it again: the snapshot tick box decides,
    // and a hidden box does not hold the combo back.
    OnSlotEnableSnapshotTemp();
    SetComboText(m_ui->m_pSnapshotScheCmb, tr("Custom"));

    QComboBox* stream = m_ui->m_pcomboBox_RecordType;
    stream->clear();
    // The item data 0 and 1 are the byStreamType values themselves: ShowRecordPlan finds the item
    // by them and CurrentForm reads them back. Reordering the items is harmless, changing the data
    // is not.
    stream->addItem(tr("Main Stream"), 0);
    stream->addItem(tr("Sub Stream"), 1);

    QComboBox* lock = m_ui->m_pComboBox_LockTime;
    // clear() and the first addItem() both change the current index. Without the blocker each
    // change would run OnRecordLockCBoxChanged and show or hide the hours edit while the list is
    // half built.
    const QSignalBlocker blocker(lock);
    lock->clear();
    lock->addItem(tr("Permanent"), static_cast<int>(ScheduleRules::kPermanentLock));
    // The 1 is no duration: OnRecordLockCBoxChanged merely tells it apart from the permanent
    // value, and the hours come from the edit.
    lock->addItem(tr("Custom(hour)"), 1);
}

// ---- reading ----

bool CEventScheduleConfig::ReadRecord(NET_DVR_RECORD_V30& record) { return ReadSlot(m_record, record); }

bool CEventScheduleConfig::ReadHoliday(NET_DVR_HOLIDAY_RECORD& holiday) { return ReadSlot(m_holiday, holiday); }

bool CEventScheduleConfig::ReadCaptureSched(NET_DVR_SCHED_CAPTURECFG& capture) {
    return ReadSlot(m_captureSched, capture);
}

bool CEventScheduleConfig::ReadStatus(NET_DVR_CHAN_GROUP_RECORD_STATUS& status) { return ReadSlot(m_status, status); }

// Whether the device has holidays switched on, asked anew at each call; without a device the
// answer is no. It differs from HolidaySettings, which goes by device type and tells whether there
// is a holiday record to read. Code that touches the holiday record while showing or giving
// defaults needs both.
bool CEventScheduleConfig::HolidayFlag() {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0;
}

bool CEventScheduleConfig::HolidaySettings() const { return IsSupportHolidaySettings(m_iDeviceType); }

// One of the five elements is enough for the device to count as having a capture schedule.
bool CEventScheduleConfig::TimingScheduleElement() const {
    const TimingCap& timing = m_jpegCaptureAbility.schedCapture.timingCap;
    return timing.recorderDuration.m_bCapable || timing.dayCapture.m_bCapable || timing.timeSlot.m_bCapable ||
           timing.holidayDay.m_bCapable || timing.holidayTimeSlot.m_bCapable;
}

// Wider than TimingScheduleElement: a device type known to have the schedule passes even when its
// capability names none of the elements. ShowStreamInfo_Schedule then takes its else branch while
// the controls are still shown.
bool CEventScheduleConfig::SnapshotScheduleAvailable() const {
    return IsSupportSnapshotSched(m_iDeviceType) || TimingScheduleElement();
}

bool CEventScheduleConfig::TimingOptionsAvailable() const {
    const TimingCap& timing = m_jpegCaptureAbility.schedCapture.timingCap;
    return !timing.resolutionEntries.empty() || timing.interval.m_bCapable;
}

// RequestCapabilities asks for a single channel, so the first entry is this channel's. An empty
// list, as after a request that brought nothing, means the switch is not offered.
bool CEventScheduleConfig::CabacOffered() const {
    const std::vector<ChannelEntryOfVCI>& entries = m_compressInfo.VideoCompressInfo.ChannelList;
    return !entries.empty() && entries.front().MainChannel.VideoCabac;
}

bool CEventScheduleConfig::OfflineOffered() const {
    return m_dynChannelAbility.m_bCapable && m_dynChannelAbility.channelRecordStatus.supportOffLineRecord;
}

// isHidden() tells what was set on the control itself. isVisible() would also be false while a
// parent is hidden, and a save made then would leave the status record out.
bool CEventScheduleConfig::StatusShown() const {
    return !m_ui->m_pcheckBox_OfflineRecord->isHidden() || !m_ui->m_pcomboBoxRelatedHD->isHidden();
}

QPushButton* CEventScheduleConfig::ApplyButton() { return m_ui->m_pbtnScheduleSave; }

QString CEventScheduleConfig::ReadFailureNameOf(int configId) const {
    if (configId == m_holiday.ConfigId()) {
        return tr("holiday record schedule");
    }
    if (configId == m_captureSched.ConfigId()) {
        return tr("capture schedule");
    }
    if (configId == m_capture.ConfigId()) {
        return tr("capture parameters");
    }
    if (configId == m_cabac.ConfigId()) {
        return tr("CABAC");
    }
    if (configId == m_status.ConfigId()) {
        return tr("record status");
    }
    // Serves the record slot and also an id that none of the branches above knows.
    return tr("record schedule");
}

// Needs m_iUserID and m_iChannelNo to be set already. Each answer is reset to its default before
// its request, so nothing of the previous channel's capabilities can survive a request that fills
// in nothing. The error code is not looked at: a setting whose capability is missing simply counts
// as not offered.
void CEventScheduleConfig::RequestCapabilities() {
    unsigned int error = 0;
    const int channel = m_iChannelNo;
    m_jpegCaptureAbility = JpegCaptureAbility();
    CCapabilityApp::GetJpegCaptureAbility(m_jpegCaptureAbility, error, m_iUserID, channel, std::string());
    m_compressInfo = AudioVideoCompressInfo();
    CCapabilityApp::GetAudioVideoCompressInfo(m_compressInfo, {channel}, {1}, {channel}, error, m_iUserID);
    m_alarmAbility = AlarmAbility();
    CCapabilityApp::GetAlarmAbility(m_alarmAbility, error, m_iUserID, {channel});
    m_dynChannelAbility = DynChannelAbility();
    CCapabilityApp::GetDynChannelAbility(m_dynChannelAbility, error, m_iUserID, channel);
    m_channelInputAbility = ChannelInputAbility();
    CCapabilityApp::GetChannelInputAbility(m_channelInputAbility, error, m_iUserID, channel, std::string());
}

// ---- showing a channel ----

void CEventScheduleConfig::SetChannelNo(int channel) {
    // Stored before the check for a device, so that a page without one still remembers the channel
    // for a later ShowWnd.
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // The type from the device's own record wins; the one the session holds is the fallback when
    // that record cannot be read. It has to be settled before the slots are read, because several
    // of their conditions depend on it.
    CRecordSlot<SoftHardwareConfig> device = m_pDevConfigUnify->Record<SoftHardwareConfig>();
    m_iDeviceType = device.Read().ok() ? device.Get().wDevType : m_pDevConfigUnify->GetDeviceType();
    m_basicCapability = m_pDevConfigUnify->GetBasicAbility();
    m_iUserID = m_pDevConfigUnify->GetUserID();
    m_iMatrixUserID = m_pDevConfigUnify->GetMatrixUserID();
    // A copy chosen but not yet saved belonged to the channel shown before. Kept, it would send
    // this channel's settings to those targets.
    m_bCopyPending = false;
    m_vecCopyChannels.clear();

    RequestCapabilities();
    // Each setting the page may write is read once here, after the
    // capabilities that decide which ones it has; the first that fails is
    // reported, and none that failed is shown from its zeros as if stored,
    // or written back.
    PointSlots(m_iChannelNo);
    // Comes after PointSlots, which is given the channel number, while this record is addressed by
    // the channel's group.
    m_status = CRecordSlot<ChannelStatusConfig>(m_pDevConfigUnify, ScheduleRules::Group(m_iChannelNo));
    // The qualified name matters: a plain ShowWnd() would run this class's override, which calls
    // SetChannelNo again without end.
    CBaseDlgWithChannel::ShowWnd();
    // With no slot read there are no values to wait for, yet the controls must still follow the
    // new channel's capabilities and device type.
    if (!AnySlotRead()) {
        ShowForm();
    }
}

// The order counts. ShowRecordPlan shows and ticks the lock box before ShowLockControls looks at
// it, and ShowRelatedDisk comes after ShowStreamInfo_Schedule because it hides the recording
// switch that the latter shows.
void CEventScheduleConfig::ShowForm() {
    if (LoggedIn()) {
        NET_DVR_RECORD_V30 record;
        ReadRecord(record);
        ShowStreamInfo_Schedule(record);
    }
    // A single channel leaves nothing to copy to: 1 analog and 0 IP channels give 1 and the button
    // stays off, 1 and 1 give 2 and turn it on.
    m_ui->m_pbtnScheduleCopy->setEnabled(m_vecAnalogChannels.size() + m_vecIPChannels.size() > 1);
    ShowOfflineRecord();
    ShowRecordPlan();
    ShowLockControls();
    ShowRelatedDisk();
    if (!m_ui->m_pCheckBoxRecordLock->isHidden()) {
        SetLockTimeToolTip();
    }
}

void CEventScheduleConfig::ShowStreamInfo_Schedule(NET_DVR_RECORD_V30& record) {
    SetSnapshotCfgVisiable();
    m_ui->m_pBtnAdvanced->setVisible(m_iDeviceType != ScheduleRules::kNoAdvancedType);
    // A change of the tick runs SetRecordState. When it goes on here, dwRecord is not 0, so that
    // method finds recording already on and leaves the stored week alone.
    m_ui->m_pcheckBox_DVR->setChecked(record.dwRecord != 0);
    m_ui->m_pcheckBox_DVR->setVisible(true);
    // Called by hand as well, since setChecked() emits nothing when the tick stays as it was.
    SetDVRState();

    const bool holidayFlag = HolidayFlag();
    {
        // Never shown: it only finds the template the stored week is.
        ScheduleWidget lookup(ScheduleRules::kRecordOptions, holidayFlag, this, false);
        if (IsIPDevice(m_iDeviceType)) {
            lookup.SetMaxItemNum(ScheduleRules::kIpDeviceSegments);
        }
        if (m_iDeviceType == ScheduleRules::kStorageServerType) {
            lookup.SetPCNVRMode();
        }
        NET_DVR_HOLIDAY_RECORD holiday;
        // ReadHoliday runs only when both holiday conditions hold. Otherwise `holiday` is never
        // filled, and the null pointer passed below keeps its contents out of the week.
        const bool withHoliday = holidayFlag && HolidaySettings() && ReadHoliday(holiday);
        const ScheduleWeek week = ScheduleRules::RecordWeek(record, withHoliday ? &holiday : nullptr);
        SetDVRState();
        // The comparison result is not used as an index directly; TemplateSlot turns it into the
        // slot whose name is shown.
        const int slot = ScheduleRules::TemplateSlot(lookup.CompareRecordParameters(week));
        SetComboText(m_ui->m_pcomboBox_RecordSchedule, lookup.GetTempTextByIndex(slot));
    }

    if (TimingScheduleElement()) {
        m_ui->m_pChkBoxSnapshot->setEnabled(true);
        m_ui->m_pChkBoxSnapshot->setChecked(false);
        NET_DVR_SCHED_CAPTURECFG capture;
        // A failed read leaves zeros, so byEnable is 0 and the box stays unticked.
        ReadCaptureSched(capture);
        m_ui->m_pChkBoxSnapshot->setChecked(capture.byEnable != 0);
        OnSlotEnableSnapshotTemp();
        // Has to follow OnSlotEnableSnapshotTemp, which would otherwise enable the combo and the
        // button again on these read-only controls.
        if (Is8850(m_iDeviceType)) {
            m_ui->m_pChkBoxSnapshot->setEnabled(false);
            m_ui->m_pSnapshotScheCmb->setEnabled(false);
            m_ui->m_pShapshotAdvBtn->setEnabled(false);
        }
        ScheduleWidget lookup(ScheduleRules::kCaptureOptions, holidayFlag, this, false);
        if (IsIPDevice(m_iDeviceType)) {
            lookup.SetMaxItemNum(ScheduleRules::kIpDeviceSegments);
        }
        const ScheduleWeek week =
            ScheduleRules::CaptureWeek(capture, m_iDeviceType == ScheduleRules::kStorageServerType, holidayFlag);
        const int slot = ScheduleRules::TemplateSlot(lookup.CompareRecordParameters(week));
        SetComboText(m_ui->m_pSnapshotScheCmb, lookup.GetTempTextByIndex(slot));
    } else {
        m_ui->m_pChkBoxSnapshot->setEnabled(false);
        // A shown but unticked box would disable the schedule combo and the advanced button.
        // Ticked and disabled, it leaves them usable and cannot be switched off.
        m_ui->m_pChkBoxSnapshot->setChecked(true);
    }
}

void CEventScheduleConfig::SetSnapshotCfgVisiable() {
    m_ui->m_pChkBoxSnapshot->setVisible(false);
    m_ui->m_pSnapshotLabel->setVisible(false);
    const bool schedule = SnapshotScheduleAvailable();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_ui->m_pChkBoxSnapshot, m_ui->m_pSnapshotLabel, m_ui->m_pSnapshotScheLabel,
                                         m_ui->m_pSnapshotScheCmb, m_ui->m_plineSnapshot}) {
        w->setVisible(schedule);
    }
    // Set after the loop on purpose of order: the label is in both groups, and for it the timing
    // options have the last word. With a schedule but no options the combo shows and the label
    // does not.
    const bool options = TimingOptionsAvailable();
    m_ui->m_pSnapshotLabel->setVisible(options);
    m_ui->m_pShapshotAdvBtn->setVisible(options);
}

void CEventScheduleConfig::ShowOfflineRecord() {
    QCheckBox* box = m_ui->m_pcheckBox_OfflineRecord;
    // Starts as known, and stays so if the box is hidden or the status cannot be read. In the
    // second case SavePageSchedule does not write the status either, as its own ReadStatus fails.
    m_offlineUnknown = false;
    if (!m_dynChannelAbility.m_bCapable || !m_dynChannelAbility.channelRecordStatus.supportOffLineRecord) {
        box->setVisible(false);
        return;
    }
    box->setVisible(true);
    NET_DVR_CHAN_GROUP_RECORD_STATUS status;
    if (!ReadStatus(status)) {
        box->setChecked(false);
        return;
    }
    // The box left as it was shows no byte of this channel: a save that
    // wrote it would store what the operator never saw.
    m_offlineUnknown = true;
    // Asked before StatusEntry is used as an index: a channel the record has no entry for must not
    // reach the array.
    if (!ScheduleRules::HasStatusEntry(status, m_iChannelNo)) {
        return;
    }
    const BYTE offline = status.struChanStatus[ScheduleRules::StatusEntry(status, m_iChannelNo)].byOffLineRecord;
    // Only 0 and 1 can be shown as a tick. With a byte of 2 the box keeps its old look and
    // m_offlineUnknown stays true, so CurrentForm reports offlineKnown as false until the operator
    // clicks the box.
    if (offline == 0 || offline == 1) {
        box->setChecked(offline == 1);
        m_offlineUnknown = false;
    }
}

// Shows the four optional controls the channel's record plan names and fills just those. With no
// options in the ability the token list is empty and all four are hidden.
void CEventScheduleConfig::ShowRecordPlan() {
    NET_DVR_RECORD_V30 record;
    ReadRecord(record);
    QStringList options;
    for (const std::string& option : m_channelInputAbility.recordPlanAbility.m_options) {
        options.append(QString::fromStdString(option));
    }
    const QString tokens = options.join(QLatin1Char(','));
    const bool stream = ScheduleRules::HasToken(tokens, QStringLiteral("substream"));
    m_ui->label_RecordType->setVisible(stream);
    m_ui->m_pcomboBox_RecordType->setVisible(stream);
    if (stream) {
        QComboBox* combo = m_ui->m_pcomboBox_RecordType;
        // findData gives -1 for a stream type that is not in the list. For a stored 2 the combo
        // then shows no selection, and CurrentForm passes -1 on instead of one of the two listed
        // streams.
        combo->setCurrentIndex(combo->findData(static_cast<int>(record.byStreamType)));
    }
    const bool passback = ScheduleRules::HasToken(tokens, QStringLiteral("passback"));
    m_ui->m_pCheckBoxCallBack->setVisible(passback);
    if (passback) {
        m_ui->m_pCheckBoxCallBack->setChecked(record.byPassbackRecord != 0);
    }
    const bool backup = ScheduleRules::HasToken(tokens, QStringLiteral("recordbackup"));
    m_ui->m_pCheckBoxReacodBackup->setVisible(backup);
    if (backup) {
        m_ui->m_pCheckBoxReacodBackup->setChecked(record.byRecordBackup != 0);
    }
    const bool lock = ScheduleRules::HasToken(tokens, QStringLiteral("lockduration"));
    // Shown or hidden before the tick is set, because the tick can run OnRecordLockChecked, which
    // looks at whether the box is hidden. That handler selects "Permanent"; ShowLockControls puts
    // the stored duration in afterwards.
    m_ui->m_pCheckBoxRecordLock->setVisible(lock);
    if (lock) {
        m_ui->m_pCheckBoxRecordLock->setChecked(record.wLockDuration != 0);
    }
}

void CEventScheduleConfig::ShowLockControls() {
    QCheckBox* box = m_ui->m_pCheckBoxRecordLock;
    if (!box->isChecked() || box->isHidden()) {
        m_ui->m_pComboBox_LockTime->setVisible(false);
        m_ui->m_pLineEdit_LockTime->setVisible(false);
        return;
    }
    NET_DVR_RECORD_V30 record;
    ReadRecord(record);
    const int item = ScheduleRules::LockItem(record.wLockDuration);
    m_ui->m_pComboBox_LockTime->setVisible(true);
    {
        // The index is set silently and the handler called once by hand below, so it also runs
        // when the index does not change.
        const QSignalBlocker blocker(m_ui->m_pComboBox_LockTime);
        m_ui->m_pComboBox_LockTime->setCurrentIndex(item);
    }
    OnRecordLockCBoxChanged(item);
    // Item 0 is "Permanent" and has no hours to show; its edit is hidden.
    if (item != 0) {
        m_ui->m_pLineEdit_LockTime->setText(ScheduleRules::LockEditText(record.wLockDuration));
    }
}

void CEventScheduleConfig::ShowRelatedDisk() {
    const bool related = m_iDeviceType == ScheduleRules::kDiskRelatedType;
    m_ui->m_plabelRelatedHD->setVisible(related);
    m_ui->m_pcomboBoxRelatedHD->setVisible(related);
    if (!related) {
        return;
    }
    m_ui->m_pcheckBox_DVR->setVisible(false);
    // The hidden switch cannot be clicked, so its handler is called directly. It enables the
    // schedule controls and, for a record read with dwRecord 0, stages the default week as a click
    // would.
    SetRecordState(Qt::Checked);
    // Disks that cannot be read offer none.
    auto disks = std::make_unique<CRecordSlot<HDConfig>>(m_pDevConfigUnify, -1);
    disks->Read();
    QComboBox* combo = m_ui->m_pcomboBoxRelatedHD;
    combo->clear();
    for (const ScheduleRules::SDiskItem& item : ScheduleRules::RelatedDiskItems(disks->Get())) {
        combo->addItem(item.text, item.data);
    }
    NET_DVR_CHAN_GROUP_RECORD_STATUS status;
    ReadStatus(status);
    const DWORD disk = status.struChanStatus[ScheduleRules::StatusEntry(status, m_iChannelNo)].dwRelatedHD;
    // A stored disk that is not among the items gives -1, and the first item is selected in its
    // place.
    const int index = combo->findData(static_cast<int>(disk));
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

// ---- switches ----

void CEventScheduleConfig::OnSlotEnableSnapshotTemp() {
    QCheckBox* box = m_ui->m_pChkBoxSnapshot;
    // False in one case out of three: box shown and unticked. Shown and ticked gives true, and so
    // does a hidden box, since the operator could not tick it.
    const bool enabled = !(!box->isHidden() && !box->isChecked());
    m_ui->m_pSnapshotScheCmb->setEnabled(enabled);
    m_ui->m_pShapshotAdvBtn->setEnabled(enabled);
}

// Only enables or disables by the tick. Unlike SetRecordState it stages nothing, which is why the
// display code can call it freely.
void CEventScheduleConfig::SetDVRState() {
    const bool checked = m_ui->m_pcheckBox_DVR->isChecked();
    m_ui->m_pcomboBox_RecordSchedule->setEnabled(checked);
    m_ui->m_pBtnAdvanced->setEnabled(checked);
}

void CEventScheduleConfig::SetRecordState(int state) {
    // Switching off just disables the controls. The week in the slot is not touched here; the tick
    // reaches the record through CurrentForm when the page is saved.
    if (state != Qt::Checked) {
        m_ui->m_pcomboBox_RecordSchedule->setEnabled(false);
        m_ui->m_pBtnAdvanced->setEnabled(false);
        m_ui->m_pcomboBox_RecordType->setEnabled(false);
        return;
    }
    m_ui->m_pcomboBox_RecordSchedule->setEnabled(true);
    m_ui->m_pBtnAdvanced->setEnabled(true);
    NET_DVR_RECORD_V30 record;
    // Switching recording on gives the default week; a record that could
    // not be read is never written over with it.
    if (m_pDevConfigUnify != nullptr && ReadRecord(record) && record.dwRecord == 0) {
        const bool holidayFlag = HolidayFlag();
        {
            ScheduleWidget lookup(ScheduleRules::kRecordOptions, holidayFlag, this, false);
            if (IsIPDevice(m_iDeviceType)) {
                lookup.SetMaxItemNum(ScheduleRules::kIpDeviceSegments);
            }
            // The combo shows the name of template 0 for the default week that is staged just
            // below.
            SetComboText(m_ui->m_pcomboBox_RecordSchedule, lookup.GetTempTextByIndex(0));
        }
        ScheduleRules::SetDefaultSchedule(record);
        StageSlot(m_record, record);
        NET_DVR_HOLIDAY_RECORD holiday;
        // The holiday schedule gets its default only where the device has the record, holidays are
        // on and the record could be read; otherwise the week alone is staged.
        if (HolidaySettings() && holidayFlag && ReadHoliday(holiday)) {
            ScheduleRules::SetDefaultHoliday(holiday);
            StageSlot(m_holiday, holiday);
        }
    }
    m_ui->m_pcomboBox_RecordType->setEnabled(true);
}

// The state argument is ignored, because a ticked box that is hidden must count as no lock and the
// argument cannot tell that. Ticking the box starts at "Permanent", index 0, so the hours edit is
// hidden until the operator picks "Custom(hour)".
void CEventScheduleConfig::OnRecordLockChecked(int) {
    QCheckBox* box = m_ui->m_pCheckBoxRecordLock;
    if (box->isChecked() && !box->isHidden()) {
        m_ui->m_pComboBox_LockTime->setVisible(true);
        {
            const QSignalBlocker blocker(m_ui->m_pComboBox_LockTime);
            m_ui->m_pComboBox_LockTime->setCurrentIndex(0);
        }
        OnRecordLockCBoxChanged(0);
    } else {
        m_ui->m_pComboBox_LockTime->setVisible(false);
        m_ui->m_pLineEdit_LockTime->setVisible(false);
    }
}

void CEventScheduleConfig::OnRecordLockCBoxChanged(int index) {
    // Decides by the item's data and not its position, so the order of the list does not matter.
    const QVariant data = m_ui->m_pComboBox_LockTime->itemData(index);
    m_ui->m_pLineEdit_LockTime->setVisible(data.toInt() != static_cast<int>(ScheduleRules::kPermanentLock));
}

// The hint is worked out from the record, so it has to be set again after a new week is stored, as
// OnShowRecordTemp does.
void CEventScheduleConfig::SetLockTimeToolTip() {
    NET_DVR_RECORD_V30 record;
    ReadRecord(record);
    m_ui->m_pLineEdit_LockTime->setToolTip(ScheduleRules::LockHint(ScheduleRules::LockHintHours(record)));
}

// ---- the editors ----

void CEventScheduleConfig::OnShowRecordTemp() {
    if (m_pDevConfigUnify == nullptr || !m_record.WasRead()) {
        return;
    }
    const bool holidayFlag = HolidayFlag();
    ScheduleWidget editor(ScheduleRules::kRecordOptions, holidayFlag, this, m_alarmAbility.m_bCapable);
    if (m_iDeviceType == ScheduleRules::kStorageServerType) {
        editor.SetPCNVRMode();
    }
    const RecordAbility& ability = m_pDevConfigUnify->GetRecordAbiliy();
    // The limit is set before the week is handed over. It comes from the device's record ability
    // here, while the lookups that just name the template limit IP devices by type.
    editor.SetMaxItemNum(
        ScheduleRules::RecordSegmentsPerDay(ability.m_bCapable, static_cast<int>(ability.recordScheduleNum)));
    NET_DVR_RECORD_V30 record;
    if (!ReadRecord(record)) {
        return;
    }
    NET_DVR_HOLIDAY_RECORD holiday;
    const bool withHoliday = holidayFlag && HolidaySettings() && ReadHoliday(holiday);
    editor.SetRecordParameters(ScheduleRules::RecordWeek(record, withHoliday ? &holiday : nullptr));
    // Any result but 1 returns before a slot is touched, so cancelling keeps the earlier week.
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    // Checked before the combo text and the slots change: a refused week leaves both as they were,
    // and the operator has to open the editor again.
    if (m_iDeviceType == ScheduleRules::kStorageServerType &&
        !ScheduleRules::StorageServerAccepts(week, HolidaySettings())) {
        Context().Inform(this, tr("Unsupported record type."));
        return;
    }
    SetComboText(m_ui->m_pcomboBox_RecordSchedule, editor.GetTempText());
    // The record is taken from the slot again after the dialog has run, so the new week is laid
    // over what the slot holds now.
    ReadRecord(record);
    ScheduleRules::StoreRecordWeek(week, m_iDeviceType, record);
    StageSlot(m_record, record);
    // The hint depends on the record just staged.
    if (!m_ui->m_pCheckBoxRecordLock->isHidden()) {
        SetLockTimeToolTip();
    }
    // Without the holiday row the editor returned no holiday: the stored
    // holiday schedule stays as read instead of being emptied.
    if (HolidaySettings() && week.contains(ScheduleRules::kHolidayDay) && ReadHoliday(holiday)) {
        ScheduleRules::StoreHolidayRecord(week, holiday);
        StageSlot(m_holiday, holiday);
    }
}

void CEventScheduleConfig::OnShowSnapshotTemp() {
    // The slot is not read where the device has no capture schedule or the read failed, so there
    // is no week to edit.
    if (m_pDevConfigUnify == nullptr || !m_captureSched.WasRead()) {
        return;
    }
    const bool holidayFlag = HolidayFlag();
    ScheduleWidget editor(ScheduleRules::kCaptureOptions, holidayFlag, this, false);
    if (IsIPDevice(m_iDeviceType)) {
        editor.SetMaxItemNum(ScheduleRules::kIpDeviceSegments);
    }
    NET_DVR_SCHED_CAPTURECFG capture;
    if (!ReadCaptureSched(capture)) {
        return;
    }
    // The editor is filled from the capture record alone, and one slot is staged at the end; the
    // separate holiday record of OnShowRecordTemp plays no part here.
    editor.SetRecordParameters(ScheduleRules::CaptureWeek(capture, false, holidayFlag));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetComboText(m_ui->m_pSnapshotScheCmb, editor.GetTempText());
    ReadCaptureSched(capture);
    ScheduleRules::StoreCaptureWeek(week, capture);
    StageSlot(m_captureSched, capture);
}

void CEventScheduleConfig::OnBtnAdvRecordCfgClick() {
    if (m_pDevConfigUnify == nullptr || !m_record.WasRead()) {
        return;
    }
    const SoftwareCapability& software = m_basicCapability.m_software;
    // The conditional takes the whole `&&` as its test. If either capability is missing the result
    // is true and the redundancy option is offered; only a device that reports its software
    // capability can turn it off.
    const bool redundant = m_basicCapability.m_bCapable && software.m_bCapable ? software.RedundancyRecord : true;
    AdvancedRecordCfg dialog(this);
    if (m_iDeviceType == ScheduleRules::kStorageServerType) {
        dialog.RemoveNoLimit();
    }
    dialog.SetTitle(tr("Advanced Settings"));
    std::memset(&dialog.m_struRecord, 0, sizeof(dialog.m_struRecord));
    if (!ReadRecord(dialog.m_struRecord)) {
        return;
    }
    // The CABAC switch is the device's only where it offers it; elsewhere a
    // copy that could be read is edited all the same and never sent.
    CRecordSlot<StreamCabacConfig>& cabac = m_cabac;
    const bool cabacRead = (cabac.WasRead() || !CabacOffered()) && cabac.Read().ok();
    // Without a readable CABAC record the dialog gets zeros instead of leftover memory.
    std::memset(&dialog.m_struCabac, 0, sizeof(dialog.m_struCabac));
    if (cabacRead) {
        dialog.m_struCabac = cabac.Get();
    }
    dialog.m_iDeviceType = m_iDeviceType;
    // Called once both records and the device type are in the dialog, since it is what shows them.
    dialog.ShowAdvancedInfo(redundant ? 1 : 0);
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    StageSlot(m_record, dialog.m_struRecord);
    // Zeros that merely stood in for an unread record must not be staged as if the operator had
    // chosen them.
    if (cabacRead) {
        StageSlot(m_cabac, dialog.m_struCabac);
    }
}

void CEventScheduleConfig::OnBtnAdvSnapshotCfgClick() {
    if (m_pDevConfigUnify == nullptr || !m_capture.WasRead()) {
        return;
    }
    // Declared before the dialog, which is given a raw pointer to it: locals are destroyed in
    // reverse order, so the record outlives the dialog.
    auto capture = std::make_unique<NET_DVR_JPEG_CAPTURE_CFG>();
    if (!ReadSlot(m_capture, *capture)) {
        return;
    }
    AdvancedSnapshotCfg dialog(this);
    dialog.SetSnapshotParam(m_iUserID, m_iChannelNo, capture.get(), &m_jpegCaptureAbility,
                            IsSupportContinuousCfg(m_iDeviceType), IsSupportSnapResolutionTmp(m_iDeviceType));
    dialog.SetTitle(tr("Advanced Settings"));
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    // The dialog's values are collected only after it was accepted; a cancelled one leaves the
    // slot alone.
    dialog.GetSnapshotParam(*capture);
    StageSlot(m_capture, *capture);
}

void CEventScheduleConfig::ClickedCopytoBtn() {
    StreamCfgCopy picker(this);
    picker.m_iCopyType = kScheduleCopyType;
    picker.SetTitle(tr("Copy to"));
    // The earlier choice is dropped before the picker opens, so cancelling the picker also cancels
    // a copy chosen before. Accepting only notes the targets; the copying waits for SendSlots.
    m_vecCopyChannels.clear();
    m_bCopyPending = false;
    picker.AddChannelsToTable(m_vecAnalogChannels, m_vecIPChannels, m_iChannelNo, m_iStartIPChannel);
    if (CModalSeam::ExecDialog(picker) == 1) {
        m_bCopyPending = true;
        m_vecCopyChannels = picker.GetSelectedCameraRows();
    }
}

// ---- saving ----

EventScheduleRules::SForm CEventScheduleConfig::CurrentForm() const {
    // A snapshot of the controls, so that the rules can work without widgets. Controls that may be
    // hidden are passed with whether they are shown, which lets a value nobody could see be told
    // from a chosen one.
    ScheduleRules::SForm form;
    form.useDvr = m_ui->m_pcheckBox_DVR->isChecked();
    form.passbackShown = !m_ui->m_pCheckBoxCallBack->isHidden();
    form.passback = m_ui->m_pCheckBoxCallBack->isChecked();
    form.backupShown = !m_ui->m_pCheckBoxReacodBackup->isHidden();
    form.backup = m_ui->m_pCheckBoxReacodBackup->isChecked();
    form.streamShown = !m_ui->m_pcomboBox_RecordType->isHidden();
    const QVariant stream = m_ui->m_pcomboBox_RecordType->currentData();
    // currentData() is invalid when nothing is selected. The -1 keeps that apart from 0, the main
    // stream, which a plain toInt() would give.
    form.stream = stream.isValid() ? stream.toInt() : -1;
    // A tick left on a hidden box does not count as a lock.
    form.lockOn = m_ui->m_pCheckBoxRecordLock->isChecked() && !m_ui->m_pCheckBoxRecordLock->isHidden();
    form.lockHoursShown = !m_ui->m_pLineEdit_LockTime->isHidden();
    form.lockHours = m_ui->m_pLineEdit_LockTime->text();
    form.offlineShown = !m_ui->m_pcheckBox_OfflineRecord->isHidden();
    form.offline = m_ui->m_pcheckBox_OfflineRecord->isChecked();
    form.offlineKnown = !m_offlineUnknown;
    form.diskShown = !m_ui->m_pcomboBoxRelatedHD->isHidden();
    const QVariant disk = m_ui->m_pcomboBoxRelatedHD->currentData();
    form.disk = disk.isValid() ? disk.toInt() : -1;
    return form;
}

// Folds the form into the slots by reading each record, changing the fields the form covers and
// staging it, so the other fields keep the device's values. A record whose read failed is skipped,
// or its zeros would be staged. The result is true in every case, also without a device.
bool CEventScheduleConfig::SavePageSchedule() {
    if (m_pDevConfigUnify == nullptr) {
        return true;
    }
    const ScheduleRules::SForm form = CurrentForm();
    NET_DVR_RECORD_V30 record;
    if (ReadRecord(record)) {
        ScheduleRules::SaveRecord(form, record);
        StageSlot(m_record, record);
    }
    NET_DVR_SCHED_CAPTURECFG capture;
    if (SnapshotScheduleAvailable() && ReadCaptureSched(capture)) {
        ScheduleRules::SaveCaptureEnable(m_ui->m_pChkBoxSnapshot->isChecked(), capture);
        StageSlot(m_captureSched, capture);
    }
    NET_DVR_CHAN_GROUP_RECORD_STATUS status;
    if (StatusShown() && ReadStatus(status)) {
        ScheduleRules::SaveStatus(form, m_iChannelNo, status);
        StageSlot(m_status, status);
    }
    return true;
}

// The page has no input it turns down at this point: the refusal returned is the default one,
// whatever was staged.
SPageRefusal CEventScheduleConfig::FormFromWidgets() {
    SavePageSchedule();
    return SPageRefusal();
}

// A setting takes part in a save or copy only if the device offers it and its slot was read. A
// capture schedule that is offered but failed to read is left out by the second half.
EventScheduleRules::SAvailable CEventScheduleConfig::Available() const {
    ScheduleRules::SAvailable available;
    available.cabac = CabacOffered() && m_cabac.WasRead();
    available.holiday = HolidaySettings() && m_holiday.WasRead();
    available.timingOptions = TimingOptionsAvailable() && m_capture.WasRead();
    available.snapshotSchedule = SnapshotScheduleAvailable() && m_captureSched.WasRead();
    available.status = StatusShown() && m_status.WasRead();
    available.deviceType = m_iDeviceType;
    return available;
}

void CEventScheduleConfig::OnBtnSaveSchedule() { Save(); }

CRecordPage::SPageSent CEventScheduleConfig::SendSlots() {
    const ScheduleRules::SAvailable available = Available();
    // The records go one by one: after a failure the operator must learn
    // which ones the device already took. The record schedule goes on every
    // save, the others when their copies changed.
    std::vector<int> saved;
    // Together with `saved` this sorts the records by outcome, for the message at the end.
    std::vector<int> failed;
    QString error;
    // Compares a slot with what it held when read; the second argument of the callback is not
    // needed, and an unknown id counts as unchanged.
    const auto changed = [this](int config, int) {
        return WithSlot(config, false, [](auto& slot) { return slot.Changed(); });
    };
    for (const ScheduleRules::SSend& send : ScheduleRules::ApplyPlan(available, m_iChannelNo, changed)) {
        const ESlotSend state =
            WithSlot(send.config, ESlotSend::NotRead, [](auto& slot) { return slot.Send(true).state; });
        // Nothing was sent for this record, so it belongs in neither list.
        if (state == ESlotSend::NotRead) {
            continue;
        }
        if (state == ESlotSend::Failed) {
            // The error is taken at the first failure, before further sends can replace it.
            if (failed.empty()) {
                error = CErrorInfoMgr::GetErrorInfo();
            }
            failed.push_back(send.config);
        } else {
            saved.push_back(send.config);
        }
    }
    const bool channelResult = failed.empty();

    bool copyResult = true;
    if (m_bCopyPending) {
        // A copy of the list, as the member is cleared before this method ends.
        const std::vector<int> targets = m_vecCopyChannels;
        for (const int config : ScheduleRules::CopyPlan(available)) {
            // A record never read holds no bytes of the device to copy.
            const bool copied = WithSlot(config, false, [&targets](auto& slot) {
                // An empty result means no error. An unread record counts as copied, so it does
                // not turn the save into a failure.
                return !slot.WasRead() || slot.CopyToWithError(targets).empty();
            });
            // The copy is made in its own statement before the `&&`, so a record that fails does
            // not stop the following ones from being copied.
            copyResult = copyResult && copied;
        }
        NET_DVR_CHAN_GROUP_RECORD_STATUS status;
        // The related disk lies in a status record shared by a group of channels, so it cannot be
        // copied channel by channel like the others. The targets are sorted by group, and each
        // group's block is read, changed for its targets and sent back, which keeps the entries of
        // its other channels.
        if (m_iDeviceType == ScheduleRules::kDiskRelatedType && ReadStatus(status)) {
            const NET_DVR_CHAN_RECORD_STATUS from =
                status.struChanStatus[ScheduleRules::StatusEntry(status, m_iChannelNo)];
            for (const auto& group : ScheduleRules::CopyGroups(targets)) {
                CRecordSlot<ChannelStatusConfig> block(m_pDevConfigUnify, group.first);
                // A group that cannot be read is marked as failed and skipped; the remaining
                // groups still get their copy.
                if (!block.Read().ok()) {
                    copyResult = false;
                    continue;
                }
                NET_DVR_CHAN_GROUP_RECORD_STATUS copied = block.Get();
                ScheduleRules::CopyStatus(from, group.second, copied);
                block.Put(copied);
                if (!block.Send().ok()) {
                    copyResult = false;
                }
            }
        }
        // The request is used up even if part of it failed, so the next save does not repeat it
        // unasked.
        m_bCopyPending = false;
        m_vecCopyChannels.clear();
    }
    SPageSent sent;
    sent.failed = !channelResult || !copyResult;
    // Both flags can be true at once: if the record schedule was taken and the holiday schedule
    // refused, `saved` and `failed` hold one entry each, and the caller learns that the device
    // changed although the save failed.
    sent.changed = !saved.empty();
    if (!sent.failed) {
        return sent;
    }
    // Here only the copying failed, so no error has been kept yet. When one of the channel's own
    // records failed, its error stays.
    if (channelResult) {
        error = CErrorInfoMgr::GetErrorInfo();
    }
    // The title is the message service's own, in its translation context.
    Context().Inform(parentWidget(), ScheduleRules::PartSaveText(failed, !copyResult, saved, error),
                     QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "Error"));
    return sent;
}

}  // namespace YKConfig
