#include "Public/TimeLine/CAxisSeries.h"

#include "Public/TimeLine/CChartAxis.h"

#include <QPainter>
#include <QTime>

#include <cmath>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kAxisSecondsPerDay = 86400;
constexpr int kAxisHourLabelStep = 21600;

}  // namespace

CAxisSeries::CAxisSeries() : m_penColor(114, 114, 114), m_tickColor(114, 114, 114) { m_labelFont.setPointSize(9); }

double CAxisSeries::FirstTick(double min, int interval) {
    const long long remainder = static_cast<long long>(min) % interval;  // sign of the dividend
    double tick = min - remainder;
    if (tick < min) {
        tick += interval;
    }
    return tick;
}

QString CAxisSeries::TickLabel(double tick, int interval) {
    const long long seconds = static_cast<long long>(std::floor(tick));
    const bool hourForm = interval > kAxisHourLabelStep;
    if (seconds != 0 && seconds % kAxisSecondsPerDay == 0) {
        return hourForm ? QStringLiteral("24") : QStringLiteral("00:00");
    }
    long long ofDay = seconds % kAxisSecondsPerDay;
    if (ofDay < 0) {
        ofDay += kAxisSecondsPerDay;
    }
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(ofDay));
    return hourForm ? QString::number(time.hour()) : time.toString(QStringLiteral("hh:mm"));
}

void CAxisSeries::Draw(QPainter* painter) {
    if (m_interval == -1 || m_interval <= 0 || !IsBound()) {
        return;
    }
    painter->setPen(m_penColor);
    if (!m_stairs) {
        painter->setFont(m_labelFont);
        painter->setPen(QColor(81, 81, 81));
    }
    const double min = m_xAxis->Min();
    const double max = m_xAxis->Max();
    for (double tick = FirstTick(min, m_interval); tick <= max; tick += m_interval) {
        int x = CalcXPosValue(tick);
        if (tick == max) {
            x -= 1;
        } else if (tick == min) {
            x += 1;
        }
        painter->fillRect(
            QRect(QPoint(x - 1, m_tickBase - 23), QPoint(x + m_tickWidth - 2, m_tickBase + m_tickHeight - 24)),
            m_tickColor);
        const QString label = TickLabel(tick, m_interval);
        QRect rect =
            painter->boundingRect(QRect(QPoint(x, m_labelTop), QPoint(x + 14, m_labelTop + 7)), Qt::AlignLeft, label);
        rect.moveCenter(QPoint(x, rect.center().y()));
        if (m_stairs) {
            rect.translate(-rect.width() / 2, 0);
            rect.setTop(rect.top() - 6);
        }
        if (rect.isValid()) {
            painter->drawText(rect, Qt::AlignLeft, label);
        }
    }
}

KELO_WIDGET_NS_END
