#ifndef KELO_UI_PLAYBACK_CPLAYWNDBOTTOM_H
#define KELO_UI_PLAYBACK_CPLAYWNDBOTTOM_H

#include <QFrame>
#include <QList>
#include <QRect>
#include <QVector>

#include <memory>

class QAbstractButton;
class QBoxLayout;
class QToolButton;

namespace KeloUiForMac {
class Ui_CUiPlayerWndBottom;
}

// The tool bar under a play window: up to 11 left and 11 right buttons in
// one row. The buttons that do not fit the width are not clipped: they move
// into a frameless pop-up behind the extension button, the left ones in its
// lower row, the right ones in its upper row, and come back when the bar
// grows again. At most one bar of the process is on screen at a time
// (CPlayToolBarMgr). The owner makes the buttons, hands them over with
// AddButtons and calls LayoutAll.
class CPlayWndBottom : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBarHeight = 28;
    static constexpr int kMaxButtonsPerSide = 11;
    // No button goes to the pop-up.
    static constexpr int kNoTurning = -1;
    // From here on only right buttons go to the pop-up.
    static constexpr int kRightTurning = 100;

    explicit CPlayWndBottom(QWidget* parent = nullptr);
    ~CPlayWndBottom() override;

    // Hides the buttons of the previous call and shows the new ones; past
    // the 11th a side they are left alone. Nothing is laid out.
    void AddButtons(QList<QAbstractButton*>& left, QList<QAbstractButton*>& right);
    void AddButtons(QList<QAbstractButton*>& left, QList<QWidget*>& right);
    // Places the current buttons for the bar's width.
    void LayoutAll();
    // Puts the buttons that fit into the row and answers where the row
    // turned: kNoTurning, the first left button that moves to the pop-up
    // (all right ones move too), or kRightTurning plus the first right one
    // that moves.
    int GetTurningIndex(int leftCount, int rightCount);
    // The pointer is inside the pop-up, which holds the focus.
    bool IsMouseEnterExtend() const;

    // Where the pop-up of `popup` size goes for an extension button whose
    // anchor (the pop-up's wanted top left) maps to `anchor` on the desktop:
    // there when it fits the available area `barArea` of the bar's screen,
    // else pulled back inside it and raised by the bar's height. `areas` are
    // the available areas of all screens, in order.
    static QPoint PlaceExtendWnd(const QPoint& anchor, const QSize& popup, int barHeight, const QVector<QRect>& areas,
                                 const QRect& barArea);

    QToolButton* GetExtendButton() const;
    QFrame* GetExtendPopup() const { return m_pExtendWnd; }
    int GetExtendWidth() const { return m_nExtendWidth; }
    // The buttons now in the pop-up: lower row (left buttons), then upper
    // row (right buttons), each left to right.
    QList<QWidget*> GetExtendedButtons() const;
    KeloUiForMac::Ui_CUiPlayerWndBottom* Form() const { return m_ui.get(); }

signals:
    // For owners to connect to; the bar itself never emits it.
    void SignalWndClicked();

public slots:
    void ShowExtendWnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Slots 0 to 10 right, 11 to 21 left.
    static constexpr int kRightSlot = 0;
    static constexpr int kLeftSlot = kMaxButtonsPerSide;
    static constexpr int kSlotCount = 2 * kMaxButtonsPerSide;
    // What the row keeps free of the bar's width.
    static constexpr int kRowReserve = 18;

    template <class Button>
    void StoreButtons(QList<QAbstractButton*>& left, QList<Button*>& right);
    // Out of whichever of the bar's rows holds it, then appended to `row`.
    void MoveToRow(QBoxLayout* row, QWidget* widget);
    // The number of used slots of a side: one past the last occupied one.
    int UsedSlots(int first) const;
    // Appends `count` buttons from `slot` on to `row` before its spacer;
    // the sum of their minimum widths plus one each.
    int FillExtendRow(QBoxLayout* row, int slot, int count);

    std::unique_ptr<KeloUiForMac::Ui_CUiPlayerWndBottom> m_ui;
    QFrame* m_pExtendWnd = nullptr;
    int m_nExtendWidth = 0;
    bool m_bMouseInExtend = false;
    // Widgets, not only buttons: the playback window's right side holds
    // other controls too.
    QWidget* m_buttons[kSlotCount] = {};
};

#endif
