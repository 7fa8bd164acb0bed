#include "VideoPicAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"
#include "Public/StringConvert.h"

#include <cstddef>
#include <vector>

namespace KELO_CORE_NS {

namespace {

// The date format patterns of OSDType, at the index of their code.
const char* const kDateFormatPatterns[] = {
    "xxxx-xx-xxYMD", "xx-xx-xxxxMDY",   "xxxxYxxMxxD",     "xxMxxDxxxxY",     "xx-xx-xxxxDMY",
    "xxDxxMxxxxY",   "xx/xx/xxxxM/D/Y", "xxxx/xx/xxY/M/D", "xx/xx/xxxxD/M/Y",
};

// OSDType: each pattern of its opt that matches one of the table exactly
// appends its code, repeats included; a pattern outside the table is
// dropped. The codes then go through the option list's own reading, so the
// list is capable exactly when it holds a code.
bool ReadDateFormats(CBaseCapability& owner, CMarkupSTL& xml, const char* name, OptElement& codes) {
    if (!xml.FindElem(name)) {
        return false;
    }
    const OptElement patterns(xml.GetAttrib("opt"));
    for (const std::string& pattern : patterns.m_options) {
        for (std::size_t code = 0; code < sizeof(kDateFormatPatterns) / sizeof(kDateFormatPatterns[0]); ++code) {
            if (pattern == kDateFormatPatterns[code]) {
                codes.m_options.push_back(StringCast<std::size_t>(code));
                break;
            }
        }
    }
    std::string joined;
    ArrayToString<std::string>(joined, codes.m_options, ',');
    codes.m_options.clear();
    codes.Parse(joined);
    if (codes.m_bCapable) {
        owner.SetCapable();
    }
    return true;
}

}  // namespace

template <const char* Root>
void VideoFormat<Root>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadNumber(*this, reader, "rowGranularity", rowGranularity, CapableRule::OnPresence);
    ReadNumber(*this, reader, "columnGranularity", columnGranularity, CapableRule::OnPresence);
}
template class VideoFormat<kRootVideoFormatP>;
template class VideoFormat<kRootVideoFormatN>;

Grid::Grid(const std::string& xml) { Parse(xml); }

void Grid::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Grid");
    ReadSubDocument(*this, reader, "VideoFormatP", videoFormatP, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VideoFormatN", videoFormatN, CapableRule::IfCapable);
}

Time::Time(const std::string& xml) { Parse(xml); }

void Time::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "TimeSchedule");
    ReadOptions(*this, reader, "beginTime", beginTime, CapableRule::IfCapable);
    ReadOptions(*this, reader, "endTime", endTime, CapableRule::IfCapable);
}

Off::Off(const std::string& xml) { Parse(xml); }

void Off::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Off");
    ReadMinMaxAttributes(*this, reader, "objectAreaProportion", objectAreaProportion, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "sensitivityLevel", sensitivityLevel, CapableRule::OnPresence);
}

template <const char* Root, bool kScheduled>
void DayNightSwitch<Root, kScheduled>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadOptions(*this, reader, "supportType", supportType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "dayObjectAreaProportion", dayObjectAreaProportion, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "daySensitivityLevel", daySensitivityLevel, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "nightObjectAreaProportion", nightObjectAreaProportion,
                         CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "nightSensitivityLevel", nightSensitivityLevel, CapableRule::OnPresence);
    if constexpr (kScheduled) {
        ReadSubDocument(*this, reader, "TimeSchedule", this->timeSchedule, CapableRule::IfCapable);
    }
}
template class DayNightSwitch<kRootAutoSwitch, false>;
template class DayNightSwitch<kRootScheduleSwitch, true>;

Area::Area(const std::string& xml) { Parse(xml); }

void Area::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Area");
    ReadMinMaxAttributes(*this, reader, "areaNo", areaNo, CapableRule::OnPresence);
    ReadOptions(*this, reader, "switchDayNightSet", switchDayNightSet, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Off", off, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AutoSwitch", autoSwitch, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ScheduleSwitch", scheduleSwitch, CapableRule::IfCapable);
}

NormalSensitivityLevel::NormalSensitivityLevel(const std::string& xml) { Parse(xml); }

void NormalSensitivityLevel::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "NormalSensitivity");
    ReadMinMaxAttributes(*this, reader, "level", level, CapableRule::OnPresence);
    ReadNumber(*this, reader, "step", step, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "offStatus", offStatus, TrueText::SetsOnly, CapableRule::OnPresence);
}

MotionDetection::MotionDetection(const std::string& xml) { Parse(xml); }

void MotionDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "MotionDetection");
    ReadOptions(*this, reader, "regionType", regionType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Grid", grid, CapableRule::IfCapable);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "Area", area, CapableRule::IfCapable);
    }
    ReadMinMaxAttributes(*this, reader, "sensitivityLevel", sensitivityLevel, CapableRule::OnPresence);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "NormalSensitivity", normalSensitivity, CapableRule::IfCapable);
    }
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    if constexpr (kKeloLibraryBuild) {
        ReadOptions(*this, reader, "displayMotion", displayMotion, CapableRule::IfCapable);
    } else {
        ReadOptions(*this, reader, "trigAlarmOut", trigAlarmOut, CapableRule::IfCapable);
        ReadOptions(*this, reader, "trigRecordChan", trigRecordChan, CapableRule::IfCapable);
    }
}

VILostDetection::VILostDetection(const std::string& xml) { Parse(xml); }

void VILostDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "VILostDetection");
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    if constexpr (!kKeloLibraryBuild) {
        ReadOptions(*this, reader, "trigAlarmOut", trigAlarmOut, CapableRule::IfCapable);
    }
}

template <const char* Root>
void AreaLimits<Root>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadMinMaxAttributes(*this, reader, "AreaX", areaX, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "AreaY", areaY, CapableRule::OnPresence);
}
template class AreaLimits<kRootPAL>;
template class AreaLimits<kRootNTSC>;

template <const char* Root>
void PictureArea<Root>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadNumber(*this, reader, "id", id, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "PAL", pal, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "NTSC", ntsc, CapableRule::IfCapable);
}
template class PictureArea<kRootHideArea>;
template class PictureArea<kRootPrivacyMaskArea>;

HideDetection::HideDetection(const std::string& xml) { Parse(xml); }

void HideDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "HideDetection");
    ReadNumber(*this, reader, "HideAreaNum", hideAreaNum, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "HideArea", hideArea, CapableRule::IfCapable);
    ReadOptions(*this, reader, "sensitivity", sensitivity, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    if constexpr (!kKeloLibraryBuild) {
        ReadOptions(*this, reader, "trigAlarmOut", trigAlarmOut, CapableRule::IfCapable);
    }
}

OSD::OSD(const std::string& xml) { Parse(xml); }

void OSD::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (!EnterRootNamed(reader, "OSD")) {
        return;
    }
    ReadSubDocument(*this, reader, "ChannelName", channelName, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Week", week, CapableRule::IfCapable);
    ReadDateFormats(*this, reader, "OSDType", osdType);
    ReadOptions(*this, reader, "OSDAttrib", osdAttrib, CapableRule::IfCapable);
    ReadOptions(*this, reader, "OSDHourType", osdHourType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "FontSize", fontSize, CapableRule::IfCapable);
}

PrivacyMask::PrivacyMask(const std::string& xml) { Parse(xml); }

void PrivacyMask::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "PrivacyMask");
    ReadNumber(*this, reader, "PrivacyMaskAreaNum", privacyMaskAreaNum, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "PrivacyMaskArea", privacyMaskArea, CapableRule::IfCapable);
}

VideoInputEffect::VideoInputEffect(const std::string& xml) { Parse(xml); }

void VideoInputEffect::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "VideoInputEffect");
    ReadOptions(*this, reader, "mode", mode, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "bright", bright, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "contrast", contrast, CapableRule::Never);
    ReadMinMaxAttributes(*this, reader, "saturation", saturation, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "hue", hue, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "sharpness", sharpness, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "denoising", denoising, CapableRule::OnPresence);
    ReadOptEquals(*this, reader, "NotSupport", "true", notSupport, CapableRule::OnPresence);
}

LogoOverlay::LogoOverlay(const std::string& xml) { Parse(xml); }

void LogoOverlay::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "LogoOverlay");
    ReadOptions(*this, reader, "logoFormat", logoFormat, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "logoWidth", logoWidth, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "logoHeight", logoHeight, CapableRule::OnPresence);
}

PicAdjust::PicAdjust(const std::string& xml) { Parse(xml); }

void PicAdjust::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "PicAdjust");
    ReadMinMaxAttributes(*this, reader, "leftAdjustParam", leftAdjustParam, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "rightAdjustParam", rightAdjustParam, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "upAdjustParam", upAdjustParam, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "downAdjustParam", downAdjustParam, CapableRule::OnPresence);
}

VideoPicAbility::VideoPicAbility(const std::string& xml) { Parse(xml); }

void VideoPicAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "VideoPicAbility");
    ReadNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "OSD", osd, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "MotionDetection", motionDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VILostDetection", viLostDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HideDetection", hideDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PrivacyMask", privacyMask, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VideoInputEffect", videoInputEffect, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "LogoOverlay", logoOverlay, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PicAdjust", picAdjust, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
