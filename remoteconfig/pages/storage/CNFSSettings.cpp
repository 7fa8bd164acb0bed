#include "storage/CNFSSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <vector>

#include "CDevConfigUnify.h"
#include "CSpecialSignValidator.h"
#include "CWindowWorkerSeat.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "storage/CIPSANSearchThread.h"
#include "storage/CNASSearchThread.h"
#include "storage/CNFSSettingsRules.h"
#include "storage/CNasSettingWidget.h"
#include "ui_DlgNFSSettings.h"

namespace YKConfig {

namespace {

using NfsRules = CNFSSettingsRules;

const int kNfsNumberColumn = 0;
const int kNfsAddressColumn = 1;
const int kNfsPathColumn = 2;
const int kNfsTypeColumn = 3;
const int kNfsColumnWidths[] = {40, 160, 200, 80};
const int kNfsResultNumberWidth = 80;

int NfsColumnOf(NfsRules::ECell cell) {
    switch (cell) {
        case NfsRules::ECell::Address:
            return kNfsAddressColumn;
        case NfsRules::ECell::Path:
            return kNfsPathColumn;
        default:
            return kNfsTypeColumn;
    }
}

}  // namespace

CNFSSettings::CNFSSettings(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgNFSSettings>()),
      m_disk(AddSlot<DiskConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RouteConfirmToSave(this, &CNFSSettings::SlotSettings);

    CTableView* disks = m_ui->m_pTreeView;
    disks->SetHeaderLabels({tr("No."), tr("Server IP"), tr("File Path"), tr("Type")});
    disks->ShowGridLine(true);
    for (int column = 0; column < 4; ++column) {
        disks->setColumnWidth(column, kNfsColumnWidths[column]);
    }
    connect(disks, &CTableView::ClickedBtn, this, &CNFSSettings::OnClickedBtn);

    for (CTableView* results : {m_ui->m_pNASTreeView, m_ui->m_pIPSANTreeView}) {
        results->SetHeaderLabels({tr("NO."), tr("Directory")});
        results->setColumnWidth(0, kNfsResultNumberWidth);
        results->setEditTriggers(QAbstractItemView::NoEditTriggers);
        results->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(results, &QWidget::customContextMenuRequested, this, &CNFSSettings::OnContextMenu);
    }
    m_pMenu = new QMenu(this);
    m_pCopyAction = m_pMenu->addAction(tr("Copy(&C)    Ctrl+C"));
    connect(m_pCopyAction, &QAction::triggered, this, &CNFSSettings::OnCopyAcitonTriggered);
    connect(m_ui->m_pNASSearchBtn, &QPushButton::clicked, this, &CNFSSettings::OnNASSearcBtnClicked);
    connect(m_ui->m_pIPSANSearchBtn, &QPushButton::clicked, this, &CNFSSettings::OnIPSANSearchBtnClicked);

    // Nothing is written before a record was read.
    SetRecordRead(false);
}

CNFSSettings::~CNFSSettings() = default;

void CNFSSettings::SetParams(unsigned maxNetDisks, unsigned nasCount, unsigned ipSanCount) {
    m_uMaxNetDisks = maxNetDisks;
    m_uNasCount = nasCount;
    m_uIpSanCount = ipSanCount;
    m_iRowCount =
        NfsRules::RowCount(static_cast<int>(maxNetDisks), static_cast<int>(nasCount), static_cast<int>(ipSanCount));
}

void CNFSSettings::SetRecordRead(bool read) {
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setEnabled(read);
    }
}

bool CNFSSettings::ShowWnd() {
    // A device that lacked the setting on an earlier visit may have it now.
    setEnabled(true);
    const bool read = CRecordPage::ShowWnd();
    if (!AnySlotRead() && isEnabled()) {
        ShowTable();
    }
    return read;
}

void CNFSSettings::ShowForm() {
    m_struNetDiskCfg = m_disk.Get();
    ShowTable();
}

void CNFSSettings::ShowTable() {
    if (const BasicCapability* basic = Context().Basic()) {
        const SoftwareCapability& software = basic->m_software;
        SetParams(software.MaxNetworkHDNum, software.NasNumber, software.iSCSINum);
        ShowNFSInfo(software.iSCSINum != 0 ? 1 : 0);
    }
}

void CNFSSettings::ShowNFSInfo(int ipSan) {
    CTableView* table = m_ui->m_pTreeView;
    for (int column = 0; column < 4; ++column) {
        table->setColumnWidth(column, kNfsColumnWidths[column]);
        table->setColumnHidden(column, false);
    }
    m_iIpSan = ipSan;
    ResetSearch();

    table->Clear();
    const bool identification = NfsRules::DeclaresNasIdentification(m_basicAbility);
    const QRegExp noSpecialSigns = CSpecialSignValidator::GetReg();
    for (int i = 0; i < m_iRowCount; ++i) {
        const NfsRules::SRow shown = NfsRules::RowOf(m_struNetDiskCfg.struNetDiskParam[i]);
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        table->SetText(row, kNfsNumberColumn, QString::number(i + 1));
        table->SetText(row, kNfsAddressColumn, shown.address);
        table->SetFlags(row, kNfsAddressColumn, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->SetMaxLength(row, kNfsAddressColumn, NfsRules::kAddressChars);
        table->SetText(row, kNfsPathColumn, shown.path);
        table->SetFlags(row, kNfsPathColumn, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->SetMaxLength(row, kNfsPathColumn, NfsRules::kPathBytes);
        table->SetRegExpRole(row, kNfsPathColumn, noSpecialSigns);
        if (ipSan != 0) {
            auto* type = new CComboBox(table);
            type->addItem(tr("NAS"), 0);
            type->addItem(tr("IP SAN"), 1);
            type->setCurrentIndex(shown.type == 1 ? 1 : 0);
            table->SetItemWidget(row, kNfsTypeColumn, type);
        } else if (identification) {
            table->SetButtonState(row, kNfsTypeColumn, QString(), QIcon(QStringLiteral(":/images/button/Modify.png")));
        }
    }
    table->setColumnHidden(kNfsTypeColumn, ipSan == 0 && !identification);
}

void CNFSSettings::ResetSearch() {
    m_ui->m_plineEdit_IPNASSearch->clear();
    m_ui->m_plineEdit_IPSANSearch->clear();
    m_ui->m_pNASTreeView->Clear();
    m_ui->m_pIPSANTreeView->Clear();
    bool nas = false;
    bool ipSan = false;
    const BasicCapability* basic = Context().Basic();
    const NetAppAbility* netApp = Context().NetApp();
    if (basic != nullptr && netApp != nullptr) {
        m_basicAbility = *basic;
        nas = netApp->nas.enabled;
        ipSan = netApp->ipsan.enabled;
    }
    QTabWidget* tabs = m_ui->m_pTabSearch;
    tabs->setVisible(nas || ipSan);
    if (!nas && !ipSan) {
        return;
    }
    tabs->setTabEnabled(tabs->indexOf(m_ui->tabNAS), nas);
    tabs->setTabEnabled(tabs->indexOf(m_ui->tabIPSAN), ipSan);
    tabs->setCurrentWidget(nas ? m_ui->tabNAS : m_ui->tabIPSAN);
}

QString CNFSSettings::CellText(int row, int column) const { return m_ui->m_pTreeView->GetText(row, column); }

int CNFSSettings::RowType(int row) const {
    if (m_iIpSan == 0) {
        return 0;
    }
    auto* combo = qobject_cast<QComboBox*>(m_ui->m_pTreeView->GetItemWidget(row, kNfsTypeColumn));
    return combo != nullptr && combo->currentData().isValid() ? combo->currentData().toInt() : 0;
}

void CNFSSettings::ShowCellTip(int row, int column, const QString& text) {
    CTableView* table = m_ui->m_pTreeView;
    table->setFocus();
    const QRect cell = table->visualRect(table->model()->index(row, column));
    CToolTip::showText(table->viewport()->mapToGlobal(QPoint(cell.right(), cell.top())), text, table);
}

void CNFSSettings::SlotSettings() {
    // A page shown without its window can send nothing; it says so once
    // Apply was offered.
    if (Context().Hub() == nullptr) {
        QPushButton* confirm = ConfirmButtonOf(this);
        if (confirm != nullptr && confirm->isEnabled()) {
            Context().Inform(this, tr("Device ponit is NULL"));
        }
        return;
    }
    Save();
}

SPageRefusal CNFSSettings::FormFromWidgets() {
    CTableView* table = m_ui->m_pTreeView;
    const int rows = std::min(m_iRowCount, table->GetRowCount());
    std::vector<NfsRules::SRow> cells;
    for (int row = 0; row < rows; ++row) {
        NfsRules::SRow cell;
        cell.address = CellText(row, kNfsAddressColumn).trimmed();
        cell.path = CellText(row, kNfsPathColumn).trimmed();
        cell.type = RowType(row);
        cells.push_back(cell);
    }
    const NfsRules::SSaveCheck check = NfsRules::CheckSave(
        cells, !NfsRules::DeclaresCifs(m_basicAbility), static_cast<int>(m_uNasCount), static_cast<int>(m_uIpSanCount));
    if (check.refusal.Refused()) {
        ShowCellTip(check.refusal.row, NfsColumnOf(check.refusal.cell), check.refusal.text);
        return {table, check.refusal.text, true, true};
    }
    if (check.nasNotice.Refused()) {
        ShowCellTip(check.nasNotice.row, NfsColumnOf(check.nasNotice.cell), check.nasNotice.text);
    }
    for (int row = 0; row < rows; ++row) {
        NfsRules::Fill(cells[static_cast<size_t>(row)], m_iIpSan != 0, m_struNetDiskCfg.struNetDiskParam[row]);
    }
    m_disk.Put(m_struNetDiskCfg);
    return {};
}

// The disks changed: the disk information is read again, and the device
// asks its own reboot question where it needs one.
bool CNFSSettings::AfterSend(bool changed) {
    if (!changed) {
        return true;
    }
    CDevConfigUnify* hub = Context().Hub();
    UpdateHardDiskInfo(hub, this);
    if (NfsRules::NeedsRebootAfterChange(m_basicAbility)) {
        RebootDeviceInConfig(this, hub,
                             tr("NAS setting succeed. This will take effect after rebooting device, reboot now?"));
    }
    return true;
}

void CNFSSettings::OnClickedBtn(const QModelIndex& index) {
    if (index.row() == -1 || index.row() >= m_iRowCount) {
        return;
    }
    CNasSettingWidget editor(this);
    editor.SetBasicAbility(&m_basicAbility);
    tagNET_DVR_SINGLE_NET_DISK_INFO& record = m_struNetDiskCfg.struNetDiskParam[index.row()];
    editor.SetParamInfo(record);
    if (CModalSeam::ExecDialog(editor) == QDialog::Accepted) {
        editor.GetParamInfo(record);
    }
}

bool CNFSSettings::TakeSearchAddress(QWidget* edit, const QString& text, QString* address) {
    *address = text.trimmed();
    const QString refusal = NfsRules::SearchAddressRefusal(*address);
    if (refusal.isEmpty()) {
        return true;
    }
    edit->setFocus();
    CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), refusal, edit);
    return false;
}

// The thread and its request live in this frame: the slot returns only
// once the thread has ended, and its result has reached the page.
template <class Thread, class Param>
void CNFSSettings::RunSearch(QWidget* edit, const QString& text, CTableView* table,
                             void (CNFSSettings::*result)(QString, QStringList, QStringList)) {
    QString address;
    if (!TakeSearchAddress(edit, text, &address)) {
        return;
    }
    table->Clear();
    Param param{};
    NfsRules::FillSearchAddress(address, param.sIpV4);
    Thread thread(this);
    thread.SetParams(Context(), &param);
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Searching..."), true);
    connect(&thread, &Thread::SignalStop, &busy, &ChaseDialog::OnImmediatelyStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, &thread, &Thread::OnStopSearch);
    connect(&thread, &Thread::SignalSearchResult, this, result);
    // The window's close ends the search and the dialog; a result the
    // thread had queued for the page is dropped.
    CWindowWorkerSeat seat([this, &thread, &busy] {
        thread.OnStopSearch();
        busy.reject();
        thread.wait();
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    });
    seat.Join(Context().Hub() != nullptr ? Context().Hub()->Workers() : nullptr);
    thread.start();
    CModalSeam::ExecDialog(busy);
    thread.wait();
    if (!seat.StoppedWithWindow()) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void CNFSSettings::OnNASSearcBtnClicked() {
    RunSearch<CNASSearchThread, tagNET_DVR_NET_DISK_SERACH_PARAM>(
        m_ui->m_plineEdit_IPNASSearch, m_ui->m_plineEdit_IPNASSearch->text(), m_ui->m_pNASTreeView,
        &CNFSSettings::OnNASSearchResult);
}

void CNFSSettings::OnIPSANSearchBtnClicked() {
    RunSearch<CIPSANSearchThread, tagNET_DVR_IPSAN_SERACH_PARAM>(
        m_ui->m_plineEdit_IPSANSearch, m_ui->m_plineEdit_IPSANSearch->text(), m_ui->m_pIPSANTreeView,
        &CNFSSettings::OnIPSANSearchResult);
}

void CNFSSettings::ShowSearchResult(CTableView* table, const QString& info, const QStringList& dirs,
                                    const QStringList& numbers) {
    if (!info.isEmpty()) {
        Context().Inform(this, info);
    }
    for (int i = 0; i < dirs.size(); ++i) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        table->SetText(row, 0, i < numbers.size() ? numbers[i] : QString::number(i + 1));
        table->SetText(row, 1, dirs[i]);
    }
}

void CNFSSettings::OnNASSearchResult(QString strInfo, QStringList listDir, QStringList listNo) {
    ShowSearchResult(m_ui->m_pNASTreeView, strInfo, listDir, listNo);
}

void CNFSSettings::OnIPSANSearchResult(QString strInfo, QStringList listDir, QStringList listNo) {
    ShowSearchResult(m_ui->m_pIPSANTreeView, strInfo, listDir, listNo);
}

void CNFSSettings::OnContextMenu(const QPoint&) {
    auto* table = qobject_cast<CTableView*>(sender());
    if (table == nullptr) {
        return;
    }
    const QModelIndex current = table->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.column() < 0 || table->model() == nullptr) {
        return;
    }
    CModalSeam::ExecMenu(*m_pMenu, QCursor::pos());
}

void CNFSSettings::OnCopyAcitonTriggered() {
    CTableView* table = m_ui->m_pNASTreeView->isVisible() ? m_ui->m_pNASTreeView : m_ui->m_pIPSANTreeView;
    const QModelIndex current = table->currentIndex();
    const QString text = current.isValid() ? table->GetText(current.row(), current.column()) : QString();
    QApplication::clipboard()->setText(text);
}

}  // namespace YKConfig
