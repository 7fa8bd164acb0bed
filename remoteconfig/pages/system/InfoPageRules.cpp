#include "system/InfoPageRules.h"

#include <cstring>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/DeviceVersionText.h"

namespace YKConfig {

InfoPageRules::STexts InfoPageRules::Texts(const NET_DVR_DEVICECFG_V40& device) {
    STexts texts;
    texts.deviceType = DeviceFieldText(device.byDevTypeName, false);
    texts.channels = QString::number(device.byChanNum);
    texts.disks = QString::number(device.byDiskNum);
    texts.alarmInputs = QString::number(device.byAlarmInPortNum);
    texts.alarmOutputs = QString::number(device.byAlarmOutPortNum);
    texts.serial = DeviceFieldText(device.sSerialNumber, true);
    texts.version =
        QString::fromStdString(ConvertDeviceSoftwareVersionToStr(device.dwSoftwareVersion, device.dwSoftwareBuildDate));
    texts.encodeVersion = QString::fromStdString(
        ConvertDeviceDSPVersionToStr(device.dwDSPSoftwareVersion, device.dwDSPSoftwareBuildDate));
    texts.panelVersion = QStringLiteral("V%1").arg(device.dwPanelVersion);
    texts.hardwareVersion = QStringLiteral("0x%1").arg(device.dwHardwareVersion, 0, 16);
    return texts;
}

SFlowCardSetup InfoPageRules::Cards(const NET_DVR_NETWORK_BONDING& bonding, const NET_DVR_NETCFG_MULTI& cards) {
    return FlowCardSetup(bonding.bondingEnabled != 0, cards.nicCount);
}

NET_DVR_FLOW_TEST_PARAM InfoPageRules::FlowRequest(uint32_t card) {
    NET_DVR_FLOW_TEST_PARAM request;
    std::memset(&request, 0, sizeof(request));
    request.lCardIndex = card;
    request.dwInterval = kFlowInterval;
    return request;
}

QString InfoPageRules::UsageText(uint32_t kbps) {
    return QString::number(static_cast<double>(kbps) / 1024.0, 'f', 2) +
           QCoreApplication::translate("YKConfig::CDeviceConfig", " Mbps");
}

}  // namespace YKConfig
