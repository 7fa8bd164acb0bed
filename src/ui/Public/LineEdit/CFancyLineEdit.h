#ifndef KELO_UI_PUBLIC_LINEEDIT_CFANCYLINEEDIT_H
#define KELO_UI_PUBLIC_LINEEDIT_CFANCYLINEEDIT_H

#include "Public/GuiVariant.h"

#include <QLineEdit>

static_assert(!kKeloLibraryBuild, "CFancyLineEdit belongs to the program alone");

class CFancyLineEditPrivate;
class QMenu;

// A line edit with an optional icon button inside either end, which signals
// a click or opens a menu; the text keeps clear of the buttons.
class CFancyLineEdit : public QLineEdit {
    Q_OBJECT

public:
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);

    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;
    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    QPixmap ButtonPixmap(Side side) const;
    // The button opens the menu instead of signalling.
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const;
    // The button takes tab focus and then opens its menu.
    void SetMenuTabFocusTrigger(Side side, bool enable);
    bool HasMenuTabFocusTrigger(Side side) const;
    // The button fades in while there is text and out while there is none.
    void SetAutoHideButton(Side side, bool autoHide);
    bool HasAutoHideButton(Side side) const;
    // One tool tip for both buttons; the side is not used.
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

signals:
    void SignalButtonClicked(CFancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

public slots:
    void OnCheckButtons(const QString& text);
    void OnIconClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateMargins();
    void UpdateButtonPositions();

    CFancyLineEditPrivate* d;
    QString m_oldText;
    QString m_buttonToolTip;
};

#endif
