// A recorder's compression capability document, every channel with six
// video streams of twelve resolutions each, read into the document beside
// one plain read of the same text by the capability reader. Each level of
// the document hands its elements' markup down, so the document costs a
// small multiple of the reader's pass; that multiple must not grow with the
// number of channels (a look-up that starts again from the first channel,
// or a list copied per entry, makes it grow at once). The counters give the
// ratio at 8 and at 64 channels, and their quotient.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "AudioVideoCompressInfo.h"
#include "CMarkupSTL.h"

namespace {

constexpr int kStreams = 6;
constexpr int kResolutions = 12;

std::string Stream(const char* tag, int number) {
    std::string out = std::string("<") + tag + ">";
    if (std::string(tag) == "SubChannelEntry") {
        out += "<index>" + std::to_string(number) + "</index>";
    }
    out +=
        "<VideoEncodeType><Range>1,10</Range><Default>1</Default></VideoEncodeType>"
        "<VideoEncodeEfficiency><Range>0,1</Range></VideoEncodeEfficiency><VideoCabac>1</VideoCabac>"
        "<VideoResolutionList>";
    for (int r = 0; r < kResolutions; ++r) {
        out += "<VideoResolutionEntry><Index>" + std::to_string(r + 1) + "</Index><Name>R" + std::to_string(r) +
               "</Name><Resolution>" + std::to_string(160 * (r + 1)) + "*" + std::to_string(90 * (r + 1)) +
               "</Resolution><VideoFrameRate>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,25"
               "</VideoFrameRate><VideoBitrate><Min>32</Min><Max>" +
               std::to_string(1024 * (r + 1)) + "</Max></VideoBitrate></VideoResolutionEntry>";
    }
    out +=
        "</VideoResolutionList><VideoFrameRate><Range>1,5,10,15,20,25</Range><Default>25</Default>"
        "</VideoFrameRate><VideoBitrate><Min>32</Min><Max>8192</Max><Default>2048</Default></VideoBitrate>"
        "<IntervalBPFrame><Range>0,2</Range></IntervalBPFrame><EFrame>1</EFrame>";
    return out + "</" + tag + ">";
}

std::string RecorderDocument(int channels) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><AudioVideoCompressInfo version=\"2.0\">"
        "<AudioCompressInfo><Audio><ChannelList>";
    for (int c = 1; c <= channels; ++c) {
        out += "<ChannelEntry><ChannelNumber>" + std::to_string(c) +
               "</ChannelNumber><MainAudioEncodeType><Range>1,2,6</Range><G711UAudioBitRate opt=\"64kbps\"/>"
               "</MainAudioEncodeType><AudioInType><Range>0,1</Range></AudioInType></ChannelEntry>";
    }
    out += "</ChannelList></Audio></AudioCompressInfo><VideoCompressInfo><ChannelList>";
    static_assert(kStreams == 6, "main, two sub streams, event, third and transcoding stream");
    for (int c = 1; c <= channels; ++c) {
        out += "<ChannelEntry><ChannelNumber>" + std::to_string(c) + "</ChannelNumber>" + Stream("MainChannel", 0) +
               "<SubChannelList>" + Stream("SubChannelEntry", 1) + Stream("SubChannelEntry", 2) + "</SubChannelList>" +
               Stream("EventChannel", 0) + Stream("Stream3", 0) + Stream("TranscodeStream", 0) + "</ChannelEntry>";
    }
    return out + "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
}

template <typename Work>
double BestSeconds(int rounds, Work work) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The document's time over the reader's, both at their best of the rounds.
double DocumentRatio(const std::string& text, int channels, int rounds, bool* complete) {
    const double reader = BestSeconds(rounds, [&text] {
        Kelo7310::CMarkupSTL markup(text);
        benchmark::DoNotOptimize(markup.FindElem());
    });
    const double document = BestSeconds(rounds, [&] {
        const Kelo7310::AudioVideoCompressInfo info(text);
        const auto& list = info.VideoCompressInfo.ChannelList;
        *complete = *complete && static_cast<int>(list.size()) == channels && list.back().SubChannelList.size() == 2u &&
                    static_cast<int>(list.back().Stream3.VideoResolutionList.size()) == kResolutions;
        benchmark::DoNotOptimize(list.data());
    });
    return document / reader;
}

void BM_CompressionDocumentOfARecorder(benchmark::State& state) {
    const std::string small = RecorderDocument(8);
    const std::string large = RecorderDocument(64);
    bool complete = true;
    double ratio8 = 0;
    double ratio64 = 0;
    for (auto _ : state) {
        ratio8 = DocumentRatio(small, 8, 24, &complete);
        ratio64 = DocumentRatio(large, 64, 3, &complete);
    }
    if (!complete) {
        state.SkipWithError("a channel, stream or resolution was not read");
        return;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(large.size()));
    state.counters["bytes_64"] = static_cast<double>(large.size());
    state.counters["ratio_to_reader_8"] = ratio8;
    state.counters["ratio_to_reader_64"] = ratio64;
    state.counters["ratio_64_over_8"] = ratio64 / ratio8;
}
BENCHMARK(BM_CompressionDocumentOfARecorder)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
