#include "network/CUploadModeCfg.h"

#include <algorithm>

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>

#include "BatchConfigClasses.h"
#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CTableViewComboBox.h"
#include "ui_DlgUploadModeCfg.h"

namespace YKConfig {

namespace {

constexpr int kUploadChannelColumnWidth = 100;
constexpr int kUploadSendColumnWidth = 300;

}  // namespace

CUploadModeCfg::CUploadModeCfg(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_DlgUploadModeCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pBtnConfig->setEnabled(false);
}

CUploadModeCfg::~CUploadModeCfg() = default;

CTableViewComboBox* CUploadModeCfg::ChannelBox(int column) const {
    return column >= 0 && column < UploadModeRules::kChannelColumns ? m_channelBoxes[static_cast<size_t>(column)]
                                                                    : nullptr;
}

bool CUploadModeCfg::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    m_groupCount = counts != nullptr ? UploadModeRules::GroupCount(counts->GetCenterGroupNum()) : 0;
    m_zoneCount = counts != nullptr ? UploadModeRules::ZoneCount(counts->GetTotalDefenceAreaNum()) : 0;
    m_conditions.fill(0);
    for (int k = 0; k < m_groupCount; ++k) {
        m_conditions[static_cast<size_t>(k)] = k + 1;
    }
    m_currentGroup = -1;
    m_readGroups.clear();
    InitUIControl();

    // The visit's one read of every group; the groups the hub could not
    // read are named once here and left out of every later step.
    if (hub != nullptr && m_groupCount > 0) {
        CRecordBatch<ReportModeConfig> batch(hub);
        std::vector<int> conditions(m_conditions.begin(), m_conditions.begin() + m_groupCount);
        std::vector<ReportCentreRecord> records;
        std::vector<int> unread;
        if (batch.Read(conditions, records)) {
            m_readGroups = conditions;
        } else {
            ShowReadFailure();
            const bool told = batch.Unread(conditions, unread);
            for (int k = 0; told && k < m_groupCount; ++k) {
                if (std::find(unread.begin(), unread.end(), k) == unread.end()) {
                    m_readGroups.push_back(k + 1);
                }
            }
        }
    }

    OnGroupCenterChanged();
    connect(m_ui->m_pCboCenterGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUploadModeCfg::OnGroupCenterChanged);
    connect(m_ui->m_pBtnConfig, &QPushButton::clicked, this, &CUploadModeCfg::OnSlotApply);
    UpdateApply();
    return true;
}

void CUploadModeCfg::InitUIControl() {
    disconnect(m_ui->m_pCboCenterGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    disconnect(m_ui->m_pBtnConfig, &QPushButton::clicked, nullptr, nullptr);
    disconnect(m_ui->m_pChkCenterGroupEnable, &QCheckBox::clicked, nullptr, nullptr);

    m_ui->m_pCboCenterGroup->clear();
    for (int k = 1; k <= m_groupCount; ++k) {
        m_ui->m_pCboCenterGroup->addItem(tr("Center Group") + QString::number(k));
    }
    connect(m_ui->m_pChkCenterGroupEnable, &QCheckBox::clicked, this, &CUploadModeCfg::OnUploadReportChanged);

    const CDevConfigUnify* hub = Context().Hub();
    const AlarmReportModeConfig* ability = hub != nullptr ? &hub->GetAlarmHostAbility().ReportModeConfig : nullptr;

    const std::vector<SUploadOption> dataTypes =
        ability != nullptr ? UploadModeRules::DataTypes(ability->dataType.m_options) : std::vector<SUploadOption>();
    m_ui->m_pCboDataType->clear();
    const bool hasDataType = ability != nullptr && !ability->dataType.m_options.empty();
    for (const SUploadOption& option : dataTypes) {
        m_ui->m_pCboDataType->addItem(option.text, option.value);
    }
    m_ui->m_pCboDataType->setVisible(hasDataType);
    m_ui->labelDataType->setVisible(hasDataType);

    CTableView* zones = m_ui->m_pTableViewZoneReport;
    m_hasZones = ability != nullptr && !ability->uploadZoneReport.m_options.empty();
    zones->setVisible(m_hasZones);
    m_ui->labelZoneReport->setVisible(m_hasZones);
    zones->Clear();
    if (m_hasZones) {
        zones->SetHeaderLabel(0, tr("Select All"));
        zones->SetHeaderCheckState(0, false);
        zones->ShowGridLine(false);
        for (int k = 1; k <= m_zoneCount; ++k) {
            const int row = zones->AddBottomLevelItem();
            zones->SetText(row, 0, tr("Zone ") + QString::number(k));
            zones->SetCheckState(row, 0, false);
        }
    }

    CTableView* nonZone = m_ui->m_pTableViewNoneZoneReport;
    m_hasNonZone = ability != nullptr && !ability->uploadNonZoneReport.m_options.empty();
    nonZone->setVisible(m_hasNonZone);
    m_ui->labelNoneZoneReport->setVisible(m_hasNonZone);
    nonZone->Clear();
    if (m_hasNonZone) {
        nonZone->setHeaderHidden(true);
        nonZone->ShowGridLine(false);
        for (const SNonZoneRow& entry : UploadModeRules::NonZoneRows(ability->uploadNonZoneReport.m_options)) {
            const int row = nonZone->AddBottomLevelItem();
            if (entry.value >= 0) {
                nonZone->SetText(row, 0, entry.text);
                nonZone->SetUserDefineData(row, 0, entry.value, Qt::UserRole);
                nonZone->SetCheckState(row, 0, false);
            }
        }
    }

    CTableView* send = m_ui->m_pTableViewCenterGroup;
    m_hasSend = ability != nullptr && ability->dealFailCenter;
    send->setVisible(m_hasSend);
    m_ui->labelSendReport->setVisible(m_hasSend);
    send->Clear();
    if (m_hasSend) {
        send->SetHeaderLabels({tr("item"), tr("item"), tr("item")});
        send->setHeaderHidden(true);
        send->ShowGridLine(false);
        for (int k = 1; k <= m_groupCount; ++k) {
            const int row = send->AddBottomLevelItem();
            send->SetText(row, 0, tr("to Center") + QString::number(k) + tr("send report"));
            send->SetCheckState(row, 0, false);
        }
        send->setColumnWidth(0, kUploadSendColumnWidth);
    }

    CTableView* channels = m_ui->m_pTableViewUploadMode;
    channels->Clear();
    channels->SetHeaderLabels({tr("Main channel"), tr("channel1"), tr("channel2"), tr("channel3")});
    channels->ShowGridLine(false);
    const int row = channels->AddBottomLevelItem();
    for (int c = 0; c < UploadModeRules::kChannelColumns; ++c) {
        auto* box = new CTableViewComboBox(this);
        for (int v = 0; v < UploadModeRules::kChannelValues; ++v) {
            box->addItem(UploadModeRules::ChannelName(v), v);
        }
        // At least the form's width, and no narrower than a header text or
        // the longest channel name set in a larger font.
        channels->setColumnWidth(
            c, std::max({kUploadChannelColumnWidth, channels->header()->sectionSizeHint(c), box->sizeHint().width()}));
        box->setEnabled(false);
        box->m_iRow = row;
        box->m_iColumn = c;
        box->setCurrentIndex(0);
        channels->SetItemWidget(row, c, box);
        m_channelBoxes[static_cast<size_t>(c)] = box;
    }
    // The last column stretches over what the others leave of the table: a
    // table narrower than its columns would squeeze that channel's box
    // below its value.
    int columns = 2 * channels->frameWidth();
    for (int c = 0; c < UploadModeRules::kChannelColumns; ++c) {
        columns += channels->columnWidth(c);
    }
    channels->setMinimumWidth(std::max(channels->minimumWidth(), columns));
}

bool CUploadModeCfg::IsRead(int group) const {
    return group >= 0 && std::find(m_readGroups.begin(), m_readGroups.end(), group + 1) != m_readGroups.end();
}

void CUploadModeCfg::ShowReadFailure() { Context().ShowLastErrorOf(this, UploadModeRules::SettingName(), true); }

bool CUploadModeCfg::ReadGroups(Records& records) {
    records.fill(ReportCentreRecord{});
    if (m_readGroups.empty() || Context().Hub() == nullptr) {
        return true;
    }
    std::vector<int> conditions = m_readGroups;
    std::vector<ReportCentreRecord> held;
    if (!CRecordBatch<ReportModeConfig>(Context().Hub()).Read(conditions, held)) {
        ShowReadFailure();
        return false;
    }
    for (size_t k = 0; k < conditions.size(); ++k) {
        records[static_cast<size_t>(conditions[k] - 1)] = held[k];
    }
    return true;
}

bool CUploadModeCfg::StoreGroups(Records& records) {
    if (m_readGroups.empty() || Context().Hub() == nullptr) {
        return true;
    }
    std::vector<int> conditions = m_readGroups;
    std::vector<ReportCentreRecord> held;
    held.reserve(conditions.size());
    for (const int group : conditions) {
        held.push_back(records[static_cast<size_t>(group - 1)]);
    }
    if (!CRecordBatch<ReportModeConfig>(Context().Hub()).Stage(conditions, held)) {
        ShowReadFailure();
        return false;
    }
    return true;
}

SUploadModeForm CUploadModeCfg::FormOfWidgets() const {
    SUploadModeForm form;
    form.enable = m_ui->m_pChkCenterGroupEnable->isChecked();
    form.dataType = SelectedItemValue(m_ui->m_pCboDataType);
    for (int c = 0; c < UploadModeRules::kChannelColumns; ++c) {
        const CTableViewComboBox* box = m_channelBoxes[static_cast<size_t>(c)];
        // No name (no selection) keeps the stored byte.
        form.channels[static_cast<size_t>(c)] =
            box != nullptr && box->currentIndex() >= 0 ? GetIndexByChannelText(box->currentText()) : -1;
    }
    if (m_hasSend) {
        const CTableView* send = m_ui->m_pTableViewCenterGroup;
        for (int row = 0; row < send->GetRowCount(); ++row) {
            form.send.push_back(send->GetCheckState(row, 0) == Qt::Checked);
        }
    }
    if (m_hasZones) {
        const CTableView* zones = m_ui->m_pTableViewZoneReport;
        for (int row = 0; row < zones->GetRowCount(); ++row) {
            form.zones.push_back(zones->GetCheckState(row, 0) == Qt::Checked);
        }
    }
    if (m_hasNonZone) {
        const CTableView* nonZone = m_ui->m_pTableViewNoneZoneReport;
        for (int row = 0; row < nonZone->GetRowCount(); ++row) {
            const QVariant value = nonZone->GetUserDefineData(row, 0, Qt::UserRole);
            form.nonZone.emplace_back(value.isValid() ? value.toInt() : -1,
                                      nonZone->GetCheckState(row, 0) == Qt::Checked);
        }
    }
    return form;
}

void CUploadModeCfg::OnGroupCenterChanged(int) {
    const int index = m_ui->m_pCboCenterGroup->currentIndex();
    if (index != m_currentGroup && m_currentGroup != -1) {
        SaveGoupCenter(m_currentGroup);
    }
    if (index < 0 || index >= UploadModeRules::kMaxGroups) {
        return;
    }
    m_currentGroup = index;
    Records records{};
    if (!ReadGroups(records)) {
        return;
    }
    const ReportCentreRecord& record = records[static_cast<size_t>(index)];
    CTableView* nonZone = m_ui->m_pTableViewNoneZoneReport;
    std::vector<int> nonZoneValues;
    for (int row = 0; m_hasNonZone && row < nonZone->GetRowCount(); ++row) {
        const QVariant value = nonZone->GetUserDefineData(row, 0, Qt::UserRole);
        nonZoneValues.push_back(value.isValid() ? value.toInt() : -1);
    }
    const SUploadModeForm form =
        UploadModeRules::Show(record, m_hasSend ? m_ui->m_pCboCenterGroup->count() : 0,
                              m_hasZones ? m_ui->m_pTableViewZoneReport->GetRowCount() : 0, nonZoneValues);

    SelectItemByValue(m_ui->m_pCboDataType, form.dataType);
    m_ui->m_pChkCenterGroupEnable->setChecked(form.enable);
    m_ui->m_pChkCenterGroupEnable->setEnabled(IsRead(index));
    OnUploadReportChanged();

    CTableView* send = m_ui->m_pTableViewCenterGroup;
    for (int k = 0; k < static_cast<int>(form.send.size()) && k < send->GetRowCount(); ++k) {
        send->SetCheckState(k, 0, form.send[static_cast<size_t>(k)]);
        send->SetFlags(
            k, 0,
            k == index ? Qt::ItemIsSelectable : Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
    CTableView* zones = m_ui->m_pTableViewZoneReport;
    for (int i = 0; i < static_cast<int>(form.zones.size()); ++i) {
        zones->SetCheckState(i, 0, form.zones[static_cast<size_t>(i)]);
    }
    for (int row = 0; row < static_cast<int>(form.nonZone.size()); ++row) {
        if (form.nonZone[static_cast<size_t>(row)].first >= 0) {
            nonZone->SetCheckState(row, 0, form.nonZone[static_cast<size_t>(row)].second);
        }
    }
    RefreshReportMode(records, -1);
}

void CUploadModeCfg::SaveGoupCenter(int group) {
    if (group < 0 || !IsRead(group)) {
        return;
    }
    Records records{};
    if (!ReadGroups(records)) {
        return;
    }
    UploadModeRules::Store(records[static_cast<size_t>(group)], group, FormOfWidgets());
    StoreGroups(records);
}

void CUploadModeCfg::OnReportModeChanged(const QString& text, int, int column) {
    const int index = m_ui->m_pCboCenterGroup->currentIndex();
    if (index < 0 || index >= UploadModeRules::kMaxGroups || !IsRead(index)) {
        return;
    }
    Records records{};
    if (!ReadGroups(records)) {
        return;
    }
    UploadModeRules::SetChannel(records[static_cast<size_t>(index)], column, UploadModeRules::ChannelValue(text));
    RefreshReportMode(records, column);
}

void CUploadModeCfg::RefreshReportMode(Records& records, int changed) {
    if (m_currentGroup < 0) {
        return;
    }
    UploadModeRules::CloseAfterGap(records[static_cast<size_t>(m_currentGroup)]);
    if (!StoreGroups(records)) {
        return;
    }
    std::set<int> used;
    GetExistReportMode(records, used);
    UpdateReportModeComboBox(records, used, changed);
}

void CUploadModeCfg::GetExistReportMode(const Records& records, std::set<int>& used) const {
    used = UploadModeRules::UsedChannels(records.data(), m_groupCount);
}

int CUploadModeCfg::GetIndexByChannelText(const QString& text) {
    const int value = UploadModeRules::ChannelValue(text);
    return value == UploadModeRules::kNoName ? -1 : value;
}

void CUploadModeCfg::UpdateReportModeComboBox(const Records& records, const std::set<int>& used, int changed) {
    const std::array<SChannelBox, 4> boxes =
        UploadModeRules::ChannelBoxes(records[static_cast<size_t>(m_currentGroup)], used, changed);
    for (int c = 0; c < UploadModeRules::kChannelColumns; ++c) {
        CTableViewComboBox* box = m_channelBoxes[static_cast<size_t>(c)];
        if (box == nullptr) {
            continue;
        }
        disconnect(box, &CTableViewComboBox::comboIndexChange, nullptr, nullptr);
        const SChannelBox& rule = boxes[static_cast<size_t>(c)];
        if (!rule.keep) {
            box->clear();
            for (const int value : rule.values) {
                box->addItem(UploadModeRules::ChannelName(value), value == 0 ? QVariant() : QVariant(value));
            }
            box->setEnabled(rule.enabled);
            box->setCurrentIndex(rule.selected < 0 ? -1
                                                   : box->findText(UploadModeRules::ChannelName(rule.selected),
                                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        connect(box, &CTableViewComboBox::comboIndexChange, this, &CUploadModeCfg::OnReportModeChanged);
    }
}

void CUploadModeCfg::OnUploadReportChanged() {
    const bool on = m_ui->m_pChkCenterGroupEnable->isChecked() && IsRead(m_currentGroup);
    m_ui->m_pCboDataType->setEnabled(on);
    m_ui->m_pTableViewCenterGroup->setEnabled(on);
    m_ui->m_pTableViewUploadMode->setEnabled(on);
    m_ui->m_pTableViewZoneReport->setEnabled(on);
    m_ui->m_pTableViewNoneZoneReport->setEnabled(on);
}

void CUploadModeCfg::OnSlotApply() {
    if (m_readGroups.empty() || Context().Hub() == nullptr) {
        return;
    }
    SaveGoupCenter(m_ui->m_pCboCenterGroup->currentIndex());
    std::vector<int> conditions = m_readGroups;
    if (!CRecordBatch<ReportModeConfig>(Context().Hub()).SendStaged(conditions)) {
        Context().ShowLastErrorOf(this, UploadModeRules::SettingName(), false);
    }
}

void CUploadModeCfg::UpdateApply() { m_ui->m_pBtnConfig->setEnabled(!m_readGroups.empty()); }

}  // namespace YKConfig
