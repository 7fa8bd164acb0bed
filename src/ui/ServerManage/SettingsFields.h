#ifndef KELO_UI_SETTINGSFIELDS_H
#define KELO_UI_SETTINGSFIELDS_H

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

#include "Public/GuiTextCodec.h"

class QWidget;

// What the storage server's settings dialogs share in handling their
// fields.

// Refuses a field: the message as the widget library's tool tip at the
// field's top-left corner, the field focused unless `focus` is false; the
// dialog stays open.
void ShowSettingsFieldTip(QWidget* field, const QString& message, bool focus = true);

// Devices take no apostrophe in their texts.
inline bool HasApostrophe(const QString& text) { return text.contains(QLatin1Char('\'')); }

// A fixed-width text field of a device record, read up to its first zero
// byte and never beyond its width (a text that fills it has no terminator).
template <class T, size_t N>
QString DeviceFieldText(const T (&field)[N], bool deviceCodec) {
    char text[N + 1] = {};
    std::memcpy(text, field, N);
    return qKelo7310::ConvertToUnicode(text, deviceCodec);
}

// Clears the field and copies in at most its width of `bytes`.
template <class T, size_t N>
void StoreDeviceField(T (&field)[N], const QByteArray& bytes) {
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::min(static_cast<size_t>(bytes.size()), N));
}

#endif
