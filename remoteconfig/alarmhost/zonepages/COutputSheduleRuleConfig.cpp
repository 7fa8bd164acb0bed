#include "zonepages/COutputSheduleRuleConfig.h"

#include <cstring>

#include <QDateTime>
#include <QSignalBlocker>
#include <QTimeEdit>

#include "AlarmHostAbility.h"
#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "common/AlarmHostPageSteps.h"
#include "ui_OutputSheduleRuleConfig.h"

namespace YKConfig {

namespace {

constexpr int kScheduleColumnWidth = 150;
enum { kScheduleSegmentColumn = 0, kScheduleStateColumn, kScheduleStartColumn, kScheduleEndColumn };

}  // namespace

COutputSheduleRuleConfig::COutputSheduleRuleConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_COutputSheduleRuleConfig>()),
      m_rules(AddSlot<OutputSheduleRuleConfig>()) {
    std::memset(&m_record, 0, sizeof(m_record));
    m_ui->setupUi(GetSetUpUiWidget());
    CTableView* table = m_ui->m_pTableOutPutControlShedule;
    table->SetHeaderLabels(
        {tr("Time segment"), tr("Output control"), tr("Start time(Hour:Minute)"), tr("End time(Hour:Minute)")});
    for (int column = kScheduleSegmentColumn; column <= kScheduleEndColumn; ++column) {
        table->setColumnWidth(column, kScheduleColumnWidth);
    }
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &COutputSheduleRuleConfig::OnSlotApply);
    m_ui->m_pBtnApply->setEnabled(false);
}

COutputSheduleRuleConfig::~COutputSheduleRuleConfig() = default;

QString COutputSheduleRuleConfig::ReadFailureName() const { return OutputScheduleRules::SettingName(); }
QString COutputSheduleRuleConfig::SaveFailureName() const { return OutputScheduleRules::SettingName(); }
QPushButton* COutputSheduleRuleConfig::ApplyButton() { return m_ui->m_pBtnApply; }

int COutputSheduleRuleConfig::Year() const {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date().year();
}

void COutputSheduleRuleConfig::ShowForm() {
    m_currentRule = -1;
    m_record = m_rules.Get();
    InitUI();
}

void COutputSheduleRuleConfig::InitUI() {
    const OutputScheduleRuleCfg& ability = Context().Hub()->GetAlarmHostAbility().OutputScheduleRuleCfg;
    m_ruleCount = OutputScheduleRules::RuleCount(ability);
    const int segments = OutputScheduleRules::SegmentCount(ability);
    const std::vector<SScheduleChoice> states = OutputScheduleRules::States(
        ability.OutputScheduleRuleList.OutputScheduleRule.OutputScheduleList.OutputSchedule.state.m_options);

    CTableView* table = m_ui->m_pTableOutPutControlShedule;
    table->Clear();
    for (int k = 0; k < segments; ++k) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, kScheduleSegmentColumn, QString::number(k + 1));
        table->SetUserDefineData(row, kScheduleSegmentColumn, k, Qt::UserRole);
        auto* state = new CComboBox(this);
        for (const SScheduleChoice& choice : states) {
            state->addItem(choice.text, choice.value);
        }
        table->SetItemWidget(row, kScheduleStateColumn, state);
        for (const int column : {kScheduleStartColumn, kScheduleEndColumn}) {
            auto* time = new QTimeEdit(this);
            time->setDisplayFormat(QStringLiteral("hh:mm"));
            table->SetItemWidget(row, column, time);
        }
    }

    QComboBox* selector = m_ui->m_pComboBoxRuleIndex;
    disconnect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &COutputSheduleRuleConfig::OnRuleIndexChanged);
    selector->clear();
    for (int rule = 0; rule < m_ruleCount; ++rule) {
        selector->addItem(QString::number(rule + 1), rule);
    }
    selector->setCurrentIndex(0);
    OnRuleIndexChanged(0);
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &COutputSheduleRuleConfig::OnRuleIndexChanged);
    m_ui->m_pDateEditStart->setDisplayFormat(QStringLiteral("MM-dd"));
    m_ui->m_pDateEditEnd->setDisplayFormat(QStringLiteral("MM-dd"));
}

void COutputSheduleRuleConfig::OnRuleIndexChanged(int) {
    // An empty selector (a panel announcing no rule) still shows rule 1.
    QComboBox* selector = m_ui->m_pComboBoxRuleIndex;
    const int rule = selector->currentIndex() >= 0 ? selector->currentData().toInt() : 0;
    if (rule == m_currentRule) {
        return;
    }
    if (m_currentRule != -1) {
        const SPageRefusal refusal = CheckCurRuleCfg();
        if (refusal.Refused()) {
            Context().TipAt(this, refusal.field, refusal.message);
            const QSignalBlocker quiet(selector);
            selector->setCurrentIndex(selector->findData(m_currentRule));
            return;
        }
        SaveScheduleConfig(m_currentRule);
    }
    m_currentRule = rule;
    ShowScheduleConfig(rule);
}

SScheduleRule COutputSheduleRuleConfig::FormRule() const {
    SScheduleRule form;
    form.enabled = m_ui->m_pCheckBoxEnable->isChecked();
    const QDate start = m_ui->m_pDateEditStart->date();
    const QDate end = m_ui->m_pDateEditEnd->date();
    form.start = m_startShown || start != m_placedStart ? start : QDate();
    form.end = m_endShown || end != m_placedEnd ? end : QDate();
    CTableView* table = m_ui->m_pTableOutPutControlShedule;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        SScheduleSegment segment;
        if (const auto* state = qobject_cast<QComboBox*>(table->GetItemWidget(row, kScheduleStateColumn))) {
            segment.state = state->currentIndex() >= 0 ? SelectedItemValue(state) : -1;
        }
        const SPlacedTimes placed =
            row < static_cast<int>(m_placedTimes.size()) ? m_placedTimes[static_cast<size_t>(row)] : SPlacedTimes();
        if (const auto* time = qobject_cast<QTimeEdit*>(table->GetItemWidget(row, kScheduleStartColumn))) {
            segment.start = placed.startShown || time->time() != placed.start ? time->time() : QTime();
        }
        if (const auto* time = qobject_cast<QTimeEdit*>(table->GetItemWidget(row, kScheduleEndColumn))) {
            segment.end = placed.endShown || time->time() != placed.end ? time->time() : QTime();
        }
        form.segments.push_back(segment);
    }
    return form;
}

SPageRefusal COutputSheduleRuleConfig::CheckCurRuleCfg() {
    const SScheduleCheck check = OutputScheduleRules::Check(FormRule());
    if (check.ok()) {
        return {};
    }
    QWidget* field = m_ui->m_pDateEditStart;
    if (check.segment >= 0) {
        field = m_ui->m_pTableOutPutControlShedule->GetItemWidget(check.segment, kScheduleStartColumn);
    }
    return {field, check.message};
}

void COutputSheduleRuleConfig::SaveScheduleConfig(int rule) { OutputScheduleRules::Store(FormRule(), rule, m_record); }

void COutputSheduleRuleConfig::ShowScheduleConfig(int rule) {
    if (rule < 0 || rule >= OutputScheduleRules::kRules) {
        return;
    }
    CTableView* table = m_ui->m_pTableOutPutControlShedule;
    const SScheduleRule shown = OutputScheduleRules::View(m_record, rule, table->GetRowCount(), Year());
    m_ui->m_pCheckBoxEnable->setChecked(shown.enabled);
    m_startShown = shown.start.isValid();
    m_endShown = shown.end.isValid();
    if (m_startShown) {
        m_ui->m_pDateEditStart->setDate(shown.start);
    }
    if (m_endShown) {
        m_ui->m_pDateEditEnd->setDate(shown.end);
    }
    m_placedStart = m_ui->m_pDateEditStart->date();
    m_placedEnd = m_ui->m_pDateEditEnd->date();
    m_placedTimes.assign(static_cast<size_t>(table->GetRowCount()), SPlacedTimes());
    for (int row = 0; row < table->GetRowCount() && row < static_cast<int>(shown.segments.size()); ++row) {
        const SScheduleSegment& segment = shown.segments[static_cast<size_t>(row)];
        SPlacedTimes& placed = m_placedTimes[static_cast<size_t>(row)];
        if (auto* state = qobject_cast<QComboBox*>(table->GetItemWidget(row, kScheduleStateColumn))) {
            SelectItemByValue(state, segment.state);
        }
        // A time the panel cannot mean leaves the edit as it was.
        auto* start = qobject_cast<QTimeEdit*>(table->GetItemWidget(row, kScheduleStartColumn));
        if (start != nullptr && segment.start.isValid()) {
            start->setTime(segment.start);
        }
        auto* end = qobject_cast<QTimeEdit*>(table->GetItemWidget(row, kScheduleEndColumn));
        if (end != nullptr && segment.end.isValid()) {
            end->setTime(segment.end);
        }
        placed = {start != nullptr ? start->time() : QTime(), end != nullptr ? end->time() : QTime(),
                  segment.start.isValid(), segment.end.isValid()};
    }
}

SPageRefusal COutputSheduleRuleConfig::FormFromWidgets() {
    if (m_currentRule < 0) {
        return {};
    }
    const SPageRefusal refusal = CheckCurRuleCfg();
    if (refusal.Refused()) {
        return refusal;
    }
    SaveScheduleConfig(m_currentRule);
    const SScheduleOrder order = OutputScheduleRules::Order(m_record, m_ruleCount, Year());
    if (!order.ok()) {
        // The later rule becomes the shown one, its start date refused.
        QComboBox* selector = m_ui->m_pComboBoxRuleIndex;
        selector->setCurrentIndex(selector->findData(order.later));
        return {m_ui->m_pDateEditStart, order.message};
    }
    m_rules.Put(m_record);
    return {};
}

}  // namespace YKConfig
