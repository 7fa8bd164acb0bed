/*
 * Runs the alarm page: one input and one output are shown at a time, picked in two combo boxes and
 * edited in working copies held by the slots. A load fills the boxes and shows the first row of
 * each; picking another row first commits the fields to the record being left. m_iCurAlarmIn and
 * m_iCurAlarmOut name the records in hand and move only after that commit, while m_bReload holds
 * commits back during a load. Apply checks the names, commits the fields, sends the changed tables
 * and then deals with a device reboot.
 */
#include "alarm/CAlarm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>
#include <vector>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "ChannelListRules.h"
#include "DeviceTypePredicates.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Validator/CRegExpValidator.h"
#include "WindowCloser.h"
#include "YKConfigPageHelper.h"
#include "YKRemConfigApi.h"
#include "alarm/CAlarmAction.h"
#include "event/CEventLinkageRules.h"
#include "ui_CAlarm.h"

namespace YKConfig {

namespace {

using AlarmRules = CAlarmRules;

// The save rules name the tables by their ids: they are the slots' own.
static_assert(CRecordListSlot<AlarmInV40Config>::ConfigId() == AlarmRules::kAlarmInId, "the input list");
static_assert(CRecordListSlot<AlarmOutConfig>::ConfigId() == AlarmRules::kAlarmOutId, "the output list");
static_assert(CRecordListSlot<HolidayAlarmInConfig>::ConfigId() == AlarmRules::kHolidayInId, "input holidays");
static_assert(CRecordListSlot<HolidayAlarmOutConfig>::ConfigId() == AlarmRules::kHolidayOutId, "output holidays");
static_assert(CRecordSlot<IPAlarmInV40Config>::ConfigId() == AlarmRules::kIPAlarmInId, "the IP inputs");
static_assert(CRecordSlot<IPAlarmOutV40Config>::ConfigId() == AlarmRules::kIPAlarmOutId, "the IP outputs");
static_assert(CRecordListSlot<AlarmInV40Config>::MaxEntries() == AlarmRules::kMaxInputs,
              "the remembered types cover every input the list can hold");
static_assert(CRecordListSlot<AlarmOutConfig>::MaxEntries() == AlarmRules::kOutputs, "96 outputs");
static_assert(CRecordListSlot<HolidayAlarmInConfig>::MaxEntries() == AlarmRules::kHolidayInputs, "160 holidays");
static_assert(CRecordListSlot<HolidayAlarmOutConfig>::MaxEntries() == AlarmRules::kHolidayOutputs, "96 holidays");

// The position in this array becomes the item data and so the delay value in the form: "30s"
// carries 2 and "Manual" 7. Reordering the texts would change what is stored.
const char* const kAlarmPageDelays[] = {"5s", "10s", "30s", "1m", "2m", "5m", "10m", "Manual"};

using AlarmPageGroup = CRecordSlot<IPPramWithGroupConfig>;

// The IP parameter blocks of every group: group 0, then groups 1 to the
// count that names IP alarms. Empty when group 0 cannot be read; a later
// group that cannot be read stays zero and sets `unread`.
std::vector<std::unique_ptr<AlarmPageGroup>> AlarmPageGroups(CDevConfigUnify* hub, bool& unread) {
    std::vector<std::unique_ptr<AlarmPageGroup>> groups;
    unread = false;
    auto first = std::make_unique<AlarmPageGroup>(hub, 0);
    if (!first->Read().ok()) {
        return groups;
    }
    // The number of groups is taken from group 0's own block, which is why that block has to be
    // read first.
    const int count = CEventLinkageRules::IpGroupCount(first->Get());
    groups.push_back(std::move(first));
    for (int group = 1; group < count; ++group) {
        auto block = std::make_unique<AlarmPageGroup>(hub, group);
        if (!block->Read().ok()) {
            unread = true;
        }
        // A block that failed is kept too, so that the position in the vector stays equal to the
        // group number.
        groups.push_back(std::move(block));
    }
    return groups;
}

std::vector<const NET_DVR_IPPARACFG_V40*> AlarmPageGroupViews(
    const std::vector<std::unique_ptr<AlarmPageGroup>>& groups) {
    std::vector<const NET_DVR_IPPARACFG_V40*> views;
    for (const auto& group : groups) {
        // The views point into the blocks, so the vector of groups must outlive them.
        views.push_back(&group->Get());
    }
    return views;
}

// The device parameters as the hub holds them; zeros when they cannot be
// read, which lists no local input.
NET_DVR_DEVICECFG_V40 AlarmPageDevice(CDevConfigUnify* hub) {
    CRecordSlot<SoftHardwareConfig> device(hub, -1);
    device.Read();
    return device.Get();
}

}  // namespace

CAlarm::CAlarm(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CAlarm>()),
      // A device without IP channels is never asked for its IP inputs.
      m_ipInputs(AddSlot<IPAlarmInV40Config>(-1, [this] { return IpChannelsPossible(); })),
      m_inputs(AddListSlot<AlarmInV40Config>()),
      m_outputs(AddListSlot<AlarmOutConfig>()),
      m_ipOutputs(AddSlot<IPAlarmOutV40Config>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Nothing is loaded yet, so the first ShowWnd takes the branch that reads the device.
    m_bReload = true;
    // The item data, not the row, is the status value: ShowAlarmInAction finds the row by it and
    // InputForm reads it back.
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
    // This also fires when code changes the box, which is why the places that set it from a record
    // block its signals.
    connect(m_ui->m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this, &CAlarm::SetAlarmInState);
}

CAlarm::~CAlarm() = default;

QPushButton* CAlarm::ApplyButton() { return m_ui->m_pBtnApplyAlarm; }

bool CAlarm::IpChannelsPossible() {
    // Unread device parameters count as possible: the IP input read tells
    // the failure.
    return m_pDevConfigUnify == nullptr || ChannelListRules::ReadStatesIpChannels(*m_pDevConfigUnify);
}

QString CAlarm::ReadFailureNameOf(int configId) const {
    switch (configId) {
        case AlarmRules::kIPAlarmInId:
            return tr("IP alarm in");
        case AlarmRules::kAlarmInId:
            return tr("alarm in");
        case AlarmRules::kAlarmOutId:
            return tr("alarm out");
        case AlarmRules::kIPAlarmOutId:
            return tr("IP alarm out");
        default:
            return QString();
    }
}

bool CAlarm::ShowWnd() {
    // Taken before m_bReload changes below, so it tells whether this showing reloaded.
    m_bLastReloaded = m_bReload;
    // Each showing may report unread IP groups once more.
    m_bGroupsUnreadTold = false;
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
            // The rows are shown by the explicit calls below. Without the blockers a changed index
            // would run the handlers a second time, and an index that is already 0 would send no
            // signal at all.
            const QSignalBlocker inputs(m_ui->m_pcomboBox_AlarmIn);
            const QSignalBlocker outputs(m_ui->m_pcomboBox_AlarmOut);
            m_ui->m_pcomboBox_AlarmIn->setCurrentIndex(m_ui->m_pcomboBox_AlarmIn->count() > 0 ? 0 : -1);
            m_ui->m_pcomboBox_AlarmOut->setCurrentIndex(m_ui->m_pcomboBox_AlarmOut->count() > 0 ? 0 : -1);
        }
        GetAlarmIn(0);
        GetAlarmOut(0);
    }
    // From here on a selection change is the user's, and the handlers commit the fields of the
    // record being left.
    m_bReload = false;
    // A load has disconnected this signal but a plain re-show has not. The unique connection
    // serves both cases without the handler running twice per change.
    connect(m_ui->m_pcomboBox_AlarmIn, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CAlarm::GetAlarmIn,
            Qt::UniqueConnection);
    connect(m_ui->m_pcomboBox_AlarmOut, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CAlarm::GetAlarmOut,
            Qt::UniqueConnection);
    return true;
}

bool CAlarm::GetDeviceConfig_Alarm() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    // The kit reads the four tables, shows them and then names every one
    // that failed in one box.
    CRecordPage::ShowWnd();
    const bool any = AnySlotRead();
    if (!any) {
        ShowForm();  // the lists emptied, as the tables are
    }
    // One readable table is enough to keep the page usable; with none read it is disabled as a
    // whole.
    setEnabled(any);
    return true;
}

void CAlarm::ShowForm() {
    const InputList::CTable inputs = m_inputs.Fetch();
    const OutputList::CTable outputs = m_outputs.Fetch();
    // The counts come first because the remembered types, the input rows, the place texts and the
    // holiday record index are all worked out from them.
    m_counts = AlarmRules::Counts(AlarmPageDevice(m_pDevConfigUnify), m_ipInputs.Get(), inputs.Count());
    // The input types as loaded; after a save they are compared with the table to decide on a
    // reboot.
    AlarmRules::RememberTypes(m_byAlarmInType, inputs.Data(), m_counts);
    ShowDeviceInfo_Alarm(inputs, m_ipInputs.Get(), outputs, m_ipOutputs.Get());
}

void CAlarm::TellGroupsUnread() {
    if (m_bGroupsUnreadTold) {
        return;
    }
    m_bGroupsUnreadTold = true;
    Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
}

void CAlarm::ShowFailures(const QStringList& failures, const QString& title, QWidget* over) {
    Context().InformAll(over, failures, title);
}

void CAlarm::ShowDeviceInfo_Alarm(const InputList::CTable& inputs, const NET_DVR_IPALARMINCFG_V40& ipInputs,
                                  const OutputList::CTable& outputs, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs) {
    m_ui->m_plineEdit_AlarmInIP->setEnabled(false);
    m_ui->m_plineEdit_AlarmOutIP->setEnabled(false);
    SetScheduleLabel(false, tr("Custom"));
    SetScheduleLabel(true, tr("Custom"));

    bool unread = false;
    const auto groups = AlarmPageGroups(m_pDevConfigUnify, unread);
    if (unread) {
        TellGroupsUnread();
    }
    const auto views = AlarmPageGroupViews(groups);

    // A null receiver and slot drop every connection of this signal, so that clearing the box and
    // adding its first item do not run GetAlarmIn halfway through the fill. ShowWnd connects it
    // again once the load is over.
    disconnect(m_ui->m_pcomboBox_AlarmIn, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    m_ui->m_pcomboBox_AlarmIn->clear();
    for (const auto& row : AlarmRules::InputRows(m_counts, inputs.Data(), ipInputs, views)) {
        m_ui->m_pcomboBox_AlarmIn->addItem(row.text, row.index);
    }
    disconnect(m_ui->m_pcomboBox_AlarmOut, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    m_ui->m_pcomboBox_AlarmOut->clear();
    // IP outputs are named by every group read, whether or not group 0 was.
    // A list that was not read lists no local output.
    if (outputs.Count() >= AlarmRules::kOutputs) {
        for (const auto& row : AlarmRules::OutputRows(outputs.Data(), ipOutputs, views)) {
            m_ui->m_pcomboBox_AlarmOut->addItem(row.text, row.index);
        }
    } else {
        // OutputRows gets a bare pointer without a length, so a list shorter than kOutputs is
        // replaced by a full array of zeroed records.
        std::vector<NET_DVR_ALARMOUTCFG_V30> none(AlarmRules::kOutputs);
        for (const auto& row : AlarmRules::OutputRows(none.data(), ipOutputs, views)) {
            m_ui->m_pcomboBox_AlarmOut->addItem(row.text, row.index);
        }
    }

    // The item data is the index of the record in its table and can differ from the row number.
    // The current index has to be set before ShowAlarmInAction, which works from it.
    m_iCurAlarmIn = m_ui->m_pcomboBox_AlarmIn->count() > 0 ? m_ui->m_pcomboBox_AlarmIn->itemData(0).toInt() : -1;
    if (const NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn)) {
        ShowAlarmInAction(*record);
    } else {
        // With -1 the schedule and action handlers return at once, since there is no record to
        // edit.
        m_iCurAlarmIn = -1;
        m_ui->m_plineEdit_AlarmInIP->clear();
        m_ui->m_plineEdit_AlarmInName->clear();
        m_ui->m_pcomboBox_AlarmInStatus->setCurrentIndex(-1);
        // The box is changed quietly and SetAlarmInState is called once by hand, because a box
        // that was already unchecked would send no signal and the schedule and action buttons
        // could stay enabled.
        const QSignalBlocker quiet(m_ui->m_pcheckBox_AlarmInEnable);
        m_ui->m_pcheckBox_AlarmInEnable->setChecked(false);
        SetAlarmInState();
    }
    m_iCurAlarmOut = m_ui->m_pcomboBox_AlarmOut->count() > 0 ? m_ui->m_pcomboBox_AlarmOut->itemData(0).toInt() : -1;
    if (const NET_DVR_ALARMOUTCFG_V30* record = outputs.At(m_iCurAlarmOut)) {
        ShowAlarmOutAction(*record);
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
    // currentData is invalid when no row is selected, as with a status the box does not list; the
    // form then carries -1 instead of 0, which would mean "Normal Open".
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
        // Going back to the old row would otherwise signal another selection change and enter the
        // handler again. The row is looked up by record index, because current is not a row
        // number.
        const QSignalBlocker quiet(rows);
        rows->setCurrentIndex(rows->findData(current));
    }
    Context().TipAt(this, name, refusal);
    return true;
}

void CAlarm::GetAlarmIn(int row) {
    // Counted ahead of the checks, so calls that end in a refusal or an early return count as
    // well.
    ++m_iInputSelections;
    if (!m_inputs.WasRead() || row < 0 || row >= m_ui->m_pcomboBox_AlarmIn->count()) {
        return;
    }
    // The name is checked before anything is fetched or committed. A refusal therefore leaves the
    // working copy and m_iCurAlarmIn as they were, and the box returns to the input still shown.
    if (!m_bReload && RefusesName(m_ui->m_plineEdit_AlarmInName, true, m_ui->m_pcomboBox_AlarmIn, m_iCurAlarmIn)) {
        return;
    }
    InputList::CTable inputs = m_inputs.Fetch();
    if (!inputs) {
        return;
    }
    if (!m_bReload) {
        // m_iCurAlarmIn still names the input being left. Going from record 3 to record 5, the
        // fields are written into record 3 here, and only afterwards is 5 made current and shown.
        if (NET_DVR_ALARMINCFG_V40* current = inputs.At(m_iCurAlarmIn)) {
            AlarmRules::CommitInput(InputForm(), *current);
            m_inputs.Put(inputs);
        }
    }
    const int picked = m_ui->m_pcomboBox_AlarmIn->itemData(row).toInt();
    // Looked up after the commit, so choosing the input already shown displays the values just
    // stored.
    const NET_DVR_ALARMINCFG_V40* record = inputs.At(picked);
    if (record == nullptr) {
        return;
    }
    m_iCurAlarmIn = picked;
    ShowAlarmInAction(*record);
}

void CAlarm::GetAlarmOut(int row) {
    if (!m_outputs.WasRead() || row < 0 || row >= m_ui->m_pcomboBox_AlarmOut->count()) {
        return;
    }
    // With no output in hand the name field belongs to no record, so it is not checked.
    if (!m_bReload && m_iCurAlarmOut >= 0 &&
        RefusesName(m_ui->m_plineEdit_AlarmOutName, false, m_ui->m_pcomboBox_AlarmOut, m_iCurAlarmOut)) {
        return;
    }
    OutputList::CTable outputs = m_outputs.Fetch();
    if (!outputs) {
        return;
    }
    if (!m_bReload) {
        // As with the inputs, the index still names the output being left and moves further down.
        if (NET_DVR_ALARMOUTCFG_V30* current = outputs.At(m_iCurAlarmOut)) {
            AlarmRules::CommitOutput(OutputForm(), *current);
            m_outputs.Put(outputs);
        }
    }
    const int picked = m_ui->m_pcomboBox_AlarmOut->itemData(row).toInt();
    const NET_DVR_ALARMOUTCFG_V30* record = outputs.At(picked);
    if (record == nullptr) {
        return;
    }
    m_iCurAlarmOut = picked;
    ShowAlarmOutAction(*record);
}

// Local and offline places give a fixed word. An IP place needs the parameter block of its group,
// which is read here for the one address; if that read fails, the text is empty.
QString CAlarm::PlaceText(const CAlarmRules::SPlace& place) {
    switch (place.kind) {
        case AlarmRules::SPlace::EKind::Local:
            return tr("Local");
        case AlarmRules::SPlace::EKind::Offline:
            return tr("Off Line");
        case AlarmRules::SPlace::EKind::Ip:
            break;
    }
    auto block = std::make_unique<AlarmPageGroup>(m_pDevConfigUnify, place.group);
    if (!block->Read().ok()) {
        return QString();
    }
    return AlarmRules::IpAddressText(block->Get(), place.position);
}

void CAlarm::ShowAlarmInAction(const NET_DVR_ALARMINCFG_V40& record) {
    if (m_iCurAlarmIn < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    // Indexes from m_counts.local upwards are IP inputs: with 16 local inputs, 15 is the last
    // local one and 16 the first IP one. Their table is read again through its slot before the
    // place is worked out.
    if (m_iCurAlarmIn >= m_counts.local) {
        m_ipInputs.Read();
    }
    m_ui->m_plineEdit_AlarmInIP->setText(
        PlaceText(AlarmRules::InputPlace(m_iCurAlarmIn, m_counts.local, m_ipInputs.Get())));

    const AlarmRules::SInputForm form = AlarmRules::InputFormOf(record);
    ShowDeviceText(m_ui->m_plineEdit_AlarmInName, form.name);
    m_ui->m_pcomboBox_AlarmInStatus->setCurrentIndex(m_ui->m_pcomboBox_AlarmInStatus->findData(form.status));
    {
        // The box follows the record's own enable byte, so the record needs
        // no default schedule: the state is set once from the record in
        // hand instead of from two more copies of the whole table.
        const QSignalBlocker quiet(m_ui->m_pcheckBox_AlarmInEnable);
        m_ui->m_pcheckBox_AlarmInEnable->setChecked(form.enable);
    }
    // Passing the record lets the call stop before it fetches the table when the record is already
    // enabled. For a disabled record the box is unchecked and the call ends for that reason.
    ApplyAlarmInState(&record);

    CRecordListSlot<HolidayAlarmInConfig>::CTable holidays;
    const int at = AlarmRules::InputHolidayRecord(m_iCurAlarmIn, m_counts);
    // The index needs no check here: ReadHoliday answers false for one outside the table, and the
    // week is then built without a holiday entry.
    const bool holiday = ReadHoliday(m_holidayInputs, at, holidays);
    SetScheduleLabel(false,
                     ScheduleLabelOf(AlarmRules::ShowWeek(record.struAlarmTime, holiday ? holidays.At(at) : nullptr)));
}

void CAlarm::ShowAlarmOutAction(const NET_DVR_ALARMOUTCFG_V30& record) {
    if (m_iCurAlarmOut < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    // Outputs divide at the constant kLocalOutputs, whereas the inputs divide at the count found
    // for this device.
    if (m_iCurAlarmOut >= AlarmRules::kLocalOutputs) {
        m_ipOutputs.Read();
    }
    m_ui->m_plineEdit_AlarmOutIP->setText(PlaceText(AlarmRules::OutputPlace(m_iCurAlarmOut, m_ipOutputs.Get())));
    const AlarmRules::SOutputForm form = AlarmRules::OutputFormOf(record);
    ShowDeviceText(m_ui->m_plineEdit_AlarmOutName, form.name);
    m_ui->m_pcomboBox_AlarmOutDelay->setCurrentIndex(m_ui->m_pcomboBox_AlarmOutDelay->findData(form.delay));

    CRecordListSlot<HolidayAlarmOutConfig>::CTable holidays;
    const int at = AlarmRules::OutputHolidayRecord(m_iCurAlarmOut);
    const bool holiday = ReadHoliday(m_holidayOutputs, at, holidays);
    SetScheduleLabel(
        true, ScheduleLabelOf(AlarmRules::ShowWeek(record.struAlarmOutTime, holiday ? holidays.At(at) : nullptr)));
}

QString CAlarm::ScheduleLabelOf(const ScheduleWeek& week) const {
    // The hidden editor's answer, taken from the editor's template store
    // without building its week of views at every selection.
    const int most = IsIPDevice(m_pDevConfigUnify->GetDeviceType()) ? AlarmRules::kIpDeviceSegments
                                                                    : ScheduleWidget::kDefaultMaxItems;
    // The comparison result is mapped to a template slot first, because TemplateText expects a
    // slot and not the raw result.
    const int match = ScheduleWidget::CompareWeek(AlarmRules::kScheduleOptions, most, week);
    return ScheduleWidget::TemplateText(AlarmRules::kScheduleOptions, CEventLinkageRules::TemplateSlot(match));
}

void CAlarm::SetScheduleLabel(bool output, const QString& text) {
    QComboBox* box = output ? m_ui->m_pComboboxAlarmOutSchedule : m_ui->m_pComboboxAlarmInSchedule;
    // The box holds a single item that serves as a label. Clearing it first makes the new text the
    // current one, which the tooltip then repeats.
    box->clear();
    box->addItem(text);
    box->setToolTip(box->currentText());
}

bool CAlarm::HolidayEnabled() {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0;
}

// Stricter than HolidayEnabled, which asks only whether a holiday is switched on: here the device
// type counts too. The editors use the former for their holiday row and this one, through
// ReadHoliday, for touching the holiday table.
bool CAlarm::HolidayUsed() {
    return m_pDevConfigUnify != nullptr &&
           CEventLinkageRules::HolidayInUse(HolidayEnabled(), m_pDevConfigUnify->GetDeviceType());
}

// Reads a holiday table on demand and says whether the given record can be used. The table is
// handed out through the last argument because the caller takes its entry from it, edits that
// entry in place and puts the same table back.
template <class Holidays>
bool CAlarm::ReadHoliday(Holidays& slot, int record, typename Holidays::CTable& table) {
    // These checks come before the slot is bound and read, so an input or output without a holiday
    // record causes no read.
    if (record < 0 || record >= Holidays::MaxEntries() || !HolidayUsed()) {
        return false;
    }
    // The holiday slots are bound to the hub here, at their first use, and must be bound before
    // Read.
    slot.Bind(m_pDevConfigUnify);
    if (!slot.Read().ok()) {
        return false;
    }
    table = slot.Fetch();
    // A record the device did not fill is never shown nor written.
    const NET_DVR_HOLIDAY_HANDLE* entry = table.At(record);
    return entry != nullptr && AlarmRules::Filled(*entry);
}

int CAlarm::EditorMaxSegments() {
    const EventAbility& events = m_pDevConfigUnify->GetEventAbility();
    return AlarmRules::MaxSegments(events.alarmIn.m_bCapable, events.alarmIn.alarmTime,
                                   IsIPDevice(m_pDevConfigUnify->GetDeviceType()));
}

// The null record stands for a change made in the box itself, where the stored record has yet to
// be fetched.
void CAlarm::SetAlarmInState() { ApplyAlarmInState(nullptr); }

void CAlarm::ApplyAlarmInState(const NET_DVR_ALARMINCFG_V40* current) {
    const bool on = m_ui->m_pcheckBox_AlarmInEnable->isChecked();
    m_ui->m_pComboboxAlarmInSchedule->setEnabled(on);
    m_ui->m_pBtnAlarmInActionSet->setEnabled(on);
    // The cheap reasons to stop are tested before the whole input table is fetched. A caller that
    // has the record in hand saves that fetch when its enable byte is set.
    if (!on || !m_inputs.WasRead() || m_iCurAlarmIn < 0 || (current != nullptr && current->byAlarmInEnable != 0)) {
        return;
    }
    InputList::CTable inputs = m_inputs.Fetch();
    NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn);
    // Only an input whose actions were off gets the all-day default; the
    // enable byte itself is written by a selection change or Apply.
    if (record == nullptr || record->byAlarmInEnable != 0) {
        return;
    }
    AlarmRules::SetAllDay(record->struAlarmTime);
    SetScheduleLabel(false, ScheduleWidget::TemplateText(AlarmRules::kDefaultLabelOptions, 0));
    // This changes the slot's working copy; the device gets the schedule at Apply.
    m_inputs.Put(inputs);
}

void CAlarm::ShowAlarmInActionDlg() {
    if (!m_inputs.WasRead() || m_iCurAlarmIn < 0) {
        return;
    }
    InputList::CTable inputs = m_inputs.Fetch();
    NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn);
    // The non-throwing new returns null when memory runs out, which the check below turns into a
    // plain return.
    std::unique_ptr<CAlarmAction> dialog(new (std::nothrow) CAlarmAction(this));
    if (record == nullptr || !dialog) {
        return;
    }
    CDevConfigUnify* hub = m_pDevConfigUnify;
    dialog->SetTitle(tr("Alarm In Action Settings"));
    // The dialog edits its own copy of the record, so cancelling it leaves the working copy
    // untouched.
    std::memcpy(&dialog->m_struAlarmInCfg, record, sizeof(*record));
    dialog->m_struDeviceCfg = AlarmPageDevice(hub);
    // Flattens a slot's structure into bytes. The dialog's vectors then own their data and do not
    // depend on the slot.
    const auto copy = [](const auto& slot, std::vector<unsigned char>& into) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&slot.Get());
        into.assign(bytes, bytes + sizeof(slot.Get()));
    };
    // The dialog reads the whole output list, not only what this page lists.
    auto outputs = std::make_unique<CRecordSlot<AlarmOutConfig>>(hub, -1);
    outputs->Read();
    copy(*outputs, dialog->m_vecAlarmOutCfg);
    m_ipOutputs.Read();
    copy(m_ipOutputs, dialog->m_vecIPAlarmOutCfg);
    dialog->m_vecIPParaCfg.clear();
    bool unread = false;
    const auto groups = AlarmPageGroups(hub, unread);
    if (unread) {
        TellGroupsUnread();
    }
    for (const auto& group : groups) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&group->Get());
        // The blocks are laid end to end, so group g starts at g times the size of one block.
        // Groups that could not be read are included as zeros, which keeps the later ones in
        // position.
        dialog->m_vecIPParaCfg.insert(dialog->m_vecIPParaCfg.end(), bytes, bytes + sizeof(group->Get()));
    }
    dialog->ShowAlarmActionInfo(hub->GetEventAbility(), hub->GetBasicAbility());
    // 1 is QDialog::Accepted; any other result drops the dialog's changes.
    if (CModalSeam::ExecDialog(*dialog) != 1) {
        return;
    }
    // The whole record is taken back. Edits still standing in this page's own fields are not part
    // of it; they are committed at the next selection change or at Apply.
    std::memcpy(record, &dialog->m_struAlarmInCfg, sizeof(*record));
    m_inputs.Put(inputs);
}

void CAlarm::OnShowAlarmInSchedule() {
    if (!m_inputs.WasRead() || m_iCurAlarmIn < 0) {
        return;
    }
    InputList::CTable inputs = m_inputs.Fetch();
    NET_DVR_ALARMINCFG_V40* record = inputs.At(m_iCurAlarmIn);
    if (record == nullptr) {
        return;
    }
    // Two separate conditions: holidayRow decides whether the editor offers a holiday row, and
    // holiday, below, whether there is a filled record to show in it and to store it to.
    const bool holidayRow = HolidayEnabled();
    ScheduleWidget editor(AlarmRules::kScheduleOptions, holidayRow, this, false);
    // The segment limit is set before the week is handed to the editor.
    editor.SetMaxItemNum(EditorMaxSegments());
    CRecordListSlot<HolidayAlarmInConfig>::CTable holidays;
    const int at = AlarmRules::InputHolidayRecord(m_iCurAlarmIn, m_counts);
    const bool holiday = ReadHoliday(m_holidayInputs, at, holidays);
    editor.SetRecordParameters(AlarmRules::ShowWeek(record->struAlarmTime, holiday ? holidays.At(at) : nullptr));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleLabel(false, editor.GetTempText());
    // The week and the holiday live in different tables, so they are stored and put back
    // separately, and Apply checks each table for changes by itself.
    AlarmRules::StoreWeek(week, record->struAlarmTime);
    m_inputs.Put(inputs);
    if (holiday) {
        CEventLinkageRules::StoreHoliday(week, holidayRow, *holidays.At(at));
        // The entry changed above lies inside this table, so putting the table back is what
        // carries the change into the slot.
        m_holidayInputs.Put(holidays);
    }
}

void CAlarm::OnShowAlarmOutSchedule() {
    if (!m_outputs.WasRead() || m_iCurAlarmOut < 0) {
        return;
    }
    OutputList::CTable outputs = m_outputs.Fetch();
    NET_DVR_ALARMOUTCFG_V30* record = outputs.At(m_iCurAlarmOut);
    if (record == nullptr) {
        return;
    }
    const bool holidayRow = HolidayEnabled();
    ScheduleWidget editor(AlarmRules::kScheduleOptions, holidayRow, this, false);
    editor.SetMaxItemNum(EditorMaxSegments());
    CRecordListSlot<HolidayAlarmOutConfig>::CTable holidays;
    const int at = AlarmRules::OutputHolidayRecord(m_iCurAlarmOut);
    // The output's holiday index follows from the output index alone, whereas the input's also
    // needs m_counts.
    const bool holiday = ReadHoliday(m_holidayOutputs, at, holidays);
    editor.SetRecordParameters(AlarmRules::ShowWeek(record->struAlarmOutTime, holiday ? holidays.At(at) : nullptr));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleLabel(true, editor.GetTempText());
    AlarmRules::StoreWeek(week, record->struAlarmOutTime);
    // Reached only after the editor was accepted, so a cancelled edit leaves both output tables as
    // they were.
    m_outputs.Put(outputs);
    if (holiday) {
        CEventLinkageRules::StoreHoliday(week, holidayRow, *holidays.At(at));
        m_holidayOutputs.Put(holidays);
    }
}

void CAlarm::OnClickApplyAlarm() { Save(); }

// Writes the fields of the shown input and output into their working copies. A table that was not
// read, or an index with no record, is passed over, so one half can be committed without the
// other.
void CAlarm::CommitShown() {
    if (m_inputs.WasRead()) {
        InputList::CTable inputs = m_inputs.Fetch();
        if (NET_DVR_ALARMINCFG_V40* current = inputs.At(m_iCurAlarmIn)) {
            AlarmRules::CommitInput(InputForm(), *current);
            m_inputs.Put(inputs);
        }
    }
    if (m_outputs.WasRead()) {
        OutputList::CTable outputs = m_outputs.Fetch();
        if (NET_DVR_ALARMOUTCFG_V30* current = outputs.At(m_iCurAlarmOut)) {
            AlarmRules::CommitOutput(OutputForm(), *current);
            m_outputs.Put(outputs);
        }
    }
}

SPageRefusal CAlarm::FormFromWidgets() {
    // Both names are checked before either half is committed, so a refused output name does not
    // leave the input half stored. The field is returned with the text to mark where the refusal
    // belongs.
    if (m_inputs.WasRead()) {
        const QString refusal = AlarmRules::NameRefusal(m_ui->m_plineEdit_AlarmInName->text(), true);
        if (!refusal.isEmpty()) {
            return {m_ui->m_plineEdit_AlarmInName, refusal};
        }
    }
    if (m_outputs.WasRead() && m_iCurAlarmOut >= 0) {
        const QString refusal = AlarmRules::NameRefusal(m_ui->m_plineEdit_AlarmOutName->text(), false);
        if (!refusal.isEmpty()) {
            return {m_ui->m_plineEdit_AlarmOutName, refusal};
        }
    }
    CommitShown();
    return {};
}

CRecordPage::SPageSent CAlarm::SendSlots() {
    SaveDeviceInfo_Alarm();
    // The flags describe the save that has just ended; cleared here, they cannot ask for a reboot
    // at the next one.
    m_iOutSaveResult = 0;
    m_iInSaveResult = 0;
    m_iSelfReboot = 0;
    m_iRebootQuestion = 0;
    // Its failures and its reboot were told above.
    return SPageSent();
}

void CAlarm::SaveDeviceInfo_Alarm() {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    // A table the load could not read holds nothing of the device's: the
    // slots neither call it changed nor send it.
    const auto table = [this](int id, const auto& use) {
        switch (id) {
            case AlarmRules::kAlarmOutId:
                return use(m_outputs);
            case AlarmRules::kHolidayOutId:
                return use(m_holidayOutputs);
            case AlarmRules::kAlarmInId:
                return use(m_inputs);
            case AlarmRules::kHolidayInId:
                return use(m_holidayInputs);
            default:
                return false;
        }
    };
    // The order of the steps is left to AlarmRules::Save. The page supplies callbacks for asking
    // whether a table changed, sending it, wording a failure and handling the sent inputs.
    AlarmRules::SSaveCalls calls;
    calls.changed = [table](int id) { return table(id, [](const auto& slot) { return slot.Changed(); }); };
    // Asked only for a changed table: it goes whatever the hub compares.
    calls.send = [table](int id) { return table(id, [](auto& slot) { return slot.Send(true).ok(); }); };
    calls.failure = [this](const QString& name) { return Context().LastErrorTextOf(this, name, false); };
    calls.inputsSent = [this, hub]() {
        const InputList::CTable inputs = m_inputs.Fetch();
        if (!inputs) {
            return false;
        }
        AlarmRules::SCounts counts = m_counts;
        // TypeChanges gets a bare pointer, so the total is held to the entries actually fetched: a
        // total of 20 with 16 entries becomes 16.
        counts.total = std::min(counts.total, inputs.Count());
        const AlarmRules::EReboot reboot = AlarmRules::TypeChanges(
            m_byAlarmInType, inputs.Data(), counts,
            AlarmRules::RebootRule(hub->GetBasicAbility().m_software.NeedReboot.AlarmInTypeChange));
        // The answer is a single value, so at most one of the two flags is set: either the device
        // reboots by itself or the user is asked.
        m_iSelfReboot = reboot == AlarmRules::EReboot::Self ? 1 : 0;
        m_iRebootQuestion = reboot == AlarmRules::EReboot::Ask ? 1 : 0;
        return true;
    };
    const AlarmRules::SSaveResult result = AlarmRules::Save(calls, IsSupportHolidaySettings(hub->GetDeviceType()));
    m_iOutSaveResult = result.outputsSent ? 1 : 0;
    m_iInSaveResult = result.inputsSent ? 1 : 0;
    // An ended save returns before any message or reboot is considered.
    if (result.ended) {
        return;
    }
    if (!result.failures.isEmpty()) {
        // A failed save drops the reboot this save would have asked for.
        ShowFailures(result.failures, QString(), parentWidget());
        return;
    }
    if (m_iSelfReboot != 0) {
        // The user is told before the window closes, because the connection ends with the reboot
        // the device makes by itself.
        Context().Inform(this, tr("Save settings successful. Device is rebooting now..."));
        CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
    } else if (m_iRebootQuestion != 0) {
        // 1 is the answer that accepts the reboot. With any other the settings stay saved and the
        // page stays open.
        if (CWarnInfoDlg::CheckMessageInfo(
                tr("Information"),
                tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
                this) != 1) {
            return;
        }
        // The window is closed only when the reboot call returns a positive value; otherwise the
        // page stays open and reports the failure.
        if (hub->RebootDevice() > 0) {
            Context().Inform(this, tr("Reboot successful."));
            CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
        } else {
            Context().Inform(this, tr("Reboot failed!"));
        }
    }
}

}  // namespace YKConfig
