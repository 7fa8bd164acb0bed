/*
 * Shows the device's wireless networks as table rows and copies the chosen one into the dialog's
 * own record, m_struWifiCfg. The owner binds the hub and sets m_struWifiCfg before running the
 * dialog, and takes the record back after it is accepted. ShowWifiInfo fills m_struApList and the
 * table from one read, and SlotSettings uses the table row as the index into that same list.
 */
#include "network/CWifiSelect.h"

#include <QKeyEvent>

#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "network/CWifiSettingsRules.h"
#include "ui_DlgWifiSelect.h"

namespace YKConfig {

CWifiSelect::CWifiSelect(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_DlgWifiSelect>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    RemoveMargin();
    SetFixedSizeWithMargin(640, 346);
    SetShowCloseBtn(true);
    SetBottomFixLocation(true);
    SetConfirmBtnText(tr("Save"));
    RouteConfirmToSave(this, &CWifiSelect::SlotSettings);
    InitControls();
}

CWifiSelect::~CWifiSelect() = default;

void CWifiSelect::InitControls() {
    m_ui->tableWidget->SetHeaderLabels({tr("No."), tr("SSID"), tr("Working Mode"), tr("Encryption type"), tr("Channel"),
                                        tr("Signal intensity"), tr("Rate(Mbps)")});
    m_ui->tableWidget->setColumnWidth(0, 45);
}

int CWifiSelect::ShowWifiInfo() {
    m_struApList = tagNET_DVR_AP_INFO_LIST{};
    // A failed read leaves the list zeroed: an empty table, no message.
    if (m_list.Read(true).ok()) {
        m_struApList = m_list.Get();
    }
    CTableView* table = m_ui->tableWidget;
    table->Clear();
    const int rows = CWifiSettingsRules::ListRowCount(m_struApList);
    for (int i = 0; i < rows; ++i) {
        const NET_DVR_AP_INFO& entry = m_struApList.struApInfo[i];
        const int row = table->AddBottomLevelItem();
        // Shown numbers count from 1, list entries from 0: entry 0 reads "1".
        table->SetText(row, 0, QString::number(i + 1));
        table->SetText(row, 1, CWifiSettingsRules::SsidText(entry.sSsid));
        table->SetText(row, 2, CWifiSettingsRules::ModeText(entry.dwMode));
        table->SetText(row, 3, CWifiSettingsRules::SecurityText(entry.dwSecurity));
        table->SetText(row, 4, QString::number(entry.dwChannel));
        table->SetText(row, 5, QString::number(entry.dwSignalStrength));
        table->SetText(row, 6, QString::number(entry.dwSpeed));
    }
    // The dialog's width is its design's: the columns grow to their headers
    // and names, and the table scrolls sideways to them.
    CColumnFitter::FitArrivedRows(table);
    return rows;
}

void CWifiSelect::SlotSettings() {
    const QModelIndex current = m_ui->tableWidget->currentIndex();
    // With no current row, as in an empty table, the record stays as the caller set it and the
    // dialog still accepts.
    if (current.isValid() && current.row() >= 0 && current.column() >= 0) {
        // The row is the list index, which holds only while the table keeps the order ShowWifiInfo
        // added.
        CWifiSettingsRules::Pick(m_struApList, current.row(), m_struWifiCfg);
    }
    accept();
}

void CWifiSelect::keyPressEvent(QKeyEvent* event) {
    // A save key takes the confirm button's path; other keys go to the base dialog.
    if (IsSaveKey(event)) {
        SlotSettings();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

}  // namespace YKConfig
