#ifndef KELOSIM_CSIMTRANSFERS_H
#define KELOSIM_CSIMTRANSFERS_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kelosim {

// File transfers of the simulated devices over the long link (uploads and
// downloads of the configuration file), disk formats and e-mail tests. Uploads and
// downloads walk a script of (state, progress) pairs on the simulated
// clock, one pair per step from their start, and keep the last pair.
// Operations return 0 or the SDK error.
class CSimTransfers {
public:
    using Step = std::pair<int, int>;  // state, percent

    static CSimTransfers& Instance();

    // Besides the configuration file, a device hands out its certificate
    // request (download type 0) and takes the certificate signed for it
    // (upload type 1), each named by a certificate parameter of the request.
    uint32_t Start(int32_t login, bool upload, uint32_t type, const void* data, uint32_t size, const char* path,
                   int32_t* handle);
    // The state of a transfer of that direction, with its progress; -1 for
    // a handle it does not know. A failed state (3 or 4) comes with its
    // reason: a refused certificate's, else the data or link error the
    // state stands for. An uploaded certificate is installed when its
    // transfer first answers done; one the device refuses ends in state 3.
    // `voiceCall`: the handle came from the prompt voice calls, which know
    // no other transfer's handle.
    int State(int32_t handle, bool upload, uint32_t* progress, uint32_t* reason = nullptr, bool voiceCall = false);
    uint32_t Close(int32_t handle, bool upload, bool voiceCall = false);

    // A panel's prompt voice file (CSimPanelVoices.cpp). Sent to the panel
    // (`toDevice`): the file at `path` is read now and becomes voice `voice`
    // when the transfer first answers done, so a failed one leaves the
    // voice as it was. Fetched: the voice is written to `path` at once. The
    // transfer walks the upload script (to the device) or the download
    // script, as the long link's do.
    uint32_t StartVoice(int32_t login, bool toDevice, int voice, const char* path, int32_t* handle);
    // Voice 1..kPanelVoices of a device: the bytes it was last sent, else
    // its demo voice, a short WAV file; false for another number.
    bool PanelVoice(const std::string& device, int voice, std::vector<uint8_t>* bytes);
    static constexpr int kPanelVoices = 6;

    uint32_t StartFormat(int32_t login, int32_t disk, int32_t* handle);
    uint32_t FormatProgress(int32_t handle, int32_t* disk, int32_t* position, int32_t* state);
    uint32_t CloseFormat(int32_t handle);
    // Format handles not given back yet.
    int OpenFormats();

    // A mail test notes the device's e-mail block at its start and walks the
    // device's script on the simulated clock, as formats do.
    uint32_t StartEmailTest(int32_t login, int32_t* handle);
    // A failed state comes with the device's reason (0: none given).
    uint32_t EmailTestProgress(int32_t handle, uint32_t* state, uint32_t* reason);
    uint32_t StopEmailTest(int32_t handle);
    // Mail test handles not stopped yet.
    int OpenEmailTests();
    struct EmailTestStep {
        uint32_t state = 0;   // 0 sending, 100 sent, other: failed
        bool fails = false;   // the progress query itself fails during this step
        uint32_t reason = 0;  // with a failed state: the error the SDK reports for it
    };
    // An empty list restores the default: sending for two seconds, then sent.
    void SetEmailTestScript(const std::string& device, std::vector<EmailTestStep> steps, int64_t stepMs);
    // The e-mail block the device held when its last mail test started;
    // false when it never ran one.
    bool LastEmailTestBlock(const std::string& device, std::vector<uint8_t>* block);

    // How the format of one disk of a device goes, step by step on the
    // simulated clock; without a script a format runs evenly to done.
    struct FormatStep {
        int percent = 0;
        int status = 0;      // 0 running, 1 done, 2 failed, other: the device's own
        bool fails = false;  // the progress query fails during this step
    };
    void SetFormatScript(const std::string& device, int32_t disk, std::vector<FormatStep> steps, int64_t stepMs);

    void SetScript(const std::string& device, bool upload, std::vector<Step> steps, int64_t stepMs);
    int OpenTransfers();
    void Clear();

    static constexpr int64_t kFormatMs = 10000;

private:
    struct SScript {
        std::vector<Step> steps{{1, 100}};
        int64_t stepMs = 100;
    };
    struct STransfer {
        bool upload = true;
        int64_t start = 0;
        SScript script;
        std::string device;
        bool signedCertificate = false;  // an upload of a certificate for the request
        std::string certificate;         // its file, installed once done
        uint32_t refusal = 0;            // why the device refuses that certificate
        bool installed = false;
        int certKind = -1;                // a wireless enterprise certificate upload: its kind
        int voice = 0;                    // a prompt voice transfer: its number
        std::vector<uint8_t> voiceBytes;  // a voice sent to the panel, kept once done
    };
    struct SFormatScript {
        std::vector<FormatStep> steps;
        int64_t stepMs = 1000;
    };
    struct SFormat {
        int32_t login = -1;
        int32_t disk = 0;
        int64_t start = 0;
        SFormatScript script;  // empty: the even run
    };

    struct SEmailTestScript {
        std::vector<EmailTestStep> steps{{0, false, 0}, {100, false, 0}};
        int64_t stepMs = 2000;
    };
    struct SEmailTest {
        int64_t start = 0;
        SEmailTestScript script;
    };

    // Notes a wireless enterprise certificate kind the device now holds.
    void KeepWifiCertificate(const std::string& device, int kind);

    std::mutex m_mutex;
    std::map<std::string, SEmailTestScript> m_emailTestScripts;
    std::map<int32_t, SEmailTest> m_emailTests;
    std::map<std::string, std::vector<uint8_t>> m_emailTestBlocks;
    std::map<std::string, SScript> m_uploadScripts;
    std::map<std::string, SScript> m_downloadScripts;
    std::map<int32_t, STransfer> m_transfers;
    std::map<std::pair<std::string, int>, std::vector<uint8_t>> m_voices;
    std::map<int32_t, SFormat> m_formats;
    std::map<std::pair<std::string, int32_t>, SFormatScript> m_formatScripts;
    int32_t m_nextHandle = 0;
};

}  // namespace kelosim

#endif
