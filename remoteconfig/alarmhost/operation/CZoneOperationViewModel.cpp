#include "operation/CZoneOperationViewModel.h"

#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "operation/AlarmOperationRules.h"

namespace YKConfig {

namespace {

enum EZoneColumn {
    kZoneColumnNumber = 0,
    kZoneColumnName = 1,
    kZoneColumnGuard = 2,
    kZoneColumnBypass = 3,
    kZoneColumnAlarm = 4
};

}  // namespace

CZoneOperationViewModel::CZoneOperationViewModel(QObject* parent) : QStandardItemModel(0, 5, parent) {
    setHorizontalHeaderLabels(
        {tr("Defence Area No."), tr("Name"), tr("Status of Guard"), tr("Status of ByPass"), tr("Status of Alarm")});
}

bool CZoneOperationViewModel::GetZoneStatus() { return m_status.Read(m_pStatus); }

bool CZoneOperationViewModel::Init(CAlarmDeviceIntegratedStatus* status,
                                   const std::map<int, NET_DVR_ALARMIN_PARAM>& zones, bool checkable) {
    m_pStatus = status;
    m_bCheckable = checkable;
    if (checkable) {
        setHeaderData(kZoneColumnNumber, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    }
    removeRows(0, rowCount());
    const bool read = GetZoneStatus();
    for (const auto& zone : zones) {
        const int row = rowCount();
        insertRow(row);
        SetRow(row, zone.second);
    }
    return read;
}

void CZoneOperationViewModel::SetRow(int row, const NET_DVR_ALARMIN_PARAM& record) {
    const int zone = record.wZoneIndex;
    auto* number = new QStandardItem(QString::number(zone + 1));
    number->setData(zone, kZoneRole);
    number->setEditable(false);
    if (m_bCheckable) {
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
    }
    setItem(row, kZoneColumnNumber, number);
    auto* name = new QStandardItem(AlarmOperationRules::ZoneName(record));
    name->setEditable(false);
    setItem(row, kZoneColumnName, name);
    SetRowZoneStatus(row);
}

void CZoneOperationViewModel::SetRowZoneStatus(int row) {
    const QStandardItem* number = item(row, kZoneColumnNumber);
    const int zone = number != nullptr ? number->data(kZoneRole).toInt() : -1;
    const QStringList texts = AlarmOperationRules::ZoneStateTexts(
        reinterpret_cast<const unsigned char*>(&m_status.Record()), sizeof(m_status.Record()), zone, m_status.Held());
    for (int i = 0; i < texts.size(); ++i) {
        auto* cell = new QStandardItem(texts.at(i));
        cell->setEditable(false);
        setItem(row, kZoneColumnGuard + i, cell);
    }
}

void CZoneOperationViewModel::Update() {
    if (m_pStatus != nullptr) {
        GetZoneStatus();
    }
    for (int row = 0; row < rowCount(); ++row) {
        SetRowZoneStatus(row);
    }
}

int CZoneOperationViewModel::GetCheckState(std::vector<unsigned char>& flags) const {
    const int rows = rowCount();
    if (rows == 0) {
        return 0;
    }
    std::vector<SZoneMark> marks;
    marks.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QStandardItem* number = item(row, kZoneColumnNumber);
        if (number != nullptr) {
            marks.push_back({number->data(kZoneRole).toInt(), number->checkState()});
        }
    }
    const std::vector<unsigned char> checked = AlarmOperationRules::ZoneFlags(static_cast<int>(flags.size()), marks);
    if (flags.size() < checked.size()) {
        flags.resize(checked.size(), 0);
    }
    for (size_t zone = 0; zone < checked.size(); ++zone) {
        if (checked[zone] != 0) {
            flags[zone] = 1;
        }
    }
    return rows;
}

}  // namespace YKConfig
