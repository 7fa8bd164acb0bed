#ifndef YK_CONFIG_PAGES_EVENT_CAUDIOCHARTGEOMETRY_H
#define YK_CONFIG_PAGES_EVENT_CAUDIOCHARTGEOMETRY_H

#include <QColor>
#include <QRectF>

#include <vector>

namespace YKConfig {

// What the audio level chart draws, without its widget: one bar per sample,
// the oldest at the right edge, and the threshold line.
class CAudioChartGeometry {
public:
    // The most samples the chart keeps and shows.
    static constexpr int kMaxSamples = 60;

    struct SBar {
        QRectF rect;
        QColor fill;
    };
    struct SChart {
        std::vector<SBar> bars;
        int lineY = 0;
    };

    // samples are fractions of the height, oldest first; at most kMaxSamples
    // of them are drawn.
    static SChart Layout(const std::vector<float>& samples, float threshold, int width, int height, int barWidth);
    // The bar width of a chart width: the width shared by kMaxSamples bars.
    static int BarWidth(int width);
    // A level in pixels is taken when 0 <= level <= height, on a chart that
    // has a height.
    static bool AcceptsLevel(int level, int height);
    static bool AcceptsThreshold(float fraction);
    // The sample window after one more sample: the oldest leave first.
    static void Append(std::vector<float>& samples, float sample);

    static QColor Background();
    static QColor ReachedFill();
    static QColor BelowFill();
};

}  // namespace YKConfig

#endif
