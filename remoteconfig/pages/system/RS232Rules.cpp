#include "system/RS232Rules.h"

#include <QCoreApplication>

#include "OptElement.h"
#include "device/SerialAbility.h"

namespace YKConfig {

namespace {

struct SerialTokenRow {
    const char* token;
    unsigned code;
    const char* text;  // null: the token itself, untranslated
};

const std::vector<SerialTokenRow>& SerialTokenTable(RS232Rules::List list) {
    static const std::vector<SerialTokenRow> bitRate = {
        {"50", 0, nullptr},     {"75", 1, nullptr},     {"110", 2, nullptr},    {"150", 3, nullptr},
        {"300", 4, nullptr},    {"600", 5, nullptr},    {"1200", 6, nullptr},   {"2400", 7, nullptr},
        {"4800", 8, nullptr},   {"9600", 9, nullptr},   {"19200", 10, nullptr}, {"38400", 11, nullptr},
        {"57600", 12, nullptr}, {"76800", 13, nullptr}, {"115.2k", 14, nullptr}};
    static const std::vector<SerialTokenRow> dataBits = {
        {"5", 0, nullptr}, {"6", 1, nullptr}, {"7", 2, nullptr}, {"8", 3, nullptr}};
    static const std::vector<SerialTokenRow> stopBits = {{"1", 0, nullptr}, {"2", 1, nullptr}};
    static const std::vector<SerialTokenRow> parity = {
        {"none", 0, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "None")},
        {"odd", 1, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Odd")},
        {"even", 2, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Even")}};
    static const std::vector<SerialTokenRow> flow = {
        {"none", 0, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "None")},
        {"soft", 1, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Software")},
        {"hard", 2, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Hardware")}};
    static const std::vector<SerialTokenRow> mode = {
        {"narrowBand", 0, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Narrow Transmission")},
        {"console", 1, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Control Panel")},
        {"transparentChan", 2, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Transparent Channel")},
        {"inquestSensor", 3, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "PTZ Mode")},
        {"Alarm Box Mode", 4, QT_TRANSLATE_NOOP("YKConfig::CRS232Config", "Alarm Box Mode")}};
    switch (list) {
        case RS232Rules::List::BitRate:
            return bitRate;
        case RS232Rules::List::DataBits:
            return dataBits;
        case RS232Rules::List::StopBits:
            return stopBits;
        case RS232Rules::List::Parity:
            return parity;
        case RS232Rules::List::FlowControl:
            return flow;
        case RS232Rules::List::WorkMode:
            break;
    }
    return mode;
}

}  // namespace

std::vector<RS232Rules::Option> RS232Rules::Options(List list, const KELO_CORE_NS::OptElement& offered) {
    std::vector<Option> rows;
    const std::vector<SerialTokenRow>& table = SerialTokenTable(list);
    for (const std::string& token : offered.m_options) {
        for (const SerialTokenRow& row : table) {
            if (token == row.token) {
                rows.push_back({row.code, row.text == nullptr
                                              ? QString::fromLatin1(row.token)
                                              : QCoreApplication::translate("YKConfig::CRS232Config", row.text)});
                break;
            }
        }
    }
    return rows;
}

const KELO_CORE_NS::OptElement& RS232Rules::Offered(List list, const KELO_CORE_NS::SerialAbility& ability) {
    static const KELO_CORE_NS::RS232Entry none;
    const KELO_CORE_NS::RS232Entry& entry = ability.rs232.entries.empty() ? none : ability.rs232.entries.front();
    switch (list) {
        case List::BitRate:
            return entry.baudRate;
        case List::DataBits:
            return entry.dataBit;
        case List::StopBits:
            return entry.stopBit;
        case List::Parity:
            return entry.parity;
        case List::FlowControl:
            return entry.flowcontrol;
        case List::WorkMode:
            break;
    }
    return entry.workMode;
}

int RS232Rules::PortCount(const KELO_CORE_NS::SerialAbility& ability) {
    if (!ability.rs232.m_bCapable) {
        return 0;
    }
    const unsigned stated = ability.rs232.rs232Num;
    return static_cast<int>(stated > static_cast<unsigned>(kMaxPorts) ? kMaxPorts : stated);
}

QString RS232Rules::PortText(int port) { return QStringLiteral("COM ") + QString::number(port); }

unsigned RS232Rules::Code(List list, const NET_DVR_SINGLE_RS232& port) {
    switch (list) {
        case List::BitRate:
            return port.dwBaudRate;
        case List::DataBits:
            return port.byDataBit;
        case List::StopBits:
            return port.byStopBit;
        case List::Parity:
            return port.byParity;
        case List::FlowControl:
            return port.byFlowcontrol;
        case List::WorkMode:
            break;
    }
    return port.dwWorkMode;
}

void RS232Rules::StoreCode(List list, unsigned code, NET_DVR_SINGLE_RS232& port) {
    switch (list) {
        case List::BitRate:
            port.dwBaudRate = code;
            return;
        case List::DataBits:
            port.byDataBit = static_cast<BYTE>(code);
            return;
        case List::StopBits:
            port.byStopBit = static_cast<BYTE>(code);
            return;
        case List::Parity:
            port.byParity = static_cast<BYTE>(code);
            return;
        case List::FlowControl:
            port.byFlowcontrol = static_cast<BYTE>(code);
            return;
        case List::WorkMode:
            port.dwWorkMode = code;
            return;
    }
}

int RS232Rules::RowOf(const std::vector<Option>& rows, unsigned code) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RS232Rules::SendOutcome RS232Rules::Send(bool capabilitySaysReboot, const std::function<bool()>& modeChanged,
                                         const std::function<bool()>& send) {
    const bool changed = capabilitySaysReboot && modeChanged && modeChanged();
    SendOutcome outcome;
    outcome.sent = send && send();
    outcome.reboot = changed && outcome.sent;
    return outcome;
}

}  // namespace YKConfig
