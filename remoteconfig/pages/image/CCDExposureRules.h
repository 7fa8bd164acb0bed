#ifndef YK_CONFIG_PAGES_IMAGE_CCDEXPOSURERULES_H
#define YK_CONFIG_PAGES_IMAGE_CCDEXPOSURERULES_H

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "CameraParaChannelEntry.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The exposure rules of the camera image page without widgets: the rows of
// the exposure time, iris and P-iris lists, the dome's iris, shutter and
// gain rows and the capture modes of a power-line frequency, and how a
// typed exposure time is checked and stored.
class CCDExposureRules {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CCDParam)

public:
    // One combo row: its text and the device value it carries.
    struct SRow {
        QString text;
        int value = 0;
    };
    using Rows = std::vector<SRow>;

    // The value of the "Customize" row: the time is the typed one.
    static constexpr int kCustomizeValue = 0;

    // True when the video output record says NTSC (byte 14 is 1); a record
    // that could not be read counts as PAL.
    static bool IsNtsc(bool read, const NET_DVR_VIDEOOUT_V30& videoOut);

    // The exposure time list as the sub-page shows it for the codes of an
    // ExposureSet, the user exposure bounds and the stored time.
    struct SExposureTimeForm {
        Rows rows;
        int current = -1;    // the row to select; -1 when there is none
        bool shown = false;  // false when no row results
        bool customize = false;
        QString fieldText;  // the typed-time field's text
        QString rangeTip;   // the field's tooltip when "Customize" exists
    };
    static SExposureTimeForm ExposureTimeForm(const std::vector<int>& codes, bool ntsc, const MinMaxElement& userSet,
                                              DWORD stored);
    // The time Apply stores for the current row's value: a fixed row's own
    // time, the typed number for "Customize" (0 when it is not a number).
    static DWORD ExposureTimeToStore(int rowValue, const QString& typed);
    // True when the typed time lies within the user exposure bounds.
    static bool CustomTimeInBounds(const QString& typed, const MinMaxElement& userSet);

    // Iris mode rows for values 0, 1, 2; P-iris mode rows for the words
    // "manual" and "automatic". Other entries give no row.
    static Rows IrisModeRows(const std::vector<int>& values);
    static Rows PIrisModeRows(const std::vector<std::string>& words);

    // The dome's rows. A scale of 0 counts as 1: the device never means a
    // division by zero.
    static int DomeScale(int multiple);
    static QString DomeIrisText(int value, int multiple);
    static Rows DomeIrisRows(const std::vector<int>& values, int multiple);
    // The shutter row of a code; false outside 0-49.
    static bool DomeShutterRow(int code, SRow* row);
    // The shutter codes to list: RangeN on NTSC when it holds any, else Range.
    static std::vector<int> DomeShutterCodes(const ShutterSet& shutters, bool ntsc);
    static Rows DomeGainRows(const std::vector<int>& values, int multiple);
    static QString DomeGainTip(int minimum, int maximum);

    // Power-line frequencies of the "Other" sub-page's combo.
    static constexpr int kFrequency50Hz = 0;
    static constexpr int kFrequency60Hz = 1;
    // The capture-mode rows of a frequency: the plain word list when it is
    // declared, else the indexed one; empty for another frequency or when
    // neither list is declared.
    static Rows CaptureModeRows(const CaptureMode& modes, int frequency);
};

}  // namespace YKConfig

#endif
