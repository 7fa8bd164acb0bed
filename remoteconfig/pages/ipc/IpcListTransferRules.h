#ifndef YK_CONFIG_PAGES_IPC_IPCLISTTRANSFERRULES_H
#define YK_CONFIG_PAGES_IPC_IPCLISTTRANSFERRULES_H

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

#include "CTransferPoll.h"

namespace YKConfig {

// What the IP camera list import and export decide, without widgets: the
// checks of a path, the import's request, the lines of a record of rejected
// rows, and what each import state and download state does to the dialog.
// Texts are translated in the dialog's context.
class IpcListTransferRules {
public:
    IpcListTransferRules() = delete;

    static constexpr int kRequestSize = 292;
    static constexpr int kPathBytes = 256;  // the request's path field, terminator included
    static constexpr int kErrorRecordSize = 2304;
    static constexpr int kErrorEntries = 64;
    static constexpr int kErrorEntrySize = 36;

    enum class Path { Ok, Empty, TooLong };
    // `path` trimmed, and its encoding in the device code page: the bytes
    // decide, as the request holds 255 of them and a cut path names another
    // file.
    static Path CheckPath(const QString& path, const std::string& encoded);
    // The tooltip of a refused path; empty for Ok.
    static QString PathTip(bool import, Path verdict);

    // The import's request: the encoded path (at most 255 bytes, the rest
    // cut) zero-terminated and zero-padded, then 36 zero bytes.
    static QByteArray ImportRequest(const std::string& encoded);
    // The download's path: the same 256-byte field.
    static QByteArray ExportPath(const std::string& encoded);

    // The text of a rejected row's reason code; "Unknown error." for a
    // code the recorder may add later.
    static QString GetErrorReason(int code);
    // One "Row %1: %2\n" line per entry of the record whose row is not 0,
    // in entry order; a record shorter than 2304 bytes reads as zero-filled.
    static QString ErrorLines(const QByteArray& record);

    // Import states the dialog takes (1000 to 1005); others are dropped.
    static bool IsImportState(unsigned int state);
    struct ImportStep {
        bool ends = false;           // stop the busy dialog and the session
        bool collectErrors = false;  // restart the error collection and add the record's lines
        bool setLabel = false;
        QString label;
    };
    static ImportStep ForImportState(unsigned int state);

    struct ExportStep {
        bool ends = false;  // stop the busy dialog and the download
        bool setLabel = false;
        QString label;
        QString box;  // shown in an information box when not empty
    };
    // A download state: 2 polls on; any other ends the export, a failed
    // query and a state the SDK does not name as failed.
    static ExportStep ForDownloadState(int state);
    // How long an export may stand still before it is given up as failed.
    static constexpr uint64_t kExportStallMs = 30000;
};

}  // namespace YKConfig

#endif
