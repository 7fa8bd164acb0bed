/*
 * Shows one analog sensor at a time, edits it and copies it to others. A sensor is two records,
 * parameters and linkage, used together or not at all. InitUIControl builds lists, ranges and
 * tables from the capability, then picks the first sensor. ShowForm takes both records from the
 * slots into m_info and m_joint and fills the widgets. For Apply and copy, CheckUIData must pass
 * before SaveAnalogConfig writes the widgets over these copies; FormFromWidgets then puts them
 * into the slots that SendSlots sends. Whether a linkage widget is hidden decides what is stored.
 */
#include "zonepages/CAnalogConfig.h"

#include <cstring>
#include <vector>

#include <QStringList>

#include "AlarmHostAbility.h"
#include "CDevConfigUnify.h"
#include "CDoubleValidator.h"
#include "CPageContext.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CCopyToUI.h"
#include "integrated/AlarmHostConverters.h"
#include "ui_AnalogConfig.h"

namespace YKConfig {

namespace {

constexpr int kAnalogByChannelOutputs = NET_DVR_ALARMHOST_MAX_TRIGGERS;
constexpr int kAnalogByChannelSirens = NET_DVR_ALARMHOST_MAX_SIRENS;

// Texts count from 1 and data from 0: "Trigger 3" carries 2, the index of its byte in a by-type
// field. A count of 0 leaves the box empty. Clearing and filling change the current index, so the
// caller blocks the box's signals.
void FillPointSelector(QComboBox* box, int count, const QString& prefix) {
    box->clear();
    for (int i = 0; i < count; ++i) {
        box->addItem(prefix + QLatin1Char(' ') + QString::number(i + 1), i);
    }
}

void LoadChannelTable(CTableView* table, const BYTE* field, int capacity, int count) {
    // A count past the field builds rows the record cannot hold: they are
    // neither loaded nor saved.
    if (count <= 0 || count > capacity) {
        return;
    }
    std::vector<unsigned char> states(static_cast<size_t>(count));
    ByteArrayToVector(states, static_cast<unsigned int>(count), const_cast<BYTE*>(field),
                      static_cast<unsigned int>(capacity));
    SetLinkageTableViewCheckState(table, states);
}

// The table may have more rows than the field has bytes, so the field's capacity goes along with
// the states.
void StoreChannelTable(CTableView* table, BYTE* field, int capacity) {
    std::vector<unsigned char> states;
    GetLinkageTableViewCheckState(table, states);
    VectorToByteArray(field, static_cast<unsigned int>(capacity), states);
}

}  // namespace

// The two slots take lambdas instead of a number, so the same slots follow the sensor selector.
// Channel() is 0 while no sensor is chosen, which the second lambda of each rules out.
CAnalogConfig::CAnalogConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CAnalogConfig>()),
      m_infoSlot(AddPointSlot<SensorConfig>([this] { return Channel(); }, [this] { return Channel() >= 1; })),
      m_jointSlot(AddPointSlot<SensorJointConfig>([this] { return Channel(); }, [this] { return Channel() >= 1; })) {
    // ShowAnalogConfig can run before any read, as with a panel without sensors, so the copies
    // must start with defined values.
    std::memset(&m_info, 0, sizeof(m_info));
    std::memset(&m_joint, 0, sizeof(m_joint));
    std::memset(&m_shownJoint, 0, sizeof(m_shownJoint));
    m_ui->setupUi(GetSetUpUiWidget());
    for (CTableView* table : {m_ui->m_pTreeViewTriggerLinkage, m_ui->m_pTreeViewSirenLinkage,
                              m_ui->treeTypeLinkAlarmOut, m_ui->treeTypeLinkSiren}) {
        table->SetHeaderLabel(0, tr("Select All"));
        table->SetHeaderCheckState(0, false);
    }
    // The by-type widgets start hidden and OnClickByType shows them. This is more than looks:
    // SaveAnalogConfig skips a hidden table.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->labelTypeLinkAlarmOut), static_cast<QWidget*>(m_ui->labelAlarmOut),
          static_cast<QWidget*>(m_ui->combAlarmOut), static_cast<QWidget*>(m_ui->treeTypeLinkAlarmOut),
          static_cast<QWidget*>(m_ui->labelTypeLinkSiren), static_cast<QWidget*>(m_ui->labelSiren),
          static_cast<QWidget*>(m_ui->combSiren), static_cast<QWidget*>(m_ui->treeTypeLinkSiren)}) {
        widget->hide();
    }
    connect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, &CAnalogConfig::OnSlotApply);
    connect(m_ui->m_pushButton_AnalogCopy, &QPushButton::clicked, this, &CAnalogConfig::OnCopyClikced);
    connect(m_ui->radioByChannel, &QRadioButton::clicked, this, &CAnalogConfig::OnClickByChannel);
    connect(m_ui->radioByType, &QRadioButton::clicked, this, &CAnalogConfig::OnClickByType);
    connect(m_ui->combAlarmOut, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAnalogConfig::OnAlarmOutChannelChanged);
    connect(m_ui->combSiren, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAnalogConfig::OnSirenChannelChannged);
    // No record has been read yet, so the form stays disabled until ShowForm finds both.
    SetSensorUsable(false);
}

CAnalogConfig::~CAnalogConfig() = default;

QPushButton* CAnalogConfig::ApplyButton() { return m_ui->m_pPushButtonApply; }

bool CAnalogConfig::ShowWnd() { return InitUIControl(); }

// The page has two slots, so an id other than the sensor's is taken for the linkage's.
QString CAnalogConfig::ReadFailureNameOf(int configId) const {
    return configId == CRecordSlot<SensorConfig>::ConfigId() ? tr("sensor") : tr("sensor joint");
}

// One record alone does not count, because the form shows and stores both.
bool CAnalogConfig::HoldsRecords() const { return m_infoSlot.WasRead() && m_jointSlot.WasRead(); }

// The edits must stand in EAnalogField order: ranges, typed values and the field of a refusal are
// all matched to a widget by this index. Anything outside gives null, such as the -1 of a passed
// check.
QLineEdit* CAnalogConfig::FieldEdit(int field) const {
    QLineEdit* const edits[kAnalogFields] = {m_ui->m_plineEdit_MeasureLow,     m_ui->m_plineEdit_MeasureHigh,
                                             m_ui->m_plineEdit_SensorAlarm1,   m_ui->m_plineEdit_SensorAlarm2,
                                             m_ui->m_plineEdit_SensorAlarm3,   m_ui->m_plineEdit_SensorAlarm4,
                                             m_ui->m_plineEdit_SensorSensitive};
    return field >= 0 && field < kAnalogFields ? edits[field] : nullptr;
}

// The list's data counts from 0 and the panel's channels from 1, so data 0 is channel 1. 0 means
// no sensor is chosen.
int CAnalogConfig::Channel() const {
    QComboBox* selector = m_ui->m_pcomboBox_Sensor;
    return selector->currentIndex() >= 0 ? selector->currentData().toInt() + 1 : 0;
}

// The order matters: lists, validators, tables and m_link must be ready before the first sensor is
// shown at the end, since showing it selects entries and ticks rows in them. Without a hub nothing
// is built and the result is false.
bool CAnalogConfig::InitUIControl() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    // Names in the language loaded now.
    if (CAlarmDeviceNameResource* names = Context().Services().AlarmNames()) {
        names->Init();
    }
    const AlarmSensor& sensor = hub->GetAlarmHostAbility().Sensor;
    const AlarmSensorConfig& config = sensor.SensorConfig;
    const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler();
    const int sensors = counts != nullptr ? counts->GetTotalSensorNum() : 0;
    m_outputs = counts != nullptr ? counts->GetTotalTriggerNum() : 0;
    m_sirens = counts != nullptr ? counts->GetSirenNum() : 0;
    const int nameBytes = counts != nullptr ? counts->GetSensorNameLen() : AnalogSensorRules::kNameBytes;

    // QLineEdit does not delete a replaced validator. It is a child of the edit, so without this
    // one more would pile up whenever the page is set up again. Deleting null does nothing.
    delete m_ui->m_plineEdit_SensorName->validator();
    // A name length outside 1 to 32 falls back to 32, the limit of the record's field: 16 stays
    // 16, while 0 and 40 both give 32.
    m_ui->m_plineEdit_SensorName->setValidator(new CRegExpValidator(
        nameBytes > 0 && nameBytes <= AnalogSensorRules::kNameBytes ? nameBytes : AnalogSensorRules::kNameBytes,
        m_ui->m_plineEdit_SensorName));
    m_limits = AnalogSensorRules::Limits(config);
    for (int field = 0; field < kAnalogFields; ++field) {
        QLineEdit* edit = FieldEdit(field);
        const SAnalogRange& range = m_limits.ranges[static_cast<size_t>(field)];
        // Must match the units of the rules: a sensitivity of 0.1 to 1 is validated as 10 to 100
        // with 1 decimal, as it is shown and checked.
        const double scale = field == kAnalogSensitive ? 100.0 : 1.0;
        delete edit->validator();
        edit->setValidator(
            new CDoubleValidator(range.min * scale, range.max * scale, field == kAnalogSensitive ? 1 : 3, edit));
        edit->setToolTip(AnalogSensorRules::Hint(static_cast<EAnalogField>(field), m_limits));
    }

    std::vector<QString> texts;
    std::vector<QVariant> datas;
    AnalogSensorRules::SensorTypeItems(config.sensorType.m_options, texts, datas, Context().Services().AlarmNames());
    m_ui->m_pcomboBox_SensorType->clear();
    InitCombox(m_ui->m_pcomboBox_SensorType, texts, datas);
    texts.clear();
    datas.clear();
    AnalogSensorRules::AlarmModeItems(config.alarmMode.m_options, texts, datas, Context().Services().AlarmNames());
    m_ui->m_pcomboBox_SensorAlarmMode->clear();
    InitCombox(m_ui->m_pcomboBox_SensorAlarmMode, texts, datas);

    InitLinkageTableView(m_ui->m_pTreeViewTriggerLinkage, static_cast<unsigned int>(m_outputs), tr("Trigger"));
    InitLinkageTableView(m_ui->m_pTreeViewSirenLinkage, static_cast<unsigned int>(m_sirens), tr("Siren"));
    const AlarmSensorJointConfig& joint = sensor.SensorJointConfig;
    // Each row's data is its alarm type, which LoadTypeTable and StoreTypeTable read back to find
    // the row's bit. The row number would not do, because the capability may leave types out.
    for (const auto& target : {std::make_pair(m_ui->treeTypeLinkAlarmOut, &joint.sensorAlarmTypeJointAlarmOut),
                               std::make_pair(m_ui->treeTypeLinkSiren, &joint.sensorAlarmTypeJointSiren)}) {
        texts.clear();
        datas.clear();
        for (const auto& row : AnalogSensorRules::TypeRows(target.second->m_options)) {
            texts.push_back(row.first);
            datas.emplace_back(row.second);
        }
        InitLinkageTableView(target.first, texts, datas);
    }
    {
        // Filling the boxes would otherwise run their change handlers and load the type tables
        // from m_joint before the new sensor is read. The blockers end with this block.
        const QSignalBlocker quietOutputs(m_ui->combAlarmOut);
        const QSignalBlocker quietSirens(m_ui->combSiren);
        const int typeOutputs = AnalogSensorRules::TypeOutputItems(m_outputs);
        // A single output needs no choice, so its box stays empty and hidden, and TypeIndex then
        // uses byte 0. With 70 outputs the box lists 64.
        FillPointSelector(m_ui->combAlarmOut, typeOutputs > 1 ? typeOutputs : 0, tr("Trigger"));
        const int typeSirens = m_sirens < AnalogSensorRules::kTypeSirens ? m_sirens : AnalogSensorRules::kTypeSirens;
        FillPointSelector(m_ui->combSiren, typeSirens > 1 ? typeSirens : 0, tr("Siren"));
    }

    const std::vector<std::pair<QString, int>> standards =
        AnalogSensorRules::Standards(config.sensorStandard.m_options);
    // The hidden state set here is used again later: with the standard hidden, Store keeps the
    // record's byte.
    const bool standard = config.sensorStandard.m_bCapable;
    m_ui->labelSensorStandard->setVisible(standard);
    m_ui->combSensorStandard->setVisible(standard);
    m_ui->combSensorStandard->clear();
    for (const auto& entry : standards) {
        m_ui->combSensorStandard->addItem(entry.first, entry.second);
    }
    const struct {
        QWidget* label;
        int field;
    } rows[] = {{m_ui->label_Alarm1, kAnalogAlarm1},
                {m_ui->label_Alarm2, kAnalogAlarm2},
                {m_ui->label_Alarm3, kAnalogAlarm3},
                {m_ui->label_Alarm4, kAnalogAlarm4},
                {m_ui->label_Sensitive, kAnalogSensitive}};
    for (const auto& row : rows) {
        const bool shown = m_limits.shown[static_cast<size_t>(row.field)];
        row.label->setVisible(shown);
        FieldEdit(row.field)->setVisible(shown);
    }
    // Set before the first sensor is shown, because InitJointConfig takes its view and visible
    // widgets from it.
    m_link = AnalogSensorRules::LinkChoice(joint);

    QComboBox* selector = m_ui->m_pcomboBox_Sensor;
    // Filling the selector changes its index, which would start reads of its own. Taking the
    // connection off first also keeps a second setup from connecting the handler twice.
    disconnect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CAnalogConfig::OnCboSensorIndexChanged);
    InitCombox(selector, sensors, 0);
    if (selector->count() > 0) {
        // The handler is not connected at this point, so the first sensor has to be shown by a
        // direct call.
        selector->setCurrentIndex(0);
        ShowPicked();
    } else {
        // Without sensors nothing is read, and the form shows what the working copies hold, zeros
        // if there never was a read.
        ShowAnalogConfig();
    }
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAnalogConfig::OnCboSensorIndexChanged);
    return true;
}

void CAnalogConfig::OnCboSensorIndexChanged(int) {
    // The index is also reported as -1 when the list loses its choice, and Channel() is then 0.
    if (Context().Hub() == nullptr || Channel() < 1) {
        return;
    }
    ShowPicked();
}

void CAnalogConfig::ShowPicked() {
    // Cleared before the read, so that after a failed one OnCopyClikced does not take the former
    // sensor's values for this one's.
    m_sensorRead = false;
    // A sensor none of whose records could be read shows the last one's
    // values disabled; with one read, the form shows it the same way.
    if (!ShowPoint() && !AnySlotRead()) {
        ShowAnalogConfig();
        SetSensorUsable(false);
    }
}

void CAnalogConfig::ShowForm() {
    // Both or none: the records of a sensor read only in part are kept
    // from the form, so neither reaches this sensor or others.
    m_sensorRead = HoldsRecords();
    if (m_sensorRead) {
        m_info = m_infoSlot.Get();
        m_joint = m_jointSlot.Get();
    }
    ShowAnalogConfig();
    // After a partial read the copies still hold an earlier sensor's values, so the form must not
    // be editable.
    SetSensorUsable(m_sensorRead);
    if (m_sensorRead) {
        // Finds out what the untouched widgets would store and keeps it as m_shownJoint, then puts
        // the real records back. The two can differ: a by-type byte of 32 means type 6, which has
        // no row, so the widgets give 0. FormFromWidgets later compares with that 0, sees no edit
        // and sends 32 back. SaveAnalogConfig also writes m_info, which is why that is set aside.
        const NET_DVR_SENSOR_INFO info = m_info;
        SaveAnalogConfig();
        m_shownJoint = m_joint;
        m_info = info;
        m_joint = m_jointSlot.Get();
    }
}

void CAnalogConfig::SetSensorUsable(bool usable) {
    QWidget* form = GetSetUpUiWidget();
    // Direct children are enough, since Qt disables a widget's children with it. The selector
    // stays enabled so that another sensor can be chosen after a failed read.
    for (QWidget* widget : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget != m_ui->m_pcomboBox_Sensor && widget != m_ui->label_Analog) {
            widget->setEnabled(usable);
        }
    }
    // The buttons may stand below the form, in a bar of their own while the
    // form scrolls above it.
    m_ui->m_pPushButtonApply->setEnabled(usable);
    m_ui->m_pushButton_AnalogCopy->setEnabled(usable);
    // The panel keeps the valid flag; the page only shows it.
    m_ui->m_pcheckBox_SensorValid->setEnabled(false);
}

void CAnalogConfig::ShowAnalogConfig() {
    const SAnalogSensorForm form = AnalogSensorRules::View(m_info);
    m_ui->m_pcheckBox_SensorValid->setChecked(form.valid);
    m_ui->m_pcheckBox_SensorEnable->setChecked(form.enabled);
    ShowDeviceText(m_ui->m_plineEdit_SensorName, form.name);
    SelectItemByValue(m_ui->m_pcomboBox_SensorType, form.type);
    SelectItemByValue(m_ui->m_pcomboBox_SensorAlarmMode, form.mode);
    for (int field = 0; field < kAnalogFields; ++field) {
        FieldEdit(field)->setText(form.values[static_cast<size_t>(field)]);
    }
    // isHidden tells whether the widget itself was hidden. isVisible would also be false while the
    // page is not on screen.
    if (!m_ui->combSensorStandard->isHidden()) {
        SelectItemByValue(m_ui->combSensorStandard, form.standard);
    }
    InitJointConfig();
}

// The view comes from the capability, not from the last click, so a newly shown sensor opens in
// the same view again.
void CAnalogConfig::InitJointConfig() {
    m_ui->radioByChannel->setVisible(m_link.radios);
    m_ui->radioByType->setVisible(m_link.radios);
    if (m_link.view == EAnalogLinkView::ByType) {
        m_ui->radioByType->setChecked(true);
        // setChecked does not emit clicked, so the handler has to be called directly.
        OnClickByType();
    } else {
        m_ui->radioByChannel->setChecked(true);
        OnClickByChannel();
    }
}

// Shows the by-channel tables the panel supports and hides the by-type widgets, which also takes
// those out of the next save. The ticks are loaded from m_joint.
void CAnalogConfig::OnClickByChannel() {
    m_ui->label->setVisible(m_link.channelOutputs);
    m_ui->m_pTreeViewTriggerLinkage->setVisible(m_link.channelOutputs);
    m_ui->label_2->setVisible(m_link.channelSirens);
    m_ui->m_pTreeViewSirenLinkage->setVisible(m_link.channelSirens);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->labelTypeLinkAlarmOut), static_cast<QWidget*>(m_ui->labelAlarmOut),
          static_cast<QWidget*>(m_ui->combAlarmOut), static_cast<QWidget*>(m_ui->treeTypeLinkAlarmOut),
          static_cast<QWidget*>(m_ui->labelTypeLinkSiren), static_cast<QWidget*>(m_ui->labelSiren),
          static_cast<QWidget*>(m_ui->combSiren), static_cast<QWidget*>(m_ui->treeTypeLinkSiren)}) {
        widget->hide();
    }
    LoadChannelTable(m_ui->m_pTreeViewTriggerLinkage, m_joint.bySensorJointAlarmOut, kAnalogByChannelOutputs,
                     m_outputs);
    LoadChannelTable(m_ui->m_pTreeViewSirenLinkage, m_joint.bySensorJointSiren, kAnalogByChannelSirens, m_sirens);
}

void CAnalogConfig::OnClickByType() {
    m_ui->label->hide();
    m_ui->m_pTreeViewTriggerLinkage->hide();
    m_ui->label_2->hide();
    m_ui->m_pTreeViewSirenLinkage->hide();
    m_ui->labelTypeLinkAlarmOut->setVisible(m_link.typeOutputs);
    m_ui->treeTypeLinkAlarmOut->setVisible(m_link.typeOutputs);
    m_ui->labelTypeLinkSiren->setVisible(m_link.typeSirens);
    m_ui->treeTypeLinkSiren->setVisible(m_link.typeSirens);
    const bool outputSelector = m_link.typeOutputs && m_ui->combAlarmOut->count() > 1;
    m_ui->labelAlarmOut->setVisible(outputSelector);
    m_ui->combAlarmOut->setVisible(outputSelector);
    const bool sirenSelector = m_link.typeSirens && m_ui->combSiren->count() > 1;
    m_ui->labelSiren->setVisible(sirenSelector);
    m_ui->combSiren->setVisible(sirenSelector);
    // Comes after the selectors are shown or hidden, because LoadTypeTable reads their hidden
    // state to choose the byte.
    LoadTypeTable(m_ui->treeTypeLinkAlarmOut, m_joint.bySensorAlarmTypeJointAlarmOut, AnalogSensorRules::kTypeOutputs,
                  m_ui->combAlarmOut);
    LoadTypeTable(m_ui->treeTypeLinkSiren, m_joint.bySensorAlarmTypeJointSiren, AnalogSensorRules::kTypeSirens,
                  m_ui->combSiren);
}

// The selector picks the byte and a row's alarm type picks the bit. With "Trigger 3" chosen the
// index is 2, and a byte of 17 there ticks types 1 and 5. Without a valid index the ticks stay as
// they are.
void CAnalogConfig::LoadTypeTable(CTableView* table, const BYTE* field, int capacity, QComboBox* selector) {
    const int index = AnalogSensorRules::TypeIndex(
        !selector->isHidden(), selector->currentIndex() >= 0 ? selector->currentData().toInt() : -1, capacity);
    if (index < 0) {
        return;
    }
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const int type = table->GetUserDefineData(row, 0, Qt::UserRole).toInt();
        table->SetCheckState(row, 0, AnalogSensorRules::TypeChecked(field[index], type));
    }
}

// The reverse of LoadTypeTable, with the same index rule. It replaces the one byte the selector
// stands for and leaves the bytes of other outputs or sirens alone.
void CAnalogConfig::StoreTypeTable(CTableView* table, BYTE* field, int capacity, QComboBox* selector) {
    const int index = AnalogSensorRules::TypeIndex(
        !selector->isHidden(), selector->currentIndex() >= 0 ? selector->currentData().toInt() : -1, capacity);
    if (index < 0) {
        return;
    }
    std::vector<std::pair<int, bool>> rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        rows.emplace_back(table->GetUserDefineData(row, 0, Qt::UserRole).toInt(),
                          table->GetCheckState(row, 0) == Qt::Checked);
    }
    field[index] = AnalogSensorRules::TypeMask(rows);
}

// An index of -1 means the box has no entry, so there is no byte to load.
void CAnalogConfig::OnAlarmOutChannelChanged(int nIndex) {
    if (nIndex >= 0) {
        LoadTypeTable(m_ui->treeTypeLinkAlarmOut, m_joint.bySensorAlarmTypeJointAlarmOut,
                      AnalogSensorRules::kTypeOutputs, m_ui->combAlarmOut);
    }
}

void CAnalogConfig::OnSirenChannelChannged(int nIndex) {
    if (nIndex >= 0) {
        LoadTypeTable(m_ui->treeTypeLinkSiren, m_joint.bySensorAlarmTypeJointSiren, AnalogSensorRules::kTypeSirens,
                      m_ui->combSiren);
    }
}

// Writes the widgets into m_info and m_joint and sends nothing. It does not check the values, so a
// caller that passes them on runs CheckUIData first.
void CAnalogConfig::SaveAnalogConfig() {
    SAnalogSensorForm form;
    form.valid = m_ui->m_pcheckBox_SensorValid->isChecked();
    form.enabled = m_ui->m_pcheckBox_SensorEnable->isChecked();
    form.name = m_ui->m_plineEdit_SensorName->text();
    // A list without a chosen entry gives -1, for which Store keeps the record's byte.
    const auto chosen = [](const QComboBox* box) { return box->currentIndex() >= 0 ? SelectedItemValue(box) : -1; };
    form.type = chosen(m_ui->m_pcomboBox_SensorType);
    form.mode = chosen(m_ui->m_pcomboBox_SensorAlarmMode);
    for (int field = 0; field < kAnalogFields; ++field) {
        form.values[static_cast<size_t>(field)] = FieldEdit(field)->displayText();
    }
    form.standard = chosen(m_ui->combSensorStandard);
    AnalogSensorRules::Store(form, !m_ui->combSensorStandard->isHidden(), m_info);

    // The linkage of the view not on show is left out here, so its bytes in m_joint stay as they
    // were read.
    if (!m_ui->m_pTreeViewTriggerLinkage->isHidden()) {
        StoreChannelTable(m_ui->m_pTreeViewTriggerLinkage, m_joint.bySensorJointAlarmOut, kAnalogByChannelOutputs);
    }
    if (!m_ui->m_pTreeViewSirenLinkage->isHidden()) {
        StoreChannelTable(m_ui->m_pTreeViewSirenLinkage, m_joint.bySensorJointSiren, kAnalogByChannelSirens);
    }
    if (!m_ui->treeTypeLinkAlarmOut->isHidden()) {
        StoreTypeTable(m_ui->treeTypeLinkAlarmOut, m_joint.bySensorAlarmTypeJointAlarmOut,
                       AnalogSensorRules::kTypeOutputs, m_ui->combAlarmOut);
    }
    if (!m_ui->treeTypeLinkSiren->isHidden()) {
        StoreTypeTable(m_ui->treeTypeLinkSiren, m_joint.bySensorAlarmTypeJointSiren, AnalogSensorRules::kTypeSirens,
                       m_ui->combSiren);
    }
}

// Gives the first refusal with the widget it concerns, the name before the numbers. An empty
// refusal means the form may be stored.
SPageRefusal CAnalogConfig::CheckUIData() const {
    const QString unstorable = AnalogSensorRules::NameRefusal(m_ui->m_plineEdit_SensorName->text());
    if (!unstorable.isEmpty()) {
        return {m_ui->m_plineEdit_SensorName, unstorable};
    }
    std::array<QString, kAnalogFields> values;
    for (int field = 0; field < kAnalogFields; ++field) {
        values[static_cast<size_t>(field)] = FieldEdit(field)->displayText();
    }
    const SAnalogRefusal refusal = AnalogSensorRules::Check(values, m_limits);
    if (refusal.ok()) {
        return {};
    }
    return {FieldEdit(refusal.field), refusal.message};
}

void CAnalogConfig::OnSlotApply() { Save(); }

// The check comes first, so a refused form leaves the working copies and the slots untouched.
SPageRefusal CAnalogConfig::FormFromWidgets() {
    const SPageRefusal refusal = CheckUIData();
    if (refusal.Refused()) {
        return refusal;
    }
    SaveAnalogConfig();
    m_infoSlot.Put(m_info);
    // An untouched linkage goes back as the panel's bytes.
    if (std::memcmp(&m_joint, &m_shownJoint, sizeof(m_joint)) == 0) {
        m_joint = m_jointSlot.Get();
    }
    m_jointSlot.Put(m_joint);
    return {};
}

// Both slots are sent even if the first fails, and the failures are told together in one message,
// a line for each. One record may therefore reach the panel without the other.
CRecordPage::SPageSent CAnalogConfig::SendSlots() {
    SPageSent outcome;
    QStringList failures;
    // Each failure is worded as it happens, before the next send replaces
    // the last error.
    auto send = [&](auto& slot, const QString& name) {
        const SSlotSendResult sent = slot.Send();
        if (sent.state == ESlotSend::Failed) {
            failures << Context().LastErrorTextOf(this, name, false);
        }
        // Either record sent is enough for changed. A state that is neither Sent nor Failed sets
        // neither flag.
        outcome.changed = outcome.changed || sent.state == ESlotSend::Sent;
    };
    send(m_infoSlot, tr("sensor"));
    send(m_jointSlot, tr("sensor joint"));
    if (!failures.isEmpty()) {
        outcome.failed = true;
        Context().Inform(this, failures.join(QLatin1Char('\n')));
    }
    return outcome;
}

// Picks the sensor again whatever the argument says, so that the form, m_sensorRead and the
// baseline in m_shownJoint are renewed after a send.
bool CAnalogConfig::AfterSend(bool) {
    ShowPicked();
    return false;
}

void CAnalogConfig::OnCopyClikced() {
    CDevConfigUnify* hub = Context().Hub();
    const int channel = Channel();
    // Without a complete read the working copies may belong to another sensor, so there is nothing
    // to copy.
    if (hub == nullptr || channel < 1 || !m_sensorRead) {
        return;
    }
    // The same check as for Apply, because the dialog takes over the edited values and not the
    // panel's.
    const SPageRefusal refusal = CheckUIData();
    if (refusal.Refused()) {
        Context().TipAt(this, refusal.field, refusal.message);
        return;
    }
    SaveAnalogConfig();
    // The source's working copies hold what the page shows, unsent, while
    // the dialog copies them to the sensors it checks. The sensor was read
    // when it was chosen, so the reads answer from the hub.
    CRecordSlot<SensorConfig> info = hub->Record<SensorConfig>(channel);
    CRecordSlot<SensorJointConfig> joint = hub->Record<SensorJointConfig>(channel);
    if (info.Read().ok()) {
        info.Put(m_info);
        info.Stage();
    }
    if (joint.Read().ok()) {
        joint.Put(m_joint);
        joint.Stage();
    }
    {
        // The dialog lives in this block, so it is gone before the working copies are reset.
        CCopyToUI copy(hub, this);
        // Takes the sensor's index from 0, while the records are addressed from 1: channel 3 is
        // passed as 2.
        copy.SetCopyParams(COPY_TO_ANALOG_SENSOR, channel - 1);
        CModalSeam::ExecDialog(copy);
    }
    // The page keeps its edits for a later Apply; the hub's source copies
    // go back to what the panel holds.
    info.Reset();
    joint.Reset();
}

}  // namespace YKConfig
