#ifndef YK_CONFIG_PAGES_IMAGE_CCDDOMERULES_H
#define YK_CONFIG_PAGES_IMAGE_CCDDOMERULES_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// What the camera image page decides about a dome's own records without its
// widgets: the rows of the lens and light lists, the scaled texts of gain
// limit and exposure compensation, which exposure controls a dome exposure
// mode offers, how the four sub-pages write their values into the low-light,
// focus, infrared and automatic exposure records, and the range a number
// field may hold before Apply sends it.
class CCDDomeRules {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CCDParam)

public:
    CCDDomeRules() = delete;

    // One row of an option list: its text and the device's value.
    struct SRow {
        QString text;
        int value = 0;
    };
    using Rows = std::vector<SRow>;

    // Slow-shutter multipliers by level; level 0 is the row "OFF".
    static constexpr std::array<int, 16> kSlowShutterMultipliers = {0,  2,  3,  4,  6,  8,   12,  16,
                                                                    24, 32, 48, 64, 90, 128, 256, 512};
    // The stored minimum focus distance that means "Infinity"; a camera may
    // list it as 65535 or 65536.
    static constexpr int kInfiniteDistance = 65535;

    // ---- option tables; false (no row) for a value the table lacks ----

    static bool LowLightModeRow(int value, SRow& row);
    static bool LowLightLevelRow(int level, SRow& row);
    static bool FocusModeRow(int value, SRow& row);
    static bool AutoFocusModeRow(int value, SRow& row);
    static bool MinFocusDistanceRow(int centimetres, SRow& row);
    // Every value has a row: 0 automatic, any other manual.
    static SRow IrControlModeRow(int value);
    static bool IrTriggerRow(const std::string& word, SRow& row);
    static bool InfraredCorrectRow(int value, SRow& row);
    static bool InitLensRow(int value, SRow& row);
    static bool ExposureModeRow(int value, SRow& row);
    // The two fixed rows of high sensitivity.
    static Rows HighSensitivityRows();
    // The rows of a list of values, in the list's order, by one table.
    static Rows RowsOf(const std::vector<int>& values, bool (*table)(int, SRow&));
    // Rows whose text is the value itself.
    static Rows NumberRows(const std::vector<int>& values);
    // A lens with one optical zoom: one row per digital zoom v, the text the
    // total zoom v x optical, the value v.
    static Rows ZoomLimitRows(int optical, const std::vector<int>& digital);

    // ---- the scaled values of the automatic exposure ----

    // The divisor of a scaled element; a camera's 0 counts as 1, so no row
    // text divides by zero.
    static int Scale(int multiple);
    // v / multiple in single precision, up to six significant digits, " dB".
    static QString GainLimitText(int value, int multiple);
    // v / multiple in single precision with exactly two decimals.
    static QString CompensationText(int value, int multiple);
    static Rows GainLimitRows(const std::vector<int>& values, int multiple);
    static Rows CompensationRows(const std::vector<int>& values, int multiple);

    // Which of iris, gain and shutter a dome exposure mode lets the operator
    // set; false, nothing decided, for a mode the table lacks.
    struct SExposureControls {
        bool iris = false;
        bool gain = false;
        bool shutter = false;
    };
    static bool ExposureControlsOf(int mode, SExposureControls& controls);

    // Which infrared rows a control mode shows: manual (any mode but 0) the
    // brightness alone, automatic the sensitivity, the trigger source and
    // the brightness limit; a row only where the camera declares it.
    struct SInfraredRows {
        bool brightness = false;
        bool sensitivity = false;
        bool trigger = false;
        bool limit = false;
    };
    static SInfraredRows InfraredRowsOf(int mode, const SInfraredRows& declared);

    // ---- number fields ----

    // The width of the record field a number field writes into.
    enum EFieldWidth { kByteField, kWordField, kIntField };
    // A field's text as the record takes it: an empty or unreadable text
    // gives 0.
    static int FieldNumber(const QString& text);
    // Whether the text may be sent: a number within bottom..top, that range
    // cut to what the record field can hold. An empty text is refused.
    static bool FieldAccepts(const QString& text, int bottom, int top, EFieldWidth width);

    // ---- the records; an empty value leaves its field as read ----

    struct SLowLightForm {
        std::optional<int> mode;
        std::optional<int> level;
    };
    static void StoreLowLight(const SLowLightForm& form, NET_DVR_LOW_LIGHT_CFG& record);

    struct SFocusForm {
        std::optional<int> focusMode;
        std::optional<int> autoFocusMode;
        std::optional<int> minDistance;
        std::optional<int> zoomSpeed;
        std::optional<int> focusSpeed;
        std::optional<int> opticalZoom;
        std::optional<int> digitalZoom;
    };
    static void StoreFocus(const SFocusForm& form, NET_DVR_FOCUSMODE_CFG& record);

    // The trigger source and the brightness limit belong to the automatic
    // mode: they are written only with a mode of 0.
    struct SInfraredForm {
        std::optional<int> mode;
        std::optional<int> trigger;
        std::optional<int> limit;
        std::optional<int> brightness;
        std::optional<int> sensitivity;
    };
    static void StoreInfrared(const SInfraredForm& form, NET_DVR_INFRARE_CFG& record);

    struct SAutoExposureForm {
        std::optional<int> iris;
        std::optional<int> gain;
        std::optional<int> gainLimit;
        std::optional<int> compensation;
        std::optional<int> mode;
        std::optional<int> shutter;
        std::optional<int> stabilizeLevel;
        std::optional<int> irCorrect;
        std::optional<int> highSensitivity;
        std::optional<int> initLens;
        // The chroma suppression field's text when it is shown.
        std::optional<QString> chroma;
    };
    // False when the shown chroma suppression field is empty: its stored
    // value stays, everything else is written.
    static bool StoreAutoExposure(const SAutoExposureForm& form, NET_DVR_AEMODECFG& record);
};

}  // namespace YKConfig

#endif
