/*
 * Shows and stores two panel records, the cabin's work mode and its person sensing, through slots
 * held by the record page base. A visit runs ShowWnd, which reads both records, lets InitControl
 * build lists, visibility and number ranges from the panel's capability, and then has ShowForm
 * fill in the values. Saving goes the other way: FormFromWidgets gathers the controls, checks the
 * numbers against the same ranges, reads both records afresh and puts the edited copies into the
 * slots. The ranges set during a visit are therefore shared state, and a check depends on
 * InitControl having run.
 */
#include "zonepages/CSafetyCabinConfiig.h"

#include "CDevConfigUnify.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "ui_SafetyCabinConfig.h"

namespace YKConfig {

namespace {

// Each option's value becomes the item's data, which SelectItemByValue and SelectedItemValue work
// with later; a row's position carries no meaning.
void FillCabinBox(QComboBox* box, const std::vector<SCabinOption>& options) {
    for (const SCabinOption& option : options) {
        box->addItem(option.text, option.value);
        // The row just appended is count() - 1, so the first option of an empty box gets its
        // tooltip on row 0.
        box->setItemData(box->count() - 1, option.text, Qt::ToolTipRole);
    }
}

}  // namespace

CSafetyCabinConfiig::CSafetyCabinConfiig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CSafetyCabinConfiig>()),
      m_mode(AddSlot<SafetycabinWorkModeConfig>()),
      m_person(AddSlot<SafetycabinPersonnalConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CSafetyCabinConfiig::SlotSettings);
    // Apply stays closed until ShowWnd has both records, because a save writes the two of them
    // together.
    m_ui->m_pBtnApply->setEnabled(false);
}

CSafetyCabinConfiig::~CSafetyCabinConfiig() = default;

QPushButton* CSafetyCabinConfiig::ApplyButton() { return m_ui->m_pBtnApply; }

bool CSafetyCabinConfiig::ShowWnd() {
    if (Context().Hub() == nullptr) {
        return false;
    }
    bool read = m_mode.Read().ok();
    // A failed first read skips the second, so the last error still belongs to the read that
    // failed.
    read = read && m_person.Read().ok();
    m_ui->m_pBtnApply->setEnabled(m_mode.WasRead() && m_person.WasRead());
    if (!read) {
        // A panel without the function says so; any other failure is told
        // as the read that failed, or the page's old values would pass for
        // the panel's.
        if (LastErrorIsNotSupported()) {
            Context().ShowLastError(this);
        } else {
            Context().ShowLastErrorOf(this, ReadFailureName(), true);
        }
        return false;
    }
    // Lists come before values: ShowForm selects entries by value, which finds nothing in a box
    // that has not been filled.
    InitControl();
    ShowForm();
    return true;
}

// Uses the hub without a null test, so it may run only after ShowWnd has checked it. Both boxes
// are emptied first, or every further visit would append the options again.
void CSafetyCabinConfiig::InitControl() {
    const AlarmHostAbility& ability = Context().Hub()->GetAlarmHostAbility();
    const SafetyCabinPersonSigAbility& person = ability.SafetyCabinPersonSignal;
    m_ui->m_pComboWorkMode->clear();
    m_ui->m_pComboSensorType->clear();

    const bool workMode = ability.safetyCabinWorkMode.m_bCapable;
    FillCabinBox(m_ui->m_pComboWorkMode, SafetyCabinRules::WorkModes(ability.safetyCabinWorkMode.m_options));
    m_ui->m_pLblWorkmode->setVisible(workMode);
    m_ui->m_pComboWorkMode->setVisible(workMode);
    const bool sensorType = person.sensorType.m_bCapable;
    FillCabinBox(m_ui->m_pComboSensorType, SafetyCabinRules::SensorTypes(person.sensorType.m_options));
    m_ui->m_pLblSensorType->setVisible(sensorType);
    m_ui->m_pComboSensorType->setVisible(sensorType);

    // Kept as members since FormFromWidgets measures the typed numbers against them and borrows
    // their tips as refusal messages.
    m_ranges[kCabinTimeOut] = SafetyCabinRules::Range(person.devUseTimeOut);
    m_ranges[kCabinSensitivity] = SafetyCabinRules::Range(person.sensorSensitivity);
    m_ranges[kCabinDelay] = SafetyCabinRules::Range(person.curtainDelayTime);
    m_ranges[kCabinResponse] = SafetyCabinRules::Range(person.curtainResponseTime);
    const struct {
        QLabel* label;
        QLineEdit* edit;
        QLabel* unit;
    } rows[kCabinFields] = {
        {m_ui->m_pLblUserTimeOut, m_ui->m_pEdtTimeOut, m_ui->m_pLblTimeOutM},
        {m_ui->m_pLblSensorSen, m_ui->m_pEdtSen, nullptr},
        {m_ui->m_pLblDelayTime, m_ui->m_pEdtDelayTime, m_ui->m_pLblDelayTimeS},
        {m_ui->m_pLblResTime, m_ui->m_pEdtResponseTime, m_ui->m_pLblResTimeS},
    };
    // One index walks m_ranges and rows together, so the rows must stand in the order of the
    // kCabin indexes. The sensitivity row has no unit label, hence the null test.
    for (size_t field = 0; field < kCabinFields; ++field) {
        const SCabinRange& range = m_ranges[field];
        rows[field].label->setVisible(range.shown);
        rows[field].edit->setVisible(range.shown);
        if (rows[field].unit != nullptr) {
            rows[field].unit->setVisible(range.shown);
        }
        if (range.shown) {
            // A fresh validator every visit: the old one goes with its edit's
            // next one.
            delete rows[field].edit->validator();
            rows[field].edit->setValidator(BuildInputValidator(range.min, range.max, rows[field].edit));
            rows[field].edit->setToolTip(range.tip);
        }
    }
}

void CSafetyCabinConfiig::ShowForm() {
    const SCabinForm form = SafetyCabinRules::View(m_mode.Get(), m_person.Get());
    SelectItemByValue(m_ui->m_pComboWorkMode, form.workMode);
    SelectItemByValue(m_ui->m_pComboSensorType, form.sensorType);
    QLineEdit* const edits[kCabinFields] = {m_ui->m_pEdtTimeOut, m_ui->m_pEdtSen, m_ui->m_pEdtDelayTime,
                                            m_ui->m_pEdtResponseTime};
    for (size_t field = 0; field < kCabinFields; ++field) {
        edits[field]->setText(form.numbers[field]);
    }
}

SPageRefusal CSafetyCabinConfiig::FormFromWidgets() {
    QLineEdit* const edits[kCabinFields] = {m_ui->m_pEdtTimeOut, m_ui->m_pEdtSen, m_ui->m_pEdtDelayTime,
                                            m_ui->m_pEdtResponseTime};
    SCabinForm form;
    // isHidden() tells whether the control itself was hidden by InitControl; isVisible() would
    // also be false whenever a parent is not on screen.
    form.workModeShown = !m_ui->m_pComboWorkMode->isHidden();
    // -1 stands for no selection, as when the capability gave the box no options.
    form.workMode = m_ui->m_pComboWorkMode->currentIndex() >= 0 ? SelectedItemValue(m_ui->m_pComboWorkMode) : -1;
    form.sensorTypeShown = !m_ui->m_pComboSensorType->isHidden();
    form.sensorType = m_ui->m_pComboSensorType->currentIndex() >= 0 ? SelectedItemValue(m_ui->m_pComboSensorType) : -1;
    for (size_t field = 0; field < kCabinFields; ++field) {
        form.numbers[field] = edits[field]->text();
    }
    // A result below kCabinFields is the index of the refused field: 1 would return m_pEdtSen with
    // the tip of m_ranges[1]. Nothing has been put into a slot by then.
    const int below = SafetyCabinRules::FirstBelowMinimum(form, m_ranges);
    if (below < kCabinFields) {
        QLineEdit* edit = edits[below];
        return {edit, m_ranges[static_cast<size_t>(below)].tip};
    }
    // The hub's copies as they stand now; one that cannot be read is not
    // written over what the panel holds.
    if (!m_mode.Read().ok() || !m_person.Read().ok()) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
        SPageRefusal refused;
        refused.field = m_ui->m_pBtnApply;
        // The failure was told just above, so the refusal carries no text of its own and is marked
        // as shown.
        refused.shown = true;
        return refused;
    }
    // The form is stored over full copies of the fresh records, so whatever the form does not
    // cover keeps the panel's value.
    NET_DVR_SAFETYCABIN_WORK_MODE mode = m_mode.Get();
    NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG person = m_person.Get();
    SafetyCabinRules::Store(form, m_ranges, mode, person);
    m_mode.Put(mode);
    m_person.Put(person);
    return {};
}

QString CSafetyCabinConfiig::ReadFailureName() const { return tr("Safety Cabin"); }

}  // namespace YKConfig
