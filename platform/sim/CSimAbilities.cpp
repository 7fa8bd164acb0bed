/*
 * Answers a device's capability requests from several layers, the first that has something to say
 * winning. An error script comes first, then a set answer for the channel, a set answer for the
 * device, the scenario's entry, the separately kept binary answers and last a built-in default. A
 * record in the scenario still gives way to a set binary answer. Scripts and set answers share one
 * mutex, while the scenario's entries come with the device the caller passes. Text from a fixture
 * is a template that is first repeated for the channels the request asks for.
 */
#include "CSimAbilities.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CSimBinaryAbilities.h"
#include "SimAlarmPanel.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

// The ability type of the basic capability document.
constexpr uint32_t kBasicCapabilityType = 1;

// The channel numbers a device's capability documents describe: its analog
// channels, then its IP channels.
std::vector<int> DocumentChannels(const SDeviceDesc& device) {
    // With 2 analog channels from 1 and 2 IP channels from 33 the list is 1, 2, 33, 34. This order
    // is also the order of the entries when a request names no channel.
    std::vector<int> channels;
    for (int i = 0; i < device.analogChannels; ++i) {
        channels.push_back(device.firstChannel + i);
    }
    for (int i = 0; i < device.ipChannels; ++i) {
        channels.push_back(device.firstIpChannel + i);
    }
    return channels;
}

// Voice talk channels count from 1, whatever number the device's first video channel has.
std::vector<int> VoiceTalkChannels(const SDeviceDesc& device) {
    std::vector<int> channels;
    for (int i = 1; i <= device.audioChannels; ++i) {
        channels.push_back(i);
    }
    return channels;
}

// The text of the request's element of that name; whether it is there.
bool RequestElement(const std::string& request, const std::string& name, std::string* text) {
    // Only a start tag without attributes matches. When the end tag is absent, the text runs to
    // the end of the request.
    const std::string open = "<" + name + ">";
    const std::string::size_type start = request.find(open);
    if (start == std::string::npos) {
        return false;
    }
    const std::string::size_type from = start + open.size();
    const std::string::size_type end = request.find("</" + name + ">", from);
    *text = request.substr(from, end == std::string::npos ? std::string::npos : end - from);
    return true;
}

// The channels a request asks for, among those the device has, in the
// request's order: all when it names none (or 0xff).
std::vector<int> AskedChannels(const std::string& request, const std::string& element, const std::vector<int>& has) {
    std::string list;
    // An element that is there but empty does not mean all: its list has no usable piece, so the
    // result is empty.
    if (!RequestElement(request, element, &list) || list == "0xff") {
        return has;
    }
    std::vector<int> asked;
    std::string::size_type at = 0;
    // With channels 1 and 2, the list "2,1,2,x" gives 2, 1: the second 2 is a duplicate and x is
    // no number. After the last piece `at` becomes size + 1, which ends the loop.
    while (at <= list.size()) {
        std::string::size_type comma = list.find(',', at);
        if (comma == std::string::npos) {
            comma = list.size();
        }
        const std::string piece = list.substr(at, comma - at);
        // Digits only and at most five of them, so std::stoi can neither throw nor overflow. A
        // piece with a blank in it is skipped too.
        if (!piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos && piece.size() < 6) {
            const int channel = std::stoi(piece);
            if (std::find(has.begin(), has.end(), channel) != has.end() &&
                std::find(asked.begin(), asked.end(), channel) == asked.end()) {
                asked.push_back(channel);
            }
        }
        at = comma + 1;
    }
    return asked;
}

// The name of the element that the tag opening at `at` stands in: the
// nearest start tag before it that is not closed before it.
std::string EnclosingElement(const std::string& text, std::string::size_type at) {
    // Counts the end tags passed on the way back whose start tags are still to come. With Audio
    // opened, then an element A opened and closed, then the list: the end of A makes it 1, the
    // start of A makes it 0 again, and Audio is the answer.
    int depth = 0;
    std::string::size_type end = at;
    while (end > 0) {
        // Searching from end - 1 finds a strictly earlier tag each time, so the loop ends; the
        // loop condition keeps the subtraction from wrapping at 0.
        const std::string::size_type open = text.rfind('<', end - 1);
        if (open == std::string::npos) {
            break;
        }
        end = open;
        const std::string::size_type close = text.find('>', open);
        // Declarations, comments and self-closing tags enclose nothing, so they must not touch the
        // depth.
        if (close == std::string::npos || text[open + 1] == '?' || text[open + 1] == '!' || text[close - 1] == '/') {
            continue;
        }
        if (text[open + 1] == '/') {
            ++depth;
            continue;
        }
        if (depth > 0) {
            --depth;
            continue;
        }
        const std::string::size_type name = text.find_first_of(" \t\r\n>", open + 1);
        return text.substr(open + 1, name - open - 1);
    }
    return std::string();
}

// A fixture's template entries repeated for the asked channels: every
// ChannelList of a part that lists channels holds one ChannelEntry, whose
// ChannelNumber each copy gets. Types 8 and 3 (compression: audio, voice
// talk and video lists) and 9 (camera parameters) are per channel.
std::string ExpandChannelTemplate(const SDeviceDesc& device, uint32_t type, const std::string& request,
                                  const std::string& text) {
    if (type != 3 && type != 8 && type != 9) {
        return text;
    }
    const std::vector<int> channels = DocumentChannels(device);
    // A part not named here gets no channels, and its list then loses its template entry and stays
    // empty.
    const auto channelsOf = [&](const std::string& part) -> std::vector<int> {
        if (type == 9) {
            return part == "CAMERAPARA" ? AskedChannels(request, "ChannelNumber", channels) : std::vector<int>{};
        }
        if (part == "Audio") {
            return AskedChannels(request, "AudioChannelNumber", channels);
        }
        if (part == "VoiceTalk") {
            return AskedChannels(request, "VoiceTalkChannelNumber", VoiceTalkChannels(device));
        }
        if (part == "VideoCompressInfo") {
            return AskedChannels(request, "VideoChannelNumber", channels);
        }
        return {};
    };
    const std::string openList = "<ChannelList>";
    const std::string closeList = "</ChannelList>";
    std::string out;
    // Everything before `copied` is already in the output. A list without a channel number is
    // passed over without moving it, so the next copy takes that list along unchanged.
    std::string::size_type copied = 0;
    for (std::string::size_type at = text.find(openList); at != std::string::npos; at = text.find(openList, at + 1)) {
        const std::string::size_type end = text.find(closeList, at);
        if (end == std::string::npos) {
            break;
        }
        const std::string entry = text.substr(at + openList.size(), end - at - openList.size());
        const std::string::size_type number = entry.find("<ChannelNumber>");
        const std::string::size_type numberEnd = entry.find("</ChannelNumber>");
        if (number == std::string::npos || numberEnd == std::string::npos) {
            continue;
        }
        out += text.substr(copied, at + openList.size() - copied);
        for (const int channel : channelsOf(EnclosingElement(text, at))) {
            // Only the number changes; what stands before and after it in the entry is repeated as
            // it is. An entry for channel 1, asked for channels 3 and 4, becomes two entries that
            // differ in nothing but 3 and 4.
            out += entry.substr(0, number) + "<ChannelNumber>" + std::to_string(channel) + entry.substr(numberEnd);
        }
        // Stops before the closing tag, which goes out with the next stretch of text; the old
        // entry between is left behind.
        copied = end;
    }
    return out + text.substr(copied);
}

}  // namespace

CSimAbilities& CSimAbilities::Instance() {
    // Never destroyed, like the world: SDK threads may ask while the process ends.
    static CSimAbilities* abilities = new CSimAbilities();
    return *abilities;
}

void CSimAbilities::SetAnswer(const std::string& device, uint32_t type, const std::string& request,
                              const std::string& text, uint32_t error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SAbilityDesc answer;
    answer.type = type;
    answer.request = request;
    answer.text = text;
    answer.error = error;
    // Find looks this up by the root element's name, so `request` has to be that name, or empty to
    // answer every request of the type. Setting the same key again replaces the earlier answer.
    m_answers[std::make_tuple(device, type, request)] = answer;
}

void CSimAbilities::SetChannelAnswer(const std::string& device, uint32_t type, const std::string& request,
                                     int32_t channel, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SAbilityDesc answer;
    answer.type = type;
    answer.request = request;
    answer.text = text;
    m_channelAnswers[std::make_tuple(device, type, request, channel)] = answer;
}

void CSimAbilities::Fail(const std::string& device, uint32_t type, uint32_t error, int times, uint32_t belowBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SScript script;
    script.error = error;
    script.times = times;
    script.belowBytes = belowBytes;
    // Scripts queue up behind one another, and ScriptedError tries them in the order they were
    // added.
    m_scripts[std::make_pair(device, type)].push_back(script);
}

void CSimAbilities::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.clear();
    m_answers.clear();
    m_channelAnswers.clear();
    // The binary answers go as well, since Answer consults them beside these maps and a leftover
    // would still be given.
    CSimBinaryAbilities::Instance().Clear();
}

std::string CSimAbilities::RequestRoot(const std::string& request) {
    const std::string::size_type open = request.find('<');
    if (open == std::string::npos) {
        return std::string();
    }
    // The name ends at a blank, a slash or the closing bracket, so attributes and a self-closing
    // root do not become part of it.
    const std::string::size_type end = request.find_first_of(" \t\r\n/>", open + 1);
    return request.substr(open + 1, end == std::string::npos ? std::string::npos : end - open - 1);
}

// The sum is cut to its low byte: for type 1024 and offset 40 it is 280 + 1024 = 1304, which
// leaves 24.
uint8_t CSimAbilities::MarkerByte(uint32_t type, uint32_t offset) {
    return static_cast<uint8_t>((offset * 7u + type) & 0xFFu);
}

uint32_t CSimAbilities::ScriptedError(const std::string& device, uint32_t type, uint32_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_scripts.find(std::make_pair(device, type));
    if (found == m_scripts.end()) {
        return 0;
    }
    // The first script that applies to this buffer size answers; a counted
    // one is forgotten once used up.
    for (auto it = found->second.begin(); it != found->second.end(); ++it) {
        // A limit of 1000 fails a buffer of 500 bytes and lets one of 1000 pass. A script passed
        // over keeps its count, and a later one may still answer.
        if (it->belowBytes != 0 && size >= it->belowBytes) {
            continue;
        }
        // Copied first, because erasing the script below makes the iterator invalid. With a count
        // of 2 the first request leaves 1 and the second removes the script.
        const uint32_t error = it->error;
        if (it->times != kForever && --it->times <= 0) {
            found->second.erase(it);
        }
        return error;
    }
    return 0;
}

bool CSimAbilities::Find(const SDeviceDesc& device, uint32_t type, const std::string& request, SAbilityDesc* found) {
    const std::string root = RequestRoot(request);
    {
        // The lock covers just the maps; the scenario's entries further down belong to the
        // caller's device description.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string number;
        if (!m_channelAnswers.empty() && RequestElement(request, "channelNO", &number)) {
            char* end = nullptr;
            // Base 0 reads hexadecimal as well, so 0x21 asks for channel 33. Text without a number
            // leaves `end` at its start, and the lookup below then refuses the match.
            const long channel = std::strtol(number.c_str(), &end, 0);
            // An answer for this root is tried before one for the type alone, here and in the next
            // loop.
            for (const std::string& key : {root, std::string()}) {
                const auto answer =
                    m_channelAnswers.find(std::make_tuple(device.id, type, key, static_cast<int32_t>(channel)));
                if (end != number.c_str() && answer != m_channelAnswers.end()) {
                    *found = answer->second;
                    return true;
                }
            }
        }
        for (const std::string& key : {root, std::string()}) {
            const auto answer = m_answers.find(std::make_tuple(device.id, type, key));
            if (answer != m_answers.end()) {
                *found = answer->second;
                return true;
            }
        }
    }
    // An entry for this request's root outranks one for the type alone.
    for (const bool exact : {true, false}) {
        for (const SAbilityDesc& ability : device.abilities) {
            if (ability.type == type && (exact ? !root.empty() && ability.request == root : ability.request.empty())) {
                *found = ability;
                return true;
            }
        }
    }
    return false;
}

bool CSimAbilities::HasEntry(const SDeviceDesc& device, uint32_t type, const std::string& request) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto scripts = m_scripts.find(std::make_pair(device.id, type));
        // Looks without using a script up. A list whose scripts are all spent stays in the map
        // empty and must not count as an entry.
        if (scripts != m_scripts.end() && !scripts->second.empty()) {
            return true;
        }
    }
    SAbilityDesc ignored;
    return Find(device, type, request, &ignored);
}

uint32_t CSimAbilities::Answer(const SDeviceDesc& device, uint32_t type, const std::string& request, char* out,
                               uint32_t size) {
    // Checked before the scripts, so a call without a usable buffer does not use up a scripted
    // failure.
    if (out == nullptr || size == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (const uint32_t error = ScriptedError(device.id, type, size)) {
        return error;
    }
    SAbilityDesc ability;
    if (Find(device, type, request, &ability)) {
        if (ability.error != 0) {
            return ability.error;
        }
        if (!ability.record.empty()) {
            // What a test sets outranks the scenario's record.
            uint32_t setError = 0;
            if (CSimBinaryAbilities::Instance().Answer(device.id, type, out, size, &setError)) {
                return setError;
            }
            if (ability.record.size() > size) {
                return NET_DVR_NOENOUGH_BUF;
            }
            std::memcpy(out, ability.record.data(), ability.record.size());
            return 0;
        }
        if (ability.fixture) {
            // Must come before the size check, since repeating the entries changes the length.
            // `ability` is a copy, so the scenario keeps its template.
            ability.text = ExpandChannelTemplate(device, type, request, ability.text);
        }
        if (ability.text.size() > size) {
            return NET_DVR_NOENOUGH_BUF;
        }
        std::memcpy(out, ability.text.data(), ability.text.size());
        // A text that fills the buffer exactly is a success without a terminating zero, so the
        // caller cannot rely on one.
        if (ability.text.size() < size) {
            out[ability.text.size()] = '\0';
        }
        return 0;
    }
    uint32_t setError = 0;
    if (CSimBinaryAbilities::Instance().Answer(device.id, type, out, size, &setError)) {
        return setError;
    }
    // An alarm host describes its own points unless its scenario does.
    if (type == kBasicCapabilityType && SimIsAlarmHost(device.deviceType)) {
        const std::string text = SimPanelBasicCapability(device);
        // Here the terminating zero has to fit too: a text of 100 bytes needs a buffer of 101.
        if (text.size() >= size) {
            return NET_DVR_NOENOUGH_BUF;
        }
        std::memcpy(out, text.c_str(), text.size() + 1);
        return 0;
    }
    // Every encoder has compression limits; only a device with encoder cards
    // has a code-card record, and one without refuses the type as a real
    // one does, so the configuration tree drops its code display.
    if (type != 1024) {
        return NET_DVR_NOSUPPORT;
    }
    const uint32_t binarySize = kCompressionLimitSize;
    if (size < binarySize) {
        return NET_DVR_NOENOUGH_BUF;
    }
    for (uint32_t i = 0; i < binarySize; ++i) {
        out[i] = static_cast<char>(MarkerByte(type, i));
    }
    // The record opens with its own size, written over the first four marker bytes, so this has to
    // follow the loop.
    std::memcpy(out, &binarySize, sizeof(binarySize));
    return 0;
}

}  // namespace kelosim
