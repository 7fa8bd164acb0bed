/*
 * Simulates a device's file transfers, disk formats and email tests without any worker thread:
 * starting one stores the simulated clock's time and a copy of the device's script, and each
 * progress query works out the current step from the time elapsed since then. Checks and file work
 * happen at the start, while lasting effects such as installing a certificate or marking a disk
 * formatted wait for a query that sees the end state. An operation that nobody queries therefore
 * leaves those effects undone. The records, scripts and the one handle counter are shared under
 * m_mutex, and a record stays until it is closed or everything is cleared.
 */
#include "CSimTransfers.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <fstream>
#include <iterator>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "CSimCertificates.h"
#include "CSimWorld.h"
#include "SimDeviceOps.h"
#include "SimIpcListImport.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkConfigFile.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkIpcList.h"
#include "xrnetsdk/NetSdkTransfer.h"

namespace kelosim {

namespace {

CSimWorld& TransferWorld() { return CSimWorld::Instance(); }

// A disk number that stands for all disks of the device, so StartFormat accepts it although it is
// no index into the disk list.
constexpr int32_t kTransferAllDisks = 0xFF;

bool TransferHasPath(const char* path) { return path != nullptr && path[0] != '\0'; }

// A certificate transfer names the request of the web service.
bool TransferNamesRequest(const void* data, uint32_t size) {
    // The exact size is checked first because the copy below reads a whole NET_DVR_CERT_PARAM from
    // the caller's memory.
    if (data == nullptr || size != sizeof(NET_DVR_CERT_PARAM)) {
        return false;
    }
    NET_DVR_CERT_PARAM param;
    std::memcpy(&param, data, sizeof(param));
    return param.dwSize == sizeof(param) && param.wCertFunc == NET_DVR_CERT_FUNC_HTTPS &&
           param.wCertType == NET_DVR_CERT_KIND_REQUEST;
}

// A wireless enterprise certificate: function 0 and one of its three kinds
// (0 CA certificate, 1 user certificate, 2 private key).
bool TransferNamesWifiCertificate(const void* data, uint32_t size, int* kind) {
    // `kind` is written only when the block matches, so the caller's own starting value survives a
    // false return.
    if (data == nullptr || size != sizeof(NET_DVR_CERT_PARAM)) {
        return false;
    }
    NET_DVR_CERT_PARAM param;
    std::memcpy(&param, data, sizeof(param));
    if (param.dwSize != sizeof(param) || param.wCertFunc != 0 || param.wCertType > 2) {
        return false;
    }
    *kind = param.wCertType;
    return true;
}

// A certificate (kinds 0 and 1) or a private key (kind 2), PEM or PKCS#12
// without a password, as the device's parser would take it.
bool TransferWifiCertificateReads(const char* path, int kind) {
    // Tries PEM first and PKCS#12 second. The kind decides what must be found: a private key for
    // 2, a certificate for 0 and 1, so a PEM file holding only a certificate does not pass as kind
    // 2.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        return false;
    }
    bool reads = false;
    // The memory BIO reads straight from `bytes` without copying, so the string has to outlive it.
    if (BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()))) {
        if (kind == 2) {
            if (EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr)) {
                EVP_PKEY_free(key);
                reads = true;
            }
        } else if (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
            X509_free(cert);
            reads = true;
        }
        BIO_free(bio);
    }
    if (reads) {
        return true;
    }
    // d2i_PKCS12 moves the pointer it is given past the parsed data, hence a separate variable
    // instead of the string's own pointer.
    const auto* der = reinterpret_cast<const unsigned char*>(bytes.data());
    PKCS12* p12 = d2i_PKCS12(nullptr, &der, static_cast<long>(bytes.size()));
    if (p12 == nullptr) {
        return false;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    if (PKCS12_parse(p12, "", &key, &cert, nullptr) == 1) {
        // A successful parse can still leave either pointer null when the container lacks that
        // part, so the one this kind needs is checked.
        reads = kind == 2 ? key != nullptr : cert != nullptr;
    }
    // Parsing hands both objects over to the caller. The free functions accept null, so one path
    // serves success and failure.
    EVP_PKEY_free(key);
    X509_free(cert);
    PKCS12_free(p12);
    return reads;
}

// Whether the client can open the file at `path`.
bool TransferReadable(const char* path) {
    // Only opening is tested; an empty file counts as readable.
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

}  // namespace

CSimTransfers& CSimTransfers::Instance() {
    static CSimTransfers transfers;
    return transfers;
}

// Checks the request, does the file work and only then registers the transfer, so `*handle` is set
// on success alone. Downloads write their file completely here; the steps reported later are
// progress on the simulated clock, not copying that is still going on.
uint32_t CSimTransfers::Start(int32_t login, bool upload, uint32_t type, const void* data, uint32_t size,
                              const char* path, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = TransferWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    const uint32_t configType = upload ? NET_DVR_UPLOAD_CONFIG_FILE : NET_DVR_DOWNLOAD_CONFIG_FILE;
    const uint32_t certificateType = upload ? NET_DVR_UPLOAD_SIGNED_CERT : NET_DVR_DOWNLOAD_CERT_REQUEST;
    const bool ipcList = !upload && type == NET_DVR_DOWNLOAD_IPC_CFG_FILE;
    // The accepted types depend on the direction: an upload type passed with `upload` false is
    // refused, and the IPC list exists only as a download.
    if (type != configType && type != certificateType && !ipcList) {
        return NET_DVR_NOSUPPORT;
    }
    if (ipcList) {
        if (!TransferHasPath(path)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        QByteArray list;
        if (!SimIpcListExport(desc.id, &list)) {
            return NET_DVR_NOSUPPORT;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(list.constData(), list.size());
        if (!out.flush()) {
            return NET_DVR_FILEOPENFAIL;
        }
    }
    int wifiKind = -1;
    const bool wifiCertificate =
        upload && type == certificateType && TransferNamesWifiCertificate(data, size, &wifiKind);
    // A certificate upload that does not name a wireless certificate falls through to this case
    // and must then name the web service's request, or it is a parameter error.
    const bool certificate = type == certificateType && !wifiCertificate;
    if (certificate && !TransferNamesRequest(data, size)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if ((data == nullptr || certificate || wifiCertificate) && !TransferHasPath(path)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // The device reads what arrived: a file that is not what its kind names
    // (or none at all) ends the upload failed rather than refusing it.
    const bool wifiFails = wifiCertificate && !TransferWifiCertificateReads(path, wifiKind);
    // Wireless certificates are left out here because an unreadable file has already set
    // `wifiFails`, which shows up as the end state of the transfer.
    if (upload && (data == nullptr || certificate) && !TransferReadable(path)) {
        return NET_DVR_FILEOPENFAIL;
    }
    STransfer transfer;
    if (certificate && upload) {
        std::ifstream in(path, std::ios::binary);
        transfer.signedCertificate = true;
        transfer.certificate.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The verdict uses the clock at the start but is only kept here. Start still succeeds, and
        // State reports the refusal once the script reaches its done step.
        transfer.refusal = CSimCertificates::Instance().CheckSigned(desc, clock, transfer.certificate);
    } else if (certificate) {
        if (const uint32_t error = CSimCertificates::Instance().WriteRequest(desc, clock, path)) {
            return error;
        }
    } else if (!upload && !ipcList) {
        // The file NET_DVR_GetConfigFile saves, so the plain import takes it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "KELOSIM-CONFIG " << desc.deviceType << "\n" << desc.id << "\n";
        // Writes are buffered, so the flush brings out a failed write; a file that could not be
        // opened fails here as well.
        if (!out.flush()) {
            return NET_DVR_FILEOPENFAIL;
        }
    }
    // Taken only after the file and certificate work, so queries on other transfers do not wait
    // for it.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto& scripts = upload ? m_uploadScripts : m_downloadScripts;
    const auto script = scripts.find(desc.id);
    transfer.upload = upload;
    transfer.device = desc.id;
    transfer.start = TransferWorld().Clock().Now();
    // The script is copied, so a later SetScript affects new transfers and leaves this one as it
    // is. Without a script the transfer keeps the defaults of STransfer.
    if (script != scripts.end()) {
        transfer.script = script->second;
    }
    if (wifiCertificate) {
        transfer.certKind = wifiFails ? -1 : wifiKind;
        // A wireless file that did not read gets its done steps turned into failed ones with the
        // percentage kept: (done, 100) becomes (failed, 100). The kind of -1 set above also keeps
        // State from recording it as installed.
        for (Step& step : transfer.script.steps) {
            if (wifiFails && step.first == NET_DVR_TRANSFER_DONE) {
                step = Step(NET_DVR_TRANSFER_FAILED, step.second);
            }
        }
    }
    *handle = m_nextHandle++;
    m_transfers.insert_or_assign(*handle, std::move(transfer));
    return 0;
}

// Returns the state of the current step, or -1 if the handle is unknown or belongs to the other
// direction or to the other side of the voice distinction. This is more than a read: the first
// query that sees the done state also carries out the transfer's effect, and `installed` keeps
// later queries from repeating it.
int CSimTransfers::State(int32_t handle, bool upload, uint32_t* progress, uint32_t* reason, bool voiceCall) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = m_transfers.find(handle);
    if (found == m_transfers.end() || found->second.upload != upload || (found->second.voice != 0) != voiceCall) {
        return -1;
    }
    STransfer& transfer = found->second;
    // A clock that was set back counts as no time elapsed, and a step length below 1 ms counts as
    // 1, which rules out a division by zero.
    const int64_t elapsed = std::max<int64_t>(0, TransferWorld().Clock().Now() - transfer.start);
    const int64_t stepMs = std::max<int64_t>(1, transfer.script.stepMs);
    // The last step holds for ever. With three steps of 500 ms, 1200 ms gives index 2, and 5000 ms
    // gives 10, capped to 2. The list must not be empty, which SetScript ensures by dropping empty
    // scripts.
    const size_t index = static_cast<size_t>(
        std::min<int64_t>(elapsed / stepMs, static_cast<int64_t>(transfer.script.steps.size()) - 1));
    const Step& step = transfer.script.steps[index];
    if (progress != nullptr) {
        *progress = static_cast<uint32_t>(step.second);
    }
    int state = step.first;
    uint32_t why = 0;
    if (state == NET_DVR_TRANSFER_DONE && transfer.signedCertificate) {
        // The device looks at the certificate once it has it whole.
        if (transfer.refusal == 0 && !transfer.installed) {
            // Runs at most once: success sets `installed`, and a failure leaves a nonzero refusal
            // that later queries report again.
            transfer.refusal = CSimCertificates::Instance().InstallSigned(transfer.device, transfer.certificate);
            transfer.installed = transfer.refusal == 0;
        }
        if (transfer.refusal != 0) {
            state = NET_DVR_TRANSFER_FAILED;
            why = transfer.refusal;
        }
    } else if (state == NET_DVR_TRANSFER_FAILED) {
        why = NET_DVR_NETWORK_ERRORDATA;
    } else if (state == NET_DVR_TRANSFER_NETWORK_BROKEN) {
        why = NET_DVR_NETWORK_RECV_ERROR;
    }
    if (reason != nullptr) {
        *reason = why;
    }
    // An uploaded voice replaces the one stored under the same device and voice number, and only
    // when its transfer is done.
    if (state == NET_DVR_TRANSFER_DONE && transfer.voice != 0 && transfer.upload && !transfer.installed) {
        transfer.installed = true;
        m_voices[std::make_pair(transfer.device, transfer.voice)] = transfer.voiceBytes;
    }
    if (state == NET_DVR_TRANSFER_DONE && transfer.certKind >= 0 && !transfer.installed) {
        // Set before the lock is released, so a second query arriving in between does not install
        // again.
        transfer.installed = true;
        // Copied because another thread may close the transfer after the unlock, which would leave
        // the `transfer` reference dangling.
        const std::string device = transfer.device;
        const int kind = transfer.certKind;
        // The world is asked outside the transfers' lock.
        lock.unlock();
        KeepWifiCertificate(device, kind);
    }
    return state;
}

// Adds one kind to the device's bit mask of wireless certificates, keeping the bits already set:
// kinds 0 and 2 together give 1 + 4 = 5. Called without m_mutex held.
void CSimTransfers::KeepWifiCertificate(const std::string& device, int kind) {
    std::vector<uint8_t> block;
    TransferWorld().ReadDeviceConfig(device, kSimWifiCertBlock, 0, &block);
    // Makes the block exactly four bytes, so a device with nothing stored yet starts from a mask
    // of 0.
    block.resize(4, 0);
    uint32_t bits = 0;
    std::memcpy(&bits, block.data(), 4);
    bits |= 1u << kind;
    std::memcpy(block.data(), &bits, 4);
    TransferWorld().WriteDeviceConfig(device, kSimWifiCertBlock, 0, block);
}

// Closing before the done state has been queried drops the transfer without its effect. The handle
// must match direction and voice just as in State.
uint32_t CSimTransfers::Close(int32_t handle, bool upload, bool voiceCall) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_transfers.find(handle);
    if (found == m_transfers.end() || found->second.upload != upload || (found->second.voice != 0) != voiceCall) {
        return NET_DVR_PARAMETER_ERROR;
    }
    m_transfers.erase(found);
    return 0;
}

uint32_t CSimTransfers::StartFormat(int32_t login, int32_t disk, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = TransferWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    // Comes before the number check, so a device without disks answers NET_DVR_NODISK even to a
    // request for all disks.
    if (desc.disks.empty()) {
        return NET_DVR_NODISK;
    }
    // With two disks, 0, 1 and 0xFF pass, while 2 is refused.
    if (disk != kTransferAllDisks && (disk < 0 || static_cast<size_t>(disk) >= desc.disks.size())) {
        return NET_DVR_ERRORDISKNUM;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *handle = m_nextHandle++;
    SFormat format;
    format.login = login;
    format.disk = disk;
    format.start = TransferWorld().Clock().Now();
    // The lookup uses the number as requested, so a script set for disk 0 does not apply to a
    // format of all disks.
    const auto script = m_formatScripts.find(std::make_pair(desc.id, disk));
    if (script != m_formatScripts.end()) {
        format.script = script->second;
    }
    m_formats[*handle] = format;
    return 0;
}

// Reports the disk, percentage and state of a format, where state 1 means finished and 0 still
// running in an unscripted run. The handle remains valid after the end until CloseFormat.
uint32_t CSimTransfers::FormatProgress(int32_t handle, int32_t* disk, int32_t* position, int32_t* state) {
    if (disk == nullptr || position == nullptr || state == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    int32_t login = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_formats.find(handle);
        if (found == m_formats.end()) {
            return NET_DVR_PARAMETER_ERROR;
        }
        const SFormat& format = found->second;
        const int64_t elapsed = std::max<int64_t>(0, TransferWorld().Clock().Now() - format.start);
        *disk = format.disk;
        // Without a script the percentage grows evenly over kFormatMs: half of it gives 50, and as
        // the division rounds down, 100 appears only once the full time has passed.
        if (format.script.steps.empty()) {
            *position = static_cast<int32_t>(std::min<int64_t>(100, elapsed * 100 / kFormatMs));
            *state = *position >= 100 ? 1 : 0;
        } else {
            const std::vector<FormatStep>& steps = format.script.steps;
            const int64_t index = std::min<int64_t>(static_cast<int64_t>(steps.size()) - 1,
                                                    elapsed / std::max<int64_t>(1, format.script.stepMs));
            const FormatStep& step = steps[static_cast<size_t>(index)];
            // A failing step leaves the handle open, so a later query can succeed once the clock
            // has moved on to another step. Position and state are not written.
            if (step.fails) {
                return NET_DVR_NETWORK_RECV_TIMEOUT;
            }
            *position = step.percent;
            *state = step.status;
        }
        // Kept for the call below, which runs after the lock is released.
        login = format.login;
    }
    if (*state == 1 && *disk != kTransferAllDisks) {
        // A formatted disk holds nothing any more.
        TransferWorld().MarkDiskFormatted(login, *disk);
    }
    return 0;
}

// Sets how formats of this disk started from now on proceed; running ones keep their copy. An
// empty list brings back the even progress over kFormatMs.
void CSimTransfers::SetFormatScript(const std::string& device, int32_t disk, std::vector<FormatStep> steps,
                                    int64_t stepMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto key = std::make_pair(device, disk);
    if (steps.empty()) {
        m_formatScripts.erase(key);
        return;
    }
    m_formatScripts[key] = SFormatScript{std::move(steps), stepMs};
}

uint32_t CSimTransfers::CloseFormat(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The number of erased entries tells whether the handle existed, so closing twice gives an
    // error the second time.
    return m_formats.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

int CSimTransfers::OpenFormats() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_formats.size());
}

// Starts a test and keeps the email settings the device has at this moment, so a caller can check
// later what the test ran with.
uint32_t CSimTransfers::StartEmailTest(int32_t login, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = TransferWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    std::vector<uint8_t> block;
    TransferWorld().ReadDeviceConfig(desc.id, NET_DVR_GET_EMAILCFG_V30, -1, &block);
    std::lock_guard<std::mutex> lock(m_mutex);
    *handle = m_nextHandle++;
    SEmailTest test;
    test.start = TransferWorld().Clock().Now();
    const auto script = m_emailTestScripts.find(desc.id);
    if (script != m_emailTestScripts.end()) {
        test.script = script->second;
    }
    m_emailTests[*handle] = test;
    // Stored per device rather than per handle: a newer test replaces the block, and StopEmailTest
    // leaves it in place.
    m_emailTestBlocks[desc.id] = std::move(block);
    return 0;
}

// Picks the step by elapsed time as State does, with the last step repeating. A failing step
// returns the timeout error and leaves both outputs untouched.
uint32_t CSimTransfers::EmailTestProgress(int32_t handle, uint32_t* state, uint32_t* reason) {
    if (state == nullptr || reason == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_emailTests.find(handle);
    if (found == m_emailTests.end()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const SEmailTest& test = found->second;
    // Must hold at least one step, since the index below is capped at the size minus one;
    // SetEmailTestScript never stores an empty list.
    const std::vector<EmailTestStep>& steps = test.script.steps;
    const int64_t elapsed = std::max<int64_t>(0, TransferWorld().Clock().Now() - test.start);
    const int64_t index =
        std::min<int64_t>(static_cast<int64_t>(steps.size()) - 1, elapsed / std::max<int64_t>(1, test.script.stepMs));
    const EmailTestStep& step = steps[static_cast<size_t>(index)];
    if (step.fails) {
        return NET_DVR_NETWORK_RECV_TIMEOUT;
    }
    *state = step.state;
    *reason = step.reason;
    return 0;
}

uint32_t CSimTransfers::StopEmailTest(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_emailTests.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

int CSimTransfers::OpenEmailTests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_emailTests.size());
}

void CSimTransfers::SetEmailTestScript(const std::string& device, std::vector<EmailTestStep> steps, int64_t stepMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (steps.empty()) {
        m_emailTestScripts.erase(device);
        return;
    }
    m_emailTestScripts[device] = SEmailTestScript{std::move(steps), stepMs};
}

// Returns false and leaves `block` alone if the device has started no test since the last Clear.
bool CSimTransfers::LastEmailTestBlock(const std::string& device, std::vector<uint8_t>* block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_emailTestBlocks.find(device);
    if (found == m_emailTestBlocks.end() || block == nullptr) {
        return false;
    }
    *block = found->second;
    return true;
}

// Uploads and downloads have separate scripts, so setting one direction leaves the other
// unchanged. An empty list returns the device to the default steps.
void CSimTransfers::SetScript(const std::string& device, bool upload, std::vector<Step> steps, int64_t stepMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& scripts = upload ? m_uploadScripts : m_downloadScripts;
    if (steps.empty()) {
        scripts.erase(device);
        return;
    }
    scripts[device] = SScript{std::move(steps), stepMs};
}

// Counts both directions, including transfers that have finished but were not closed.
int CSimTransfers::OpenTransfers() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_transfers.size());
}

// Drops running operations along with scripts and stored results, so queries on their old handles
// fail.
void CSimTransfers::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_uploadScripts.clear();
    m_downloadScripts.clear();
    m_transfers.clear();
    m_voices.clear();
    m_formats.clear();
    m_formatScripts.clear();
    m_emailTestScripts.clear();
    m_emailTests.clear();
    m_emailTestBlocks.clear();
    // Numbering restarts at 0, which makes 0 a valid handle and lets new operations receive
    // numbers that were in use before.
    m_nextHandle = 0;
}

}  // namespace kelosim
