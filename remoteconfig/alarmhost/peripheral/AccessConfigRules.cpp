#include "peripheral/AccessConfigRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "alarmhost/AlarmGatewayConfig.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

namespace {

QString AccessText(const char* text) { return QCoreApplication::translate("YKConfig::AccessConfigWidget", text); }

}  // namespace

int AccessConfigRules::GatewayCount(const MinMaxAttributeElement& mobileGateNo) {
    if (!mobileGateNo.m_bCapable) {
        return 0;
    }
    return static_cast<int>(std::min<unsigned int>(mobileGateNo.m_nMax, NET_DVR_ALARMHOST_MAX_GATEWAYS));
}

SGatewayControls AccessConfigRules::Controls(const AlarmGatewayConfig& gateway,
                                             const MinMaxAttributeElement& mobileGateNo) {
    SGatewayControls controls;
    controls.gateways = GatewayCount(mobileGateNo);
    controls.enable = gateway.enabledConfig;
    controls.local = gateway.enabledLocal;
    controls.name = gateway.nameLen.m_bCapable;
    // The field holds 32 bytes: a larger maximum would let the operator
    // type what Apply cuts off.
    controls.nameBytes = static_cast<int>(
        std::min<unsigned int>(gateway.nameLen.m_nMax, static_cast<unsigned int>(sizeof(NET_DVR_GATEWAY_CFG::byName))));
    controls.delay = gateway.delayTime.m_bCapable;
    controls.delayMin = static_cast<int>(gateway.delayTime.m_nMin);
    controls.delayMax = static_cast<int>(gateway.delayTime.m_nMax);
    controls.lockModes = LockModes(gateway.lockWorkMode.m_options);
    return controls;
}

std::vector<SGatewayOption> AccessConfigRules::LockModes(const std::vector<std::string>& tokens) {
    std::vector<SGatewayOption> modes;
    for (const std::string& token : tokens) {
        if (token == "setUpEnabled") {
            modes.push_back(
                {AccessText(QT_TRANSLATE_NOOP("YKConfig::AccessConfigWidget", "Setup Enabled")), kSetupEnabled});
        } else if (token == "interruptEnabled") {
            modes.push_back({AccessText(QT_TRANSLATE_NOOP("YKConfig::AccessConfigWidget", "Interrupt Enabled")),
                             kInterruptEnabled});
        }
    }
    return modes;
}

SGatewayForm AccessConfigRules::View(const NET_DVR_GATEWAY_CFG& record) {
    SGatewayForm form;
    form.enabled = record.byEnable != 0;
    form.local = record.byLocalEnable != 0;
    form.name = DeviceFieldText(record.byName, true);
    form.delay = QString::number(record.wDelayTime);
    form.lockMode = record.byLockWorkMode;
    return form;
}

void AccessConfigRules::Store(NET_DVR_GATEWAY_CFG& record, const SGatewayForm& form, const SGatewayControls& shown) {
    if (shown.enable) {
        record.byEnable = form.enabled ? 1 : 0;
    }
    if (shown.local) {
        record.byLocalEnable = form.local ? 1 : 0;
    }
    if (shown.name) {
        StoreDeviceField(record.byName, form.name.trimmed(), true);
    }
    if (shown.delay) {
        bool number = false;
        const ushort delay = form.delay.trimmed().toUShort(&number, 10);
        record.wDelayTime = number ? delay : 0;
    }
    if (!shown.lockModes.empty()) {
        record.byLockWorkMode = static_cast<BYTE>(form.lockMode >= 0 ? form.lockMode : 0);
    }
}

void AccessConfigRules::Store(NET_DVR_GATEWAY_CFG& record, const SGatewayForm& form, const SGatewayControls& shown,
                              const SGatewayForm& asShown) {
    SGatewayControls touched = shown;
    touched.enable = shown.enable && form.enabled != asShown.enabled;
    touched.local = shown.local && form.local != asShown.local;
    touched.name = shown.name && form.name != asShown.name;
    touched.delay = shown.delay && form.delay != asShown.delay;
    if (form.lockMode == asShown.lockMode) {
        touched.lockModes.clear();
    }
    Store(record, form, touched);
}

QString AccessConfigRules::DelayHint(int minimum, int maximum) { return BuildInputToolTipStr(minimum, maximum); }

QString AccessConfigRules::NameRefusal(const SGatewayForm& form, const SGatewayControls& shown) {
    if (!shown.name || CanEncodeText(form.name.trimmed(), true)) {
        return QString();
    }
    return AccessText(QT_TRANSLATE_NOOP("YKConfig::AccessConfigWidget",
                                        "The gateway name contains characters the device cannot store."));
}

}  // namespace YKConfig
