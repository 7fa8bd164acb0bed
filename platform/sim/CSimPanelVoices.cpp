// An alarm panel's prompt voices: six numbered sound files that the client
// sends to the panel or fetches from it, walked as transfers of CSimTransfers.
#include <fstream>
#include <iterator>
#include <utility>

#include "CSimTransfers.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkConfigFile.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

// Appends the low `width` bytes of the value, least significant first, the order WAV fields use:
// 8000 with width 4 becomes 40 1F 00 00.
void PutLe(std::vector<uint8_t>& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A short tone, 8 kHz mono 8-bit PCM, whose length and pitch tell the
// voices apart.
std::vector<uint8_t> DemoVoice(int voice) {
    // Voice 1 gets 400 samples, or 50 ms; voice 2 gets 800, or 100 ms.
    const uint32_t samples = 400u * static_cast<uint32_t>(voice);
    std::vector<uint8_t> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // This size counts what follows the field: 4 bytes of WAVE, 24 of the format chunk, 8 of the
    // data header, then the samples.
    PutLe(wav, 36 + samples, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);     // PCM
    PutLe(wav, 1, 2);     // mono
    PutLe(wav, 8000, 4);  // samples a second
    PutLe(wav, 8000, 4);  // bytes a second
    PutLe(wav, 1, 2);     // block
    PutLe(wav, 8, 2);     // bits
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLe(wav, samples, 4);
    // The samples form a square wave. Voice 1 holds each level for 5 samples, giving 800 Hz;
    // higher voices sound lower. 8-bit PCM is unsigned around 0x80, so both levels lie equally far
    // from silence.
    const uint32_t half = 4u + static_cast<uint32_t>(voice);
    for (uint32_t i = 0; i < samples; ++i) {
        wav.push_back((i / half) % 2 == 0 ? 0xC0 : 0x40);
    }
    return wav;
}

}  // namespace

// Takes m_mutex itself, so a caller must not hold it.
bool CSimTransfers::PanelVoice(const std::string& device, int voice, std::vector<uint8_t>* bytes) {
    if (voice < 1 || voice > kPanelVoices || bytes == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto kept = m_voices.find(std::make_pair(device, voice));
    *bytes = kept != m_voices.end() ? kept->second : DemoVoice(voice);
    return true;
}

uint32_t CSimTransfers::StartVoice(int32_t login, bool toDevice, int voice, const char* path, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (voice < 1 || voice > kPanelVoices || path == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    STransfer transfer;
    if (toDevice) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return NET_DVR_FILEOPENFAIL;
        }
        // The whole file is read here, so the transfer does not depend on it afterwards.
        transfer.voiceBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        std::vector<uint8_t> bytes;
        // Called before the lock below, since PanelVoice locks the same non-recursive mutex.
        PanelVoice(desc.id, voice, &bytes);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one check after the
        // flush catches both.
        if (!out.flush()) {
            return NET_DVR_FILEOPENFAIL;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto& scripts = toDevice ? m_uploadScripts : m_downloadScripts;
    const auto script = scripts.find(desc.id);
    transfer.upload = toDevice;
    transfer.device = desc.id;
    transfer.voice = voice;
    transfer.start = CSimWorld::Instance().Clock().Now();
    // Without a script for the device the transfer keeps its default one.
    if (script != scripts.end()) {
        transfer.script = script->second;
    }
    *handle = m_nextHandle++;
    m_transfers.insert_or_assign(*handle, std::move(transfer));
    return 0;
}

}  // namespace kelosim
