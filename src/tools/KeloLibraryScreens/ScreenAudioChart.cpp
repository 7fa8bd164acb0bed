#include <cmath>

#include "LibraryScreens.h"
#include "event/CAudioShowWidget.h"

// The audio page's chart after 60 levels that rise and fall across the
// threshold at half height.
QPixmap PictureAudioChart() {
    YKConfig::CAudioShowWidget chart;
    chart.SetWidgetSize(420, 150);
    chart.SetThreshold(0.5f);
    for (int i = 0; i < 60; ++i) {
        const double wave = 0.5 + 0.42 * std::sin(i * 2.0 * M_PI / 20.0);
        chart.InsertData(static_cast<int>(wave * 150.0));
    }
    return GrabShown(&chart);
}
