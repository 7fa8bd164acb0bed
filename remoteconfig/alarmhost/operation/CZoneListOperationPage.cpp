#include "operation/CZoneListOperationPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "operation/AlarmOperationRules.h"
#include "operation/CZoneOperationViewModel.h"
#include "common/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

CZoneListOperationPage::CZoneListOperationPage(QWidget* parent, bool checkable)
    : CAlarmOperationPage(parent), m_pModel(new CZoneOperationViewModel(this)), m_bCheckable(checkable) {}

bool CZoneListOperationPage::ShowWnd() {
    m_bStatusUnreadTold = false;
    return CAlarmOperationPage::ShowWnd();
}

void CZoneListOperationPage::BindZoneControls(const SZoneControls& controls) {
    m_controls = controls;
    m_controls.table->setModel(m_pModel);
    m_controls.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_controls.first, &QPushButton::clicked, this, &CZoneListOperationPage::OnShowFirstPage);
    connect(m_controls.previous, &QPushButton::clicked, this, &CZoneListOperationPage::OnShowPrevPage);
    connect(m_controls.next, &QPushButton::clicked, this, &CZoneListOperationPage::OnShowNextPage);
    connect(m_controls.last, &QPushButton::clicked, this, &CZoneListOperationPage::OnShowLastPage);
}

bool CZoneListOperationPage::HasZoneList() const { return Ability() != nullptr && Ability()->Zone.GetZoneList.enabled; }

void CZoneListOperationPage::ConnectSelector(bool connectIt) {
    if (connectIt && !m_bSelectorConnected) {
        connect(m_controls.selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CZoneListOperationPage::OnSubsystemNoChanged);
    } else if (!connectIt && m_bSelectorConnected) {
        disconnect(m_controls.selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &CZoneListOperationPage::OnSubsystemNoChanged);
    }
    m_bSelectorConnected = connectIt;
}

bool CZoneListOperationPage::FillSubsystemSelector() {
    std::vector<QString> texts;
    std::vector<QVariant> values;
    if (Ability() != nullptr) {
        for (const SSubsystemEntry& entry : AlarmOperationRules::SubsystemEntries(Ability()->SubSystem)) {
            texts.push_back(entry.text);
            values.emplace_back(entry.value);
        }
    }
    ConnectSelector(false);
    m_controls.selector->clear();
    InitCombox(m_controls.selector, texts, values);
    // Nothing of the subsystem shown before stays under an empty selector.
    m_paging.m_mapPages.clear();
    m_iCurrentPage = 0;
    m_pModel->removeRows(0, m_pModel->rowCount());
    UpdatePagingControl();
    const bool any = m_controls.selector->count() > 0;
    if (any) {
        m_controls.selector->setCurrentIndex(0);
        OnSubsystemNoChanged(0);
    }
    ConnectSelector(true);
    return any;
}

void CZoneListOperationPage::OnSubsystemNoChanged(int index) {
    if (Hub() == nullptr || index < 0) {
        return;
    }
    const int subsystem = m_controls.selector->itemData(index).toInt();
    std::vector<int> zones;
    if (HasZoneList()) {
        ForgetLastError();
        if (Hub()->GetAlarmDevOperator()->GetSubsystemZoneList(subsystem, zones) == 0) {
            // The rows of the subsystem chosen before would stand under this
            // one, and a command would act on them.
            m_paging.m_mapPages.clear();
            m_iCurrentPage = 0;
            m_pModel->removeRows(0, m_pModel->rowCount());
            UpdatePagingControl();
            // Told once, with the panel's reason when the library has a
            // text for it.
            if (Context().LastErrorTextOf(this, tr("Defence Area"), true).isEmpty()) {
                Context().Inform(this, tr("Get Defence Area failed."), tr("Error"));
            } else {
                Context().ShowLastErrorOf(this, tr("Defence Area"), true);
            }
            return;
        }
    } else {
        const int count = Counts() != nullptr ? Counts()->GetTotalDefenceAreaNum() : 0;
        for (int zone = 0; zone < count; ++zone) {
            zones.push_back(zone);
        }
    }
    m_paging.m_mapPages.clear();
    m_paging.Paging(zones);
    m_iCurrentPage = 0;
    doShowPage();
}

std::map<int, NET_DVR_ALARMIN_PARAM> CZoneListOperationPage::ReadZones(const std::vector<int>& zones) const {
    std::map<int, NET_DVR_ALARMIN_PARAM> records;
    if (Hub() == nullptr) {
        return records;
    }
    for (int zone : zones) {
        CRecordSlot<ZoneConfig> slot = Hub()->Record<ZoneConfig>(zone);
        if (slot.Read(false).ok()) {
            records.emplace(zone, slot.Get());
        }
    }
    return records;
}

void CZoneListOperationPage::doShowPage() {
    std::vector<int> zones;
    m_paging.GetPage(m_iCurrentPage, zones);
    FillZones(zones);
    UpdatePagingControl();
}

void CZoneListOperationPage::FillZones(const std::vector<int>& zones) {
    const std::map<int, NET_DVR_ALARMIN_PARAM> records = ReadZones(zones);
    // The reason told is the state read's, never a zone's settings read's.
    ForgetLastError();
    if (m_pModel->Init(StatusReader(), records, m_bCheckable) || m_bStatusUnreadTold) {
        return;
    }
    // Blank cells alone would not say whether the panel was asked.
    m_bStatusUnreadTold = true;
    ReportReadFailure(tr("Defence area status"));
}

void CZoneListOperationPage::UpdatePagingControl() {
    const SPagingState state = AlarmOperationRules::Paging(m_iCurrentPage, m_paging.PageCount());
    m_controls.pageLabel->setText(state.label);
    m_controls.previous->setEnabled(state.previousEnabled);
    m_controls.next->setEnabled(state.nextEnabled);
}

void CZoneListOperationPage::OnShowFirstPage() {
    m_iCurrentPage = 0;
    doShowPage();
}

void CZoneListOperationPage::OnShowPrevPage() {
    if (m_iCurrentPage > 0) {
        --m_iCurrentPage;
    }
    doShowPage();
}

void CZoneListOperationPage::OnShowNextPage() {
    if (m_iCurrentPage + 1 < m_paging.PageCount()) {
        ++m_iCurrentPage;
    }
    doShowPage();
}

void CZoneListOperationPage::OnShowLastPage() {
    m_iCurrentPage = m_paging.PageCount() > 0 ? m_paging.PageCount() - 1 : 0;
    doShowPage();
}

}  // namespace YKConfig
