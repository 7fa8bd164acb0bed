#ifndef YK_CONFIG_FRAME_CWARNDLG_H
#define YK_CONFIG_FRAME_CWARNDLG_H

#include <QSizeF>

#include <functional>
#include <memory>

#include "Public/Dialog/CBaseDialog.h"

class QTextBrowser;

namespace YKConfig {

class Ui_CWarnDlgClass;

// The library's message box: a rich-text area in the dialog frame that sizes
// itself to the message. Results are the dialog's: 1 for Confirm, 0 for
// Cancel or the close button; Escape does nothing.
class CWarnDlg : public CBaseDialog {
    Q_OBJECT

public:
    // Widths of the dialog and its text area for one message.
    struct SSize {
        int dialogWidth;
        int textWidth;
    };
    // Where the text area goes once its height is known, and how much the
    // dialog grows for a text taller than the content area.
    struct SPlacement {
        int grow;
        int x;
        int y;
    };

    explicit CWarnDlg(QWidget* parent);
    ~CWarnDlg() override;

    int showMessageInfo(const QString& title, const QString& text);
    int CheckMessageInfo(const QString& title, const QString& text);
    // A confirmation sized for a longest line of `chars` characters.
    int CheckMessageInfoByLine(const QString& title, const QString& text, int chars);

    void SetTextInfo(const QString& title, const QString& text);
    void SetSizeByText(const QString& text);
    void SetSizeByLineText(const QString& text, int chars);
    void LayoutInfoText();
    void SetParentWnd(QWidget* parent);
    // For a question whose Yes loses data: Return answers No.
    void SetDeclineAsDefault();

    QTextBrowser* TextBrowser() const;

    // The sizing rule: a text `textPixels` wide on one line in a dialog
    // between the minimum width and `maxWidth`.
    static SSize SizeFor(int textPixels, int maxWidth);
    // Shows one box over `parent` through `show` and frees it afterwards.
    // The box is the parent's child, so that it stays over its window; when
    // the window is deleted while the box is up (its loop runs the host's
    // deferred deletions), the deletion takes the box with it and the result
    // is 0, as if the box had been closed: the caller's question was never
    // answered.
    static int RunOver(QWidget* parent, const std::function<int(CWarnDlg&)>& show);
    static SPlacement PlacementFor(int textHeight, int contentHeight, int contentWidth, int textWidth);

public slots:
    void TextNeededSize(QSizeF sizeText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplySize(const SSize& size);
    int Run(const QString& title, const QString& text, bool question);

    std::unique_ptr<Ui_CWarnDlgClass> m_ui;
    int m_iMinWidth;
    int m_iMaxWidth;
    int m_iMargin;
};

}  // namespace YKConfig

#endif
