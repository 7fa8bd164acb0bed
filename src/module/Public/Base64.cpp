#include "Public/Base64.h"

namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned>(c - 'A');
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned>(c - 'a') + 26u;
    }
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0') + 52u;
    }
    if (c == '+') {
        return 62u;
    }
    if (c == '/') {
        return 63u;
    }
    return 0u;
}

}  // namespace

extern "C" int Encrypt_Base64(const void* data, int length, char* out) {
    if (data == nullptr || out == nullptr || length == 0) {
        return -1;
    }
    if (length < 0) {
        return -1;
    }
    const unsigned char* in = static_cast<const unsigned char*>(data);
    int written = 0;
    int groups = 0;
    int i = 0;
    for (; i + 3 <= length; i += 3) {
        const unsigned v = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8) | unsigned(in[i + 2]);
        out[written++] = kBase64Alphabet[(v >> 18) & 0x3F];
        out[written++] = kBase64Alphabet[(v >> 12) & 0x3F];
        out[written++] = kBase64Alphabet[(v >> 6) & 0x3F];
        out[written++] = kBase64Alphabet[v & 0x3F];
        if (++groups % 20 == 0) {
            out[written++] = '\r';
            out[written++] = '\n';
        }
    }
    const int rest = length - i;
    if (rest == 1) {
        const unsigned v = unsigned(in[i]) << 16;
        out[written++] = kBase64Alphabet[(v >> 18) & 0x3F];
        out[written++] = kBase64Alphabet[(v >> 12) & 0x3F];
        out[written++] = '=';
        out[written++] = '=';
    } else if (rest == 2) {
        const unsigned v = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8);
        out[written++] = kBase64Alphabet[(v >> 18) & 0x3F];
        out[written++] = kBase64Alphabet[(v >> 12) & 0x3F];
        out[written++] = kBase64Alphabet[(v >> 6) & 0x3F];
        out[written++] = '=';
    }
    return written;
}

extern "C" int Decrypt_Base64(const char* text, char* out, int length) {
    if (text == nullptr || out == nullptr || length == 0) {
        return -1;
    }
    int decoded = 0;
    int pos = 0;
    while (pos < length) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            ++pos;
            continue;
        }
        // A group of four characters; positions past `length` are missing,
        // never read.
        const int available = length - pos < 4 ? length - pos : 4;
        if (available < 2) {
            break;
        }
        const unsigned v0 = Base64Value(text[pos]);
        const unsigned v1 = Base64Value(text[pos + 1]);
        out[decoded++] = static_cast<char>((v0 << 2) | (v1 >> 4));
        // A "=" ends the group early; whatever follows starts a new group.
        if (available >= 3 && text[pos + 2] != '=') {
            const unsigned v2 = Base64Value(text[pos + 2]);
            out[decoded++] = static_cast<char>(((v1 & 0x0F) << 4) | (v2 >> 2));
            if (available >= 4 && text[pos + 3] != '=') {
                const unsigned v3 = Base64Value(text[pos + 3]);
                out[decoded++] = static_cast<char>(((v2 & 0x03) << 6) | v3);
            }
        }
        pos += 4;
    }
    out[decoded] = '\0';
    return decoded;
}
