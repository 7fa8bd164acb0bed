#ifndef YK_CONFIG_PAGES_STORAGE_CNFSSETTINGSRULES_H
#define YK_CONFIG_PAGES_STORAGE_CNFSSETTINGSRULES_H

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

#include "BasicCapability.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The network disk record and its searches without widgets:
// which rows the page shows, what a row reads and writes, what Apply
// refuses, the one-disk editor's credentials and the status tables of the
// NAS and IP SAN directory searches.
class CNFSSettingsRules {
public:
    // One table row as the cells hold it.
    struct SRow {
        QString address;  // empty for no server
        QString path;
        int type = 0;  // 0 NAS, 1 IP SAN
    };
    enum class ECell { None, Address, Path, Type };
    struct SRefusal {
        int row = -1;
        ECell cell = ECell::None;
        QString text;
        bool Refused() const { return cell != ECell::None; }
    };
    struct SSaveCheck {
        SRefusal refusal;    // stops the save
        SRefusal nasNotice;  // too many NAS rows: shown, but the save goes on
    };

    // The rows shown: the maximum when it is 1 to 8, otherwise the NAS and
    // IP SAN counts together, at most 8.
    static int RowCount(int maxDisks, int nasCount, int ipSanCount);
    // The record as its row shows it; "0.0.0.0" reads as no server.
    static SRow RowOf(const NET_DVR_SINGLE_NET_DISK_INFO& record);
    // The checks of Apply over the trimmed cells, in order; the first that
    // fails is the refusal. The NAS and IP SAN rows are counted only when
    // `countKinds` (the device declares no CIFS mount type).
    static SSaveCheck CheckSave(const std::vector<SRow>& rows, bool countKinds, int nasCount, int ipSanCount);
    // The row into its record; every other byte stays. Without the type
    // column's IP SAN choice the disk type is 0. A row that still reads as
    // its record does leaves the record as it is.
    static void Fill(const SRow& row, bool typeOffered, NET_DVR_SINGLE_NET_DISK_INFO& record);

    // What the page reads of the basic capability document.
    static bool DeclaresNasIdentification(const BasicCapability& ability);
    static bool DeclaresCifs(const BasicCapability& ability);
    static bool NeedsRebootAfterChange(const BasicCapability& ability);

    // The editor: the mount type byte and the CIFS credentials.
    struct SCredentials {
        int mountType = 0;  // 1 NFS, 2 CIFS, 0 none chosen
        QString userName;
        QString password;
    };
    static SCredentials CredentialsOf(const NET_DVR_SINGLE_NET_DISK_INFO& record);
    // The name and password are stored only for CIFS; NFS keeps what the
    // record held. Never more than the fields' 32 and 16 bytes.
    static void StoreCredentials(const SCredentials& credentials, NET_DVR_SINGLE_NET_DISK_INFO& record);
    // The bytes the edits take: the capability's maximum, but never more
    // than the record's field (a missing maximum means the field's width).
    static int UserNameLimit(const BasicCapability& ability);
    static int PasswordLimit(const BasicCapability& ability);
    // Whether the credential edits are on for a mount type: true for CIFS,
    // false for NFS; any other type leaves them as they are (-1).
    static int CredentialsEnabled(int mountType);

    // A search's address: the refusal text, empty when it may be searched.
    static QString SearchAddressRefusal(const QString& trimmed);
    // The 156-byte request: all zero but the address text at 0.
    static void FillSearchAddress(const QString& trimmed, BYTE (&field)[16]);

    // How a search goes on after one fetch.
    enum class EStep { Result, Again, Done, Exception, Failed };
    static EStep NasStep(long status);
    static EStep IpSanStep(long status);

    // One search run, the same for both kinds: `fetch` gives the status
    // and, for a result, the directory; a run that keeps answering "not
    // yet" is asked again only after `pause` (on the program's clock), so
    // it does not spin a core. The stop flag is read before every fetch.
    struct SSearchRun {
        std::function<long(QString* directory)> fetch;
        std::function<EStep(long)> step;
        std::function<void()> pause;
        QString exceptionText;
        QString failedText;
    };
    struct SSearchResult {
        QString error;
        QStringList directories;
        QStringList numbers;
    };
    static SSearchResult RunSearch(const SSearchRun& run, const std::atomic<bool>& stop);

    static QString NasExceptionText();
    static QString NasFailedText();
    static QString IpSanExceptionText();
    static QString IpSanFailedText();

    static const int kMaxRows = 8;
    static const int kAddressChars = 15;
    static const int kPathBytes = 128;
    static const int kUserNameBytes = 32;
    static const int kPasswordBytes = 16;
    static const int kNotYetPauseMs = 10;
};

}  // namespace YKConfig

#endif
