#ifndef KELO_UI_PLAYBACK_CPLAYSLIDER_H
#define KELO_UI_PLAYBACK_CPLAYSLIDER_H

#include <QSlider>

// The position slider of the file players: a click anywhere on the groove
// means that position, not one page step towards it. The value under the
// pointer is reported unclamped, so a release past the end reads above the
// maximum; the players clamp what they ask of their media.
class CPlaySlider : public QSlider {
    Q_OBJECT

public:
    explicit CPlaySlider(QWidget* parent = nullptr);
    CPlaySlider(Qt::Orientation orientation, QWidget* parent);

    // The value that lies under x pixels of a slider `width` pixels wide.
    static int ValueAt(int minimum, int maximum, int x, int width);

signals:
    void SliderMousePress(int iPos);
    void SliderMouseRelease(int iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

#endif
