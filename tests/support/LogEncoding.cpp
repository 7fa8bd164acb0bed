/*
 * Checks log bytes for being GBK and converts them to UTF-8 for comparison. LogLinesNotGbk cuts
 * the bytes at CR LF and has LogEncodingLineFault walk each line, first by byte range and then
 * through Qt's codec. A line that passes both is still refused when it also reads as UTF-8. Faulty
 * lines come back as a reason followed by the escaped text. LogTextFromGbk does no such checking,
 * so callers that care about faults need both functions.
 */
#include "LogEncoding.h"

#include <cstdio>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace kelotest {

namespace {

// The range overlaps ASCII letters and signs, so a byte below 0x80 may be the second half of a
// character. Lines therefore have to be walked in pairs from their start.
bool LogEncodingIsTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// Whether the bytes are well-formed UTF-8 holding at least one multibyte
// sequence (shortest forms, no surrogates, nothing above U+10FFFF).
bool LogEncodingIsUtf8Multibyte(const std::string& line) {
    bool multibyte = false;
    for (std::size_t at = 0; at < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[at]);
        int follow = 0;
        // The bounds for the first byte after the lead; later bytes take the full 0x80 to 0xBF.
        unsigned int low = 0x80;
        unsigned int high = 0xBF;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            // After 0xE0 a byte below 0xA0 would be an overlong form, and after 0xED one above
            // 0x9F would be a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            // After 0xF0 a byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
            // U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // at + follow is the index of the sequence's last byte. With a three-byte lead at 0 in a
        // two-byte line, 0 + 2 >= 2 refuses it before the loop reads past the end.
        if (at + static_cast<std::size_t>(follow) >= line.size()) {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            const unsigned char next = static_cast<unsigned char>(line[at + static_cast<std::size_t>(k)]);
            const unsigned int min = k == 1 ? low : 0x80;
            const unsigned int max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                return false;
            }
        }
        multibyte = true;
        at += static_cast<std::size_t>(follow) + 1;
    }
    return multibyte;
}

std::string LogEncodingPrintable(const std::string& line) {
    std::string shown;
    for (const char c : line) {
        // A plain char may be signed; widened as it is, 0xB0 would print as FFFFFFB0 and overflow
        // the four characters expected here.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof(hex), "\\x%02X", byte);
            shown += hex;
        }
    }
    return shown;
}

// Why the line is not GBK, or empty when it is.
std::string LogEncodingLineFault(const std::string& line, QTextCodec* codec) {
    bool doubleBytes = false;
    for (std::size_t at = 0; at < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The length test must come before the trail test, which reads the next byte.
        if (lead < 0x81 || lead > 0xFE || at + 1 >= line.size() ||
            !LogEncodingIsTrail(static_cast<unsigned char>(line[at + 1]))) {
            return "byte " + std::to_string(at) + " starts no GBK character";
        }
        // A pair within the ranges may still be unassigned in the code page, so the codec decides,
        // one pair at a time.
        const QString character = codec->toUnicode(line.data() + at, 2);
        if (character.size() != 1 || character.at(0) == QChar::ReplacementCharacter) {
            return "bytes " + std::to_string(at) + " and " + std::to_string(at + 1) + " are no GBK character";
        }
        doubleBytes = true;
        at += 2;
    }
    // The UTF-8 bytes E4 BD A0 E5 A5 BD hold two characters, but they also pair up as three GBK
    // ones and pass the loop above. A single three-byte character fails earlier, as its last byte
    // has no partner.
    if (doubleBytes && LogEncodingIsUtf8Multibyte(line)) {
        return "reads as UTF-8 as well";
    }
    return std::string();
}

}  // namespace

std::vector<std::string> LogLinesNotGbk(const std::string& bytes) {
    QTextCodec* const codec = QTextCodec::codecForName("GBK");
    // Reported as a fault, so that a missing codec can't look like a clean log.
    if (!codec) {
        return {"Qt has no GBK codec"};
    }
    std::vector<std::string> faults;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Neither CR nor LF can be a trail byte, so the search never cuts a character in half. A
        // last line without CR LF is checked too.
        std::size_t end = bytes.find("\r\n", start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 2;
        if (end == std::string::npos) {
            end = bytes.size();
        }
        const std::string line = bytes.substr(start, end - start);
        const std::string fault = LogEncodingLineFault(line, codec);
        if (!fault.empty()) {
            faults.push_back(fault + ": " + LogEncodingPrintable(line));
        }
        start = next;
    }
    return faults;
}

std::string LogTextFromGbk(const std::string& bytes) {
    QTextCodec* const codec = QTextCodec::codecForName("GBK");
    if (!codec) {
        return bytes;
    }
    return codec->toUnicode(bytes.data(), static_cast<int>(bytes.size())).toUtf8().toStdString();
}

}  // namespace kelotest
