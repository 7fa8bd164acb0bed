#ifndef YK_CONFIG_ACCESS_CSTREAMCFGBUSINESS_H
#define YK_CONFIG_ACCESS_CSTREAMCFGBUSINESS_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// What a device can encode, condensed for the ZHV server window's video
// quality page. Entries of -1 are empty slots; this service fills only the
// main-stream resolutions, frame rates and bit-rate bounds.
struct _tagIPCEncodeParameters {
    static constexpr int kEntries = 30;
    static constexpr int kNameSize = 32;

    int channelNumber;
    int mainEncodeTypes[kEntries];
    int subEncodeTypes[kEntries];
    int mainResolutions[kEntries];
    int subResolutions[kEntries];
    char mainResolutionNames[kEntries][kNameSize];
    char subResolutionNames[kEntries][kNameSize];
    int mainBitrateMin;  // kbit/s
    int mainBitrateMax;
    int subBitrateMin;
    int subBitrateMax;
    int mainFrameRates[kEntries];
    int subFrameRates[kEntries];

    // Channel 0, every code slot -1, names and bit-rate bounds 0: what a
    // reader sees where the device said nothing.
    void SetInitial();
};

// Direct, uncached per-channel settings of the ZHV server window: one SDK
// exchange per call, on the caller's thread. Keeps no state.
class CStreamCfgBusiness {
public:
    static constexpr DWORD kAbilityAnswerSize = 3u * 1024u * 1024u;

    // 0, or -1 for a negative login or channel, a missing record or an SDK
    // refusal; neither logged nor recorded. A failed read leaves `out` as it was.
    int GetCompressionParameters(int login, int channel, NET_DVR_COMPRESSIONCFG_V30* out);
    int SetCompressionParameters(int login, int channel, NET_DVR_COMPRESSIONCFG_V30* in);

    // Asks for the whole encoding ability document and condenses the main
    // stream of its first channel entry into `out`, which is overwritten in
    // every case (the initial record when the request fails). 0 when the
    // document came, -1 when the request failed (logged, error recorded).
    // The request covers the whole device: the channel is not used.
    int GetIPCEncodeParameters(int login, int channel, _tagIPCEncodeParameters* out);

    // Fills the main-stream fields from the document; what the document lacks
    // keeps its value. Elements are looked up forward only: resolutions,
    // then frame rates, then bit rates, Min before Max.
    void ParseIPCEncodeInfo(const QString& document, _tagIPCEncodeParameters& record);

    // The numbers of a comma-separated list into `values`, as long as each is
    // from 0 to limit - 1.
    void PraseStrIndex(const QString& text, int* values, int limit);
};

}  // namespace YKConfig

#endif
