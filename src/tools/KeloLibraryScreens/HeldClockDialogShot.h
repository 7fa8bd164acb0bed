#ifndef KELO_TOOLS_KELOLIBRARYSCREENS_HELDCLOCKDIALOGSHOT_H
#define KELO_TOOLS_KELOLIBRARYSCREENS_HELDCLOCKDIALOGSHOT_H

#include <QPixmap>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// A dialog that a button of a shown page opens modally, photographed over
// its window once a scene ran in it on the held clock: every box is
// answered Ok, and every busy dialog the scene brings up runs until the
// operation ends it, the clock stepping 100 ms at a time (10 s at most).
// Other dialogs that open are refused.
class HeldClockDialogShot {
public:
    HeldClockDialogShot() = delete;

    // `isDialog` picks the dialog to photograph out of those that open;
    // `scene` acts in it once it is shown over `window`. Null when the
    // button was not found or the dialog did not open.
    static QPixmap Grab(QWidget& window, const char* button, const std::function<bool(QDialog&)>& isDialog,
                        const std::function<void(QDialog&)>& scene);

    // What a scene does in its dialog: a path box's one path, a button's click.
    static void SetPath(QDialog& dialog, const char* box, const QString& path);
    static void Press(QDialog& dialog, const char* button);
};

#endif
