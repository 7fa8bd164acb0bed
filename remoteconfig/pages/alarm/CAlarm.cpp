#include "alarm/CAlarm.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "DeviceArrayConfig.h"
#include "DeviceTypePredicates.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"
#include "alarm/CAlarmAction.h"
#include "event/CEventLinkageRules.h"
#include "ui_CAlarm.h"

namespace YKConfig {

// Outside the anonymous namespace: the page's input table, a member type
// with the page's linkage, holds records that this frees.
struct SAlarmPageFree {
    void operator()(void* block) const { std::free(block); }
};

namespace {

using AlarmRules = CAlarmRules;

// A zeroed block of records, or null when the memory is not there; never
// throws, whatever the count.
template <class T>
std::unique_ptr<T[], SAlarmPageFree> AlarmPageRecords(size_t count) {
    return std::unique_ptr<T[], SAlarmPageFree>(count == 0 ? nullptr : static_cast<T*>(std::calloc(count, sizeof(T))));
}

template <class T>
std::unique_ptr<T> AlarmPageRecord() {
    std::unique_ptr<T> record(new (std::nothrow) T);
    if (record) {
        std::memset(static_cast<void*>(record.get()), 0, sizeof(T));
    }
    return record;
}

const char* const kAlarmPageDelays[] = {"5s", "10s", "30s", "1m", "2m", "5m", "10m", "Manual"};

// The IP parameter blocks of every group: group 0, then groups 1 to the
// count it names. Empty when group 0 cannot be read; a later group that
// cannot be read stays zero.
std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>> AlarmPageGroups(CDevConfigUnify* hub) {
    std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>> groups;
    auto first = AlarmPageRecord<NET_DVR_IPPARACFG_V40>();
    if (!first || hub->GetConfig(AlarmRules::kIPGroupId, 0, first.get(), 0) == 0) {
        return groups;
    }
    const int count = first->lGroupNum >= 2 ? CEventLinkageRules::IpGroupCount(*first) : 1;
    groups.push_back(std::move(first));
    for (int group = 1; group < count; ++group) {
        auto block = AlarmPageRecord<NET_DVR_IPPARACFG_V40>();
        if (!block) {
            break;
        }
        if (hub->GetConfig(AlarmRules::kIPGroupId, group, block.get(), 0) == 0) {
            std::memset(static_cast<void*>(block.get()), 0, sizeof(*block));
        }
        groups.push_back(std::move(block));
    }
    return groups;
}

std::vector<const NET_DVR_IPPARACFG_V40*> AlarmPageGroupViews(
    const std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>>& groups) {
    std::vector<const NET_DVR_IPPARACFG_V40*> views;
    for (const auto& group : groups) {
        views.push_back(group.get());
    }
    return views;
}

}  // namespace

// The alarm input table as the hub holds it now: as many records as the
// hub's table, which the device's counts never outgrow.
struct CAlarm::SInputTable {
    std::unique_ptr<NET_DVR_ALARMINCFG_V40[], SAlarmPageFree> records;
    int count = 0;
    NET_DVR_ALARMINCFG_V40* At(int index) const {
        return records && index >= 0 && index < count ? &records[index] : nullptr;
    }
};

CAlarm::CAlarm(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_CAlarm>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_bReload = true;
    m_ui->m_pcomboBox_AlarmInStatus->addItem(tr("Normal Open"), 0);
    m_ui->m_pcomboBox_AlarmInStatus->addItem(tr("Normal Closed"), 1);
    for (int delay = 0; delay < static_cast<int>(sizeof(kAlarmPageDelays) / sizeof(kAlarmPageDelays[0])); ++delay) {
        m_ui->m_pcomboBox_AlarmOutDelay->addItem(tr(kAlarmPageDelays[delay]), delay);
    }
    // A keystroke past the device's 32 bytes is taken back.
    m_ui->m_plineEdit_AlarmInName->setValidator(
        new CRegExpValidator(AlarmRules::kNameBytes, m_ui->m_plineEdit_AlarmInName));
    m_ui->m_plineEdit_AlarmOutName->setValidator(
        new CRegExpValidator(AlarmRules::kNameBytes, m_ui->m_plineEdit_AlarmOutName));
    connect(m_ui->m_pBtnAlarmInActionSet, &QPushButton::clicked, this, &CAlarm::ShowAlarmInActionDlg);
    connect(m_ui->m_pBtnApplyAlarm, &QPushButton::clicked, this, &CAlarm::OnClickApplyAlarm);
    connect(m_ui->m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this, &CAlarm::OnShowAlarmInSchedule);
    connect(m_ui->m_pComboboxAlarmOutSchedule, &CScheduleComBoBox::ShowDialog, this, &CAlarm::OnShowAlarmOutSchedule);
    connect(m_ui->m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this, &CAlarm::SetAlarmInState);
}

CAlarm::~CAlarm() = default;

void CAlarm::SetPageContext(const CPageContext& context) {
    m_context = context;
    CBaseDlgWithBusiness::SetPageContext(context);
}

void CAlarm::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        OnClickApplyAlarm();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

bool CAlarm::ShowWnd() {
    m_bLastReloaded = m_bReload;
    if (m_pDevConfigUnify == nullptr) {
        return CBaseDlgWithBusiness::ShowWnd();
    }
    if (m_bReload) {
        GetDeviceConfig_Alarm();
    } else {
        // The flag keeps the re-show from writing the shown details over
        // the working copies.
        m_bReload = true;
        {
            const QSignalBlocker inputs(m_ui->m_pcomboBox_AlarmIn);
            const QSignalBlocker outputs(m_ui->m_pcomboBox_AlarmOut);
            m_ui->m_pcomboBox_AlarmIn->setCurrentIndex(m_ui->m_pcomboBox_AlarmIn->count() > 0 ? 0 : -1);
            m_ui->m_pcomboBox_AlarmOut->setCurrentIndex(m_ui->m_pcomboBox_AlarmOut->count() > 0 ? 0 : -1);
        }
        GetAlarmIn(0);
        GetAlarmOut(0);
    }
    m_bReload = false;
    connect(m_ui->m_pcomboBox_AlarmIn, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CAlarm::GetAlarmIn,
            Qt::UniqueConnection);
    connect(m_ui->m_pcomboBox_AlarmOut, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CAlarm::GetAlarmOut,
            Qt::UniqueConnection);
    return true;
}

bool CAlarm::FetchInputs(SInputTable& table) {
    table.records.reset();
    table.count = 0;
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (hub == nullptr || hub->GetConfig(AlarmRules::kAlarmInId, nullptr, 0) == 0) {
        return false;
    }
    // The read sized the hub's table; the page's copy takes exactly that.
    auto* accessor =
        dynamic_cast<DeviceArrayConfig<NET_DVR_ALARMINCFG_V40>*>(hub->GetDvrConfigByID(AlarmRules::kAlarmInId));
    const int count = accessor != nullptr ? accessor->EntryCount() : -1;
    if (count < 0 || count > AlarmRules::kMaxInputs) {
        return false;
    }
    if (count == 0) {
        return true;  // a device without alarm inputs
    }
    table.records = AlarmPageRecords<NET_DVR_ALARMINCFG_V40>(static_cast<size_t>(count));
    if (!table.records || hub->GetConfig(AlarmRules::kAlarmInId, table.records.get(), 0) == 0) {
        table.records.reset();
        return false;
    }
    table.count = count;
    return true;
}

bool CAlarm::FetchOutputs(NET_DVR_ALARMOUTCFG_V30* table) {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetConfig(AlarmRules::kAlarmOutId, table, 0) != 0;
}

bool CAlarm::GetDeviceConfig_Alarm() {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (hub == nullptr) {
        return false;
    }
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    hub->GetConfig(AlarmRules::kDeviceId, &device, 0);
    auto ipInputs = AlarmPageRecord<NET_DVR_IPALARMINCFG_V40>();
    auto ipOutputs = AlarmPageRecord<NET_DVR_IPALARMOUTCFG_V40>();
    auto outputs = AlarmPageRecords<NET_DVR_ALARMOUTCFG_V30>(AlarmRules::kOutputs);
    if (!ipInputs || !ipOutputs || !outputs) {
        return false;
    }
    QStringList failures;
    const auto failed = [this, &failures](const char* name) {
        failures << m_context.LastErrorTextOf(this, tr(name), true);
    };
    const bool ipInputsRead = hub->GetConfig(AlarmRules::kIPAlarmInId, ipInputs.get(), 0) != 0;
    if (!ipInputsRead) {
        std::memset(static_cast<void*>(ipInputs.get()), 0, sizeof(*ipInputs));
        failed("IP alarm in");
    }
    SInputTable inputs;
    m_bInputsRead = FetchInputs(inputs);
    if (!m_bInputsRead) {
        failed("alarm in");
    }
    m_counts = AlarmRules::Counts(device, *ipInputs, inputs.count);
    AlarmRules::RememberTypes(m_byAlarmInType, inputs.records.get(), m_counts);
    m_bOutputsRead = FetchOutputs(outputs.get());
    if (!m_bOutputsRead) {
        std::memset(static_cast<void*>(outputs.get()), 0, sizeof(NET_DVR_ALARMOUTCFG_V30) * AlarmRules::kOutputs);
        failed("alarm out");
    }
    const bool ipOutputsRead = hub->GetConfig(AlarmRules::kIPAlarmOutId, ipOutputs.get(), 0) != 0;
    if (!ipOutputsRead) {
        std::memset(static_cast<void*>(ipOutputs.get()), 0, sizeof(*ipOutputs));
        failed("IP alarm out");
    }
    setEnabled(ipInputsRead || m_bInputsRead || m_bOutputsRead || ipOutputsRead);
    ShowDeviceInfo_Alarm(inputs, *ipInputs, outputs.get(), *ipOutputs);
    // Once per load, after the page shows what could be read.
    ShowFailures(failures, tr("Error"), this);
    return true;
}

void CAlarm::ShowFailures(const QStringList& failures, const QString& title, QWidget* over) {
    m_context.InformAll(over, failures, title);
}

void CAlarm::ShowDeviceInfo_Alarm(const SInputTable& inputs, const NET_DVR_IPALARMINCFG_V40& ipInputs,
                                  const NET_DVR_ALARMOUTCFG_V30* outputs, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs) {
    m_ui->m_plineEdit_AlarmInIP->setEnabled(false);
    m_ui->m_plineEdit_AlarmOutIP->setEnabled(false);
    SetScheduleLabel(false, tr("Custom"));
    SetScheduleLabel(true, tr("Custom"));

    const auto groups = AlarmPageGroups(m_pDevConfigUnify);
    const auto views = AlarmPageGroupViews(groups);

    disconnect(m_ui->m_pcomboBox_AlarmIn, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    m_ui->m_pcomboBox_AlarmIn->clear();
    for (const auto& row : AlarmRules::InputRows(m_counts, inputs.records.get(), ipInputs, views)) {
        m_ui->m_pcomboBox_AlarmIn->addItem(row.text, row.index);
    }
    disconnect(m_ui->m_pcomboBox_AlarmOut, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    m_ui->m_pcomboBox_AlarmOut->clear();
    // IP outputs are named by every group read, whether or not group 0 was.
    for (const auto& row : AlarmRules::OutputRows(outputs, ipOutputs, views)) {
        m_ui->m_pcomboBox_AlarmOut->addItem(row.text, row.index);
    }

    m_iCurAlarmIn = m_ui->m_pcomboBox_AlarmIn->count() > 0 ? m_ui->m_pcomboBox_AlarmIn->itemData(0).toInt() : -1;
    if (const NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn)) {
        ShowAlarmInAction(*record);
    } else {
        m_iCurAlarmIn = -1;
        m_ui->m_plineEdit_AlarmInIP->clear();
        m_ui->m_plineEdit_AlarmInName->clear();
        m_ui->m_pcomboBox_AlarmInStatus->setCurrentIndex(-1);
        const QSignalBlocker quiet(m_ui->m_pcheckBox_AlarmInEnable);
        m_ui->m_pcheckBox_AlarmInEnable->setChecked(false);
        SetAlarmInState();
    }
    m_iCurAlarmOut = m_ui->m_pcomboBox_AlarmOut->count() > 0 ? m_ui->m_pcomboBox_AlarmOut->itemData(0).toInt() : -1;
    if (m_iCurAlarmOut >= 0 && m_iCurAlarmOut < AlarmRules::kOutputs) {
        ShowAlarmOutAction(outputs[m_iCurAlarmOut]);
    } else {
        m_iCurAlarmOut = -1;
        m_ui->m_plineEdit_AlarmOutIP->clear();
        m_ui->m_plineEdit_AlarmOutName->clear();
        m_ui->m_pcomboBox_AlarmOutDelay->setCurrentIndex(-1);
    }
}

CAlarmRules::SInputForm CAlarm::InputForm() const {
    AlarmRules::SInputForm form;
    form.name = m_ui->m_plineEdit_AlarmInName->text();
    const QVariant status = m_ui->m_pcomboBox_AlarmInStatus->currentData();
    form.status = status.isValid() ? status.toInt() : -1;
    form.enable = m_ui->m_pcheckBox_AlarmInEnable->isChecked();
    return form;
}

CAlarmRules::SOutputForm CAlarm::OutputForm() const {
    AlarmRules::SOutputForm form;
    form.name = m_ui->m_plineEdit_AlarmOutName->text();
    const QVariant delay = m_ui->m_pcomboBox_AlarmOutDelay->currentData();
    form.delay = delay.isValid() ? delay.toInt() : -1;
    return form;
}

// A name the device cannot store is refused at its field before it goes
// into the hub's copy, and the row that would store it is chosen again.
bool CAlarm::RefusesName(QLineEdit* name, bool input, QComboBox* rows, int current) {
    const QString refusal = AlarmRules::NameRefusal(name->text(), input);
    if (refusal.isEmpty()) {
        return false;
    }
    if (rows != nullptr) {
        const QSignalBlocker quiet(rows);
        rows->setCurrentIndex(rows->findData(current));
    }
    m_context.TipAt(this, name, refusal);
    return true;
}

void CAlarm::GetAlarmIn(int row) {
    ++m_iInputSelections;
    if (!m_bInputsRead || row < 0 || row >= m_ui->m_pcomboBox_AlarmIn->count()) {
        return;
    }
    if (!m_bReload && RefusesName(m_ui->m_plineEdit_AlarmInName, true, m_ui->m_pcomboBox_AlarmIn, m_iCurAlarmIn)) {
        return;
    }
    SInputTable inputs;
    if (!FetchInputs(inputs)) {
        return;
    }
    if (!m_bReload) {
        if (NET_DVR_ALARMINCFG_V40* current = inputs.At(m_iCurAlarmIn)) {
            AlarmRules::CommitInput(InputForm(), *current);
            m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmInId, inputs.records.get());
        }
    }
    const int picked = m_ui->m_pcomboBox_AlarmIn->itemData(row).toInt();
    const NET_DVR_ALARMINCFG_V40* record = inputs.At(picked);
    if (record == nullptr) {
        return;
    }
    m_iCurAlarmIn = picked;
    ShowAlarmInAction(*record);
}

void CAlarm::GetAlarmOut(int row) {
    if (!m_bOutputsRead || row < 0 || row >= m_ui->m_pcomboBox_AlarmOut->count()) {
        return;
    }
    if (!m_bReload && m_iCurAlarmOut >= 0 &&
        RefusesName(m_ui->m_plineEdit_AlarmOutName, false, m_ui->m_pcomboBox_AlarmOut, m_iCurAlarmOut)) {
        return;
    }
    auto outputs = AlarmPageRecords<NET_DVR_ALARMOUTCFG_V30>(AlarmRules::kOutputs);
    if (!outputs || !FetchOutputs(outputs.get())) {
        return;
    }
    if (!m_bReload && m_iCurAlarmOut >= 0 && m_iCurAlarmOut < AlarmRules::kOutputs) {
        AlarmRules::CommitOutput(OutputForm(), outputs[m_iCurAlarmOut]);
        m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmOutId, outputs.get());
    }
    const int picked = m_ui->m_pcomboBox_AlarmOut->itemData(row).toInt();
    if (picked < 0 || picked >= AlarmRules::kOutputs) {
        return;
    }
    m_iCurAlarmOut = picked;
    ShowAlarmOutAction(outputs[picked]);
}

QString CAlarm::PlaceText(const CAlarmRules::SPlace& place) {
    switch (place.kind) {
        case AlarmRules::SPlace::EKind::Local:
            return tr("Local");
        case AlarmRules::SPlace::EKind::Offline:
            return tr("Off Line");
        case AlarmRules::SPlace::EKind::Ip:
            break;
    }
    auto block = AlarmPageRecord<NET_DVR_IPPARACFG_V40>();
    if (!block || m_pDevConfigUnify->GetConfig(AlarmRules::kIPGroupId, place.group, block.get(), 0) == 0) {
        return QString();
    }
    return AlarmRules::IpAddressText(*block, place.position);
}

void CAlarm::ShowAlarmInAction(const NET_DVR_ALARMINCFG_V40& record) {
    if (m_iCurAlarmIn < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    auto ipInputs = AlarmPageRecord<NET_DVR_IPALARMINCFG_V40>();
    if (ipInputs && m_iCurAlarmIn >= m_counts.local &&
        m_pDevConfigUnify->GetConfig(AlarmRules::kIPAlarmInId, ipInputs.get(), 0) == 0) {
        std::memset(static_cast<void*>(ipInputs.get()), 0, sizeof(*ipInputs));
    }
    m_ui->m_plineEdit_AlarmInIP->setText(
        ipInputs ? PlaceText(AlarmRules::InputPlace(m_iCurAlarmIn, m_counts.local, *ipInputs)) : QString());

    const AlarmRules::SInputForm form = AlarmRules::InputFormOf(record);
    ShowDeviceText(m_ui->m_plineEdit_AlarmInName, form.name);
    m_ui->m_pcomboBox_AlarmInStatus->setCurrentIndex(m_ui->m_pcomboBox_AlarmInStatus->findData(form.status));
    m_ui->m_pcheckBox_AlarmInEnable->setChecked(form.enable);
    SetAlarmInState();

    std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]> holidays;
    const int at = AlarmRules::InputHolidayRecord(m_iCurAlarmIn, m_counts);
    const bool holiday = ReadHoliday(AlarmRules::kHolidayInId, AlarmRules::kHolidayInputs, at, holidays);
    ScheduleWidget editor(AlarmRules::kScheduleOptions, HolidayEnabled(), this, false);
    if (IsIPDevice(m_pDevConfigUnify->GetDeviceType())) {
        editor.SetMaxItemNum(AlarmRules::kIpDeviceSegments);
    }
    const ScheduleWeek week = AlarmRules::ShowWeek(record.struAlarmTime, holiday ? &holidays[at] : nullptr);
    SetScheduleLabel(false,
                     editor.GetTempTextByIndex(CEventLinkageRules::TemplateSlot(editor.CompareRecordParameters(week))));
}

void CAlarm::ShowAlarmOutAction(const NET_DVR_ALARMOUTCFG_V30& record) {
    if (m_iCurAlarmOut < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    auto ipOutputs = AlarmPageRecord<NET_DVR_IPALARMOUTCFG_V40>();
    if (ipOutputs && m_iCurAlarmOut >= AlarmRules::kLocalOutputs &&
        m_pDevConfigUnify->GetConfig(AlarmRules::kIPAlarmOutId, ipOutputs.get(), 0) == 0) {
        std::memset(static_cast<void*>(ipOutputs.get()), 0, sizeof(*ipOutputs));
    }
    m_ui->m_plineEdit_AlarmOutIP->setText(ipOutputs ? PlaceText(AlarmRules::OutputPlace(m_iCurAlarmOut, *ipOutputs))
                                                    : QString());
    const AlarmRules::SOutputForm form = AlarmRules::OutputFormOf(record);
    ShowDeviceText(m_ui->m_plineEdit_AlarmOutName, form.name);
    m_ui->m_pcomboBox_AlarmOutDelay->setCurrentIndex(m_ui->m_pcomboBox_AlarmOutDelay->findData(form.delay));

    std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]> holidays;
    const int at = AlarmRules::OutputHolidayRecord(m_iCurAlarmOut);
    const bool holiday = ReadHoliday(AlarmRules::kHolidayOutId, AlarmRules::kHolidayOutputs, at, holidays);
    ScheduleWidget editor(AlarmRules::kScheduleOptions, HolidayEnabled(), this, false);
    if (IsIPDevice(m_pDevConfigUnify->GetDeviceType())) {
        editor.SetMaxItemNum(AlarmRules::kIpDeviceSegments);
    }
    const ScheduleWeek week = AlarmRules::ShowWeek(record.struAlarmOutTime, holiday ? &holidays[at] : nullptr);
    SetScheduleLabel(true,
                     editor.GetTempTextByIndex(CEventLinkageRules::TemplateSlot(editor.CompareRecordParameters(week))));
}

void CAlarm::SetScheduleLabel(bool output, const QString& text) {
    QComboBox* box = output ? m_ui->m_pComboboxAlarmOutSchedule : m_ui->m_pComboboxAlarmInSchedule;
    box->clear();
    box->addItem(text);
    box->setToolTip(box->currentText());
}

bool CAlarm::HolidayEnabled() {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0;
}

bool CAlarm::HolidayUsed() {
    return m_pDevConfigUnify != nullptr &&
           CEventLinkageRules::HolidayInUse(HolidayEnabled(), m_pDevConfigUnify->GetDeviceType());
}

bool CAlarm::ReadHoliday(int id, int entries, int record, std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]>& table) {
    if (record < 0 || record >= entries || !HolidayUsed()) {
        return false;
    }
    table.reset(new (std::nothrow) NET_DVR_HOLIDAY_HANDLE[static_cast<size_t>(entries)]);
    if (!table) {
        return false;
    }
    std::memset(static_cast<void*>(table.get()), 0, sizeof(NET_DVR_HOLIDAY_HANDLE) * static_cast<size_t>(entries));
    // A record the device did not fill is never shown nor written.
    return m_pDevConfigUnify->GetConfig(id, table.get(), 0) != 0 && AlarmRules::Filled(table[record]);
}

int CAlarm::EditorMaxSegments() {
    const EventAbility& events = m_pDevConfigUnify->GetEventAbility();
    return AlarmRules::MaxSegments(events.alarmIn.m_bCapable, events.alarmIn.alarmTime,
                                   IsIPDevice(m_pDevConfigUnify->GetDeviceType()));
}

void CAlarm::SetAlarmInState() {
    const bool on = m_ui->m_pcheckBox_AlarmInEnable->isChecked();
    m_ui->m_pComboboxAlarmInSchedule->setEnabled(on);
    m_ui->m_pBtnAlarmInActionSet->setEnabled(on);
    if (!on || !m_bInputsRead || m_iCurAlarmIn < 0) {
        return;
    }
    SInputTable inputs;
    if (!FetchInputs(inputs)) {
        return;
    }
    NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn);
    // Only an input whose actions were off gets the all-day default; the
    // enable byte itself is written by a selection change or Apply.
    if (record == nullptr || record->byAlarmInEnable != 0) {
        return;
    }
    AlarmRules::SetAllDay(record->struAlarmTime);
    ScheduleWidget editor(AlarmRules::kDefaultLabelOptions, HolidayEnabled(), this, false);
    if (IsIPDevice(m_pDevConfigUnify->GetDeviceType())) {
        editor.SetMaxItemNum(AlarmRules::kIpDeviceSegments);
    }
    SetScheduleLabel(false, editor.GetTempTextByIndex(0));
    m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmInId, inputs.records.get());
}

void CAlarm::ShowAlarmInActionDlg() {
    if (!m_bInputsRead || m_iCurAlarmIn < 0) {
        return;
    }
    SInputTable inputs;
    if (!FetchInputs(inputs)) {
        return;
    }
    NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn);
    std::unique_ptr<CAlarmAction> dialog(new (std::nothrow) CAlarmAction(this));
    if (record == nullptr || !dialog) {
        return;
    }
    CDevConfigUnify* hub = m_pDevConfigUnify;
    dialog->SetTitle(tr("Alarm In Action Settings"));
    std::memcpy(&dialog->m_struAlarmInCfg, record, sizeof(*record));
    hub->GetConfig(AlarmRules::kDeviceId, &dialog->m_struDeviceCfg, 0);
    const auto copy = [hub](int id, size_t bytes, std::vector<unsigned char>& into) {
        into.assign(bytes, 0);
        if (hub->GetConfig(id, into.data(), 0) == 0) {
            std::fill(into.begin(), into.end(), 0);
        }
    };
    copy(AlarmRules::kAlarmOutId, sizeof(NET_DVR_ALARMOUTCFG_V30) * AlarmRules::kOutputs, dialog->m_vecAlarmOutCfg);
    copy(AlarmRules::kIPAlarmOutId, sizeof(NET_DVR_IPALARMOUTCFG_V40), dialog->m_vecIPAlarmOutCfg);
    dialog->m_vecIPParaCfg.clear();
    for (const auto& group : AlarmPageGroups(hub)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(group.get());
        dialog->m_vecIPParaCfg.insert(dialog->m_vecIPParaCfg.end(), bytes, bytes + sizeof(*group));
    }
    dialog->ShowAlarmActionInfo(hub->GetEventAbility(), hub->GetBasicAbility());
    if (CModalSeam::ExecDialog(*dialog) != 1) {
        return;
    }
    std::memcpy(record, &dialog->m_struAlarmInCfg, sizeof(*record));
    hub->SetConfig(AlarmRules::kAlarmInId, inputs.records.get());
}

void CAlarm::OnShowAlarmInSchedule() {
    if (!m_bInputsRead || m_iCurAlarmIn < 0) {
        return;
    }
    SInputTable inputs;
    if (!FetchInputs(inputs)) {
        return;
    }
    NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn);
    if (record == nullptr) {
        return;
    }
    const bool holidayRow = HolidayEnabled();
    ScheduleWidget editor(AlarmRules::kScheduleOptions, holidayRow, this, false);
    editor.SetMaxItemNum(EditorMaxSegments());
    std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]> holidays;
    const int at = AlarmRules::InputHolidayRecord(m_iCurAlarmIn, m_counts);
    const bool holiday = ReadHoliday(AlarmRules::kHolidayInId, AlarmRules::kHolidayInputs, at, holidays);
    editor.SetRecordParameters(AlarmRules::ShowWeek(record->struAlarmTime, holiday ? &holidays[at] : nullptr));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleLabel(false, editor.GetTempText());
    AlarmRules::StoreWeek(week, record->struAlarmTime);
    m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmInId, inputs.records.get());
    if (holiday) {
        CEventLinkageRules::StoreHoliday(week, holidayRow, holidays[at]);
        m_pDevConfigUnify->SetConfig(AlarmRules::kHolidayInId, holidays.get());
    }
}

void CAlarm::OnShowAlarmOutSchedule() {
    if (!m_bOutputsRead || m_iCurAlarmOut < 0 || m_iCurAlarmOut >= AlarmRules::kOutputs) {
        return;
    }
    auto outputs = AlarmPageRecords<NET_DVR_ALARMOUTCFG_V30>(AlarmRules::kOutputs);
    if (!outputs || !FetchOutputs(outputs.get())) {
        return;
    }
    NET_DVR_ALARMOUTCFG_V30& record = outputs[m_iCurAlarmOut];
    const bool holidayRow = HolidayEnabled();
    ScheduleWidget editor(AlarmRules::kScheduleOptions, holidayRow, this, false);
    editor.SetMaxItemNum(EditorMaxSegments());
    std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]> holidays;
    const int at = AlarmRules::OutputHolidayRecord(m_iCurAlarmOut);
    const bool holiday = ReadHoliday(AlarmRules::kHolidayOutId, AlarmRules::kHolidayOutputs, at, holidays);
    editor.SetRecordParameters(AlarmRules::ShowWeek(record.struAlarmOutTime, holiday ? &holidays[at] : nullptr));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleLabel(true, editor.GetTempText());
    AlarmRules::StoreWeek(week, record.struAlarmOutTime);
    m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmOutId, outputs.get());
    if (holiday) {
        CEventLinkageRules::StoreHoliday(week, holidayRow, holidays[at]);
        m_pDevConfigUnify->SetConfig(AlarmRules::kHolidayOutId, holidays.get());
    }
}

void CAlarm::OnClickApplyAlarm() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if ((m_bInputsRead && RefusesName(m_ui->m_plineEdit_AlarmInName, true, nullptr, 0)) ||
        (m_bOutputsRead && m_iCurAlarmOut >= 0 && RefusesName(m_ui->m_plineEdit_AlarmOutName, false, nullptr, 0))) {
        return;
    }
    if (m_bInputsRead) {
        SInputTable inputs;
        if (!FetchInputs(inputs)) {
            return;
        }
        if (NET_DVR_ALARMINCFG_V40* current = inputs.At(m_iCurAlarmIn)) {
            AlarmRules::CommitInput(InputForm(), *current);
            m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmInId, inputs.records.get());
        }
    }
    if (m_bOutputsRead && m_iCurAlarmOut >= 0 && m_iCurAlarmOut < AlarmRules::kOutputs) {
        auto outputs = AlarmPageRecords<NET_DVR_ALARMOUTCFG_V30>(AlarmRules::kOutputs);
        if (outputs && FetchOutputs(outputs.get())) {
            AlarmRules::CommitOutput(OutputForm(), outputs[m_iCurAlarmOut]);
            m_pDevConfigUnify->SetConfig(AlarmRules::kAlarmOutId, outputs.get());
        }
    }
    SaveDeviceInfo_Alarm();
    m_iOutSaveResult = 0;
    m_iInSaveResult = 0;
    m_iSelfReboot = 0;
    m_iRebootQuestion = 0;
}

void CAlarm::SaveDeviceInfo_Alarm() {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    AlarmRules::SSaveCalls calls;
    calls.changed = [this, hub](int id) {
        // A table the load could not read holds nothing of the device's.
        if ((id == AlarmRules::kAlarmInId && !m_bInputsRead) || (id == AlarmRules::kAlarmOutId && !m_bOutputsRead)) {
            return false;
        }
        return hub->Changed(id) != 0;
    };
    calls.send = [hub](int id) { return hub->UpdateToDevice(id) != 0; };
    calls.failure = [this](const QString& name) { return m_context.LastErrorTextOf(this, name, false); };
    calls.inputsSent = [this, hub]() {
        SInputTable inputs;
        if (!FetchInputs(inputs)) {
            return false;
        }
        AlarmRules::SCounts counts = m_counts;
        counts.total = std::min(counts.total, inputs.count);
        const AlarmRules::EReboot reboot = AlarmRules::TypeChanges(
            m_byAlarmInType, inputs.records.get(), counts,
            AlarmRules::RebootRule(hub->GetBasicAbility().m_software.NeedReboot.AlarmInTypeChange));
        m_iSelfReboot = reboot == AlarmRules::EReboot::Self ? 1 : 0;
        m_iRebootQuestion = reboot == AlarmRules::EReboot::Ask ? 1 : 0;
        return true;
    };
    const AlarmRules::SSaveResult result = AlarmRules::Save(calls, IsSupportHolidaySettings(hub->GetDeviceType()));
    m_iOutSaveResult = result.outputsSent ? 1 : 0;
    m_iInSaveResult = result.inputsSent ? 1 : 0;
    if (result.ended) {
        return;
    }
    if (!result.failures.isEmpty()) {
        // A failed save drops the reboot this save would have asked for.
        ShowFailures(result.failures, QString(), parentWidget());
        return;
    }
    if (m_iSelfReboot != 0) {
        m_context.Inform(this, tr("Save settings successful. Device is rebooting now..."));
        CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
    } else if (m_iRebootQuestion != 0) {
        if (CWarnInfoDlg::CheckMessageInfo(
                tr("Information"),
                tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
                this) != 1) {
            return;
        }
        if (hub->RebootDevice() > 0) {
            m_context.Inform(this, tr("Reboot successful."));
            CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
        } else {
            m_context.Inform(this, tr("Reboot failed!"));
        }
    }
}

}  // namespace YKConfig
