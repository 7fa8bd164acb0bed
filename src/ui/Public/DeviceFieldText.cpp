#include "Public/DeviceFieldText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <string>

#include "Public/GuiTextCodec.h"

namespace KELO_GUI_NS {

QString DeviceFieldBytesText(const void* field, size_t width, bool device) {
    QVarLengthArray<char, 256> text(static_cast<int>(width) + 1);
    std::memcpy(text.data(), field, width);
    text[static_cast<int>(width)] = '\0';
    return ConvertToUnicode(text.constData(), device);
}

bool StoreDeviceFieldBytes(void* field, size_t width, const QString& text, bool device) {
    std::string bytes = ConvertFromUnicodeQString(text, device);
    bool whole = true;
    if (bytes.size() > width) {
        whole = false;
        // Drop whole characters (code points, a surrogate pair as one) from
        // the end until the encoding fits: a byte cut could leave a lead byte
        // of a two-byte code page without its trail.
        int end = text.size();
        while (end > 0 && bytes.size() > width) {
            --end;
            if (end > 0 && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate()) {
                --end;
            }
            bytes = ConvertFromUnicodeQString(text.left(end), device);
        }
        if (bytes.size() > width) {
            bytes.clear();
        }
    }
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), bytes.size());
    return whole;
}

void StoreDeviceFieldRaw(void* field, size_t width, const QByteArray& bytes) {
    std::memset(field, 0, width);
    std::memcpy(field, bytes.constData(), std::min(static_cast<size_t>(bytes.size()), width));
}

}  // namespace KELO_GUI_NS
