#include "zonepages/CZoneConfig.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QModelIndex>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CAlarmPushButton.h"
#include "zonepages/CDefenceAreaSettings.h"
#include "zonepages/CExternalModuleNumber.h"
#include "zonepages/SubsystemPageRules.h"
#include "zonepages/ZoneRecordRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_ZoneConfig.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

enum EZonePageColumn {
    kZonePageColumnZone = 0,
    kZonePageColumnName,
    kZonePageColumnSubsystem,
    kZonePageColumnType,
    kZonePageColumnDetector,
    kZonePageColumnStatus,
    kZonePageColumnAddress,
    kZonePageColumnChannel,
    kZonePageColumnModuleType,
    kZonePageColumnSettings,
};

// A panel of up to this many zones lists them all on one table.
constexpr int kZonePageOneTableZones = 64;

}  // namespace

CZoneConfig::CZoneConfig(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_CZoneConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pTableView->SetHeaderLabels({tr("Defence Area"), tr("Name"), tr("Subsystem No."), tr("Defence Area Type"),
                                         tr("Probe Type"), tr("Module Status"), tr("Module Address"), tr("Module Chan"),
                                         tr("Module Type"), tr("Settings")});
    m_ui->m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_ui->m_pPushButtonFirstPage, &QPushButton::clicked, this, &CZoneConfig::OnShowFirstPage);
    connect(m_ui->m_pPushButtonPrevPage, &QPushButton::clicked, this, &CZoneConfig::OnShowPrevPage);
    connect(m_ui->m_pPushButtonNextPage, &QPushButton::clicked, this, &CZoneConfig::OnShowNextPage);
    connect(m_ui->m_pPushButtonLastPage, &QPushButton::clicked, this, &CZoneConfig::OnShowLastPage);
    connect(m_ui->m_pPushButtonDefenceAreaNo, &QPushButton::clicked, this, &CZoneConfig::OnModuleNo);
    connect(m_ui->m_pTableView, &QAbstractItemView::doubleClicked, this, &CZoneConfig::OnDefenceAreaDoubleClicked);
}

CZoneConfig::~CZoneConfig() { DeleteSpacerOutOfRow(m_ui->m_pHLayoutSubsystem, m_ui->m_pSpacerSubsystem); }

bool CZoneConfig::ShowWnd() {
    if (Context().Hub() == nullptr) {
        return false;
    }
    // Names in the language loaded now.
    if (CAlarmDeviceNameResource* names = Context().Services().AlarmNames()) {
        names->Init();
    }
    InitUIControl();
    return true;
}

void CZoneConfig::ConnectSelector(bool connectIt) {
    if (connectIt && !m_bSelectorConnected) {
        connect(m_ui->m_pComboBoxSubsystemNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CZoneConfig::OnSubsystemNoChanged);
    } else if (!connectIt && m_bSelectorConnected) {
        disconnect(m_ui->m_pComboBoxSubsystemNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &CZoneConfig::OnSubsystemNoChanged);
    }
    m_bSelectorConnected = connectIt;
}

void CZoneConfig::setPagingControlHidden(bool hidden) {
    m_ui->m_pPushButtonFirstPage->setHidden(hidden);
    m_ui->m_pPushButtonPrevPage->setHidden(hidden);
    m_ui->m_pLabelCurrentPage->setHidden(hidden);
    m_ui->m_pPushButtonNextPage->setHidden(hidden);
    m_ui->m_pPushButtonLastPage->setHidden(hidden);
}

void CZoneConfig::setSubsystemControlHidden(bool hidden) {
    m_ui->m_pLabelSubsystem->setHidden(hidden);
    m_ui->m_pComboBoxSubsystemNo->setHidden(hidden);
    ShowRowSpacer(m_ui->m_pHLayoutSubsystem, m_ui->m_pSpacerSubsystem, !hidden);
}

int CZoneConfig::TotalZones() const {
    // Summed wide and held to the zone set: a sum of two counts need not
    // fit where each does.
    return static_cast<int>(std::min<long long>(static_cast<long long>(m_iLocalZones) + m_iExtendedZones,
                                                CAlarmDeviceAbilityHelper::kMaxZones));
}

void CZoneConfig::InitUIControl() {
    CDevConfigUnify* hub = Context().Hub();
    CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler();
    const AlarmHostAbility& ability = hub->GetAlarmHostAbility();
    m_ui->m_pLabelCurrentPage->setAlignment(Qt::AlignCenter);
    m_iLocalZones = counts != nullptr ? counts->GetLocalDefenceAreaNum() : 0;
    m_iExtendedZones = counts != nullptr ? counts->GetExtendDefenceAreaNum() : 0;
    m_bManyZones = TotalZones() > kZonePageOneTableZones;
    m_iSubsystemNum = counts != nullptr ? counts->GetSubsysyemNum() : 0;
    m_bModuleColumns = ability.ModuleConfig.enabled;
    setPagingControlHidden(!m_bManyZones);

    m_bSelectorShown = ability.Zone.GetZoneList.enabled && m_iSubsystemNum != 0;
    setSubsystemControlHidden(!m_bSelectorShown);
    CTableView* table = m_ui->m_pTableView;
    table->setColumnHidden(kZonePageColumnSubsystem, !m_bSelectorShown);
    if (m_bSelectorShown) {
        table->setColumnWidth(kZonePageColumnSubsystem, 70);
    }
    table->setColumnWidth(kZonePageColumnZone, 60);
    table->setColumnWidth(kZonePageColumnName, 100);
    table->setColumnWidth(kZonePageColumnType, 100);
    table->setColumnWidth(kZonePageColumnSettings, 120);
    for (int column = kZonePageColumnStatus; column <= kZonePageColumnModuleType; ++column) {
        table->setColumnHidden(column, !m_bModuleColumns);
    }
    table->setColumnWidth(kZonePageColumnDetector, m_bModuleColumns ? 100 : 230);
    if (m_bModuleColumns) {
        table->setColumnWidth(kZonePageColumnStatus, 100);
        table->setColumnWidth(kZonePageColumnAddress, 80);
        table->setColumnWidth(kZonePageColumnChannel, 80);
        table->setColumnWidth(kZonePageColumnModuleType, 100);
    }
    m_ui->m_pPushButtonDefenceAreaNo->setVisible(m_bModuleColumns);

    table->Clear();
    m_mapZoneRow.clear();
    const int total = TotalZones();
    if (m_bSelectorShown) {
        std::vector<QString> texts;
        std::vector<QVariant> values;
        for (const SSubsystemEntry& entry : ZoneRecordRules::SelectorEntries(ability.SubSystem.subSystemNo.m_options)) {
            texts.push_back(entry.text);
            values.emplace_back(entry.value);
        }
        ConnectSelector(false);
        m_ui->m_pComboBoxSubsystemNo->clear();
        InitCombox(m_ui->m_pComboBoxSubsystemNo, texts, values);
        if (m_ui->m_pComboBoxSubsystemNo->count() > 0) {
            m_ui->m_pComboBoxSubsystemNo->setCurrentIndex(0);
            OnSubsystemNoChanged(0);
        }
        ConnectSelector(true);
        return;
    }
    std::vector<int> zones;
    for (int zone = 0; zone < total; ++zone) {
        zones.push_back(zone);
    }
    if (!m_bManyZones) {
        m_unreadZones.clear();
        for (int zone : zones) {
            AddZoneRow(zone);
        }
        TellUnreadZones();
        return;
    }
    // More zones than one table holds go page by page, so every zone can be
    // reached without a subsystem selector too.
    ShowZones(zones);
}

void CZoneConfig::ShowZones(const std::vector<int>& zones) {
    m_paging.m_mapPages.clear();
    m_paging.Paging(zones);
    m_iCurrentPage = 0;
    doShowPage();
}

void CZoneConfig::OnSubsystemNoChanged(int index) {
    CDevConfigUnify* hub = Context().Hub();
    if (index < 0 || hub == nullptr) {
        return;
    }
    const int value = m_ui->m_pComboBoxSubsystemNo->itemData(index).toInt();
    m_ui->m_pTableView->Clear();
    m_mapZoneRow.clear();
    if (!hub->GetAlarmHostAbility().Zone.GetZoneList.enabled) {
        return;
    }
    std::vector<int> zones;
    const int asked = value == ZoneRecordRules::kOtherZones ? SubsystemPageRules::kAllSubsystems : value;
    // A list that could not be had is no empty subsystem: the operator
    // hears of it once, with the panel's reason.
    Context().SetLastError(0, 0);
    if (hub->GetAlarmDevOperator()->GetSubsystemZoneList(asked, zones) == 0) {
        // The pages of the list shown before are not this selection's.
        m_paging.m_mapPages.clear();
        m_iCurrentPage = 0;
        UpdatePagingControl();
        Context().ShowLastErrorOf(this, tr("Defence Area"), true);
        return;
    }
    if (value == ZoneRecordRules::kOtherZones) {
        zones = ZoneRecordRules::OtherZones(TotalZones(), zones);
    }
    ShowZones(zones);
}

void CZoneConfig::doShowPage() {
    std::vector<int> zones;
    m_paging.GetPage(m_iCurrentPage, zones);
    m_ui->m_pTableView->Clear();
    m_mapZoneRow.clear();
    m_unreadZones.clear();
    for (int zone : zones) {
        AddZoneRow(zone);
    }
    UpdatePagingControl();
    TellUnreadZones();
}

void CZoneConfig::AddZoneRow(int zone) {
    CRecordSlot<ZoneConfig> slot = Context().Hub()->Record<ZoneConfig>(zone);
    if (!slot.Read().ok()) {
        m_unreadZones.push_back(zone);
        return;
    }
    doSetDefenceRow(m_ui->m_pTableView->AddBottomLevelItem(), slot.Get(), zone);
}

void CZoneConfig::TellUnreadZones() {
    // A zone left out of the list without a word would pass for one the
    // panel does not have.
    if (!m_unreadZones.empty()) {
        Context().Inform(this, tr("Failed to read defence area %1.").arg(NumberRuns(m_unreadZones)), tr("Error"));
    }
    m_unreadZones.clear();
}

void CZoneConfig::UpdatePagingControl() {
    const SPagingState state = SubsystemPageRules::PagingState(m_iCurrentPage, m_paging.PageCount());
    m_ui->m_pLabelCurrentPage->setText(state.label);
    m_ui->m_pPushButtonPrevPage->setEnabled(state.previousEnabled);
    m_ui->m_pPushButtonNextPage->setEnabled(state.nextEnabled);
    // A list of more than one page shows how to reach its other pages.
    setPagingControlHidden(!m_bManyZones && m_paging.PageCount() <= 1);
}

void CZoneConfig::doSetDefenceRow(int row, const NET_DVR_ALARMIN_PARAM& zone, int readZone) {
    const SZoneRow cells =
        ZoneRecordRules::Row(zone, readZone, m_iExtendedZones != 0, Context().Services().AlarmNames());
    m_mapZoneRow[cells.zone] = row;
    CTableView* table = m_ui->m_pTableView;
    table->SetText(row, kZonePageColumnZone, cells.number);
    table->SetUserDefineData(row, kZonePageColumnZone, cells.zone, Qt::UserRole);
    table->SetText(row, kZonePageColumnName, cells.name);
    table->SetText(row, kZonePageColumnSubsystem, cells.subsystem);
    table->SetUserDefineData(row, kZonePageColumnSubsystem, cells.subsystemValue, Qt::UserRole);
    table->SetText(row, kZonePageColumnType, cells.zoneType);
    table->SetText(row, kZonePageColumnDetector, cells.detector);
    if (table->GetItemWidget(row, kZonePageColumnSettings) == nullptr) {
        auto* button = new CAlarmPushButton(tr("Settings"));
        connect(button, &CAlarmPushButton::buttonClicked, this, &CZoneConfig::OnDefenceSettings);
        table->SetItemWidget(row, kZonePageColumnSettings, button);
    }
    if (auto* button = qobject_cast<CAlarmPushButton*>(table->GetItemWidget(row, kZonePageColumnSettings))) {
        button->m_iButtonId = cells.zone;
    }
    if (m_bModuleColumns) {
        table->SetText(row, kZonePageColumnStatus, cells.moduleStatus);
        table->SetText(row, kZonePageColumnAddress, cells.moduleAddress);
        table->SetText(row, kZonePageColumnChannel, cells.moduleChannel);
        table->SetText(row, kZonePageColumnModuleType, cells.moduleType);
    }
}

void CZoneConfig::OnShowFirstPage() {
    m_iCurrentPage = 0;
    doShowPage();
}

void CZoneConfig::OnShowPrevPage() {
    --m_iCurrentPage;
    doShowPage();
}

void CZoneConfig::OnShowNextPage() {
    ++m_iCurrentPage;
    doShowPage();
}

void CZoneConfig::OnShowLastPage() {
    m_iCurrentPage = m_paging.PageCount() > 0 ? m_paging.PageCount() - 1 : 0;
    doShowPage();
}

void CZoneConfig::OnDefenceSettings(int zone) {
    if (Context().Hub() == nullptr || zone < 0) {
        return;
    }
    CDefenceAreaSettings dialog(this);
    dialog.SetPageContext(Context());
    dialog.ShowConfig(zone);
    connect(&dialog, &CDefenceAreaSettings::AlarmInSaved, this, &CZoneConfig::OnUpdateRowByChannel);
    CModalSeam::ExecDialog(dialog);
}

void CZoneConfig::OnDefenceAreaDoubleClicked(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    bool ok = false;
    const int zone = m_ui->m_pTableView->GetUserDefineData(index.row(), kZonePageColumnZone, Qt::UserRole).toInt(&ok);
    if (ok) {
        OnDefenceSettings(zone);
    }
}

void CZoneConfig::OnModuleNo() {
    if (Context().Hub() == nullptr) {
        return;
    }
    CExternalModuleNumber dialog(MODULE_NO_ZONE, Context().Hub(), this);
    connect(&dialog, &CExternalModuleNumber::DefenceSaved, this, &CZoneConfig::OnUpdateRowByChannel);
    CModalSeam::ExecDialog(dialog);
}

void CZoneConfig::OnUpdateRowByChannel(int zone) {
    const auto found = m_mapZoneRow.find(zone);
    CDevConfigUnify* hub = Context().Hub();
    if (found == m_mapZoneRow.end() || hub == nullptr) {
        return;
    }
    CRecordSlot<ZoneConfig> slot = hub->Record<ZoneConfig>(zone);
    if (slot.Read().ok()) {
        doSetDefenceRow(found->second, slot.Get(), zone);
    } else {
        m_unreadZones.push_back(zone);
        TellUnreadZones();
    }
}

}  // namespace YKConfig
