#ifndef KELO_UI_PUBLIC_DIALOG_CBASEDIALOG_H
#define KELO_UI_PUBLIC_DIALOG_CBASEDIALOG_H

#include "Public/GuiVariant.h"

#include <QDialog>

#include <memory>

class QGridLayout;
class QSpacerItem;

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CBaseDialogClass;
}

// The frame of nearly every dialog: a title bar with a close button, a
// content frame on which a subclass builds its form, and a bottom bar with up
// to three buttons. In the program the frame is frameless, paints its own
// title and is dragged by it; in the library it keeps the native window
// frame and adds sizing operations. A dialog never closes on Escape; in the
// program Return, Enter and Select click Confirm, even while it or the
// bottom bar is hidden (a disabled Confirm ignores the click). A dialog that
// checks its input turns the Confirm behaviour off and handles
// ClickedOKBtnSig() itself.
class CBaseDialog : public QDialog {
    Q_OBJECT

public:
    // The flags: bottom bar shown, Confirm shown, Cancel shown, left button
    // shown, and the form's texts ("Confirm"/"Cancel") kept rather than
    // "Yes"/"No".
    CBaseDialog(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                bool keepTexts);
    ~CBaseDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    // Puts `widget` into the content frame; false for a null widget.
    bool SetContentWnd(QWidget* widget);
    QWidget* GetSetUpUiWidget() const;

    // Shows or hides the bottom bar; the dialog is then named
    // "CBaseDialogClass2" or "CBaseDialogClass1", which the style sheets
    // style.
    void SetBottomVisible(bool visible);
    void SetShowCloseBtn(bool visible);
    void SetShowOKBtn(bool visible);
    void SetShowCancelBtn(bool visible);
    void SetShowLeftBtn(bool visible);
    // The program's frame alone has the maximise button.
    void SetMaxBtnVisible(bool visible);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetLeftBtnText(const QString& text);
    // True: the button does its own job (accept, close, reject); false: it
    // only emits its signal.
    void SetOKBtnBehavior(bool builtIn) { m_okBehavior = builtIn; }
    void SetCloseBtnBehavior(bool builtIn) { m_closeBehavior = builtIn; }
    void SetCancleBtnBehavior(bool builtIn) { m_cancelBehavior = builtIn; }

    // The library's frame: the sizing operations of its pages.
    void HideSelfDefineTitle(bool hide);
    void MoveToScreenCenter();
    void RemoveMargin();
    void SetBottomFixLocation(bool fixed);
    void IsSpaceSetBottonLocation(bool remove);
    void SetBottomNoStyle();
    // Confirm placed by hand under `anchor`'s x position.
    void SetOKBtnPos(QWidget* anchor);
    // Lines the bottom bar's margins up with the content's.
    void SetBottomLayout();
    void SetFixedSizeWithMargin(int width, int height);
    // The same for the content size its design gives, or the form's least
    // size where its texts need more in the font at hand (a caption's
    // minimum below its text raised to it), so that no text is cut and no
    // field runs past the dialog's edge. Called once the form is set up.
    void SetFixedSizeForForm(int width, int height);
    // The settings' window size, kept on the screen and at least 800 x 600,
    // and the settings' window icon.
    void SetWndProperty();

signals:
    void SignalLeftBtnClicked();
    void ClickedOKBtnSig();
    void ClickedCloseBtnSig();
    void ClickedCancleBtnSig();
    void SignalMaxBtnClicked(bool maximised);

public slots:
    void SetOkBtnEnable(bool enable);
    void OnConfirmBtnClicked();
    void OnCloseBtnClicked();
    void OnCancleBtnClicked();
    void OnMaxBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The size a dialog's design gives it, or its form's least size once a
    // text of the form had to grow past the design's width.
    QSize GrownToForm(const QSize& design) const;

private:
    // The binary's widget style and style sheet file, when it has them.
    void SetWndStytle();
    // A changed object name must reach a style sheet already applied.
    void Repolish();
    // The library's measures of the form, which has no maximise button and
    // keeps a spacer under the bottom bar.
    void ApplyLibraryForm();

    std::unique_ptr<KeloUiForMac::Ui_CBaseDialogClass> m_ui;
    bool m_dragging = false;
    QPoint m_pressPos;
    bool m_okBehavior = true;
    bool m_closeBehavior = true;
    bool m_cancelBehavior = true;
    bool m_maximised = false;
    QGridLayout* m_contentLayout = nullptr;
    // The library's frame.
    bool m_titleShown = false;
    bool m_bottomShown;
    bool m_bottomFixed = true;
    QWidget* m_okAnchor = nullptr;
    QSpacerItem* m_bottomSpacer = nullptr;
    // Set once the fit at showing had to grow a text of the form.
    bool m_textsGrew = false;
    // From a show until the window is first exposed: where it stands is
    // then taken from the window system (eventFilter).
    bool m_originPending = false;
};

KELO_WIDGET_NS_END

#endif
