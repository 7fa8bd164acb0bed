#ifndef YK_CONFIG_PAGES_NETWORK_CHTTPSCFGRULES_H
#define YK_CONFIG_PAGES_NETWORK_CHTTPSCFGRULES_H

#include <string>

#include <QString>

#include "CTransferPoll.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The certificate dialog's edits at Apply, as typed.
struct SCertificateInput {
    bool selfSigned = true;
    QString country;
    QString commonName;
    QString password;
    QString state;
    QString locality;
    QString organization;
    QString unit;
    QString email;
    QString validity;
};

// The edit a refusal of the dialog points at.
enum class ECertificateField {
    None,
    Country,
    CommonName,
    Validity,
    Email,
    Password,
    State,
    Locality,
    Organization,
    Unit,
};

struct SCertificateRefusal {
    ECertificateField field = ECertificateField::None;
    QString message;
    bool Refused() const { return field != ECertificateField::None; }
};

// What the page knows of one of the device's certificates: the device
// holds it (its record as read or made), holds none, or it is not known,
// as its read failed. An unread certificate may be on the device: nothing
// that would make, install over or remove it is offered until a read of it
// succeeds.
enum class ECertState { Absent, Present, Unread };

// Which of the page's certificate buttons are enabled; each path picker
// follows its transfer's button.
struct SHttpsButtons {
    bool createSelfSigned = false;
    bool removeSelfSigned = false;
    bool createRequest = false;
    bool removeRequest = false;
    bool download = false;
    bool upload = false;
};

// The HTTPS page and its certificate dialog without widgets: the service
// record, the certificate record both share, what the page
// shows of a certificate, its button states and its file filters.
class CHTTPSCfgRules {
public:
    // The switch as shown: 0 off, 1 on; any other byte leaves the box as it
    // was (-1).
    static int EnabledState(const NET_DVR_HTTPS_CFG& record);
    static QString Port(const NET_DVR_HTTPS_CFG& record);
    // The refusal of a port edit at Apply, empty when the port is 1 to
    // 65535: an empty edit would leave the service on port 0, unreachable.
    static QString CheckPort(const QString& port);
    // What a save writes: the switch and the port; every other byte stays.
    static void Store(bool enabled, const QString& port, NET_DVR_HTTPS_CFG& record);
    // As Store, for what the operator changed from what the page showed
    // (`shownEnabled`, `shownPort`); the others keep the device's bytes,
    // also a switch of 2.
    static void Store(bool enabled, const QString& port, bool shownEnabled, const QString& shownPort,
                      NET_DVR_HTTPS_CFG& record);

    // The dialog's checks in its order (country, host name, the texts the
    // device code page cannot hold, validity, e-mail), writing the record as they pass: a refused e-mail leaves the
    // fields before it written, as the next attempt writes them again.
    static SCertificateRefusal Fill(const SCertificateInput& input, NET_DVR_CERT_INFO& record);

    // The parameter that names one of the web service's certificates.
    static NET_DVR_CERT_PARAM Param(int kind);

    // "Subject: C: ..." or "Issuer: C: ...": the optional names only when
    // set, the host name always, the e-mail only when not empty.
    static QString NameLine(const QString& lead, const NET_DVR_CERT_NAME& name);
    // "Validity: start ~ end"; an invalid date or time gives an empty text.
    static QString ValidityLine(const NET_DVR_CERT_INFO& info);
    // The installed certificate's subject, issuer and validity lines.
    static QString InstalledText(const NET_DVR_CERT_INFO& info);
    static QString SubjectLine(const NET_DVR_CERT_INFO& info);

    // What a certificate read tells of the certificate: the hub's result
    // (0 read, -1 the call failed or was never made, any other value its
    // item failed) and the code of the failure. Only a call the device
    // refused as a failed operation says it has no such certificate; any
    // other failure leaves it unknown, as it may still be on the device.
    static ECertState ReadState(int read, DWORD failure);

    // The buttons by what the device holds of the installed certificate and
    // the request, and whether HTTPS was on when the page was shown.
    static SHttpsButtons Buttons(ECertState installed, ECertState request, bool httpsOn);

    // What a transfer's state call answered (the SDK's transfer states, -1
    // when the call itself failed) means for the transfer: anything but
    // done or running ends it as failed, told.
    static ETransferEnd TransferEnd(LONG state);
    // After an upload that did not end done the device may still hold the
    // certificate sent: the certificates are read again rather than offered
    // as before.
    static bool RereadAfterUpload(ETransferEnd end) {
        return end != ETransferEnd::Done && end != ETransferEnd::Running;
    }
    // How long a transfer may stand still before it is given up.
    static constexpr uint64_t kTransferStallMs = 30000;

    // The pickers' filter before the capability is known.
    static QString DefaultFilter();
    // The upload filter (one, with every file type) and the download
    // filters (one per file type) from the capability's file types; false,
    // both untouched, when the document was not read or lists none.
    static bool Filters(const NetAppAbility& capability, QString* upload, QString* download);

    // The refusal of a transfer's path, empty when it may go: a path of
    // blanks is no path, and one the local code page cannot carry whole (a
    // zero character, a character the code page lacks) would have the SDK
    // read or write another file. `local` receives the carried path.
    static QString CheckPath(const QString& path, std::string* local);

    static constexpr int kInstalled = NET_DVR_CERT_KIND_INSTALLED;
    static constexpr int kRequest = NET_DVR_CERT_KIND_REQUEST;
    static constexpr int kMinDays = 1;
    static constexpr int kMaxDays = 5000;
};

}  // namespace YKConfig

#endif
