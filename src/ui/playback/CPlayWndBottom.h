#ifndef KELO_UI_PLAYBACK_CPLAYWNDBOTTOM_H
#define KELO_UI_PLAYBACK_CPLAYWNDBOTTOM_H

#include <QFrame>
#include <QList>

class QAbstractButton;
class QHBoxLayout;
class QToolButton;

// The tool bar under a play window: a left and a right group of buttons in
// a bar 28 pixels high. Buttons that do not fit the width are not clipped:
// they move, last first, into a pop-up behind an extension button at the
// right end, and come back when the bar grows again.
class CPlayWndBottom : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBarHeight = 28;
    static constexpr int kMaxButtonsPerSide = 11;

    explicit CPlayWndBottom(QWidget* parent = nullptr);

    // Hides the buttons of the previous call and shows the new ones (at most
    // 11 a side; more are left out).
    void AddButtons(QList<QAbstractButton*>& left, QList<QAbstractButton*>& right);
    // Places the current buttons for the bar's width.
    void LayoutAll();
    // The pointer is inside the shown extension pop-up.
    bool IsMouseEnterExtend() const;

    // The buttons now in the extension pop-up, in order.
    QList<QAbstractButton*> GetExtendedButtons() const { return m_extended; }
    QToolButton* GetExtendButton() const { return m_pExtendBtn; }
    QFrame* GetExtendPopup() const { return m_pExtendPopup; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void ShowExtendPopup();

private:
    void TakeBackExtended();

    QList<QAbstractButton*> m_left;
    QList<QAbstractButton*> m_right;
    QList<QAbstractButton*> m_extended;
    QToolButton* m_pExtendBtn = nullptr;
    QFrame* m_pExtendPopup = nullptr;
    QHBoxLayout* m_pExtendLayout = nullptr;
};

#endif
