/*
 * Turns camera ability lists and stored values into ready-made combo rows, captions and tips, and
 * turns a typed exposure time back into the number to store. Nothing here touches a widget or
 * keeps state, so each result depends on the arguments and the lookup tables. Row builders keep
 * the order of the ability list, and most drop entries they have no text for. Each row carries the
 * device value beside its text, so a page can find the stored value again by data rather than by
 * position. For a typed time, CustomTimeInBounds does the checking and ExposureTimeToStore the
 * converting.
 */
#include "image/CCDExposureRules.h"

#include "Public/CameraImageTables.h"
#include "Public/GuiTextCodec.h"
#include "image/CCDSetRule.h"

namespace YKConfig {

namespace {

const char kCcdExposureTableContext[] = "CameraImage";

// Words of the table go through translation in the table's own context, while figures are taken as
// they stand. The context must be the one the table's texts are registered under, or the lookup
// falls back to the source text.
QString CcdTableText(const char* text, bool word) {
    return word ? QCoreApplication::translate(kCcdExposureTableContext, text) : QString::fromLatin1(text);
}

// A number typed into a field: 0 when it does not read as a decimal one.
long long CcdTypedNumber(const QString& typed) {
    bool ok = false;
    const long long number = typed.toLongLong(&ok, 10);
    return ok ? number : 0;
}

}  // namespace

bool CCDExposureRules::IsNtsc(bool read, const NET_DVR_VIDEOOUT_V30& videoOut) {
    return read && videoOut.byVideoFormat == 1;
}

// Builds the list in two parts, fixed times first and "Customize" last, then picks the current
// row. With three known codes, a capable user set and a stored time that matches none, the rows
// are 0 to 3 and row 3, "Customize", is selected.
CCDExposureRules::SExposureTimeForm CCDExposureRules::ExposureTimeForm(const std::vector<int>& codes, bool ntsc,
                                                                       const MinMaxElement& userSet, DWORD stored) {
    SExposureTimeForm form;
    int matching = -1;
    for (int code : codes) {
        SCameraExposureTime time;
        // A code without a time for this video format gives no row, so row numbers and code
        // positions can drift apart.
        if (!CameraExposureTime(code, ntsc, &time)) {
            continue;
        }
        // The index is taken before the push, so it is the place this row is about to get. Testing
        // for a negative value lets the first of two equal times win.
        if (matching < 0 && time.microseconds == stored) {
            matching = static_cast<int>(form.rows.size());
        }
        form.rows.push_back({CcdTableText(time.text, time.word), static_cast<int>(time.microseconds)});
    }
    // "Customize" has to stay the last row, because the fallback selection below takes the last
    // one.
    if (userSet.m_bCapable) {
        form.customize = true;
        form.rows.push_back({tr("Customize"), kCustomizeValue});
        form.rangeTip = tr("Exposure time range [%1~%2]us.").arg(userSet.m_nMin).arg(userSet.m_nMax);
    }
    if (form.rows.empty()) {
        return form;
    }
    form.shown = true;
    // Without a "Customize" row an unmatched time selects the last fixed row, though the field
    // text still shows the stored time.
    form.current = matching >= 0 ? matching : static_cast<int>(form.rows.size()) - 1;
    // Just the upper bound is applied to the shown text: with a maximum of 40000 a stored 50000
    // shows as 40000, while a time below the minimum shows unchanged.
    const DWORD shown = userSet.m_bCapable && stored > userSet.m_nMax ? userSet.m_nMax : stored;
    form.fieldText = QString::number(shown);
    return form;
}

// The row value 0 marks "Customize", so a fixed row has to carry a nonzero time to be stored as
// itself. The bounds are not looked at here; CustomTimeInBounds does that.
DWORD CCDExposureRules::ExposureTimeToStore(int rowValue, const QString& typed) {
    if (rowValue != kCustomizeValue) {
        return static_cast<DWORD>(rowValue);
    }
    return static_cast<DWORD>(CcdTypedNumber(typed));
}

// Both bounds are included. Text that is not a number counts as 0 and so fails whenever the
// minimum is above 0. The comparison runs in 64 bits, so a very long number is not cut down into
// the range first.
bool CCDExposureRules::CustomTimeInBounds(const QString& typed, const MinMaxElement& userSet) {
    const long long value = CcdTypedNumber(typed);
    return value >= static_cast<int>(userSet.m_nMin) && value <= static_cast<int>(userSet.m_nMax);
}

CCDExposureRules::Rows CCDExposureRules::IrisModeRows(const std::vector<int>& values) {
    Rows rows;
    for (int value : values) {
        switch (value) {
            case 0:
                rows.push_back({tr("Auto Iris"), 0});
                break;
            case 1:
                rows.push_back({tr("Manual Iris"), 1});
                break;
            case 2:
                rows.push_back({tr("Tamron 2.8-8mm F1.2(M13VP288-IR)"), 2});
                break;
            default:
                break;
        }
    }
    return rows;
}

// The match is exact and case-sensitive, and the device values run against the usual reading
// order: "manual" is 1 and "automatic" is 0.
CCDExposureRules::Rows CCDExposureRules::PIrisModeRows(const std::vector<std::string>& words) {
    Rows rows;
    for (const std::string& word : words) {
        if (word == "manual") {
            rows.push_back({tr("Manual"), 1});
        } else if (word == "automatic") {
            rows.push_back({tr("Auto"), 0});
        }
    }
    return rows;
}

int CCDExposureRules::DomeScale(int multiple) { return multiple == 0 ? 1 : multiple; }

// With a scale of 100 the value 160 reads "F1.6" and 1100 reads "F11". The value 0 is the closed
// iris and is caught before any scaling.
QString CCDExposureRules::DomeIrisText(int value, int multiple) {
    if (value == 0) {
        return tr("Off");
    }
    const int scale = DomeScale(multiple);
    const float quotient = static_cast<float>(value) / static_cast<float>(scale);
    if (quotient < 10.0f) {
        return QStringLiteral("F") + QString::number(static_cast<double>(quotient), 'f', 1);
    }
    // From 10 upwards the whole-number division drops the fraction, so 1150 at a scale of 100 also
    // reads "F11".
    return QStringLiteral("F") + QString::number(value / scale);
}

CCDExposureRules::Rows CCDExposureRules::DomeIrisRows(const std::vector<int>& values, int multiple) {
    Rows rows;
    for (int value : values) {
        rows.push_back({DomeIrisText(value, multiple), value});
    }
    return rows;
}

// Passing a null row just asks whether the code has a text; on failure the row is left as it was.
bool CCDExposureRules::DomeShutterRow(int code, SRow* row) {
    bool word = false;
    const char* text = CameraDomeShutterText(code, &word);
    if (text == nullptr) {
        return false;
    }
    if (row != nullptr) {
        row->text = CcdTableText(text, word);
        row->value = code;
    }
    return true;
}

std::vector<int> CCDExposureRules::DomeShutterCodes(const ShutterSet& shutters, bool ntsc) {
    return ntsc && !shutters.RangeN.empty() ? shutters.RangeN : shutters.Range.m_values;
}

// The text is scaled but the row keeps the raw device value. At a scale of 10, 125 reads "12.5 dB"
// and 120 reads "12 dB", since this format drops trailing zeros.
CCDExposureRules::Rows CCDExposureRules::DomeGainRows(const std::vector<int>& values, int multiple) {
    Rows rows;
    const float scale = static_cast<float>(DomeScale(multiple));
    for (int value : values) {
        const float decibels = static_cast<float>(value) / scale;
        rows.push_back({QString::number(static_cast<double>(decibels), 'g', 6) + QStringLiteral(" dB"), value});
    }
    return rows;
}

QString CCDExposureRules::DomeGainTip(int minimum, int maximum) {
    return tr("Gain value range from %1 to %2").arg(minimum).arg(maximum);
}

CCDExposureRules::Rows CCDExposureRules::CaptureModeRows(const CaptureMode& modes, int frequency) {
    Rows rows;
    if (frequency != kFrequency50Hz && frequency != kFrequency60Hz) {
        return rows;
    }
    const bool at60 = frequency == kFrequency60Hz;
    const OptElement& plain = at60 ? modes.captureModeN : modes.captureModeP;
    const OptElement& indexed = at60 ? modes.captureModeNWithIndex : modes.captureModePWithIndex;
    // The choice goes by the capability flag, not by content: a declared but empty plain list
    // gives no rows even when the indexed list has some.
    if (plain.m_bCapable) {
        for (const std::string& word : plain.m_options) {
            // A plain word is kept whatever number it maps to, and number 0 is shown as "close" in
            // place of the camera's word.
            const int number = CCDSetRule::CaptureModeAbility2Int(word);
            rows.push_back({number == 0 ? tr("close") : ConvertToUnicode(word.c_str(), false), number});
        }
    } else if (indexed.m_bCapable) {
        for (const std::string& word : indexed.m_options) {
            const std::pair<int, QString> entry = CCDSetRule::CaptureModeNewAbility2Int(word);
            // In the indexed list -1 marks an entry without a usable number, and it is left out.
            if (entry.first == -1) {
                continue;
            }
            rows.push_back({entry.first == 0 ? tr("close") : entry.second, entry.first});
        }
    }
    return rows;
}

}  // namespace YKConfig
