#include "ipc/CustomProtocolRules.h"

#include <cstring>

#include <QByteArray>
#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

QString CustomProtocolText(const char* text) {
    return QCoreApplication::translate("YKConfig::CIPCCustomProtocol", text);
}

// A field's bytes up to its first zero, never past its width.
template <size_t N>
QByteArray CustomProtocolBytes(const char (&field)[N]) {
    return QByteArray(field, static_cast<int>(qstrnlen(field, N)));
}

// The name as the record would hold it: a longer encoding keeps the whole
// characters that fit, so two names that are stored alike compare alike.
QByteArray CustomProtocolStoredName(const QString& name) {
    char stored[CustomProtocolRules::kNameBytes];
    StoreDeviceField(stored, name, true);
    return CustomProtocolBytes(stored);
}

CustomProtocolRules::SStream CustomProtocolStream(BYTE type, BYTE transport, WORD port, const char (&path)[256]) {
    CustomProtocolRules::SStream stream;
    stream.type = type;
    stream.transport = transport;
    stream.port = QString::number(port);
    stream.path = QString::fromUtf8(CustomProtocolBytes(path));
    return stream;
}

// Returns the port rather than writing it through a reference: the record is
// packed and its port words need not be aligned.
WORD CustomProtocolStoreStream(const CustomProtocolRules::SStream& stream, BYTE& type, BYTE& transport,
                               char (&path)[256]) {
    // The type lists offer RTSP alone.
    type = CustomProtocolRules::kRtsp;
    transport = static_cast<BYTE>(stream.transport == CustomProtocolRules::kNoItem ? CustomProtocolRules::kTransportAuto
                                                                                   : stream.transport);
    StoreDeviceField(path, stream.path.trimmed(), true);
    return static_cast<WORD>(CustomProtocolRules::PortValue(stream.port));
}

}  // namespace

std::vector<CustomProtocolRules::SItem> CustomProtocolRules::ProtocolItems() {
    std::vector<SItem> items;
    for (int index = 0; index < kProtocols; ++index) {
        items.push_back({CustomProtocolText("Custom ") + QString::number(index + 1), index});
    }
    return items;
}

std::vector<CustomProtocolRules::SItem> CustomProtocolRules::TypeItems() {
    return {{CustomProtocolText("RTSP"), kRtsp}};
}

std::vector<CustomProtocolRules::SItem> CustomProtocolRules::TransportItems() {
    return {{CustomProtocolText("Auto"), 0}, {CustomProtocolText("UDP"), 1}, {CustomProtocolText("RTP over RTSP"), 2}};
}

QString CustomProtocolRules::PathPattern() { return QStringLiteral("^[0-9A-Za-z/:_.]+$"); }

unsigned CustomProtocolRules::PortValue(const QString& port) {
    bool ok = false;
    const unsigned value = port.trimmed().toUShort(&ok);
    return ok ? value : 0;
}

CustomProtocolRules::SForm CustomProtocolRules::FormOf(const NET_DVR_CUSTOM_PROTOCAL& record) {
    SForm form;
    form.name = DeviceFieldText(record.sProtocalName, true);
    form.main = CustomProtocolStream(record.byMainProType, record.byMainTransType, record.wMainPort, record.sMainPath);
    form.subOn = record.dwEnableSubStream != 0;
    form.sub = CustomProtocolStream(record.bySubProType, record.bySubTransType, record.wSubPort, record.sSubPath);
    return form;
}

QString CustomProtocolRules::WarningText(int index, const QString& message) {
    return CustomProtocolText("Custom Protocol ") + QString::number(index + 1) + QStringLiteral(":") + message;
}

QString CustomProtocolRules::Check(const NET_DVR_CUSTOM_PROTOCAL* records, int index, const SForm& form) {
    const QString name = form.name.trimmed();
    if (name.isEmpty()) {
        return WarningText(index, CustomProtocolText("Protocol name cannot be empty."));
    }
    // Stored in a code page that lacks a character, the name or path would
    // reach the device with "?" in it.
    if (!CanEncodeText(name, true)) {
        return WarningText(index, CustomProtocolText("The protocol name contains characters the device cannot store."));
    }
    if (PortValue(form.main.port) == 0) {
        return WarningText(index, CustomProtocolText("Main stream port ranges from 1 to 65535."));
    }
    if (!CanEncodeText(form.main.path.trimmed(), true)) {
        return WarningText(index,
                           CustomProtocolText("The main stream path contains characters the device cannot store."));
    }
    if (!form.subOn) {
        return QString();
    }
    if (PortValue(form.sub.port) == 0) {
        return WarningText(index, CustomProtocolText("Sub stream port ranges from 1 to 65535."));
    }
    if (!CanEncodeText(form.sub.path.trimmed(), true)) {
        return WarningText(index,
                           CustomProtocolText("The sub stream path contains characters the device cannot store."));
    }
    const QByteArray stored = CustomProtocolStoredName(name);
    for (int other = 0; other < kProtocols; ++other) {
        if (other != index && CustomProtocolBytes(records[other].sProtocalName) == stored) {
            return WarningText(index, CustomProtocolText("Protocol name already exist."));
        }
    }
    return QString();
}

void CustomProtocolRules::Store(const SForm& form, NET_DVR_CUSTOM_PROTOCAL& record) {
    StoreDeviceField(record.sProtocalName, form.name.trimmed(), true);
    record.wMainPort =
        CustomProtocolStoreStream(form.main, record.byMainProType, record.byMainTransType, record.sMainPath);
    record.dwEnableSubStream = form.subOn ? 1 : 0;
    record.wSubPort = CustomProtocolStoreStream(form.sub, record.bySubProType, record.bySubTransType, record.sSubPath);
}

}  // namespace YKConfig
