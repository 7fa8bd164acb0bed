#include "image/AtmFrameRules.h"

#include <cstdint>

#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

const char* const kAtmPacketContext = "YKConfig::CPacketSet";
const char* const kAtmTriggerContext = "YKConfig::CTriggerSet";
const char* const kAtmTransactionContext = "YKConfig::CTransactionSet";

QString AtmNumber(uint32_t value) { return QString::number(value); }

uint32_t AtmUnsigned(const QString& text) { return text.trimmed().toUInt(); }

// The validators keep these within a byte.
BYTE AtmByte(const QString& text) { return static_cast<BYTE>(text.trimmed().toUInt()); }

QString AtmTransactionText(const char* text) { return QCoreApplication::translate(kAtmTransactionContext, text); }

void AtmSetPosition(NET_DVR_ATM_OSD_POSITION& position, int x, int y) {
    position.byPositionMode = 1;
    position.dwPosX = static_cast<DWORD>(x);
    position.dwPosY = static_cast<DWORD>(y);
}

}  // namespace

int AtmFrameRules::CheckHex(const QString& text) {
    if (text.length() % 2 != 0) {
        return kHexOdd;
    }
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool digit = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
        if (!digit) {
            return kHexInvalid;
        }
    }
    return kHexOk;
}

QString AtmFrameRules::HexMessage(int result, const char* context) {
    switch (result) {
        case kHexOdd:
            return QCoreApplication::translate(context, "Hex must be even number, please input again.");
        case kHexInvalid:
            return QCoreApplication::translate(context, "Please input valid hex digit.");
        default:
            return QString();
    }
}

QString AtmFrameRules::FieldBytesText(const BYTE* field, size_t width) {
    return KELO_GUI_NS::DeviceFieldBytesText(field, width, true);
}

void AtmFrameRules::StoreFieldBytes(BYTE* field, size_t width, const QString& text) {
    KELO_GUI_NS::StoreDeviceFieldBytes(field, width, text.trimmed(), true);
}

// ---- packet ----

AtmFrameRules::SPacketForm AtmFrameRules::PacketForm(const NET_DVR_ATM_PACKET_IDENTIFY& identify,
                                                     const NET_DVR_ATM_PACKET_FILTER& filter) {
    SPacketForm form;
    form.startText = FieldText(identify.byStartCode);
    form.startHex = identify.byStartMode == 1;
    form.stopText = FieldText(identify.byStopCode);
    form.stopHex = identify.byStopMode == 1;
    form.filterOn = filter.byEnable == 1;
    form.filterText = FieldText(filter.byFilterText);
    form.filterHex = filter.byMode == 1;
    form.positionText = AtmNumber(filter.byFilterPos);
    return form;
}

AtmFrameRules::SPacketRefusal AtmFrameRules::CheckPacket(const SPacketForm& form) {
    const auto hex = [](const QString& text, EPacketField field) -> SPacketRefusal {
        const int result = CheckHex(text.trimmed());
        if (result == kHexOk) {
            return {};
        }
        return {field, HexMessage(result, kAtmPacketContext)};
    };
    if (form.startHex) {
        const SPacketRefusal refusal = hex(form.startText, EPacketField::Start);
        if (refusal.field != EPacketField::None) {
            return refusal;
        }
    }
    if (form.stopHex) {
        const SPacketRefusal refusal = hex(form.stopText, EPacketField::Stop);
        if (refusal.field != EPacketField::None) {
            return refusal;
        }
    }
    if (form.filterOn) {
        if (form.positionText.isEmpty()) {
            return {EPacketField::Position,
                    QCoreApplication::translate(kAtmPacketContext, "Position cannot be empty.")};
        }
        if (form.filterHex) {
            return hex(form.filterText, EPacketField::Filter);
        }
    }
    return {};
}

void AtmFrameRules::StorePacket(const SPacketForm& form, NET_DVR_ATM_PACKET_IDENTIFY& identify,
                                NET_DVR_ATM_PACKET_FILTER& filter) {
    identify.byStartMode = form.startHex ? 1 : 0;
    StoreText(identify.byStartCode, form.startText);
    identify.byStopMode = form.stopHex ? 1 : 0;
    StoreText(identify.byStopCode, form.stopText);
    filter.byEnable = form.filterOn ? 1 : 0;
    if (form.filterOn) {
        filter.byMode = form.filterHex ? 1 : 0;
        StoreText(filter.byFilterText, form.filterText);
        filter.byFilterPos = AtmByte(form.positionText);
    }
}

// ---- trigger ----

std::vector<AtmFrameRules::STriggerRow> AtmFrameRules::TriggerRows(const NET_DVR_ATM_TRIGGER_CHAN& trigger,
                                                                   const NET_DVR_IPPARACFG_V40& ip, int analogCount,
                                                                   int startChannel) {
    std::vector<STriggerRow> rows;
    const auto listed = [](int64_t channel) { return channel >= 1 && channel <= NET_DVR_ATM_TRIGGER_CHANNELS; };
    for (int k = 0; k < analogCount; ++k) {
        const int channel = k + 1;
        if (!listed(channel)) {
            break;
        }
        rows.push_back({QCoreApplication::translate(kAtmTriggerContext, "Analog ") +
                            QString::asprintf("%02d", k + 2 - startChannel),
                        channel, trigger.byTriggerChan[channel - 1] == 1});
    }
    for (int i = 0; i < NET_DVR_MAX_CHANNUM_V30; ++i) {
        if (ip.struStreamMode[i].uGetStream.struChanInfo.byIPID == 0) {
            continue;
        }
        const int64_t channel = static_cast<int64_t>(i) + ip.lStartDigitalChan;
        if (!listed(channel)) {
            continue;
        }
        rows.push_back(
            {QCoreApplication::translate(kAtmTriggerContext, "IP Camera ") + QString::asprintf("%02d", i + 1),
             static_cast<int>(channel), trigger.byTriggerChan[channel - 1] == 1});
    }
    return rows;
}

AtmFrameRules::SDelayForm AtmFrameRules::DelayForm(const NET_DVR_ATM_TRIGGER_CHAN& trigger) {
    if (trigger.byDelayEnable != 1) {
        return {};
    }
    return {true, AtmNumber(trigger.dwDelayTime)};
}

void AtmFrameRules::StoreTrigger(const std::vector<STriggerRow>& rows, const SDelayForm& delay,
                                 NET_DVR_ATM_TRIGGER_CHAN& trigger) {
    for (const STriggerRow& row : rows) {
        if (row.channel >= 1 && row.channel <= NET_DVR_ATM_TRIGGER_CHANNELS) {
            trigger.byTriggerChan[row.channel - 1] = row.checked ? 1 : 0;
        }
    }
    if (delay.enabled) {
        trigger.byDelayEnable = 1;
        trigger.dwDelayTime = AtmUnsigned(delay.text);
    } else {
        trigger.byDelayEnable = 0;
    }
}

// ---- transaction fields ----

AtmFrameRules::SFieldForm AtmFrameRules::PackageForm(const NET_DVR_ATM_PACKAGE_OTHERS& package) {
    SFieldForm form;
    const NET_DVR_ATM_PACKAGE_LOCATION& location = package.struPackageLocation;
    const NET_DVR_ATM_PACKAGE_LENGTH& length = package.struPackageLength;
    form.location = location.byLocationMode != 0 ? kFixedOffset : kTokenOffset;
    form.fixedOffset = AtmNumber(location.dwOffsetPos);
    form.token = FieldText(location.byToken);
    form.tokenHex = location.byTokenHex != 0;
    form.multiplier = AtmNumber(location.byMultiplierValue);
    form.extraLength = AtmNumber(location.byOffsetCode);
    form.length = length.byLengthMode == 0 ? kVariable : length.byLengthMode == 1 ? kFixed : kAuto;
    form.fixedLength = AtmNumber(length.dwFixLength);
    form.minLength = AtmNumber(length.dwMinLength);
    form.maxLength = AtmNumber(length.dwMaxLength);
    form.termination = FieldText(length.byEndCode);
    form.terminationHex = length.byEndHex != 0;
    form.lengthValue = AtmNumber(length.dwLengthLen);
    form.lengthPosition = AtmNumber(length.dwLengthPos);
    form.prefix = FieldText(package.byPrecedeText);
    return form;
}

AtmFrameRules::SFieldForm AtmFrameRules::ActionForm(const NET_DVR_ATM_PACKAGE_ACTION& action) {
    SFieldForm form;
    const NET_DVR_ATM_PACKAGE_LOCATION& location = action.struPackageLocation;
    form.location = location.byLocationMode != 0 ? kFixedOffset : kTokenOffset;
    form.fixedOffset = AtmNumber(location.dwOffsetPos);
    form.token = FieldText(location.byToken);
    form.tokenHex = location.byTokenHex != 0;
    form.multiplier = AtmNumber(location.byMultiplierValue);
    form.extraLength = AtmNumber(location.byOffsetCode);
    form.prefix = FieldText(action.byPrecedeText);
    form.actionCode = FieldText(action.byActionCode);
    form.actionHex = action.byActionCodeHex != 0;
    return form;
}

namespace {

void AtmStoreLocation(const AtmFrameRules::SFieldForm& form, NET_DVR_ATM_PACKAGE_LOCATION& location) {
    if (form.location == AtmFrameRules::kFixedOffset) {
        location.byLocationMode = 1;
        location.dwOffsetPos = AtmUnsigned(form.fixedOffset);
        return;
    }
    location.byLocationMode = 0;
    location.byTokenHex = form.tokenHex ? 1 : 0;
    AtmFrameRules::StoreText(location.byToken, form.token);
    location.byMultiplierValue = AtmByte(form.multiplier);
    location.byOffsetCode = AtmByte(form.extraLength);
}

}  // namespace

void AtmFrameRules::StorePackage(const SFieldForm& form, NET_DVR_ATM_PACKAGE_OTHERS& package) {
    AtmStoreLocation(form, package.struPackageLocation);
    NET_DVR_ATM_PACKAGE_LENGTH& length = package.struPackageLength;
    if (form.length == kFixed) {
        length.byLengthMode = 1;
        length.dwFixLength = AtmUnsigned(form.fixedLength);
    } else if (form.length == kVariable) {
        length.byLengthMode = 0;
        length.dwMinLength = AtmUnsigned(form.minLength);
        length.dwMaxLength = AtmUnsigned(form.maxLength);
        length.byEndHex = form.terminationHex ? 1 : 0;
        StoreText(length.byEndCode, form.termination);
    } else {
        length.byLengthMode = 2;
        length.dwLengthLen = AtmUnsigned(form.lengthValue);
        length.dwLengthPos = AtmUnsigned(form.lengthPosition);
    }
    StoreText(package.byPrecedeText, form.prefix);
}

void AtmFrameRules::StoreAction(const SFieldForm& form, NET_DVR_ATM_PACKAGE_ACTION& action) {
    AtmStoreLocation(form, action.struPackageLocation);
    StoreText(action.byPrecedeText, form.prefix);
    action.byActionCodeHex = form.actionHex ? 1 : 0;
    StoreText(action.byActionCode, form.actionCode);
}

AtmFrameRules::SCheckResult AtmFrameRules::CheckWindowInfo(const SCheckSnapshot& form) {
    struct SEmptyRule {
        const SEntryState* state;
        EEntry entry;
        int tab;
        const char* message;
    };
    const SEmptyRule empties[] = {
        {&form.fixedOffset, EEntry::FixedOffset, kLocationTab, "Fixed offset cannot be empty."},
        {&form.multiplier, EEntry::Multiplier, kLocationTab, "Multiplier cannot be empty."},
        {&form.extraLength, EEntry::ExtraLength, kLocationTab, "Extra character len cannot be empty."},
        {&form.fixedLength, EEntry::FixedLength, kLengthTab, "Fixed cannot be empty."},
        {&form.minLength, EEntry::MinLength, kLengthTab, "Min cannot be empty."},
        {&form.maxLength, EEntry::MaxLength, kLengthTab, "Max cannot be empty."},
        {&form.lengthValue, EEntry::LengthValue, kLengthTab, "Length value cannot be empty."},
        {&form.lengthPosition, EEntry::LengthPosition, kLengthTab, "Position cannot be empty."},
    };
    for (const SEmptyRule& rule : empties) {
        if (rule.state->enabled && rule.state->text.isEmpty()) {
            return {rule.entry, rule.tab, AtmTransactionText(rule.message)};
        }
    }
    const auto hex = [](const QString& text, EEntry entry, int tab) -> SCheckResult {
        const int result = CheckHex(text);
        if (result == kHexOk) {
            return {};
        }
        return {entry, tab, HexMessage(result, kAtmTransactionContext)};
    };
    SCheckResult result;
    if (form.locationId == kTokenOffset && form.tokenHex &&
        (result = hex(form.token, EEntry::Token, kLocationTab)).entry != EEntry::None) {
        return result;
    }
    // The length entries are checked by their mode even while disabled for
    // a trade action: they still show the last package.
    if (form.lengthId == kVariable && form.terminationHex &&
        (result = hex(form.termination, EEntry::Termination, kLengthTab)).entry != EEntry::None) {
        return result;
    }
    if (form.mainType == kTradeAction && form.actionHex &&
        (result = hex(form.actionCode, EEntry::ActionCode, kOthersTab)).entry != EEntry::None) {
        return result;
    }
    if (form.minLength.enabled && form.maxLength.enabled &&
        form.minLength.text.trimmed().toInt() > form.maxLength.text.trimmed().toInt()) {
        return {EEntry::MaxLength, kNoTab, AtmTransactionText("Variable max value should not be less than min value.")};
    }
    return {};
}

// ---- picture positions ----

QRect AtmFrameRules::CardRect(const NET_DVR_ATM_PACKAGE_OTHERS& card) {
    const int left = static_cast<int>(card.struOsdPosition.dwPosX / 2);
    const int top = static_cast<int>(card.struOsdPosition.dwPosY / 2);
    return QRect(QPoint(left, top), QPoint(left + kRectWidth - 1, top + kRectHeight - 1));
}

QRect AtmFrameRules::InitialRect(const NET_DVR_ATM_PACKAGE_OTHERS& card) {
    return card.struOsdPosition.byPositionMode == 1 ? CardRect(card) : NullRect();
}

void AtmFrameRules::StorePositions(const QRect& rect, NET_DVR_ATM_PACKAGE_OTHERS& card,
                                   NET_DVR_ATM_PACKAGE_ACTION (&actions)[NET_DVR_ATM_TRADE_ACTIONS],
                                   NET_DVR_ATM_PACKAGE_OTHERS& amount, NET_DVR_ATM_PACKAGE_OTHERS& serial) {
    if (rect == NullRect()) {
        card.struOsdPosition.byPositionMode = 0;
        for (NET_DVR_ATM_PACKAGE_ACTION& action : actions) {
            action.struOsdPosition.byPositionMode = 0;
        }
        amount.struOsdPosition.byPositionMode = 0;
        serial.struOsdPosition.byPositionMode = 0;
        return;
    }
    const int x = 2 * rect.left();
    const int y = 2 * rect.top();
    AtmSetPosition(card.struOsdPosition, x, y);
    for (NET_DVR_ATM_PACKAGE_ACTION& action : actions) {
        AtmSetPosition(action.struOsdPosition, x, y + 32);
    }
    AtmSetPosition(amount.struOsdPosition, x, y + 64);
    AtmSetPosition(serial.struOsdPosition, x, y + 96);
}

int AtmFrameRules::PreviewChannel(const NET_DVR_ATM_TRIGGER_CHAN& trigger) {
    for (int n = 1; n <= NET_DVR_ATM_TRIGGER_CHANNELS; ++n) {
        if (trigger.byTriggerChan[n - 1] == 1) {
            return n;
        }
    }
    return 1;
}

QRegExp AtmFrameRules::PrefixPattern() {
    // The hyphen escaped: unescaped between "}" and "=" it would make a
    // reversed range that lets brackets, backslash and the pipe in.
    return QRegExp(QStringLiteral("^[0-9A-Za-z/:_.!@#$%^&*();'?,<>{}\\-=_`~]+$"), Qt::CaseSensitive);
}

}  // namespace YKConfig
