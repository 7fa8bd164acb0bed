#include "preview/CPTZTimeTask.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVariant>
#include <QWidget>

#include <cstring>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "Public/ToolTip/CToolTip.h"
#include "request/CCapabilityApp.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_PTZTimeTask.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kTimeTaskWidth = 570;
constexpr int kTimeTaskHeight = 450;
enum ETimeTaskColumn { kColPeriod = 0, kColStart, kColEnd, kColType, kColNumber };

}  // namespace

void CPTZTimeTask::SetPageContext(const CPageContext& context) {
    CBaseDlgWithBusiness::SetPageContext(context);
    m_context = context;
}

CPTZTimeTask::CPTZTimeTask(CDevConfigUnify* hub, QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), ui(std::make_unique<Ui_CPTZTimeTask>()) {
    ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(kTimeTaskWidth, kTimeTaskHeight);
    SetConfirmBtnText(tr("OK"));
    SetBottomVisible(true);
    SetShowOKBtn(true);
    SetShowCancelBtn(false);
    SetShowCloseBtn(false);
    // "OK" saves; only a valid save closes the dialog.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CPTZTimeTask::SlotSettings);
    connect(ui->m_pTabWeek, &QTabWidget::currentChanged, this, &CPTZTimeTask::OnShowCurrentDay);
    connect(ui->m_pradioBtnAllday, &QRadioButton::clicked, this, &CPTZTimeTask::OnClickRBtnAllday);
    connect(ui->m_pradioBtnSeg, &QRadioButton::clicked, this, &CPTZTimeTask::OnClickRBBtnSeg);
    connect(ui->m_pcheckBoxSelectAll, &QCheckBox::clicked, this, &CPTZTimeTask::OnClickBtnSelectAll);
    connect(ui->m_ppushBtnCopy, &QPushButton::clicked, this, &CPTZTimeTask::OnClickBtnCopy);
    m_pDevConfigUnify = hub;

    CTableView* table = ui->m_ptreeViewSchedTask;
    table->SetHeaderLabels({tr("Period"), tr("Start Time"), tr("End Time"), tr("Task Type"), tr("Task Type ID")});
    const int widths[] = {95, 90, 90, 120};
    for (int column = 0; column < 4; ++column) {
        table->header()->resizeSection(column, widths[column]);
    }
    table->header()->setStretchLastSection(true);
    // The widths suit a smaller font than the program's, at which the start
    // and end headers would read cut: a column grows to its header, the
    // last one keeping the rest of the table.
    CColumnFitter::FitArrivedRows(table);
    std::memset(&m_struTimeTask, 0, sizeof(m_struTimeTask));
}

CPTZTimeTask::~CPTZTimeTask() = default;

void CPTZTimeTask::SetPTZTimeTask(const NET_DVR_TIME_TASK& task) {
    std::memcpy(&m_struTimeTask, &task, sizeof(m_struTimeTask));
}

void CPTZTimeTask::ShowPTZTimeTask(int channel) {
    m_iChannel = channel;
    if (m_pDevConfigUnify != nullptr) {
        unsigned int error = 0;
        CCapabilityApp::GetPTZAbility(m_struPTZAbility, error, m_pDevConfigUnify->GetUserID(), channel);
    }
    const KELO_CORE_NS::SchduleTask& task = m_struPTZAbility.scheduleTask;

    ui->m_pcheckBoxEnableTask->setVisible(task.enable.m_bCapable);
    if (task.enable.m_bCapable && m_struTimeTask.byTaskEnable <= 1) {
        ui->m_pcheckBoxEnableTask->setChecked(m_struTimeTask.byTaskEnable == 1);
    }
    ui->m_plineEditReTime->setText(QString::number(m_struTimeTask.dwParkTime));

    AddActionType(ui->m_pcomboBoxAlldayAction);
    connect(ui->m_pcomboBoxAlldayAction, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPTZTimeTask::AlldayATChange, Qt::UniqueConnection);

    CTableView* table = ui->m_ptreeViewSchedTask;
    table->Clear();
    const int rows = CPTZTimeTaskRules::RowCount(task);
    for (int r = 0; r < rows; ++r) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, kColPeriod, QString::number(r + 1));
        for (int column : {kColStart, kColEnd}) {
            auto* edit = new QTimeEdit();
            edit->setDisplayFormat(QStringLiteral("hh:mm"));
            table->SetItemWidget(row, column, edit);
        }
        auto* types = new QComboBox();
        auto* numbers = new QComboBox();
        table->SetItemWidget(row, kColType, types);
        table->SetItemWidget(row, kColNumber, numbers);
        AddActionType(types);
        connect(types, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPTZTimeTask::ActionTypeChange);
    }
    {
        const QSignalBlocker blocker(ui->m_pTabWeek);
        ui->m_pTabWeek->setCurrentIndex(0);
    }
    OnShowCurrentDay(0);
}

void CPTZTimeTask::AddActionType(QComboBox* combo) {
    if (combo == nullptr) {
        return;
    }
    for (const CPTZTimeTaskRules::ActionItem& item : CPTZTimeTaskRules::ActionItems(m_struPTZAbility.scheduleTask)) {
        combo->addItem(item.text, QVariant(item.type));
    }
}

void CPTZTimeTask::AddActionNum(QComboBox* types, QComboBox* numbers) {
    if (types == nullptr || numbers == nullptr) {
        return;
    }
    const int type = CurrentValue(types);
    numbers->clear();
    const bool takes = types->currentIndex() >= 0 && CPTZTimeTaskRules::TakesNumber(type);
    numbers->setEnabled(takes);
    if (!takes) {
        return;
    }
    for (unsigned int number : CPTZTimeTaskRules::Numbers(m_struPTZAbility.scheduleTask, type)) {
        numbers->addItem(QString::number(number), QVariant(number));
    }
}

QTimeEdit* CPTZTimeTask::RowTime(int row, int column) const {
    return qobject_cast<QTimeEdit*>(ui->m_ptreeViewSchedTask->GetItemWidget(row, column));
}

QComboBox* CPTZTimeTask::RowCombo(int row, int column) const {
    return qobject_cast<QComboBox*>(ui->m_ptreeViewSchedTask->GetItemWidget(row, column));
}

QWidget* CPTZTimeTask::DayBox(int day) const {
    QCheckBox* const boxes[] = {ui->m_pcheckBoxMon, ui->m_pcheckBoxTue, ui->m_pcheckBoxWed, ui->m_pcheckBoxThu,
                                ui->m_pcheckBoxFri, ui->m_pcheckBoxSat, ui->m_pcheckBoxSun};
    return day >= 0 && day < CPTZTimeTaskRules::kDays ? boxes[day] : nullptr;
}

void CPTZTimeTask::SelectByData(QComboBox* combo, int value) {
    if (combo != nullptr) {
        combo->setCurrentIndex(combo->findData(QVariant(value), Qt::UserRole, Qt::MatchExactly));
    }
}

int CPTZTimeTask::CurrentValue(const QComboBox* combo) {
    return combo == nullptr || combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

void CPTZTimeTask::ShowTip(QWidget* at, const QString& text) {
    if (at == nullptr) {
        return;
    }
    at->setFocus();
    CToolTip::showText(at->mapToGlobal(QPoint(0, 0)), text, at);
}

void CPTZTimeTask::ActionTypeChange(int) {
    // The row whose type combo changed; a change without a sender is taken
    // for the row whose type combo has the focus.
    QObject* changed = sender();
    if (changed == nullptr) {
        changed = ui->m_ptreeViewSchedTask->focusWidget();
    }
    for (int r = 0; r < ui->m_ptreeViewSchedTask->TopLevelItemCount(); ++r) {
        if (RowCombo(r, kColType) != nullptr && RowCombo(r, kColType) == changed) {
            AddActionNum(RowCombo(r, kColType), RowCombo(r, kColNumber));
            return;
        }
    }
}

void CPTZTimeTask::AlldayATChange(int) { AddActionNum(ui->m_pcomboBoxAlldayAction, ui->m_pcomboBoxADActionNum); }

void CPTZTimeTask::OnShowCurrentDay(int day) {
    if (day < 0 || day >= CPTZTimeTaskRules::kDays) {
        return;
    }
    ui->m_pcheckBoxSelectAll->setChecked(false);
    for (int d = 0; d < CPTZTimeTaskRules::kDays; ++d) {
        auto* box = static_cast<QCheckBox*>(DayBox(d));
        box->setEnabled(d != day);
        box->setChecked(d == day);
    }
    SaveScheduleTask(m_iCurDay);

    const NET_DVR_TIME_TASK_UNIT(&units)[CPTZTimeTaskRules::kUnitsPerDay] = m_struTimeTask.struTask[day];
    const bool allDay = CPTZTimeTaskRules::IsAllDay(units[0]);
    ui->m_pradioBtnAllday->setChecked(allDay);
    ui->m_pradioBtnSeg->setChecked(!allDay);
    ui->m_pcomboBoxAlldayAction->setEnabled(allDay);
    ui->m_pcomboBoxADActionNum->setEnabled(allDay);
    ui->m_ptreeViewSchedTask->setEnabled(!allDay);
    if (allDay) {
        SelectByData(ui->m_pcomboBoxAlldayAction, units[0].wActionType);
        AddActionNum(ui->m_pcomboBoxAlldayAction, ui->m_pcomboBoxADActionNum);
        SelectByData(ui->m_pcomboBoxADActionNum, units[0].wActionNum);
    } else {
        for (int r = 0; r < ui->m_ptreeViewSchedTask->TopLevelItemCount() && r < CPTZTimeTaskRules::kUnitsPerDay; ++r) {
            const NET_DVR_TIME_TASK_UNIT& unit = units[r];
            if (QTimeEdit* start = RowTime(r, kColStart)) {
                start->setTime(QTime(unit.byStartHour, unit.byStartMin));
            }
            if (QTimeEdit* end = RowTime(r, kColEnd)) {
                end->setTime(QTime(unit.byStopHour % 24, unit.byStopMin));
            }
            QComboBox* types = RowCombo(r, kColType);
            if (types != nullptr) {
                const QSignalBlocker blocker(types);
                SelectByData(types, unit.wActionType);
                AddActionNum(types, RowCombo(r, kColNumber));
            }
            SelectByData(RowCombo(r, kColNumber), unit.wActionNum);
        }
    }
    m_iCurDay = day;
}

bool CPTZTimeTask::SaveScheduleTask(int day) {
    if (day < 0 || day >= CPTZTimeTaskRules::kDays) {
        return true;
    }
    NET_DVR_TIME_TASK_UNIT(&units)[CPTZTimeTaskRules::kUnitsPerDay] = m_struTimeTask.struTask[day];
    if (ui->m_pradioBtnAllday->isChecked()) {
        CPTZTimeTaskRules::StoreAllDay(units, CurrentValue(ui->m_pcomboBoxAlldayAction),
                                       CurrentValue(ui->m_pcomboBoxADActionNum));
        return true;
    }
    std::vector<CPTZTimeTaskRules::Row> rows;
    for (int r = 0; r < ui->m_ptreeViewSchedTask->TopLevelItemCount(); ++r) {
        CPTZTimeTaskRules::Row row;
        row.start = RowTime(r, kColStart) != nullptr ? RowTime(r, kColStart)->time() : QTime(0, 0);
        row.end = RowTime(r, kColEnd) != nullptr ? RowTime(r, kColEnd)->time() : QTime(0, 0);
        row.type = CurrentValue(RowCombo(r, kColType));
        row.number = CurrentValue(RowCombo(r, kColNumber));
        rows.push_back(row);
    }
    m_vecScheduleTime.clear();
    const CPTZTimeTaskRules::DayResult result = CPTZTimeTaskRules::StoreRows(units, rows);
    for (int r = 0; r < static_cast<int>(rows.size()) && (result.row < 0 || r <= result.row); ++r) {
        m_vecScheduleTime.push_back(
            ScheduleTime{rows[static_cast<size_t>(r)].start, rows[static_cast<size_t>(r)].end, r});
    }
    if (result.error == CPTZTimeTaskRules::EDayError::None) {
        return true;
    }
    ShowTip(RowTime(result.row, kColStart), CPTZTimeTaskRules::ErrorText(result.error));
    return false;
}

std::vector<CPTZTimeTask::ScheduleTime> CPTZTimeTask::SortTimeVector() const {
    return CPTZTimeTaskRules::SortTimeVector(m_vecScheduleTime);
}

bool CPTZTimeTask::CheckTime(const std::vector<ScheduleTime>& sorted) const {
    return CPTZTimeTaskRules::CheckTime(sorted);
}

void CPTZTimeTask::OnClickRBtnAllday() {
    ui->m_pcomboBoxAlldayAction->setEnabled(true);
    ui->m_pcomboBoxADActionNum->setEnabled(true);
    ui->m_ptreeViewSchedTask->setEnabled(false);
}

void CPTZTimeTask::OnClickRBBtnSeg() {
    ui->m_pcomboBoxAlldayAction->setEnabled(false);
    ui->m_pcomboBoxADActionNum->setEnabled(false);
    ui->m_ptreeViewSchedTask->setEnabled(true);
}

void CPTZTimeTask::OnClickBtnSelectAll() {
    const bool all = ui->m_pcheckBoxSelectAll->isChecked();
    for (int d = 0; d < CPTZTimeTaskRules::kDays; ++d) {
        static_cast<QCheckBox*>(DayBox(d))->setChecked(all || d == m_iCurDay);
    }
}

void CPTZTimeTask::OnClickBtnCopy() {
    const int shown = ui->m_pTabWeek->currentIndex();
    SaveScheduleTask(shown);
    std::vector<int> targets;
    for (int d = 0; d < CPTZTimeTaskRules::kDays; ++d) {
        if (static_cast<QCheckBox*>(DayBox(d))->isChecked()) {
            targets.push_back(d);
        }
    }
    CPTZTimeTaskRules::CopyDay(m_struTimeTask, shown, targets);
}

void CPTZTimeTask::SlotSettings() {
    unsigned int park = 0;
    if (!CPTZTimeTaskRules::ParkTime(ui->m_plineEditReTime->text(), m_struPTZAbility.scheduleTask, &park)) {
        ShowTip(ui->m_plineEditReTime, CPTZTimeTaskRules::ParkTimeText());
        return;
    }
    m_struTimeTask.byTaskEnable = ui->m_pcheckBoxEnableTask->isChecked() ? 1 : 0;
    m_struTimeTask.dwParkTime = park;
    if (!SaveScheduleTask(ui->m_pTabWeek->currentIndex())) {
        return;
    }
    if (m_pDevConfigUnify != nullptr) {
        // The page that opened the dialog read the record and handed it
        // over; it goes out on every "OK". The working copy keeps the tasks
        // for the next one; a refusal is said before the dialog closes.
        CRecordSlot<ScheduleTaskConfig> tasks(m_pDevConfigUnify, m_iChannel);
        tasks.Put(m_struTimeTask);
        if (!tasks.SendCommand().ok()) {
            m_context.ShowLastErrorOf(this, tr("timed tasks"), false);
        }
    }
    done(QDialog::Rejected);
}

}  // namespace YKConfig
