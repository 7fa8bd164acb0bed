#include "image/CImageQualityAudio.h"

#include "CDevConfigUnify.h"

namespace YKConfig {

CImageQualityAudio::CImageQualityAudio() : m_input(nullptr, -1), m_output(nullptr, -1) {}

bool CImageQualityAudio::InputOffered(const ChannelEntryOfAudio& entry) {
    return entry.AudioInType.m_bCapable || entry.AudioInVolume.m_bCapable;
}

bool CImageQualityAudio::OutputOffered(const ChannelEntryOfAudio& entry) {
    return entry.audioOutVolumeLevel.m_bCapable;
}

void CImageQualityAudio::Clear() {
    m_input = CRecordSlot<AudioInputConfig>(nullptr, -1);
    m_output = CRecordSlot<AudioOutputConfig>(nullptr, -1);
}

bool CImageQualityAudio::Load(CDevConfigUnify* hub, int channel, const ChannelEntryOfAudio& entry) {
    // Fresh slots: what an earlier channel read must never count for this
    // one, nor be sent to it.
    m_input = CRecordSlot<AudioInputConfig>(hub, channel);
    m_output = CRecordSlot<AudioOutputConfig>(hub, channel);
    bool read = true;
    if (InputOffered(entry)) {
        read = m_input.Read().ok();
    }
    if (OutputOffered(entry)) {
        read = m_output.Read().ok() && read;
    }
    return read;
}

CImageQualityAudio::SSaved CImageQualityAudio::Save(const ChannelEntryOfAudio& entry, bool copying,
                                                    const std::vector<int>& channels,
                                                    const std::function<void()>& sendFailed) {
    SSaved saved;
    bool told = false;
    const auto send = [&](auto& slot, bool offered) {
        if (!offered || !slot.WasRead()) {
            return;
        }
        if (!copying) {
            if (slot.Send().state == ESlotSend::Failed) {
                saved.failed = true;
                if (!told && sendFailed) {
                    told = true;
                    sendFailed();
                }
            }
            return;
        }
        slot.Stage();
        if (!slot.Changed()) {
            return;
        }
        for (const auto& failure : slot.CopyToWithError(channels)) {
            saved.copyFailures.insert(failure);
        }
    };
    send(m_input, InputOffered(entry));
    send(m_output, OutputOffered(entry));
    return saved;
}

}  // namespace YKConfig
