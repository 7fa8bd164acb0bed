/*
 * Shows and edits how the matrix reacts to each alarm type, with one set of widgets shared by all
 * types. Choosing another type writes the widgets into the page's copy of the record under the
 * type being left, then fills them from that copy for the new one. Apply does the same writing for
 * the current type and puts the whole copy into the hub's slot. The schedule dialog writes into
 * the same copy directly. Whenever the widgets are saved, m_iCurAlarmType must name the type they
 * stand for.
 */
#include "matrix/CMatrixAlarmConfig.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSignalBlocker>

#include "CLabelLeft.h"
#include "Public/Button/CPushButton.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "YKConfigPageHelper.h"
#include "matrix/MatrixAlarmRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_MatrixAlarmConfig.h"

namespace YKConfig {

namespace {

// Unmatched weeks and template numbers wrap into the editor's eleven names.
const int kAlarmTemplates = 11;

}  // namespace

CMatrixAlarmConfig::CMatrixAlarmConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true, SKeepFrame()),
      m_ui(std::make_unique<Ui_MatrixAlarmConfig>()),
      m_alarm(AddSlot<MatrixPlatformAlarmConfig>()) {
    // The widgets exist only from this call on, so the connections and InitUI() have to follow it.
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(&m_struAlarmCfg, 0, sizeof(m_struAlarmCfg));
    connect(m_ui->m_SaveBtn, &QPushButton::clicked, this, &CMatrixAlarmConfig::On_SaveButton_clicked);
    connect(m_ui->m_pcomboBox_AlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMatrixAlarmConfig::AlarmTypeChanged);
    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CMatrixAlarmConfig::SetalarmState);
    connect(m_ui->m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CMatrixAlarmConfig::OnShowAlarmInSchedule);
    // The form as a visit leaves it, before the page is first shown; without
    // its context the page reads nothing yet, and Apply stays off.
    InitUI();
    SetBottomFixLocation(true);
}

CMatrixAlarmConfig::~CMatrixAlarmConfig() = default;

void CMatrixAlarmConfig::InitUI() {
    // Set before the list is refilled: the first item added becomes current and runs
    // AlarmTypeChanged(), which compares its type with this value. A match there skips the check
    // and the saving of what the widgets still hold from the last visit.
    m_iCurAlarmType = 0;
    QComboBox* types = m_ui->m_pcomboBox_AlarmType;
    types->clear();
    for (const MatrixAlarmRules::SType& type : MatrixAlarmRules::Types()) {
        const QString text = tr(type.text);
        types->addItem(text, type.value);
        types->setItemData(types->count() - 1, text, Qt::ToolTipRole);
    }
    const QString limitTip = tr("Value ranges from -25 to 85.");
    for (QLineEdit* limit : {m_ui->m_plineEdit_Upper, m_ui->m_plineEdit_Lower}) {
        const QValidator* old = limit->validator();
        limit->setValidator(new QRegExpValidator(QRegExp(MatrixAlarmRules::LimitPattern()), limit));
        // setValidator() does not delete the validator it replaces, and InitUI() runs on every
        // visit, so without this the field would gather one more each time.
        delete old;
        limit->setToolTip(limitTip);
    }
    SetScheduleText(tr("Custom"));
    // The base's visit is named explicitly, because the page's own ShowWnd() calls InitUI() and
    // would recurse.
    CRecordPage::ShowWnd();
    // A record never read shows its zeros, and is never sent.
    if (!AnySlotRead()) {
        ShowForm();
    }
}

bool CMatrixAlarmConfig::ShowWnd() {
    InitUI();
    return LastVisitRead();
}

void CMatrixAlarmConfig::ShowForm() {
    // Edits that were not applied end here: the hub's record replaces the whole copy.
    m_struAlarmCfg = m_alarm.Get();
    ShowAlarmInfo(0);
    const MatrixAlarmRules::SControls controls =
        MatrixAlarmRules::ControlsOf(m_struAlarmCfg, MatrixAlarmRules::kTemperature);
    // ShowAlarmInfo() fills the limits only for a type that has them, so they are set here from
    // the temperature alarm, whichever type is shown first.
    m_ui->m_plineEdit_Upper->setText(controls.upper);
    m_ui->m_plineEdit_Lower->setText(controls.lower);
}

void CMatrixAlarmConfig::TellLacking(int) {
    MatrixPageMessages::Inform(Context(), this, tr("Get matrix alarm parameters failed."));
}

QString CMatrixAlarmConfig::ReadFailureTextOf(int) const { return tr("Get matrix alarm parameters failed."); }

QPushButton* CMatrixAlarmConfig::ApplyButton() { return m_ui->m_SaveBtn; }

// Redraws the shared widgets from m_struAlarmCfg and leaves them alone for an unknown type. A type
// without a switch returns early, so the switch, the limits and the schedule text keep what the
// type before it showed.
void CMatrixAlarmConfig::ShowAlarmInfo(int type) {
    if (!MatrixAlarmRules::IsType(type)) {
        return;
    }
    const MatrixAlarmRules::SControls controls = MatrixAlarmRules::ControlsOf(m_struAlarmCfg, type);
    const bool limits = MatrixAlarmRules::HasLimits(type);
    const bool enable = MatrixAlarmRules::HasEnable(type);
    m_ui->m_pcheckBox_Enable->setVisible(enable);
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->m_plabel_Upper, m_ui->m_plineEdit_Upper, m_ui->label,
                                                        m_ui->m_plabel_Lower, m_ui->m_plineEdit_Lower, m_ui->label_2}) {
        row->setVisible(limits);
    }
    m_ui->m_plabel_Schedule->setVisible(MatrixAlarmRules::HasSchedule(type));
    m_ui->m_pComboboxAlarmInSchedule->setVisible(MatrixAlarmRules::HasSchedule(type));
    m_ui->m_pcheckBox_Audio->setChecked(controls.audio);
    m_ui->m_pcheckBox_Upcenter->setChecked(controls.upload);
    if (!enable) {
        return;
    }
    m_ui->m_pcheckBox_Enable->setChecked(controls.enabled);
    // Called directly because setChecked() emits stateChanged only when the state differs; two
    // types with the same switch position would otherwise keep stale enabling.
    SetalarmState();
    if (limits) {
        m_ui->m_plineEdit_Upper->setText(controls.upper);
        m_ui->m_plineEdit_Lower->setText(controls.lower);
    }
    showSchedule(type);
}

void CMatrixAlarmConfig::showSchedule(int type) {
    // This editor is never shown; it only matches the stored week against its templates and
    // supplies the name. A result of 10 keeps name 10, while 11 wraps to name 0.
    ScheduleWidget editor(MatrixAlarmRules::kScheduleOptions, this);
    const int number = editor.CompareRecordParameters(MatrixAlarmRules::WeekOf(m_struAlarmCfg, type));
    SetScheduleText(editor.GetTempTextByIndex(number % kAlarmTemplates));
}

void CMatrixAlarmConfig::SetScheduleText(const QString& text) {
    CScheduleComBoBox* schedule = m_ui->m_pComboboxAlarmInSchedule;
    // The box holds a single item, the name of the current schedule, so the old one goes first.
    schedule->clear();
    schedule->addItem(text);
    schedule->setToolTip(text);
}

void CMatrixAlarmConfig::SelectType(int type) {
    QComboBox* types = m_ui->m_pcomboBox_AlarmType;
    // Without the slot: the fields keep the text the tool tip speaks of.
    const QSignalBlocker quiet(types);
    types->setCurrentIndex(types->findData(type));
}

void CMatrixAlarmConfig::AlarmTypeChanged(int nIndex) {
    // Clearing the list reports index -1, which stands for no type.
    if (nIndex < 0) {
        return;
    }
    const int type = m_ui->m_pcomboBox_AlarmType->itemData(nIndex).toInt();
    // The type left may have had its switch off, which disables both action boxes; a type without
    // a switch has to get them back here. Upload is then ruled once more by what the type offers.
    if (!MatrixAlarmRules::HasEnable(type)) {
        m_ui->m_pcheckBox_Audio->setEnabled(true);
        m_ui->m_pcheckBox_Upcenter->setEnabled(true);
    }
    m_ui->m_pcheckBox_Upcenter->setEnabled(MatrixAlarmRules::OffersUpload(type));
    // Until the assignment below, m_iCurAlarmType still names the type being left, and the widgets
    // still hold its values. Both the check and the saving depend on that, so the new type may be
    // shown only after them.
    if (type != m_iCurAlarmType) {
        if (!checkAlarmValue()) {
            SelectType(m_iCurAlarmType);
            // The type refused set the action boxes up for itself; only a
            // switched type is ever refused, so its switch rules them again.
            SetalarmState();
            return;
        }
        saveAlarm(m_iCurAlarmType);
    }
    m_iCurAlarmType = type;
    ShowAlarmInfo(type);
}

// Goes by m_iCurAlarmType and not by the combo box, which already names the next type during a
// switch. The enabled state it passes on is the one SetalarmState() set.
bool CMatrixAlarmConfig::checkAlarmValue() {
    if (!MatrixAlarmRules::ChecksLimits(m_iCurAlarmType, m_ui->m_plineEdit_Upper->isEnabled())) {
        return true;
    }
    const MatrixAlarmRules::SLimitCheck check =
        MatrixAlarmRules::CheckLimits(m_ui->m_plineEdit_Upper->text(), m_ui->m_plineEdit_Lower->text());
    if (check.field == MatrixAlarmRules::kNoLimitField) {
        return true;
    }
    QLineEdit* field = check.field == MatrixAlarmRules::kLowerField ? m_ui->m_plineEdit_Lower : m_ui->m_plineEdit_Upper;
    RefuseField(this, field, check.message);
    return false;
}

// Collects all the widgets, hidden ones included, and leaves it to the rules which of them the
// type stores. It changes the page's copy only and returns false just for a negative type.
bool CMatrixAlarmConfig::saveAlarm(int type) {
    if (type < 0) {
        return false;
    }
    MatrixAlarmRules::SControls controls;
    controls.enabled = m_ui->m_pcheckBox_Enable->checkState() == Qt::Checked;
    controls.audio = m_ui->m_pcheckBox_Audio->isChecked();
    controls.upload = m_ui->m_pcheckBox_Upcenter->isChecked();
    controls.upper = m_ui->m_plineEdit_Upper->text();
    controls.lower = m_ui->m_plineEdit_Lower->text();
    MatrixAlarmRules::Save(type, controls, &m_struAlarmCfg);
    return true;
}

void CMatrixAlarmConfig::OnShowAlarmInSchedule() {
    const int type = m_ui->m_pcomboBox_AlarmType->currentData().toInt();
    ScheduleWidget editor(MatrixAlarmRules::kScheduleOptions, this);
    editor.SetMaxItemNum(MatrixAlarmRules::kMaxSegments);
    editor.SetRecordParameters(MatrixAlarmRules::WeekOf(m_struAlarmCfg, type));
    if (CModalSeam::ExecDialog(editor) != QDialog::Accepted) {
        return;
    }
    SetScheduleText(editor.GetTempText());
    // The week goes straight into the page's copy, since saveAlarm() does not carry schedules. The
    // matrix gets it with the next Apply; a cancelled dialog changes nothing.
    MatrixAlarmRules::StoreWeek(editor.GetRecordParameters(), type, &m_struAlarmCfg);
}

// Serves both as the switch's slot and as a direct call. It sets enabling only, never visibility,
// so hidden fields of the current type follow the switch too.
void CMatrixAlarmConfig::SetalarmState() {
    const bool on = m_ui->m_pcheckBox_Enable->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->m_pcheckBox_Audio, m_ui->m_pcheckBox_Upcenter, m_ui->m_plineEdit_Upper,
                                         m_ui->m_plineEdit_Lower, m_ui->m_pComboboxAlarmInSchedule}) {
        control->setEnabled(on);
    }
}

SPageRefusal CMatrixAlarmConfig::FormFromWidgets() {
    SPageRefusal refusal;
    if (!checkAlarmValue()) {
        SelectType(m_iCurAlarmType);
        // The check tipped at its field.
        refusal.field = m_ui->m_SaveBtn;
        refusal.shown = true;
        return refusal;
    }
    // The type on screen has not been left yet, so its edits are still in the widgets alone and
    // must join the copy before it is put into the slot.
    saveAlarm(m_iCurAlarmType);
    m_alarm.Put(m_struAlarmCfg);
    return refusal;
}

void CMatrixAlarmConfig::TellSaveFailed(int) {
    // The page's copy keeps the edits, so Apply sends them again; the hub's
    // is the matrix's again, which the next visit starts from.
    m_alarm.Reset();
    MatrixPageMessages::Inform(Context(), this, tr("Apply failed!"));
}

}  // namespace YKConfig
