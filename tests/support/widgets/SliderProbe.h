#ifndef KELO_TESTS_UI_WIDGETS_SLIDERPROBE_H
#define KELO_TESTS_UI_WIDGETS_SLIDERPROBE_H

#include "WidgetTestSupport.h"

#include "Public/Slider/CSlider.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyleOptionSlider>

#include <string>
#include <vector>

namespace kelotest {

// A horizontal slider over 0 .. 100, 200 pixels wide, that records its
// signals in order.
class SliderProbe : public CSlider {
public:
    explicit SliderProbe(const QStringList& ticks) : CSlider(Qt::Horizontal) {
        setRange(0, 100);
        SetTickStrings(ticks);
        resize(200, 30);
        show();
        QCoreApplication::processEvents();
        connect(this, &CSlider::SignalLevelChanged,
                [this](int level) { events.push_back("level " + std::to_string(level)); });
        connect(this, &CSlider::SignalSliderChangedReleased,
                [this](int v) { events.push_back("released " + std::to_string(v)); });
    }
    QRect Handle() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
    // The column at which a groove click means `value` (the press point is
    // taken less half the handle).
    int GrooveColumnFor(int value) const {
        const QRect handle = Handle();
        const int half = (handle.left() + handle.right()) / 2 - handle.left();
        for (int x = 0; x < width(); ++x) {
            if (PixelPosToRangeValue(x - half) == value) {
                return x;
            }
        }
        return -1;
    }
    void Send(QEvent::Type type, int x, Qt::MouseButtons held) {
        // On the groove's middle row: tick marks below move it up.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QPoint at(x, groove.center().y());
        QMouseEvent event(type, QPointF(at), QPointF(mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
    }
    void ClickAt(int value) {
        const int x = GrooveColumnFor(value);
        ASSERT_GE(x, 0) << value;
        Send(QEvent::MouseButtonPress, x, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, x, Qt::NoButton);
    }
    std::vector<std::string> events;
};

}  // namespace kelotest

#endif
