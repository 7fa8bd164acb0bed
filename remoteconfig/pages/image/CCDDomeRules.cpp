#include "image/CCDDomeRules.h"

#include <limits>

namespace YKConfig {

namespace {

// The row of a value in a fixed table of (value, untranslated text).
struct SDomeTableRow {
    int value;
    const char* text;
};

template <size_t N>
bool DomeTableRow(const SDomeTableRow (&table)[N], int value, CCDDomeRules::SRow& row) {
    for (const SDomeTableRow& entry : table) {
        if (entry.value == value) {
            row.text = QCoreApplication::translate("YKConfig::CCDParam", entry.text);
            row.value = value;
            return true;
        }
    }
    return false;
}

BYTE DomeByte(int value) { return static_cast<BYTE>(value & 0xFF); }

}  // namespace

bool CCDDomeRules::LowLightModeRow(int value, SRow& row) {
    static const SDomeTableRow table[] = {{0, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "OFF")},
                                          {1, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "ON")}};
    return DomeTableRow(table, value, row);
}

bool CCDDomeRules::LowLightLevelRow(int level, SRow& row) {
    if (level < 0 || level >= static_cast<int>(kSlowShutterMultipliers.size())) {
        return false;
    }
    row.value = level;
    row.text = level == 0 ? tr("OFF")
                          : tr("Slow shutter") + QLatin1Char('*') + QString::number(kSlowShutterMultipliers[level]);
    return true;
}

bool CCDDomeRules::FocusModeRow(int value, SRow& row) {
    static const SDomeTableRow table[] = {{0, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Automatic")},
                                          {1, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Manual")},
                                          {2, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Semi-Automatic")}};
    return DomeTableRow(table, value, row);
}

bool CCDDomeRules::AutoFocusModeRow(int value, SRow& row) {
    static const SDomeTableRow table[] = {{0, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Off")},
                                          {1, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Mode A")},
                                          {2, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Mode B")},
                                          {3, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Mode AB")},
                                          {4, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Mode C")}};
    return DomeTableRow(table, value, row);
}

bool CCDDomeRules::MinFocusDistanceRow(int centimetres, SRow& row) {
    if (centimetres == 0) {
        row = {tr("Auto"), 0};
    } else if (centimetres == kInfiniteDistance || centimetres == kInfiniteDistance + 1) {
        // Both spellings of infinity select the row the record stores.
        row = {tr("Infinity"), kInfiniteDistance};
    } else if (centimetres < 100) {
        row = {QString::number(centimetres) + tr("cm"), centimetres};
    } else {
        row = {QString::number(centimetres / 100.0, 'f', 1) + tr("m"), centimetres};
    }
    return true;
}

CCDDomeRules::SRow CCDDomeRules::IrControlModeRow(int value) {
    return {value == 0 ? tr("IrAuto") : tr("IrManual"), value};
}

bool CCDDomeRules::IrTriggerRow(const std::string& word, SRow& row) {
    if (word == "camera") {
        row = {tr("camera"), 0};
        return true;
    }
    if (word == "photosensitive") {
        row = {tr("Photosensitive"), 1};
        return true;
    }
    return false;
}

bool CCDDomeRules::InfraredCorrectRow(int value, SRow& row) {
    static const SDomeTableRow table[] = {{0, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Off")},
                                          {1, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "On")},
                                          {2, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Automatic")}};
    return DomeTableRow(table, value, row);
}

bool CCDDomeRules::InitLensRow(int value, SRow& row) {
    static const SDomeTableRow table[] = {{1, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Init On")},
                                          {0, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Init Off")}};
    return DomeTableRow(table, value, row);
}

bool CCDDomeRules::ExposureModeRow(int value, SRow& row) {
    static const SDomeTableRow table[] = {{0, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Manual")},
                                          {1, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Automatic")},
                                          {2, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Aperture priority")},
                                          {3, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Shutter priority")},
                                          {4, QT_TRANSLATE_NOOP("YKConfig::CCDParam", "Gain priority")}};
    return DomeTableRow(table, value, row);
}

CCDDomeRules::Rows CCDDomeRules::HighSensitivityRows() { return {{tr("Off"), 0}, {tr("On"), 1}}; }

CCDDomeRules::Rows CCDDomeRules::RowsOf(const std::vector<int>& values, bool (*table)(int, SRow&)) {
    Rows rows;
    for (int value : values) {
        SRow row;
        if (table(value, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

CCDDomeRules::Rows CCDDomeRules::NumberRows(const std::vector<int>& values) {
    Rows rows;
    for (int value : values) {
        rows.push_back({QString::number(value), value});
    }
    return rows;
}

CCDDomeRules::Rows CCDDomeRules::ZoomLimitRows(int optical, const std::vector<int>& digital) {
    Rows rows;
    for (int value : digital) {
        // Wide enough that no listed factor overflows the total.
        rows.push_back({QString::number(static_cast<qint64>(value) * optical), value});
    }
    return rows;
}

int CCDDomeRules::Scale(int multiple) { return multiple == 0 ? 1 : multiple; }

QString CCDDomeRules::GainLimitText(int value, int multiple) {
    const float quotient = static_cast<float>(value) / static_cast<float>(Scale(multiple));
    return QString::number(quotient, 'g', 6) + QStringLiteral(" dB");
}

QString CCDDomeRules::CompensationText(int value, int multiple) {
    const float quotient = static_cast<float>(value) / static_cast<float>(Scale(multiple));
    return QString::number(quotient, 'f', 2);
}

CCDDomeRules::Rows CCDDomeRules::GainLimitRows(const std::vector<int>& values, int multiple) {
    Rows rows;
    for (int value : values) {
        rows.push_back({GainLimitText(value, multiple), value});
    }
    return rows;
}

CCDDomeRules::Rows CCDDomeRules::CompensationRows(const std::vector<int>& values, int multiple) {
    Rows rows;
    for (int value : values) {
        rows.push_back({CompensationText(value, multiple), value});
    }
    return rows;
}

bool CCDDomeRules::ExposureControlsOf(int mode, SExposureControls& controls) {
    switch (mode) {
        case 0:
            controls = {true, true, true};
            return true;
        case 1:
            controls = {false, false, false};
            return true;
        case 2:
            controls = {true, false, false};
            return true;
        case 3:
            controls = {false, false, true};
            return true;
        case 4:
            controls = {false, true, false};
            return true;
        default:
            return false;
    }
}

CCDDomeRules::SInfraredRows CCDDomeRules::InfraredRowsOf(int mode, const SInfraredRows& declared) {
    SInfraredRows rows;
    if (mode != 0) {
        rows.brightness = declared.brightness;
        return rows;
    }
    rows.sensitivity = declared.sensitivity;
    rows.trigger = declared.trigger;
    rows.limit = declared.limit;
    return rows;
}

int CCDDomeRules::FieldNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool CCDDomeRules::FieldAccepts(const QString& text, int bottom, int top, EFieldWidth width) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        return false;
    }
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
    if (width == kByteField) {
        low = 0;
        high = 0xFF;
    } else if (width == kWordField) {
        low = 0;
        high = 0xFFFF;
    }
    return value >= std::max(bottom, low) && value <= std::min(top, high);
}

void CCDDomeRules::StoreLowLight(const SLowLightForm& form, NET_DVR_LOW_LIGHT_CFG& record) {
    if (form.mode) {
        record.byLowLightLimit = DomeByte(*form.mode);
    }
    if (form.level) {
        record.byLowLightLimitLevel = DomeByte(*form.level);
    }
}

void CCDDomeRules::StoreFocus(const SFocusForm& form, NET_DVR_FOCUSMODE_CFG& record) {
    if (form.focusMode) {
        record.byFocusMode = DomeByte(*form.focusMode);
    }
    if (form.autoFocusMode) {
        record.byAutoFocusMode = DomeByte(*form.autoFocusMode);
    }
    if (form.minDistance) {
        record.wMinFocusDistance = static_cast<WORD>(*form.minDistance & 0xFFFF);
    }
    if (form.zoomSpeed) {
        record.byZoomSpeedLevel = DomeByte(*form.zoomSpeed);
    }
    if (form.focusSpeed) {
        record.byFocusSpeedLevel = DomeByte(*form.focusSpeed);
    }
    if (form.opticalZoom) {
        record.byOpticalZoom = DomeByte(*form.opticalZoom);
    }
    if (form.digitalZoom) {
        record.byDigitalZoom = DomeByte(*form.digitalZoom);
    }
}

void CCDDomeRules::StoreInfrared(const SInfraredForm& form, NET_DVR_INFRARE_CFG& record) {
    if (form.mode) {
        record.byIrControlMode = DomeByte(*form.mode);
        if (*form.mode == 0) {
            if (form.trigger) {
                record.byIrTrigMode = DomeByte(*form.trigger);
            }
            if (form.limit) {
                record.byIrBrightnessLimit = DomeByte(*form.limit);
            }
        }
    }
    if (form.brightness) {
        record.byIrBrightness = DomeByte(*form.brightness);
    }
    if (form.sensitivity) {
        record.byIrSensitivity = DomeByte(*form.sensitivity);
    }
}

bool CCDDomeRules::StoreAutoExposure(const SAutoExposureForm& form, NET_DVR_AEMODECFG& record) {
    if (form.iris) {
        record.iIrisSet = *form.iris;
    }
    if (form.gain) {
        record.iGainSet = *form.gain;
    }
    if (form.gainLimit) {
        record.iGainLimit = *form.gainLimit;
    }
    if (form.compensation) {
        record.iExposureCompensate = *form.compensation;
    }
    const struct {
        const std::optional<int>& value;
        BYTE& field;
    } bytes[] = {{form.mode, record.byExposureModeSet},
                 {form.shutter, record.byShutterSet},
                 {form.stabilizeLevel, record.byImageStabilizeLevel},
                 {form.irCorrect, record.byCameraIrCorrect},
                 {form.highSensitivity, record.byHighSensitivity},
                 {form.initLens, record.byInitializeLens}};
    for (const auto& byte : bytes) {
        if (byte.value) {
            byte.field = DomeByte(*byte.value);
        }
    }
    if (!form.chroma) {
        return true;
    }
    if (form.chroma->isEmpty()) {
        return false;
    }
    record.byChromaSuppress = DomeByte(FieldNumber(*form.chroma));
    return true;
}

}  // namespace YKConfig
