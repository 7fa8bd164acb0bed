#ifndef KELO_UI_PUBLIC_SLIDER_CVIDEOSLIDER_H
#define KELO_UI_PUBLIC_SLIDER_CVIDEOSLIDER_H

#include "Public/GuiVariant.h"

static_assert(!kKeloLibraryBuild, "the video slider is the program's");

#include <QSlider>

KELO_WIDGET_NS_BEGIN

// The playing-position slider of the player windows. Its mouse input can be
// switched off, while a stream cannot seek; every release that reaches it is
// reported, after the slider has handled it.
class CVideoSlider : public QSlider {
    Q_OBJECT

public:
    explicit CVideoSlider(QWidget* parent = nullptr);

    void setMouseRespond(bool respond) { m_mouseRespond = respond; }
    bool IsMouseRespond() const { return m_mouseRespond; }

    bool event(QEvent* event) override;

signals:
    void SliderRelease();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_mouseRespond = true;
};

KELO_WIDGET_NS_END

#endif
