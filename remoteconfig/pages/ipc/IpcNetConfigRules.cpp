#include "ipc/IpcNetConfigRules.h"

#include <cstring>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

namespace {

QString IpcNetText(const char* text) { return QCoreApplication::translate("YKConfig::CIPCConfig", text); }

}  // namespace

bool IpcNetConfigRules::Unchanged(const QString& address, const QString& port, const QString& handedAddress,
                                  const QString& handedPort) {
    return address == handedAddress && port == handedPort;
}

unsigned IpcNetConfigRules::PortValue(const QString& port) {
    bool ok = false;
    const unsigned value = port.toUShort(&ok);
    return ok ? value : 0;
}

IpcNetConfigRules::SCheck IpcNetConfigRules::Check(const QString& address, const QString& port) {
    if (address.isEmpty()) {
        return {EField::Address, true, IpcNetText("IP cannot be empty.")};
    }
    if (!IsAvailableIpv4(address)) {
        return {EField::Address, false, IpcNetText("IP address is not correct.")};
    }
    if (port.isEmpty()) {
        return {EField::Port, true, IpcNetText("Port cannot be empty.")};
    }
    if (!IsInValidDevicePortRange(static_cast<int>(PortValue(port)))) {
        return {EField::Port, true, GetDevicePortTooltipString()};
    }
    return {};
}

NET_DVR_IPC_NETCFG IpcNetConfigRules::Record(const QString& address, unsigned port) {
    NET_DVR_IPC_NETCFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = kRecordSize;
    // A checked address is at most 15 ASCII characters, so it always ends
    // with a zero in its 16 bytes.
    StoreDeviceField(record.struIP.sIpV4, address.left(kAddressChars).toLatin1());
    record.wPort = static_cast<WORD>(port);
    return record;
}

}  // namespace YKConfig
