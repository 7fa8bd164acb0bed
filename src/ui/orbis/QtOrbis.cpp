#include "orbis/QtOrbis.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMetaType>
#include <QShortcut>

#include <algorithm>
#include <cstring>
#include <set>

#include "orbis/CActiveDeviceDialog.h"
#include "orbis/CActiveDeviceThread.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Log/logmodule.h"
#include "Public/AddressValidate.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/NVRModel.h"
#include "Zul.h"
#include "orbis/CIpStandardItem.h"
#include "orbis/COrbisComebackDlg.h"
#include "orbis/COrbisEvent.h"
#include "orbis/QtOrbisItemModel.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "Public/Table/CTableView.h"
#include "ui_OrbisClassUi.h"

namespace {

constexpr int kAddressBytes = 39;
constexpr int kPortChars = 5;
constexpr int kPasswordChars = 16;
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
constexpr uint16_t kNetParamHttpPort = 80;

template <size_t N>
void SetField(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

template <size_t N>
std::string FieldBytes(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace

void OrbisDataCallBack(const ORBIS_DEVICE_INFO* info, void* user) {
    if (info == nullptr || OrbisSearchRules::IsMalformedReport(*info) || user == nullptr) {
        return;
    }
    auto* event = new COrbisEvent(info->iResult, OrbisSearchRules::RecordOf(*info));
    QCoreApplication::postEvent(static_cast<QtOrbis*>(user), event);
}

QtOrbis::QtOrbis(Filter filter, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_OrbisClassUi>()),
      m_filter(filter) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(780, 520);
    SetShowCloseBtn(true);
    // Return chooses devices through the shortcut below, never the hidden Confirm.
    SetOKBtnBehavior(false);

    auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
    m_deviceModel = dynamic_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel));
    m_nvrModel = dynamic_cast<NVRModel*>(models->GetModel(CModelManager::kNVRModel));

    m_ui->lineEditPort->setMaxLength(kPortChars);
    m_ui->lineEditPort->setValidator(new CIntValidator(0, kMaxPort, m_ui->lineEditPort));
    m_ui->lineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    m_ui->lineEditIPAddr->setValidator(new CRegExpValidator(kAddressBytes, m_ui->lineEditIPAddr));
    m_ui->lineEditIPMask->setValidator(new CRegExpValidator(kAddressBytes, m_ui->lineEditIPMask));
    m_ui->lineEditPort_Password->setMaxLength(kPasswordChars);

    CTableView* table = m_ui->tableWidgetDevice;
    table->header()->setSortIndicatorShown(true);
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    table->header()->setSectionsClickable(true);
    m_model = new QtOrbisItemModel(filter == FilterEncoder, table);
    table->setModel(m_model);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnSelectDev(); });
    auto* returnKey = new QShortcut(QKeySequence(tr("return")), this);
    connect(returnKey, &QShortcut::activated, this, &QtOrbis::OnSelectDev);
    connect(table->header(), &QHeaderView::sectionClicked, this, &QtOrbis::SortTable);
    connect(m_ui->pushButtonModifyNetwork, &QPushButton::clicked, this, &QtOrbis::OnModifyNetPara);
    connect(m_ui->pushButtonModifyPassword, &QPushButton::clicked, this, &QtOrbis::OnDefaultPassword);
    connect(m_ui->pushButtonManualUpdate, &QPushButton::clicked, this, &QtOrbis::OnManualUpdate);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &QtOrbis::OnCancel);
    connect(m_ui->pushButtonSelectDev, &QPushButton::clicked, this, &QtOrbis::OnSelectDev);
    connect(m_ui->m_pBtnActive2, &QPushButton::clicked, this, &QtOrbis::OnActiveOrbisBtnClicked);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &QtOrbis::OnSlotDataChangedOnline);
    connect(this, &QtOrbis::SignalActiveDeviceFinish, this, &QtOrbis::OnSignalActiveDeviceFinish, Qt::DirectConnection);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &QtOrbis::OnSlotSelectChangedOnline);
    connect(this, &QtOrbis::CancleBtn_Clicked, this, &QDialog::reject);
    connect(this, &QtOrbis::SelectDevBtn_Clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &QtOrbis::OnStopOrbis);

    const int widths[] = {50, 80, 104, 80, 100, 60, 230, 130};
    for (int column = 0; column < m_model->columnCount(); ++column) {
        table->setColumnWidth(column, widths[column]);
    }
    table->setColumnHidden(QtOrbisItemModel::ColumnSafeStatus, filter != FilterEncoder);
    // The form's widths hold its texts at a small font; at the program's the
    // addresses, ports and the refresh button's sentence would be cut.
    new CColumnFitter(table);
    FitFixedTextsToFont(this);

    if (ORBIS_Start_V30(OrbisDataCallBack, 1, this) == 1) {
        ORBIS_SendInquiry();
        m_chosen.clear();
        EnableRightInfo(false);
    }
}

QtOrbis::~QtOrbis() {
    // A dialog destroyed without finishing must not leave the library
    // calling back into freed memory.
    OnStopOrbis();
}

void QtOrbis::HideActive() { m_ui->m_pBtnActive2->hide(); }

bool QtOrbis::NeedFilter(unsigned int type) const { return OrbisSearchRules::NeedFilter(m_filter, type); }

bool QtOrbis::DeviceIsAdded(const QString& serial, const QString& ip, int port) const {
    const auto deviceTest = [&]() {
        if (m_deviceModel == nullptr) {
            return false;
        }
        const std::string address = ip.toStdString();
        for (int row = 0; row < m_deviceModel->rowCount(); ++row) {
            const Kelo7310::CHandle<Kelo7310::CDevice> device = m_deviceModel->GetDevice(row);
            if (device.Empty()) {
                continue;
            }
            const Kelo7310::tagDeviceData data = device->GetDeviceData();
            if (FieldBytes(data.Address) == address && static_cast<int>(data.Port) == port) {
                return true;
            }
        }
        return false;
    };
    const auto serverTest = [&]() {
        if (m_nvrModel == nullptr) {
            return false;
        }
        const std::string wanted = serial.toStdString();
        for (int row = 0; row < m_nvrModel->rowCount(); ++row) {
            const Kelo7310::CHandle<Kelo7310::CNVR> server = m_nvrModel->GetNVR(row);
            if (!server.Empty() && server->GetIdentifier() == wanted) {
                return true;
            }
        }
        return false;
    };
    switch (m_filter) {
        case FilterEncoder:
            return deviceTest();
        case FilterStorageServer:
            return serverTest();
        case FilterAll:
            return deviceTest() || serverTest();
        case FilterOther:
        default:
            return false;
    }
}

bool QtOrbis::GetOrbisDeviceInfo(UiORBIS_DEVICE_INFO& dev_info, const QString& serial) const {
    for (const UiORBIS_DEVICE_INFO& record : m_strDeviList) {
        if (OrbisSearchRules::FieldText(record.szSerialNo) == serial) {
            dev_info = record;
            return true;
        }
    }
    return false;
}

QString QtOrbis::CellText(int row, int column) const {
    const QStandardItem* item = m_model->item(row, column);
    return item != nullptr ? item->text() : QString();
}

int QtOrbis::RowOfSerial(const QString& serial) const {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (CellText(row, QtOrbisItemModel::ColumnSerial) == serial) {
            return row;
        }
    }
    return -1;
}

QList<int> QtOrbis::SelectedRows() const {
    std::set<int> rows;
    const QItemSelectionModel* selection = m_ui->tableWidgetDevice->selectionModel();
    if (selection != nullptr) {
        for (const QModelIndex& index : selection->selectedIndexes()) {
            rows.insert(index.row());
        }
    }
    return QList<int>(rows.begin(), rows.end());
}

void QtOrbis::Toast(const QString& text) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

void QtOrbis::ShowFieldTip(QWidget* field, const QString& text) {
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

void QtOrbis::UpdateDeviceTable(int row, const QString& serial, const QString& ip, const QString& desc, int port,
                                const QString& startTime, bool inactive) {
    if (ip.isNull() || m_ui->tableWidgetDevice->model() == nullptr || row < 0 || row >= m_model->rowCount()) {
        return;
    }
    const auto cell = [this, row](int column) {
        QStandardItem* item = m_model->item(row, column);
        if (item == nullptr) {
            item = new QStandardItem;
            m_model->setItem(row, column, item);
        }
        return item;
    };
    if (cell(QtOrbisItemModel::ColumnId)->text().isEmpty()) {
        cell(QtOrbisItemModel::ColumnId)->setText(OrbisSearchRules::RowId(row));
    }
    if (!desc.isNull()) {
        cell(QtOrbisItemModel::ColumnType)->setText(desc);
    }
    QStandardItem* address = m_model->item(row, QtOrbisItemModel::ColumnIp);
    if (address != nullptr && !address->text().isEmpty()) {
        address->setText(ip);
    } else {
        m_model->setItem(row, QtOrbisItemModel::ColumnIp, new CIpStandardItem(ip));
    }
    cell(QtOrbisItemModel::ColumnPort)->setText(QString::number(port));
    if (!serial.isNull()) {
        cell(QtOrbisItemModel::ColumnSerial)->setText(serial);
        const bool added = DeviceIsAdded(serial, ip, port);
        QStandardItem* addedCell = cell(QtOrbisItemModel::ColumnAdded);
        addedCell->setText(added ? tr("Yes") : tr("No"));
        addedCell->setData(added, QtOrbisItemModel::kAddedRole);
    }
    if (!startTime.isNull() && m_model->HasActivation()) {
        cell(QtOrbisItemModel::ColumnStart)->setText(startTime);
    }
    for (int column = 0; column < m_model->columnCount(); ++column) {
        QStandardItem* item = cell(column);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    if (m_model->HasActivation()) {
        cell(QtOrbisItemModel::ColumnSafeStatus)->setText(inactive ? tr("Inactive") : tr("Active"));
        cell(QtOrbisItemModel::ColumnId)->setData(!inactive, QtOrbisItemModel::kActiveRole);
    }
}

void QtOrbis::customEvent(QEvent* event) {
    auto* report = dynamic_cast<COrbisEvent*>(event);
    if (report == nullptr || report->Kind() < ORBIS_REPORT_ONLINE || report->Kind() > ORBIS_REPORT_RESTART) {
        return;
    }
    const UiORBIS_DEVICE_INFO& info = report->Info();
    if (report->Kind() == ORBIS_REPORT_OFFLINE) {
        OnDeviceOffline(qKelo7310::ConvertToUnicode(FieldBytes(info.szSerialNo).c_str(), false));
        return;
    }
    if (NeedFilter(info.uDeviceType)) {
        return;
    }
    if (report->Kind() == ORBIS_REPORT_CHANGED) {
        OnDeviceUpdate(info);
        return;
    }
    m_strDeviList.append(info);
    OnDeviceOnline(info);
}

void QtOrbis::OnDeviceOnline(const UiORBIS_DEVICE_INFO& dev_info) {
    ZUL_OutputDebug("[GX] Online info, Dev ip = %s.", FieldBytes(dev_info.szIpv4).c_str());
    QList<QStandardItem*> items;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        items.append(new QStandardItem);
    }
    m_model->appendRow(items);
    using OrbisSearchRules::FieldText;
    UpdateDeviceTable(m_model->rowCount() - 1, FieldText(dev_info.szSerialNo), FieldText(dev_info.szIpv4),
                      FieldText(dev_info.szDeviceDesc), dev_info.iPort, FieldText(dev_info.szStartTime),
                      dev_info.byInactive != 0);
}

void QtOrbis::OnDeviceUpdate(const UiORBIS_DEVICE_INFO& dev_info) {
    WriteLog(ERR, __FILE__, __LINE__, "[wbn][QtOrbis::OnDeviceUpdate]dev_info.iPort = %d", dev_info.iPort);
    using OrbisSearchRules::FieldText;
    const QString serial = FieldText(dev_info.szSerialNo);
    for (UiORBIS_DEVICE_INFO& record : m_strDeviList) {
        if (FieldText(record.szSerialNo) == serial) {
            std::memcpy(record.szIpv4, dev_info.szIpv4, sizeof(record.szIpv4));
            std::memcpy(record.szMask, dev_info.szMask, sizeof(record.szMask));
            std::memcpy(record.szStartTime, dev_info.szStartTime, sizeof(record.szStartTime));
            record.iPort = dev_info.iPort;
            // The activation state changes with an update as well; the row
            // below shows it, the record must agree.
            record.byInactive = dev_info.byInactive;
            break;
        }
    }
    const int row = RowOfSerial(serial);
    if (row < 0) {
        return;
    }
    UpdateDeviceTable(row, serial, FieldText(dev_info.szIpv4), FieldText(dev_info.szDeviceDesc), dev_info.iPort,
                      FieldText(dev_info.szStartTime), dev_info.byInactive != 0);
    const QModelIndex current = m_ui->tableWidgetDevice->currentIndex();
    if (current.isValid() && current.row() == row && SelectedRows().size() == 1) {
        DeviceTableClicked(row, 0);
    }
}

void QtOrbis::OnDeviceOffline(QString strDeviceID) {
    const QList<int> selected = SelectedRows();
    const int selectedRow = selected.size() == 1 ? selected.front() : -1;
    const std::string wanted = qKelo7310::ConvertFromUnicodeQString(strDeviceID, true);
    for (int i = 0; i < m_strDeviList.size(); ++i) {
        if (FieldBytes(m_strDeviList[i].szSerialNo) == wanted) {
            ZUL_OutputDebug("[GX] m_strDeviList.remove info, Dev ip = %s, Dev serialNum = %s.",
                            FieldBytes(m_strDeviList[i].szIpv4).c_str(), wanted.c_str());
            m_strDeviList.removeAt(i);
            if (selectedRow >= 0 && CellText(selectedRow, QtOrbisItemModel::ColumnSerial) == strDeviceID) {
                EnableRightInfo(false);
            }
            break;
        }
    }
    int row = 0;
    while (row < m_model->rowCount()) {
        if (CellText(row, QtOrbisItemModel::ColumnSerial) == strDeviceID) {
            m_model->removeRow(row);
            continue;
        }
        if (QStandardItem* id = m_model->item(row, QtOrbisItemModel::ColumnId)) {
            id->setText(OrbisSearchRules::RowId(row));
        }
        ++row;
    }
}

void QtOrbis::SortTable(int iIndex) {
    QHeaderView* header = m_ui->tableWidgetDevice->header();
    header->setSortIndicatorShown(true);
    m_model->sort(iIndex, header->sortIndicatorOrder());
}

void QtOrbis::OnManualUpdate() { ORBIS_SendInquiry(); }

void QtOrbis::OnCancel() { emit CancleBtn_Clicked(); }

void QtOrbis::OnSelectDev() {
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Toast(tr("Please select a device."));
        return;
    }
    m_chosen.clear();
    const QList<int> rows = OrbisSearchRules::ChosenRows(selected, [this](int row) {
        const QStandardItem* added = m_model->item(row, QtOrbisItemModel::ColumnAdded);
        return added != nullptr && added->data(QtOrbisItemModel::kAddedRole).toBool();
    });
    for (int row : rows) {
        UiORBIS_DEVICE_INFO record;
        if (GetOrbisDeviceInfo(record, CellText(row, QtOrbisItemModel::ColumnSerial))) {
            m_chosen.append(record);
        }
    }
    const bool one = selected.size() == 1;
    if (m_chosen.isEmpty()) {
        Toast(one ? tr("This device already exist.") : tr("These devices already exist."));
        return;
    }
    const QString question =
        one ? tr("Are you sure you want to add this device?") : tr("Are you sure you want to add these devices?");
    if (CWarningDlg::CheckMessageInfo(tr("Information"), question, this) == 1) {
        emit SelectDevBtn_Clicked();
    }
}

void QtOrbis::OnStopOrbis() {
    if (!m_stopped) {
        m_stopped = true;
        ORBIS_Stop();
    }
}

// ---- the panel ----

void QtOrbis::EnableRightInfo(bool enable) {
    if (!enable) {
        m_ui->lineEditMacAddr->clear();
        m_ui->lineEditSoftVersion->clear();
        for (QLineEdit* edit : {m_ui->lineEditSerial, m_ui->lineEditIPAddr, m_ui->lineEditIPMask, m_ui->lineEditPort,
                                static_cast<QLineEdit*>(m_ui->lineEditPort_Password)}) {
            edit->clear();
        }
        m_ui->m_pBtnActive2->setEnabled(false);
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->lineEditSerial), static_cast<QWidget*>(m_ui->lineEditIPAddr),
          static_cast<QWidget*>(m_ui->lineEditIPMask), static_cast<QWidget*>(m_ui->lineEditPort),
          static_cast<QWidget*>(m_ui->lineEditPort_Password), static_cast<QWidget*>(m_ui->pushButtonModifyNetwork),
          static_cast<QWidget*>(m_ui->pushButtonModifyPassword)}) {
        widget->setEnabled(enable);
    }
}

void QtOrbis::ModifyEnable() {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->lineEditIPAddr), static_cast<QWidget*>(m_ui->lineEditIPMask),
          static_cast<QWidget*>(m_ui->lineEditPort), static_cast<QWidget*>(m_ui->lineEditPort_Password),
          static_cast<QWidget*>(m_ui->pushButtonModifyNetwork),
          static_cast<QWidget*>(m_ui->pushButtonModifyPassword)}) {
        widget->setEnabled(true);
    }
}

void QtOrbis::ModifyDisable() {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->lineEditIPAddr), static_cast<QWidget*>(m_ui->lineEditIPMask),
          static_cast<QWidget*>(m_ui->lineEditPort), static_cast<QWidget*>(m_ui->lineEditPort_Password),
          static_cast<QWidget*>(m_ui->pushButtonModifyNetwork),
          static_cast<QWidget*>(m_ui->pushButtonModifyPassword)}) {
        widget->setEnabled(false);
    }
}

void QtOrbis::DeviceTableClicked(int row, int column) {
    (void)column;
    if (row < 0 || row >= m_strDeviList.size()) {
        return;
    }
    const QString serial = CellText(row, QtOrbisItemModel::ColumnSerial);
    UiORBIS_DEVICE_INFO record = m_strDeviList[row];
    GetOrbisDeviceInfo(record, serial);
    ModifyEnable();
    if (OrbisSearchRules::IsNetworkLocked(record.uDeviceType)) {
        ModifyDisable();
    }
    using OrbisSearchRules::FieldText;
    m_ui->lineEditSerial->setText(FieldText(record.szSerialNo));
    m_ui->lineEditSerial->setCursorPosition(0);
    m_ui->lineEditMacAddr->setText(FieldText(record.szMac));
    m_ui->lineEditSoftVersion->setText(FieldText(record.szSoftVersion));
    // An address moved to IPv6 from here shows as it was set.
    const QString ipv4 = FieldText(record.szIpv4);
    m_ui->lineEditIPAddr->setText(ipv4);
    m_ui->lineEditIPMask->setText(FieldText(record.szMask));
    m_ui->lineEditPort->setText(QString::number(record.iPort));
}

void QtOrbis::OnDeviceTableClicked(const QModelIndex& index) {
    (void)index;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        EnableRightInfo(false);
        return;
    }
    if (rows.size() > 1) {
        EnableRightInfo(false);
        UpdateActiveBtnOrbis();
        return;
    }
    DeviceTableClicked(rows.front(), 0);
    EnableRightInfo(true);
    UiORBIS_DEVICE_INFO record;
    if (GetOrbisDeviceInfo(record, CellText(rows.front(), QtOrbisItemModel::ColumnSerial)) &&
        OrbisSearchRules::IsNetworkLocked(record.uDeviceType)) {
        ModifyDisable();
    }
    if (m_filter == FilterEncoder) {
        UpdateActiveBtnOrbis();
    }
}

void QtOrbis::OnSlotSelectChangedOnline(const QItemSelection& selected, const QItemSelection& deselected) {
    (void)deselected;
    if (!selected.isEmpty()) {
        OnDeviceTableClicked(QModelIndex());
    }
}

void QtOrbis::OnSlotDataChangedOnline(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd) {
    (void)miIndexBegin;
    (void)miIndexEnd;
    UpdateActiveBtnOrbis();
}

void QtOrbis::UpdateActiveBtnOrbis() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        m_ui->m_pBtnActive2->setEnabled(false);
        return;
    }
    bool anyActive = false;
    for (int row : rows) {
        const QStandardItem* id = m_model->item(row, QtOrbisItemModel::ColumnId);
        if (id != nullptr && id->data(QtOrbisItemModel::kActiveRole).toBool()) {
            anyActive = true;
            break;
        }
    }
    m_ui->m_pBtnActive2->setEnabled(!anyActive);
    if (!anyActive) {
        m_ui->pushButtonModifyNetwork->setEnabled(false);
        m_ui->pushButtonModifyPassword->setEnabled(false);
    }
}

void QtOrbis::OnModifyNetPara() {
    const QModelIndex current = m_ui->tableWidgetDevice->currentIndex();
    if (!current.isValid()) {
        Toast(tr("Please select a device."));
        return;
    }
    const QString address = m_ui->lineEditIPAddr->text().trimmed();
    if (address.isEmpty()) {
        ShowFieldTip(m_ui->lineEditIPAddr, tr("IP address cannot be empty."));
        return;
    }
    const bool ipv4 = qKelo7310::ParseIp4(address);
    if (!ipv4 && !qKelo7310::ParseIpv6(address)) {
        ShowFieldTip(m_ui->lineEditIPAddr, tr("IP Address not correct."));
        return;
    }
    const QString mask = m_ui->lineEditIPMask->text().trimmed();
    if (mask.isEmpty()) {
        ShowFieldTip(m_ui->lineEditIPMask, tr("Subnet mask cannot be empty."));
        return;
    }
    if (!qKelo7310::IsNetMask(mask)) {
        ShowFieldTip(m_ui->lineEditIPMask, tr("Subnet Mask not correct."));
        return;
    }
    bool number = false;
    int port = m_ui->lineEditPort->text().trimmed().toInt(&number, 10);
    if (!number) {
        port = 0;
    }
    if (port < kMinPort || port > kMaxPort) {
        ShowFieldTip(m_ui->lineEditPort, tr("Device port ranges from 2000 to 65535."));
        return;
    }

    UiORBIS_DEVICE_INFO device;
    std::memset(&device, 0, sizeof(device));
    GetOrbisDeviceInfo(device, m_ui->lineEditSerial->text());
    ORBIS_NET_PARAM record;
    std::memset(&record, 0, sizeof(record));
    const std::string addressBytes = qKelo7310::ConvertFromUnicodeQString(address, true);
    SetField(record.szIPv4SubNetMask, qKelo7310::ConvertFromUnicodeQString(mask, true));
    SetField(record.szIPv4Gateway, FieldBytes(device.szGateway));
    // An IPv6 address goes whole into its own field; the IPv4 field could
    // only hold a cut one.
    SetField(record.szIPv6Address, ipv4 ? FieldBytes(device.szIpv6) : addressBytes);
    if (ipv4) {
        SetField(record.szIPv4Address, addressBytes);
    }
    SetField(record.szIPv6Gateway, FieldBytes(device.szIpv6Gateway));
    record.wPort = static_cast<uint16_t>(port);
    record.byIPv6MaskLen = device.byIpv6PrefixLen;
    record.byDhcpEnable = device.byNetFlag;
    record.wHttpPort = kNetParamHttpPort;

    const QByteArray mac = m_ui->lineEditMacAddr->text().trimmed().toUtf8();
    const QByteArray password = m_ui->lineEditPort_Password->text().trimmed().toUtf8();
    if (ORBIS_ModifyDeviceNetParam(mac.constData(), password.constData(), &record) != 1) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInfoAtRightBottomANDAddEvent(
                tr("Modify network parameter failed!") + QString::number(ORBIS_GetLastError()), this);
        }
        return;
    }
    const int row = current.row();
    UpdateDeviceTable(row, QString(), address, QString(), port, QString(), false);
    const QString serial = CellText(row, QtOrbisItemModel::ColumnSerial);
    for (UiORBIS_DEVICE_INFO& found : m_strDeviList) {
        if (OrbisSearchRules::FieldText(found.szSerialNo) == serial) {
            if (ipv4) {
                SetField(found.szIpv4, addressBytes);
            } else {
                SetField(found.szIpv6, addressBytes);
            }
            SetField(found.szMask, qKelo7310::ConvertFromUnicodeQString(mask, true));
            found.iPort = port;
            break;
        }
    }
    Toast(tr("Modify network parameter succeed."));
}

void QtOrbis::OnDefaultPassword() {
    if (!m_ui->tableWidgetDevice->currentIndex().isValid()) {
        Toast(tr("Please select a device."));
        return;
    }
    UiORBIS_DEVICE_INFO record;
    if (!GetOrbisDeviceInfo(record, m_ui->lineEditSerial->text())) {
        return;
    }
    COrbisComebackDlg reset(this, &record);
    CModalSeam::ExecDialog(reset);
}

void QtOrbis::OnActiveOrbisBtnClicked() {
    QList<QPersistentModelIndex> rows;
    for (int row : SelectedRows()) {
        rows.append(QPersistentModelIndex(m_model->index(row, QtOrbisItemModel::ColumnId)));
    }
    if (rows.isEmpty()) {
        return;
    }
    Kelo7310::tagDeviceData data;
    CActiveDeviceDialog ask(this, &data);
    ask.SetTitle(tr("Activate"));
    ask.SetConfirmBtnText(tr("OK"));
    if (CModalSeam::ExecDialog(ask) != QDialog::Accepted) {
        return;
    }
    m_activeList.clear();
    m_activeRows.clear();
    for (int i = rows.size() - 1; i >= 0; --i) {
        const QPersistentModelIndex& index = rows[i];
        if (!index.isValid()) {
            // The device went away while the password was asked for.
            continue;
        }
        const int row = index.row();
        if (index.data(QtOrbisItemModel::kActiveRole).toUInt() != 0) {
            continue;
        }
        Kelo7310::tagDeviceData device;
        SetField(device.Address, qKelo7310::ConvertFromUnicodeQString(CellText(row, QtOrbisItemModel::ColumnIp), false)
                                     .substr(0, sizeof(device.Address) - 1));
        SetField(device.Identifier,
                 qKelo7310::ConvertFromUnicodeQString(CellText(row, QtOrbisItemModel::ColumnSerial), false)
                     .substr(0, sizeof(device.Identifier) - 1));
        device.Port = static_cast<unsigned short>(CellText(row, QtOrbisItemModel::ColumnPort).toUInt());
        std::memcpy(device.UserPwd, data.UserPwd, sizeof(device.UserPwd));
        m_activeList.append(device);
        m_activeRows.append(index);
    }
    std::memset(data.UserPwd, 0, sizeof(data.UserPwd));
    ActiveDevices();
}

void QtOrbis::ActiveDevices() {
    CActiveDeviceThread worker(m_activeList, CActiveDeviceThread::ModeSearchLibrary);
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
    connect(&worker, &CActiveDeviceThread::SignalActiveEnd, this, &QtOrbis::OnActiveDeviceFinishThread,
            Qt::QueuedConnection);
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Activating..."), true);
    connect(&busy, &ChaseDialog::SignalCancel, &worker, &CActiveDeviceThread::OnStopThread, Qt::DirectConnection);
    connect(&worker, &CActiveDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    worker.start(QThread::InheritPriority);
    if (CModalSeam::ExecDialog(busy) == QDialog::Rejected) {
        disconnect(&worker, &CActiveDeviceThread::SignalActiveEnd, this, &QtOrbis::OnActiveDeviceFinishThread);
    }
    // The results name devices by address; the passwords are done with.
    for (Kelo7310::tagDeviceData& device : m_activeList) {
        std::memset(device.UserPwd, 0, sizeof(device.UserPwd));
    }
}

void QtOrbis::OnActiveDeviceFinishThread(const QList<unsigned int>& succeeded, const QList<unsigned int>& failed,
                                         const QList<unsigned int>& errors) {
    const auto addressOf = [this](unsigned int position) {
        return qKelo7310::ConvertToUnicode(m_activeList[static_cast<int>(position)].Address, false);
    };
    for (unsigned int position : succeeded) {
        if (position >= static_cast<unsigned int>(m_activeList.size())) {
            continue;
        }
        emit SignalActiveDeviceFinish(addressOf(position), false, 0);
        const QPersistentModelIndex& index = m_activeRows[static_cast<int>(position)];
        if (!index.isValid()) {
            // The row left the table meanwhile; its toast said enough.
            continue;
        }
        const int row = index.row();
        if (QStandardItem* status = m_model->item(row, QtOrbisItemModel::ColumnSafeStatus)) {
            status->setText(tr("Active"));
        }
        if (QStandardItem* id = m_model->item(row, QtOrbisItemModel::ColumnId)) {
            id->setData(true, QtOrbisItemModel::kActiveRole);
        }
    }
    for (int j = 0; j < failed.size(); ++j) {
        if (failed[j] >= static_cast<unsigned int>(m_activeList.size())) {
            continue;
        }
        emit SignalActiveDeviceFinish(addressOf(failed[j]), true, j < errors.size() ? static_cast<int>(errors[j]) : 0);
    }
}

void QtOrbis::OnSignalActiveDeviceFinish(const QString& strDeviceName, bool bFailed, int iErrorCode) {
    if (bFailed) {
        Toast(strDeviceName + tr("Operate failed!") + QStringLiteral("(%1)").arg(iErrorCode));
    } else {
        Toast(strDeviceName + tr("The device is activated."));
    }
}
