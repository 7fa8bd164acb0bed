#ifndef KELO_MODULE_PUBLIC_STREAMENCODETEXT_H
#define KELO_MODULE_PUBLIC_STREAMENCODETEXT_H

// The texts of a stream's encoding codes as the encoding pages show them:
// resolution names by video standard, frame rates, fixed bitrates, the audio
// rate options and the recording size a bitrate fills in a day. Both
// binaries build them (the library's encoding page and the program's camera
// quality page read the same device codes). They keep their own readings of
// the codes beside StreamCfgConvert's, which serve other pages.

#include <cstdint>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

class StreamEncodeText {
    Q_DECLARE_TR_FUNCTIONS(StreamEncodeText)

public:
    StreamEncodeText() = delete;

    // Highest fixed bitrate index; every index above it or below 1 is unknown.
    static constexpr int kBitrateIndexCount = 27;

    // The name of a resolution code; nine codes name the PAL size or the
    // other one. "Unknown" for a code the table lacks.
    static QString TransResolutionByValue(int code, bool pal);
    // The text of a frame-rate code; `fps` takes its frames per second for
    // the codes 0 to 28 only (0 for the full frame rate), an unknown code
    // gives an empty text and leaves it alone.
    static QString GetFramerateByValue(int code, float& fps);
    // kbit/s of a fixed bitrate index 1 to 27; 0 for any other.
    static int GetBitrateValueByIndex(int index);
    // "<kbit/s> Kbps" in the library, "<kbit/s>Kbps" in the program, as
    // each binary has always shown it; an unknown index leaves the number
    // out.
    static QString GetBitrateTextByIndex(int index);
    // A bitrate word that is no index: bit 31 set and the kbit/s in bits 10
    // to 30.
    static uint32_t CustomBitrateWord(int kbps);
    static int CustomBitrateKbps(uint32_t word);
    static bool IsCustomBitrateWord(uint32_t word) { return (word & 0x80000000u) != 0; }
    // The audio rate code of a capability option ("default", "8kbps" ...
    // "192kbps"); -1 for anything else, compared exactly.
    static int AudioAbility2Int(const std::string& option);
    // Gigabytes a day at `kbps`, in single precision; at least 0.1 for any
    // positive rate.
    static float RecordSizePerDay(int kbps);
    // The same as the label shows it: "%3.1fG".
    static QString RecordSizePerDayText(int kbps);

    // The device grades picture quality 0 (best) to 5; the pages offer
    // three ranks, 3 the best. Values outside the scale show the middle.
    static int QualityToUiRank(int quality);
    static int GetSDKQualityValueFromUiRank(int rank);
    // The value a rank stands for keeps the device's finer grade next to
    // it, so showing and saving a rank alone changes nothing.
    static int GetQualityParam(int stored, int fromRank) {
        return stored - fromRank >= -1 && stored - fromRank <= 1 ? stored : fromRank;
    }
};

}  // namespace KELO_CORE_NS

#endif
