#ifndef KELO_UI_CSELECTCUTNUM_H
#define KELO_UI_CSELECTCUTNUM_H

#include <QFrame>
#include <QList>
#include <QMap>

class QGridLayout;
class QToolButton;

// The division selector of a live-view page: a frameless pop-up with one
// button per split type, in rising window count; a click names the type.
// Divisions that need more windows than the page holds are hidden.
class CSelectCutNum : public QFrame {
    Q_OBJECT

public:
    explicit CSelectCutNum(QWidget* parent = nullptr);

    // A button shows exactly when its division's window count is at most
    // `count`.
    void SetMaxWndNum(int count);
    // The button of a split type 1 .. 17, null for others.
    QToolButton* GetButton(int splitType) const;

signals:
    void SignalClickedBtn(int iSplitType);

protected slots:
    void ClickedBtn();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void LayoutBtn();
    void SetBtnStyle();

    QList<QToolButton*> m_buttons;
    QMap<QToolButton*, int> m_windowCounts;
    QGridLayout* m_pLayout = nullptr;
};

#endif
