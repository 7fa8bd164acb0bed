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

// A record of the hub's read into a slot of its own on the heap (the IP
// tables are large); null when it cannot be read.
template <class Accessor>
std::unique_ptr<CRecordSlot<Accessor>> TablesRead(CDevConfigUnify& hub, int channel = -1) {
    auto slot = std::make_unique<CRecordSlot<Accessor>>(&hub, channel);
    if (!slot->Read().ok()) {
        return nullptr;
    }
    return slot;
}

// The output list is read whole, though only its first 32 can be local.
// `unread` is called when it cannot be read.
std::vector<CEventLinkageTables::SRow> TablesLocalRows(CDevConfigUnify& hub, const std::function<void()>& unread = {}) {
    const auto outputs = TablesRead<AlarmOutConfig>(hub);
    if (outputs == nullptr) {
        if (unread) {
            unread();
        }
        return {};
    }
    return CEventLinkageRules::LocalOutputRows(outputs->Get().entries, SAlarmOutList::kEntries);
}

}  // namespace

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::LocalAndIpOutputRows(CDevConfigUnify& hub, int deviceType) {
    std::vector<SRow> rows = TablesLocalRows(hub);
    const auto ipOutputs = TablesRead<IPAlarmOutConfig>(hub);
    const auto ipParams = ipOutputs != nullptr ? TablesRead<IPParamConfig>(hub) : nullptr;
    if (ipParams != nullptr) {
        const std::vector<SRow> ip = CEventLinkageRules::IpOutputRows(
            ipOutputs->Get(), ipParams->Get(), deviceType == CEventLinkageRules::kStorageServerType);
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

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::GroupedOutputRows(
    CDevConfigUnify& hub, int deviceType, const std::function<void()>& unread,
    const std::function<void()>& outputsUnread) {
    if (IsAlarmIOGroupDevice(deviceType)) {
        return CEventLinkageRules::IoGroupRows(hub.GetAlarmDeviceAlarmOutCount());
    }
    std::vector<SRow> rows = TablesLocalRows(hub, outputsUnread);
    const auto ipOutputs = TablesRead<IPAlarmOutV40Config>(hub);
    const auto group0 = ipOutputs != nullptr ? TablesRead<IPPramWithGroupConfig>(hub, 0) : nullptr;
    if (group0 == nullptr) {
        return rows;
    }
    std::vector<std::unique_ptr<CRecordSlot<IPPramWithGroupConfig>>> others;
    std::vector<const NET_DVR_IPPARACFG_V40*> groups{&group0->Get()};
    const int count = CEventLinkageRules::IpGroupCount(group0->Get());
    bool told = false;
    for (int group = 1; group < count; ++group) {
        others.push_back(TablesRead<IPPramWithGroupConfig>(hub, group));
        groups.push_back(others.back() != nullptr ? &others.back()->Get() : nullptr);
        if (others.back() == nullptr && !told) {
            told = true;
            if (unread) {
                unread();
            }
        }
    }
    const std::vector<SRow> ip = CEventLinkageRules::IpOutputRows(ipOutputs->Get(), groups,
                                                                  deviceType == CEventLinkageRules::kStorageServerType);
    rows.insert(rows.end(), ip.begin(), ip.end());
    return rows;
}

std::vector<CEventLinkageTables::SRow> CEventLinkageTables::DeviceRecordRows(CDevConfigUnify& hub) {
    const auto device = TablesRead<SoftHardwareConfig>(hub);
    if (device == nullptr) {
        return {};
    }
    // A device without IP channels refuses their parameters: none listed.
    const auto ipParams = std::make_unique<CRecordSlot<IPParamConfig>>(&hub, -1);
    ipParams->Read();
    return CEventLinkageRules::RecordRowsOfDevice(device->Get(), ipParams->Get());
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
