#include "Public/GuiTextCodec.h"

#include <QTextCodec>

#include "Public/CVariantProvider.h"

namespace KELO_GUI_NS {

namespace {

QTextCodec*& GuiTextCodecSlot() {
    static QTextCodec* codec = QTextCodec::codecForLocale();
    return codec;
}

QLocale& GuiTextCodecLocaleSlot() {
    static QLocale locale = QLocale::system();
    return locale;
}

// Initialised during static initialisation, so the load-time values are
// fixed before main() changes Qt's locale codec.
const bool GuiTextCodecLoaded = (GuiTextCodecSlot(), GuiTextCodecLocaleSlot(), true);

// The program's client configuration or the library's settings, whichever
// binary this is.
QTextCodec* GuiTextCodecChoose(bool device) {
    const KELO_CORE_NS::CVariantProvider& settings = KELO_CORE_NS::CVariantProvider::Get();
    return device ? settings.GetDeviceCodec() : settings.GetLocaleCodec();
}

}  // namespace

void InitGuiTextCodec(QTextCodec* codec) { GuiTextCodecSlot() = codec; }

QTextCodec* GetGuiTextCodec() { return GuiTextCodecSlot(); }

void InitGuiLocale(const QLocale& locale) { GuiTextCodecLocaleSlot() = locale; }

QLocale GetGuiLocale() { return GuiTextCodecLocaleSlot(); }

QString ConvertToUnicode(const char* text, bool device) {
    if (text == nullptr) {
        return QString();
    }
    // Every codec offered reads plain ASCII as itself; a table of thousands
    // of names would otherwise set up a decoder per cell.
    const char* end = text;
    while (*end != '\0' && static_cast<unsigned char>(*end) < 0x80) {
        ++end;
    }
    if (*end == '\0') {
        return QString::fromLatin1(text, static_cast<int>(end - text));
    }
    QTextCodec* codec = GuiTextCodecChoose(device);
    if (codec == nullptr) {
        return QString::fromUtf8(text);
    }
    return codec->toUnicode(text);
}

std::string ConvertFromUnicodeQString(const QString& text, bool device) {
    QTextCodec* codec = GuiTextCodecChoose(device);
    const QByteArray bytes = codec == nullptr ? text.toUtf8() : codec->fromUnicode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QByteArray ConvertFromUnicodeByteArray(const QString& text, bool device) {
    QTextCodec* codec = GuiTextCodecChoose(device);
    return codec == nullptr ? text.toLocal8Bit() : codec->fromUnicode(text);
}

bool CanEncodeText(const QString& text, bool device) {
    QTextCodec* codec = GuiTextCodecChoose(device);
    return codec == nullptr || codec->canEncode(text);
}

bool ParseGBK(const char* text) {
    if (text == nullptr) {
        return false;
    }
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    for (; bytes[0] != 0 && bytes[1] != 0; ++bytes) {
        if (bytes[0] >= 0x81 && bytes[0] <= 0xFE && bytes[1] >= 0x40 && bytes[1] <= 0xFE) {
            return true;
        }
    }
    return false;
}

}  // namespace KELO_GUI_NS
