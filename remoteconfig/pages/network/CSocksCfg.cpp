#include "network/CSocksCfg.h"

#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "network/CSocksCfgRules.h"
#include "ui_CSocksCfg.h"

namespace YKConfig {

namespace {

const int kSocksNumberColumn = 0;
const int kSocksAddressColumn = 1;
const int kSocksNumberWidth = 50;
const int kSocksVersion4 = 4;
const int kSocksVersion5 = 5;

void SetSocksByteLimit(QLineEdit* edit, int bytes, QObject* owner) {
    delete edit->validator();
    edit->setValidator(new CRegExpValidator(bytes, owner));
}

}  // namespace

CSocksCfg::CSocksCfg(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CSocksCfg>()),
      m_socks(AddSlot<SocksConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    SetShowCancelBtn(false);
    RemoveMargin();
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->m_plabel_Password_2);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);
    m_ui->m_pcomboBox_Version->addItem(tr("SOCKS 4"), kSocksVersion4);
    m_ui->m_pcomboBox_Version->addItem(tr("SOCKS 5"), kSocksVersion5);
    CTableView* table = m_ui->m_pTableViewLocalAddress;
    table->SetHeaderLabels({tr("No."), tr("Local Address")});
    table->setColumnWidth(kSocksNumberColumn, kSocksNumberWidth);
    table->SetOpenMouseState(true);
    AddRows();
    m_ui->m_pcheckBox_EnableSOCKS->setChecked(true);
    connect(m_ui->m_pcheckBox_EnableSOCKS, &QCheckBox::stateChanged, this, &CSocksCfg::OnSocksStateChanged);
    connect(m_ui->m_pcomboBox_Version, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSocksCfg::OnVersionChanged);
    connect(table, &CTableView::SignalEditingFinished, this, &CSocksCfg::OnLocalAddrEditingFinished);
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    SetSocksByteLimit(m_ui->m_plineEdit_Username, CSocksCfgRules::kUserNameBytes - 1, this);
    SetSocksByteLimit(m_ui->m_plineEdit_Password, CSocksCfgRules::kPasswordBytes - 1, this);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(table, confirm);
        confirm->setEnabled(false);
    }
}

CSocksCfg::~CSocksCfg() = default;

void CSocksCfg::AddRows() {
    CTableView* table = m_ui->m_pTableViewLocalAddress;
    table->Clear();
    for (int row = 0; row < CSocksCfgRules::kRows; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, kSocksNumberColumn, QString::number(row + 1));
        table->SetText(row, kSocksAddressColumn, QString());
        table->SetFlags(row, kSocksAddressColumn, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->SetMaxLength(row, kSocksAddressColumn, CSocksCfgRules::kCellChars);
    }
}

void CSocksCfg::ShowForm() {
    UpdateUIByAbility();
    AddRows();
    m_struSocksCfg = m_socks.Get();
    const int state = CSocksCfgRules::EnabledState(m_struSocksCfg);
    if (state >= 0) {
        m_ui->m_pcheckBox_EnableSOCKS->setChecked(state == 1);
    }
    QComboBox* version = m_ui->m_pcomboBox_Version;
    version->setCurrentIndex(version->findData(static_cast<int>(m_struSocksCfg.version)));
    OnVersionChanged(version->currentIndex());
    ShowDeviceText(m_ui->m_plineEdit_Address, CSocksCfgRules::Address(m_struSocksCfg));
    ShowDeviceText(m_ui->m_plineEdit_Port, QString::number(m_struSocksCfg.proxyPort));
    ShowDeviceText(m_ui->m_plineEdit_Username, CSocksCfgRules::UserName(m_struSocksCfg));
    ShowDeviceText(m_ui->m_plineEdit_Password, CSocksCfgRules::Password(m_struSocksCfg));
    ShowLocalAddr(CSocksCfgRules::LocalAddresses(m_struSocksCfg));
}

void CSocksCfg::UpdateUIByAbility() {
    const NetAppAbility* ability = Context().NetApp();
    if (ability == nullptr) {
        return;
    }
    m_netAbility = *ability;
    SetSocksByteLimit(m_ui->m_plineEdit_Username, CSocksCfgRules::UserNameLimit(m_netAbility), this);
    SetSocksByteLimit(m_ui->m_plineEdit_Password, CSocksCfgRules::PasswordLimit(m_netAbility), this);
}

void CSocksCfg::ShowLocalAddr(QString text) {
    if (text.isEmpty()) {
        return;
    }
    const QStringList cells = CSocksCfgRules::ShowLocalAddr(text);
    for (int row = 0; row < cells.size(); ++row) {
        if (!cells.at(row).isEmpty()) {
            m_ui->m_pTableViewLocalAddress->SetText(row, kSocksAddressColumn, cells.at(row));
        }
    }
}

bool CSocksCfg::CheckLocalAddr(QString entry) { return CSocksCfgRules::CheckLocalAddr(entry); }

QStringList CSocksCfg::LocalAddressCells() const {
    QStringList cells;
    for (int row = 0; row < m_ui->m_pTableViewLocalAddress->GetRowCount(); ++row) {
        cells << m_ui->m_pTableViewLocalAddress->GetText(row, kSocksAddressColumn);
    }
    return cells;
}

QPoint CSocksCfg::RowTipPoint(int row) const {
    CTableView* table = m_ui->m_pTableViewLocalAddress;
    const QRect cell = table->visualRect(table->model()->index(row, kSocksAddressColumn));
    const int height = table->GetRowHeight(cell.center().x(), cell.center().y());
    return QPoint(table->columnViewportPosition(kSocksAddressColumn), height * (row + 1));
}

void CSocksCfg::OnSocksStateChanged(int iState) {
    if (iState != Qt::Unchecked && iState != Qt::Checked) {
        return;
    }
    const bool on = iState == Qt::Checked;
    for (QWidget* field : std::initializer_list<QWidget*>{m_ui->m_pcomboBox_Version, m_ui->m_plineEdit_Address,
                                                          m_ui->m_plineEdit_Port, m_ui->m_plineEdit_Username,
                                                          m_ui->m_plineEdit_Password, m_ui->m_pTableViewLocalAddress}) {
        field->setEnabled(on);
    }
}

void CSocksCfg::OnVersionChanged(int iIndex) {
    const QVariant code = m_ui->m_pcomboBox_Version->itemData(iIndex);
    if (!code.isValid() || (code.toInt() != kSocksVersion4 && code.toInt() != kSocksVersion5)) {
        return;
    }
    const bool account = code.toInt() == kSocksVersion5;
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->m_plabel_Username, m_ui->m_plineEdit_Username,
                                                        m_ui->m_plabel_Password, m_ui->m_plineEdit_Password}) {
        row->setVisible(account);
    }
}

void CSocksCfg::OnLocalAddrEditingFinished(QModelIndex miIndex) {
    if (!miIndex.isValid() || CSocksCfgRules::FitsLocalAddr(LocalAddressCells())) {
        return;
    }
    m_ui->m_pTableViewLocalAddress->SetText(miIndex.row(), kSocksAddressColumn, QString());
}

SPageRefusal CSocksCfg::FormFromWidgets() {
    SSocksInput input;
    input.enabled = m_ui->m_pcheckBox_EnableSOCKS->isChecked();
    const QVariant version = m_ui->m_pcomboBox_Version->currentData();
    input.version = version.isValid() ? version.toInt() : -1;
    input.address = m_ui->m_plineEdit_Address->text();
    input.port = m_ui->m_plineEdit_Port->text();
    input.userName = m_ui->m_plineEdit_Username->text();
    input.password = m_ui->m_plineEdit_Password->text();
    input.cells = LocalAddressCells();
    const SSocksRefusal refusal = CSocksCfgRules::Check(input);
    switch (refusal.field) {
        case ESocksField::None:
            break;
        case ESocksField::Address:
            return {m_ui->m_plineEdit_Address, refusal.message};
        case ESocksField::Port:
            return {m_ui->m_plineEdit_Port, refusal.message};
        case ESocksField::UserName:
            return {m_ui->m_plineEdit_Username, refusal.message};
        case ESocksField::Password:
            return {m_ui->m_plineEdit_Password, refusal.message};
        case ESocksField::Table: {
            // At the refused row, not at the table's corner.
            CTableView* table = m_ui->m_pTableViewLocalAddress;
            table->setFocus(Qt::OtherFocusReason);
            CToolTip::showText(table->mapToGlobal(RowTipPoint(refusal.row)), refusal.message, nullptr);
            return {table, refusal.message, true, true};
        }
        case ESocksField::Length:
            return {m_ui->m_pTableViewLocalAddress, QString(), false, true};
    }
    tagNET_DVR_SOCKS_CFG record = m_socks.Get();
    CSocksCfgRules::Store(input, record);
    m_socks.Put(record);
    m_struSocksCfg = record;
    return {};
}

QString CSocksCfg::ReadFailureName() const { return tr("SOCKS Settings"); }

}  // namespace YKConfig
