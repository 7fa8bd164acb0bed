/*
 * Runs the measuring points page as a chain of steps, each unlocking the next. InitControl fills
 * the lists from the capabilities and the panel's counts. The chosen channel and slot form the
 * condition a worker reads the variables by, and picking a variable unlocks the buttons that read
 * or write its point. Row visibility is shared state: mode and limit-line changes show or hide
 * rows, and FormFromWidgets passes that visibility on to the rules' Store. A change of channel or
 * slot locks the point form and its buttons again, so a point on show is not taken for another
 * channel's.
 */
#include "points/PointConfigWidget.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "AlarmHostAbility.h"
#include "CDevConfigUnify.h"
#include "CDoubleValidator.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "Public/CModalSeam.h"
#include "Public/DeviceFieldText.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Layout/WideFormFlow.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CheckListMask.h"
#include "integrated/GetVariableListThread.h"
#include "ui_PointConfig.h"

namespace YKConfig {

namespace {

constexpr char kPointBusyAnimation[] = ":/images/Loading.gif";

// Holds a 64-bit range end to what the integer validator can take. An upper end of 4294967295
// becomes 2147483647, where a plain cast would usually turn it into -1 and leave a range that
// accepts nothing.
int PointValidatorInt(int64_t value) {
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

// Turns a range end from the unit the field is kept in back into the number the operator types.
// 12345 with 3 decimals is divided by 1000 and gives 12.345; 1000 with 1 decimal gives 100.
double PointValidatorEnd(int64_t value, int decimals) {
    double unit = 1.0;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10.0;
    }
    return static_cast<double>(value) / unit;
}

}  // namespace

// The point slot gets two lambdas instead of values, so it sees m_picked and m_pointPicked as they
// are when it asks. Both members are declared after m_point and so are initialised after the slot
// is made; ReadPoint sets them before each read.
PointConfigWidget::PointConfigWidget(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_PointConfig>()),
      m_device(AddSlot<SoftHardwareConfig>()),
      m_point(AddConditionPointSlot<AlarmPointParamConfig>([this] { return m_picked; },
                                                           [this] { return m_pointPicked; }, true)),
      m_reader(std::make_unique<GetVariableListThread>(nullptr)) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Its pairs keep their places whatever the records hold, so in an area
    // too narrow for them they may stand one under the other.
    for (QGridLayout* grid : {m_ui->gridLayoutCondition, m_ui->gridLayoutGetList, m_ui->gridLayoutPointConfig}) {
        grid->parentWidget()->setProperty(kPairsMayStandInOneColumn, true);
    }
    // Connected once for the life of the page and left out of Connect and Disconnect, so this
    // button also answers after a visit whose InitControl ended early.
    connect(m_ui->btnGetVariableList, &QPushButton::clicked, this, &PointConfigWidget::OnGetVariableList);
}

PointConfigWidget::~PointConfigWidget() {
    // A page destroyed while its worker still runs would end the process
    // (a running thread's destruction), or be told of a list it no longer
    // has: nothing reaches it from here on, and it goes once the worker is
    // through.
    QObject::disconnect(m_reader.get(), nullptr, this, nullptr);
    // Has no timeout, so the destructor blocks until the worker's run returns; a thread that was
    // never started returns at once. The members go after this body, m_readerSeat before m_reader,
    // so the raw reader pointer in the seat's stop action does not outlive the thread object.
    m_reader->wait();
}

bool PointConfigWidget::ShowWnd() {
    // The refills below must not run the slots of an earlier visit.
    Disconnect();
    m_ui->combChannelType->clear();
    m_ui->combChannelNum->clear();
    m_ui->combSlotNum->clear();
    ClearPointConfigControl();
    m_ui->combVariantNo->clear();
    m_ui->combVariantType->clear();
    m_ui->editVariantDecription->clear();
    // The point slot's second lambda answers false from here until ReadPoint picks a point in this
    // visit, so a choice from an earlier visit does not count.
    m_pointPicked = false;
    if (Context().Hub() == nullptr) {
        return false;
    }
    // Must come before InitControl, which asks m_device whether the panel's parameters were read
    // in this visit.
    CRecordPage::ShowWnd();
    InitControl();
    return true;
}

// The page has two slots, so any id other than that of the device parameters is named as the
// point's.
QString PointConfigWidget::ReadFailureNameOf(int configId) const {
    return configId == CRecordSlot<SoftHardwareConfig>::ConfigId() ? tr("Device Param") : tr("Point Config");
}

QString PointConfigWidget::SaveFailureName() const { return tr("Point Config"); }

// Works in two stages. What the capabilities give is set up in any case; the panel's counts, the
// signal connections and the channel list follow only when the device parameters were read. After
// an early false the channel and slot lists stay empty and the point buttons unconnected.
bool PointConfigWidget::InitControl() {
    CDevConfigUnify* hub = Context().Hub();
    const AlarmHostAbility& ability = hub->GetAlarmHostAbility();
    // The elements are copied into members because SetUpField and CheckField look them up again
    // long after this call. m_limits is worked out from the same copy, so the rows shown and the
    // ranges Store checks agree.
    m_variableAbility = ability.GetVariableList;
    m_pointAbility = ability.AlarmPointConfig;
    m_limits = PointConfigRules::Limits(m_pointAbility);

    m_ui->combChannelType->clear();
    for (const SPointOption& type : PointConfigRules::ChannelTypes(m_variableAbility)) {
        m_ui->combChannelType->addItem(type.text, type.value);
    }
    SetUpField(kPointNumber);
    ShowRow(m_ui->labelPointDescription, m_ui->editPointDescription, m_limits.describe);

    const AlarmVariableConfig& variable = m_variableAbility.AlarmVariableConfig;
    m_ui->combVariantType->clear();
    // A disabled list only keeps the operator from changing it; OnChangeVariableNum can still
    // select the type of the picked variable.
    m_ui->combVariantType->setEnabled(variable.variableTypeAttri.m_strValue != "readonly");
    for (const SPointOption& type : PointConfigRules::VariableTypes(variable.variableTypeOpt.m_options)) {
        m_ui->combVariantType->addItem(type.text, type.value);
    }
    m_ui->editVariantDecription->setEnabled(variable.variableDescribe.m_strValue != "readonly");

    const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler();
    // Summed wide and held to the ports a slot's channel can name.
    m_rs485Count = counts != nullptr
                       ? static_cast<int>(std::min<long long>(
                             static_cast<long long>(counts->GetLocalRS485Num()) + counts->GetExtendRS485Num(),
                             CAlarmDeviceAbilityHelper::kMaxRS485Ports))
                       : 0;

    // The visit told a failed read of the device's parameters.
    if (!m_device.WasRead()) {
        return false;
    }

    // A panel that does not tell its counts has no local channels and no
    // slots to offer.
    NET_DVR_ALARMHOST_ABILITY panel;
    // The result of the call below is not looked at, so the zeros stand for whatever it leaves
    // unfilled: with 0 slots the loop adds nothing.
    std::memset(&panel, 0, sizeof(panel));
    hub->GetAlarmDevOperator()->GetAlarmHostStruAbility(panel);
    m_switchCount = panel.wTotalAlarmInNum;
    m_sensorCount = panel.wTotalSensorNum;
    // Slots count from 1, and the item data carries the number Condition sends. The list is
    // emptied in ShowWnd only, so running this twice without it would list each slot twice.
    for (int slot = 1; slot <= panel.byTotalRs485Slot; ++slot) {
        m_ui->combSlotNum->addItem(tr("Slot ") + QString::number(slot), slot);
    }

    // Connected only after the lists are filled, so that filling them runs no slots. That is why
    // the first channel type and variable type are applied by hand below.
    Connect();
    // Also with no channel type offered: the channel list then holds the
    // RS-485 channels.
    OnChannelTypeChanged(0);
    if (m_ui->combVariantType->count() > 0) {
        // Comes after the channel type's mode and overrides it: with a local sensor channel first
        // but a switch variable type first, the form ends up as a switch form.
        VariableTypeMode(m_ui->combVariantType->itemData(0).toInt());
    }
    return true;
}

void PointConfigWidget::Connect() {
    // Drops earlier connections first; a second connection to the same slot would run it twice for
    // each change or click.
    Disconnect();
    connect(m_ui->combChannelType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PointConfigWidget::OnChannelTypeChanged);
    connect(m_ui->combVariantType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PointConfigWidget::OnVariableTypeChanged);
    connect(m_ui->combVariantNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PointConfigWidget::OnChangeVariableNum);
    connect(m_ui->combChannelNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PointConfigWidget::OnChannelNoChanged);
    connect(m_ui->combSlotNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PointConfigWidget::OnChannelNoChanged);
    connect(m_ui->btnGetPointConfig, &QPushButton::clicked, this, &PointConfigWidget::OnGetPointConfig);
    connect(m_ui->btnSetPointConfig, &QPushButton::clicked, this, &PointConfigWidget::OnSetPointConfig);
}

// With no receiver and no slot named, each call cuts every listener of that signal, not just this
// page's slots. Code that adds its own listener to one of these signals loses it at the next
// visit.
void PointConfigWidget::Disconnect() {
    QObject::disconnect(m_ui->combChannelType, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    QObject::disconnect(m_ui->combVariantType, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    QObject::disconnect(m_ui->combVariantNo, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    QObject::disconnect(m_ui->combChannelNum, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    QObject::disconnect(m_ui->combSlotNum, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    QObject::disconnect(m_ui->btnGetPointConfig, &QPushButton::clicked, nullptr, nullptr);
    QObject::disconnect(m_ui->btnSetPointConfig, &QPushButton::clicked, nullptr, nullptr);
}

// Empties the alarm mode list itself, not only its selection, so a caller that goes on to a
// measurement form has to refill it, as VariableTypeMode does.
void PointConfigWidget::ClearPointConfigControl() {
    for (int field = kPointNumber; field < kPointFields; ++field) {
        EditOf(field)->clear();
    }
    m_ui->editPointDescription->clear();
    m_ui->combAlarmMode->clear();
    m_ui->tableOSDConfig->Clear();
}

void PointConfigWidget::ShowRow(QWidget* label, QWidget* field, bool shown) {
    label->setVisible(shown);
    field->setVisible(shown);
}

// The array follows the order of EPointField, and so does the one in LabelOf; a field added to the
// enum needs its place in both. The index is not checked, so `field` must lie from kPointNumber to
// kPointSensitivity.
QLineEdit* PointConfigWidget::EditOf(int field) const {
    QLineEdit* const edits[kPointFields] = {m_ui->editPointNo,     m_ui->editRangeLower,  m_ui->editRangeUpper,
                                            m_ui->editAlarmLimit1, m_ui->editAlarmLimit2, m_ui->editAlarmLimit3,
                                            m_ui->editAlarmLimit4, m_ui->editSensitivity};
    return edits[field];
}

QLabel* PointConfigWidget::LabelOf(int field) const {
    QLabel* const labels[kPointFields] = {m_ui->labelPointNo,     m_ui->labelRangeLower,  m_ui->labelRangeUpper,
                                          m_ui->labelAlarmLimit1, m_ui->labelAlarmLimit2, m_ui->labelAlarmLimit3,
                                          m_ui->labelAlarmLimit4, m_ui->labelSensitivity};
    return labels[field];
}

void PointConfigWidget::LineEditByAbility(QLabel* label, QLineEdit* edit, const MinMaxAttributeElement& element) {
    ShowRange(label, edit, PointConfigRules::IntegerRange(element));
}

// `factor` is applied before the value is kept with `decimals` digits. A sensitivity element of 0
// to 1 with factor 100 and 1 decimal is kept as 0 to 1000, and the validator then takes 0 to 100.
void PointConfigWidget::LineEditByAbility(QLabel* label, QLineEdit* edit, const MinMaxAttributeElementF& element,
                                          int decimals, double factor) {
    ShowRange(label, edit, PointConfigRules::DecimalRange(element, decimals, factor));
}

bool PointConfigWidget::CheckLineEditValidByAbility(QLineEdit* edit, const MinMaxAttributeElement& element) {
    return CheckRange(edit, PointConfigRules::IntegerRange(element));
}

bool PointConfigWidget::CheckLineEditValidByAbility(QLineEdit* edit, const MinMaxAttributeElementF& element,
                                                    int decimals, double factor) {
    return CheckRange(edit, PointConfigRules::DecimalRange(element, decimals, factor));
}

// Relies on ElementOf giving a decimal element whenever it gives no whole one, since the second
// branch uses it unchecked. The pointers lead into m_pointAbility and are used up within the call.
void PointConfigWidget::SetUpField(int field) {
    const SPointElement element = PointConfigRules::ElementOf(m_pointAbility, field);
    if (element.whole != nullptr) {
        LineEditByAbility(LabelOf(field), EditOf(field), *element.whole);
    } else {
        LineEditByAbility(LabelOf(field), EditOf(field), *element.decimal, element.decimals, element.factor);
    }
}

// Looks the element up the same way as SetUpField, so the check at Set applies the range the row
// was set up with.
bool PointConfigWidget::CheckField(int field) {
    const SPointElement element = PointConfigRules::ElementOf(m_pointAbility, field);
    return element.whole != nullptr
               ? CheckLineEditValidByAbility(EditOf(field), *element.whole)
               : CheckLineEditValidByAbility(EditOf(field), *element.decimal, element.decimals, element.factor);
}

bool PointConfigWidget::CheckRange(QLineEdit* edit, const SPointRange& range) {
    // Only the verdict matters here, so no place for the value is passed; Store reads the number
    // itself.
    if (PointConfigRules::InRange(edit->text(), range, nullptr)) {
        return true;
    }
    // A row shown without its element (by the variable's limit lines) has
    // no range to tell.
    if (range.given) {
        Context().TipAt(this, edit, PointConfigRules::RangeText(range), true);
    }
    return false;
}

void PointConfigWidget::ShowRange(QLabel* label, QLineEdit* edit, const SPointRange& range) {
    ShowRow(label, edit, range.given);
    // A row without its element keeps whatever tooltip and validator it had; it is merely hidden.
    if (!range.given) {
        return;
    }
    edit->setToolTip(PointConfigRules::RangeText(range));
    QValidator* validator = nullptr;
    // The validator only guides typing. Integer ends beyond int are cut for it, while CheckRange
    // still judges the text by the full 64-bit range.
    if (range.integer) {
        validator = new CIntValidator(PointValidatorInt(range.min), PointValidatorInt(range.max), edit);
    } else {
        validator = new CDoubleValidator(PointValidatorEnd(range.min, range.decimals),
                                         PointValidatorEnd(range.max, range.decimals), range.decimals, edit);
    }
    // Setting a validator does not delete the old one, so without this each change of mode would
    // leave one more child on the edit. The old one is fetched before it is replaced, and deleted
    // only when the edit owns it.
    const QValidator* previous = edit->validator();
    edit->setValidator(validator);
    if (previous != nullptr && previous->parent() == edit) {
        delete previous;
    }
}

// Takes channel types and variable types alike, as both number the switch 2 and a sensor 1. A type
// of neither mode, such as 0, leaves the rows and their contents as they were.
void PointConfigWidget::VariableTypeMode(int type) {
    if (PointConfigRules::SwitchMode(type)) {
        SwitchMode();
        return;
    }
    if (!PointConfigRules::MeasurementMode(type)) {
        return;
    }
    m_ui->framePointConfig->setVisible(true);
    // Has to precede the filling of the alarm modes below, or each change of type would append
    // them again.
    ClearPointConfigControl();
    // Starts after the point number, whose row InitControl sets up once and both modes share.
    for (int field = kPointRangeLower; field < kPointFields; ++field) {
        SetUpField(field);
    }
    ShowRow(m_ui->labelAlarmMode, m_ui->combAlarmMode, m_limits.alarmModeGiven);
    for (const SPointOption& mode : m_limits.alarmModes) {
        m_ui->combAlarmMode->addItem(mode.text, mode.value);
    }
    ShowRow(m_ui->labelOsdConfig, m_ui->tableOSDConfig, m_limits.osd);
}

// Hiding the measurement rows does more than tidy the form: FormFromWidgets reports them as not
// shown, so Store does not take their empty texts for input.
void PointConfigWidget::SwitchMode() {
    ClearPointConfigControl();
    ShowRow(m_ui->labelPointNo, m_ui->editPointNo, true);
    ShowRow(m_ui->labelPointDescription, m_ui->editPointDescription, true);
    for (int field = kPointRangeLower; field < kPointFields; ++field) {
        ShowRow(LabelOf(field), EditOf(field), false);
    }
    ShowRow(m_ui->labelAlarmMode, m_ui->combAlarmMode, false);
    ShowRow(m_ui->labelOsdConfig, m_ui->tableOSDConfig, false);
}

void PointConfigWidget::OnChannelTypeChanged(int nIndex) {
    // Clearing the list reports index -1. The index serves only this test and the type is read
    // from the list itself, which lets InitControl pass 0 even when the list is empty.
    if (nIndex < 0) {
        return;
    }
    ClearPointConfigControl();
    const int type = SelectedItemValue(m_ui->combChannelType);
    ShowRow(m_ui->labelSlotNo, m_ui->combSlotNum, type == PointConfigRules::kRs485Channel);
    m_ui->combChannelNum->clear();
    const int channels = PointConfigRules::ChannelCount(type, m_sensorCount, m_switchCount, m_rs485Count);
    // Channels count from 1: a local sensor type on a panel with 4 sensors lists Channel 1 to
    // Channel 4, with 1 to 4 as item data.
    for (int channel = 1; channel <= channels; ++channel) {
        m_ui->combChannelNum->addItem(tr("Channel ") + QString::number(channel), channel);
    }
    VariableTypeMode(type);
    m_ui->framePointConfig->setEnabled(false);
    m_ui->frameBtn->setEnabled(false);
}

// Serves both the channel and the slot list. Either change makes the variables on show those of
// another channel, so the form stays locked until a variable is picked and its point read again.
void PointConfigWidget::OnChannelNoChanged(int) {
    m_ui->frameBtn->setEnabled(false);
    m_ui->framePointConfig->setEnabled(false);
}

void PointConfigWidget::OnVariableTypeChanged(int nIndex) {
    if (nIndex < 0) {
        return;
    }
    VariableTypeMode(m_ui->combVariantType->itemData(nIndex).toInt());
}

NET_DVR_INPUT_INFO PointConfigWidget::Condition(int variable) const {
    // Reads the lists at the moment of the call, so a condition needed later must be kept, as
    // ReadPoint does in m_picked. The slot is passed on even while its row is hidden.
    return PointConfigRules::Condition(SelectedItemValue(m_ui->combChannelType),
                                       SelectedItemValue(m_ui->combChannelNum), SelectedItemValue(m_ui->combSlotNum),
                                       variable);
}

void PointConfigWidget::OnGetVariableList() {
    // Emptied before anything can fail, so a request that does not get through leaves no variables
    // of an earlier channel to pick.
    m_ui->combVariantNo->clear();
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || hub->GetUserID() < 0) {
        return;
    }
    const NET_DVR_INPUT_INFO condition = Condition(0);
    ChaseDialog busy(this, QString::fromLatin1(kPointBusyAnimation), tr("Please wait..."), false);
    // The same reader serves each request. Without these two lines the page's handler would pile
    // up, and a second request would fill the list twice.
    QObject::disconnect(m_reader.get(), &GetVariableListThread::SignalFinish, nullptr, nullptr);
    QObject::disconnect(m_reader.get(), &GetVariableListThread::SignalGetVaribleListFinish, nullptr, nullptr);
    // The signals come from the worker, so they are queued to run on the page's thread; the event
    // loop that delivers them is the one ExecDialog runs below.
    connect(m_reader.get(), &GetVariableListThread::SignalFinish, &busy, &ChaseDialog::SetStopChase,
            Qt::QueuedConnection);
    connect(
        m_reader.get(), &GetVariableListThread::SignalGetVaribleListFinish, this,
        [this] {
            if (!m_readerSeat.StoppedWithWindow()) {
                OnFinishGetVariableList();
            }
        },
        Qt::QueuedConnection);
    // Nothing has been started yet when this fails, so the page can return without a wait and the
    // busy dialog never appears.
    if (!m_reader->Init(hub->GetUserID(), condition)) {
        Context().ShowLastErrorOf(this, tr("Get Variable List"), true);
        return;
    }
    // The window's close ends the read and its busy dialog.
    GetVariableListThread* reader = m_reader.get();
    // This stop action refers to the local dialog, so it may stand only while the dialog lives;
    // the one set after ExecDialog replaces it before `busy` goes out of scope.
    m_readerSeat.SetStop([reader, &busy] {
        reader->Stop();
        busy.reject();
        reader->wait();
    });
    m_readerSeat.Rearm();
    m_readerSeat.Join(hub->Workers());
    m_reader->start();
    CModalSeam::ExecDialog(busy);
    m_readerSeat.SetStop([reader] {
        reader->Stop();
        reader->wait();
    });
    // The dialog ends on the worker's last signal; the worker is through
    // its run then, and the next request must not find it still closing
    // its session.
    m_reader->wait();
}

void PointConfigWidget::OnFinishGetVariableList() {
    // The results must be in m_variables before the list is filled, because adding the first entry
    // selects it and runs OnChangeVariableNum, which searches them.
    m_variables.clear();
    m_reader->GetResult(m_variables);
    // Lasts only when no variable came back. Otherwise selecting the first entry below locks the
    // form again and enables the buttons instead.
    m_ui->framePointConfig->setEnabled(true);
    if (m_variables.isEmpty()) {
        m_ui->combVariantNo->clear();
        m_ui->combVariantNo->setEnabled(false);
        return;
    }
    m_ui->combVariantNo->setEnabled(true);
    m_ui->combVariantNo->clear();
    for (const NET_DVR_ALARM_VARIABLE_CFG& variable : m_variables) {
        m_ui->combVariantNo->addItem(QString::number(variable.wVariableIndex), variable.wVariableIndex);
    }
}

void PointConfigWidget::OnChangeVariableNum(int nIndex) {
    if (nIndex < 0 || m_variables.isEmpty()) {
        return;
    }
    const int number = m_ui->combVariantNo->itemData(nIndex).toInt();
    // The search does not stop at the first match, so if two variables had the same index, the
    // later one would decide the type, name and limit rows.
    for (const NET_DVR_ALARM_VARIABLE_CFG& variable : m_variables) {
        if (variable.wVariableIndex != number) {
            continue;
        }
        // Must come before the limit rows: a change of type runs VariableTypeMode, which shows
        // those rows by capability and would undo what the limit line type asks for.
        SelectItemByValue(m_ui->combVariantType, variable.wVariableType);
        m_ui->editVariantDecription->setText(DeviceFieldText(variable.byVariableName, false));
        // isHidden tells the row's own setting even while a parent is hidden, where isVisible
        // would be false for all four. Limit line type 1 shows limits 1 and 2 only; a type not
        // known keeps the four flags passed in.
        const std::array<bool, 4> shown = PointConfigRules::LimitRows(
            variable.byLimitLineType, {!m_ui->editAlarmLimit1->isHidden(), !m_ui->editAlarmLimit2->isHidden(),
                                       !m_ui->editAlarmLimit3->isHidden(), !m_ui->editAlarmLimit4->isHidden()});
        for (int limit = 0; limit < 4; ++limit) {
            ShowRow(LabelOf(kPointLimit1 + limit), EditOf(kPointLimit1 + limit), shown[static_cast<size_t>(limit)]);
        }
    }
    // The form still holds no point of this variable, so only the buttons are unlocked; ShowForm
    // enables the form once the point has been read.
    m_ui->framePointConfig->setEnabled(false);
    m_ui->frameBtn->setEnabled(true);
}

bool PointConfigWidget::ReadPoint(bool show) {
    if (m_ui->combVariantType->count() == 0 || Context().Hub() == nullptr) {
        return false;
    }
    // Picked before ShowPoint, since the slot's lambdas take the condition from these members.
    m_picked = Condition(SelectedItemValue(m_ui->combVariantNo));
    m_pointPicked = true;
    m_showPoint = show;
    ShowPoint();
    // Set back at once, so that the silent read made for Set does not keep a later read from
    // showing its point.
    m_showPoint = true;
    return m_point.WasRead();
}

void PointConfigWidget::OnGetPointConfig() { ReadPoint(true); }

void PointConfigWidget::ShowForm() {
    if (!m_showPoint || !m_point.WasRead()) {
        return;
    }
    m_ui->framePointConfig->setEnabled(true);
    const SPointView view = PointConfigRules::View(m_point.Get());
    m_ui->editPointNo->setText(view.values[kPointNumber]);
    ShowDeviceText(m_ui->editPointDescription, view.description);
    // A switch point's view has no measurement values, so going on would write empty texts and
    // zeros into rows that do not apply.
    if (!view.sensor) {
        return;
    }
    for (int field = kPointRangeLower; field < kPointFields; ++field) {
        EditOf(field)->setText(view.values[static_cast<size_t>(field)]);
    }
    SelectItemByValue(m_ui->combAlarmMode, view.alarmMode);
    ShowMaskInCheckList(m_ui->tableOSDConfig, view.osdMask);
}

void PointConfigWidget::OnSetPointConfig() {
    // Written over the point as the panel holds it now, not as Get found it.
    if (ReadPoint(false)) {
        Save();
    }
}

SPageRefusal PointConfigWidget::FormFromWidgets() {
    // Asks whether the widget would be visible if the page were, so rows hidden by ShowRow count
    // as hidden while the state of the page's own window plays no part.
    const auto shown = [this](const QWidget* widget) { return widget->isVisibleTo(this); };
    SPointForm form;
    for (int field = kPointNumber; field < kPointFields; ++field) {
        form.edits[static_cast<size_t>(field)] = {shown(EditOf(field)), EditOf(field)->text()};
    }
    form.description = {shown(m_ui->editPointDescription), m_ui->editPointDescription->text()};
    form.typeShown = shown(m_ui->combVariantType);
    form.variableType = SelectedItemValue(m_ui->combVariantType);
    form.modeShown = shown(m_ui->combAlarmMode);
    form.alarmMode = SelectedItemValue(m_ui->combAlarmMode);
    form.osdShown = shown(m_ui->tableOSDConfig);
    form.osdValues = CheckListValues(m_ui->tableOSDConfig);
    for (int row = 0; row < m_ui->tableOSDConfig->GetRowCount(); ++row) {
        // One flag for each table row, in row order, to be matched with osdValues by position. A
        // partly checked row counts as ticked.
        form.osdTicked.push_back(m_ui->tableOSDConfig->GetCheckState(row, 0) != Qt::Unchecked);
    }
    // Store works on a copy that starts as the point just read, so fields not on the form keep the
    // panel's values, and a refusal leaves the slot's record untouched.
    NET_DVR_ALARM_POINT_CFG point = m_point.Get();
    const SPointRefusal refusal =
        PointConfigRules::Store(form, m_limits, point, [this](int field) { return CheckField(field); });
    if (refusal.Refused()) {
        SPageRefusal refused;
        refused.field = EditOf(refusal.field);
        refused.message = refusal.message;
        // A field shown without its element was refused by its check
        // unseen: the kit names its empty range there, as for any refusal.
        refused.shown = refusal.shown && m_limits.ranges[static_cast<size_t>(refusal.field)].given;
        return refused;
    }
    // Reached only when no field was refused; this hands the edited point back to the slot, and
    // the empty refusal tells the page that it may be written.
    m_point.Put(point);
    return {};
}

}  // namespace YKConfig
