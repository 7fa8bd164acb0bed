/*
 * Computes the rectangles, colours and line position of the audio level chart from plain numbers,
 * so that the widget only has to paint them. Append keeps the sample window that Layout later
 * draws, and the Accepts checks guard what enters it.
 */
#include "event/CAudioChartGeometry.h"

#include <algorithm>

namespace YKConfig {

CAudioChartGeometry::SChart CAudioChartGeometry::Layout(const std::vector<float>& samples, float threshold, int width,
                                                        int height, int barWidth) {
    SChart chart;
    const int count = std::min(static_cast<int>(samples.size()), kMaxSamples);
    // Bars are placed leftwards from the right edge: at width 480 and bar width 8 the first starts
    // at 472 and the sixtieth at 0.
    int x = width;
    for (int i = 0; i < count; ++i) {
        x -= barWidth;
        const float sample = samples[static_cast<std::size_t>(i)];
        // Single precision, as the levels arrive: 49 / 150 of 150 is 48.
        const int h = static_cast<int>(static_cast<float>(height) * sample);
        chart.bars.push_back({QRectF(x, height - h, barWidth, h), sample >= threshold ? ReachedFill() : BelowFill()});
    }
    // The y axis points down, so a threshold of 0.25 at height 200 gives 150.
    chart.lineY = static_cast<int>(static_cast<float>(height) - threshold * static_cast<float>(height));
    return chart;
}

int CAudioChartGeometry::BarWidth(int width) { return width / kMaxSamples; }

bool CAudioChartGeometry::AcceptsLevel(int level, int height) {
    // A chart without height has no fraction to give a level: 0 / 0 would
    // enter the window as not-a-number and size a bar from it.
    return height > 0 && level >= 0 && level <= height;
}

// Not-a-number fails both comparisons and is refused too.
bool CAudioChartGeometry::AcceptsThreshold(float fraction) { return fraction >= 0.0f && fraction <= 1.0f; }

void CAudioChartGeometry::Append(std::vector<float>& samples, float sample) {
    while (samples.size() >= static_cast<std::size_t>(kMaxSamples)) {
        samples.erase(samples.begin());
    }
    samples.push_back(sample);
}

QColor CAudioChartGeometry::Background() { return QColor(104, 110, 122, 255); }

QColor CAudioChartGeometry::ReachedFill() { return QColor(QStringLiteral("#FD9F21")); }

QColor CAudioChartGeometry::BelowFill() { return QColor(QStringLiteral("#232522")); }

}  // namespace YKConfig
