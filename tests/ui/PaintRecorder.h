#ifndef KELO_TESTS_UI_PAINTRECORDER_H
#define KELO_TESTS_UI_PAINTRECORDER_H

#include <QLine>
#include <QPaintDevice>
#include <QPixmap>
#include <QRect>

#include <memory>
#include <vector>

namespace kelotest {

// A paint device that keeps what a painter drew on it instead of pixels:
// every picture with its target rectangle and every line, both in device
// coordinates (the painter's transformation applied).
class PaintRecorder : public QPaintDevice {
public:
    struct Picture {
        qint64 key;  // QPixmap::cacheKey() of the picture drawn
        QRect target;
    };

    explicit PaintRecorder(const QSize& size);
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<Picture>& Pictures() const;
    const std::vector<QLine>& Lines() const;
    // The pictures drawn from the resource picture at that path.
    std::vector<QRect> PicturesOf(const QString& path) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace kelotest

#endif
