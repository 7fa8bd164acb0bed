#ifndef KELO_UI_SETTINGSFIELDS_H
#define KELO_UI_SETTINGSFIELDS_H

#include <QByteArray>
#include <QString>

#include "Public/DeviceFieldText.h"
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

// The device-text helper, shared with the library.
using qKelo7310::DeviceFieldText;
using qKelo7310::StoreDeviceField;

#endif
