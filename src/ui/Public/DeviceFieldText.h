#ifndef KELO_UI_PUBLIC_DEVICEFIELDTEXT_H
#define KELO_UI_PUBLIC_DEVICEFIELDTEXT_H

#include "Public/GuiVariant.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// Texts inside device records: 8-bit texts in fixed-width fields, zero
// padded, without a terminator when they fill the field. Every page and
// dialog of both binaries reads and writes device texts through these, so
// none reads past a field or leaves half a character in one.
namespace KELO_GUI_NS {

// The field's text up to its first zero byte and never beyond `width`,
// decoded with the device code page (`device`) or the locale's.
QString DeviceFieldBytesText(const void* field, size_t width, bool device);

// Encodes `text` with the device code page (`device`) or the locale's and
// stores as many whole characters as fit in `width` bytes; the rest of the
// field is zeroed. Returns whether the whole text fitted. Trimming is the
// caller's rule.
bool StoreDeviceFieldBytes(void* field, size_t width, const QString& text, bool device);

// Stores bytes that are already the device's (ASCII addresses, or text a
// caller encoded itself): at most `width` of them, the rest zeroed.
void StoreDeviceFieldRaw(void* field, size_t width, const QByteArray& bytes);

template <class T, size_t N>
QString DeviceFieldText(const T (&field)[N], bool device) {
    static_assert(sizeof(T) == 1, "device texts are 8-bit");
    return DeviceFieldBytesText(field, N, device);
}

template <class T, size_t N>
bool StoreDeviceField(T (&field)[N], const QString& text, bool device) {
    static_assert(sizeof(T) == 1, "device texts are 8-bit");
    return StoreDeviceFieldBytes(field, N, text, device);
}

template <class T, size_t N>
void StoreDeviceField(T (&field)[N], const QByteArray& bytes) {
    static_assert(sizeof(T) == 1, "device texts are 8-bit");
    StoreDeviceFieldRaw(field, N, bytes);
}

}  // namespace KELO_GUI_NS

#endif
