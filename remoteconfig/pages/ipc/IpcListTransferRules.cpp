#include "ipc/IpcListTransferRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "xrnetsdk/NetSdkTransfer.h"

namespace YKConfig {

namespace {

QString IpcListText(const char* text) { return QCoreApplication::translate("YKConfig::CImportExportIPCConfig", text); }

QByteArray IpcListPathField(const std::string& encoded) {
    QByteArray field(IpcListTransferRules::kPathBytes, '\0');
    const size_t bytes = std::min(encoded.size(), static_cast<size_t>(IpcListTransferRules::kPathBytes - 1));
    std::memcpy(field.data(), encoded.data(), bytes);
    return field;
}

unsigned int IpcListWord(const QByteArray& record, int offset) {
    if (offset + 2 > record.size()) {
        return 0;
    }
    return static_cast<unsigned char>(record[offset]) | (static_cast<unsigned char>(record[offset + 1]) << 8);
}

}  // namespace

IpcListTransferRules::Path IpcListTransferRules::CheckPath(const QString& path, const std::string& encoded) {
    if (path.trimmed().isEmpty()) {
        return Path::Empty;
    }
    if (path.size() >= kPathBytes || encoded.size() > static_cast<size_t>(kPathBytes - 1)) {
        return Path::TooLong;
    }
    return Path::Ok;
}

QString IpcListTransferRules::PathTip(bool import, Path verdict) {
    switch (verdict) {
        case Path::Empty:
            return import ? IpcListText("Import file path cannot be empty.")
                          : IpcListText("Export file path cannot be empty.");
        case Path::TooLong:
            return import ? IpcListText("Import file path is too long.") : IpcListText("Export file path is too long.");
        case Path::Ok:
            break;
    }
    return QString();
}

QByteArray IpcListTransferRules::ImportRequest(const std::string& encoded) {
    QByteArray request = IpcListPathField(encoded);
    request.append(QByteArray(kRequestSize - kPathBytes, '\0'));
    return request;
}

QByteArray IpcListTransferRules::ExportPath(const std::string& encoded) { return IpcListPathField(encoded); }

QString IpcListTransferRules::GetErrorReason(int code) {
    switch (code) {
        case 0:
            return IpcListText("No error.");
        case 1:
            return IpcListText("IP camera number is error.");
        case 2:
            return IpcListText("IP camera number is duplicate.");
        case 3:
            return IpcListText("IP camera address or domain name is error.");
        case 4:
            return IpcListText("IP camera address or domain name is duplicate");
        case 5:
            return IpcListText("IP camera address conflict with local IP.");
        case 6:
            return IpcListText("the protocol is error.");
        case 7:
            return IpcListText("the management port is error.");
        case 8:
            return IpcListText("the device channel number is error.");
        case 9:
            return IpcListText("user name contains illegal characters.");
        case 10:
            return IpcListText("admin password contains illegal characters.");
        case 11:
            return IpcListText("transmission prototocol is error.");
        default:
            return IpcListText("Unknown error.");
    }
}

QString IpcListTransferRules::ErrorLines(const QByteArray& record) {
    QString lines;
    for (int entry = 0; entry < kErrorEntries; ++entry) {
        const int offset = entry * kErrorEntrySize;
        const unsigned int row = IpcListWord(record, offset);
        if (row == 0) {
            continue;
        }
        lines +=
            IpcListText("Row %1: %2\n").arg(row).arg(GetErrorReason(static_cast<int>(IpcListWord(record, offset + 2))));
    }
    return lines;
}

bool IpcListTransferRules::IsImportState(unsigned int state) { return state >= 1000 && state <= 1005; }

IpcListTransferRules::ImportStep IpcListTransferRules::ForImportState(unsigned int state) {
    ImportStep step;
    switch (state) {
        case 1000:
            step.label = IpcListText("Import succeed.");
            break;
        case 1001:
            step.setLabel = true;
            step.label = IpcListText("Importing...");
            return step;
        case 1002:
            step.collectErrors = true;
            return step;
        case 1003:
            step.label = IpcListText("Import exception.");
            break;
        case 1004:
            step.label = IpcListText("Language mismatches.");
            break;
        case 1005:
            step.label = IpcListText("Device type mismatches.");
            break;
        default:
            return step;
    }
    step.ends = true;
    step.setLabel = true;
    return step;
}

IpcListTransferRules::ExportStep IpcListTransferRules::ForDownloadState(int state) {
    ExportStep step;
    step.setLabel = true;
    switch (CTransferPoll::End(state)) {
        case ETransferEnd::Running:
            step.label = IpcListText("Exporting...");
            return step;
        case ETransferEnd::Done:
            step.label = IpcListText("Export succeed.");
            break;
        default:
            if (state == NET_DVR_TRANSFER_NETWORK_BROKEN) {
                step.label = IpcListText("Export exception.");
            } else {
                // A failed query or a state the SDK does not name ends it too:
                // nothing would ever end the poll otherwise.
                step.label = IpcListText("Export failed.");
                step.box = step.label;
            }
            break;
    }
    step.ends = true;
    return step;
}

}  // namespace YKConfig
