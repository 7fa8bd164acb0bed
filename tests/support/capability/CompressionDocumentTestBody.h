/*
 * Renders a parsed compression capability document as one line of text and compares it with a
 * fixed expectation, so a whole tree of members is checked at once. The Describe overloads nest as
 * the document does, from ranges and limits through codecs, streams and channels up to the root,
 * while Outline keeps only flags and channel numbers. CheckRowsOf parses, renders and compares
 * rows of XML, choosing the expectation for the build at hand. The seed test renders a corpus file
 * in full, the edge-case tests use shorter views, and the last test covers repeated parsing and
 * copying.
 */
#ifndef KELO_TESTS_CAPABILITY_COMPRESSIONDOCUMENTTESTBODY_H
#define KELO_TESTS_CAPABILITY_COMPRESSIONDOCUMENTTESTBODY_H

// The compression capability document (audio, voice-talk and video parts),
// in the build of the includer (capbuild, kLibraryBuildRows as for
// CapabilityTestBody.h). Each row's expectation describes what was read, so
// a value that lands in the wrong member shows; a program column holds what
// the program's older documents read where that differs.

#include "CapabilityBuild.h"
#include "AbilityDocumentTestBody.h"
#include "AudioVideoCompressInfo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace compressiondocs {

using abilitydocs::Flag;
using abilitydocs::Ints;
using abilitydocs::Options;
using abilitydocs::SDocumentRow;

// Range 1,2 with default 1 reads as "C[1,2]d1". The default is appended only when it is capable
// itself, so a missing default cannot be mistaken for a default of 0.
inline std::string Describe(const capbuild::RangeElement& range) {
    return Flag(range.m_bCapable) + Ints(range.m_values) +
           (range.m_default.m_bCapable ? "d" + std::to_string(range.m_default.m_nValue) : "");
}

// The limits are printed even when the element is not capable, giving "-0..0" for an untouched
// one. A value stored without its flag being set therefore still shows up in the comparison.
inline std::string Describe(const capbuild::MinMaxElement& limits) {
    return Flag(limits.m_bCapable) + std::to_string(limits.m_nMin) + ".." + std::to_string(limits.m_nMax) +
           (limits.m_default.m_bCapable ? "d" + std::to_string(limits.m_default.m_nValue) : "");
}

// Both alternatives are printed, not just the one in use. "C(C32..64|-[])" states that the limits
// were read and also that the range stayed empty, which the row with Min, Max and Range together
// relies on.
inline std::string Describe(const capbuild::MinMaxOrRangeElement& value) {
    return Flag(value.m_bCapable) + "(" + Describe(value.m_minMax) + "|" + Describe(value.m_range) + ")";
}

// Each bit-rate list has its own tag, because the lists look alike once printed: 64kbps under "u"
// instead of "a" is the only sign that two codecs were swapped.
inline std::string Describe(const capbuild::StreamAudioEncodeType& type) {
    return Flag(type.m_bCapable) + "{" + Describe(type.Range) + " ogg" + Options(type.OggVorbisAudioBitRate) + " u" +
           Options(type.G711UAudioBitRate) + " a" + Options(type.G711AAudioBitRate) + " mp2" +
           Options(type.MP2L2AudioBitRate) + " g726" + Options(type.G726AudioBitRate) + "}";
}

// The channel's own AudioEncodeType comes last, as "aet", apart from the encodings per stream. In
// the seed it is "aet-[]" in the library expectation and "aetC[7]" in the program one, so it has
// to be visible even when nothing was read.
inline std::string Describe(const capbuild::ChannelEntryOfAudio& entry) {
    return Flag(entry.m_bCapable) + "#" + std::to_string(entry.ChannelNumber) + " main" +
           Describe(entry.MainAudioEncodeType) + " sub" + Describe(entry.SubAudioEncodeType) + " event" +
           Describe(entry.EventAudioEncodeType) + " s3" + Describe(entry.Stream3AudioEncodeType) + " in" +
           Describe(entry.AudioInType) + " nf" + Options(entry.enableNoiseFilter) + " vol" +
           Describe(entry.AudioInVolume) + " out" + Describe(entry.audioOutVolumeLevel) + " aet" +
           Describe(entry.AudioEncodeType);
}

inline std::string Describe(const capbuild::ChannelEntryOfVoiceTalk& entry) {
    return Flag(entry.m_bCapable) + "#" + std::to_string(entry.ChannelNumber) + " enc" +
           Describe(entry.VoiceTalkEncodeType) + " in" + Describe(entry.VoiceTalkInType);
}

// These must be declared before DescribeList. A template finds overloads of this namespace only if
// they are visible where it is defined; argument-dependent lookup at instantiation searches the
// namespaces of the entry types, not this one. The audio entry overloads need no declaration here
// because they are already defined above.
std::string Describe(const capbuild::VideoResolutionEntryOfAVCI& entry);
std::string Describe(const capbuild::SubChannelEntry& stream);
std::string Describe(const capbuild::ChannelEntryOfVCI& entry);

// Works for any entry type that has a Describe overload visible at this point. Entries keep their
// order in the vector and are not filtered, so duplicates and entries that are not capable appear
// in the text; an empty list gives "[]".
template <typename Entry>
std::string DescribeList(const std::vector<Entry>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i > 0 ? "; " : "") + Describe(list[i]);
    }
    return text + "]";
}

// Three flags are printed separately: the audio part as a whole, its Audio element and its
// VoiceTalk element. A part can so be seen as capable while one of its two lists is absent, as in
// " talk-[]".
inline std::string Describe(const capbuild::AudioCompressInfo& audio) {
    return Flag(audio.m_bCapable) + " audio" + Flag(audio.Audio.m_bCapable) + DescribeList(audio.Audio.ChannelList) +
           " talk" + Flag(audio.VoiceTalk.m_bCapable) + DescribeList(audio.VoiceTalk.ChannelList);
}

// "C#27ro 1080P/1920*1080 fps[1,25] n[30]" is entry 27 with a read-only index, its name and
// resolution, then the two frame rate lists. Name and Resolution are printed raw, so an entry
// lacking both leaves a lone "/".
inline std::string Describe(const capbuild::VideoResolutionEntryOfAVCI& entry) {
    return Flag(entry.m_bCapable) + "#" + std::to_string(entry.Index) + (entry.indexReadOnly ? "ro" : "") + " " +
           entry.Name + "/" + entry.Resolution + " fps" + Ints(entry.VideoFrameRate) + " n" +
           Ints(entry.VideoFrameRateN) + " bps" + Describe(entry.VideoBitrate);
}

// The two option lists of each mode stand side by side without a tag, so their order matters. In
// "cCC[true]C[false]" the first C after the c is the flag of Constant, C[true] is support and
// C[false] is hiddenAbility; for Variable the second list is readOnlyAbility.
inline std::string Describe(const capbuild::BitrateType& type) {
    return Flag(type.m_bCapable) + "{c" + Flag(type.Constant.m_bCapable) + Options(type.Constant.support) +
           Options(type.Constant.hiddenAbility) + " v" + Flag(type.Variable.m_bCapable) +
           Options(type.Variable.support) + Options(type.Variable.readOnlyAbility) + "}";
}

// Renders both codec blocks of SmartCodecCap, h264 as well as h265, so a change to this format
// alters both places in every full stream text.
inline std::string Describe(const capbuild::H264& codec) {
    return Flag(codec.m_bCapable) + "{ro" + Options(codec.readOnlyAbility) + " bt" +
           Options(codec.supportVideoBitrateType) + " " + Describe(codec.BitrateType) + " velo" +
           Options(codec.velo264EnabledPrompt) + "}";
}

inline std::string Describe(const capbuild::SmartCodecCap& smart) {
    return Flag(smart.m_bCapable) + "{type" + Options(smart.supportCodeType) + " smart" + Options(smart.smartCodec) +
           " h264" + Describe(smart.H264) + " h265" + Describe(smart.H265) + "}";
}

// Also renders the event, third and transcode streams, and the common part of sub streams.
// VideoCabac is a plain value without a flag of its own, so it is printed whatever the stream's
// flag says: "- ... cabac1" is a stream that read CABAC but is not capable. The two SVC lists
// follow each other untagged, SVCFunEnable first, as in "svcC[true,false]C[1]".
inline std::string Describe(const capbuild::MainChannel& stream) {
    return Flag(stream.m_bCapable) + " enc" + Describe(stream.VideoEncodeType) + " eff" +
           Describe(stream.VideoEncodeEfficiency) + " cabac" + (stream.VideoCabac ? "1" : "0") + " res" +
           DescribeList(stream.VideoResolutionList) + " fps" + Describe(stream.VideoFrameRate) + " bps" +
           Describe(stream.VideoBitrate) + " bp" + Describe(stream.IntervalBPFrame) + " svc" +
           Options(stream.SVCFunEnable) + Options(stream.SVCSupportEncodeType) + " e" + std::to_string(stream.EFrame) +
           " sc" + Describe(stream.SmartCodecCap);
}

// The cast picks the MainChannel overload for the members a sub stream shares with it. Without the
// cast the call would resolve to this same function and recurse without end.
inline std::string Describe(const capbuild::SubChannelEntry& stream) {
    return "i" + std::to_string(stream.index) + " " + Describe(static_cast<const capbuild::MainChannel&>(stream));
}

// Each stream is put in named braces, since all of them print in the same format and only the name
// tells whether a value landed in the main, event, third or transcode stream.
inline std::string Describe(const capbuild::ChannelEntryOfVCI& entry) {
    return Flag(entry.m_bCapable) + "#" + std::to_string(entry.ChannelNumber) + " main{" + Describe(entry.MainChannel) +
           "} subs" + DescribeList(entry.SubChannelList) + " event{" + Describe(entry.EventChannel) + "} s3{" +
           Describe(entry.Stream3) + "} tc{" + Describe(entry.TranscodeStream) + "}";
}

inline std::string Describe(const capbuild::VideoCompressInfo& video) {
    return Flag(video.m_bCapable) + DescribeList(video.ChannelList);
}

inline std::string Describe(const capbuild::AudioVideoCompressInfo& document) {
    return Flag(document.m_bCapable) + " A{" + Describe(document.AudioCompressInfo) + "} V{" +
           Describe(document.VideoCompressInfo) + "}";
}

// Only which parts were read, and the channel numbers of their entries.
inline std::string Outline(const capbuild::AudioVideoCompressInfo& document) {
    // A generic lambda, because the audio, voice-talk and video lists hold different entry types;
    // all it needs is m_bCapable and ChannelNumber. Two capable entries of channel 3 give
    // "[C3,C3]", and an entry that was kept without being capable gives "[-4]".
    const auto numbers = [](const auto& list) {
        std::string text = "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            text += (i > 0 ? "," : "") + Flag(list[i].m_bCapable) + std::to_string(list[i].ChannelNumber);
        }
        return text + "]";
    };
    const auto& audio = document.AudioCompressInfo;
    // Flags run from the outside in. In "C aCC[C2] t-[] v-[]" the document is capable, then the
    // audio part, then its Audio element with channel 2, while voice talk and video were not read.
    return Flag(document.m_bCapable) + " a" + Flag(audio.m_bCapable) + Flag(audio.Audio.m_bCapable) +
           numbers(audio.Audio.ChannelList) + " t" + Flag(audio.VoiceTalk.m_bCapable) +
           numbers(audio.VoiceTalk.ChannelList) + " v" + Flag(document.VideoCompressInfo.m_bCapable) +
           numbers(document.VideoCompressInfo.ChannelList);
}

// Part cannot be deduced from the arguments and must be named at the call; Show is deduced. Part
// is built straight from the row's XML, so the constructor is what parses. A mismatch does not
// stop the loop, and the row's description is added to the failure message to tell which row it
// was.
template <typename Part, typename Show>
void CheckRowsOf(const std::vector<SDocumentRow>& rows, Show show) {
    for (const auto& row : rows) {
        // A null programExpected means that both builds read the same. The library build ignores
        // that column altogether, so a wrong text there shows only when the program build runs.
        const char* expected =
            !kLibraryBuildRows && row.programExpected != nullptr ? row.programExpected : row.expected;
        EXPECT_EQ(show(Part(row.xml)), expected) << row.what;
    }
}

// Reads the seed from the corpus directory, which the build must supply as a string literal in
// KELO_FUZZ_CORPUS.
inline std::string SeedText() {
    QFile file(QDir(QStringLiteral(KELO_FUZZ_CORPUS)).filePath(QStringLiteral("seed-compression.xml")));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so cannot
    // be used in a function that returns a string. After a failed open the code goes on and
    // returns an empty text, so the caller's comparisons fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

inline std::string Entry(const std::string& children) { return "<ChannelEntry>" + children + "</ChannelEntry>"; }

// The entries are pasted in as they are, without escaping, so callers must pass finished XML,
// usually one or more results of Entry.
inline std::string AudioDocument(const std::string& entries) {
    return "<AudioVideoCompressInfo><AudioCompressInfo><Audio><ChannelList>" + entries +
           "</ChannelList></Audio></AudioCompressInfo></AudioVideoCompressInfo>";
}

inline std::string VideoDocument(const std::string& entries) {
    return "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList>" + entries +
           "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
}

const auto kOutline = [](const capbuild::AudioVideoCompressInfo& document) { return Outline(document); };

// clang-format off
TEST(CompressionDocument, ReadsWhichPartsAndChannelsTheDeviceDescribed) {
    // The same entry goes into the audio and the video list of one document, because the two lists
    // treat it differently: audio drops it, giving "[]", while video keeps it as not capable,
    // giving "[-4]".
    const std::string justNumber = Entry("<ChannelNumber>4</ChannelNumber>");
    const std::string audioAndVideo =
        "<AudioVideoCompressInfo><AudioCompressInfo><Audio><ChannelList>" + justNumber +
        "</ChannelList></Audio></AudioCompressInfo><VideoCompressInfo><ChannelList>" + justNumber +
        "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
    // Has AudioCompressInfo itself as the top element. The library build accepts this as a
    // document with an audio part; the program build reads nothing from it.
    const std::string audioPart =
        "<AudioCompressInfo><Audio><ChannelList>" + Entry("<ChannelNumber>2</ChannelNumber><AudioInType><Range>1</Range></AudioInType>") +
        "</ChannelList></Audio></AudioCompressInfo>";
    // ChannelNumber 7 stands directly under Audio, with no list around it. The expectation is
    // channel 1, not 7: without a ChannelList the contents become a single entry with a fixed
    // number.
    const std::string withoutList =
        "<AudioVideoCompressInfo><AudioCompressInfo><Audio><ChannelNumber>7</ChannelNumber><AudioInType><Range>1</Range></AudioInType></Audio>"
        "<VoiceTalk><VoiceTalkEncodeType><Range>2</Range></VoiceTalkEncodeType></VoiceTalk></AudioCompressInfo></AudioVideoCompressInfo>";
    // One level flatter still: the elements of a channel lie directly under AudioCompressInfo, and
    // both Audio and VoiceTalk are then filled with one entry of channel 1.
    const std::string withoutWrappers =
        "<AudioVideoCompressInfo><AudioCompressInfo><AudioInType><Range>1</Range></AudioInType>"
        "<VoiceTalkInType><Range>0</Range></VoiceTalkInType></AudioCompressInfo></AudioVideoCompressInfo>";
    // Some rows point into temporary strings through c_str(). These live until the end of the full
    // expression, which is the whole call, so the rows must stay inside it; moving them to a
    // variable would leave dangling pointers. The last row shows that element order counts: a
    // video part placed before the audio part is not read. Its audio entry has no ChannelNumber
    // and gets 0.
    CheckRowsOf<capbuild::AudioVideoCompressInfo>({
        {"empty text", "", "- a--[] t-[] v-[]", nullptr},
        {"not well-formed: nothing half-read", "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry>"
         "<ChannelNumber>1</ChannelNumber></ChannelEntry></ChannelList></VideoCompressInfo>", "- a--[] t-[] v-[]", nullptr},
        {"tags that do not nest", "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry></ChannelList>"
         "</ChannelEntry></VideoCompressInfo></AudioVideoCompressInfo>", "- a--[] t-[] v-[]", nullptr},
        {"bare root", "<AudioVideoCompressInfo/>", "- a--[] t-[] v-[]", nullptr},
        {"audio entry of ChannelNumber only dropped, video entry kept", audioAndVideo.c_str(),
         "C a--[] t-[] vC[-4]", nullptr},
        {"top element AudioCompressInfo: the audio part", audioPart.c_str(), "C aCC[C2] t-[] v-[]",
         "- a--[] t-[] v-[]"},
        {"Audio and VoiceTalk without ChannelList: channel 1", withoutList.c_str(), "C aCC[C1] tC[C1] v-[]", nullptr},
        {"AudioCompressInfo without Audio and VoiceTalk: channel 1 of each", withoutWrappers.c_str(),
         "C aCC[C1] tC[C1] v-[]", nullptr},
        {"two audio entries of one channel, both kept in order",
         AudioDocument(Entry("<ChannelNumber>3</ChannelNumber><AudioInType><Range>1</Range></AudioInType>") +
                       Entry("<ChannelNumber>3</ChannelNumber><AudioInVolume><Min>0</Min><Max>9</Max></AudioInVolume>")).c_str(),
         "C aCC[C3,C3] t-[] v-[]", nullptr},
        {"VideoCompressInfo before AudioCompressInfo is not seen",
         "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry/></ChannelList></VideoCompressInfo>"
         "<AudioCompressInfo><Audio><ChannelList><ChannelEntry><AudioInType><Range>1</Range></AudioInType></ChannelEntry>"
         "</ChannelList></Audio></AudioCompressInfo></AudioVideoCompressInfo>",
         "C aCC[C0] t-[] v-[]", nullptr},
    }, kOutline);
}

// Every member is compared through one string per build, so a change to the seed file or to any
// Describe format means updating both. An element that is absent must still print its empty form.
// The second video channel stays in the list as "-#2", and its flag reads cabac1 in the library
// text but cabac0 in the program text.
TEST(CompressionDocument, ReadsEveryMemberOfTheSeed) {
    // Two channels of each kind; the second of each holds one element, and
    // the second video channel only a CABAC flag, which alone is nothing.
    const char* library =
        "C A{C audioC[C#1 mainC{C[1,2]d1 oggC[16kbps] uC[64kbps] aC[64kbps] mp2C[default,8kbps] "
        "g726C[16kbps]} subC{C[2] ogg-[] uC[64kbps] a-[] mp2-[] g726-[]} eventC{C[6] ogg-[] u-[] a-[] mp2-[] "
        "g726-[]} s3C{-[] ogg-[] u-[] a-[] mp2-[] g726C[16kbps,32kbps]} inC[0,1]d1 nfC[true,false] "
        "volC0..100d50 outC1..10 aet-[]; C#2 main-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]} sub-{-[] ogg-[] u-[] "
        "a-[] mp2-[] g726-[]} event-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]} s3-{-[] ogg-[] u-[] a-[] mp2-[] "
        "g726-[]} inC[1] nf-[] vol-0..0 out-0..0 aet-[]] talkC[C#1 encC[1,2]d2 inC[0]]} V{C[C#1 main{C "
        "encC[1,10]d1 effC[0,1] cabac1 res[C#27ro 1080P/1920*1080 fps[1,25] n[30] bpsC(C32..8192d4096|-[]); "
        "C#19 720P/1280*720 fps[25] n[] bpsC(-0..0|C[512,1024])] fpsC[5,25]d25 bpsC(C32..8192|-[]) bpC[0,2] "
        "svcC[true,false]C[1] e3 scC{typeC[1,10] smartC[true] h264C{roC[false] btC[constant,variable] "
        "C{cCC[true]C[false] vCC[true]C[true]} veloC[prompt1]} h265C{ro-[] bt-[] -{c--[]-[] v--[]-[]} "
        "veloC[prompt2]}}} subs[i1 C encC[1] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 "
        "sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]}}; i2 C enc-[] eff-[] cabac0 res[] fpsC[1,5] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 "
        "sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]}}] event{C encC[1] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 "
        "sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]}}} s3{C enc-[] eff-[] cabac0 res[] fps-[] bpsC(-0..0|C[256,512]) bp-[] svc-[]-[] "
        "e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]}}} tc{C enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] "
        "svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]}}}; -#2 main{- enc-[] eff-[] cabac1 res[] fps-[] bps-(-0..0|-[]) bp-[] "
        "svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]}}} subs[] event{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) "
        "bp-[] svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] "
        "bt-[] -{c--[]-[] v--[]-[]} velo-[]}}} s3{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] "
        "svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]}}} tc{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] "
        "svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]}}}]}";
    // The program reads the encodings per stream without bit rates, the
    // channel's own encodings, CABAC only as 1, and none of the newer
    // elements.
    const char* program =
        "C A{C audioC[C#1 mainC{C[1,2]d1 ogg-[] u-[] a-[] mp2-[] g726-[]} subC{C[2] ogg-[] u-[] a-[] mp2-[] "
        "g726-[]} eventC{C[6] ogg-[] u-[] a-[] mp2-[] g726-[]} s3-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]} "
        "inC[0,1]d1 nf-[] volC0..100d50 out-0..0 aetC[7]; C#2 main-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]} "
        "sub-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]} event-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]} s3-{-[] "
        "ogg-[] u-[] a-[] mp2-[] g726-[]} inC[1] nf-[] vol-0..0 out-0..0 aet-[]] talkC[C#1 encC[1,2]d2 "
        "inC[0]]} V{C[C#1 main{C encC[1,10]d1 effC[0,1] cabac1 res[C#27 1080P/1920*1080 fps[1,25] n[] "
        "bpsC(C32..8192d4096|-[]); C#19 720P/1280*720 fps[25] n[] bpsC(-0..0|C[512,1024])] fpsC[5,25]d25 "
        "bpsC(C32..8192|-[]) bpC[0,2] svc-[]-[] e3 sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]}}} subs[i1 C encC[1] eff-[] "
        "cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]}}; i2 C enc-[] eff-[] "
        "cabac0 res[] fpsC[1,5] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] bt-[] "
        "-{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]}}] event{C encC[1] "
        "eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 sc-{type-[] smart-[] h264-{ro-[] "
        "bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]}}} s3{C enc-[] "
        "eff-[] cabac0 res[] fps-[] bpsC(-0..0|C[256,512]) bp-[] svc-[]-[] e0 sc-{type-[] smart-[] "
        "h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]}}} "
        "tc{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 sc-{type-[] smart-[] "
        "h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]}}}; "
        "-#2 main{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 sc-{type-[] "
        "smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] v--[]-[]} "
        "velo-[]}}} subs[] event{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 "
        "sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]}}} s3{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 "
        "sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]}}} tc{- enc-[] eff-[] cabac0 res[] fps-[] bps-(-0..0|-[]) bp-[] svc-[]-[] e0 "
        "sc-{type-[] smart-[] h264-{ro-[] bt-[] -{c--[]-[] v--[]-[]} velo-[]} h265-{ro-[] bt-[] -{c--[]-[] "
        "v--[]-[]} velo-[]}}}]}";
    // The constructor parses the text; no separate call to Parse is needed, and a second one would
    // add to the lists.
    const capbuild::AudioVideoCompressInfo document(SeedText());
    EXPECT_EQ(Describe(document), kLibraryBuildRows ? library : program);
}
TEST(CompressionDocument, ReadsTheEdgeCasesOfAnAudioChannel) {
    // Leaves out the sub, event, third, noise filter and channel encoding members, so a value
    // landing in one of those is not noticed by these rows; the seed test covers them.
    const auto show = [](const capbuild::ChannelEntryOfAudio& entry) {
        return Flag(entry.m_bCapable) + "#" + std::to_string(entry.ChannelNumber) + " main" +
               Describe(entry.MainAudioEncodeType) + " in" + Describe(entry.AudioInType) + " vol" +
               Describe(entry.AudioInVolume) + " out" + Describe(entry.audioOutVolumeLevel);
    };
    // Only the tail of an unread encoding type: the opening "main-{" is missing so that the next
    // line can put it in front. The result is " main-{-[] ogg-[] u-[] a-[] mp2-[] g726-[]}".
    const char* none = "-[] ogg-[] u-[] a-[] mp2-[] g726-[]}";
    // One operand has to be a std::string, since two character pointers cannot be added.
    const std::string empty = std::string(" main-{") + none;
    // Siblings are read in a fixed order, and an element that comes too early is passed over: a
    // volume before AudioInType stays "-0..0", though without AudioInType it is read. Empty pieces
    // in lists are skipped, so "1,,2" gives [1,2] and "32,,64" gives [32,64]. The library build
    // insists on ChannelEntry as the root, while the program build also reads the entry under
    // another name, hence "-#0" against "C#3" in the last row.
    CheckRowsOf<capbuild::ChannelEntryOfAudio>({
        {"audioOutVolumeLevel without attributes: kept, volume not capable",
         "<ChannelEntry><ChannelNumber>3</ChannelNumber><audioOutVolumeLevel/></ChannelEntry>",
         ("C#3" + empty + " in-[] vol-0..0 out-0..0").c_str(), ("-#3" + empty + " in-[] vol-0..0 out-0..0").c_str()},
        {"audioOutVolumeLevel with limits",
         "<ChannelEntry><audioOutVolumeLevel min=\"0\" max=\"15\"/></ChannelEntry>",
         ("C#0" + empty + " in-[] vol-0..0 outC0..15").c_str(), ("-#0" + empty + " in-[] vol-0..0 out-0..0").c_str()},
        {"AudioInVolume before AudioInType is passed",
         "<ChannelEntry><ChannelNumber>1</ChannelNumber><AudioInVolume><Min>0</Min><Max>9</Max></AudioInVolume>"
         "<AudioInType><Range>1,,2</Range></AudioInType></ChannelEntry>",
         ("C#1" + empty + " inC[1,2] vol-0..0 out-0..0").c_str(), nullptr},
        {"without AudioInType the volume is read",
         "<ChannelEntry><ChannelNumber>1</ChannelNumber><AudioInVolume><Min>0</Min><Max>9</Max></AudioInVolume>"
         "</ChannelEntry>",
         ("C#1" + empty + " in-[] volC0..9 out-0..0").c_str(), nullptr},
        {"encoding type with bit-rate options only",
         "<ChannelEntry><MainAudioEncodeType><G711UAudioBitRate opt=\"32,,64\"/></MainAudioEncodeType></ChannelEntry>",
         "C#0 mainC{-[] ogg-[] uC[32,64] a-[] mp2-[] g726-[]} in-[] vol-0..0 out-0..0",
         ("-#0" + empty + " in-[] vol-0..0 out-0..0").c_str()},
        {"bit-rate options before Range are passed",
         "<ChannelEntry><MainAudioEncodeType><G711UAudioBitRate opt=\"64\"/><Range>1</Range><Default>1</Default>"
         "</MainAudioEncodeType></ChannelEntry>",
         "C#0 mainC{C[1]d1 ogg-[] u-[] a-[] mp2-[] g726-[]} in-[] vol-0..0 out-0..0",
         "C#0 mainC{C[1]d1 ogg-[] u-[] a-[] mp2-[] g726-[]} in-[] vol-0..0 out-0..0"},
        {"another root: nothing", "<Entry><ChannelNumber>3</ChannelNumber><AudioInType><Range>1</Range></AudioInType></Entry>",
         ("-#0" + empty + " in-[] vol-0..0 out-0..0").c_str(), ("C#3" + empty + " inC[1] vol-0..0 out-0..0").c_str()},
    }, show);
}

TEST(CompressionDocument, ReadsTheEdgeCasesOfAVideoStream) {
    // Shows the members whose reading depends on order or on odd values. VideoEncodeType,
    // VideoFrameRate, the smart codec and others are not printed, so these rows say nothing about
    // them.
    const auto show = [](const capbuild::MainChannel& stream) {
        return Flag(stream.m_bCapable) + " cabac" + (stream.VideoCabac ? "1" : "0") + " res" +
               DescribeList(stream.VideoResolutionList) + " bps" + Describe(stream.VideoBitrate) + " svc" +
               Options(stream.SVCFunEnable) + " e" + std::to_string(stream.EFrame);
    };
    // The roots vary between MainChannel, Stream3, EventChannel and TranscodeStream because one
    // type reads them all. CABAC alone never makes a stream capable, whereas an empty EFrame does,
    // with value 0. A resolution entry without Index gets -1, which keeps it apart from a real
    // index 0. The read-only attribute is matched with case: "readonly" counts, "ReadOnly" does
    // not. "25,,30," gives [25,30].
    CheckRowsOf<capbuild::MainChannel>({
        {"EFrame after SVCFunEnable hides it",
         "<MainChannel><SVCFunEnable opt=\"true\"/><EFrame>2</EFrame></MainChannel>",
         "C cabac0 res[] bps-(-0..0|-[]) svc-[] e2", nullptr},
        {"SVCFunEnable after EFrame", "<MainChannel><EFrame>2</EFrame><SVCFunEnable opt=\"true\"/></MainChannel>",
         "C cabac0 res[] bps-(-0..0|-[]) svcC[true] e2", "C cabac0 res[] bps-(-0..0|-[]) svc-[] e2"},
        {"empty EFrame", "<MainChannel><EFrame/></MainChannel>", "C cabac0 res[] bps-(-0..0|-[]) svc-[] e0", nullptr},
        {"VideoCabac true", "<MainChannel><VideoCabac>true</VideoCabac></MainChannel>",
         "- cabac1 res[] bps-(-0..0|-[]) svc-[] e0", "- cabac0 res[] bps-(-0..0|-[]) svc-[] e0"},
        {"VideoCabac 1", "<MainChannel><VideoCabac>1</VideoCabac></MainChannel>",
         "- cabac1 res[] bps-(-0..0|-[]) svc-[] e0", nullptr},
        {"VideoCabac 2", "<MainChannel><VideoCabac>2</VideoCabac></MainChannel>",
         "- cabac0 res[] bps-(-0..0|-[]) svc-[] e0", nullptr},
        {"VideoBitrate with Min, Max and Range: min/max only",
         "<Stream3><VideoBitrate><Min>32</Min><Max>64</Max><Range>1,2</Range></VideoBitrate></Stream3>",
         "C cabac0 res[] bpsC(C32..64|-[]) svc-[] e0", nullptr},
        {"VideoBitrate with Range only", "<EventChannel><VideoBitrate><Range>1,2</Range></VideoBitrate></EventChannel>",
         "C cabac0 res[] bpsC(-0..0|C[1,2]) svc-[] e0", nullptr},
        {"resolution entry of Index, Name and Resolution: kept, not capable",
         "<TranscodeStream><VideoResolutionList><VideoResolutionEntry><Index>3</Index><Name>CIF</Name>"
         "<Resolution>352*288</Resolution></VideoResolutionEntry></VideoResolutionList></TranscodeStream>",
         "C cabac0 res[-#3 CIF/352*288 fps[] n[] bps-(-0..0|-[])] bps-(-0..0|-[]) svc-[] e0", nullptr},
        {"Index readonly", "<MainChannel><VideoResolutionList><VideoResolutionEntry><Index attri=\"readonly\">3</Index>"
         "</VideoResolutionEntry></VideoResolutionList></MainChannel>",
         "C cabac0 res[-#3ro / fps[] n[] bps-(-0..0|-[])] bps-(-0..0|-[]) svc-[] e0",
         "C cabac0 res[-#3 / fps[] n[] bps-(-0..0|-[])] bps-(-0..0|-[]) svc-[] e0"},
        {"Index ReadOnly", "<MainChannel><VideoResolutionList><VideoResolutionEntry><Index attri=\"ReadOnly\">3</Index>"
         "</VideoResolutionEntry></VideoResolutionList></MainChannel>",
         "C cabac0 res[-#3 / fps[] n[] bps-(-0..0|-[])] bps-(-0..0|-[]) svc-[] e0", nullptr},
        {"no Index; frame rates with empty pieces; VideoFrameRateN with elements",
         "<MainChannel><VideoResolutionList><VideoResolutionEntry><VideoFrameRate>25,,30,</VideoFrameRate>"
         "<VideoFrameRateN><Range>5</Range></VideoFrameRateN></VideoResolutionEntry></VideoResolutionList></MainChannel>",
         "C cabac0 res[C#-1 / fps[25,30] n[] bps-(-0..0|-[])] bps-(-0..0|-[]) svc-[] e0", nullptr},
    }, show);
}

TEST(CompressionDocument, KeepsSubStreamsWithAnythingUsableOrAnIndex) {
    // For each sub stream the index comes first, then its flag, then the encoding: "i2CC[1]" is
    // index 2, capable, with encoding range 1, and "i0C-[]" is index 0, capable, with no encoding.
    const auto show = [](const capbuild::ChannelEntryOfVCI& entry) {
        std::string text = Flag(entry.m_bCapable) + " subs";
        for (const auto& sub : entry.SubChannelList) {
            text += " i" + std::to_string(sub.index) + Flag(sub.m_bCapable) + Describe(sub.VideoEncodeType);
        }
        return text + " tc" + Flag(entry.TranscodeStream.m_bCapable);
    };
    // What counts is that an index element is present, not its value: a sub stream holding just
    // index 0 is kept and capable, while one holding just CABAC is dropped. In the first sub
    // stream the index follows VideoEncodeType and is still read. The two builds differ only in
    // the transcode stream, which the program build does not read.
    CheckRowsOf<capbuild::ChannelEntryOfVCI>({
        {"index last; a sub stream without index or anything capable is dropped",
         "<ChannelEntry><SubChannelList><SubChannelEntry><VideoEncodeType><Range>1</Range></VideoEncodeType>"
         "<index>2</index></SubChannelEntry><SubChannelEntry><VideoCabac>1</VideoCabac></SubChannelEntry>"
         "<SubChannelEntry><index>0</index></SubChannelEntry></SubChannelList><TranscodeStream><EFrame>1</EFrame>"
         "</TranscodeStream></ChannelEntry>",
         "C subs i2CC[1] i0C-[] tcC", "C subs i2CC[1] i0C-[] tc-"},
        {"an empty sub stream list", "<ChannelEntry><SubChannelList/></ChannelEntry>", "- subs tc-", nullptr},
    }, show);
}

// Checks two properties a caller depends on: Parse adds to the lists instead of replacing them,
// and a copy shares no storage with its source.
TEST(CompressionDocument, ParsesIntoWhatItHoldsAndCopiesDeeply) {
    const std::string text = SeedText();
    capbuild::AudioVideoCompressInfo document(text);
    // The constructor has already filled the document from the same text, so this second pass
    // appends every entry again.
    document.Parse(text);
    // Each list shows its channels twice in the same order, for video C1,-2 and then C1,-2 again.
    // Entries with equal channel numbers are not merged.
    EXPECT_EQ(Outline(document), "C aCC[C1,C2,C1,C2] tC[C1,C1] vC[C1,-2,C1,-2]");

    capbuild::AudioVideoCompressInfo copy = document;
    // The changes to the copy reach different depths: a string inside a nested list, the length of
    // the outer video list, and the integers of an audio range. Sharing at any of these levels
    // would alter the original and fail one of the checks below.
    copy.VideoCompressInfo.ChannelList[0].MainChannel.VideoResolutionList[0].Name = "changed";
    copy.VideoCompressInfo.ChannelList.pop_back();
    copy.AudioCompressInfo.Audio.ChannelList[0].MainAudioEncodeType.Range.m_values.clear();
    // Two channels from each of the two passes; the entry removed from the copy must still be
    // here.
    EXPECT_EQ(document.VideoCompressInfo.ChannelList.size(), 4u);
    EXPECT_EQ(document.VideoCompressInfo.ChannelList[0].MainChannel.VideoResolutionList[0].Name, "1080P");
    // The expected vector stands in parentheses because the macro would otherwise split its
    // arguments at the comma between 1 and 2.
    EXPECT_EQ(document.AudioCompressInfo.Audio.ChannelList[0].MainAudioEncodeType.Range.m_values,
              (std::vector<int>{1, 2}));

    // Refilling assigns an empty document first; the copy keeps its values.
    document = capbuild::AudioVideoCompressInfo();
    // Assigning a new document clears the flags as well as the lists, so the outline equals that
    // of an empty text. This is the way to reuse a document, since Parse alone would keep the old
    // entries.
    EXPECT_EQ(Outline(document), "- a--[] t-[] v-[]");
    // Four entries less the one removed above; clearing the source left the copy untouched.
    EXPECT_EQ(copy.VideoCompressInfo.ChannelList.size(), 3u);
}

// clang-format on

}  // namespace compressiondocs

#endif
