/*
 * Checks nine capability parsers by turning a parsed document into one line of text and comparing
 * it with an expected line. A table row goes through ExpectRows, which builds the document from
 * the row's XML and hands it to the matching Describe overload. Short wrappers such as Raid and
 * Dyn supply the expected root, so a row spells out just the part it is about. Two further tests
 * parse twice into one object, because a row starts from a fresh object and can't show what a
 * second Parse keeps. A field left out of its Describe overload goes unnoticed by the tables.
 */
#ifndef KELO_TESTS_CAPABILITY_STORAGEABILITYTESTBODY_H
#define KELO_TESTS_CAPABILITY_STORAGEABILITYTESTBODY_H

// The record, remote control, hard disk, IP-channel file, N+1, RAID, IP
// channel, CVR and decoder capability documents, in the build of the
// includer (capbuild). Nothing of them differs by build.

#include "CapabilityBuild.h"
#include "CVRAbility.h"
#include "DecoderAbility.h"
#include "DocumentDescribe.h"
#include "DocumentRows.h"
#include "DynChannelAbility.h"
#include "HardDiskAbility.h"
#include "IPAccessConfigFileAbility.h"
#include "NPlusOneAbility.h"
#include "RAID.h"
#include "RangeElement.h"
#include "RecordAbility.h"
#include "RemoteCtrlAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace storagedoc {

using namespace docdescribe;
using docdescribe::Describe;
using docrows::Root;
using docrows::Wrap;

// Joins the numbers without a name or brackets, so both the plain list and the range overload
// below can place them in their own frame. The comma goes before every item but the first: {1, 5}
// gives "1,5", and an empty list gives empty text.
inline std::string Integers(const std::vector<int>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(list[i]);
    }
    return text;
}

// An integer list, written when it holds anything.
inline std::string Describe(const char* name, const std::vector<int>& list) {
    // Empty text is what lets the caller drop the part altogether, so a row can't tell a missing
    // list from one that held no numbers. A list {0, 1} named modes gives "modes[0,1]".
    return list.empty() ? std::string() : std::string(name) + "[" + Integers(list) + "]";
}

// Joins the docdescribe overloads in one set. The using-declaration at the top of the namespace is
// needed for that: with the using-directive alone, the overloads declared here would hide the ones
// from docdescribe, and calls for option lists would no longer find them.
inline std::string Describe(const char* name, const capbuild::RangeElement& range) {
    // A range is dropped only when it is not capable, has no values and has no default. A leftover
    // value or default in a range that is not capable therefore still reaches the text and makes a
    // row fail, instead of being hidden by the flag.
    if (!range.m_bCapable && range.m_values.empty() && !range.m_default.m_bCapable) {
        return std::string();
    }
    // The default stands inside the brackets after a space, so values 1 and 5 with default 5 give
    // "raidType[1,5 d5]". The expected rows depend on this exact place and spacing. The letter d
    // keeps the default apart from the listed values.
    return Name(name, range.m_bCapable) + "[" + Integers(range.m_values) +
           (range.m_default.m_bCapable ? " d" + std::to_string(range.m_default.m_nValue) : "") + "]";
}

// The playback backup flag exists twice, once inside playBack and once on the document. They are
// printed at different levels under the same name, so a value stored at the wrong level changes
// the text.
inline std::string Describe(const capbuild::RecordAbility& d) {
    const auto& play = d.playBack;
    // The first argument gives the leading mark of the line, C for a capable document and -
    // otherwise. The mark is independent of the rest: a document that is not capable still prints
    // the fields it read, as in "- cmdTriggerRecord=1 packRecord=1".
    return Root(d.m_bCapable, Join({Flag("label", d.label), Flag("cmdTriggerRecord", d.cmdTriggerRecord),
                                    Flag("packRecord", d.packRecord), Number("recordScheduleNum", d.recordScheduleNum),
                                    Group("playBack", play.m_bCapable,
                                          {Describe("controlSpeed", play.controlSpeed),
                                           Flag("playBackReverseByName", play.playBackReverseByName),
                                           Flag("playBackReverseByTime", play.playBackReverseByTime),
                                           Flag("playbackBackupRecordAbility", play.playbackBackupRecordAbility)}),
                                    Flag("playbackBackupRecordAbility", d.playbackBackupRecordAbility)}));
}

// The tele-control flags are printed inside their own group, so the text separates a group that
// was recognised with no flag set, "C teleControl", from one that was not recognised, "-".
inline std::string Describe(const capbuild::RemoteCtrlAbility& d) {
    const auto& tele = d.teleControl;
    return Root(d.m_bCapable,
                Join({Number("channelNO", d.channelNO),
                      Group("teleControl", tele.m_bCapable, {Flag("alarm", tele.alarm), Flag("study", tele.study)})}));
}

// The sleep flag and the capability of its group are separate facts. Opt 0 gives "C hdStatus" and
// opt 1 gives "C hdStatus{sleepStatus=1}", so a row can check that the element counted even though
// its flag stayed off.
inline std::string Describe(const capbuild::HardDiskAbility& d) {
    return Root(d.m_bCapable,
                Join({Describe("hdAttribute", d.hdAttribute),
                      Group("hdStatus", d.hdStatus.m_bCapable, {Flag("sleepStatus", d.hdStatus.sleepStatus)})}));
}

// Import and export have the same flag name, enabled, and differ in the text by their group alone.
// The group names must stay distinct, or a parser that mixed up the two elements would still
// match.
inline std::string Describe(const capbuild::IPAccessConfigFileAbility& d) {
    return Root(
        d.m_bCapable,
        Join({Group("importConfigFile", d.importConfigFile.m_bCapable, {Flag("enabled", d.importConfigFile.enabled)}),
              Group("exportConfigFile", d.exportConfigFile.m_bCapable, {Flag("enabled", d.exportConfigFile.enabled)}),
              Group("errInfo", d.errInfo.m_bCapable,
                    {Flag("supportRow", d.errInfo.supportRow), Flag("supportErrNo", d.errInfo.supportErrNo)})}));
}

// The local references shorten the deeply nested paths and copy nothing. The working and redundant
// devices both have workStatus and backupStatus, so their groups inside deviceInfo are what tells
// the two sets apart in the text.
inline std::string Describe(const capbuild::NPlusOneAbility& d) {
    const auto& mode = d.workModeCfg;
    const auto& add = d.addOrDelDevice;
    const auto& info = d.deviceInfo;
    const auto& working = info.workingDeviceInfo;
    const auto& redundant = info.redundantDeviceInfo;
    return Root(
        d.m_bCapable,
        Join(
            {Group("workModeCfg", mode.m_bCapable,
                   {Describe("supportMode", mode.supportMode), Flag("modeChangeReboot", mode.modeChangeReboot)}),
             Group("addOrDelDevice", add.m_bCapable,
                   {Flag("supportIP", add.supportIP), Describe("addType", add.addType),
                    Describe("delType", add.delType), Flag("supportBackupDisable", add.supportBackupDisable),
                    Flag("supportPassword", add.supportPassword)}),
             Group(
                 "deviceInfo", info.m_bCapable,
                 {Describe("nPlusOneType", info.nPlusOneType), Flag("supportIP", info.supportIP),
                  Group(
                      "workingDeviceInfo", working.m_bCapable,
                      {Describe("linkStatus", working.linkStatus), Describe("workStatus", working.workStatus),
                       Describe("backupStatus", working.backupStatus), Describe("syncProgress", working.syncProgress),
                       Flag("supportSyncBeginTime", working.supportSyncBeginTime),
                       Flag("supportSyncEndTime", working.supportSyncEndTime),
                       Flag("supportSerialNumber", working.supportSerialNumber),
                       Flag("supportSoftwareVersion", working.supportSoftwareVersion),
                       Flag("supportDeviceType", working.supportDeviceType), Flag("supportGUID", working.supportGUID)}),
                  Group("redundantDeviceInfo", redundant.m_bCapable,
                        {Describe("workStatus", redundant.workStatus), Describe("backupStatus", redundant.backupStatus),
                         Flag("supportBackupPort", redundant.supportBackupPort)})})}));
}

// The parts are printed in a fixed order that the expected rows repeat, for example jbod before
// raid60. Moving a part here changes the text of the demo row even when the parser still reads the
// same values.
inline std::string Describe(const capbuild::RAID& d) {
    const auto& m = d.migrateArrayType;
    // Count fields go through Number and code lists through the range overload above. A count of
    // zero is not written, so the row whose MaxVdCount holds "x" shows no maxVdCount, while a
    // negative minVdSize of -1 does appear.
    return Root(d.m_bCapable,
                Join({Describe("raidType", d.raidType), Describe("raidAutoRebuild", d.raidAutoRebuild),
                      Describe("adapterUpgrade", d.adapterUpgrade), Number("maxPdCount", d.maxPdCount),
                      Number("maxArrayCount", d.maxArrayCount), Number("maxVdCount", d.maxVdCount),
                      Number("maxCreateVdCount", d.maxCreateVdCount), Describe("spareType", d.spareType),
                      Describe("raidMode", d.raidMode), Describe("rebuildArray", d.rebuildArray),
                      Describe("migrateArray", d.migrateArray),
                      Group("migrateArrayType", m.m_bCapable,
                            {Describe("raid0", m.raid0), Describe("raid1", m.raid1), Describe("raid10", m.raid10),
                             Describe("raid1E", m.raid1E), Describe("raid5", m.raid5), Describe("raid6", m.raid6),
                             Describe("raid50", m.raid50), Describe("jbod", m.jbod), Describe("raid60", m.raid60)}),
                      Describe("scanArray", d.scanArray), Describe("stopArray", d.stopArray),
                      Describe("arrayInitType", d.arrayInitType), Describe("vdInitType", d.vdInitType),
                      Number("minVdSize", d.minVdSize), Describe("arrayTaskSpeed", d.arrayTaskSpeed),
                      Group("raidInfo", d.raidInfo.m_bCapable, {Flag("enable", d.raidInfo.enable)})}));
}

// Unlike the other documents here, the channel number uses -1 as the value that is left out. That
// makes a channel number of 0 visible.
inline std::string Describe(const capbuild::DynChannelAbility& d) {
    const auto& nic = d.chanNICConfig;
    const auto& upgrade = d.ipcUpgradeAbility;
    const auto& status = d.channelRecordStatus;
    return Root(
        d.m_bCapable,
        Join({Number("channelNO", d.channelNO, -1),
              Group("chanNICConfig", nic.m_bCapable,
                    {Flag("NICSelect", nic.NICSelect), Describe("NICType", nic.NICType)}),
              Group("ipcUpgradeAbility", upgrade.m_bCapable,
                    {Flag("supportChannelMode", upgrade.supportChannelMode),
                     Flag("supportStreamIDMode", upgrade.supportStreamIDMode)}),
              Group("channelRecordStatus", status.m_bCapable,
                    {Describe("recordStatus", status.recordStatus), Flag("supportValid", status.supportValid),
                     Flag("supportChannel", status.supportChannel), Flag("supportRelatedHD", status.supportRelatedHD),
                     Flag("supportOffLineRecord", status.supportOffLineRecord)})}));
}

inline std::string Describe(const capbuild::CVRAbility& d) {
    return Root(d.m_bCapable,
                Join({Flag("oneKeyConfigCVR", d.oneKeyConfigCVR), Flag("restartCVRService", d.restartCVRService)}));
}

// There is a single part, so it goes to Root without Join. A second field would need Join, as in
// the overloads above, to get the space between the parts.
inline std::string Describe(const capbuild::DecoderAbility& d) {
    return Root(d.m_bCapable, Describe("deviceDisplayMode", d.deviceDisplayMode));
}

// The nine document overloads have to be declared before this template. Describe is called on a
// type that depends on Document, and at instantiation the compiler adds only what
// argument-dependent lookup finds in the document's own namespace, which is not this one. An
// overload placed below would not be found.
template <typename Document>
void ExpectRows(const std::vector<SDocumentRow>& rows) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's label
    // in the message tells which of them failed.
    for (const auto& row : rows) {
        // The document is built anew from the XML for each row, so rows can't influence one
        // another and their order is free.
        EXPECT_EQ(Describe(Document(row.xml)), row.expected) << row.what;
    }
}

// These wrappers fix the root name in one place. Rows about the root itself, empty text or broken
// XML write out the full text instead. RemoteControlAbility, the root for RemoteCtrlAbility, is a
// case where the XML name differs from the type name.
inline std::string Record(const std::string& inner) { return Wrap("RecordAbility", inner); }
inline std::string Remote(const std::string& inner) { return Wrap("RemoteControlAbility", inner); }
inline std::string Disk(const std::string& inner) { return Wrap("HardDiskAbility", inner); }
inline std::string IpFile(const std::string& inner) { return Wrap("IPAccessConfigFileAbility", inner); }
inline std::string NPlusOne(const std::string& inner) { return Wrap("NPlusOneAbility", inner); }
inline std::string Raid(const std::string& inner) { return Wrap("RAID", inner); }
// Returns a fragment without a root, so it can stand directly under RAID or inside
// MigrateArrayType. Range("RaidType", "1,5") gives <RaidType><Range>1,5</Range></RaidType>. The
// leading std::string makes the additions join strings; adding the bare pointers would not
// compile.
inline std::string Range(const char* name, const char* codes) {
    return std::string("<") + name + "><Range>" + codes + "</Range></" + name + ">";
}
inline std::string Dyn(const std::string& inner) { return Wrap("DynChannelAbility", inner); }
inline std::string Cvr(const std::string& inner) { return Wrap("CVRAbility", inner); }

// clang-format off
TEST(RecordAbilityDocument, ReadsTheRowsOfItsTables) {
    // What makes this document capable is selective: Label counts even when false and
    // RecordScheduleNum even when it holds a word, but trigger recording, pack recording and a
    // capable PlayBack do not. The backup flags need exactly "true"; "yes" and "True" leave no
    // trace. The root name is not checked. Elements are looked for in a fixed order, so with Label
    // placed after RecordScheduleNum the label is found and the number is lost.
    ExpectRows<capbuild::RecordAbility>({
        {"empty text", "", "-"},
        {"not XML", "<RecordAbility><Label>true</Label>", "-"},
        {"another root: children read", "<Other><Label>true</Label></Other>", "C label=1"},
        {"command-triggered and pack recording true", Record("<CmdTriggerRecord>true</CmdTriggerRecord><PackRecord>true</PackRecord>"),
         "- cmdTriggerRecord=1 packRecord=1"},
        {"periods a day 4", Record("<RecordScheduleNum>4</RecordScheduleNum>"), "C recordScheduleNum=4"},
        {"periods a word", Record("<RecordScheduleNum>many</RecordScheduleNum>"), "C"},
        {"label false still counts", Record("<Label>false</Label>"), "C"},
        {"only a capable playback", Record("<PlayBack><playBackReverseByName>true</playBackReverseByName></PlayBack>"),
         "- playBack{playBackReverseByName=1}"},
        {"playback backup yes", Record("<PlayBack><playbackBackupRecordAbility>yes</playbackBackupRecordAbility></PlayBack>"), "-"},
        {"playback backup true", Record("<PlayBack><playbackBackupRecordAbility>true</playbackBackupRecordAbility></PlayBack>"),
         "- playBack{playbackBackupRecordAbility=1}"},
        {"reverse by time only", Record("<PlayBack><playBackReverseByTime>true</playBackReverseByTime></PlayBack>"),
         "- playBack{playBackReverseByTime=1}"},
        {"speed without attributes", Record("<PlayBack><controlSpeed/></PlayBack>"), "- playBack{controlSpeed(0..0)}"},
        {"document backup True", Record("<playbackBackupRecordAbility>True</playbackBackupRecordAbility>"), "-"},
        {"document backup true", Record("<playbackBackupRecordAbility>true</playbackBackupRecordAbility>"),
         "C playbackBackupRecordAbility=1"},
        {"Label after the periods", Record("<RecordScheduleNum>4</RecordScheduleNum><Label>true</Label>"), "C label=1"},
        {"the demo recorder", SimFixture("record.xml"),
         "C label=1 cmdTriggerRecord=1 packRecord=1 recordScheduleNum=8 playBack{controlSpeed(1..16) "
         "playBackReverseByName=1 playBackReverseByTime=1 playbackBackupRecordAbility=1} playbackBackupRecordAbility=1"},
    });
}

// Here the root name matters: the same channel number under Other gives "-". A channel number
// alone is enough for a capable document.
TEST(RemoteCtrlAbilityDocument, ReadsTheRowsOfItsTables) {
    // The alarm element makes the group capable whatever it holds, but its flag needs lower-case
    // "true", so TRUE gives "C teleControl". An empty TeleControl does not count. Alarm is looked
    // for before study, so a study element placed first is passed over and stays unset.
    ExpectRows<capbuild::RemoteCtrlAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><channelNO>1</channelNO></Other>", "-"},
        {"alarm true", Remote("<TeleControl><alarm>true</alarm></TeleControl>"), "C teleControl{alarm=1}"},
        {"alarm TRUE", Remote("<TeleControl><alarm>TRUE</alarm></TeleControl>"), "C teleControl"},
        {"study before alarm", Remote("<TeleControl><study>true</study><alarm>true</alarm></TeleControl>"), "C teleControl{alarm=1}"},
        {"empty tele-control", Remote("<TeleControl/>"), "-"},
        {"channel alone", Remote("<channelNO>2</channelNO>"), "C channelNO=2"},
        {"the demo panel", SimFixture("remotecontrol.xml"), "C channelNO=1 teleControl{alarm=1 study=1}"},
    });
}

// The sleep flag comes from the opt attribute, not from the element's text, and the value must be
// "1"; "true" leaves it off.
TEST(HardDiskAbilityDocument, ReadsTheRowsOfItsTables) {
    // SleepStatus makes the group capable even without opt, while an element of another name does
    // not. Empty items in an option list are dropped: "normal,,readOnly" gives two entries.
    // Attributes are read before the status, so a status that comes first in the XML is lost.
    ExpectRows<capbuild::HardDiskAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><HDStatus><SleepStatus opt=\"1\"/></HDStatus></Other>", "-"},
        {"sleep 1", Disk("<HDStatus><SleepStatus opt=\"1\"/></HDStatus>"), "C hdStatus{sleepStatus=1}"},
        {"sleep 0", Disk("<HDStatus><SleepStatus opt=\"0\"/></HDStatus>"), "C hdStatus"},
        {"sleep without opt", Disk("<HDStatus><SleepStatus/></HDStatus>"), "C hdStatus"},
        {"sleep true", Disk("<HDStatus><SleepStatus opt=\"true\"/></HDStatus>"), "C hdStatus"},
        {"status under another name", Disk("<HDStatus><Sleep opt=\"1\"/></HDStatus>"), "-"},
        {"attributes", Disk("<hdAttribute opt=\"normal,,readOnly\"/>"), "C hdAttribute[normal,readOnly]"},
        {"status before attributes", Disk("<HDStatus><SleepStatus opt=\"1\"/></HDStatus><hdAttribute opt=\"normal\"/>"),
         "C hdAttribute[normal]"},
        {"the demo recorder", SimFixture("harddisk.xml"), "C hdAttribute[normal,readOnly,redundancy] hdStatus{sleepStatus=1}"},
    });
}

// An enabled element counts by its presence, so false still gives a capable importConfigFile,
// while an ExportConfigFile without that element gives nothing.
TEST(IPAccessConfigFileAbilityDocument, ReadsTheRowsOfItsTables) {
    // The error flags need the word "true", which is why supportErrNo holding 1 is missing from
    // the text. Import is looked for before export; with export first in the XML, import is found
    // and export is skipped.
    ExpectRows<capbuild::IPAccessConfigFileAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><ImportConfigFile><enabled>true</enabled></ImportConfigFile></Other>", "-"},
        {"import enabled false", IpFile("<ImportConfigFile><enabled>false</enabled></ImportConfigFile>"),
         "C importConfigFile"},
        {"export without enabled", IpFile("<ExportConfigFile/>"), "-"},
        {"error flags", IpFile("<ErrInfo><supportRow>true</supportRow><supportErrNo>1</supportErrNo></ErrInfo>"),
         "C errInfo{supportRow=1}"},
        {"export before import", IpFile("<ExportConfigFile><enabled>true</enabled></ExportConfigFile>"
                                        "<ImportConfigFile><enabled>true</enabled></ImportConfigFile>"),
         "C importConfigFile{enabled=1}"},
        {"the demo recorder", SimFixture("ipaccess.xml"),
         "C importConfigFile{enabled=1} exportConfigFile{enabled=1} errInfo{supportRow=1 supportErrNo=1}"},
    });
}
// clang-format on

TEST(IPAccessConfigFileAbilityDocument, ElementsReadUnderAnyRootAndErrorFlagsClear) {
    // The single elements can be built directly from text, and then the root name is not checked,
    // unlike in the complete document, where Other as the root gives nothing.
    const capbuild::ImportConfigFile import("<Whatever><enabled>true</enabled></Whatever>");
    EXPECT_TRUE(import.m_bCapable);
    EXPECT_TRUE(import.enabled);
    capbuild::ExportConfigFile exported("<ExportConfigFile><enabled>true</enabled></ExportConfigFile>");
    // Parses into the object that already has enabled set, which a table row can't do. The text
    // holds "no", so a parser that assigned the flag instead of just setting it would fail here.
    exported.Parse("<ExportConfigFile><enabled>no</enabled></ExportConfigFile>");
    EXPECT_TRUE(exported.enabled) << "enabled is never cleared";
    capbuild::ErrInfo errors("<ErrInfo><supportRow>true</supportRow><supportErrNo>true</supportErrNo></ErrInfo>");
    // The second text leaves out supportErrNo on purpose. It shows both halves of the rule: an
    // element that is present overwrites its flag, and an absent one leaves the earlier value
    // alone.
    errors.Parse("<ErrInfo><supportRow>false</supportRow></ErrInfo>");
    EXPECT_FALSE(errors.supportRow) << "a later text clears the row flag";
    EXPECT_TRUE(errors.supportErrNo);
    capbuild::HDStatus sleep("<HDStatus><SleepStatus opt=\"1\"/></HDStatus>");
    // The sleep flag follows the latest text, from 1 to 0, while the group's capability stays set.
    // The two must be checked separately, because a parser that reset the whole object would pass
    // the first check as well.
    sleep.Parse("<HDStatus><SleepStatus opt=\"0\"/></HDStatus>");
    EXPECT_FALSE(sleep.sleepStatus);
    EXPECT_TRUE(sleep.m_bCapable);
}

// clang-format off
TEST(NPlusOneAbilityDocument, ReadsTheRowsOfItsTables) {
    // Adds the three outer levels for rows about the working device. Their expected text therefore
    // starts with deviceInfo{workingDeviceInfo, with both groups capable.
    const auto working = [](const std::string& inner) {
        return NPlusOne("<DeviceInfo><WorkingDeviceInfo>" + inner + "</WorkingDeviceInfo></DeviceInfo>");
    };
    // A supportMode without opt does not make its group capable, but a modeChangeReboot element
    // does, even when false. That flag needs exact text: " true" with a leading space and TRUE
    // both leave it off. A syncProgress of 0 to 0 still makes the working device capable although
    // the range is not printed, and a missing min reads as 0. "0,,2," gives [0,2]. WorkModeCfg may
    // itself be the root. DeviceInfo placed before WorkModeCfg is lost.
    ExpectRows<capbuild::NPlusOneAbility>({
        {"empty text", "", "-"},
        {"not XML", "<NPlusOneAbility><WorkModeCfg>", "-"},
        {"modes 0 and 1", NPlusOne("<WorkModeCfg><supportMode opt=\"0,1\"/></WorkModeCfg>"), "C workModeCfg{supportMode[0,1]}"},
        {"standby only", NPlusOne("<WorkModeCfg><supportMode opt=\"1\"/></WorkModeCfg>"), "C workModeCfg{supportMode[1]}"},
        {"modes without opt", NPlusOne("<WorkModeCfg><supportMode/></WorkModeCfg>"), "-"},
        {"modes without opt, reboot flag", NPlusOne("<WorkModeCfg><supportMode/><modeChangeReboot>false</modeChangeReboot></WorkModeCfg>"),
         "C workModeCfg"},
        {"reboot with a space", NPlusOne("<WorkModeCfg><modeChangeReboot> true</modeChangeReboot></WorkModeCfg>"), "C workModeCfg"},
        {"reboot in capitals", NPlusOne("<WorkModeCfg><modeChangeReboot>TRUE</modeChangeReboot></WorkModeCfg>"), "C workModeCfg"},
        {"reboot true", NPlusOne("<WorkModeCfg><modeChangeReboot>true</modeChangeReboot></WorkModeCfg>"),
         "C workModeCfg{modeChangeReboot=1}"},
        {"add and delete", NPlusOne("<AddOrDelDevice><addType opt=\"0,,2,\"/><delType opt=\"\"/><supportPassword>true</supportPassword></AddOrDelDevice>"),
         "C addOrDelDevice{addType[0,2] supportPassword=1}"},
        {"progress 0/0", working("<syncProgress min=\"0\" max=\"0\"/>"), "C deviceInfo{workingDeviceInfo}"},
        {"progress max 100 only", working("<syncProgress max=\"100\"/>"), "C deviceInfo{workingDeviceInfo{syncProgress(0..100)}}"},
        {"GUID before serial number", working("<supportGUID>true</supportGUID><supportSerialNumber>true</supportSerialNumber>"),
         "C deviceInfo{workingDeviceInfo{supportSerialNumber=1}}"},
        {"status lists", working("<linkStatus opt=\"\"/><workStatus opt=\"a\"/>"), "C deviceInfo{workingDeviceInfo{workStatus[a]}}"},
        {"only the work modes as the root", "<WorkModeCfg><supportMode opt=\"0\"/></WorkModeCfg>", "C workModeCfg{supportMode[0]}"},
        {"device info before work modes", NPlusOne("<DeviceInfo><supportIP>true</supportIP></DeviceInfo><WorkModeCfg><supportMode opt=\"0\"/></WorkModeCfg>"),
         "C workModeCfg{supportMode[0]}"},
        {"the demo recorder", SimFixture("nplusone.xml"),
         "C workModeCfg{supportMode[0,1] modeChangeReboot=1} addOrDelDevice{supportIP=1 addType[0,1] delType[0,1] "
         "supportBackupDisable=1 supportPassword=1} deviceInfo{nPlusOneType[working,redundant] supportIP=1 "
         "workingDeviceInfo{linkStatus[connected,disconnected] workStatus[normal,backingUp,abnormal] "
         "backupStatus[idle,synchronizing,backedUp] syncProgress(0..100) supportSyncBeginTime=1 supportSyncEndTime=1 "
         "supportSerialNumber=1 supportSoftwareVersion=1 supportDeviceType=1 supportGUID=1} "
         "redundantDeviceInfo{workStatus[idle,backingUp] backupStatus[idle,synchronizing] supportBackupPort=1}}"},
    });
}

// Code lists must be inside Range and counts inside Value; a bare "1,5" or "16" directly in the
// element is not read. Another root gives nothing.
TEST(RAIDDocument, ReadsTheRowsOfItsTables) {
    // Counts are kept but do not make the document capable, so four count elements give a line
    // starting with -. An empty Range does not count either, not even inside MigrateArrayType.
    // Enable makes raidInfo capable by its presence, and its flag needs lower-case "true". Two
    // rows fix the reading order: RAID60 before JBOD loses raid60, and MinVdSize before ScanArray
    // loses the size.
    ExpectRows<capbuild::RAID>({
        {"empty text", "", "-"},
        {"another root", "<Other>" + Range("RaidType", "1") + "</Other>", "-"},
        {"types with an empty Range", Raid(Range("RaidType", "")), "-"},
        {"types without Range", Raid("<RaidType>1,5</RaidType>"), "-"},
        {"types 1 and 5", Raid(Range("RaidType", "1,5")), "C raidType[1,5]"},
        {"types with a default", Raid("<RaidType><Range>1,5,</Range><Default>5</Default></RaidType>"), "C raidType[1,5 d5]"},
        {"a count as its own text", Raid("<MaxPdCount>16</MaxPdCount>"), "-"},
        {"only counts", Raid("<MaxPdCount><Value>16</Value></MaxPdCount><MaxArrayCount><Value>4</Value></MaxArrayCount>"
                             "<MaxVdCount><Value>x</Value></MaxVdCount><MinVdSize><Value>-1</Value></MinVdSize>"),
         "- maxPdCount=16 maxArrayCount=4 minVdSize=-1"},
        {"RAID60 before JBOD", Raid("<MigrateArrayType>" + Range("RAID60", "9") + Range("JBOD", "8") + "</MigrateArrayType>"),
         "C migrateArrayType{jbod[8]}"},
        {"migration with empty lists", Raid("<MigrateArrayType>" + Range("RAID0", "") + "</MigrateArrayType>"), "-"},
        {"Enable false", Raid("<RaidInfo><Enable>false</Enable></RaidInfo>"), "C raidInfo"},
        {"Enable True", Raid("<RaidInfo><Enable>True</Enable></RaidInfo>"), "C raidInfo"},
        {"Enable true", Raid("<RaidInfo><Enable>true</Enable></RaidInfo>"), "C raidInfo{enable=1}"},
        {"RaidInfo without Enable", Raid("<RaidInfo/>"), "-"},
        {"MinVdSize before ScanArray", Raid("<MinVdSize><Value>1024</Value></MinVdSize>" + Range("ScanArray", "1")),
         "C scanArray[1]"},
        {"the demo storage server", SimFixture("raid.xml"),
         "C raidType[1,2,3,5,6,8 d5] raidAutoRebuild[0,1 d1] adapterUpgrade[0,1] maxPdCount=16 maxArrayCount=4 maxVdCount=16 "
         "maxCreateVdCount=16 spareType[1,2] raidMode[1,2,3,5,6,8] rebuildArray[1] migrateArray[1] "
         "migrateArrayType{raid0[5,6] raid1[5,6] raid10[6] raid5[6]} scanArray[1] stopArray[1] arrayInitType[0,1,2 d1] "
         "vdInitType[0,1,2 d1] minVdSize=1024 arrayTaskSpeed[0,1,2 d1] raidInfo{enable=1}"},
    });
}

// A channel element makes the document capable even if its text is no number; it then reads as
// channel 0, apart from the unset -1.
TEST(DynChannelAbilityDocument, ReadsTheRowsOfItsTables) {
    // The flags follow two rules: NICSelect accepts "1" and "TRUE", whereas supportChannelMode
    // holding "True" stays off. In both cases the element's presence makes the group capable. The
    // NIC group is looked for first, so an upgrade or record status group in front of it is
    // skipped. An empty recordStatus list prints nothing, yet the flag after it is still read.
    ExpectRows<capbuild::DynChannelAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><channelNO>3</channelNO></Other>", "-"},
        {"channel alone", Dyn("<channelNO>33</channelNO>"), "C channelNO=33"},
        {"channel a word", Dyn("<channelNO>x</channelNO>"), "C channelNO=0"},
        {"NIC selection 1", Dyn("<chanNICConfig><NICSelect>1</NICSelect></chanNICConfig>"), "C chanNICConfig{NICSelect=1}"},
        {"NIC selection TRUE", Dyn("<chanNICConfig><NICSelect>TRUE</NICSelect><NICType opt=\"LAN1\"/></chanNICConfig>"),
         "C chanNICConfig{NICSelect=1 NICType[LAN1]}"},
        {"NIC selection no", Dyn("<chanNICConfig><NICSelect>no</NICSelect></chanNICConfig>"), "C chanNICConfig"},
        {"channel mode True", Dyn("<IPCUpgradeAbility><supportChannelMode>True</supportChannelMode></IPCUpgradeAbility>"),
         "C ipcUpgradeAbility"},
        {"stream mode true", Dyn("<IPCUpgradeAbility><supportStreamIDMode>true</supportStreamIDMode></IPCUpgradeAbility>"),
         "C ipcUpgradeAbility{supportStreamIDMode=1}"},
        {"record status before NIC", Dyn("<ChannelRecordStatus><supportValid>true</supportValid></ChannelRecordStatus>"
                                         "<chanNICConfig><NICSelect>1</NICSelect></chanNICConfig>"),
         "C chanNICConfig{NICSelect=1}"},
        {"upgrade before NIC", Dyn("<IPCUpgradeAbility><supportChannelMode>true</supportChannelMode></IPCUpgradeAbility>"
                                   "<chanNICConfig><NICSelect>1</NICSelect></chanNICConfig>"),
         "C chanNICConfig{NICSelect=1}"},
        {"offline recording", Dyn("<ChannelRecordStatus><recordStatus opt=\"\"/><supportOffLineRecord>true</supportOffLineRecord></ChannelRecordStatus>"),
         "C channelRecordStatus{supportOffLineRecord=1}"},
        {"the demo recorder's IP channel", SimFixture("dynchan.xml"),
         "C channelNO=33 chanNICConfig{NICSelect=1 NICType[poe0,eth0]} ipcUpgradeAbility{supportChannelMode=1 "
         "supportStreamIDMode=1} channelRecordStatus{recordStatus[recording,notRecording,offline] supportValid=1 "
         "supportChannel=1 supportRelatedHD=1 supportOffLineRecord=1}"},
    });
}

// Presence is not enough in this document: a flag element holding "false" or "True" leaves the
// whole document not capable.
TEST(CVRAbilityDocument, ReadsTheRowsOfItsTables) {
    // Only the exact word "true" counts. A oneKeyConfigCVR of 0 does not stop the search, so the
    // restart flag after it is still read and alone makes the document capable.
    ExpectRows<capbuild::CVRAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><oneKeyConfigCVR>true</oneKeyConfigCVR></Other>", "-"},
        {"one-key false", Cvr("<oneKeyConfigCVR>false</oneKeyConfigCVR>"), "-"},
        {"one-key True", Cvr("<oneKeyConfigCVR>True</oneKeyConfigCVR>"), "-"},
        {"one-key true", Cvr("<oneKeyConfigCVR>true</oneKeyConfigCVR>"), "C oneKeyConfigCVR=1"},
        {"restart only", Cvr("<oneKeyConfigCVR>0</oneKeyConfigCVR><restartCVRService>true</restartCVRService>"),
         "C restartCVRService=1"},
        {"the demo storage server", SimFixture("cvr.xml"), "C oneKeyConfigCVR=1 restartCVRService=1"},
    });
}

// The root may have any name, but DeviceDisplayMode has to be one level below it. As the top-level
// element it is not found.
TEST(DecoderAbilityDocument, ReadsTheRowsOfItsTables) {
    // A trailing comma adds no mode, so "0,1," gives [0,1]. An empty element does not make the
    // document capable.
    ExpectRows<capbuild::DecoderAbility>({
        {"empty text", "", "-"},
        {"trailing comma under any root", "<Whatever><DeviceDisplayMode>0,1,</DeviceDisplayMode></Whatever>", "C deviceDisplayMode[0,1]"},
        {"empty modes", "<DecoderAbility><DeviceDisplayMode></DeviceDisplayMode></DecoderAbility>", "-"},
        {"modes at the top level", "<DeviceDisplayMode>0,1</DeviceDisplayMode>", "-"},
        {"the demo storage server", SimFixture("decoder.xml"), "C deviceDisplayMode[0,1]"},
    });
}
// clang-format on

TEST(CVRAbilityDocument, FlagsAreSetOnlyAndASecondParseKeepsThem) {
    // Starts from a fixture that sets both flags, so the second text, with "false" and "0", would
    // show any clearing. The expected line is the same as after the first parse.
    capbuild::CVRAbility cvr(SimFixture("cvr.xml"));
    cvr.Parse(Cvr("<oneKeyConfigCVR>false</oneKeyConfigCVR><restartCVRService>0</restartCVRService>"));
    EXPECT_EQ(Describe(cvr), "C oneKeyConfigCVR=1 restartCVRService=1");
    capbuild::DecoderAbility decoder(SimFixture("decoder.xml"));
    // Lists behave differently from flags on a second parse: [0,1] from the fixture becomes [1],
    // not [0,1,1].
    decoder.Parse("<DecoderAbility><DeviceDisplayMode>1</DeviceDisplayMode></DecoderAbility>");
    EXPECT_EQ(Describe(decoder), "C deviceDisplayMode[1]") << "the list is replaced";
    // The check is limited to the capability flag and says nothing about what the list holds after
    // an empty element.
    decoder.Parse("<DecoderAbility><DeviceDisplayMode></DeviceDisplayMode></DecoderAbility>");
    EXPECT_TRUE(decoder.m_bCapable) << "a flag is never cleared";
    capbuild::RAID raid(SimFixture("raid.xml"));
    // The copy is taken before the original is overwritten, so it can show that the two objects do
    // not share their lists.
    const capbuild::RAID copy = raid;
    // Assigning a document built from empty text is the way to reset one, since Parse leaves
    // capability flags set. The original must then describe as "-", while the copy still matches a
    // fresh parse of the same fixture.
    raid = capbuild::RAID(std::string());
    EXPECT_EQ(Describe(raid), "-");
    EXPECT_EQ(Describe(copy), Describe(capbuild::RAID(SimFixture("raid.xml"))));
}

}  // namespace storagedoc

#endif
