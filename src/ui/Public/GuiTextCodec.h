#ifndef KELO_UI_PUBLIC_GUITEXTCODEC_H
#define KELO_UI_PUBLIC_GUITEXTCODEC_H

#include "Public/GuiVariant.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <string>

class QTextCodec;

// Conversions between QString and the 8-bit texts of database rows, files and
// device structures. `device` picks the code page of texts exchanged with a
// device; otherwise the locale code page of the client's own texts is used.
// The codecs are asked of the settings manager at each call (the program's
// client configuration, the library's settings), so callers on any thread see
// the configured choice.
namespace KELO_GUI_NS {

// The codec of the user interface: the locale codec at load time, replaced
// once at start-up by the client configuration's locale codec.
void InitGuiTextCodec(QTextCodec* codec);
QTextCodec* GetGuiTextCodec();
void InitGuiLocale(const QLocale& locale);
QLocale GetGuiLocale();

// A zero-terminated 8-bit text decoded with the chosen codec (UTF-8 when
// that codec is unknown). A null pointer reads as the empty text.
QString ConvertToUnicode(const char* text, bool device);
// The text encoded with the chosen codec (UTF-8 when it is unknown).
std::string ConvertFromUnicodeQString(const QString& text, bool device);
// The text encoded with the chosen codec (the locale's 8-bit encoding when it
// is unknown).
QByteArray ConvertFromUnicodeByteArray(const QString& text, bool device);
// Whether the chosen codec can encode every character of the text (always
// for UTF-8, the fallback of an unknown codec): a code page that cannot would
// store "?" for each character it lacks.
bool CanEncodeText(const QString& text, bool device);
// Whether the text holds a double-byte pair of the Chinese national code page
// (lead 0x81-0xFE, trail 0x40-0xFE). It tells 8-bit text from ASCII, not one
// code page from another: many UTF-8 sequences pass as well.
bool ParseGBK(const char* text);

}  // namespace KELO_GUI_NS

#endif
