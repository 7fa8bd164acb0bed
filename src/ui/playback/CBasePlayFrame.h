#ifndef KELO_UI_PLAYBACK_CBASEPLAYFRAME_H
#define KELO_UI_PLAYBACK_CBASEPLAYFRAME_H

#include <QFrame>

// A play frame: a native video area, the window the player library draws
// into, inside a one-pixel border that turns yellow on the selected frame.
// The derived windows size and place the video area themselves.
class CBasePlayFrame : public QFrame {
    Q_OBJECT

public:
    enum BorderColor { BorderNormal = 0, BorderSelected = 1 };

    explicit CBasePlayFrame(QWidget* parent = nullptr);

    // 1 yellow and selected, 0 black and unselected; any other value keeps
    // only the selector, and the selection as it was.
    void SetBorderColor(int color);
    bool IsSelected() const { return m_bSelected; }
    // The native window that playback starts on.
    WId GetPlayWndId() const;
    QFrame* GetVideoWidget() const { return m_pVideoWidget; }

protected:
    QFrame* m_pVideoWidget = nullptr;
    int m_nHBorder = 1;
    int m_nVBorder = 1;
    bool m_bSelected = false;
    // The fitted video rectangle and aspect mode, kept for the derived
    // windows.
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    int m_nVideoX = 0;
    int m_nVideoY = 0;
    int m_nScaleType = 0;
};

#endif
