#ifndef KELO_UI_PLAYBACK_CPLAYERFRAME_H
#define KELO_UI_PLAYBACK_CPLAYERFRAME_H

#include "playback/CBasePlayFrame.h"

class CPlayWndBottom;

// A play frame with a floating control banner along its bottom edge. The
// banner follows the pointer: placed and announced when it enters, hidden
// and announced when it leaves the frame's inner area. It comes on screen
// only where play windows show their tool bars (IsShowBottom); elsewhere it
// stays hidden and still carries the window's buttons, which the fisheye
// window presses by name.
class CPlayerFrame : public CBasePlayFrame {
    Q_OBJECT

public:
    static constexpr int kDefaultBottomHeight = 28;

    explicit CPlayerFrame(QWidget* parent = nullptr);

    void SetShowSlider(bool show);
    QObject* getBottomCtrolBanner() const;
    CPlayWndBottom* GetBottomBanner() const { return m_pBottom; }
    void SetBottomHeight(int height) { m_nBottomHeight = height; }
    int GetBottomHeight() const { return m_nBottomHeight; }
    void SetShowBottomEnabled(bool enabled) { m_bShowBottom = enabled; }
    bool IsShowBottomEnabled() const { return m_bShowBottom; }
    // The point, in frame coordinates, lies on or outside the frame's
    // outermost pixels.
    bool IsOutBorder(const QPoint& point) const;
    bool IsShowBottom() const;

    // Hooks after the banner was placed on entry, and when it is hidden.
    virtual void ShowEvent() {}
    virtual void HideEvent() {}

signals:
    void SignalShow();
    void SignalHide();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CPlayWndBottom* m_pBottom = nullptr;
    int m_nBottomHeight = kDefaultBottomHeight;
    bool m_bShowBottom = true;

private:
    void HideBottom();
    // The pointer has left the inner area and is not over the banner's
    // pop-up.
    bool PointerLeftFrame() const;
};

#endif
