#include "preview/CStreamPtzRules.h"

#include <QCoreApplication>

#include <string>

namespace YKConfig {

namespace {

// The page's own words, translated where the page's texts are.
QString PtzRulesText(const char* text) { return QCoreApplication::translate("YKConfig::CStreamConfig", text); }

using SPtzOption = KELO_CORE_NS::PtzLineOption;

// The shared table's words, listed here so that they are translated where
// the page's texts are.
[[maybe_unused]] const char* const kPtzOptionWords[] = {
    QT_TRANSLATE_NOOP("YKConfig::CStreamConfig", "None"), QT_TRANSLATE_NOOP("YKConfig::CStreamConfig", "Odd"),
    QT_TRANSLATE_NOOP("YKConfig::CStreamConfig", "Even"), QT_TRANSLATE_NOOP("YKConfig::CStreamConfig", "Software"),
    QT_TRANSLATE_NOOP("YKConfig::CStreamConfig", "Hardware")};

const std::vector<SPtzOption>& PtzOptions(CStreamPtzRules::ECombo combo) {
    return KELO_CORE_NS::PtzLineOptions(static_cast<KELO_CORE_NS::PtzLineCombo>(combo));
}

QString PtzOptionText(const SPtzOption& option) {
    return option.translated ? PtzRulesText(option.text) : QString::fromLatin1(option.text);
}

const KELO_CORE_NS::OptElement& PtzEntryList(const KELO_CORE_NS::RS485Entry& entry, CStreamPtzRules::ECombo combo) {
    switch (combo) {
        case CStreamPtzRules::kBaudRate:
            return entry.baudRate;
        case CStreamPtzRules::kDataBit:
            return entry.dataBit;
        case CStreamPtzRules::kStopBit:
            return entry.stopBit;
        case CStreamPtzRules::kParity:
            return entry.parity;
        default:
            return entry.flowcontrol;
    }
}

}  // namespace

CStreamPtzRules::Items CStreamPtzRules::DefaultItems(ECombo combo) {
    Items items;
    const std::vector<SPtzOption>& options = PtzOptions(combo);
    for (size_t value = 0; value < options.size(); ++value) {
        items.push_back(Item{PtzOptionText(options[value]), static_cast<int>(value)});
    }
    return items;
}

CStreamPtzRules::Line CStreamPtzRules::FromCapability(const KELO_CORE_NS::SerialAbility& serial) {
    Line line;
    if (serial.rs485.entries.empty() || !serial.rs485.entries.front().m_bCapable) {
        return line;
    }
    const KELO_CORE_NS::RS485Entry& entry = serial.rs485.entries.front();
    line.fromCapability = true;
    for (int combo = 0; combo < kComboCount; ++combo) {
        const std::vector<SPtzOption>& options = PtzOptions(static_cast<ECombo>(combo));
        for (const std::string& offered : PtzEntryList(entry, static_cast<ECombo>(combo)).m_options) {
            for (size_t value = 0; value < options.size(); ++value) {
                if (offered == options[value].option) {
                    // Baud rates, data and stop bits show the device's own word.
                    const QString text =
                        options[value].translated ? PtzOptionText(options[value]) : QString::fromStdString(offered);
                    line.items[combo].push_back(Item{text, static_cast<int>(value)});
                    break;
                }
            }
        }
    }
    if (entry.decoderAddress.m_bCapable) {
        line.addressRange = true;
        line.addressMin = entry.decoderAddress.m_nMin;
        line.addressMax = entry.decoderAddress.m_nMax;
    }
    return line;
}

QString CStreamPtzRules::DefaultAddressToolTip() { return PtzRulesText("PTZ address ranges from 0 to 255."); }

QString CStreamPtzRules::AddressToolTip(unsigned int minimum, unsigned int maximum) {
    return PtzRulesText("PTZ address ranges from %1 to %2").arg(minimum).arg(maximum);
}

bool CStreamPtzRules::LocksLine(const QString& protocol) {
    return protocol == QLatin1String("TAVRIN-C") || protocol == QLatin1String("PELCO-C");
}

int CStreamPtzRules::ProtocolConfigId(int deviceType) {
    return deviceType == kStorageServerType ? kChannelProtocolId : kProtocolId;
}

bool CStreamPtzRules::HasScheduleTask(const KELO_CORE_NS::PTZAbility& ability) {
    return ability.scheduleTask.m_bCapable;
}

NET_DVR_DECODERCFG_V30 CStreamPtzRules::Saved(const NET_DVR_DECODERCFG_V30& read,
                                              const KELO_CORE_NS::PtzDecoderForm& form) {
    NET_DVR_DECODERCFG_V30 saved = read;
    KELO_CORE_NS::PtzDecoderFromForm(form, saved);
    return saved;
}

}  // namespace YKConfig
