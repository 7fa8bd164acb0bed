/*
 * File transfers of the simulated devices: how uploads and downloads of
 * the long link progress. Part of the simctl control API (SimControl.h);
 * simctl::Reset() clears all of it.
 */
#ifndef SIMCTL_SIMTRANSFERCONTROL_H
#define SIMCTL_SIMTRANSFERCONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimControl.h"

namespace simctl {

struct TransferStep {
    int state;     // NET_DVR_TRANSFER_*: 1 done, 2 running, 3 failed...
    int progress;  // percent
};

// Uploads (or downloads) of the device started from now on answer their
// state polls with these steps (a failed state reports the data error 11,
// a broken link the receive error 9 through NET_DVR_GetLastError), the first from the start, the next one
// `stepMs` of the simulated clock later, and so on; the last step stays.
// An empty list restores the default: done at once, (1, 100). False for an
// unknown device.
SIMCTL_API bool SetTransferScript(const std::string& id, bool upload, const std::vector<TransferStep>& steps,
                                  int64_t stepMs = 100);
// Uploads and downloads started and not yet closed or stopped.
SIMCTL_API int OpenTransfers();

// An alarm panel's prompt voice files go by the same scripts: a voice sent
// to the panel (NET_DVR_StartDownloadFile, named from the panel's side)
// walks the upload script and becomes the panel's once it answers done; one
// fetched from it (NET_DVR_StartUploadFile) walks the download script, its
// file written at the start. The voice `voice` (1..6) the device holds now:
// a short WAV file of its own until one was sent; empty for another number
// or an unknown device.
SIMCTL_API std::vector<uint8_t> PanelVoice(const std::string& id, int voice);

// Wireless enterprise certificates (upload type 1): the kinds (0 CA
// certificate, 1 user certificate, 2 private key) whose upload the device
// finished, in ascending order. A file that does not read as what its kind
// names (a certificate, or a private key; PEM or PKCS#12) ends its upload
// failed (state 3) and is not kept.
SIMCTL_API std::vector<int> WifiCertificatesReceived(const std::string& id);
// The last WPS connect request (remote control 3220) the device took,
// 80 bytes; false when none came. The call log never holds it, as it carries
// the access point's PIN.
SIMCTL_API bool LastWpsConnect(const std::string& id, std::vector<uint8_t>* block);
// The device's web service certificate (kind 1) or certificate request
// (kind 2) as PEM, for a test to read with libcrypto; empty when the device
// holds none or is unknown. A device starts with a self-signed certificate
// for its address and no request; NET_DVR_StartDownload type 0 hands out
// the request, NET_DVR_UploadFile type 1 installs a certificate whose
// public key is the request's.
SIMCTL_API std::string CertificatePem(const std::string& id, int kind);

// One step of a disk format as the progress query answers it.
struct FormatStep {
    int percent = 0;
    int status = 0;      // 0 formatting, 1 done, 2 failed, any other: the device's own
    bool fails = false;  // the progress query itself fails during this step
};
// Formats of that disk (numbered from 0) of the device started from now on
// answer their progress queries with these steps, the first from the start,
// the next `stepMs` of the simulated clock later, and so on; the last step
// stays. A format that answers status 1 leaves its disk empty. An empty
// list restores the default: an even run to done in 10 s. False for an
// unknown device.
SIMCTL_API bool SetFormatScript(const std::string& id, int disk, const std::vector<FormatStep>& steps,
                                int64_t stepMs = 1000);
// Format handles handed out and not yet given back.
SIMCTL_API int OpenFormatHandles();

// One step of a mail test as its progress query answers it.
struct EmailTestStep {
    uint32_t state = 0;  // 0 sending, 100 sent, any other: failed
    bool fails = false;  // the progress query itself fails during this step
    // With a failed state (neither 0 nor 100): the error NET_DVR_GetLastError
    // reports for it afterwards, 0 when the device gives no reason.
    uint32_t reason = 0;
};
// Mail tests of the device started from now on answer their progress
// queries with these steps, the first from the start, the next `stepMs` of
// the simulated clock later, and so on; the last step stays. An empty list
// restores the default: sending (0) for two seconds, then sent (100). False
// for an unknown device.
SIMCTL_API bool SetEmailTestScript(const std::string& id, const std::vector<EmailTestStep>& steps,
                                   int64_t stepMs = 1000);
// Mail tests started and not yet stopped.
SIMCTL_API int OpenEmailTests();
// The e-mail block (read command 1012) the device held when its last mail
// test started, so a test sees which settings the mail went out with; false
// when it never ran one.
SIMCTL_API bool LastEmailTestBlock(const std::string& id, std::vector<uint8_t>* block);

}  // namespace simctl

#endif
