/*
 * Checks the camera parameter document from its smallest elements up to the whole text with its
 * channel entries. The D overloads turn an object into a short text that names just what differs
 * from a fresh one, and CheckRows compares it with a table of expected texts for one class at a
 * time. For whole entries, Members, CapableMembers and Outline reduce the many members to the
 * names of those that are capable. Rows of names and RowElement then generate an entry holding
 * every element a build knows. The same tests run in both builds, with kLibraryBuildRows choosing
 * the expectation where the builds read different elements, kinds or orders.
 */
#ifndef KELO_TESTS_CAPABILITY_CAMERAPARADOCUMENTTESTBODY_H
#define KELO_TESTS_CAPABILITY_CAMERAPARADOCUMENTTESTBODY_H

// The camera parameter capability document with its exposure and image
// classes, in the build of the includer (capbuild, kLibraryBuildRows). Each
// row's expectation describes what a text changed of a fresh object (see
// DocumentDescribe.h), so a value that lands in the wrong member shows; a
// program column holds what the program's older documents read where that
// differs.

#include "CapabilityBuild.h"
#include "CameraPara.h"
#include "DocumentDescribe.h"
#include "ExposureComp.h"
#include "GainLimit.h"
#include "GainSet.h"
#include "IrisSet.h"
#include "ShutterSet.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cameradoc {

using docdescribe::Group;
using docdescribe::Join;
using docdescribe::Name;

// ---- Descriptions, one overload per member kind and class ----

inline std::string D(const char* name, const capbuild::RangeElement& range) {
    // An untouched element gives an empty text, and Group leaves empty parts out, so expected
    // texts name only what was read. All three parts are checked, so a list or default stored
    // without the mark still shows.
    if (!range.m_bCapable && range.m_values.empty() && !range.m_default.m_bCapable) {
        return std::string();
    }
    // Name puts a minus before the name of an element that is not capable, so a value stored
    // without its mark reads like -Range[1].
    std::string text = Name(name, range.m_bCapable) + "[";
    for (std::size_t i = 0; i < range.m_values.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(range.m_values[i]);
    }
    // The default follows as a suffix only when it was read: Range 2,3,4 with Default 3 gives
    // Range[2,3,4]d3, and without a Default the text ends at the bracket.
    return text + "]" + (range.m_default.m_bCapable ? "d" + std::to_string(range.m_default.m_nValue) : "");
}

// Limits use round brackets, as in ExposureTarget(0..255 d128), so they cannot be taken for a list
// in square ones.
inline std::string D(const char* name, const capbuild::MinMaxElement& limits) {
    return docdescribe::Describe(name, limits);
}

// Option lists look like number lists, as in dynamicAbilityLinkTo[wdrEnable,irisType]; the two
// kinds differ by their contents only.
inline std::string D(const char* name, const capbuild::OptElement& options) {
    return docdescribe::Describe(name, options);
}

// The part names tell which form was read: limits give {mm(0..100)} and a list gives {r[0,10,20]}.
// Were both filled from one text, both would show.
inline std::string D(const char* name, const capbuild::MinMaxOrRangeElement& value) {
    return Group(name, value.m_bCapable, {D("mm", value.m_minMax), D("r", value.m_range)});
}

// A flag shows only when set, as BeginTime=1. A flag that is found but off therefore leaves no
// trace of its own, and only the mark of the class around it tells.
inline std::string D(const char* name, bool flag) { return docdescribe::Flag(name, flag); }

// Angle brackets keep a bare vector apart from a range element, which also has a mark and a
// default: RangeN<2,4> against Range[1,2].
inline std::string D(const char* name, const std::vector<int>& list) {
    if (list.empty()) {
        return std::string();
    }
    std::string text = std::string(name) + "<";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(list[i]);
    }
    return text + ">";
}

// A class without its own overload would not compile in these tables, so a newly covered class
// needs one here, above the templates that call D.
inline std::string D(const char* name, const capbuild::DynamicAbility& c) {
    return Group(name, c.m_bCapable, {D("dynamicAbilityLinkTo", c.dynamicAbilityLinkTo)});
}
// The nested group lets the link show even when no Range was read:
// X{DynamicAbility{dynamicAbilityLinkTo[irisType]}}.
inline std::string D(const char* name, const capbuild::ExposureSet& c) {
    return Group(name, c.m_bCapable, {D("Range", c.Range), D("DynamicAbility", c.DynamicAbility)});
}
// The type of the member picks the overload, so one body serves both builds. ExposureSet is
// written as ExposureSet{Range[2,3,4]d3 ...} where it is a class and as ExposureSet[2,3,4]d3 where
// it is a plain range.
inline std::string D(const char* name, const capbuild::Exposure& c) {
    return Group(name, c.m_bCapable,
                 {D("ExposureMode", c.ExposureMode), D("ExposureSet", c.ExposureSet),
                  D("exposureUSERSET", c.exposureUSERSET), D("ExposureTarget", c.ExposureTarget)});
}
// Writes the classes that pair a multiplier with one value. Value() gives that value whatever its
// member is called, and valueName supplies the name for the text, so IrisSet can hold a list here
// and GainSet limits or a list.
template <typename Scaled>
std::string DScaled(const char* name, const Scaled& c, const char* valueName) {
    // A multiplier of 1 is the default and is left out, while 0 is written: the text f1.4 shows as
    // Multiple=0, and a Multiple of 1 in the XML does not show.
    return Group(name, c.m_bCapable, {docdescribe::Number("Multiple", c.Multiple, 1), D(valueName, c.Value())});
}
inline std::string D(const char* name, const capbuild::IrisSet& c) { return DScaled(name, c, "IrisValueSet"); }
inline std::string D(const char* name, const capbuild::GainSet& c) { return DScaled(name, c, "GainValueSet"); }
inline std::string D(const char* name, const capbuild::GainLimit& c) { return DScaled(name, c, "GainValueLimit"); }
inline std::string D(const char* name, const capbuild::ExposureComp& c) {
    return DScaled(name, c, "ExposureValueComp");
}
// RangeN is a plain vector without a mark, so it shows in angle brackets beside the marked Range.
inline std::string D(const char* name, const capbuild::ShutterSet& c) {
    return Group(name, c.m_bCapable, {D("Range", c.Range), D("RangeN", c.RangeN)});
}
// The children's kinds differ by build and the overloads follow them: IrisSet reads as
// IrisSet{Multiple=100 IrisValueSet[140,200]} in the library and as IrisSet[9] in the program,
// from one and the same XML.
inline std::string D(const char* name, const capbuild::AutoExposureMode& c) {
    return Group(name, c.m_bCapable,
                 {D("ExposureSet", c.ExposureSet), D("IrisSet", c.IrisSet), D("ShutterSet", c.ShutterSet),
                  D("GainSet", c.GainSet), D("GainLimit", c.GainLimit), D("ExposureComp", c.ExposureComp)});
}
// An aperture element without attributes makes the class capable and leaves nothing else to show,
// so the whole text is then just the name.
inline std::string D(const char* name, const capbuild::PIris1& c) {
    return Group(name, c.m_bCapable, {D("modeType", c.modeType), D("PIrisAperture", c.PIrisAperture)});
}
inline std::string D(const char* name, const capbuild::PIris& c) {
    return Group(name, c.m_bCapable, {D("Piris1", c.Piris1)});
}
// Default is written beside the range although the range has a default of its own, because one
// Default element can fill both: Range[0,1]d1 Default=1.
inline std::string D(const char* name, const capbuild::IrisMode& c) {
    return Group(name, c.m_bCapable,
                 {D("Range", c.Range), docdescribe::Number("Default", c.Default), D("Piris", c.Piris)});
}
// SnapMode is a list and the two gains are limits, so a gain that landed in the mode would change
// its brackets as well as its name.
inline std::string D(const char* name, const capbuild::SnapExposure& c) {
    return Group(name, c.m_bCapable,
                 {D("SnapMode", c.SnapMode), D("SnapGain1", c.SnapGain1), D("SnapGain2", c.SnapGain2)});
}
inline std::string D(const char* name, const capbuild::LowLightLimit& c) {
    return Group(name, c.m_bCapable,
                 {D("LowLightLimitEnabled", c.LowLightLimitEnabled), D("LowLightLimitLevel", c.LowLightLimitLevel)});
}
// The two gains have the same kind and often the same limits, so only their names in the text show
// a value that was stored in the wrong one.
inline std::string D(const char* name, const capbuild::WhiteBalance& c) {
    return Group(name, c.m_bCapable,
                 {D("WhiteBalanceMode", c.WhiteBalanceMode), D("WhiteBalanceModeRGain", c.WhiteBalanceModeRGain),
                  D("WhiteBalanceModeBGain", c.WhiteBalanceModeBGain)});
}
inline std::string D(const char* name, const capbuild::GammaCorrection& c) {
    return Group(
        name, c.m_bCapable,
        {D("GammaCorrectionEnabled", c.GammaCorrectionEnabled), D("GammaCorrectionLevel", c.GammaCorrectionLevel)});
}
// WDRLevel1 is limits in the library and limits or a list in the program, which gives
// WDRLevel1(0..100) against WDRLevel1{mm(0..100)} for one text.
inline std::string D(const char* name, const capbuild::WDR& c) {
    return Group(name, c.m_bCapable,
                 {D("WDREnabled", c.WDREnabled), D("WDRLevel1", c.WDRLevel1), D("WDRLevel2", c.WDRLevel2),
                  D("WDRContrastLevel", c.WDRContrastLevel)});
}
// BacklightLevel is another member whose kind depends on the build: a list there is read by the
// program only.
inline std::string D(const char* name, const capbuild::Backlight& c) {
    return Group(name, c.m_bCapable, {D("BacklightMode", c.BacklightMode), D("BacklightLevel", c.BacklightLevel)});
}
inline std::string D(const char* name, const capbuild::DynamicContrast& c) {
    return Group(name, c.m_bCapable, {D("DynamicContrastLevel", c.DynamicContrastLevel)});
}
// Both members are flags, so a schedule that was found with neither of them set reads as the bare
// name TimeSchedule.
inline std::string D(const char* name, const capbuild::CCDTimeSchedule& c) {
    return Group(name, c.m_bCapable, {D("BeginTime", c.BeginTime), D("EndTime", c.EndTime)});
}
// Names the rows of both builds. A member that a build does not read stays at its default and
// drops out of the text, so no choice by build is needed here.
inline std::string D(const char* name, const capbuild::SwitchSchedule& c) {
    return Group(
        name, c.m_bCapable,
        {D("SwitchScheduleEnabled", c.SwitchScheduleEnabled), D("DayToNightFilterLevel", c.DayToNightFilterLevel),
         D("NightToDayFilterLevel", c.NightToDayFilterLevel), D("DayNightFilterLevel", c.DayNightFilterLevel),
         D("DayNightFilterTime", c.DayNightFilterTime), D("NightDayFilterTime", c.NightDayFilterTime),
         D("TimeSchedule", c.TimeSchedule)});
}
inline std::string D(const char* name, const capbuild::DayNightFilter& c) {
    return Group(name, c.m_bCapable,
                 {D("DayNightFilterType", c.DayNightFilterType), D("SwitchSchedule", c.SwitchSchedule),
                  D("AlarmInTrigType", c.AlarmInTrigType)});
}
// DayNightFilterandGain and WhiteBalanceandBacklight have no overload of their own and are
// described through this one.
inline std::string D(const char* name, const capbuild::EnabledSwitch& c) {
    return Group(name, c.m_bCapable, {D("enabled", c.enabled)});
}
// The two 2D members are read by the library only; in the program they stay empty and the text
// ends with the temporal level.
inline std::string D(const char* name, const capbuild::DigitalNoiseReduction& c) {
    return Group(name, c.m_bCapable,
                 {D("DigitalNoiseReductionEnable", c.DigitalNoiseReductionEnable),
                  D("DigitalNoiseReductionLevel", c.DigitalNoiseReductionLevel),
                  D("DigitalNoiseSpectralLevel", c.DigitalNoiseSpectralLevel),
                  D("DigitalNoiseTemporalLevel", c.DigitalNoiseTemporalLevel),
                  D("DigitalNoiseRemove2DEnable", c.DigitalNoiseRemove2DEnable),
                  D("DigitalNoiseRemove2DLevel", c.DigitalNoiseRemove2DLevel)});
}
// Default is written here by hand so that it shows whenever it was read, even with the value 0:
// limits of 0 and 0 with a Default of 0 give X{Default=0}, which shows that the default was read
// although the level is not capable.
inline std::string D(const char* name, const capbuild::Dehaze& c) {
    return Group(name, c.m_bCapable,
                 {D("DehazeEnable", c.DehazeEnable), D("DehazeLevel", c.DehazeLevel),
                  c.Default.m_bCapable ? "Default=" + std::to_string(c.Default.m_nValue) : std::string()});
}
inline std::string D(const char* name, const capbuild::LightInhibit& c) {
    return Group(name, c.m_bCapable, {D("LightInhibitEnable", c.LightInhibitEnable), D("level", c.level)});
}
// The level is limits in the library and a list in the program, so the brackets in an expected
// text tell which build it belongs to.
inline std::string D(const char* name, const capbuild::ImageStabilize& c) {
    return Group(name, c.m_bCapable, {D("enable", c.enable), D("ImageStabilizeLevel", c.ImageStabilizeLevel)});
}
// The two speed levels are limits in this class; AutoFocusMode has the same member names with
// lists instead.
inline std::string D(const char* name, const capbuild::FocusMode& c) {
    return Group(name, c.m_bCapable,
                 {D("FocusModeSet", c.FocusModeSet), D("AFModeChoose", c.AFModeChoose),
                  D("MinFocusDistance", c.MinFocusDistance), D("ZoomSpeedLevel", c.ZoomSpeedLevel),
                  D("FocusSpeedLevel", c.FocusSpeedLevel)});
}
// Repeats the member names of FocusMode on purpose of the text only: the overloads chosen for the
// speed levels differ, giving ZoomSpeedLevel[1,2,3] and not ZoomSpeedLevel(1..3).
inline std::string D(const char* name, const capbuild::AutoFocusMode& c) {
    return Group(name, c.m_bCapable,
                 {D("FocusModeSet", c.FocusModeSet), D("AFModeChoose", c.AFModeChoose),
                  D("MinFocusDistance", c.MinFocusDistance), D("ZoomSpeedLevel", c.ZoomSpeedLevel),
                  D("FocusSpeedLevel", c.FocusSpeedLevel)});
}
// OpticalZoom is filled by the library and ZoomLimit by the program, while DigitalZoom is filled
// by both but in different kinds, so each build shows its own selection.
inline std::string D(const char* name, const capbuild::ZoomPara& c) {
    return Group(name, c.m_bCapable,
                 {D("ZoomDisplay", c.ZoomDisplay), D("OpticalZoom", c.OpticalZoom), D("ZoomLimit", c.ZoomLimit),
                  D("DigitalZoom", c.DigitalZoom)});
}
inline std::string D(const char* name, const capbuild::IrDomeCfg& c) {
    return Group(
        name, c.m_bCapable,
        {D("IrControlMode", c.IrControlMode), D("IrBrightness", c.IrBrightness), D("IrSensitivity", c.IrSensitivity),
         D("IrTrigMode", c.IrTrigMode), D("IrBrightnessLimit", c.IrBrightnessLimit)});
}
// Range is the class's own list, read from a child of its root, and has to be kept apart from the
// options and the distance limits that may follow it.
inline std::string D(const char* name, const capbuild::SmartIR& c) {
    return Group(name, c.m_bCapable, {D("Range", c.Range), D("modeType", c.modeType), D("IRDistance", c.IRDistance)});
}
// The four members share one kind and differ only by a letter or an ending, so the name written
// with each value is what shows a mix-up.
inline std::string D(const char* name, const capbuild::CaptureMode& c) {
    return Group(
        name, c.m_bCapable,
        {D("captureModeP", c.captureModeP), D("captureModeN", c.captureModeN),
         D("captureModePWithIndex", c.captureModePWithIndex), D("captureModeNWithIndex", c.captureModeNWithIndex)});
}
inline std::string D(const char* name, const capbuild::CorridorMode& c) {
    return Group(name, c.m_bCapable, {D("corridorModeFunEnable", c.corridorModeFunEnable)});
}
inline std::string D(const char* name, const capbuild::TimeScheduleOpt& c) {
    return Group(name, c.m_bCapable, {D("beginTime", c.beginTime), D("endTime", c.endTime)});
}
// TimeSchedule is a nested class with options of its own; a text that holds nothing but that child
// is enough to make this class capable.
inline std::string D(const char* name, const capbuild::ISPAdvanceCfg& c) {
    return Group(name, c.m_bCapable,
                 {D("ISPSupportMode", c.ISPSupportMode), D("workMode", c.workMode), D("TimeSchedule", c.TimeSchedule),
                  D("ISPCfgSupport", c.ISPCfgSupport)});
}

// Every member of an entry but the channel number, in declaration order,
// with whether it is capable (a flag: whether it is set).
inline std::vector<std::pair<std::string, bool>> Members(const capbuild::CameraParaChannelEntry& e) {
    // Keeps names and marks together as a list, so a test can walk every member and report by name
    // the one that differs.
    std::vector<std::pair<std::string, bool>> members;
    // Entries mix flags with elements. The branch is chosen at compile time because a bool has no
    // m_bCapable, and an ordinary if would have to compile both branches for each type.
    const auto add = [&members](const char* name, const auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>) {
            members.emplace_back(name, member);
        } else {
            members.emplace_back(name, member.m_bCapable);
        }
    };
// Taking the text from the same token as the member keeps the two from drifting apart, so a name
// can be searched in the row lists, which use the element names.
#define KELO_CAMERA_MEMBER(m) add(#m, e.m)
    // The order below is the order of names in CapableMembers and so part of several expected
    // texts; a member moved or inserted here changes those texts even if reading stays the same.
    KELO_CAMERA_MEMBER(PowerLineFrequencyMode);
    KELO_CAMERA_MEMBER(CaptureMode);
    KELO_CAMERA_MEMBER(WhiteBalance);
    KELO_CAMERA_MEMBER(Exposure);
    KELO_CAMERA_MEMBER(IrisMode);
    KELO_CAMERA_MEMBER(AutoApertureLevel);
    KELO_CAMERA_MEMBER(GainLevel);
    KELO_CAMERA_MEMBER(BrightnessLevel);
    KELO_CAMERA_MEMBER(ContrastLevel);
    KELO_CAMERA_MEMBER(SharpnessType);
    KELO_CAMERA_MEMBER(SharpnessLevel);
    KELO_CAMERA_MEMBER(SaturationLevel);
    KELO_CAMERA_MEMBER(HueLevel);
    KELO_CAMERA_MEMBER(GammaCorrection);
    KELO_CAMERA_MEMBER(WDR);
    KELO_CAMERA_MEMBER(DayNightFilter);
    KELO_CAMERA_MEMBER(DayNightFilterandGain);
    KELO_CAMERA_MEMBER(Backlight);
    KELO_CAMERA_MEMBER(WhiteBalanceandBacklight);
    KELO_CAMERA_MEMBER(LowLightLimit);
    KELO_CAMERA_MEMBER(ImageStabilize);
    KELO_CAMERA_MEMBER(CameraIRCorrection);
    KELO_CAMERA_MEMBER(HighSensitivitySupport);
    KELO_CAMERA_MEMBER(InitializeLensSupport);
    KELO_CAMERA_MEMBER(CameraResetSupport);
    KELO_CAMERA_MEMBER(CameraRestoreSupport);
    KELO_CAMERA_MEMBER(Mirror);
    KELO_CAMERA_MEMBER(EPTZ);
    KELO_CAMERA_MEMBER(LOCALOUTPUT);
    KELO_CAMERA_MEMBER(DigitalNoiseReduction);
    KELO_CAMERA_MEMBER(SceneMode);
    KELO_CAMERA_MEMBER(ColorRange);
    KELO_CAMERA_MEMBER(DigitalZoom);
    KELO_CAMERA_MEMBER(DeadPixelDetect);
    KELO_CAMERA_MEMBER(LINEENCODE);
    KELO_CAMERA_MEMBER(OnepushFocus);
    KELO_CAMERA_MEMBER(Dehaze);
    KELO_CAMERA_MEMBER(DimmerMode);
    KELO_CAMERA_MEMBER(PaletteMode);
    KELO_CAMERA_MEMBER(EnhancedMode);
    KELO_CAMERA_MEMBER(FilterSwitch);
    KELO_CAMERA_MEMBER(FocusSpeed);
    KELO_CAMERA_MEMBER(AutoCompensationInterval);
    KELO_CAMERA_MEMBER(SmartIR);
    KELO_CAMERA_MEMBER(Illumination);
    KELO_CAMERA_MEMBER(LightInhibit);
    KELO_CAMERA_MEMBER(GrayLevel);
    KELO_CAMERA_MEMBER(FocusMode);
    KELO_CAMERA_MEMBER(AutoExposureMode);
    KELO_CAMERA_MEMBER(ZoomPara);
    KELO_CAMERA_MEMBER(IrDomeCfg);
    KELO_CAMERA_MEMBER(ChromaSuppress);
    KELO_CAMERA_MEMBER(SnapExposure);
    KELO_CAMERA_MEMBER(DynamicContrast);
    KELO_CAMERA_MEMBER(CorridorMode);
    KELO_CAMERA_MEMBER(ISPAdvanceCfg);
    // This member and the two after it are no rows of the library, so its full entry is expected
    // to leave these three without a mark.
    KELO_CAMERA_MEMBER(HorizonAperture);
    KELO_CAMERA_MEMBER(VerticalAperture);
    KELO_CAMERA_MEMBER(AutoFocusMode);
#undef KELO_CAMERA_MEMBER
    // ChannelNumber is not in the list: it has no mark, and the entry's number is compared on its
    // own.
    return members;
}

// The names of the capable members, in declaration order.
inline std::string CapableMembers(const capbuild::CameraParaChannelEntry& e) {
    std::string text;
    for (const auto& member : Members(e)) {
        if (member.second) {
            // A space goes between names only, so a single capable member gives exactly its name
            // and can be compared with it directly.
            text += (text.empty() ? "" : " ") + member.first;
        }
    }
    // An entry in which nothing was read gives an empty text, which Outline uses to drop the space
    // after the number.
    return text;
}

// An entry: its flag, its number and its capable members.
inline std::string Outline(const capbuild::CameraParaChannelEntry& e) {
    // A number without any capable member still shows, as in -entry#4, so an entry that was added
    // but holds nothing useful differs from one that was not added.
    return Name("entry", e.m_bCapable) + "#" + std::to_string(e.ChannelNumber) +
           (CapableMembers(e).empty() ? "" : " " + CapableMembers(e));
}

// Entries are joined in list order, as in CameraPara[entry#3 GainLevel; -entry#1; entry#5 Mirror],
// so a changed order or a dropped entry shows.
inline std::string Outline(const capbuild::CameraPara& d) {
    std::string text = Name("CameraPara", d.m_bCapable) + "[";
    for (std::size_t i = 0; i < d.ChannelList.size(); ++i) {
        text += (i > 0 ? "; " : "") + Outline(d.ChannelList[i]);
    }
    return text + "]";
}

// The texts are owned strings, so rows can be put together with MinMax and + without a temporary
// having to outlive them. Most rows leave the last member out, and its nullptr default makes both
// builds use the same expectation.
struct SRow {
    const char* what;
    std::string xml;
    std::string expected;
    const char* programExpected = nullptr;  // where the program's older documents differ
};

// Tests one class at a time from its own XML. The D overloads have to be declared above this
// template, since ordinary lookup of a dependent call sees just what stands before it.
template <typename Class>
void CheckRows(const std::vector<SRow>& rows) {
    for (const auto& row : rows) {
        // Mixing a const char* and a std::string gives a std::string here; the null check comes
        // first, as a string must not be made from a null pointer.
        const std::string expected =
            !kLibraryBuildRows && row.programExpected != nullptr ? row.programExpected : row.expected;
        // Every object is described under the name X, so the expected texts start with X, or -X
        // when something was stored but the class is not capable; an empty text means that nothing
        // was read.
        EXPECT_EQ(D("X", Class(row.xml)), expected) << row.what;
    }
}

// Writes Min before Max, so MinMax(0, 255) gives <Min>0</Min><Max>255</Max>. Rows that need only
// one of the two, or something between them, spell the elements out.
inline std::string MinMax(int min, int max) {
    return "<Min>" + std::to_string(min) + "</Min><Max>" + std::to_string(max) + "</Max>";
}

// ---- The exposure classes ----

template <typename... Classes>
void ExpectEmptyFrom(const std::string& xml) {
    // The fold below runs this once for each class of the pack, in order. The type name goes into
    // the message because the described text uses the name X for them all.
    const auto check = [&xml](const std::string& described, const char* type) {
        // The comparison is with the whole text, so a mark, a stray value or a changed default in
        // a member makes it fail, provided that D shows it.
        EXPECT_EQ(described, "") << xml << " into " << type;
    };
    (check(D("X", Classes(xml)), typeid(Classes).name()), ...);
}

// The three texts are an empty one, one whose root is never closed, and a well-formed one with
// unknown content. In the third, Min, Max and a nested Range do exist, which shows that a class
// does not take them from just anywhere.
TEST(CameraExposureCapability, ATextWithoutListedChildrenLeavesEveryClassEmpty) {
    for (const std::string& xml : {std::string(), std::string("<Exposure><ExposureMode><Range>1</Range>"),
                                   std::string("<X><Unknown><Range>1</Range></Unknown><Min>1</Min><Max>2</Max></X>")}) {
        // The list holds classes of both builds' tables, so it has to grow with each new class
        // that reads a text of its own.
        ExpectEmptyFrom<capbuild::Exposure, capbuild::ExposureSet, capbuild::DynamicAbility, capbuild::AutoExposureMode,
                        capbuild::IrisSet, capbuild::GainSet, capbuild::GainLimit, capbuild::ExposureComp,
                        capbuild::PIris, capbuild::PIris1, capbuild::SnapExposure, capbuild::LowLightLimit,
                        capbuild::WhiteBalance, capbuild::GammaCorrection, capbuild::WDR, capbuild::Backlight,
                        capbuild::DynamicContrast, capbuild::DayNightFilter, capbuild::SwitchSchedule,
                        capbuild::CCDTimeSchedule, capbuild::DayNightFilterandGain, capbuild::WhiteBalanceandBacklight,
                        capbuild::DigitalNoiseReduction, capbuild::Dehaze, capbuild::LightInhibit,
                        capbuild::ImageStabilize, capbuild::FocusMode, capbuild::AutoFocusMode, capbuild::ZoomPara,
                        capbuild::IrDomeCfg, capbuild::SmartIR, capbuild::ShutterSet, capbuild::IrisMode,
                        capbuild::CaptureMode, capbuild::CorridorMode, capbuild::ISPAdvanceCfg,
                        capbuild::TimeScheduleOpt>(xml);
        // The description leaves a multiplier of 1 out but would show 0; checking the member
        // itself pins the default that the empty text only implies.
        EXPECT_EQ(capbuild::GainSet(xml).Multiple, 1);
        EXPECT_EQ(capbuild::IrisSet(xml).Multiple, 1);
    }
    // The own-range classes read a Range of the root only as their list.
    EXPECT_EQ(D("X", capbuild::ShutterSet("<ShutterSet><Range>,,</Range><Default>3</Default></ShutterSet>")), "");
    // An IrisMode without children has to stay empty too: its search for a Default beyond its
    // Range must not set anything.
    EXPECT_EQ(D("X", capbuild::IrisMode("<IrisMode/>")), "");
}

// clang-format off
TEST(CameraExposureCapability, ReadsTheRowsOfItsTables) {
    // In the first row the program stops at the exposure's own list and skips the link, hence its
    // shorter text. In the second, exposureUSERSET stands before ExposureTarget, and since the
    // search goes on from the target it is not found. In the third, Min 4 is stored while Max
    // stays 0, which gives -ExposureTarget(4..0); the Default of 7 is left unread because the
    // limits are not complete, and the class has no mark either.
    CheckRows<capbuild::Exposure>({
        {"dynamic answer, any root, all four children",
         "<CameraParaDynamicAbility version=\"2.0\"><channelNO>1</channelNO><ExposureMode><Range>0,1</Range></ExposureMode>"
         "<ExposureSet><Range>2,3,4</Range><Default>3</Default><DynamicAbility><dynamicAbilityLinkTo opt=\"wdrEnable,irisType\"/></DynamicAbility></ExposureSet>"
         "<ExposureTarget>" + MinMax(0, 255) + "<Default>128</Default></ExposureTarget><exposureUSERSET>" + MinMax(1, 40) + "</exposureUSERSET>"
         "</CameraParaDynamicAbility>",
         "X{ExposureMode[0,1] ExposureSet{Range[2,3,4]d3 DynamicAbility{dynamicAbilityLinkTo[wdrEnable,irisType]}} "
         "exposureUSERSET(1..40) ExposureTarget(0..255 d128)}",
         "X{ExposureMode[0,1] ExposureSet[2,3,4]d3 exposureUSERSET(1..40) ExposureTarget(0..255 d128)}"},
        {"the target looked up before the user exposure: a user exposure ahead of it is not seen",
         "<Exposure><exposureUSERSET>" + MinMax(0, 9) + "</exposureUSERSET><ExposureTarget>" + MinMax(1, 5) +
         "</ExposureTarget></Exposure>", "X{ExposureTarget(1..5)}"},
        {"Min without Max: stored, not capable, Default unread",
         "<Exposure><ExposureTarget><Min>4</Min><Default>7</Default></ExposureTarget></Exposure>", "-X{-ExposureTarget(4..0)}"},
    });
    // The link is searched after the Range when there is one. With the link written first, only
    // Range[1] is found; with no Range at all the same link is found. A list of commas only counts
    // as empty, and its Default of 2 is then not read.
    CheckRows<capbuild::ExposureSet>({
        {"Range of commas only: empty, Default unread", "<ExposureSet><Range>,,</Range><Default>2</Default></ExposureSet>", ""},
        {"dynamicAbilityLinkTo without opt", "<ExposureSet><DynamicAbility><dynamicAbilityLinkTo/></DynamicAbility></ExposureSet>", ""},
        {"the link before Range is not seen", "<ExposureSet><DynamicAbility><dynamicAbilityLinkTo opt=\"wdrEnable\"/></DynamicAbility>"
         "<Range>1</Range></ExposureSet>", "X{Range[1]}"},
        {"the link without Range", "<ExposureSet><DynamicAbility><dynamicAbilityLinkTo opt=\"irisType\"/></DynamicAbility></ExposureSet>",
         "X{DynamicAbility{dynamicAbilityLinkTo[irisType]}}"},
    });
    // Limits win over a list: with both present only mm(0..100) shows and the 5 is ignored. The
    // value is searched after Multiple, so a value in front of it is lost and Multiple=10 stands
    // alone.
    CheckRows<capbuild::GainSet>({
        {"Range only: the range part", "<GainSet><GainValueSet><Range>0,10,20</Range></GainValueSet></GainSet>",
         "X{GainValueSet{r[0,10,20]}}"},
        {"Min, Max and Range: min/max only", "<GainSet><Multiple>100</Multiple><GainValueSet>" + MinMax(0, 100) +
         "<Range>5</Range></GainValueSet></GainSet>", "X{Multiple=100 GainValueSet{mm(0..100)}}"},
        {"a value before Multiple is not seen", "<GainSet><GainValueSet><Range>1</Range></GainValueSet><Multiple>10</Multiple></GainSet>",
         "X{Multiple=10}"},
    });
    // A Multiple element is enough to make the class capable. Text that is not a number still
    // counts as found and reads as 0, and the list after it is read as usual.
    CheckRows<capbuild::IrisSet>({
        {"Multiple only: capable without values", "<IrisSet><Multiple>100</Multiple></IrisSet>", "X{Multiple=100}"},
        {"Multiple not a number reads 0", "<IrisSet><Multiple>f1.4</Multiple><IrisValueSet><Range>140,200</Range></IrisValueSet></IrisSet>",
         "X{Multiple=0 IrisValueSet[140,200]}"},
    });
    // The default belongs to the limits inside the value, hence mm(0..14 d7) and not a default on
    // the class.
    CheckRows<capbuild::ExposureComp>({
        {"compensation limits", "<ExposureComp><ExposureValueComp>" + MinMax(0, 14) + "<Default>7</Default></ExposureValueComp></ExposureComp>",
         "X{ExposureValueComp{mm(0..14 d7)}}"},
    });
    // The Multiple of 1 in this text is read but not shown, as it equals the default.
    CheckRows<capbuild::GainLimit>({
        {"gain limit list", "<GainLimit><Multiple>1</Multiple><GainValueLimit><Range>30,60</Range></GainValueLimit></GainLimit>",
         "X{GainValueLimit{r[30,60]}}"},
    });
    // The aperture element counts by being there, even without min and max, so the class shows as
    // a bare X; with attributes 14 and 160 the limits show as well.
    CheckRows<capbuild::PIris1>({
        {"PIrisAperture without attributes", "<Piris1><PIrisAperture/></Piris1>", "X"},
        {"modes and aperture", "<Piris1><modeType opt=\"auto,manual\"/><PIrisAperture min=\"14\" max=\"160\"/></Piris1>",
         "X{modeType[auto,manual] PIrisAperture(14..160)}"},
    });
    // A Default after the Range fills both the range's own default and the class's number. One in
    // front of the Range fills neither, and without a Range it is found wherever it stands among
    // the children. Piris follows the same rule.
    CheckRows<capbuild::IrisMode>({
        {"Default before Range is not found", "<IrisMode><Default>1</Default><Range>0,1</Range></IrisMode>", "X{Range[0,1]}"},
        {"Default after Range lands twice", "<IrisMode><Range>0,1</Range><Default>1</Default></IrisMode>", "X{Range[0,1]d1 Default=1}"},
        {"no Range: Default found anywhere", "<IrisMode><Other/><Default>2</Default><Piris><Piris1><PIrisAperture/></Piris1></Piris></IrisMode>",
         "X{Default=2 Piris{Piris1}}"},
        {"Piris before Range is not found", "<IrisMode><Piris><Piris1><PIrisAperture/></Piris1></Piris><Range>0</Range></IrisMode>",
         "X{Range[0]}"},
    });
    // RangeN is found on either side of Range, unlike the children of IrisMode. Empty pieces are
    // dropped, so 2,,4, becomes 2 and 4, and a list of commas alone leaves the class untouched.
    CheckRows<capbuild::ShutterSet>({
        {"RangeN before Range", "<ShutterSet><RangeN>2,,4,</RangeN><Range>1,2</Range><Default>1</Default></ShutterSet>",
         "X{Range[1,2]d1 RangeN<2,4>}"},
        {"RangeN after Range", "<ShutterSet><Range>1,2</Range><RangeN>2,,4,</RangeN></ShutterSet>", "X{Range[1,2] RangeN<2,4>}"},
        {"RangeN of commas: not capable", "<ShutterSet><RangeN>,,</RangeN></ShutterSet>", ""},
    });
    // The two gains get different maxima, 100 and 50, so swapping them would change the text.
    CheckRows<capbuild::SnapExposure>({
        {"snapshot gains", "<SnapExposure><SnapMode><Range>0,1</Range></SnapMode><SnapGain1>" + MinMax(0, 100) +
         "</SnapGain1><SnapGain2>" + MinMax(0, 50) + "</SnapGain2></SnapExposure>",
         "X{SnapMode[0,1] SnapGain1(0..100) SnapGain2(0..50)}"},
    });
    // The switch has no Default and the level has one, so a default stored with the wrong member
    // would show.
    CheckRows<capbuild::LowLightLimit>({
        {"switch and levels", "<LowLightLimit><LowLightLimitEnabled><Range>0,1</Range></LowLightLimitEnabled>"
         "<LowLightLimitLevel><Range>0,1,2,3</Range><Default>1</Default></LowLightLimitLevel></LowLightLimit>",
         "X{LowLightLimitEnabled[0,1] LowLightLimitLevel[0,1,2,3]d1}"},
    });
    // Each child carries what both builds look for: a nested value for the library and a direct
    // Range or limits for the program. GainSet holds limits 0 to 100 inside GainValueSet beside a
    // Range of 3, so the library reads {mm(0..100)} in the nested value and the program r[3]. The
    // link in ExposureSet is read by neither build here.
    CheckRows<capbuild::AutoExposureMode>({
        {"the six children, each in its build's kind",
         "<AutoExposureMode><ExposureSet><Range>1,2</Range><DynamicAbility><dynamicAbilityLinkTo opt=\"wdrEnable\"/></DynamicAbility></ExposureSet>"
         "<IrisSet><Multiple>100</Multiple><IrisValueSet><Range>140,200</Range></IrisValueSet><Range>9</Range></IrisSet>"
         "<ShutterSet><Range>25,50</Range><RangeN>30</RangeN></ShutterSet>"
         "<GainSet><GainValueSet>" + MinMax(0, 100) + "</GainValueSet><Range>3</Range></GainSet>"
         "<GainLimit><GainValueLimit><Range>30</Range></GainValueLimit>" + MinMax(0, 60) + "</GainLimit>"
         "<ExposureComp><ExposureValueComp>" + MinMax(0, 14) + "</ExposureValueComp><Range>7</Range></ExposureComp></AutoExposureMode>",
         "X{ExposureSet[1,2] IrisSet{Multiple=100 IrisValueSet[140,200]} ShutterSet{Range[25,50] RangeN<30>} "
         "GainSet{GainValueSet{mm(0..100)}} GainLimit{GainValueLimit{r[30]}} ExposureComp{ExposureValueComp{mm(0..14)}}}",
         "X{ExposureSet[1,2] IrisSet[9] ShutterSet[25,50] GainSet{r[3]} GainLimit(0..60) ExposureComp{r[7]}}"},
    });
}

TEST(CameraImageCapability, ReadsTheRowsOfItsTables) {
    // The mode's default and the two limits come from one text in table order, which both builds
    // read alike.
    CheckRows<capbuild::WhiteBalance>({
        {"modes and gains", "<WhiteBalance><WhiteBalanceMode><Range>0,1,2</Range><Default>1</Default></WhiteBalanceMode>"
         "<WhiteBalanceModeRGain>" + MinMax(0, 100) + "</WhiteBalanceModeRGain><WhiteBalanceModeBGain>" + MinMax(0, 100) +
         "</WhiteBalanceModeBGain></WhiteBalance>",
         "X{WhiteBalanceMode[0,1,2]d1 WhiteBalanceModeRGain(0..100) WhiteBalanceModeBGain(0..100)}"},
    });
    // The switch is a list of values, not a flag, so 0 and 1 are both kept as offered choices.
    CheckRows<capbuild::GammaCorrection>({
        {"switch and level", "<GammaCorrection><GammaCorrectionEnabled><Range>0,1</Range></GammaCorrectionEnabled>"
         "<GammaCorrectionLevel>" + MinMax(0, 100) + "</GammaCorrectionLevel></GammaCorrection>",
         "X{GammaCorrectionEnabled[0,1] GammaCorrectionLevel(0..100)}"},
    });
    // WDREnabled is looked up first and the search goes on behind it, so a contrast level in front
    // is lost. A first level given as a list is skipped by the library without harming WDRLevel2
    // after it.
    CheckRows<capbuild::WDR>({
        {"WDRContrastLevel before WDREnabled is not found", "<WDR><WDRContrastLevel>" + MinMax(0, 100) +
         "</WDRContrastLevel><WDREnabled><Range>0,1</Range></WDREnabled></WDR>", "X{WDREnabled[0,1]}"},
        {"first level as a list: the program only", "<WDR><WDRLevel1><Range>0,1,2</Range></WDRLevel1><WDRLevel2>" + MinMax(0, 15) +
         "</WDRLevel2></WDR>", "X{WDRLevel2(0..15)}", "X{WDRLevel1{r[0,1,2]} WDRLevel2(0..15)}"},
        {"first level as limits", "<WDR><WDRLevel1>" + MinMax(0, 100) + "</WDRLevel1></WDR>", "X{WDRLevel1(0..100)}",
         "X{WDRLevel1{mm(0..100)}}"},
    });
    // The library skips a level given as a list but keeps the mode read before it, so the class
    // stays capable through the mode alone.
    CheckRows<capbuild::Backlight>({
        {"level as a list: the program only", "<Backlight><BacklightMode><Range>0,1,2</Range></BacklightMode><BacklightLevel>"
         "<Range>1,2</Range></BacklightLevel></Backlight>", "X{BacklightMode[0,1,2]}", "X{BacklightMode[0,1,2] BacklightLevel{r[1,2]}}"},
    });
    // The class has a single child, so its mark depends on these limits alone.
    CheckRows<capbuild::DynamicContrast>({
        {"level", "<DynamicContrast><DynamicContrastLevel>" + MinMax(0, 100) + "</DynamicContrastLevel></DynamicContrast>",
         "X{DynamicContrastLevel(0..100)}"},
    });
    // A Min and Max pair decides the form, and the Range beside it is then left unread; with the
    // list alone the r part is filled. One expectation holds for both builds.
    CheckRows<capbuild::SwitchSchedule>({
        {"DayNightFilterTime with Min/Max: the range part unread", "<SwitchSchedule><DayNightFilterTime>" + MinMax(5, 120) +
         "<Range>1</Range></DayNightFilterTime></SwitchSchedule>", "X{DayNightFilterTime{mm(5..120)}}"},
        {"DayNightFilterTime with Range only", "<SwitchSchedule><DayNightFilterTime><Range>10,30,60</Range></DayNightFilterTime></SwitchSchedule>",
         "X{DayNightFilterTime{r[10,30,60]}}"},
    });
    // BeginTime counts as set for 1 but not for true; the second row still gives a capable
    // TimeSchedule because the element was found. An EndTime ahead of BeginTime is passed over.
    // The program does not read the schedule at all, so its text is empty there, and in the last
    // row it also lacks DayNightFilterLevel and AlarmInTrigType.
    CheckRows<capbuild::DayNightFilter>({
        {"time schedule: BeginTime 1, EndTime 0", "<DayNightFilter><SwitchSchedule><TimeSchedule><BeginTime>1</BeginTime>"
         "<EndTime>0</EndTime></TimeSchedule></SwitchSchedule></DayNightFilter>",
         "X{SwitchSchedule{TimeSchedule{BeginTime=1}}}", ""},
        {"EndTime before BeginTime is not found", "<DayNightFilter><SwitchSchedule><TimeSchedule><EndTime>1</EndTime>"
         "<BeginTime>true</BeginTime></TimeSchedule></SwitchSchedule></DayNightFilter>", "X{SwitchSchedule{TimeSchedule}}", ""},
        {"the library's additions: alarm trigger, filter level",
         "<DayNightFilter><DayNightFilterType><Range>0,1,2</Range></DayNightFilterType><SwitchSchedule>"
         "<SwitchScheduleEnabled><Range>0,1</Range></SwitchScheduleEnabled><DayToNightFilterLevel><Range>0,1</Range></DayToNightFilterLevel>"
         "<NightToDayFilterLevel><Range>2</Range></NightToDayFilterLevel><DayNightFilterLevel><Range>0,1,2,3</Range></DayNightFilterLevel>"
         "<NightDayFilterTime>" + MinMax(5, 120) + "</NightDayFilterTime></SwitchSchedule>"
         "<AlarmInTrigType><Range>0,1</Range></AlarmInTrigType></DayNightFilter>",
         "X{DayNightFilterType[0,1,2] SwitchSchedule{SwitchScheduleEnabled[0,1] DayToNightFilterLevel[0,1] NightToDayFilterLevel[2] "
         "DayNightFilterLevel[0,1,2,3] NightDayFilterTime{mm(5..120)}} AlarmInTrigType[0,1]}",
         "X{DayNightFilterType[0,1,2] SwitchSchedule{SwitchScheduleEnabled[0,1] DayToNightFilterLevel[0,1] NightToDayFilterLevel[2] "
         "NightDayFilterTime{mm(5..120)}}}"},
    });
    // These flags take only the exact text true, in contrast to BeginTime, which takes 1.
    for (const auto& [text, value] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"", false}, {"TRUE", false}, {"1", false}}) {
        const capbuild::DayNightFilterandGain gain("<DayNightFilterandGain><enabled>" + text + "</enabled></DayNightFilterandGain>");
        const capbuild::WhiteBalanceandBacklight balance("<WhiteBalanceandBacklight><enabled>" + text + "</enabled></WhiteBalanceandBacklight>");
        EXPECT_EQ(gain.enabled, value) << text;
        EXPECT_EQ(balance.enabled, value) << text;
        // The element's presence gives the mark, whatever its text: an empty enabled is capable
        // and off. The flag alone could not tell this from an enabled that is not there.
        EXPECT_TRUE(gain.m_bCapable && balance.m_bCapable) << text;
    }
    // The library-only rows stand last, so the program's expected text is the same up to the
    // temporal level and simply ends there.
    CheckRows<capbuild::DigitalNoiseReduction>({
        {"every row; the 2D reduction the library's only",
         "<DigitalNoiseReduction><DigitalNoiseReductionEnable><Range>0,1,2</Range></DigitalNoiseReductionEnable>"
         "<DigitalNoiseReductionLevel><Range>1,2</Range></DigitalNoiseReductionLevel><DigitalNoiseSpectralLevel>" + MinMax(0, 100) +
         "</DigitalNoiseSpectralLevel><DigitalNoiseTemporalLevel>" + MinMax(0, 100) + "</DigitalNoiseTemporalLevel>"
         "<DigitalNoiseRemove2DEnable><Range>0,1</Range></DigitalNoiseRemove2DEnable><DigitalNoiseRemove2DLevel><Range>0,50</Range>"
         "</DigitalNoiseRemove2DLevel></DigitalNoiseReduction>",
         "X{DigitalNoiseReductionEnable[0,1,2] DigitalNoiseReductionLevel{r[1,2]} DigitalNoiseSpectralLevel(0..100) "
         "DigitalNoiseTemporalLevel(0..100) DigitalNoiseRemove2DEnable[0,1] DigitalNoiseRemove2DLevel[0,50]}",
         "X{DigitalNoiseReductionEnable[0,1,2] DigitalNoiseReductionLevel{r[1,2]} DigitalNoiseSpectralLevel(0..100) "
         "DigitalNoiseTemporalLevel(0..100)}"},
    });
    // The marks of the class and of its level are set by different rules. Limits 0 and 0 mark the
    // class and let the default be read, but leave the level without a mark. Max 5 without Min
    // marks the level but not the class, and its default stays unread, giving
    // -X{DehazeLevel(0..5)}. A Default between Min and Max is passed over. The program reads only
    // the switch list, so for the level rows it gives an empty text.
    CheckRows<capbuild::Dehaze>({
        {"DehazeLevel 0/0: the class capable, the member not", "<Dehaze><DehazeLevel>" + MinMax(0, 0) +
         "<Default>0</Default></DehazeLevel></Dehaze>", "X{Default=0}", ""},
        {"DehazeLevel Max 5 only: the member capable, the class not, no default",
         "<Dehaze><DehazeLevel><Max>5</Max><Default>2</Default></DehazeLevel></Dehaze>", "-X{DehazeLevel(0..5)}", ""},
        {"DehazeEnable of commas", "<Dehaze><DehazeEnable>,,</DehazeEnable></Dehaze>", ""},
        {"switch values, level and default", "<Dehaze><DehazeEnable>0,1</DehazeEnable><DehazeLevel>" + MinMax(0, 7) +
         "<Default>3</Default></DehazeLevel></Dehaze>", "X{DehazeEnable<0,1> DehazeLevel(0..7) Default=3}", "X{DehazeEnable<0,1>}"},
        {"Default before Max is not seen", "<Dehaze><DehazeLevel><Min>1</Min><Default>3</Default><Max>7</Max></DehazeLevel></Dehaze>",
         "X{DehazeLevel(1..7)}", ""},
    });
    // The level element marks the class by being there, even without attributes, like the aperture
    // of PIris1.
    CheckRows<capbuild::LightInhibit>({
        {"level without attributes", "<LightInhibit><level/></LightInhibit>", "X"},
        {"options and level", "<LightInhibit><LightInhibitEnable opt=\"true,false\"/><level min=\"1\" max=\"100\"/></LightInhibit>",
         "X{LightInhibitEnable[true,false] level(1..100)}"},
    });
    // The first row offers both forms and each build takes its own, limits or list. The second has
    // no list, and the program reads neither the limits nor the enable options, so nothing is left
    // for it.
    CheckRows<capbuild::ImageStabilize>({
        {"ImageStabilizeLevel without enable", "<ImageStabilize><ImageStabilizeLevel>" + MinMax(0, 100) +
         "<Range>1,2</Range></ImageStabilizeLevel></ImageStabilize>", "X{ImageStabilizeLevel(0..100)}", "X{ImageStabilizeLevel[1,2]}"},
        {"enable then the level", "<ImageStabilize><enable opt=\"true,false\"/><ImageStabilizeLevel>" + MinMax(0, 100) +
         "</ImageStabilizeLevel></ImageStabilize>", "X{enable[true,false] ImageStabilizeLevel(0..100)}", ""},
    });
    // The speed levels are given as limits, the form that this class reads; the lists before them
    // show that the kinds are kept apart within one text.
    CheckRows<capbuild::FocusMode>({
        {"the five children", "<FocusMode><FocusModeSet><Range>0,1,2</Range></FocusModeSet><AFModeChoose><Range>0,1</Range></AFModeChoose>"
         "<MinFocusDistance><Range>10,50,150</Range></MinFocusDistance><ZoomSpeedLevel>" + MinMax(1, 3) + "</ZoomSpeedLevel>"
         "<FocusSpeedLevel>" + MinMax(1, 3) + "</FocusSpeedLevel></FocusMode>",
         "X{FocusModeSet[0,1,2] AFModeChoose[0,1] MinFocusDistance[10,50,150] ZoomSpeedLevel(1..3) FocusSpeedLevel(1..3)}"},
    });
    // ZoomSpeedLevel offers limits and a list, and only the list may show. AFModeChoose and
    // MinFocusDistance are absent, which does not stop the search for the rows behind them.
    CheckRows<capbuild::AutoFocusMode>({
        {"the five children, all lists", "<AutoFocusMode><FocusModeSet><Range>0,1</Range></FocusModeSet><ZoomSpeedLevel>" + MinMax(1, 3) +
         "<Range>1,2,3</Range></ZoomSpeedLevel><FocusSpeedLevel><Range>1</Range></FocusSpeedLevel></AutoFocusMode>",
         "X{FocusModeSet[0,1] ZoomSpeedLevel[1,2,3] FocusSpeedLevel[1]}"},
    });
    // From one text the library takes the optical list and the digital list, the program the limit
    // and the digital zoom in its either form. Digital zoom as limits is therefore empty in the
    // library and {mm(1..16)} in the program.
    CheckRows<capbuild::ZoomPara>({
        {"each build's zoom rows", "<ZoomPara><ZoomDisplay><Range>0,1</Range></ZoomDisplay><OpticalZoom><Range>1,4,23</Range></OpticalZoom>"
         "<ZoomLimit>" + MinMax(1, 16) + "</ZoomLimit><DigitalZoom><Range>1,2,4</Range></DigitalZoom></ZoomPara>",
         "X{ZoomDisplay[0,1] OpticalZoom[1,4,23] DigitalZoom[1,2,4]}",
         "X{ZoomDisplay[0,1] ZoomLimit{mm(1..16)} DigitalZoom{r[1,2,4]}}"},
        {"digital zoom as limits", "<ZoomPara><DigitalZoom>" + MinMax(1, 16) + "</DigitalZoom></ZoomPara>", "",
         "X{DigitalZoom{mm(1..16)}}"},
    });
    // IrBrightness takes its limits from child elements and IrBrightnessLimit from attributes, yet
    // both show alike. An IrBrightnessLimit without attributes still marks the class.
    CheckRows<capbuild::IrDomeCfg>({
        {"every row", "<IrDomeCfg><IrControlMode><Range>0,1,2</Range></IrControlMode><IrBrightness>" + MinMax(0, 100) +
         "</IrBrightness><IrSensitivity>" + MinMax(0, 7) + "</IrSensitivity><IrTrigMode opt=\"auto,timing\"/>"
         "<IrBrightnessLimit min=\"0\" max=\"100\"/></IrDomeCfg>",
         "X{IrControlMode[0,1,2] IrBrightness(0..100) IrSensitivity(0..7) IrTrigMode[auto,timing] IrBrightnessLimit(0..100)}"},
        {"limit without attributes", "<IrDomeCfg><IrBrightnessLimit/></IrDomeCfg>", "X"},
    });
    // As in IrisMode, a child in front of the Range is lost when there is a Range and found when
    // there is none. An IRDistance without attributes stands first in the second row and leaves no
    // limits.
    CheckRows<capbuild::SmartIR>({
        {"modeType before Range is not found", "<SmartIR><modeType opt=\"auto\"/><Range>0,1</Range><Default>0</Default></SmartIR>",
         "X{Range[0,1]d0}"},
        {"no Range: modeType found", "<SmartIR><IRDistance/><modeType opt=\"auto,manual\"/></SmartIR>", "X{modeType[auto,manual]}"},
        {"Range, then modes and distance", "<SmartIR><Range>0,1</Range><modeType opt=\"auto\"/><IRDistance min=\"1\" max=\"100\"/></SmartIR>",
         "X{Range[0,1] modeType[auto] IRDistance(1..100)}"},
    });
}
// clang-format on

TEST(CameraImageCapability, ASecondTextKeepsWhatItDoesNotOverwriteAndCopiesAreApart) {
    // The first text sets two members that the second treats differently: WDREnabled is named
    // again, WDRLevel2 is not.
    capbuild::WDR wdr("<WDR><WDREnabled><Range>0,1</Range></WDREnabled><WDRLevel2>" + MinMax(0, 15) +
                      "</WDRLevel2></WDR>");
    // Parsing into the same object replaces the list of an element that is named, so 0,1 becomes 1
    // and not 0,1,1, and adds the contrast level that was not there before.
    wdr.Parse("<WDR><WDREnabled><Range>1</Range></WDREnabled><WDRContrastLevel>" + MinMax(0, 100) +
              "</WDRContrastLevel></WDR>");
    // WDRLevel2 is still 0 to 15, so a caller who wants only the second text has to start from a
    // fresh object.
    EXPECT_EQ(D("X", wdr), "X{WDREnabled[1] WDRLevel2(0..15) WDRContrastLevel(0..100)}");

    capbuild::CCDTimeSchedule schedule("<TimeSchedule><BeginTime>1</BeginTime><EndTime>1</EndTime></TimeSchedule>");
    // The 0 turns EndTime off again, while BeginTime is not named and keeps its 1.
    schedule.Parse("<TimeSchedule><EndTime>0</EndTime></TimeSchedule>");
    EXPECT_EQ(D("X", schedule), "X{BeginTime=1}");

    // The nested class with its option list is the part that a shallow copy would share, so this
    // object is built to have one.
    capbuild::Exposure exposure(
        "<Exposure><ExposureSet><Range>1,2</Range><DynamicAbility><dynamicAbilityLinkTo "
        "opt=\"wdrEnable\"/></DynamicAbility></ExposureSet></Exposure>");
    capbuild::Exposure copy = exposure;
    // Only the copy is parsed into, with a new mode and a new list but no link.
    copy.Parse(
        "<Exposure><ExposureMode><Range>0</Range></ExposureMode><ExposureSet><Range>9</Range>"
        "</ExposureSet></Exposure>");
    // The original has to read as it did before the copy was parsed. The program's text has no
    // link, since that build does not read it.
    const std::string original = kLibraryBuildRows
                                     ? "X{ExposureSet{Range[1,2] DynamicAbility{dynamicAbilityLinkTo[wdrEnable]}}}"
                                     : "X{ExposureSet[1,2]}";
    EXPECT_EQ(D("X", exposure), original);
    // The list is replaced by 9 while the link from the first text stays, so the keeping rule
    // holds inside nested classes as well.
    EXPECT_EQ(D("X", copy),
              kLibraryBuildRows
                  ? "X{ExposureMode[0] ExposureSet{Range[9] DynamicAbility{dynamicAbilityLinkTo[wdrEnable]}}}"
                  : "X{ExposureMode[0] ExposureSet[9]}");

    // Repeats the check for a class with a multiplier, whose value element is reached through
    // Value().
    capbuild::IrisSet iris("<IrisSet><Multiple>100</Multiple></IrisSet>");
    capbuild::IrisSet irisCopy = iris;
    irisCopy.Parse("<IrisSet><Multiple>10</Multiple><IrisValueSet><Range>1</Range></IrisValueSet></IrisSet>");
    // The copy's new multiplier of 10 and its list must not reach the original, which keeps 100
    // and no list.
    EXPECT_EQ(D("X", iris), "X{Multiple=100}");
    EXPECT_EQ(D("X", irisCopy), "X{Multiple=10 IrisValueSet[1]}");
}

// ---- The document ----

inline std::string Entry(const std::string& children) { return "<ChannelEntry>" + children + "</ChannelEntry>"; }
// Wraps entries in the frame that the document expects; entries placed directly under the root are
// not read, so the list element is needed.
inline std::string ListDocument(const std::string& entries) {
    return "<CAMERAPARA version=\"2.0\"><ChannelList>" + entries + "</ChannelList></CAMERAPARA>";
}
// The number alone does not make an entry capable, which is why most texts pair it with an element
// that does.
inline std::string Number(int channel) { return "<ChannelNumber>" + std::to_string(channel) + "</ChannelNumber>"; }
// Stands for any element that makes an entry capable: both builds read GainLevel as limits, so
// expectations with it need no choice by build.
inline std::string Gain() { return "<GainLevel>" + MinMax(0, 100) + "</GainLevel>"; }

// One element of each row of an entry's table, with content its kind counts
// in both builds; the program's table is its own order and rows.
inline std::string RowElement(const std::string& name) {
    // The table is static because the function runs once for each row name. Elements of differing
    // kinds carry content for both: FocusMode holds a direct Range for the program's list and a
    // FocusModeSet for the library's class, and ImageStabilize holds limits beside a list.
    static const std::vector<std::pair<std::string, std::string>> content = {
        {"ChannelNumber", "7"},
        {"CaptureMode", "<captureModeP opt=\"1920*1080@25fps\"/>"},
        {"WhiteBalance", "<WhiteBalanceMode><Range>0,1</Range></WhiteBalanceMode>"},
        {"Exposure", "<ExposureMode><Range>0,1</Range></ExposureMode>"},
        {"GammaCorrection", "<GammaCorrectionEnabled><Range>0,1</Range></GammaCorrectionEnabled>"},
        {"WDR", "<WDREnabled><Range>0,1</Range></WDREnabled>"},
        {"DayNightFilter", "<DayNightFilterType><Range>0,1,2</Range></DayNightFilterType>"},
        {"DayNightFilterandGain", "<enabled>true</enabled>"},
        {"Backlight", "<BacklightMode><Range>0,1</Range></BacklightMode>"},
        {"WhiteBalanceandBacklight", "<enabled>false</enabled>"},
        {"LowLightLimit", "<LowLightLimitEnabled><Range>0,1</Range></LowLightLimitEnabled>"},
        {"ImageStabilize", "<ImageStabilizeLevel>" + MinMax(0, 100) + "<Range>0,1</Range></ImageStabilizeLevel>"},
        {"DigitalNoiseReduction", "<DigitalNoiseReductionEnable><Range>0,1</Range></DigitalNoiseReductionEnable>"},
        {"OnepushFocus", "1"},
        {"Dehaze", "<DehazeEnable>0,1</DehazeEnable>"},
        {"LightInhibit", "<LightInhibitEnable opt=\"true,false\"/>"},
        {"FocusMode", "<Range>0,1,2</Range><FocusModeSet><Range>0,1,2</Range></FocusModeSet>"},
        {"AutoFocusMode", "<FocusModeSet><Range>0,1</Range></FocusModeSet>"},
        {"AutoExposureMode", "<ExposureSet><Range>1,2</Range></ExposureSet>"},
        {"ZoomPara", "<ZoomDisplay><Range>0,1</Range></ZoomDisplay>"},
        {"IrDomeCfg", "<IrControlMode><Range>0,1</Range></IrControlMode>"},
        {"SnapExposure", "<SnapMode><Range>0,1</Range></SnapMode>"},
        {"DynamicContrast", "<DynamicContrastLevel>" + MinMax(0, 100) + "</DynamicContrastLevel>"},
        {"CorridorMode", "<corridorModeFunEnable opt=\"true,false\"/>"},
        {"ISPAdvanceCfg", "<ISPSupportMode opt=\"auto,schedule\"/>"},
        {"HighSensitivitySupport", "<Range>1</Range>"},
        {"CameraResetSupport", "<Range>1</Range>"},
        {"CameraRestoreSupport", "<Range>1</Range>"},
        {"InitializeLensSupport", "<Range>1</Range>"},
    };
    // A name that is not in the table falls through to the common content below, so a new element
    // needs a row here only when limits with a list would not make it capable, as with options or
    // a support flag that takes a 1.
    for (const auto& [element, children] : content) {
        if (element == name) {
            return "<" + name + ">" + children + "</" + name + ">";
        }
    }
    // Lists, limits and either: a Min/Max pair with a Range reads in all three.
    return "<" + name + ">" + MinMax(0, 100) + "<Range>0,1</Range></" + name + ">";
}

// The order is part of the data: EntryOf writes the elements in this order, and an element
// standing ahead of one looked up earlier would not be found. The names have to match those in
// Members, since the tests search one list with the other.
inline const std::vector<std::string>& LibraryRows() {
    static const std::vector<std::string> rows = {"ChannelNumber",
                                                  "PowerLineFrequencyMode",
                                                  "CaptureMode",
                                                  "WhiteBalance",
                                                  "Exposure",
                                                  "IrisMode",
                                                  "AutoApertureLevel",
                                                  "GainLevel",
                                                  "BrightnessLevel",
                                                  "ContrastLevel",
                                                  "SharpnessType",
                                                  "SharpnessLevel",
                                                  "SaturationLevel",
                                                  "HueLevel",
                                                  "GammaCorrection",
                                                  "WDR",
                                                  "DayNightFilter",
                                                  "DayNightFilterandGain",
                                                  "Backlight",
                                                  "WhiteBalanceandBacklight",
                                                  "LowLightLimit",
                                                  "ImageStabilize",
                                                  "CameraIRCorrection",
                                                  "HighSensitivitySupport",
                                                  "InitializeLensSupport",
                                                  "CameraResetSupport",
                                                  "CameraRestoreSupport",
                                                  "Mirror",
                                                  "EPTZ",
                                                  "LOCALOUTPUT",
                                                  "DigitalNoiseReduction",
                                                  "SceneMode",
                                                  "ColorRange",
                                                  "DigitalZoom",
                                                  "DeadPixelDetect",
                                                  "LINEENCODE",
                                                  "OnepushFocus",
                                                  "Dehaze",
                                                  "DimmerMode",
                                                  "PaletteMode",
                                                  "EnhancedMode",
                                                  "FilterSwitch",
                                                  "FocusSpeed",
                                                  "AutoCompensationInterval",
                                                  "SmartIR",
                                                  "Illumination",
                                                  "LightInhibit",
                                                  "GrayLevel",
                                                  "FocusMode",
                                                  "AutoExposureMode",
                                                  "ZoomPara",
                                                  "IrDomeCfg",
                                                  "ChromaSuppress",
                                                  "SnapExposure",
                                                  "DynamicContrast",
                                                  "CorridorMode",
                                                  "ISPAdvanceCfg"};
    // Returning a reference is sound here because the static list lives to the end of the process;
    // the caller binds it without a copy.
    return rows;
}

// Differs from the library's list in order as well as content. FocusMode follows AutoApertureLevel
// and ChromaSuppress comes before SaturationLevel, while both stand near the end in the library.
// The two apertures and AutoFocusMode are found only here; CaptureMode, SmartIR and ISPAdvanceCfg
// are among those found only there.
inline const std::vector<std::string>& ProgramRows() {
    static const std::vector<std::string> rows = {"ChannelNumber",
                                                  "PowerLineFrequencyMode",
                                                  "WhiteBalance",
                                                  "Exposure",
                                                  "IrisMode",
                                                  "AutoApertureLevel",
                                                  "FocusMode",
                                                  "GainLevel",
                                                  "BrightnessLevel",
                                                  "ContrastLevel",
                                                  "SharpnessLevel",
                                                  "HorizonAperture",
                                                  "VerticalAperture",
                                                  "ChromaSuppress",
                                                  "SaturationLevel",
                                                  "HueLevel",
                                                  "GammaCorrection",
                                                  "WDR",
                                                  "DayNightFilter",
                                                  "Backlight",
                                                  "LowLightLimit",
                                                  "ImageStabilize",
                                                  "CameraIRCorrection",
                                                  "HighSensitivitySupport",
                                                  "InitializeLensSupport",
                                                  "CameraResetSupport",
                                                  "CameraRestoreSupport",
                                                  "Mirror",
                                                  "EPTZ",
                                                  "LOCALOUTPUT",
                                                  "DigitalNoiseReduction",
                                                  "SceneMode",
                                                  "ColorRange",
                                                  "DigitalZoom",
                                                  "DeadPixelDetect",
                                                  "LINEENCODE",
                                                  "OnepushFocus",
                                                  "Dehaze",
                                                  "DimmerMode",
                                                  "PaletteMode",
                                                  "EnhancedMode",
                                                  "FilterSwitch",
                                                  "FocusSpeed",
                                                  "AutoCompensationInterval",
                                                  "AutoFocusMode",
                                                  "AutoExposureMode",
                                                  "ZoomPara",
                                                  "SnapExposure",
                                                  "DynamicContrast"};
    return rows;
}

// Joins one element for each name, in the order given, so that an entry written from a build's own
// list can be read whole by that build.
inline std::string EntryOf(const std::vector<std::string>& rows) {
    std::string children;
    for (const std::string& row : rows) {
        children += RowElement(row);
    }
    return Entry(children);
}

// The folder comes from a macro set by the build, so the test does not depend on the directory it
// is started in.
inline std::string SeedText() {
    QFile file(QDir(QStringLiteral(KELO_FUZZ_CORPUS)).filePath(QStringLiteral("seed-camerapara.xml")));
    // EXPECT is used because ASSERT can stand only in a function that returns nothing. If the file
    // does not open, the text is empty and the size check in the calling test stops it.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

TEST(CameraParaDocument, ReadsTheFrameAndAppendsItsEntries) {
    // Kept as a string because most rows join it to others.
    const std::string gain = Gain();
    // An entry without a number shows as #1, its default. Entries count only inside a ChannelList,
    // which may itself be the root. A CAMERAPARA without a list is read as one entry if it holds
    // something capable, as in entry#2 GainLevel; with a number alone nothing is added. An empty
    // list is enough to prevent that second way, so a GainLevel beside it is ignored.
    const struct {
        const char* what;
        std::string xml;
        // An entry inside the list is added even when it is not capable, and the document is then
        // capable all the same: CameraPara[-entry#6]. One text serves both builds except in the
        // last row, which picks its own because ISPAdvanceCfg is no row of the program.
        const char* expected;
    } rows[] = {
        {"empty", "", "-CameraPara[]"},
        {"not well-formed", "<CAMERAPARA><ChannelList>" + Entry(Number(2) + gain) + "</ChannelList>", "-CameraPara[]"},
        {"three entries, one empty",
         ListDocument(Entry(Number(3) + gain) + "<ChannelEntry/>" +
                      Entry(Number(5) + "<Mirror><Range>0,1</Range></Mirror>")),
         "CameraPara[entry#3 GainLevel; -entry#1; entry#5 Mirror]"},
        {"entries beside other children of the list",
         ListDocument("<Other/>" + Entry(Number(2) + gain) + "<Other/>" + Entry(Number(4))),
         "CameraPara[entry#2 GainLevel; -entry#4]"},
        {"a list without entries", ListDocument("<Other/>"), "-CameraPara[]"},
        {"an empty list beside a table element", "<CAMERAPARA><ChannelList/>" + gain + "</CAMERAPARA>",
         "-CameraPara[]"},
        {"entries directly under CAMERAPARA", "<CAMERAPARA>" + Entry(Number(2) + gain) + "</CAMERAPARA>",
         "-CameraPara[]"},
        {"CAMERAPARA without list holding GainLevel", "<CAMERAPARA>" + Number(2) + gain + "</CAMERAPARA>",
         "CameraPara[entry#2 GainLevel]"},
        {"CAMERAPARA without list holding only ChannelNumber", "<CAMERAPARA>" + Number(2) + "</CAMERAPARA>",
         "-CameraPara[]"},
        {"root ChannelList", "<ChannelList>" + Entry(Number(9) + gain) + "</ChannelList>",
         "CameraPara[entry#9 GainLevel]"},
        {"another root", "<CameraParam><ChannelList>" + Entry(gain) + "</ChannelList>" + gain + "</CameraParam>",
         "-CameraPara[]"},
        {"Exposure before WhiteBalance: WhiteBalance only",
         ListDocument(Entry(RowElement("Exposure") + RowElement("WhiteBalance"))), "CameraPara[entry#1 WhiteBalance]"},
        {"ChannelNumber alone", ListDocument(Entry(Number(6))), "CameraPara[-entry#6]"},
        {"only the last row, ISPAdvanceCfg",
         ListDocument(Entry("<ISPAdvanceCfg><ISPCfgSupport opt=\"WDR\"/></ISPAdvanceCfg>")),
         kLibraryBuildRows ? "CameraPara[entry#1 ISPAdvanceCfg]" : "CameraPara[-entry#1]"},
    };
    for (const auto& row : rows) {
        // The outline shows marks, numbers and names but not values; those are covered by the
        // class tables above.
        EXPECT_EQ(Outline(capbuild::CameraPara(row.xml)), row.expected) << row.what;
    }

    // Parse only appends: a second answer goes after the first, an empty or
    // refused text changes nothing.
    capbuild::CameraPara document(ListDocument(Entry(Number(1) + gain)));
    // One text is empty and the other is not well-formed; neither may add an entry, clear the list
    // or take away the document's mark.
    for (const std::string& nothing : {std::string(), std::string("<CAMERAPARA><ChannelList>")}) {
        document.Parse(nothing);
        EXPECT_EQ(Outline(document), "CameraPara[entry#1 GainLevel]");
    }
    // The second answer has a number only, so its entry has no mark, while the document keeps the
    // one it had.
    document.Parse(ListDocument(Entry(Number(2))));
    EXPECT_EQ(Outline(document), "CameraPara[entry#1 GainLevel; -entry#2]");

    // A copy is apart from the document it was copied from.
    capbuild::CameraPara copy = document;
    // Changes a value in the copy's first entry, the simplest sign of a shared list.
    copy.ChannelList[0].GainLevel.m_nMax = 50;
    // An entry can be parsed into again by itself: this adds Mirror to the GainLevel that the
    // copied entry already holds.
    copy.ChannelList[0].Parse(Entry(RowElement("Mirror")));
    // The original still has the maximum of 100 that Gain wrote; a shared entry would show 50.
    EXPECT_EQ(document.ChannelList[0].GainLevel.m_nMax, 100u);
    EXPECT_FALSE(document.ChannelList[0].Mirror.m_bCapable);
    EXPECT_TRUE(copy.ChannelList[0].Mirror.m_bCapable);
}

TEST(CameraParaDocument, FlagsTakeOnlyTheirOneValue) {
    // These flags are written as a Range element but are stored as a single yes or no, so only the
    // value 1 may set them.
    for (const char* flag : {"HighSensitivitySupport", "CameraResetSupport", "CameraRestoreSupport"}) {
        const std::string name = flag;
        // The values 0 and 2 and an empty Range leave the flag off, and so does a Default of 1
        // without a Range, which shows that a default is not taken in place of the value.
        for (const auto& [children, set] : std::vector<std::pair<std::string, bool>>{{"<Range>1</Range>", true},
                                                                                     {"<Range>0</Range>", false},
                                                                                     {"<Range>2</Range>", false},
                                                                                     {"<Range></Range>", false},
                                                                                     {"", false},
                                                                                     {"<Default>1</Default>", false}}) {
            const capbuild::CameraParaChannelEntry entry(Entry("<" + name + ">" + children + "</" + name + ">"));
            // Comparing the whole list of names shows both that the flag is set and that no other
            // member was set along with it.
            EXPECT_EQ(CapableMembers(entry), set ? name : "") << name << " " << children;
            // The flag is the only element in the entry, so the entry's mark has to follow it: a
            // flag that is found but off does not make an entry capable.
            EXPECT_EQ(entry.m_bCapable, set) << name << " " << children;
        }
    }
    // Each row gives the text, then the library's result, then the program's. The library also
    // takes true and TRUE, while the program takes only 1.
    for (const auto& [text, library, program] :
         std::vector<std::tuple<std::string, bool, bool>>{{"TRUE", true, false},
                                                          {"true", true, false},
                                                          {"1", true, true},
                                                          {"0", false, false},
                                                          {"no", false, false}}) {
        const capbuild::CameraParaChannelEntry entry(Entry("<OnepushFocus>" + text + "</OnepushFocus>"));
        const bool expected = kLibraryBuildRows ? library : program;
        EXPECT_EQ(entry.OnepushFocus, expected) << text;
        // As with the flags above, an element that is present but off leaves the entry without its
        // mark.
        EXPECT_EQ(entry.m_bCapable, expected) << text;
    }
}

TEST(CameraParaDocument, ReadsEveryRowOfItsBuildsTable) {
    // Each build is tested with its own list, in its own order, so that nothing is lost because of
    // its place in the text.
    const auto& rows = kLibraryBuildRows ? LibraryRows() : ProgramRows();
    const capbuild::CameraParaChannelEntry entry(EntryOf(rows));
    EXPECT_TRUE(entry.m_bCapable);
    // The 7 comes from RowElement, so this also shows that the first row of the list was read.
    EXPECT_EQ(entry.ChannelNumber, 7u);
    // Walks the members and not the rows, so it works both ways: a listed member has to be
    // capable, and one that is not listed has to have stayed untouched. ChannelNumber is a row
    // without a member here and is checked above.
    for (const auto& [name, capable] : Members(entry)) {
        const bool inTable = std::find(rows.begin(), rows.end(), name) != rows.end();
        EXPECT_EQ(capable, inTable) << name;
    }
    // The other build's table read here: the rows this build lacks stay at
    // their defaults.
    const capbuild::CameraParaChannelEntry other(EntryOf(kLibraryBuildRows ? ProgramRows() : LibraryRows()));
    // One check serves both builds, as each half holds for a different reason. The library has no
    // rows for the apertures and AutoFocusMode, and the program's text has no CaptureMode, SmartIR
    // or ISPAdvanceCfg to offer; in the program it is the other way round.
    EXPECT_FALSE(other.HorizonAperture.m_bCapable || other.VerticalAperture.m_bCapable ||
                 other.AutoFocusMode.m_bCapable || other.CaptureMode.m_bCapable || other.SmartIR.m_bCapable ||
                 other.ISPAdvanceCfg.m_bCapable);

    // The seed: two entries of all the library's rows, each read whole there.
    const capbuild::CameraPara seed(SeedText());
    // Stops the test when the seed was not read, since the loops below would otherwise pass over
    // an empty list without checking a thing.
    ASSERT_EQ(seed.ChannelList.size(), 2u);
    // The seed follows the library's order, so only that build is expected to read every row of
    // it; for the program just the number of entries is checked.
    if (kLibraryBuildRows) {
        for (const auto& seedEntry : seed.ChannelList) {
            for (const auto& [name, capable] : Members(seedEntry)) {
                // Inside this branch rows is the library's list, so the same rule as for the
                // generated entry applies to each seed entry.
                const bool libraryRow = std::find(rows.begin(), rows.end(), name) != rows.end();
                EXPECT_EQ(capable, libraryRow) << seedEntry.ChannelNumber << " " << name;
            }
        }
    }
}

// clang-format off
TEST(CameraParaDocument, ReadsTheDocumentOnlyClassesAndEachBuildsKinds) {
    // An empty piece in the options is dropped, so 1,,2 gives two options. An element without opt
    // sets nothing, unlike a PIrisAperture without attributes, which marks its class.
    CheckRows<capbuild::CaptureMode>({
        {"captureModeN with 1,,2", "<CaptureMode><captureModeN opt=\"1,,2\"/></CaptureMode>", "X{captureModeN[1,2]}"},
        {"captureModeP without opt", "<CaptureMode><captureModeP/></CaptureMode>", ""},
    });
    // The first row shows that a mark deep inside, on beginTime, carries up through TimeSchedule
    // to the class. In the second, endTime is found although no beginTime comes before it.
    CheckRows<capbuild::ISPAdvanceCfg>({
        {"through TimeSchedule only", "<ISPAdvanceCfg><TimeSchedule><beginTime opt=\"0,1\"/></TimeSchedule></ISPAdvanceCfg>",
         "X{TimeSchedule{beginTime[0,1]}}"},
        {"every row", "<ISPAdvanceCfg><ISPSupportMode opt=\"auto\"/><workMode opt=\"day,night\"/><TimeSchedule><endTime opt=\"23\"/>"
         "</TimeSchedule><ISPCfgSupport opt=\"WDR\"/></ISPAdvanceCfg>",
         "X{ISPSupportMode[auto] workMode[day,night] TimeSchedule{endTime[23]} ISPCfgSupport[WDR]}"},
    });
    // The options are kept as text, so both true and false show as offered choices and not as a
    // flag that is on.
    CheckRows<capbuild::CorridorMode>({
        {"switch options", "<CorridorMode><corridorModeFunEnable opt=\"true,false\"/></CorridorMode>",
         "X{corridorModeFunEnable[true,false]}"},
    });
}
// clang-format on

TEST(CameraParaDocument, ProgramReadsItsOlderKindsInItsOrder) {
    // The elements stand in the program's order, with content that reads differently in the two
    // builds. FocusMode holds a direct Range and a FocusModeSet, so the kind each build gives it
    // can be told from the result.
    const capbuild::CameraParaChannelEntry entry(Entry(
        "<IrisMode><Range>3</Range></IrisMode><AutoApertureLevel>" + MinMax(0, 100) +
        "</AutoApertureLevel><FocusMode><Range>0,1,2</Range>"
        "<FocusModeSet><Range>0,1</Range></FocusModeSet></FocusMode><SharpnessLevel>" +
        MinMax(0, 100) + "</SharpnessLevel><HorizonAperture>" + MinMax(0, 15) + "</HorizonAperture><VerticalAperture>" +
        MinMax(0, 15) + "</VerticalAperture><ChromaSuppress>" + MinMax(0, 7) +
        "</ChromaSuppress>"
        "<InitializeLensSupport><Range>1</Range></InitializeLensSupport><AutoCompensationInterval>" +
        MinMax(1, 60) +
        "</AutoCompensationInterval><AutoFocusMode><FocusModeSet><Range>0,1</Range></FocusModeSet>"
        "</AutoFocusMode>"));
    // In the library's order FocusMode and ChromaSuppress come after AutoCompensationInterval, but
    // in this text both stand ahead of it. By the time they are looked up the search has gone past
    // them, so neither is found.
    if (kLibraryBuildRows) {
        // FocusMode and IrisMode stand before rows of their order, the
        // apertures and AutoFocusMode are none of its rows.
        EXPECT_EQ(CapableMembers(entry),
                  "IrisMode AutoApertureLevel SharpnessLevel InitializeLensSupport AutoCompensationInterval");
        // The library holds IrisMode as a class with a Range inside, so the list shows one level
        // deeper than in the program.
        EXPECT_EQ(D("IrisMode", entry.IrisMode), "IrisMode{Range[3]}");
        // The outline shows marks only; this also rules out limits that were stored without one.
        EXPECT_EQ(D("X", entry.ChromaSuppress), "");
        return;
    }
    // The names come in the order of Members and not in that of the text, so FocusMode is near the
    // end here although it was read early.
    EXPECT_EQ(CapableMembers(entry),
              "IrisMode AutoApertureLevel SharpnessLevel InitializeLensSupport AutoCompensationInterval FocusMode "
              "ChromaSuppress HorizonAperture VerticalAperture AutoFocusMode");
    // Only the direct Range of 0,1,2 is taken; the FocusModeSet inside the same element holds 0,1
    // and must not be mixed in.
    EXPECT_EQ(D("FocusMode", entry.FocusMode), "FocusMode[0,1,2]");
    // AutoFocusMode is a class in this build too, so its FocusModeSet shows as a nested part, in
    // contrast to FocusMode just above.
    EXPECT_EQ(D("AutoFocusMode", entry.AutoFocusMode), "AutoFocusMode{FocusModeSet[0,1]}");
    EXPECT_EQ(D("HorizonAperture", entry.HorizonAperture), "HorizonAperture(0..15)");
    // The same element that gives IrisMode{Range[3]} in the library is a plain list here, without
    // a nested part.
    EXPECT_EQ(D("IrisMode", entry.IrisMode), "IrisMode[3]");
}

}  // namespace cameradoc

#endif
