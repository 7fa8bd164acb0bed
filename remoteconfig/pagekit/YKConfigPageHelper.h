#ifndef YK_CONFIG_FRAME_YKCONFIGPAGEHELPER_H
#define YK_CONFIG_FRAME_YKCONFIGPAGEHELPER_H

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <cstddef>

// The pages tell a refused key through the widget library's helper.
#include "Public/Validator/RefusedKeyTip.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace YKConfig {

class CDevConfigUnify;
class CIntValidator;

// What many configuration pages share: the reboot question after a save,
// the device port rule, the refresh of the disk information and the sizing
// of a preview by the channel's video standard. GUI thread; the device
// reads block.

// Asks whether to reboot (the standard question for an empty one) and, on a
// confirmation, reboots: success closes the window as rebooted, failure
// leaves it open. Without a parent nothing is asked and nothing happens.
void RebootDeviceInConfig(QWidget* parent, CDevConfigUnify* hub, QString question);

// A device port lies from 2000 to 65535, both included.
QString GetDevicePortTooltipString();
CIntValidator* GetDevicePortRule(QWidget* parent);
// True when the port is valid.
bool IsInValidDevicePortRange(int port);

// Reads the work status and the disk configuration again from the device;
// false, and the error shown, only when both reads fail.
bool UpdateHardDiskInfo(CDevConfigUnify* hub, QWidget* parent);

// Fixes the preview's height to the channel's video standard: 240 for NTSC,
// 288 for PAL and when the standard cannot be read; another standard
// leaves the widget alone.
void ResizePlayWndByVideoFormat(CDevConfigUnify* hub, int channel, QWidget* widget);
// The channel's video standard; false, `format` untouched, when it cannot be
// read.
bool GetVideoFormat(CDevConfigUnify* hub, int channel, unsigned& format);

// The steps every page that saves a device record shares.

// Refuses a field of `page`: every tab and stacked page between the two made
// current, the focus moved to the field unless `focus` is false, and the
// message shown as the library's tool tip at the field's global top-left.
// Nothing is written; the caller stops its save.
void RefuseField(QWidget* page, QWidget* field, const QString& message, bool focus = true);

// The first shown, editable number field of `page` whose text its validator
// does not take whole: a number past the range, which the validator lets
// stand while it is typed, would not be the value saved. Null when every
// such field holds a value; an empty field is left to the page's rules,
// which may read it as 0. A field still showing what the page showed of
// the device (MarkFieldsShown) is the device's own value, which goes back
// as read, however the field's range reads it.
QLineEdit* FieldOutOfRange(QWidget* page);

// Takes what every field of `page` (or `page` itself, a field) shows now as
// what the device holds: the range check at a save passes a field the
// operator left so. Called once the page has shown its records; a dialog
// of LetNumbersStand takes its fields so each time it is shown.
void MarkFieldsShown(QWidget* page);

// Every number field of `root` (a page nested in it keeps its own) lets a
// number past its top stand as it is typed, now, each time `root` is shown
// and whenever a key reaches a field armed later: cut as it is typed, a
// shorter number would be saved without the operator seeing it. Only for a
// page or dialog whose every save refuses such a field first, by its own
// check or RefuseNumberOutOfRange.
void LetNumbersStand(QWidget* root);

// Refuses the field FieldOutOfRange finds at the field, naming its range
// (its tool tip, else "<bottom>-<top>"): true when one was refused and the
// save must stop. After the page's own checks, whose words come first.
bool RefuseNumberOutOfRange(QWidget* page);

// Whether the library's last error is the network SDK's "not supported": a
// device answering so lacks the record, which is no failure to tell.
bool LastErrorIsNotSupported();

// "Get <name> failed." with the library's last error, taken when the read
// failed: a later read that succeeds may clear the error.
QString ReadFailureText(const QString& name);
// "Get <name> failed." (or "Save" for a failed send) alone: for a failure
// that recorded no error of its own.
QString FailureTextOf(const QString& name, bool get);
// A page's failed reads, in one error box over the page; nothing for an
// empty list.
void ShowReadFailures(QWidget* page, const QStringList& failures);

// Reads the hub's working copy of a whole-device record afresh before a
// save, so the bytes other pages set reach the device unchanged; with
// `refresh` the device itself is asked again, so what it changed since the
// page was shown survives too. A failed read zeroes nothing the caller
// holds, shows "Get <name> failed." with the library's last error over the
// page and returns false: the caller writes nothing. Without a name the
// record is called "parameters".
bool ReadConfigForSave(QWidget* page, CDevConfigUnify* hub, int id, void* record, size_t size, int refresh = 0,
                       const QString& name = QString());

// Hands the record to the hub and sends it when it differs from what the
// device holds; a failed send shows "Save <name> failed." with the
// library's last error over the page and leaves the hub's working copy
// changed, so the next save sends again. False only when something was to
// be sent and could not be. `sent`, when given, tells whether the device
// took a changed record.
bool WriteConfigRecord(QWidget* page, CDevConfigUnify* hub, int id, void* record, bool* sent = nullptr,
                       const QString& name = QString());

// The dialog frame's confirm button (and so the frame's own Return) runs the
// page's save instead of closing the page.
QPushButton* ConfirmButtonOf(QWidget* page);
template <class Page>
void RouteConfirmToSave(Page* page, void (Page::*save)()) {
    if (QPushButton* confirm = ConfirmButtonOf(page)) {
        QObject::disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(confirm, &QPushButton::clicked, page, save);
    }
}

// Shows a device's text whole in the edit, from its start: the edit's
// validator limits what is typed, not a text that fills the device's field.
void ShowDeviceText(QLineEdit* edit, const QString& text);

// Return, Enter and Select save a page; Escape stays with the dialog frame,
// which swallows it.
bool IsSaveKey(const QKeyEvent* event);

}  // namespace YKConfig

#endif
