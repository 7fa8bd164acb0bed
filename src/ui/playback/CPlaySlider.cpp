#include "playback/CPlaySlider.h"

#include <QMouseEvent>

CPlaySlider::CPlaySlider(QWidget* parent) : QSlider(parent) {}

CPlaySlider::CPlaySlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

int CPlaySlider::ValueAt(int minimum, int maximum, int x, int width) {
    if (width <= 0) {
        return minimum;
    }
    return static_cast<int>(minimum + static_cast<double>(maximum - minimum) * (static_cast<double>(x) / width));
}

void CPlaySlider::mousePressEvent(QMouseEvent* event) {
    QSlider::mousePressEvent(event);
    const int value = ValueAt(minimum(), maximum(), event->x(), width());
    emit SliderMousePress(value);
    setValue(value);
}

void CPlaySlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    emit SliderMouseRelease(ValueAt(minimum(), maximum(), event->x(), width()));
}
