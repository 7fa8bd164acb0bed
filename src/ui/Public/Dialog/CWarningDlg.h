#ifndef KELO_UI_PUBLIC_DIALOG_CWARNINGDLG_H
#define KELO_UI_PUBLIC_DIALOG_CWARNINGDLG_H

#include "Public/Dialog/CBaseDialog.h"

#include <QSize>
#include <QString>

#include <memory>

class QFontMetrics;
class QScrollArea;

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CWarnDlgClass;
}

// The program's message and question boxes: an icon and the message on the
// dialog frame, sized to the message each time it is shown. The message is
// selectable, so a path in it can be copied.
class CWarningDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* parent);
    ~CWarningDlg() override;

    void SetText(const QString& text);

    // A message with only the close button; 0 when closed with it, 1 for
    // Return (which clicks the hidden Confirm).
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // A question with Confirm and Cancel: 1 for Confirm or Return, 0 for
    // Cancel or the close button.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);

    // Where a message goes on a screen whose available area is `available`,
    // with `chrome` the box's fixed parts around the text (frame, title,
    // icon, buttons). The box widens with the text's longest line; a line
    // wider than the screen allows wraps at word boundaries and path
    // separators; a text taller than the screen allows scrolls inside the
    // box, which never leaves the screen.
    struct SMessageFit {
        QString shown;      // the text with break opportunities where a run is too wide
        QSize text;         // the text's laid-out size
        QSize box;          // the whole box
        int visibleHeight;  // of the text area; below text.height() it scrolls
        bool scrolls;
    };
    static SMessageFit FitMessage(const QFontMetrics& metrics, const QString& text, const QSize& available,
                                  const QSize& chrome);
    // Inside a run too wide for `maxWidth` (a path without blanks), breaks
    // are allowed after its separators, and failing those where it must.
    static QString BreakableText(const QFontMetrics& metrics, const QString& text, int maxWidth);
    // The height of `text` wrapped at `width`, as the box lays it out.
    static QSize WrappedSize(const QFontMetrics& metrics, const QString& text, int width);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static int Run(const QString& title, const QString& text, QWidget* parent, bool question);

    std::unique_ptr<KeloUiForMac::Ui_CWarnDlgClass> m_ui;
    QString m_text;
    QScrollArea* m_scroll = nullptr;
};

KELO_WIDGET_NS_END

#endif
