#ifndef YK_CONFIG_PAGES_IMAGE_CIMAGEQUALITYAUDIO_H
#define YK_CONFIG_PAGES_IMAGE_CIMAGEQUALITYAUDIO_H

#include <functional>
#include <map>
#include <vector>

#include "AudioVideoCompressInfo.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CDevConfigUnify;

// The audio half of the encoding page: the channel's audio input record and
// its output volume. Each is read only when the channel's audio capability
// offers it, and its slot keeps whether the read came back, so a record the
// device did not give is never sent: Save sends only read records whose
// bytes changed, to the channel alone or copied to the chosen channels. The
// page shows and stores the values; the texts of its failures stay the
// page's.
class CImageQualityAudio {
public:
    CImageQualityAudio();

    // The records the entry offers.
    static bool InputOffered(const ChannelEntryOfAudio& entry);
    static bool OutputOffered(const ChannelEntryOfAudio& entry);

    // Forgets the last channel's records: both empty and unread.
    void Clear();
    // Reads the offered records of the channel from the hub's copies; false
    // when an offered one could not be read (the last error says why).
    bool Load(CDevConfigUnify* hub, int channel, const ChannelEntryOfAudio& entry);

    const NET_DVR_AUDIO_INPUT_PARAM& Input() const { return m_input.Get(); }
    const NET_DVR_AUDIOOUT_VOLUME& Output() const { return m_output.Get(); }
    void PutInput(const NET_DVR_AUDIO_INPUT_PARAM& record) { m_input.Put(record); }
    void PutOutput(const NET_DVR_AUDIOOUT_VOLUME& record) { m_output.Put(record); }
    bool InputRead() const { return m_input.WasRead(); }
    bool OutputRead() const { return m_output.WasRead(); }

    // What a save came to: whether a send to the channel failed, and the
    // channels a copy could not reach, with their error codes.
    struct SSaved {
        bool failed = false;
        std::map<int, int> copyFailures;
    };
    // Sends the offered, read records that changed. With no copy targets
    // each goes to the channel, and `sendFailed` is called at the first that
    // the device refuses, while its error is the last one; with targets each
    // is copied to `channels` (the targets and the channel).
    SSaved Save(const ChannelEntryOfAudio& entry, bool copying, const std::vector<int>& channels,
                const std::function<void()>& sendFailed);

private:
    CRecordSlot<AudioInputConfig> m_input;
    CRecordSlot<AudioOutputConfig> m_output;
};

}  // namespace YKConfig

#endif
