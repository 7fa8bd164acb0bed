#ifndef YK_CONFIG_PAGES_EVENT_CAUDIOSHOWWIDGET_H
#define YK_CONFIG_PAGES_EVENT_CAUDIOSHOWWIDGET_H

#include <QWidget>

#include <vector>

namespace YKConfig {

// The live audio levels of a channel as up to 60 bars under a threshold
// line; bars that reach the threshold are orange. It knows no device: the
// audio exception page feeds it levels on the GUI thread.
class CAudioShowWidget : public QWidget {
    Q_OBJECT

public:
    explicit CAudioShowWidget(QWidget* parent = nullptr);
    ~CAudioShowWidget() override;

    void SetWidgetSize(int width, int height);
    // Takes effect at the next paint.
    void SetShowLine(bool show);
    // A fraction of the height; outside 0 to 1 it is ignored.
    void SetThreshold(float fraction);
    // A level in pixels of the height; outside 0 to the height it is ignored.
    void InsertData(int level);
    void InsertVector(float sample);
    void Clear();

    // What the chart holds: the levels as fractions of its height, oldest
    // first, and its threshold.
    const std::vector<float>& Samples() const { return m_samples; }
    float Threshold() const { return m_threshold; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawAudioRect();
    void DrawThresholdLine();

    std::vector<float> m_samples;
    float m_threshold = 0.5f;
    int m_width = 480;
    int m_height = 200;
    int m_barWidth = 8;
    bool m_showLine = true;
};

}  // namespace YKConfig

#endif
