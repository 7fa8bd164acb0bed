#include "network/CIPAddressFilter.h"

#include <QScrollBar>

#include "Public/CModalSeam.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "network/CIPAddressFilterRules.h"
#include "ui_CIPAddressFilter.h"

namespace YKConfig {

namespace {

const int kNumberColumn = 0;
const int kAddressColumn = 1;
const int kNumberColumnWidth = 100;

}  // namespace

CIPAddressFilter::CIPAddressFilter(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CIPAddressFilter>()),
      m_filter(AddSlot<IPAddFiliterConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    RemoveMargin();
    SetConfirmBtnText(tr("Apply"));
    SetOKBtnPos(m_ui->m_pBtnClear);
    SetBottomFixLocation(true);
    m_ui->m_pTableViewFiltIP->SetHeaderLabels({tr("IP Number"), tr("IP Address")});
    m_ui->m_pTableViewFiltIP->setColumnWidth(kNumberColumn, kNumberColumnWidth);
    m_ui->m_plabelChannel->hide();
    m_ui->m_pcomboBoxChannel->hide();
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);
    connect(m_ui->m_pBtnClear, &QPushButton::clicked, this, &CIPAddressFilter::OnTableViewClear);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_pBtnClear, confirm);
        confirm->setEnabled(false);
    }
}

CIPAddressFilter::~CIPAddressFilter() = default;

QString CIPAddressFilter::ReadFailureName() const { return tr("IP Filter Settings"); }

// The device keeps one filter for all its cameras, shown as camera 1.
void CIPAddressFilter::ShowForm() {
    m_mapFilterCfg[1] = m_filter.Get();
    m_nChannel = 1;
    InitIPFilterInfo();
}

void CIPAddressFilter::InitIPFilterInfo() {
    QComboBox* channel = m_ui->m_pcomboBoxChannel;
    channel->blockSignals(true);
    channel->clear();
    channel->addItem(tr("Camera ") + QString::asprintf("%02d", m_nChannel), m_nChannel);
    channel->blockSignals(false);

    m_ui->m_pcomboBoxFiltType->clear();
    m_ui->m_pcomboBoxFiltType->addItem(tr("Deny"), 0);
    m_ui->m_pcomboBoxFiltType->addItem(tr("Allow"), 1);

    CTableView* table = m_ui->m_pTableViewFiltIP;
    table->Clear();
    table->SetOpenMouseState(true);
    for (int row = 0; row < CIPAddressFilterRules::kRows; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, kNumberColumn, tr("IP Address ") + QString::asprintf("%02d", row + 1));
        table->SetText(row, kAddressColumn, QString());
        table->SetFlags(row, kAddressColumn, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->SetMaxLength(row, kAddressColumn, CIPAddressFilterRules::kCellChars);
    }
    connect(channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CIPAddressFilter::OnShowFilterIPInfo,
            Qt::UniqueConnection);
    connect(m_ui->m_pcheckBoxEnable, &QCheckBox::stateChanged, this, &CIPAddressFilter::OnEnableStateChanged,
            Qt::UniqueConnection);
    ShowFilterIPInfo(0);
}

void CIPAddressFilter::ShowFilterIPInfo(int index) {
    const int channel = static_cast<int>(m_ui->m_pcomboBoxChannel->itemData(index).toUInt());
    const auto found = m_mapFilterCfg.find(channel);
    if (found == m_mapFilterCfg.end()) {
        return;
    }
    const tagNET_DVR_IPADDR_FILTERCFG& record = found->second;
    m_ui->m_pcheckBoxEnable->setChecked(record.filterEnabled != 0);
    OnEnableStateChanged();
    m_ui->m_pcomboBoxFiltType->setCurrentIndex(record.filterMode <= 1 ? record.filterMode : -1);
    const QStringList entries = CIPAddressFilterRules::SplitList(record);
    for (int row = 0; row < entries.size(); ++row) {
        m_ui->m_pTableViewFiltIP->SetText(row, kAddressColumn, entries.at(row));
    }
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setEnabled(true);
    }
    m_shown = WidgetsForm();
}

void CIPAddressFilter::OnShowFilterIPInfo(int index) { ShowFilterIPInfo(index); }

void CIPAddressFilter::OnEnableStateChanged() {
    const bool on = m_ui->m_pcheckBoxEnable->isChecked();
    m_ui->m_pcomboBoxFiltType->setEnabled(on);
    m_ui->m_pTableViewFiltIP->setEnabled(on);
    m_ui->m_pBtnClear->setEnabled(on);
}

void CIPAddressFilter::OnTableViewClear() {
    for (int row = 0; row < m_ui->m_pTableViewFiltIP->GetRowCount(); ++row) {
        m_ui->m_pTableViewFiltIP->SetText(row, kAddressColumn, QString());
    }
}

QStringList CIPAddressFilter::AddressCells() const {
    QStringList cells;
    for (int row = 0; row < m_ui->m_pTableViewFiltIP->GetRowCount(); ++row) {
        cells.append(m_ui->m_pTableViewFiltIP->GetText(row, kAddressColumn));
    }
    return cells;
}

SFilterForm CIPAddressFilter::WidgetsForm() const {
    SFilterForm form;
    form.enabled = m_ui->m_pcheckBoxEnable->isChecked();
    form.mode = m_ui->m_pcomboBoxFiltType->currentIndex();
    form.cells = AddressCells();
    return form;
}

QStringList CIPAddressFilter::LocalAddresses() const {
    char addresses[CIPAddressFilterRules::kLocalAddresses][16] = {};
    DWORD count = 0;
    BOOL bound = FALSE;
    if (!NET_DVR_GetLocalIP(addresses, &count, &bound)) {
        count = 0;
    }
    return CIPAddressFilterRules::LocalAddresses(addresses, count);
}

void CIPAddressFilter::RefuseRow(int row, const QString& message) {
    CTableView* table = m_ui->m_pTableViewFiltIP;
    const QModelIndex cell = table->model()->index(row, kAddressColumn);
    table->scrollTo(cell);
    table->setFocus();
    const int scrolled = table->verticalScrollBar() != nullptr ? table->verticalScrollBar()->value() : 0;
    const QPoint at(table->columnViewportPosition(kAddressColumn),
                    table->visualRect(cell).height() * (row + 1 - scrolled));
    CToolTip::showText(table->mapToGlobal(at), message, table);
}

SPageRefusal CIPAddressFilter::FormFromWidgets() {
    const int channel =
        static_cast<int>(m_ui->m_pcomboBoxChannel->itemData(m_ui->m_pcomboBoxChannel->currentIndex()).toUInt());
    const auto found = m_mapFilterCfg.find(channel);
    // Refused without a word: nothing is on show to save.
    const SPageRefusal silent{this, QString(), false, true};
    if (found == m_mapFilterCfg.end()) {
        return silent;
    }
    const QStringList localList = LocalAddresses();
    const SFilterRows rows = CIPAddressFilterRules::CheckRows(AddressCells());
    if (rows.Refused()) {
        RefuseRow(rows.row, rows.message);
        return {m_ui->m_pTableViewFiltIP, rows.message, true, true};
    }
    const bool enabled = m_ui->m_pcheckBoxEnable->isChecked();
    const int mode = m_ui->m_pcomboBoxFiltType->currentIndex();
    // A list the record cannot hold is refused before any question: the
    // switch and the mode must never go out with the list the device had.
    QByteArray encoded;
    if (!CIPAddressFilterRules::EncodeList(rows.addresses, encoded)) {
        Context().Inform(this, CIPAddressFilterRules::TooLongText());
        return silent;
    }
    const SFilterDecision decision = CIPAddressFilterRules::Decide(enabled, mode, rows.addresses, localList);
    if (decision.kind == SFilterDecision::Refuse) {
        Context().Inform(this, decision.text);
        return silent;
    }
    if (decision.kind == SFilterDecision::Confirm &&
        CModalSeam::ShowMessage(this, CModalSeam::Information, tr("Information"), decision.text,
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton) != QMessageBox::Ok) {
        return silent;
    }
    const SFilterForm form = WidgetsForm();
    tagNET_DVR_IPADDR_FILTERCFG record = m_filter.Get();
    CIPAddressFilterRules::Store(form, m_shown, encoded, record);
    m_filter.Put(record);
    found->second = record;
    // The slot now holds these values: the next Apply measures against them.
    m_shown = form;
    return {};
}

}  // namespace YKConfig
