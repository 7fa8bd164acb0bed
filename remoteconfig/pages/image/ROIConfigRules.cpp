#include "image/ROIConfigRules.h"

#include <cstring>

#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

constexpr int kRoiStreamInfoBytes = 72;

struct SRoiModeRow {
    const char* option;
    int code;
};
// The page's order, whatever order the device lists them in.
constexpr SRoiModeRow kRoiModeRows[] = {{"all", 0}, {"faceDetect", 1}, {"moveTrack", 2}};

}  // namespace

std::vector<ROIConfigRules::SEntry> ROIConfigRules::StreamEntries(const ROIAbility& ability) {
    std::vector<SEntry> entries;
    const ROIRectCfg& rect = ability.roiRectCfg;
    if (rect.mainStream.m_bCapable) {
        entries.push_back({tr("Main Stream"), kMainStream});
    }
    if (rect.subStream.m_bCapable) {
        entries.push_back({tr("Sub Stream"), kSubStream});
    }
    if (rect.stream3.m_bCapable) {
        entries.push_back({tr("The Third Stream"), kThirdStream});
    }
    return entries;
}

const FixROIRectCfg* ROIConfigRules::FixPart(const ROIAbility& ability, int streamType) {
    switch (streamType) {
        case kMainStream:
            return &ability.roiRectCfg.mainStream.fixROIRectCfg;
        case kSubStream:
            return &ability.roiRectCfg.subStream.fixROIRectCfg;
        case kThirdStream:
            return &ability.roiRectCfg.stream3.fixROIRectCfg;
        default:
            return nullptr;
    }
}

const TrackROIRectCfg* ROIConfigRules::TrackPart(const ROIAbility& ability, int streamType) {
    switch (streamType) {
        case kMainStream:
            return &ability.roiRectCfg.mainStream.trackROIRectCfg;
        case kSubStream:
            return &ability.roiRectCfg.subStream.trackROIRectCfg;
        case kThirdStream:
            return &ability.roiRectCfg.stream3.trackROIRectCfg;
        default:
            return nullptr;
    }
}

std::vector<ROIConfigRules::SEntry> ROIConfigRules::AreaEntries(int multiTotal, int multiFirst, int singleTotal,
                                                                int singleFirst) {
    int count = 0;
    int first = 0;
    if (multiTotal >= 1) {
        count = multiTotal;
        first = multiFirst;
    } else if (singleTotal >= 1) {
        count = singleTotal;
        first = singleFirst;
    }
    std::vector<SEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        entries.push_back({QString::number(i + 1), first + i});
    }
    return entries;
}

std::vector<ROIConfigRules::SEntry> ROIConfigRules::FixAreaEntries(const FixROIRectCfg& part) {
    return AreaEntries(part.multiScreenFixROITotalNum, static_cast<int>(part.multiScreenFixROIID.m_nMin),
                       part.singleScreenFixROITotalNum, static_cast<int>(part.singleScreenFixROIID.m_nMin));
}

std::vector<ROIConfigRules::SEntry> ROIConfigRules::TrackAreaEntries(const TrackROIRectCfg& part) {
    return AreaEntries(part.multiScreenTrackROITotalNum, static_cast<int>(part.multiScreenTrackROIID.m_nMin),
                       part.singleScreenTrackROITotalNum, static_cast<int>(part.singleScreenTrackROIID.m_nMin));
}

bool ROIConfigRules::PtzPanelShown(const FixROIRectCfg& part) {
    return part.multiScreenFixROIID.m_bCapable && part.multiScreenFixROITotalNum > part.singleScreenFixROITotalNum;
}

std::vector<ROIConfigRules::SEntry> ROIConfigRules::TrackModeEntries(const TrackROIRectCfg& part) {
    std::vector<SEntry> entries;
    for (const std::string& option : part.trackROIModeType.m_options) {
        for (const SRoiModeRow& row : kRoiModeRows) {
            if (option == row.option) {
                entries.push_back({ModeText(row.code), row.code});
            }
        }
    }
    return entries;
}

QString ROIConfigRules::ModeText(int mode) {
    switch (mode) {
        case 0:
            return tr("All");
        case 1:
            return tr("Face Detection");
        case 2:
            return tr("Move Track");
        default:
            return QString();
    }
}

NET_DVR_ROI_DETECT_COND ROIConfigRules::Condition(int channel, int streamType, int detectType, int roiId, int mode) {
    NET_DVR_ROI_DETECT_COND condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = kConditionBytes;
    // The device finds the channel by the stream information, which carries
    // its own size word.
    condition.struStreamInfo.dwSize = kRoiStreamInfoBytes;
    condition.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
    condition.dwStreamType = static_cast<DWORD>(streamType);
    if (detectType == kFixedArea || detectType == kTrackArea) {
        condition.dwRoiID = static_cast<DWORD>(roiId);
    }
    condition.byDetectType = static_cast<BYTE>(detectType);
    condition.byTrackMode = detectType == kTrackArea ? static_cast<BYTE>(mode) : 0;
    return condition;
}

NET_DVR_ROI_DETECT_CFG ROIConfigRules::Blank(int streamType, int detectType) {
    NET_DVR_ROI_DETECT_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = kRecordBytes;
    record.dwStreamType = static_cast<DWORD>(streamType);
    record.byDetectType = static_cast<BYTE>(detectType);
    return record;
}

ROIConfigRules::SFixedForm ROIConfigRules::FixedFormOf(const NET_DVR_ROI_DETECT_CFG& record) {
    SFixedForm form;
    form.enable = record.byEnable != 0;
    form.level = record.byImageQualityLevel;
    form.name = DeviceFieldText(record.struFixRect.sROIName, true);
    return form;
}

ROIConfigRules::STrackForm ROIConfigRules::TrackFormOf(const NET_DVR_ROI_DETECT_CFG& record) {
    STrackForm form;
    form.enable = record.byEnable != 0;
    form.level = record.byImageQualityLevel;
    form.mode = record.byMode;
    return form;
}

void ROIConfigRules::FillFixed(const SFixedForm& form, NET_DVR_ROI_DETECT_CFG& record) {
    record.byEnable = form.enable ? 1 : 0;
    record.byImageQualityLevel = static_cast<BYTE>(form.level);
    StoreDeviceField(record.struFixRect.sROIName, form.name.trimmed(), true);
}

void ROIConfigRules::FillTrack(const STrackForm& form, NET_DVR_ROI_DETECT_CFG& record) {
    record.byEnable = form.enable ? 1 : 0;
    record.byImageQualityLevel = static_cast<BYTE>(form.level);
    record.byMode = static_cast<BYTE>(form.mode);
}

QRect ROIConfigRules::PlayRect(const NET_DVR_ROI_FIX_RECT_CFG& fixed, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const int left = static_cast<int>(w * fixed.fX);
    const int top = static_cast<int>(h * fixed.fY);
    const int right = left + static_cast<int>(w * fixed.fWidth) - 1;
    const int bottom = top + static_cast<int>(h * fixed.fHeight) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString ROIConfigRules::LevelText(int value) { return tr("Promote Level") + QStringLiteral("(%1)").arg(value); }

}  // namespace YKConfig
