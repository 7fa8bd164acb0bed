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

CEventScheduleConfig::CEventScheduleConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_EventScheduleCfg>()), m_iChannelNo(channel) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pcheckBox_DVR, &QCheckBox::stateChanged, this, &CEventScheduleConfig::SetRecordState);
    connect(m_ui->m_pCheckBoxRecordLock, &QCheckBox::stateChanged, this, &CEventScheduleConfig::OnRecordLockChecked);
    connect(m_ui->m_pChkBoxSnapshot, &QCheckBox::stateChanged, this, &CEventScheduleConfig::OnSlotEnableSnapshotTemp);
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

bool CEventScheduleConfig::ShowWnd() {
    SetChannelNo(m_iChannelNo);
    return true;
}

void CEventScheduleConfig::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithChannel::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
}

void CEventScheduleConfig::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CEventScheduleConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                              int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventScheduleConfig::ReInit() { InitUIControl(); }

bool CEventScheduleConfig::SettingRead(int config) const {
    if (!m_slots) {
        return false;
    }
    const SSlots& own = *m_slots;
    switch (config) {
        case ScheduleRules::kRecordConfig:
            return own.record.WasRead();
        case ScheduleRules::kHolidayConfig:
            return own.holiday.WasRead();
        case ScheduleRules::kCaptureSchedConfig:
            return own.captureSched.WasRead();
        case ScheduleRules::kCaptureConfig:
            return own.capture.WasRead();
        case ScheduleRules::kCabacConfig:
            return own.cabac.WasRead();
        case ScheduleRules::kStatusConfig:
            return own.status.WasRead();
        default:
            return false;
    }
}

template <class Accessor>
bool CEventScheduleConfig::ReadSlot(CRecordSlot<Accessor>& slot, typename CRecordSlot<Accessor>::Record& out) {
    if (!slot.WasRead() || !slot.Read().ok()) {
        std::memset(static_cast<void*>(&out), 0, sizeof(out));
        return false;
    }
    out = slot.Get();
    return true;
}

template <class Accessor>
void CEventScheduleConfig::StageSlot(CRecordSlot<Accessor>& slot,
                                     const typename CRecordSlot<Accessor>::Record& record) {
    slot.Put(record);
    slot.Stage();
}

// Before any channel was loaded the slots read nothing.
CEventScheduleConfig::SSlots& CEventScheduleConfig::Slots() {
    if (!m_slots) {
        m_slots = std::make_unique<SSlots>(nullptr, m_iChannelNo, ScheduleRules::Group(m_iChannelNo));
    }
    return *m_slots;
}

void CEventScheduleConfig::SetComboText(QComboBox* combo, const QString& text) {
    combo->clear();
    combo->addItem(text);
    combo->setToolTip(text);
}

void CEventScheduleConfig::InitUIControl() {
    m_ui->m_pcomboBox_RecordSchedule->setEnabled(false);
    SetComboText(m_ui->m_pcomboBox_RecordSchedule, tr("Custom"));
    m_ui->m_pSnapshotScheCmb->setEnabled(false);
    OnSlotEnableSnapshotTemp();
    SetComboText(m_ui->m_pSnapshotScheCmb, tr("Custom"));

    QComboBox* stream = m_ui->m_pcomboBox_RecordType;
    stream->clear();
    stream->addItem(tr("Main Stream"), 0);
    stream->addItem(tr("Sub Stream"), 1);

    QComboBox* lock = m_ui->m_pComboBox_LockTime;
    const QSignalBlocker blocker(lock);
    lock->clear();
    lock->addItem(tr("Permanent"), static_cast<int>(ScheduleRules::kPermanentLock));
    lock->addItem(tr("Custom(hour)"), 1);
}

// ---- reading ----

bool CEventScheduleConfig::ReadRecord(NET_DVR_RECORD_V30& record) { return ReadSlot(Slots().record, record); }

bool CEventScheduleConfig::ReadHoliday(NET_DVR_HOLIDAY_RECORD& holiday) { return ReadSlot(Slots().holiday, holiday); }

bool CEventScheduleConfig::ReadCaptureSched(NET_DVR_SCHED_CAPTURECFG& capture) {
    return ReadSlot(Slots().captureSched, capture);
}

bool CEventScheduleConfig::ReadStatus(NET_DVR_CHAN_GROUP_RECORD_STATUS& status) {
    return ReadSlot(Slots().status, status);
}

bool CEventScheduleConfig::HolidayFlag() {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0;
}

bool CEventScheduleConfig::HolidaySettings() const { return IsSupportHolidaySettings(m_iDeviceType); }

bool CEventScheduleConfig::TimingScheduleElement() const {
    const TimingCap& timing = m_jpegCaptureAbility.schedCapture.timingCap;
    return timing.recorderDuration.m_bCapable || timing.dayCapture.m_bCapable || timing.timeSlot.m_bCapable ||
           timing.holidayDay.m_bCapable || timing.holidayTimeSlot.m_bCapable;
}

bool CEventScheduleConfig::SnapshotScheduleAvailable() const {
    return IsSupportSnapshotSched(m_iDeviceType) || TimingScheduleElement();
}

bool CEventScheduleConfig::TimingOptionsAvailable() const {
    const TimingCap& timing = m_jpegCaptureAbility.schedCapture.timingCap;
    return !timing.resolutionEntries.empty() || timing.interval.m_bCapable;
}

bool CEventScheduleConfig::CabacOffered() const {
    const std::vector<ChannelEntryOfVCI>& entries = m_compressInfo.VideoCompressInfo.ChannelList;
    return !entries.empty() && entries.front().MainChannel.VideoCabac;
}

bool CEventScheduleConfig::StatusShown() const {
    return !m_ui->m_pcheckBox_OfflineRecord->isHidden() || !m_ui->m_pcomboBoxRelatedHD->isHidden();
}

void CEventScheduleConfig::ShowLastError(const QString& name) { m_context.ShowLastErrorOf(parentWidget(), name, true); }

void CEventScheduleConfig::UpdateApplyState() {
    const SSlots& own = Slots();
    m_ui->m_pbtnScheduleSave->setEnabled(own.record.WasRead() || own.holiday.WasRead() || own.captureSched.WasRead() ||
                                         own.capture.WasRead() || own.cabac.WasRead() || own.status.WasRead());
}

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

// Each setting the page may write is read once here; the first that fails
// is reported, and none that failed is shown from its zeros as if stored,
// or written back.
void CEventScheduleConfig::ReadSettings() {
    m_slots = std::make_unique<SSlots>(m_pDevConfigUnify, m_iChannelNo, ScheduleRules::Group(m_iChannelNo));
    SSlots& own = *m_slots;
    bool reported = false;
    const auto read = [this, &reported](auto& slot, const QString& name) {
        const bool ok = slot.Read().ok();
        if (!ok && !reported) {
            ShowLastError(name);
            reported = true;
        }
    };
    if (m_iUserID < 0) {
        return;
    }
    read(own.record, tr("record schedule"));
    if (HolidaySettings()) {
        read(own.holiday, tr("holiday record schedule"));
    }
    if (SnapshotScheduleAvailable()) {
        read(own.captureSched, tr("capture schedule"));
    }
    if (TimingOptionsAvailable()) {
        read(own.capture, tr("capture parameters"));
    }
    if (CabacOffered()) {
        read(own.cabac, tr("CABAC"));
    }
    const bool offline = m_dynChannelAbility.m_bCapable && m_dynChannelAbility.channelRecordStatus.supportOffLineRecord;
    if (offline || m_iDeviceType == ScheduleRules::kDiskRelatedType) {
        read(own.status, tr("record status"));
    }
}

// ---- showing a channel ----

void CEventScheduleConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CRecordSlot<SoftHardwareConfig> device = m_pDevConfigUnify->Record<SoftHardwareConfig>();
    m_iDeviceType = device.Read().ok() ? device.Get().wDevType : m_pDevConfigUnify->GetDeviceType();
    m_basicCapability = m_pDevConfigUnify->GetBasicAbility();
    m_iUserID = m_pDevConfigUnify->GetUserID();
    m_iMatrixUserID = m_pDevConfigUnify->GetMatrixUserID();
    m_bCopyPending = false;
    m_vecCopyChannels.clear();

    RequestCapabilities();
    ReadSettings();
    UpdateApplyState();

    if (m_iUserID >= 0) {
        NET_DVR_RECORD_V30 record;
        ReadRecord(record);
        ShowStreamInfo_Schedule(record);
    }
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
    m_ui->m_pcheckBox_DVR->setChecked(record.dwRecord != 0);
    m_ui->m_pcheckBox_DVR->setVisible(true);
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
        const bool withHoliday = holidayFlag && HolidaySettings() && ReadHoliday(holiday);
        const ScheduleWeek week = ScheduleRules::RecordWeek(record, withHoliday ? &holiday : nullptr);
        SetDVRState();
        const int slot = ScheduleRules::TemplateSlot(lookup.CompareRecordParameters(week));
        SetComboText(m_ui->m_pcomboBox_RecordSchedule, lookup.GetTempTextByIndex(slot));
    }

    if (TimingScheduleElement()) {
        m_ui->m_pChkBoxSnapshot->setEnabled(true);
        m_ui->m_pChkBoxSnapshot->setChecked(false);
        NET_DVR_SCHED_CAPTURECFG capture;
        ReadCaptureSched(capture);
        m_ui->m_pChkBoxSnapshot->setChecked(capture.byEnable != 0);
        OnSlotEnableSnapshotTemp();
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
    const bool options = TimingOptionsAvailable();
    m_ui->m_pSnapshotLabel->setVisible(options);
    m_ui->m_pShapshotAdvBtn->setVisible(options);
}

void CEventScheduleConfig::ShowOfflineRecord() {
    QCheckBox* box = m_ui->m_pcheckBox_OfflineRecord;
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
    if (!ScheduleRules::HasStatusEntry(status, m_iChannelNo)) {
        return;
    }
    const BYTE offline = status.struChanStatus[ScheduleRules::StatusEntry(status, m_iChannelNo)].byOffLineRecord;
    if (offline == 0 || offline == 1) {
        box->setChecked(offline == 1);
    }
}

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
        const QSignalBlocker blocker(m_ui->m_pComboBox_LockTime);
        m_ui->m_pComboBox_LockTime->setCurrentIndex(item);
    }
    OnRecordLockCBoxChanged(item);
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
    const int index = combo->findData(static_cast<int>(disk));
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

// ---- switches ----

void CEventScheduleConfig::OnSlotEnableSnapshotTemp() {
    QCheckBox* box = m_ui->m_pChkBoxSnapshot;
    const bool enabled = !(!box->isHidden() && !box->isChecked());
    m_ui->m_pSnapshotScheCmb->setEnabled(enabled);
    m_ui->m_pShapshotAdvBtn->setEnabled(enabled);
}

void CEventScheduleConfig::SetDVRState() {
    const bool checked = m_ui->m_pcheckBox_DVR->isChecked();
    m_ui->m_pcomboBox_RecordSchedule->setEnabled(checked);
    m_ui->m_pBtnAdvanced->setEnabled(checked);
}

void CEventScheduleConfig::SetRecordState(int state) {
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
            SetComboText(m_ui->m_pcomboBox_RecordSchedule, lookup.GetTempTextByIndex(0));
        }
        ScheduleRules::SetDefaultSchedule(record);
        StageSlot(Slots().record, record);
        NET_DVR_HOLIDAY_RECORD holiday;
        if (HolidaySettings() && holidayFlag && ReadHoliday(holiday)) {
            ScheduleRules::SetDefaultHoliday(holiday);
            StageSlot(Slots().holiday, holiday);
        }
    }
    m_ui->m_pcomboBox_RecordType->setEnabled(true);
}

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
    const QVariant data = m_ui->m_pComboBox_LockTime->itemData(index);
    m_ui->m_pLineEdit_LockTime->setVisible(data.toInt() != static_cast<int>(ScheduleRules::kPermanentLock));
}

void CEventScheduleConfig::SetLockTimeToolTip() {
    NET_DVR_RECORD_V30 record;
    ReadRecord(record);
    m_ui->m_pLineEdit_LockTime->setToolTip(ScheduleRules::LockHint(ScheduleRules::LockHintHours(record)));
}

// ---- the editors ----

void CEventScheduleConfig::OnShowRecordTemp() {
    if (m_pDevConfigUnify == nullptr || !Slots().record.WasRead()) {
        return;
    }
    const bool holidayFlag = HolidayFlag();
    ScheduleWidget editor(ScheduleRules::kRecordOptions, holidayFlag, this, m_alarmAbility.m_bCapable);
    if (m_iDeviceType == ScheduleRules::kStorageServerType) {
        editor.SetPCNVRMode();
    }
    const RecordAbility& ability = m_pDevConfigUnify->GetRecordAbiliy();
    editor.SetMaxItemNum(
        ScheduleRules::RecordSegmentsPerDay(ability.m_bCapable, static_cast<int>(ability.recordScheduleNum)));
    NET_DVR_RECORD_V30 record;
    if (!ReadRecord(record)) {
        return;
    }
    NET_DVR_HOLIDAY_RECORD holiday;
    const bool withHoliday = holidayFlag && HolidaySettings() && ReadHoliday(holiday);
    editor.SetRecordParameters(ScheduleRules::RecordWeek(record, withHoliday ? &holiday : nullptr));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    if (m_iDeviceType == ScheduleRules::kStorageServerType &&
        !ScheduleRules::StorageServerAccepts(week, HolidaySettings())) {
        m_context.Inform(this, tr("Unsupported record type."));
        return;
    }
    SetComboText(m_ui->m_pcomboBox_RecordSchedule, editor.GetTempText());
    ReadRecord(record);
    ScheduleRules::StoreRecordWeek(week, m_iDeviceType, record);
    StageSlot(Slots().record, record);
    if (!m_ui->m_pCheckBoxRecordLock->isHidden()) {
        SetLockTimeToolTip();
    }
    // Without the holiday row the editor returned no holiday: the stored
    // holiday schedule stays as read instead of being emptied.
    if (HolidaySettings() && week.contains(ScheduleRules::kHolidayDay) && ReadHoliday(holiday)) {
        ScheduleRules::StoreHolidayRecord(week, holiday);
        StageSlot(Slots().holiday, holiday);
    }
}

void CEventScheduleConfig::OnShowSnapshotTemp() {
    if (m_pDevConfigUnify == nullptr || !Slots().captureSched.WasRead()) {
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
    editor.SetRecordParameters(ScheduleRules::CaptureWeek(capture, false, holidayFlag));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetComboText(m_ui->m_pSnapshotScheCmb, editor.GetTempText());
    ReadCaptureSched(capture);
    ScheduleRules::StoreCaptureWeek(week, capture);
    StageSlot(Slots().captureSched, capture);
}

void CEventScheduleConfig::OnBtnAdvRecordCfgClick() {
    if (m_pDevConfigUnify == nullptr || !Slots().record.WasRead()) {
        return;
    }
    const SoftwareCapability& software = m_basicCapability.m_software;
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
    CRecordSlot<StreamCabacConfig>& cabac = Slots().cabac;
    const bool cabacRead = (cabac.WasRead() || !CabacOffered()) && cabac.Read().ok();
    std::memset(&dialog.m_struCabac, 0, sizeof(dialog.m_struCabac));
    if (cabacRead) {
        dialog.m_struCabac = cabac.Get();
    }
    dialog.m_iDeviceType = m_iDeviceType;
    dialog.ShowAdvancedInfo(redundant ? 1 : 0);
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    StageSlot(Slots().record, dialog.m_struRecord);
    if (cabacRead) {
        StageSlot(Slots().cabac, dialog.m_struCabac);
    }
}

void CEventScheduleConfig::OnBtnAdvSnapshotCfgClick() {
    if (m_pDevConfigUnify == nullptr || !Slots().capture.WasRead()) {
        return;
    }
    auto capture = std::make_unique<NET_DVR_JPEG_CAPTURE_CFG>();
    if (!ReadSlot(Slots().capture, *capture)) {
        return;
    }
    AdvancedSnapshotCfg dialog(this);
    dialog.SetSnapshotParam(m_iUserID, m_iChannelNo, capture.get(), &m_jpegCaptureAbility,
                            IsSupportContinuousCfg(m_iDeviceType), IsSupportSnapResolutionTmp(m_iDeviceType));
    dialog.SetTitle(tr("Advanced Settings"));
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    dialog.GetSnapshotParam(*capture);
    StageSlot(Slots().capture, *capture);
}

void CEventScheduleConfig::ClickedCopytoBtn() {
    StreamCfgCopy picker(this);
    picker.m_iCopyType = kScheduleCopyType;
    picker.SetTitle(tr("Copy to"));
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
    ScheduleRules::SForm form;
    form.useDvr = m_ui->m_pcheckBox_DVR->isChecked();
    form.passbackShown = !m_ui->m_pCheckBoxCallBack->isHidden();
    form.passback = m_ui->m_pCheckBoxCallBack->isChecked();
    form.backupShown = !m_ui->m_pCheckBoxReacodBackup->isHidden();
    form.backup = m_ui->m_pCheckBoxReacodBackup->isChecked();
    form.streamShown = !m_ui->m_pcomboBox_RecordType->isHidden();
    const QVariant stream = m_ui->m_pcomboBox_RecordType->currentData();
    form.stream = stream.isValid() ? stream.toInt() : -1;
    form.lockOn = m_ui->m_pCheckBoxRecordLock->isChecked() && !m_ui->m_pCheckBoxRecordLock->isHidden();
    form.lockHoursShown = !m_ui->m_pLineEdit_LockTime->isHidden();
    form.lockHours = m_ui->m_pLineEdit_LockTime->text();
    form.offlineShown = !m_ui->m_pcheckBox_OfflineRecord->isHidden();
    form.offline = m_ui->m_pcheckBox_OfflineRecord->isChecked();
    form.diskShown = !m_ui->m_pcomboBoxRelatedHD->isHidden();
    const QVariant disk = m_ui->m_pcomboBoxRelatedHD->currentData();
    form.disk = disk.isValid() ? disk.toInt() : -1;
    return form;
}

bool CEventScheduleConfig::SavePageSchedule() {
    if (m_pDevConfigUnify == nullptr) {
        return true;
    }
    const ScheduleRules::SForm form = CurrentForm();
    NET_DVR_RECORD_V30 record;
    if (ReadRecord(record)) {
        ScheduleRules::SaveRecord(form, record);
        StageSlot(Slots().record, record);
    }
    NET_DVR_SCHED_CAPTURECFG capture;
    if (SnapshotScheduleAvailable() && ReadCaptureSched(capture)) {
        ScheduleRules::SaveCaptureEnable(m_ui->m_pChkBoxSnapshot->isChecked(), capture);
        StageSlot(Slots().captureSched, capture);
    }
    NET_DVR_CHAN_GROUP_RECORD_STATUS status;
    if (StatusShown() && ReadStatus(status)) {
        ScheduleRules::SaveStatus(form, m_iChannelNo, status);
        StageSlot(Slots().status, status);
    }
    return true;
}

EventScheduleRules::SAvailable CEventScheduleConfig::Available() const {
    ScheduleRules::SAvailable available;
    available.cabac = CabacOffered() && SettingRead(ScheduleRules::kCabacConfig);
    available.holiday = HolidaySettings() && SettingRead(ScheduleRules::kHolidayConfig);
    available.timingOptions = TimingOptionsAvailable() && SettingRead(ScheduleRules::kCaptureConfig);
    available.snapshotSchedule = SnapshotScheduleAvailable() && SettingRead(ScheduleRules::kCaptureSchedConfig);
    available.status = StatusShown() && SettingRead(ScheduleRules::kStatusConfig);
    available.deviceType = m_iDeviceType;
    return available;
}

void CEventScheduleConfig::OnBtnSaveSchedule() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    SavePageSchedule();
    CDevConfigUnify* hub = m_pDevConfigUnify;
    const ScheduleRules::SAvailable available = Available();
    // The records go one by one: after a failure the operator must learn
    // which ones the device already took.
    std::vector<int> saved;
    std::vector<int> failed;
    QString error;
    const auto changed = [hub](int config, int index) { return hub->Changed(config, index) != 0; };
    for (const ScheduleRules::SSend& send : ScheduleRules::ApplyPlan(available, m_iChannelNo, changed)) {
        if (send.config == ScheduleRules::kRecordConfig && !Slots().record.WasRead()) {
            continue;
        }
        if (hub->UpdateToDevice(send.config, send.index) == 0) {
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
        const std::vector<int> targets = m_vecCopyChannels;
        for (const int config : ScheduleRules::CopyPlan(available)) {
            if (config == ScheduleRules::kRecordConfig && !Slots().record.WasRead()) {
                continue;
            }
            if (hub->CopyTo(config, m_iChannelNo, targets) == 0) {
                copyResult = false;
            }
        }
        NET_DVR_CHAN_GROUP_RECORD_STATUS status;
        if (m_iDeviceType == ScheduleRules::kDiskRelatedType && ReadStatus(status)) {
            const NET_DVR_CHAN_RECORD_STATUS from =
                status.struChanStatus[ScheduleRules::StatusEntry(status, m_iChannelNo)];
            for (const auto& group : ScheduleRules::CopyGroups(targets)) {
                CRecordSlot<ChannelStatusConfig> block(hub, group.first);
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
        m_bCopyPending = false;
        m_vecCopyChannels.clear();
    }
    if (channelResult && copyResult) {
        return;
    }
    if (channelResult) {
        error = CErrorInfoMgr::GetErrorInfo();
    }
    // The title is the message service's own, in its translation context.
    m_context.Inform(parentWidget(), ScheduleRules::PartSaveText(failed, !copyResult, saved, error),
                     QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "Error"));
}

}  // namespace YKConfig
