/*
 * Turns scenario texts in JSON into checked descriptions of devices, media servers and address
 * servers. ParseFile reads a file and hands its text to ParseText, which answers from a cache of
 * parsed texts or parses afresh; ParseDevice reads one device against those already known. A
 * device is first read by itself into a draft, and its boards and cameras are looked up among the
 * other devices once those are there. The parsers stop at the first failure, return false and
 * leave one message that names the field, and the caller's result is written on success alone.
 */
#include "CSimScenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "CSimConfigRegistry.h"

namespace kelosim {

namespace {

// Reads the fields of one JSON object. Every failure is reported once, as
// "<path>.<field>: <what is wrong>", and unknown fields count as failures
// so that a misspelt field does not pass silently.
class CScenarioFields {
public:
    // Nested readers get the same `error` string with a longer path, so a failure deep inside an
    // entry reaches the caller with its full place. The object is held by value, so a caller may
    // reuse its own QJsonObject variable while this reader is still in use.
    CScenarioFields(const QJsonObject& object, std::string path, std::string* error)
        : m_object(object), m_path(std::move(path)), m_error(error) {}

    // With the path "devices[2]" the key "port" gives "devices[2].port"; the root object has an
    // empty path, and its fields are named by the key alone.
    std::string Field(const char* key) const { return m_path.empty() ? std::string(key) : m_path + "." + key; }

    // Returns false so that a parser can report and leave in one statement. A message is stored
    // only into an empty string, which keeps the first failure; the string must therefore be
    // cleared before a parse begins, or an old message would hide the new one.
    bool Fail(const std::string& field, const std::string& what) {
        if (m_error != nullptr && m_error->empty()) {
            *m_error = field + ": " + what;
        }
        return false;
    }

    // A field given as null counts as present, so it fails on its type instead of passing as left
    // out.
    bool Has(const char* key) { return m_object.contains(QString::fromUtf8(key)); }
    QJsonValue Value(const char* key) const { return m_object.value(QString::fromUtf8(key)); }

    // An optional field that is absent leaves *out as it was. Callers rely on this for defaults:
    // they set the value first and read the field over it. The limit counts UTF-8 bytes, not
    // characters, and a text of exactly maxBytes passes. An empty text passes too, even for a
    // required field.
    bool String(const char* key, std::string* out, size_t maxBytes, bool required) {
        if (!Has(key)) {
            return required ? Fail(Field(key), "missing") : true;
        }
        const QJsonValue value = m_object.value(QString::fromUtf8(key));
        if (!value.isString()) {
            return Fail(Field(key), "expected a text");
        }
        const std::string text = value.toString().toStdString();
        if (text.size() > maxBytes) {
            return Fail(Field(key), "longer than " + std::to_string(maxBytes) + " bytes");
        }
        *out = text;
        return true;
    }

    // JSON numbers arrive as doubles, so wholeness is tested by hand: 8000 and 8000.0 pass, 80.5
    // fails because its floor is 80. Both bounds are inclusive. As with String, an absent optional
    // field leaves *out alone.
    bool Integer(const char* key, int64_t* out, int64_t min, int64_t max, bool required) {
        if (!Has(key)) {
            return required ? Fail(Field(key), "missing") : true;
        }
        const QJsonValue value = m_object.value(QString::fromUtf8(key));
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number || number < static_cast<double>(min) ||
            number > static_cast<double>(max)) {
            return Fail(Field(key), "expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
        }
        *out = static_cast<int64_t>(number);
        return true;
    }

    template <typename T>
    bool Number(const char* key, T* out, int64_t min, int64_t max, bool required = false) {
        // Starts from the current value, so that an absent field writes back the same default. The
        // cast to T below is unchecked: the range a caller passes has to fit the type of its
        // field.
        int64_t value = static_cast<int64_t>(*out);
        if (!Integer(key, &value, min, max, required)) {
            return false;
        }
        *out = static_cast<T>(value);
        return true;
    }

    // There is no required form; a flag left out keeps its default. The numbers 0 and 1 are
    // refused, not taken as flags.
    bool Boolean(const char* key, bool* out) {
        if (!Has(key)) {
            return true;
        }
        const QJsonValue value = m_object.value(QString::fromUtf8(key));
        if (!value.isBool()) {
            return Fail(Field(key), "expected true or false");
        }
        *out = value.toBool();
        return true;
    }

    // Checks only that the field is a list. The elements may be of any type, and each caller
    // checks them as it walks the list.
    bool Array(const char* key, QJsonArray* out, bool required) {
        if (!Has(key)) {
            return required ? Fail(Field(key), "missing") : true;
        }
        const QJsonValue value = m_object.value(QString::fromUtf8(key));
        if (!value.isArray()) {
            return Fail(Field(key), "expected a list");
        }
        *out = value.toArray();
        return true;
    }

    // Checked before any field is read, so that a misspelt field is named
    // rather than the required one it was meant to be.
    bool OnlyKnown(std::initializer_list<const char*> allowed) {
        // Compares whole key names, so a key that differs only in case is unknown as well. One
        // unknown key is reported, the first in the object's own order, which need not be the
        // order of the text.
        std::set<QString> names;
        for (const char* name : allowed) {
            names.insert(QString::fromUtf8(name));
        }
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (names.count(it.key()) == 0) {
                return Fail(Field(it.key().toStdString().c_str()), "unknown field");
            }
        }
        return true;
    }

private:
    QJsonObject m_object;
    std::string m_path;
    std::string* m_error;
};

// Writes *error directly, so the pointer must not be null; ParseText and ParseDevice see to that
// by passing a string of their own when the caller gives none. Parsers of a single nested object
// wrap it in a list of one and pass its plain path, so that it gets the same check and message.
bool ScenarioObjectAt(const QJsonArray& array, int index, const std::string& path, QJsonObject* out,
                      std::string* error) {
    if (!array.at(index).isObject()) {
        *error = path + ": expected an object";
        return false;
    }
    *out = array.at(index).toObject();
    return true;
}

std::string ScenarioItemPath(const std::string& field, int index) { return field + "[" + std::to_string(index) + "]"; }

// A 32-bit FNV-1a hash. It depends on the bytes of the text alone, which std::hash does not
// promise, so the serial numbers and MAC addresses derived from a device id are the same in every
// run. The multiplication wraps, as unsigned arithmetic may, and the unsigned char keeps bytes
// above 127 from being sign-extended.
uint32_t ScenarioHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// Exactly two hexadecimal digits: no sign, blank or prefix.
bool ScenarioHexPair(const std::string& text, size_t at, uint8_t* out) {
    // The length is tested before either character is touched. The digits are tested before
    // std::stoul runs, since that function would by itself accept a sign or leading blanks and
    // would throw on a text without digits.
    if (at + 2 > text.size() || !std::isxdigit(static_cast<unsigned char>(text[at])) ||
        !std::isxdigit(static_cast<unsigned char>(text[at + 1]))) {
        return false;
    }
    *out = static_cast<uint8_t>(std::stoul(text.substr(at, 2), nullptr, 16));
    return true;
}

bool ScenarioParseMac(const std::string& text, std::array<uint8_t, 6>* mac) {
    // Six pairs and five colons make 17 characters.
    if (text.size() != 17) {
        return false;
    }
    for (size_t i = 0; i < 6; ++i) {
        // Pair i starts at 3 * i and its colon follows at 3 * i + 2: pair 1 takes characters 3 and
        // 4, with the colon at 5. The last pair has no colon after it, hence the test on i.
        if (!ScenarioHexPair(text, 3 * i, &(*mac)[i]) || (i < 5 && text[3 * i + 2] != ':')) {
            return false;
        }
    }
    return true;
}

bool ScenarioParseHex(const std::string& text, std::vector<uint8_t>* bytes) {
    // An odd number of digits cannot be split into pairs, and an empty text is refused, so a value
    // that passes holds at least one byte.
    if (text.empty() || text.size() % 2 != 0) {
        return false;
    }
    // "0aFF" becomes the two bytes 0x0A and 0xFF. On a bad pair the vector stays partly filled, so
    // a caller must not use it after false.
    bytes->assign(text.size() / 2, 0);
    for (size_t i = 0; i < bytes->size(); ++i) {
        if (!ScenarioHexPair(text, 2 * i, &(*bytes)[i])) {
            return false;
        }
    }
    return true;
}

// Where logins reach a device or server: no blank or control character,
// which no host name or address holds and which would garble what shows it.
bool ScenarioValidAddress(const std::string& address) {
    if (address.empty()) {
        return false;
    }
    // Read as unsigned so that the bytes of a non-ASCII name, which lie above 0x7F, are not taken
    // for values below a blank.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// The largest scenario file read; a site of thousands of devices is far
// below it.
constexpr size_t kScenarioMaxFileBytes = 16u * 1024u * 1024u;
// The login block carries the first IP channel's number, and a bound IP
// channel carries its camera's channel, in one byte.
constexpr int64_t kScenarioMaxByteChannel = 255;

// A JSON reader keeps the last of two equal keys in an object, so a field
// given twice would pass with one of its values silently dropped. Walks the
// (already validated) text and names the first key that repeats, as a field
// path ("devices[2].port"); false when none does.
class CScenarioDuplicateKeys {
public:
    // Expects text that the JSON reader has already accepted. The walk does no checking of its
    // own: it relies on balanced brackets and closed strings. *path is written only when a
    // repeated key is found.
    static bool Find(const QByteArray& json, std::string* path) {
        CScenarioDuplicateKeys walk(json);
        return walk.Run(path);
    }

private:
    // One open object or list. Its path is settled when it opens; `keys`, `key` and `wantKey`
    // serve objects, and `index` serves lists.
    struct SFrame {
        bool object = false;
        std::string path;
        std::set<std::string> keys;
        std::string key;  // object: the key whose value comes next
        int index = 0;    // array: the element that comes next
        bool wantKey = true;
    };

    explicit CScenarioDuplicateKeys(const QByteArray& json) : m_json(json) {}

    // The field path of the value that starts next.
    std::string ValuePath() const {
        // Outside any bracket the value is the root, which has no name. Inside an object the key
        // just read is added with a dot, and inside a list the index is added in brackets, so
        // "devices", element 2 and "port" build up to "devices[2].port" frame by frame.
        if (m_frames.empty()) {
            return std::string();
        }
        const SFrame& top = m_frames.back();
        if (top.object) {
            return top.path.empty() ? top.key : top.path + "." + top.key;
        }
        return ScenarioItemPath(top.path, top.index);
    }

    // The string starting at m_at (a quote), decoded; m_at moves past it.
    std::string ReadString() {
        const int start = m_at;
        bool escaped = false;
        ++m_at;
        while (m_at < m_json.size() && m_json[m_at] != '"') {
            if (m_json[m_at] == '\\') {
                escaped = true;
                ++m_at;
            }
            ++m_at;
        }
        ++m_at;
        const QByteArray token = m_json.mid(start, m_at - start);
        // Without escapes the bytes between the quotes are the key itself, and the second run of
        // the JSON reader is saved.
        if (!escaped) {
            return token.mid(1, token.size() - 2).toStdString();
        }
        // Escapes spell one key in several ways; let the JSON reader decode.
        const QJsonDocument decoded = QJsonDocument::fromJson("[" + token + "]");
        return decoded.array().at(0).toString().toStdString();
    }

    bool Run(std::string* path) {
        while (m_at < m_json.size()) {
            const char c = m_json[m_at];
            if (c == '{' || c == '[') {
                SFrame frame;
                frame.object = c == '{';
                // Asked before the push, while the enclosing frame is still on top; afterwards
                // ValuePath would look at the new frame itself.
                frame.path = ValuePath();
                m_frames.push_back(std::move(frame));
                ++m_at;
            } else if (c == '}' || c == ']') {
                // The text is known to be valid, so each closing bracket has an open frame to
                // remove.
                m_frames.pop_back();
                ++m_at;
            } else if (c == ',') {
                // A comma ends a value: in an object the next string is a key again, in a list the
                // next element has the next index.
                if (!m_frames.empty()) {
                    SFrame& top = m_frames.back();
                    if (top.object) {
                        top.wantKey = true;
                    } else {
                        ++top.index;
                    }
                }
                ++m_at;
            } else if (c == '"') {
                // The whole string is consumed here, so brackets, commas and quotes inside it do
                // not reach the other branches.
                const std::string text = ReadString();
                // The first string after an opening brace or a comma is a key; once it is read,
                // wantKey is off and a string that follows is a value, which may repeat freely.
                if (!m_frames.empty() && m_frames.back().object && m_frames.back().wantKey) {
                    SFrame& top = m_frames.back();
                    top.key = text;
                    top.wantKey = false;
                    // In {"port": 1, "port": 2} the second insert fails. The key is stored in the
                    // frame before this test, so that ValuePath names the repeated field. Each
                    // frame has its own set, so two devices may both have a "port".
                    if (!top.keys.insert(text).second) {
                        *path = ValuePath();
                        return true;
                    }
                }
            } else {
                ++m_at;  // blanks, colons and the characters of other values
            }
        }
        return false;
    }

    // Held by reference: the text must outlive the walk, which holds because Find finishes the
    // walk before it returns.
    const QByteArray& m_json;
    int m_at = 0;
    std::vector<SFrame> m_frames;
};

// The same rule serves devices, media servers and address servers. It keeps ids free of blanks,
// quotes and brackets, so they can be quoted in messages. The unsigned char matters, since
// std::isalnum must not be given a negative value.
bool ScenarioValidId(const std::string& id) {
    if (id.empty()) {
        return false;
    }
    for (unsigned char c : id) {
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') {
            return false;
        }
    }
    return true;
}

// A device as read, before the cameras of its IP channels are looked up.
struct SScenarioDraft {
    // Filled by ScenarioParseDevice and completed by ScenarioResolve; until then the bound
    // channels carry the camera's id but not its address or login.
    SDeviceDesc desc;
    std::string path;
    struct SBinding {
        // An index, not a pointer, so that it stays right while channels are still being added or
        // the description is moved.
        size_t channel;         // index in desc.channels
        std::string path;       // of the channel entry
        int cameraChannel = 0;  // 0: the camera's first channel
        // This flag and the four after it record that the channel entry gave the field itself.
        // ScenarioResolve copies the others from the camera. The value alone could not tell:
        // "ptz": false and no "ptz" at all look the same afterwards.
        bool namedHere = false;
        bool ptzHere = false;
        bool fisheyeHere = false;
        bool mountHere = false;
        bool sizesHere = false;
    };
    std::vector<SBinding> bindings;
};

// Builds the full list of channels from the counts first and then lets the "channels" entries
// change some of them, so a scenario need only list the channels that differ. The counts and first
// numbers must already be read into the draft, and the analog channels come before the IP channels
// in the list.
bool ScenarioParseChannels(CScenarioFields& fields, SScenarioDraft* draft, std::string* error) {
    SDeviceDesc& s = draft->desc;
    char name[32];
    for (int i = 0; i < s.analogChannels; ++i) {
        SChannelDesc channel;
        // Numbers follow the device's first channel while names count from 1: with firstChannel 5
        // the first one is channel 5, named "Camera 01".
        channel.number = s.firstChannel + i;
        std::snprintf(name, sizeof(name), "Camera %02d", i + 1);
        channel.name = name;
        s.channels.push_back(channel);
    }
    for (int i = 0; i < s.ipChannels; ++i) {
        SChannelDesc channel;
        // IP channels have a numbering of their own: with firstIpChannel 33 the first is channel
        // 33, named "IPCamera 01".
        channel.number = s.firstIpChannel + i;
        channel.kind = EChannelKind::Ip;
        std::snprintf(name, sizeof(name), "IPCamera %02d", i + 1);
        channel.name = name;
        s.channels.push_back(channel);
    }

    QJsonArray entries;
    if (!fields.Array("channels", &entries, false)) {
        return false;
    }
    std::set<int> seen;
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("channels"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        int64_t number = 0;
        if (!entry.OnlyKnown(
                {"number", "name", "ptz", "fisheye", "fisheyeMount", "camera", "cameraChannel", "pictureSizes"}) ||
            !entry.Integer("number", &number, 0, 65535, true)) {
            return false;
        }
        size_t index = 0;
        // Entries are matched by channel number, not by position. Running to the end of the list
        // means that the device has no such channel.
        while (index < s.channels.size() && s.channels[index].number != number) {
            ++index;
        }
        if (index == s.channels.size()) {
            return entry.Fail(entry.Field("number"), std::to_string(number) + " is not a channel of this device");
        }
        // A second entry for a channel would append its picture sizes to those of the first and
        // could bind the channel twice.
        if (!seen.insert(static_cast<int>(number)).second) {
            return entry.Fail(entry.Field("number"), std::to_string(number) + " is listed twice");
        }
        SChannelDesc& channel = s.channels[index];
        SScenarioDraft::SBinding binding;
        binding.channel = index;
        binding.path = path;
        // Taken from the presence of the field, before any value is read.
        binding.namedHere = entry.Has("name");
        binding.ptzHere = entry.Has("ptz");
        binding.fisheyeHere = entry.Has("fisheye");
        binding.mountHere = entry.Has("fisheyeMount");
        binding.sizesHere = entry.Has("pictureSizes");
        QJsonArray sizes;
        if (!entry.Array("pictureSizes", &sizes, false)) {
            return false;
        }
        for (int n = 0; n < sizes.size(); ++n) {
            // A text or null yields -1, and the comparison with the double refuses a fraction such
            // as 2.5.
            const int code = sizes[n].toInt(-1);
            if (!sizes[n].isDouble() || code < 0 || code > 255 || sizes[n].toDouble() != code) {
                return entry.Fail(ScenarioItemPath(entry.Field("pictureSizes"), n), "expected a size code 0-255");
            }
            channel.pictureSizes.push_back(code);
        }
        if (!entry.String("fisheyeMount", &channel.fisheyeMount, 16, false)) {
            return false;
        }
        // Runs whether or not the entry gives a mount, so the default in the channel description
        // has to be one of these three as well.
        if (channel.fisheyeMount != "ceiling" && channel.fisheyeMount != "wall" && channel.fisheyeMount != "floor") {
            return entry.Fail(entry.Field("fisheyeMount"), "expected ceiling, wall or floor");
        }
        // Stays 0 when the field is absent. A given number is at least 1, so 0 can stand for "the
        // camera's first channel" in the binding.
        int64_t cameraChannel = 0;
        if (!entry.String("name", &channel.name, 32, false) || !entry.Boolean("ptz", &channel.ptz) ||
            !entry.Boolean("fisheye", &channel.fisheye) || !entry.String("camera", &channel.sourceId, 64, false) ||
            !entry.Integer("cameraChannel", &cameraChannel, 1, kScenarioMaxByteChannel, false)) {
            return false;
        }
        // An empty camera text counts as no camera, and a cameraChannel beside it is then refused.
        if (!channel.sourceId.empty()) {
            if (channel.kind != EChannelKind::Ip) {
                return entry.Fail(entry.Field("camera"), "only IP channels take a camera");
            }
            binding.cameraChannel = static_cast<int>(cameraChannel);
            // Only channels with a camera are queued. Whether that camera exists cannot be told
            // yet, since the devices after this one are still unread.
            draft->bindings.push_back(binding);
        } else if (entry.Has("cameraChannel")) {
            return entry.Fail(entry.Field("cameraChannel"), "given without a camera");
        }
    }
    return true;
}

bool ScenarioParseUsers(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    // The device's own login becomes the first account, at level 2, so user and password must be
    // read and checked before this runs.
    s->users.push_back(SUserDesc{s->user, s->password, 2});
    QJsonArray entries;
    if (!fields.Array("users", &entries, false)) {
        return false;
    }
    // With the account added above, 31 entries make the 32 that the message speaks of.
    if (entries.size() > 31) {
        return fields.Fail(fields.Field("users"), "a device keeps at most 32 accounts");
    }
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("users"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SUserDesc user;
        if (!entry.OnlyKnown({"name", "password", "level"}) || !entry.String("name", &user.name, 32, true) ||
            !entry.String("password", &user.password, 16, true) || !entry.Number("level", &user.level, 0, 2)) {
            return false;
        }
        // The list already holds the device's own account, so an entry cannot reuse that name
        // either.
        for (const SUserDesc& other : s->users) {
            if (other.name == user.name) {
                return entry.Fail(entry.Field("name"), "'" + user.name + "' is used twice");
            }
        }
        s->users.push_back(user);
    }
    return true;
}

bool ScenarioParseDisks(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    if (!fields.Array("disks", &entries, false)) {
        return false;
    }
    // Tested before the entries are read, so a list that is too long is refused whatever it holds.
    if (entries.size() > 33) {
        return fields.Fail(fields.Field("disks"), "a device has at most 33 disks");
    }
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("disks"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SDiskDesc disk;
        if (!entry.OnlyKnown({"capacityMB", "freeMB", "state", "type"}) || !entry.Number("type", &disk.type, 0, 255) ||
            !entry.Number("capacityMB", &disk.capacityMB, 1, 0xFFFFFFFFll, true) ||
            !entry.Number("freeMB", &disk.freeMB, 0, 0xFFFFFFFFll, true) ||
            !entry.Number("state", &disk.state, 0, 255)) {
            return false;
        }
        // Each number has passed its own range by now; this is the rule between the two. A disk
        // that is entirely free, with both numbers equal, is accepted.
        if (disk.freeMB > disk.capacityMB) {
            return entry.Fail(entry.Field("freeMB"), "more than the capacity");
        }
        s->disks.push_back(disk);
    }
    return true;
}

// The value of a patch entry, in one of its forms (u8, u16, u32, little
// endian; text, zero-padded to an optional width; hex), as bytes.
bool ScenarioPatchValue(CScenarioFields& entry, const std::string& path, std::vector<uint8_t>* bytes) {
    // Serves both the configuration patches and the binary ability records. The caller passes an
    // empty vector, because the number forms append to it, and it gets at least one byte back on
    // success: an empty text still yields its closing zero, and empty hex is refused.
    int64_t number = 0;
    std::string text;
    int64_t width = 0;
    const char* kinds[] = {"u8", "u16", "u32", "text", "hex"};
    int given = 0;
    for (const char* kind : kinds) {
        given += entry.Has(kind) ? 1 : 0;
    }
    // The message names the entry and not a field, as the fault lies in the choice between the
    // fields.
    if (given != 1) {
        return entry.Fail(path, "give exactly one of u8, u16, u32, text or hex");
    }
    if (entry.Has("u8") || entry.Has("u16") || entry.Has("u32")) {
        const char* kind = entry.Has("u8") ? "u8" : entry.Has("u16") ? "u16" : "u32";
        const size_t count = entry.Has("u8") ? 1 : entry.Has("u16") ? 2 : 4;
        // The upper bound follows from the width: one byte gives (1 << 8) - 1 = 255, two give
        // 65535. The shift is done in 64 bits because 1 << 32 for the u32 form does not fit in 32.
        if (!entry.Integer(kind, &number, 0, (int64_t{1} << (8 * count)) - 1, true)) {
            return false;
        }
        // The lowest byte goes first whatever the host's byte order: a u16 of 258, which is
        // 0x0102, becomes 02 01.
        for (size_t i = 0; i < count; ++i) {
            bytes->push_back(static_cast<uint8_t>(static_cast<uint64_t>(number) >> (8 * i)));
        }
    } else if (entry.Has("text")) {
        if (!entry.String("text", &text, 4096, true) || !entry.Integer("width", &width, 1, 4096, false)) {
            return false;
        }
        // A text as long as its width is allowed and then has no zero after it.
        if (width != 0 && static_cast<size_t>(width) < text.size()) {
            return entry.Fail(entry.Field("text"), "longer than its width");
        }
        // Without a width the text ends with a zero byte; a width pads it
        // with zeros and allows a field that the text fills completely.
        bytes->assign(text.begin(), text.end());
        // "abc" becomes four bytes without a width, three with width 3 and eight with width 8, the
        // spare ones zero.
        bytes->resize(width != 0 ? static_cast<size_t>(width) : text.size() + 1, 0);
    } else {
        // Two digits make a byte, so 8192 digits allow 4096 bytes, the same limit as the text
        // form.
        if (!entry.String("hex", &text, 8192, true)) {
            return false;
        }
        if (!ScenarioParseHex(text, bytes)) {
            return entry.Fail(entry.Field("hex"), "expected pairs of hexadecimal digits");
        }
    }
    return true;
}

bool ScenarioParsePatches(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    if (!fields.Array("config", &entries, false)) {
        return false;
    }
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("config"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SConfigPatch patch;
        int64_t command = 0;
        // Held in 64 bits so that one range takes both -1 and a word with bit 31 set, such as
        // 0x80000001, which is 2147483649. Going through uint32_t to int32_t below keeps the low
        // 32 bits.
        int64_t channel = 0;
        int64_t offset = 0;
        if (!entry.OnlyKnown({"command", "channel", "offset", "u8", "u16", "u32", "text", "width", "hex"}) ||
            !entry.Integer("command", &command, 1, 0xFFFFFFFFll, true) ||
            !entry.Integer("channel", &channel, -1, 0xFFFFFFFFll, false) ||
            !entry.Integer("offset", &offset, 0, 0xFFFFFFFll, true)) {
            return false;
        }
        // The registry row decides whether the command can be read at all and how large its block
        // is, so it is needed before the value can be placed.
        const SConfigRow* row = CSimConfigRegistry::FindRead(static_cast<uint32_t>(command));
        if (row == nullptr) {
            return entry.Fail(entry.Field("command"), std::to_string(command) + " is not a read command");
        }
        // A row with a read function makes its answer from other state when asked, so stored bytes
        // laid under it would have no effect.
        if (row->read != nullptr) {
            return entry.Fail(entry.Field("command"),
                              std::to_string(command) + " is derived from other state; it cannot be patched");
        }
        // The patch is filed under the row's store key, not under the number written in the
        // scenario.
        patch.command = CSimConfigRegistry::StoreKey(*row);
        // Without a "channel" field the patch is meant for all channels. An explicit -1 is
        // something else: it is kept as a channel value.
        patch.allChannels = !entry.Has("channel");
        // The channel word as the device takes it: an RS-485 slot is
        // (port << 16) | slot, an RS-232 port carries bit 31.
        patch.channel = static_cast<int32_t>(static_cast<uint32_t>(channel));
        patch.offset = static_cast<uint32_t>(offset);

        if (!ScenarioPatchValue(entry, path, &patch.bytes)) {
            return false;
        }
        // A patch may end exactly at the end of the block: in a 100-byte block a u32 fits at
        // offset 96 and is refused at 97. The sum cannot overflow, as the offset is below 2^28 and
        // the value has at most 4096 bytes.
        if (patch.offset + patch.bytes.size() > row->size) {
            return entry.Fail(entry.Field("offset"), "reaches beyond the " + std::to_string(row->size) + "-byte block");
        }
        // Patches keep the order of the scenario.
        s->config.push_back(patch);
    }
    return true;
}

bool ScenarioParseIpAlarms(CScenarioFields& fields, const char* key, int maxIndex, std::vector<SIpAlarmInDesc>* out,
                           std::string* error) {
    // Used for the inputs and the outputs of a device, which differ in the field name and the
    // highest index. Both produce the same description type, whose `input` field is accepted for
    // outputs too.
    QJsonArray entries;
    if (!fields.Array(key, &entries, false)) {
        return false;
    }
    std::set<int> seen;
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field(key), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SIpAlarmInDesc input;
        if (!entry.OnlyKnown({"index", "ipDevice", "input", "name"}) ||
            !entry.Number("index", &input.index, 0, maxIndex, true) ||
            !entry.Number("ipDevice", &input.ipDevice, 1, 255) || !entry.Number("input", &input.input, 1, 255) ||
            !entry.String("name", &input.name, 32, false)) {
            return false;
        }
        // Uniqueness is judged on the index alone, so two entries may name the same IP device and
        // input.
        if (!seen.insert(input.index).second) {
            return entry.Fail(entry.Field("index"), std::to_string(input.index) + " is listed twice");
        }
        out->push_back(input);
    }
    // Entries may be written in any order; the list leaves here sorted by index. As no index
    // repeats, the result does not depend on how the sort treats equal elements.
    std::sort(out->begin(), out->end(),
              [](const SIpAlarmInDesc& a, const SIpAlarmInDesc& b) { return a.index < b.index; });
    return true;
}

bool ScenarioParseSlots(CScenarioFields& fields, const char* key, int disks, std::vector<int>* out,
                        std::string* error) {
    QJsonArray entries;
    if (!fields.Array(key, &entries, false)) {
        return false;
    }
    for (int n = 0; n < entries.size(); ++n) {
        // Slots count from 0 and must lie below `disks`, so the caller has to know its disk count
        // first. With no disks each slot given is refused. A fraction, text or null fails on the
        // type test, on -1 or on the comparison with the double.
        const int slot = entries[n].toInt(-1);
        if (!entries[n].isDouble() || slot < 0 || slot >= disks || entries[n].toDouble() != slot) {
            *error = ScenarioItemPath(fields.Field(key), n) + ": expected a disk slot from 0 to " +
                     std::to_string(disks - 1);
            return false;
        }
        out->push_back(slot);
    }
    return true;
}

bool ScenarioParseRaid(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    if (!fields.Has("raid")) {
        return true;
    }
    QJsonObject object;
    // The value is wrapped in a list of one to reuse the object check; the path passed has no
    // index, so a message still reads "raid: expected an object".
    if (!ScenarioObjectAt(QJsonArray{fields.Value("raid")}, 0, fields.Field("raid"), &object, error)) {
        return false;
    }
    CScenarioFields raid(object, fields.Field("raid"), error);
    SRaidDesc& r = s->raid;
    // Giving a "raid" object is enough to switch it on. Set before the fields are read, so that
    // "supported": false can still switch it off.
    r.supported = true;
    QJsonArray arrays;
    QJsonArray virtualDisks;
    QJsonArray levels;
    // The order inside this condition matters: the parts run from left to right, and the spare
    // disks are checked against physicalDisks, which must have been read by then.
    if (!raid.OnlyKnown(
            {"supported", "physicalDisks", "diskCapacityMB", "arrays", "virtualDisks", "spareDisks", "levels"}) ||
        !raid.Boolean("supported", &r.supported) || !raid.Number("physicalDisks", &r.physicalDisks, 0, 16) ||
        !raid.Number("diskCapacityMB", &r.diskCapacityMB, 1, 0xFFFFFFFFll) || !raid.Array("arrays", &arrays, false) ||
        !raid.Array("virtualDisks", &virtualDisks, false) ||
        !ScenarioParseSlots(raid, "spareDisks", r.physicalDisks, &r.spareDisks, error) ||
        !raid.Array("levels", &levels, false)) {
        return false;
    }
    for (int n = 0; n < levels.size(); ++n) {
        const int level = levels[n].toInt(-1);
        if (!levels[n].isDouble() || level < 1 || level > 9 || levels[n].toDouble() != level) {
            *error = ScenarioItemPath(raid.Field("levels"), n) + ": expected a level code from 1 to 9";
            return false;
        }
        r.levels.push_back(level);
    }
    if (arrays.size() > 8) {
        return raid.Fail(raid.Field("arrays"), "a device has at most 8 arrays");
    }
    for (int k = 0; k < arrays.size(); ++k) {
        const std::string path = ScenarioItemPath(raid.Field("arrays"), k);
        // Reuses `object` from above. The `raid` reader has its own copy, so it goes on answering
        // for the outer object.
        if (!ScenarioObjectAt(arrays, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SRaidArrayDesc array;
        if (!entry.OnlyKnown({"name", "level", "disks"}) || !entry.String("name", &array.name, 32, true) ||
            !entry.Number("level", &array.level, 1, 9) ||
            !ScenarioParseSlots(entry, "disks", r.physicalDisks, &array.disks, error)) {
            return false;
        }
        r.arrays.push_back(array);
    }
    // Comes after the arrays, because a virtual disk names its array by position in that list.
    // With two arrays 0 and 1 are valid; with none the upper bound is -1, and a virtual disk is
    // refused whatever it names.
    for (int k = 0; k < virtualDisks.size(); ++k) {
        const std::string path = ScenarioItemPath(raid.Field("virtualDisks"), k);
        if (!ScenarioObjectAt(virtualDisks, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SRaidVirtualDiskDesc disk;
        if (!entry.OnlyKnown({"name", "array", "capacityMB"}) || !entry.String("name", &disk.name, 32, true) ||
            !entry.Number("array", &disk.array, 0, static_cast<int64_t>(r.arrays.size()) - 1, true) ||
            !entry.Number("capacityMB", &disk.capacityMB, 0, 0xFFFFFFFFll)) {
            return false;
        }
        r.virtualDisks.push_back(disk);
    }
    return true;
}

// The devices on the panel's RS-485 slots: a port and a slot, a type byte
// and readings as 32-bit words ("words") and single bytes
// ("bytes"), each a pair of state record offset (8 on) and value. A device
// on a port or slot the bus lacks is kept, so a copy of a panel with a
// smaller bus still loads, and never answers: the slot is refused first.
bool ScenarioParseExternalDevices(CScenarioFields& panel, const QJsonArray& devices, SPanelDesc* d,
                                  std::string* error) {
    // Scenario offsets count from the start of the whole state record, while only the part from
    // byte 8 on is stored. The readings are therefore 552 - 8 = 544 bytes long, and offset 8 is
    // readings[0].
    constexpr int kRecordSize = 552;
    constexpr int kReadingsAt = 8;
    for (int k = 0; k < devices.size(); ++k) {
        const std::string path = ScenarioItemPath(panel.Field("externalDevices"), k);
        QJsonObject item;
        if (!ScenarioObjectAt(devices, k, path, &item, error)) {
            return false;
        }
        CScenarioFields entry(item, path, error);
        SPanelExternalDesc device;
        QJsonArray words;
        QJsonArray bytes;
        if (!entry.OnlyKnown({"port", "slot", "type", "words", "bytes"}) ||
            !entry.Number("port", &device.port, 1, 32, true) || !entry.Number("slot", &device.slot, 1, 255, true) ||
            !entry.Number("type", &device.type, 0, 255, true) || !entry.Array("words", &words, false) ||
            !entry.Array("bytes", &bytes, false)) {
            return false;
        }
        // Compares with the devices already accepted, as each joins the panel at the end of its
        // round.
        if (d->FindExternal(device.port, device.slot) != nullptr) {
            return entry.Fail(path, "a second device on one slot");
        }
        // Bytes that no pair sets stay zero.
        device.readings.assign(kRecordSize - kReadingsAt, 0);
        // Lays one list of pairs over the readings, in order, so that a later pair wins where two
        // overlap. It works on `device` and `entry` of the current round through references.
        const auto place = [&](const QJsonArray& pairs, const char* field, int width) {
            for (const QJsonValue& pair : pairs) {
                const QJsonArray values = pair.toArray();
                // A pair of the wrong length or with a non-numeric offset gets -1. That is below
                // 8, so the test that follows refuses it before it looks at the value.
                const int offset = values.size() == 2 && values.at(0).isDouble() ? values.at(0).toInt(-1) : -1;
                const double value = values.size() == 2 ? values.at(1).toDouble(0.0) : 0.0;
                const double low = width == 4 ? -2147483648.0 : 0.0;
                const double high = width == 4 ? 2147483647.0 : 255.0;
                // The whole value must lie inside the record: the last offset for a word is 548,
                // since 548 + 4 = 552, and for a byte it is 551. Words may be negative, bytes run
                // from 0 to 255, and comparing with the truncated value refuses fractions.
                if (offset < kReadingsAt || offset + width > kRecordSize || !values.at(1).isDouble() || value < low ||
                    value > high || value != static_cast<double>(static_cast<int64_t>(value))) {
                    return entry.Fail(entry.Field(field), "expected [record offset, value] pairs inside the record");
                }
                // Goes through the signed type to get the two's complement bits: -2 becomes
                // 0xFFFFFFFE and is stored lowest byte first as FE FF FF FF. A byte uses only the
                // low eight bits.
                const uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int64_t>(value)));
                for (int i = 0; i < width; ++i) {
                    device.readings[static_cast<size_t>(offset - kReadingsAt + i)] =
                        static_cast<uint8_t>(bits >> (8 * i));
                }
            }
            return true;
        };
        // Words go first, so a single byte given at an offset inside a word replaces that part of
        // it.
        if (!place(words, "words", 4) || !place(bytes, "bytes", 1)) {
            return false;
        }
        d->externalDevices.push_back(device);
    }
    return true;
}

// The RS-485 external device types the panel lists: a value, a name and
// the type's protocols as [value, name] pairs; at most 256 of each, as
// one list record holds.
bool ScenarioParseDeviceTypes(CScenarioFields& panel, const QJsonArray& types, SPanelDesc* d, std::string* error) {
    constexpr int kListEntries = 256;
    constexpr size_t kNameBytes = 16;
    // This limit and the one on protocols are tested before the entries are walked. A list of
    // exactly 256 passes.
    if (types.size() > kListEntries) {
        return panel.Fail(panel.Field("deviceTypes"), "more than 256 types");
    }
    for (int k = 0; k < types.size(); ++k) {
        const std::string path = ScenarioItemPath(panel.Field("deviceTypes"), k);
        QJsonObject item;
        if (!ScenarioObjectAt(types, k, path, &item, error)) {
            return false;
        }
        CScenarioFields entry(item, path, error);
        SPanelDeviceTypeDesc type;
        QJsonArray protocols;
        if (!entry.OnlyKnown({"value", "name", "protocols"}) ||
            !entry.Number("value", &type.value, 0, 0xFFFFFFFFll, true) ||
            !entry.String("name", &type.name, kNameBytes, true) || !entry.Array("protocols", &protocols, false)) {
            return false;
        }
        if (protocols.size() > kListEntries) {
            return entry.Fail(entry.Field("protocols"), "more than 256 protocols");
        }
        for (const QJsonValue& pair : protocols) {
            const QJsonArray values = pair.toArray();
            // A pair of the wrong length or with a non-numeric value gives -1, which the range
            // test refuses along with real negative numbers.
            const double value = values.size() == 2 ? values.at(0).toDouble(-1.0) : -1.0;
            const std::string name = values.size() == 2 ? values.at(1).toString().toStdString() : std::string();
            // The upper bound is the largest 32-bit value, so the cast below loses nothing; the
            // comparison with the truncated value refuses fractions. The name is measured in UTF-8
            // bytes.
            if (values.size() != 2 || !values.at(0).isDouble() || !values.at(1).isString() || value < 0.0 ||
                value > 4294967295.0 || value != static_cast<double>(static_cast<int64_t>(value)) ||
                name.size() > kNameBytes) {
                return entry.Fail(entry.Field("protocols"), "expected [value, name of at most 16 bytes] pairs");
            }
            type.protocols.emplace_back(static_cast<uint32_t>(value), name);
        }
        d->deviceTypes.push_back(type);
    }
    return true;
}

// An alarm panel's points. Subsystems list their zones as the panel shows
// them, from 1; a zone listed in two subsystems is refused, since the panel
// keeps one subsystem per zone.
bool ScenarioParsePanel(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    // A device without the field is no panel, and its panel description stays as it was
    // constructed.
    if (!fields.Has("panel")) {
        return true;
    }
    QJsonObject object;
    if (!ScenarioObjectAt(QJsonArray{fields.Value("panel")}, 0, fields.Field("panel"), &object, error)) {
        return false;
    }
    CScenarioFields panel(object, fields.Field("panel"), error);
    SPanelDesc& d = s->panel;
    // Set by the presence of the object, so even an empty one makes the device a panel with
    // default counts.
    d.given = true;
    QJsonArray modules;
    QJsonArray subsystems;
    QJsonArray externalDevices;
    QJsonArray deviceTypes;
    if (!panel.OnlyKnown({"zones", "triggers", "modules", "sirens", "sensors", "extendedSensors", "gateways", "rs485",
                          "subsystems", "externalDevices", "deviceTypes"}) ||
        !panel.Array("externalDevices", &externalDevices, false) || !panel.Array("deviceTypes", &deviceTypes, false) ||
        !panel.Number("zones", &d.localZones, 0, 512) || !panel.Number("triggers", &d.localTriggers, 0, 512) ||
        !panel.Number("sirens", &d.sirens, 0, 8) || !panel.Number("sensors", &d.localSensors, 0, 64) ||
        !panel.Number("extendedSensors", &d.extendedSensors, 0, 64) || !panel.Number("gateways", &d.gateways, 0, 8) ||
        !panel.Array("modules", &modules, false) || !panel.Array("subsystems", &subsystems, false)) {
        return false;
    }
    if (panel.Has("rs485")) {
        QJsonObject bus;
        if (!ScenarioObjectAt(QJsonArray{panel.Value("rs485")}, 0, panel.Field("rs485"), &bus, error)) {
            return false;
        }
        CScenarioFields rs485(bus, panel.Field("rs485"), error);
        // The bound on fullDuplex uses the two port counts read just before it in the same
        // condition: with 2 local and 1 extended port it may be 0 to 3. Moving that read forward
        // would check it against the defaults.
        if (!rs485.OnlyKnown({"local", "extended", "slots", "fullDuplex"}) ||
            !rs485.Number("local", &d.localRs485, 0, 16) || !rs485.Number("extended", &d.extendedRs485, 0, 16) ||
            !rs485.Number("slots", &d.rs485Slots, 0, 255) ||
            !rs485.Number("fullDuplex", &d.fullDuplexPorts, 0, d.localRs485 + d.extendedRs485)) {
            return false;
        }
    }
    for (int k = 0; k < modules.size(); ++k) {
        const std::string path = ScenarioItemPath(panel.Field("modules"), k);
        QJsonObject item;
        if (!ScenarioObjectAt(modules, k, path, &item, error)) {
            return false;
        }
        CScenarioFields entry(item, path, error);
        SPanelModuleDesc module;
        int zones = 0;
        int triggers = 0;
        if (!entry.OnlyKnown({"address", "zoneType", "triggerType", "zones", "triggers"}) ||
            !entry.Number("address", &module.address, 0, 255, true) ||
            !entry.Number("zoneType", &module.zoneType, 0, 6) ||
            !entry.Number("triggerType", &module.triggerType, 0, 5) || !entry.Number("zones", &zones, 0, 32) ||
            !entry.Number("triggers", &triggers, 0, 32)) {
            return false;
        }
        // The two comparisons are equal when the module has both zones and triggers or neither,
        // and both cases are refused. The address is compared with the modules accepted so far.
        if ((zones > 0) == (triggers > 0) || d.FindModule(module.address) != nullptr) {
            return entry.Fail(path, "a module carries zones or triggers, at an address of its own");
        }
        // One of the two is zero here, so the sum is the number of points of whichever kind the
        // module carries.
        module.points = zones + triggers;
        // The type of the kind it does not carry is cleared, even if the scenario gave one, so
        // that a module has at most one type set.
        if (zones == 0) {
            module.zoneType = 0;
        } else {
            module.triggerType = 0;
        }
        d.modules.push_back(module);
    }
    // Single counts passed their own ranges, but local and module points add up. Tested once the
    // modules are in, and before the subsystems, whose zone numbers are compared with the same
    // total.
    if (d.Zones() > 512 || d.Triggers() > 512) {
        return panel.Fail(panel.Field("modules"), "more than 512 zones or triggers");
    }
    std::set<int> placed;
    for (int k = 0; k < subsystems.size(); ++k) {
        const std::string path = ScenarioItemPath(panel.Field("subsystems"), k);
        // Positions 0 to 31 are allowed, which makes 32 subsystems. An empty list is a valid
        // subsystem without zones and keeps its position.
        if (!subsystems.at(k).isArray() || k >= 32) {
            return panel.Fail(path, "expected a list of zone numbers, in at most 32 subsystems");
        }
        std::vector<int> zones;
        for (const QJsonValue& value : subsystems.at(k).toArray()) {
            const int number = value.toInt(0);
            // toInt(0) turns what is not a number into 0, which is below the first zone. `placed`
            // is shared by all subsystems, so a zone is refused both when it repeats inside one
            // list and when it turns up in another. The insert stands last, after the number is
            // known to be a zone of this panel.
            if (!value.isDouble() || number < 1 || number > d.Zones() || !placed.insert(number).second) {
                return panel.Fail(path, "a zone the panel lacks or placed twice");
            }
            // Written from 1 in the scenario and kept from 0: zone 1 is stored as 0.
            zones.push_back(number - 1);
        }
        d.subsystems.push_back(zones);
    }
    return ScenarioParseExternalDevices(panel, externalDevices, &d, error) &&
           ScenarioParseDeviceTypes(panel, deviceTypes, &d, error);
}

bool ScenarioParseSearch(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    bool registered = true;  // read by the site builder; known here so it is no misspelling
    // Both flags stand on the device itself and not inside "search", so they are read even when
    // that object is absent.
    if (!fields.Boolean("lan", &s->search.lan) || !fields.Boolean("registered", &registered)) {
        return false;
    }
    if (!fields.Has("search")) {
        return true;
    }
    QJsonObject object;
    if (!ScenarioObjectAt(QJsonArray{fields.Value("search")}, 0, fields.Field("search"), &object, error)) {
        return false;
    }
    CScenarioFields search(object, fields.Field("search"), error);
    SLanSearchDesc& d = s->search;
    // Fields left out keep the defaults of the description. The texts are checked for their type
    // and length, not for being addresses.
    return search.OnlyKnown({"type", "mask", "gateway", "ipv6", "ipv6Gateway", "ipv6Prefix", "dspVersion", "bootTime",
                             "ability", "netFlag", "securityCode", "defaultPassword"}) &&
           search.Number("type", &d.searchType, 0, 0xFFFFFFFFll) && search.String("mask", &d.mask, 16, false) &&
           search.String("gateway", &d.gateway, 16, false) && search.String("ipv6", &d.ipv6, 46, false) &&
           search.String("ipv6Gateway", &d.ipv6Gateway, 46, false) &&
           search.Number("ipv6Prefix", &d.ipv6Prefix, 0, 128) &&
           search.String("dspVersion", &d.dspVersion, 48, false) && search.String("bootTime", &d.bootTime, 48, false) &&
           search.Number("ability", &d.ability, 0, 255) && search.Number("netFlag", &d.netFlag, 0, 255) &&
           search.String("securityCode", &d.securityCode, 128, false) &&
           search.String("defaultPassword", &d.defaultPassword, 16, false);
}

bool ScenarioParseIpv6Addresses(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    if (!fields.Array("ipv6Addresses", &entries, false)) {
        return false;
    }
    // The addresses are kept in the order of the scenario. The text must be given, while the
    // source may be left to its default.
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("ipv6Addresses"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SIpv6AddressDesc address;
        if (!entry.OnlyKnown({"address", "source"}) || !entry.String("address", &address.address, 63, true) ||
            !entry.Number("source", &address.source, 0, 255)) {
            return false;
        }
        s->ipv6Addresses.push_back(address);
    }
    return true;
}

bool ScenarioParseNPlusOne(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    if (!fields.Has("nPlusOne")) {
        return true;
    }
    QJsonObject object;
    if (!ScenarioObjectAt(QJsonArray{fields.Value("nPlusOne")}, 0, fields.Field("nPlusOne"), &object, error)) {
        return false;
    }
    CScenarioFields group(object, fields.Field("nPlusOne"), error);
    QJsonArray partners;
    // The mode goes straight into the device, the partners are walked below. The field may be
    // given without partners, as only the object itself decides whether the group is read.
    if (!group.OnlyKnown({"mode", "partners"}) || !group.Number("mode", &s->nPlusOne.mode, 0, 1) ||
        !group.Array("partners", &partners, false)) {
        return false;
    }
    for (int k = 0; k < partners.size(); ++k) {
        const std::string path = ScenarioItemPath(group.Field("partners"), k);
        // `object` is used again for each partner; `group` keeps its own copy and still supplies
        // the path.
        if (!ScenarioObjectAt(partners, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SNPlusOnePartnerDesc partner;
        if (!entry.OnlyKnown({"address", "kind", "link", "work", "backup", "progress", "begin", "end", "serial",
                              "version", "typeText", "port"}) ||
            !entry.String("address", &partner.address, 15, true) || !entry.Number("kind", &partner.kind, 0, 255) ||
            !entry.Number("link", &partner.link, 0, 255) || !entry.Number("work", &partner.work, 0, 255) ||
            !entry.Number("backup", &partner.backup, 0, 255) || !entry.Number("progress", &partner.progress, 0, 255) ||
            !entry.String("begin", &partner.begin, 19, false) || !entry.String("end", &partner.end, 19, false) ||
            !entry.String("serial", &partner.serial, 48, false) ||
            !entry.Number("version", &partner.version, 0, 0xFFFFFFFFll) ||
            !entry.String("typeText", &partner.typeText, 279, false) ||
            !entry.Number("port", &partner.port, 1, 65535)) {
            return false;
        }
        s->nPlusOne.partners.push_back(partner);
    }
    return true;
}

bool ScenarioParseBoards(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    // "nat" belongs to the device, not to a board, and is read even when no boards are listed.
    if (!fields.Boolean("nat", &s->nat) || !fields.Array("boards", &entries, false)) {
        return false;
    }
    if (entries.size() > 120) {
        return fields.Fail(fields.Field("boards"), "a panel has at most 120 slots");
    }
    std::set<int> taken;
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("boards"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SMatrixBoardDesc board;
        if (!entry.OnlyKnown({"slot", "type", "device", "address"}) ||
            !entry.Number("slot", &board.slot, 1, 255, true) || !entry.Number("type", &board.type, 1, 255, true) ||
            !entry.String("device", &board.deviceId, 64, false) ||
            !entry.String("address", &board.address, 15, false)) {
            return false;
        }
        // Number has limited the type to a byte; the valid codes have gaps between them, so they
        // are tested one by one.
        if (board.type != 1 && board.type != 2 && board.type != 6 && board.type != 12) {
            return entry.Fail(entry.Field("type"), "expected 1 decoder, 2 encoder, 6 alarm or 12 server");
        }
        // The two ways to name a board exclude each other: "device" is an id that ScenarioResolve
        // later turns into address, port and login, while "address" stands as written. The
        // comparison is true when both or neither are filled, and an empty text counts as not
        // given.
        if (board.deviceId.empty() == board.address.empty()) {
            return entry.Fail(path, "give exactly one of device and address");
        }
        // The slot number identifies the board, so it may occur once; the boards need not be
        // listed in slot order.
        if (!taken.insert(board.slot).second) {
            return entry.Fail(entry.Field("slot"), std::to_string(board.slot) + " is listed twice");
        }
        s->boards.push_back(board);
    }
    return true;
}

bool ScenarioParseNetDisks(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    if (!fields.Array("netDisks", &entries, false)) {
        return false;
    }
    std::set<int> seen;
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("netDisks"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SNetDiskDesc disk;
        if (!entry.OnlyKnown({"index", "address", "directory", "port", "type", "mountType", "userName", "password"}) ||
            !entry.Number("index", &disk.index, 0, 15, true) || !entry.String("address", &disk.address, 15, true) ||
            !entry.String("directory", &disk.directory, 128, true) || !entry.Number("port", &disk.port, 1, 65535) ||
            !entry.Number("type", &disk.diskType, 0, 1) || !entry.Number("mountType", &disk.mountType, 0, 2) ||
            !entry.String("userName", &disk.userName, 32, false) ||
            !entry.String("password", &disk.password, 16, false)) {
            return false;
        }
        // A required text has to be present but may still be empty, so that case needs its own
        // test.
        if (disk.directory.empty()) {
            return entry.Fail(entry.Field("directory"), "must not be empty");
        }
        // With indexes from 0 to 15 and no repeats, a device cannot get more than 16 of these
        // disks.
        if (!seen.insert(disk.index).second) {
            return entry.Fail(entry.Field("index"), std::to_string(disk.index) + " is listed twice");
        }
        s->netDisks.push_back(disk);
    }
    return true;
}

// A capability fixture shipped with the simulator; the name is one file of
// its folder, never a path.
bool ScenarioReadAbilityFixture(const std::string& name, std::string* text) {
    // Without a slash the name cannot lead out of the folder, and the ban on a leading dot rules
    // out "." and "..".
    if (name.empty() || name.front() == '.' || !std::all_of(name.begin(), name.end(), [](unsigned char c) {
            return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.';
        })) {
        return false;
    }
    // The leading colon makes this a Qt resource compiled into the program, so the outcome does
    // not depend on files on the disk.
    QFile file(QString::fromStdString(":/kelosim/abilities/" + name));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    *text = file.readAll().toStdString();
    return true;
}

// A binary capability record: `size` zero bytes, its size in the first
// word, with the patches laid over it in order.
bool ScenarioParseAbilityRecord(CScenarioFields& entry, SAbilityDesc* ability, std::string* error) {
    int64_t size = 0;
    // At least 4, because the size word itself takes the first four bytes; at most 1 << 20, which
    // is one mebibyte.
    if (!entry.Integer("size", &size, 4, 1 << 20, true)) {
        return false;
    }
    ability->record.assign(static_cast<size_t>(size), 0);
    const uint32_t word = static_cast<uint32_t>(size);
    // Copied in the byte order of the host, without assuming that the vector's data is aligned for
    // a 32-bit access.
    std::memcpy(ability->record.data(), &word, sizeof(word));
    QJsonArray patches;
    if (!entry.Array("patches", &patches, false)) {
        return false;
    }
    // The patches run after the size word is written, so a patch at an offset below 4 replaces
    // part of it.
    for (int k = 0; k < patches.size(); ++k) {
        const std::string path = ScenarioItemPath(entry.Field("patches"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(patches, k, path, &object, error)) {
            return false;
        }
        CScenarioFields patch(object, path, error);
        int64_t offset = 0;
        std::vector<uint8_t> bytes;
        if (!patch.OnlyKnown({"offset", "u8", "u16", "u32", "text", "width", "hex"}) ||
            !patch.Integer("offset", &offset, 0, size, true) || !ScenarioPatchValue(patch, path, &bytes)) {
            return false;
        }
        // In a record of 8 bytes a u32 fits at offset 4 and is refused at 5. The offset's own
        // range lets the value 8 through, but a patch value has at least one byte, so this test
        // then refuses it.
        if (static_cast<size_t>(offset) + bytes.size() > ability->record.size()) {
            return patch.Fail(patch.Field("offset"), "reaches beyond the " + std::to_string(size) + "-byte record");
        }
        // Where two patches overlap, the later one remains.
        std::copy(bytes.begin(), bytes.end(), ability->record.begin() + offset);
    }
    return true;
}

bool ScenarioParseAbilities(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    if (!fields.Array("abilities", &entries, false)) {
        return false;
    }
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("abilities"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SAbilityDesc ability;
        std::string fixture;
        if (!entry.OnlyKnown({"type", "request", "text", "fixture", "error", "size", "patches"}) ||
            !entry.Number("type", &ability.type, 0, 0xFFFFFFFFll, true) ||
            !entry.String("request", &ability.request, 64, false) ||
            !entry.String("text", &ability.text, 16u << 20, false) || !entry.String("fixture", &fixture, 64, false) ||
            !entry.Number("error", &ability.error, 1, 0xFFFFFFFFll)) {
            return false;
        }
        // Counts the fields given and not their contents, so an empty "text" is a valid answer of
        // its own.
        const int given = (entry.Has("text") ? 1 : 0) + (entry.Has("fixture") ? 1 : 0) + (entry.Has("error") ? 1 : 0) +
                          (entry.Has("size") ? 1 : 0);
        if (given != 1) {
            return entry.Fail(path, "give exactly one of text, fixture, error and size");
        }
        // Without this test the patches would be ignored without a word, as they are read only
        // along with a size.
        if (entry.Has("patches") && !entry.Has("size")) {
            return entry.Fail(entry.Field("patches"), "only a binary record (size) takes patches");
        }
        if (entry.Has("size") && !ScenarioParseAbilityRecord(entry, &ability, error)) {
            return false;
        }
        // The fixture's contents land in the same field as a literal text, so what uses the
        // ability need not care where it came from.
        if (entry.Has("fixture") && !ScenarioReadAbilityFixture(fixture, &ability.text)) {
            return entry.Fail(entry.Field("fixture"), "no built-in fixture '" + fixture + "'");
        }
        // Keeps the one difference between a literal text and a fixture that the stored text no
        // longer shows.
        ability.fixture = entry.Has("fixture");
        s->abilities.push_back(ability);
    }
    return true;
}

bool ScenarioParseAlarms(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray entries;
    if (!fields.Array("alarms", &entries, false)) {
        return false;
    }
    // None of the fields is required, so an empty object is a complete entry that takes the
    // defaults of the description.
    for (int k = 0; k < entries.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("alarms"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(entries, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SPeriodicAlarmDesc alarm;
        if (!entry.OnlyKnown({"command", "type", "channel", "intervalSec"}) ||
            !entry.Number("command", &alarm.command, 0, 0xFFFF) || !entry.Number("type", &alarm.type, 0, 255) ||
            !entry.Number("channel", &alarm.channel, 1, 255) ||
            !entry.Number("intervalSec", &alarm.intervalSec, 1, 86400)) {
            return false;
        }
        s->alarms.push_back(alarm);
    }
    return true;
}

bool ScenarioParseDisplayWindows(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray windows;
    if (!fields.Array("displayWindows", &windows, false)) {
        return false;
    }
    // Display, window and code channel must all be given; only the audio flag has a default. The
    // entries are kept in the order of the scenario.
    for (int k = 0; k < windows.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("displayWindows"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(windows, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SDisplayWindowDesc window;
        if (!entry.OnlyKnown({"display", "window", "codeChannel", "audio"}) ||
            !entry.Number("display", &window.display, 1, 255, true) ||
            !entry.Number("window", &window.window, 1, 16, true) ||
            !entry.Number("codeChannel", &window.codeChannel, 1, 255, true) || !entry.Boolean("audio", &window.audio)) {
            return false;
        }
        s->displayWindows.push_back(window);
    }
    return true;
}

bool ScenarioParseRecordingExtras(CScenarioFields& fields, SDeviceDesc* s, std::string* error) {
    QJsonArray cards;
    QJsonArray tags;
    if (!fields.Array("recordingCards", &cards, false) || !fields.Array("recordingTags", &tags, false)) {
        return false;
    }
    for (int k = 0; k < cards.size(); ++k) {
        // For an element that is not a text toString gives an empty string, which fails the digit
        // test as well. A card number must be written in quotes, which also keeps its leading
        // zeros.
        const std::string card = cards.at(k).toString().toStdString();
        const bool digits = !card.empty() && card.size() <= 32 &&
                            std::all_of(card.begin(), card.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!cards.at(k).isString() || !digits) {
            *error = ScenarioItemPath(fields.Field("recordingCards"), k) + ": expected 1 to 32 digits";
            return false;
        }
        s->recordingCards.push_back(card);
    }
    for (int k = 0; k < tags.size(); ++k) {
        const std::string path = ScenarioItemPath(fields.Field("recordingTags"), k);
        QJsonObject object;
        if (!ScenarioObjectAt(tags, k, path, &object, error)) {
            return false;
        }
        CScenarioFields entry(object, path, error);
        SRecordingTagDesc tag;
        std::string time;
        if (!entry.OnlyKnown({"channel", "time", "name"}) || !entry.Number("channel", &tag.channel, 1, 255, true) ||
            !entry.String("time", &time, 8, true) || !entry.String("name", &tag.name, 32, true)) {
            return false;
        }
        // Values of -1 stay wherever sscanf stops early, and they lie outside each range.
        int hour = -1, minute = -1, second = -1;
        char tail = 0;
        // Exactly three conversions must succeed. The %c is there to catch anything after the
        // seconds: "9:30:00x" fills four fields and is refused, and "09:30" fills just two.
        if (std::sscanf(time.c_str(), "%d:%d:%d%c", &hour, &minute, &second, &tail) != 3 || hour < 0 || hour > 23 ||
            minute < 0 || minute > 59 || second < 0 || second > 59) {
            return entry.Fail(entry.Field("time"), "expected a local time like 09:30:00");
        }
        // 09:30:00 becomes 9 * 3600 + 30 * 60 = 34200.
        tag.secondOfDay = hour * 3600 + minute * 60 + second;
        s->recordingTags.push_back(tag);
    }
    return true;
}

// Reads everything a device says about itself and leaves what refers to other devices to
// ScenarioResolve. The simple fields come first, then the checks and defaults that depend on
// several of them, then the lists, which use those results. `path` is empty when a single device
// is parsed by itself.
bool ScenarioParseDevice(const QJsonObject& object, const std::string& path, SScenarioDraft* draft,
                         std::string* error) {
    draft->path = path;
    SDeviceDesc& s = draft->desc;
    CScenarioFields fields(object, path, error);
    std::string mac;
    std::string comment;
    int64_t clockOffsetSec = 0;
    QJsonArray unsupported;
    // Unknown names are looked for before anything else, and the id is read at once because the
    // default name, serial number and MAC address are derived from it.
    if (!fields.OnlyKnown({"id",
                           "comment",
                           "name",
                           "address",
                           "port",
                           "user",
                           "password",
                           "activated",
                           "online",
                           "serial",
                           "mac",
                           "deviceType",
                           "deviceTypeName",
                           "analogChannels",
                           "offeredChannels",
                           "firstChannel",
                           "ipChannels",
                           "firstIpChannel",
                           "zeroChannels",
                           "alarmInputs",
                           "alarmOutputs",
                           "audioChannels",
                           "support",
                           "softwareVersion",
                           "buildDate",
                           "hardwareVersion",
                           "panelVersion",
                           "latencyMs",
                           "networkCards",
                           "bonding",
                           "workMode",
                           "ipv6Addresses",
                           "nPlusOne",
                           "rebootMs",
                           "clockOffsetSec",
                           "unsupportedCommands",
                           "users",
                           "disks",
                           "channels",
                           "config",
                           "ipAlarmInputs",
                           "ipAlarmOutputs",
                           "firstAlarmInput",
                           "raid",
                           "netDisks",
                           "alarms",
                           "recordingDays",
                           "recordingSeed",
                           "recordingCards",
                           "recordingTags",
                           "abilities",
                           "displayWindows",
                           "lan",
                           "registered",
                           "search",
                           "panel",
                           "boards",
                           "nat"}) ||
        !fields.String("id", &s.id, 64, true)) {
        return false;
    }
    if (!ScenarioValidId(s.id)) {
        return fields.Fail(fields.Field("id"), "use letters, digits, '-', '_' and '.' only");
    }
    // Set before "name" is read, so the read replaces it only if the field is there. An id may
    // have 64 bytes and a name 32, hence the cut.
    s.name = s.id.substr(0, 32);
    // The remaining plain fields in one chain that ends at the first failure. Those left out keep
    // the defaults of the description; address and deviceType have to be given.
    if (!fields.String("comment", &comment, 4096, false) || !fields.String("name", &s.name, 32, false) ||
        !fields.String("address", &s.address, 63, true) || !fields.Number("port", &s.port, 1, 65535) ||
        !fields.String("user", &s.user, 32, false) || !fields.String("password", &s.password, 16, false) ||
        !fields.Boolean("activated", &s.activated) || !fields.Boolean("online", &s.online) ||
        !fields.String("serial", &s.serial, 48, false) || !fields.String("mac", &mac, 17, false) ||
        !fields.Number("deviceType", &s.deviceType, 0, 65535, true) ||
        !fields.String("deviceTypeName", &s.deviceTypeName, 24, false) ||
        !fields.Number("analogChannels", &s.analogChannels, 0, 64) ||
        !fields.Number("offeredChannels", &s.offeredChannels, 0, 0xFFFFFFFFll) ||
        !fields.Number("firstChannel", &s.firstChannel, 1, 255) ||
        !fields.Number("ipChannels", &s.ipChannels, 0, 256) || !fields.Number("zeroChannels", &s.zeroChannels, 0, 16) ||
        !fields.Number("alarmInputs", &s.alarmInputs, 0, 32) ||
        !fields.Number("alarmOutputs", &s.alarmOutputs, 0, 32) || !fields.Number("support", &s.support, 0, 255) ||
        !fields.Number("firstAlarmInput", &s.firstAlarmInput, 0, 255) ||
        !fields.Number("softwareVersion", &s.softwareVersion, 0, 0xFFFFFFFFll) ||
        !fields.Number("buildDate", &s.buildDate, 0, 0xFFFFFFFFll) ||
        !fields.Number("hardwareVersion", &s.hardwareVersion, 0, 0xFFFFFFFFll) ||
        !fields.Number("panelVersion", &s.panelVersion, 0, 0xFFFFFFFFll) ||
        !fields.Number("latencyMs", &s.latencyMs, 0, 60000) || !fields.Number("networkCards", &s.networkCards, 1, 4) ||
        !fields.Boolean("bonding", &s.bonding) || !fields.Number("workMode", &s.workMode, -1, 3) ||
        !fields.Number("rebootMs", &s.rebootMs, 0, 3600000) ||
        !fields.Number("recordingDays", &s.recordingDays, 0, 366) ||
        !fields.Number("recordingSeed", &s.recordingSeed, 0, 0xFFFFFFFFll) ||
        !fields.Integer("clockOffsetSec", &clockOffsetSec, -3153600000ll, 3153600000ll, false)) {
        return false;
    }
    if (!ScenarioValidAddress(s.address)) {
        return fields.Fail(fields.Field("address"), "expected an address or host name");
    }
    if (s.user.empty()) {
        return fields.Fail(fields.Field("user"), "must not be empty");
    }
    // A device that is not activated may have an empty password; for an activated one the default
    // has to be non-empty too if the scenario gives none.
    if (s.activated && s.password.empty()) {
        return fields.Fail(fields.Field("password"), "an activated device needs one");
    }
    // Seconds in the scenario, milliseconds inside. The accepted range times 1000 is about 3.2e12,
    // far inside 64 bits.
    s.clockOffsetMs = clockOffsetSec * 1000;

    // IP channels start at 33 or right after the analog ones, whichever is higher: 16 analog
    // channels from 1 give 33, and 40 of them give 41.
    const int defaultFirstIp = std::max(33, s.firstChannel + s.analogChannels);
    s.firstIpChannel = defaultFirstIp;
    if (!fields.Number("firstIpChannel", &s.firstIpChannel, 1, kScenarioMaxByteChannel)) {
        return false;
    }
    // Needed in addition to the range above, since an absent field skips that range and the
    // default can be larger: a firstChannel of 200 with 60 analog channels gives 260.
    if (s.firstIpChannel > kScenarioMaxByteChannel) {
        return fields.Fail(fields.Field("firstIpChannel"), "the default " + std::to_string(s.firstIpChannel) +
                                                               " (after the analog channels) is above " +
                                                               std::to_string(kScenarioMaxByteChannel) +
                                                               "; give a lower one");
    }
    // Each range has to begin before the other ends. Analog channels 1 to 16 and four IP channels
    // from 10 overlap, as 10 < 17 and 1 < 14; IP channels from 17 do not, as 17 < 17 is false.
    // With either count at zero there is nothing to overlap.
    const bool overlap = s.ipChannels > 0 && s.analogChannels > 0 &&
                         s.firstIpChannel < s.firstChannel + s.analogChannels &&
                         s.firstChannel < s.firstIpChannel + s.ipChannels;
    if (overlap) {
        return fields.Fail(fields.Field("firstIpChannel"), "overlaps the analog channels");
    }
    // The condition is the sum of both counts: a device with any channel gets one audio channel by
    // default and a device without channels none. The field is read afterwards and may replace it.
    s.audioChannels = s.analogChannels + s.ipChannels > 0 ? 1 : 0;
    if (!fields.Number("audioChannels", &s.audioChannels, 0, 2)) {
        return false;
    }

    char fallback[48];
    // Derived from the id, so a device keeps its default serial number and MAC address from run to
    // run and when the list is reordered.
    const uint32_t hash = ScenarioHash(s.id);
    if (s.serial.empty()) {
        // The device type in decimal and the hash as eight hexadecimal digits: type 76 with hash
        // 0x12345678 gives "SIM76-12345678". The longest result has 17 characters, well inside the
        // buffer.
        std::snprintf(fallback, sizeof(fallback), "SIM%u-%08X", static_cast<unsigned>(s.deviceType), hash);
        s.serial = fallback;
    }
    // The last three bytes come from the low 24 bits of the hash: 0x12345678 ends the address in
    // 34:56:78.
    if (mac.empty()) {
        s.mac = {0x02,
                 0x4b,
                 0x53,
                 static_cast<uint8_t>(hash >> 16),
                 static_cast<uint8_t>(hash >> 8),
                 static_cast<uint8_t>(hash)};
    } else if (!ScenarioParseMac(mac, &s.mac)) {
        return fields.Fail(fields.Field("mac"), "expected six hexadecimal pairs like 02:4b:53:00:00:01");
    }

    if (!fields.Array("unsupportedCommands", &unsupported, false)) {
        return false;
    }
    for (int k = 0; k < unsupported.size(); ++k) {
        // Tested as a double so that a fraction is refused; a text or null gives 0 and fails on
        // its type.
        const double value = unsupported.at(k).toDouble();
        if (!unsupported.at(k).isDouble() || std::floor(value) != value || value < 1 || value > 65535) {
            *error = ScenarioItemPath(fields.Field("unsupportedCommands"), k) + ": expected a command number";
            return false;
        }
        s.unsupportedCommands.insert(static_cast<uint32_t>(value));
    }

    // Evaluated from left to right up to the first failure, so one message results. The accounts
    // need the checked login and the channels need the counts and first numbers settled above.
    return ScenarioParseUsers(fields, &s, error) && ScenarioParseDisks(fields, &s, error) &&
           ScenarioParseChannels(fields, draft, error) && ScenarioParsePatches(fields, &s, error) &&
           ScenarioParseIpAlarms(fields, "ipAlarmInputs", 4095, &s.ipAlarmInputs, error) &&
           ScenarioParseIpAlarms(fields, "ipAlarmOutputs", 63, &s.ipAlarmOutputs, error) &&
           ScenarioParseRaid(fields, &s, error) && ScenarioParseNetDisks(fields, &s, error) &&
           ScenarioParseIpv6Addresses(fields, &s, error) && ScenarioParseNPlusOne(fields, &s, error) &&
           ScenarioParseBoards(fields, &s, error) && ScenarioParseAbilities(fields, &s, error) &&
           ScenarioParseDisplayWindows(fields, &s, error) && ScenarioParseAlarms(fields, &s, error) &&
           ScenarioParseSearch(fields, &s, error) && ScenarioParseRecordingExtras(fields, &s, error) &&
           ScenarioParsePanel(fields, &s, error);
}

// Looks up the camera of each bound IP channel and takes over its address,
// login and channel description.
bool ScenarioResolve(SScenarioDraft* draft, const std::vector<const SDeviceDesc*>& world, std::string* error) {
    // Boards first: those given by address are complete already and are skipped, the others take
    // theirs from the device they name.
    for (size_t k = 0; k < draft->desc.boards.size(); ++k) {
        SMatrixBoardDesc& board = draft->desc.boards[k];
        if (board.deviceId.empty()) {
            continue;
        }
        const SDeviceDesc* device = nullptr;
        for (const SDeviceDesc* candidate : world) {
            // For a scenario the list of candidates contains this device too, so its own id is
            // left out: a board cannot point back at the panel that holds it.
            if (candidate->id == board.deviceId && candidate->id != draft->desc.id) {
                device = candidate;
            }
        }
        if (device == nullptr) {
            *error = ScenarioItemPath(draft->path.empty() ? std::string("boards") : draft->path + ".boards",
                                      static_cast<int>(k)) +
                     ".device: no other device has the id '" + board.deviceId + "'";
            return false;
        }
        // Copied as values, so the finished description does not depend on the other device any
        // more.
        board.address = device->address;
        board.port = device->port;
        board.user = device->user;
        board.password = device->password;
        board.serial = device->serial;
    }
    for (const SScenarioDraft::SBinding& binding : draft->bindings) {
        // The reference goes into the draft itself, so the assignments below complete the device's
        // own channel.
        SChannelDesc& channel = draft->desc.channels[binding.channel];
        const SDeviceDesc* camera = nullptr;
        for (const SDeviceDesc* candidate : world) {
            if (candidate->id == channel.sourceId) {
                camera = candidate;
            }
        }
        // The search above finds this device too if the channel names it, so a device is refused
        // as its own camera here.
        if (camera == nullptr || camera->id == draft->desc.id) {
            *error = binding.path + ".camera: no other device has the id '" + channel.sourceId + "'";
            return false;
        }
        // Without an explicit channel the first in the camera's list is taken. Analog channels
        // come first there, so an IP channel is picked only from a camera that has no analog ones,
        // and it is then refused below. For a camera with no channels at all firstChannel is
        // tried, and the lookup that follows reports that it does not exist.
        const int cameraChannel =
            binding.cameraChannel != 0
                ? binding.cameraChannel
                : (camera->channels.empty() ? camera->firstChannel : camera->channels.front().number);
        const SChannelDesc* source = camera->FindChannel(cameraChannel);
        if (source == nullptr) {
            *error =
                binding.path + ".cameraChannel: '" + camera->id + "' has no channel " + std::to_string(cameraChannel);
            return false;
        }
        // A picture comes from a camera's own channel; an IP channel of
        // another device would pass it on (or, bound back, go round forever).
        if (source->kind == EChannelKind::Ip) {
            *error = binding.path + (binding.cameraChannel != 0 ? ".cameraChannel: '" : ".camera: '") + camera->id +
                     "' channel " + std::to_string(cameraChannel) +
                     " is an IP channel itself; bind to an analog channel";
            return false;
        }
        // A channel number given in the scenario has already passed the range 1 to 255; this
        // bounds the one chosen by default.
        if (cameraChannel > kScenarioMaxByteChannel) {
            *error = binding.path + ".camera: '" + camera->id + "' channel " + std::to_string(cameraChannel) +
                     " is above " + std::to_string(kScenarioMaxByteChannel) + "; give a lower cameraChannel";
            return false;
        }
        channel.sourceAddress = camera->address;
        channel.sourcePort = camera->port;
        channel.sourceUser = camera->user;
        channel.sourcePassword = camera->password;
        channel.sourceChannel = cameraChannel;
        // What the channel entry gave itself stays, even where it equals a default: "ptz": false
        // holds against a camera whose channel has ptz. The values copied come from an analog
        // channel, which this function does not change, so it makes no difference whether the
        // camera's own draft was completed before or after this one.
        if (!binding.namedHere) {
            channel.name = source->name;
        }
        if (!binding.ptzHere) {
            channel.ptz = source->ptz;
        }
        if (!binding.fisheyeHere) {
            channel.fisheye = source->fisheye;
        }
        if (!binding.mountHere) {
            channel.fisheyeMount = source->fisheyeMount;
        }
        if (!binding.sizesHere) {
            channel.pictureSizes = source->pictureSizes;
        }
    }
    return true;
}

bool ScenarioParseMediaServer(const QJsonObject& object, const std::string& path, SMediaServerDesc* server,
                              std::string* error) {
    CScenarioFields fields(object, path, error);
    std::string comment;
    if (!fields.OnlyKnown(
            {"id", "comment", "name", "address", "port", "user", "password", "portPoolLower", "portPoolUpper"}) ||
        !fields.String("id", &server->id, 64, true)) {
        return false;
    }
    if (!ScenarioValidId(server->id)) {
        return fields.Fail(fields.Field("id"), "use letters, digits, '-', '_' and '.' only");
    }
    // The whole id can serve as the default, since a name may have 64 bytes here, just as many as
    // an id.
    server->name = server->id;
    if (!fields.String("comment", &comment, 4096, false) || !fields.String("name", &server->name, 64, false) ||
        !fields.String("address", &server->address, 63, true) || !fields.Number("port", &server->port, 1, 65535) ||
        !fields.String("user", &server->user, 32, false) || !fields.String("password", &server->password, 32, false) ||
        !fields.Number("portPoolLower", &server->portPoolLower, 1, 65535) ||
        !fields.Number("portPoolUpper", &server->portPoolUpper, 1, 65535)) {
        return false;
    }
    if (!ScenarioValidAddress(server->address)) {
        return fields.Fail(fields.Field("address"), "expected an address or host name");
    }
    // Equal bounds are refused, so the pool has at least two ports: 10000 and 10001 pass. The test
    // also covers the defaults, so a scenario that gives only one bound has to suit the default of
    // the other.
    if (server->portPoolUpper <= server->portPoolLower) {
        return fields.Fail(fields.Field("portPoolUpper"), "must be above portPoolLower");
    }
    return true;
}

// An address server; the devices it names must be in `ids` as devices.
bool ScenarioParseAddressServer(const QJsonObject& object, const std::string& path,
                                const std::map<std::string, std::string>& deviceIds, SAddressServerDesc* server,
                                std::string* error) {
    CScenarioFields fields(object, path, error);
    std::string comment;
    QJsonArray devices;
    if (!fields.OnlyKnown({"id", "comment", "address", "port", "devices"}) ||
        !fields.String("id", &server->id, 64, true)) {
        return false;
    }
    if (!ScenarioValidId(server->id)) {
        return fields.Fail(fields.Field("id"), "use letters, digits, '-', '_' and '.' only");
    }
    // The list of devices has to be given here, though it may be empty.
    if (!fields.String("comment", &comment, 4096, false) || !fields.String("address", &server->address, 63, true) ||
        !fields.Number("port", &server->port, 1, 65535) || !fields.Array("devices", &devices, true)) {
        return false;
    }
    if (!ScenarioValidAddress(server->address)) {
        return fields.Fail(fields.Field("address"), "expected an address or host name");
    }
    for (int i = 0; i < devices.size(); ++i) {
        const std::string itemPath = ScenarioItemPath(fields.Field("devices"), i);
        QJsonObject item;
        if (!ScenarioObjectAt(devices, i, itemPath, &item, error)) {
            return false;
        }
        CScenarioFields entryFields(item, itemPath, error);
        SAddressEntryDesc entry;
        if (!entryFields.OnlyKnown({"device", "name", "serial"}) ||
            !entryFields.String("device", &entry.deviceId, 64, true) ||
            !entryFields.String("name", &entry.name, 64, false) || !entryFields.Boolean("serial", &entry.bySerial)) {
            return false;
        }
        // Looked up among the device ids alone, so the id of a media server is refused here even
        // though all ids share one set of names.
        if (deviceIds.count(entry.deviceId) == 0) {
            return entryFields.Fail(entryFields.Field("device"), "no device '" + entry.deviceId + "'");
        }
        // An entry is known by a name, by the device's serial number or by both; with neither
        // there would be nothing to ask for it by.
        if (entry.name.empty() && !entry.bySerial) {
            return entryFields.Fail(entryFields.Field("name"), "missing: the device is known by neither key");
        }
        server->devices.push_back(entry);
    }
    return true;
}

bool ScenarioParseJson(const std::string& json, QJsonObject* root, std::string* error) {
    QJsonParseError parseError;
    const QByteArray bytes = QByteArray::fromStdString(json);
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        int line = 1;
        int column = 1;
        for (int i = 0; i < parseError.offset && i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                 parseError.errorString().toStdString();
        return false;
    }
    // A list at the top is valid JSON but has no fields to read.
    if (!document.isObject()) {
        *error = "line 1: expected a JSON object";
        return false;
    }
    std::string repeated;
    // Has to follow the parse, because the walk relies on valid text, and has to use the text,
    // because the parsed document no longer shows that a key was repeated.
    if (CScenarioDuplicateKeys::Find(bytes, &repeated)) {
        *error = repeated + ": given twice";
        return false;
    }
    *root = document.object();
    return true;
}

// Reads a regular file of at most kScenarioMaxFileBytes. A FIFO would block
// the open or the read, and a device such as /dev/zero never ends: neither
// is read.
bool ScenarioReadFile(const std::string& path, std::string* text, std::string* error) {
    int fd;
    do {
        // With O_NONBLOCK the open of a FIFO returns at once, so its type can be tested below; for
        // a regular file the flag makes no difference. An open interrupted by a signal is tried
        // again.
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *error = "cannot be read";
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    // Asked of the open descriptor and not of the path, so the file tested is the file read, even
    // if the path is replaced in between.
    if (ok && !S_ISREG(info.st_mode)) {
        *error = "not a regular file";
        ok = false;
    } else if (ok && static_cast<uint64_t>(info.st_size) > kScenarioMaxFileBytes) {
        *error = "larger than 16 MB";
        ok = false;
    }
    // The size may change while the file is read: read one byte beyond the
    // limit at most, to tell.
    char buffer[65536];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        // A signal that arrives before any data is no failure; `ok` is still true and the loop
        // reads again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            *error = "cannot be read";
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            // Appends, so the caller passes an empty string, and the size limit below then counts
            // this file alone.
            text->append(buffer, static_cast<size_t>(n));
            if (text->size() > kScenarioMaxFileBytes) {
                *error = "larger than 16 MB";
                ok = false;
            }
        }
    }
    // Reached on each way out once the open has succeeded, because the loop and the checks above
    // record failures in `ok` and do not return.
    close(fd);
    return ok;
}

// The scenarios a process parsed, by their text. Every test loads the same
// few again before each case (the demo at every reset of the world, a
// suite's own text), and a parse under the sanitizers costs more than many
// cases. What a text gives depends on the text alone: the ability fixtures
// it names are built into the simulator. Only texts that parsed are kept, so
// an error is always found and worded afresh.
class CScenarioParseCache {
public:
    static CScenarioParseCache& Instance() {
        // Never destroyed: a world's reset may still parse while the process
        // ends.
        static CScenarioParseCache* cache = new CScenarioParseCache();
        return *cache;
    }

    // Compares whole texts and not a hash of them, so two scenarios cannot be confused; with at
    // most 8 entries a walk through the list is cheap. The caller gets a copy, so changing its
    // scenario leaves the kept one as it was.
    bool Find(const std::string& json, SScenario* out) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == json) {
                *out = it->second;
                // The most recent first, so the demo and a suite's text stay.
                m_entries.splice(m_entries.begin(), m_entries, it);
                return true;
            }
        }
        return false;
    }

    // Find and Keep take the lock separately, so two threads that parse the same text at once may
    // both add it. That costs a place in the list but changes no answer, since equal texts give
    // equal scenarios.
    void Keep(const std::string& json, const SScenario& scenario) {
        if (json.size() > kMaxTextBytes) {
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.emplace_front(json, scenario);
        // A hit moves to the front and a new entry starts there, so the one at the back is the one
        // unused for longest. A ninth text pushes it out.
        while (m_entries.size() > kEntries) {
            m_entries.pop_back();
        }
    }

private:
    // A test of many scenarios (a table of broken ones, a large record)
    // would only push the common ones out.
    static constexpr size_t kEntries = 8;
    // 256 << 10 is 262144 bytes. A longer text is still parsed, but anew on each load.
    static constexpr size_t kMaxTextBytes = 256u << 10;

    std::mutex m_mutex;
    std::list<std::pair<std::string, SScenario>> m_entries;
};

bool ScenarioParseTextUncached(const std::string& json, SScenario* out, std::string* sink);

}  // namespace

bool CSimScenario::ParseText(const std::string& json, SScenario* out, std::string* error) {
    std::string message;
    // The parsers write through this pointer without testing it, so they get a local string when
    // the caller wants no message.
    std::string* sink = error != nullptr ? error : &message;
    // Has to come before the parse: Fail writes only into an empty string, so an old message in
    // the caller's string would remain in place of the new one.
    sink->clear();
    if (CScenarioParseCache::Instance().Find(json, out)) {
        return true;
    }
    SScenario scenario;
    // Parses into a local scenario, so that *out keeps its old contents if the text is refused.
    if (!ScenarioParseTextUncached(json, &scenario, sink)) {
        return false;
    }
    // Keeps its copy before the move below, which would leave nothing to copy.
    CScenarioParseCache::Instance().Keep(json, scenario);
    *out = std::move(scenario);
    return true;
}

namespace {

// Works in passes, because entries may refer to devices further down in the text. It reads the
// devices into drafts while checking ids, endpoints and serial numbers, then reads the media and
// address servers, and then resolves boards and cameras with all drafts at hand. Only after that
// are the descriptions moved into the scenario.
bool ScenarioParseTextUncached(const std::string& json, SScenario* out, std::string* sink) {
    QJsonObject root;
    if (!ScenarioParseJson(json, &root, sink)) {
        return false;
    }
    CScenarioFields fields(root, std::string(), sink);
    QJsonArray devices;
    QJsonArray servers;
    QJsonArray addressServers;
    std::string description;
    // "devices" has to be there but may be an empty list; the two kinds of servers may be left
    // out.
    if (!fields.OnlyKnown({"description", "devices", "mediaServers", "addressServers"}) ||
        !fields.String("description", &description, 65536, false) || !fields.Array("devices", &devices, true) ||
        !fields.Array("mediaServers", &servers, false) || !fields.Array("addressServers", &addressServers, false)) {
        return false;
    }

    SScenario scenario;
    // Sized once for all devices and not resized later, so that the pointers collected in `world`
    // below stay valid.
    std::vector<SScenarioDraft> drafts(static_cast<size_t>(devices.size()));
    std::map<std::string, std::string> ids;        // id -> where it was first used
    std::map<std::string, std::string> endpoints;  // address and port -> where
    std::map<std::string, std::string> serials;    // serial number -> where
    for (int i = 0; i < devices.size(); ++i) {
        const std::string path = ScenarioItemPath("devices", i);
        QJsonObject object;
        if (!ScenarioObjectAt(devices, i, path, &object, sink) ||
            !ScenarioParseDevice(object, path, &drafts[static_cast<size_t>(i)], sink)) {
            return false;
        }
        const SDeviceDesc& desc = drafts[static_cast<size_t>(i)].desc;
        // One set of ids covers devices, media servers and address servers, so an id names one
        // thing in the whole scenario. The path stored with it lets the message say where the id
        // was first used.
        if (!ids.emplace(desc.id, path).second) {
            *sink = path + ".id: '" + desc.id + "' is already used by " + ids[desc.id];
            return false;
        }
        // Logins find a device by where it answers, so a second device
        // there could never be reached.
        const std::string endpoint = CSimScenario::EndpointKey(desc.address, desc.port);
        // The key has the address in lower case, so "Cam.local" and "cam.local" on one port clash,
        // while the same address on two ports is two devices. Servers are not entered into this
        // map.
        if (!endpoints.emplace(endpoint, path).second) {
            *sink = path + ".address: " + desc.address + " port " + std::to_string(desc.port) + " is already used by " +
                    endpoints[endpoint];
            return false;
        }
        // The client tells devices apart by their serial numbers.
        if (!serials.emplace(desc.serial, path).second) {
            *sink = path + ".serial: '" + desc.serial + "' is already used by " + serials[desc.serial];
            return false;
        }
    }
    for (int i = 0; i < servers.size(); ++i) {
        const std::string path = ScenarioItemPath("mediaServers", i);
        QJsonObject object;
        SMediaServerDesc server;
        if (!ScenarioObjectAt(servers, i, path, &object, sink) ||
            !ScenarioParseMediaServer(object, path, &server, sink)) {
            return false;
        }
        // Checked against the devices as well, whose ids are already in the map.
        if (!ids.emplace(server.id, path).second) {
            *sink = path + ".id: '" + server.id + "' is already used by " + ids[server.id];
            return false;
        }
        scenario.mediaServers.push_back(server);
    }
    // A map of its own, because `ids` by now holds the media servers too and an address server may
    // name only devices. Only the keys are used.
    std::map<std::string, std::string> deviceIds;
    for (const SScenarioDraft& draft : drafts) {
        deviceIds.emplace(draft.desc.id, std::string());
    }
    for (int i = 0; i < addressServers.size(); ++i) {
        const std::string path = ScenarioItemPath("addressServers", i);
        QJsonObject object;
        SAddressServerDesc server;
        if (!ScenarioObjectAt(addressServers, i, path, &object, sink) ||
            !ScenarioParseAddressServer(object, path, deviceIds, &server, sink)) {
            return false;
        }
        if (!ids.emplace(server.id, path).second) {
            *sink = path + ".id: '" + server.id + "' is already used by " + ids[server.id];
            return false;
        }
        scenario.addressServers.push_back(server);
    }

    // Pointers into the drafts and not copies; each draft sees the other devices, and also itself,
    // through this list.
    std::vector<const SDeviceDesc*> world;
    for (const SScenarioDraft& draft : drafts) {
        world.push_back(&draft.desc);
    }
    // The order does not matter: what one device takes from another, its address, login, serial
    // number and analog channels, is not changed by resolving.
    for (SScenarioDraft& draft : drafts) {
        if (!ScenarioResolve(&draft, world, sink)) {
            return false;
        }
    }
    // A separate loop after the one above, since moving a description out empties the draft that
    // `world` points to, and a later device might still look for its camera there.
    for (SScenarioDraft& draft : drafts) {
        scenario.devices.push_back(std::move(draft.desc));
    }
    *out = std::move(scenario);
    return true;
}

}  // namespace

// Errors are gathered in a local string first, so that they can be given to the caller with the
// file's path in front: the path, a colon and then the field or line at fault. *out is written
// only when both steps succeed.
bool CSimScenario::ParseFile(const std::string& path, SScenario* out, std::string* error) {
    std::string text;
    std::string message;
    if (!ScenarioReadFile(path, &text, &message)) {
        if (error != nullptr) {
            *error = path + ": " + message;
        }
        return false;
    }
    if (!ParseText(text, out, &message)) {
        if (error != nullptr) {
            *error = path + ": " + message;
        }
        return false;
    }
    return true;
}

// For a device added to a world that already exists. The text is the device object itself, so
// paths in messages start at its fields: "port: ..." and not "devices[0].port: ...". It goes
// through neither the cache nor the checks across a whole scenario; the serial number is compared
// here, and `known` stands in for the other drafts.
bool CSimScenario::ParseDevice(const std::string& json, const std::vector<SDeviceDesc>& known, SDeviceDesc* out,
                               std::string* error) {
    std::string message;
    std::string* sink = error != nullptr ? error : &message;
    sink->clear();
    QJsonObject object;
    if (!ScenarioParseJson(json, &object, sink)) {
        return false;
    }
    SScenarioDraft draft;
    if (!ScenarioParseDevice(object, std::string(), &draft, sink)) {
        return false;
    }
    // The serial number tested may be the default one derived from the id, so a device that gives
    // none is covered too.
    for (const SDeviceDesc& other : known) {
        // The same id is refused by the world, naming the id.
        if (other.id != draft.desc.id && other.serial == draft.desc.serial) {
            *sink = "serial: '" + draft.desc.serial + "' is already used by '" + other.id + "'";
            return false;
        }
    }
    // Holds pointers into `known`, which are needed only for the duration of this call. The new
    // device is not in the list, so it cannot be found as its own camera.
    std::vector<const SDeviceDesc*> world;
    for (const SDeviceDesc& desc : known) {
        world.push_back(&desc);
    }
    if (!ScenarioResolve(&draft, world, sink)) {
        return false;
    }
    *out = std::move(draft.desc);
    return true;
}

// The key under which two devices count as answering at the same place: "Cam-1.Local" with port
// 8000 gives "cam-1.local|8000". Host names ignore case, so the address is put in lower case
// first. The unsigned char keeps std::tolower away from negative values.
std::string CSimScenario::EndpointKey(const std::string& address, uint16_t port) {
    std::string key = address;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key + "|" + std::to_string(port);
}

std::string CSimScenario::DemoText() {
    // A resource built into the program. An empty text tells the caller that it could not be
    // opened, as there is no separate error here.
    QFile file(QStringLiteral(":/kelosim/DemoScenario.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::string();
    }
    return file.readAll().toStdString();
}

}  // namespace kelosim
