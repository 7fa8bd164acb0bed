#include "event/CEventLinkageTables.h"

#include <QVariant>

#include <cstring>
#include <memory>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "DeviceTypePredicates.h"
#include "Public/Table/CTableView.h"

namespace YKConfig {

namespace {

constexpr int kTablesDeviceId = 8;
constexpr int kTablesAlarmOutId = 13;
// The output settings read whole, though only the first 32 can be local.
constexpr size_t kTablesAlarmOutEntries = 96;
constexpr int kTablesIpAlarmOutId = 19;
constexpr int kTablesIpParamsId = 27;
constexpr int kTablesIpAlarmOutV40Id = 21;
constexpr int kTablesIpGroupId = 8223;

std::vector<CEventLinkageTables::SRow> TablesLocalRows(CDevConfigUnify& hub) {
    std::vector<NET_DVR_ALARMOUTCFG_V30> local(kTablesAlarmOutEntries);
    if (hub.GetConfig(kTablesAlarmOutId, local.data(), 0) == 0) {
        return {};
    }
    return CEventLinkageRules::LocalOutputRows(local.data(), local.size());
}

}  // namespace

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::LocalAndIpOutputRows(CDevConfigUnify& hub, int deviceType) {
    std::vector<SRow> rows = TablesLocalRows(hub);
    auto ipOutputs = std::make_unique<NET_DVR_IPALARMOUTCFG>();
    std::memset(ipOutputs.get(), 0, sizeof(*ipOutputs));
    auto ipParams = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(ipParams.get(), 0, sizeof(*ipParams));
    if (hub.GetConfig(kTablesIpAlarmOutId, ipOutputs.get(), 0) != 0 &&
        hub.GetConfig(kTablesIpParamsId, ipParams.get(), 0) != 0) {
        const std::vector<SRow> ip = CEventLinkageRules::IpOutputRows(
            *ipOutputs, *ipParams, deviceType == CEventLinkageRules::kStorageServerType);
        rows.insert(rows.end(), ip.begin(), ip.end());
    }
    return rows;
}

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::OutputRows(CDevConfigUnify& hub, int deviceType) {
    if (IsAlarmIOGroupDevice(deviceType)) {
        return CEventLinkageRules::IoGroupRows(hub.GetAlarmDeviceAlarmOutCount());
    }
    return LocalAndIpOutputRows(hub, deviceType);
}

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::GroupedOutputRows(CDevConfigUnify& hub, int deviceType) {
    if (IsAlarmIOGroupDevice(deviceType)) {
        return CEventLinkageRules::IoGroupRows(hub.GetAlarmDeviceAlarmOutCount());
    }
    std::vector<SRow> rows = TablesLocalRows(hub);
    auto ipOutputs = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(ipOutputs.get(), 0, sizeof(*ipOutputs));
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group0.get(), 0, sizeof(*group0));
    if (hub.GetConfig(kTablesIpAlarmOutV40Id, ipOutputs.get(), 0) == 0 ||
        hub.GetConfig(kTablesIpGroupId, 0, group0.get(), 0) == 0) {
        return rows;
    }
    std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>> others;
    std::vector<const NET_DVR_IPPARACFG_V40*> groups{group0.get()};
    const int count = CEventLinkageRules::IpGroupCount(*group0);
    for (int group = 1; group < count; ++group) {
        auto record = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(record.get(), 0, sizeof(*record));
        groups.push_back(hub.GetConfig(kTablesIpGroupId, group, record.get(), 0) != 0 ? record.get() : nullptr);
        others.push_back(std::move(record));
    }
    const std::vector<SRow> ip =
        CEventLinkageRules::IpOutputRows(*ipOutputs, groups, deviceType == CEventLinkageRules::kStorageServerType);
    rows.insert(rows.end(), ip.begin(), ip.end());
    return rows;
}

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::DeviceRecordRows(CDevConfigUnify& hub) {
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (hub.GetConfig(kTablesDeviceId, &device, 0) == 0) {
        return {};
    }
    auto ipParams = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(ipParams.get(), 0, sizeof(*ipParams));
    if (hub.GetConfig(kTablesIpParamsId, ipParams.get(), 0) == 0) {
        std::memset(ipParams.get(), 0, sizeof(*ipParams));
    }
    return CEventLinkageRules::RecordRowsOfDevice(device, *ipParams);
}

int CEventLinkageTables::DeviceType(CDevConfigUnify& hub) {
    CRecordSlot<SoftHardwareConfig> device(&hub, -1);
    return device.Read().ok() ? device.Get().wDevType : hub.GetDeviceType();
}

void CEventLinkageTables::Reset(CTableView* table, const QString& header) {
    table->Clear();
    table->SetColumnCount(1);
    table->SetHeaderLabel(0, header);
    table->SetHeaderCheckState(0, false);
}

void CEventLinkageTables::Fill(CTableView* table, const std::vector<SRow>& rows, const std::set<int>& marks) {
    table->Clear();
    for (const SRow& entry : rows) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, entry.text);
        table->SetUserDefineData(row, 0, QVariant(entry.number), kNumberRole);
        table->SetCheckState(row, 0, marks.count(entry.number) != 0);
    }
}

void CEventLinkageTables::Mark(CTableView* table, const std::set<DWORD>& ids) {
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (ids.count(table->GetUserDefineData(row, 0, kNumberRole).toUInt()) != 0) {
            table->SetCheckState(row, 0, true);
        }
    }
}

std::vector<int> CEventLinkageTables::Checked(const CTableView* table) {
    std::vector<int> numbers;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) != Qt::Unchecked) {
            numbers.push_back(table->GetUserDefineData(row, 0, kNumberRole).toInt());
        }
    }
    return numbers;
}

std::vector<CEventGroupLinkageRules::SRow> CEventLinkageTables::States(const CTableView* table) {
    std::vector<CEventGroupLinkageRules::SRow> rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        rows.push_back(
            {table->GetUserDefineData(row, 0, kNumberRole).toUInt(), table->GetCheckState(row, 0) != Qt::Unchecked});
    }
    return rows;
}

}  // namespace YKConfig
