/*
 * Paints the level bars and the threshold line of the audio chart. Levels and threshold are
 * checked and stored as fractions, and each accepted one repaints the widget, whose paint event
 * asks CAudioChartGeometry for the layout anew.
 */
#include "event/CAudioShowWidget.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

#include "event/CAudioChartGeometry.h"

namespace YKConfig {

CAudioShowWidget::CAudioShowWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(m_width, m_height);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(CAudioChartGeometry::Background(), Qt::SolidPattern));
    setPalette(palette);
    // Without this Qt would not fill the widget with the palette's window brush set above.
    setAutoFillBackground(true);
}

CAudioShowWidget::~CAudioShowWidget() = default;

void CAudioShowWidget::SetWidgetSize(int width, int height) {
    m_width = width;
    m_height = height;
    // The bar width follows from the width, so both must change together or the bars no longer fit
    // the chart.
    m_barWidth = CAudioChartGeometry::BarWidth(width);
    setFixedSize(width, height);
}

void CAudioShowWidget::SetShowLine(bool show) { m_showLine = show; }

void CAudioShowWidget::SetThreshold(float fraction) {
    if (!CAudioChartGeometry::AcceptsThreshold(fraction)) {
        return;
    }
    m_threshold = fraction;
    // The slider's move is seen at once, not at the next event loop turn.
    repaint();
}

void CAudioShowWidget::InsertData(int level) {
    if (!CAudioChartGeometry::AcceptsLevel(level, m_height)) {
        return;
    }
    // Stored as a fraction, a level keeps its proportion when the widget is resized: 50 of 200
    // becomes 0.25.
    InsertVector(static_cast<float>(level) / static_cast<float>(m_height));
    repaint();
}

void CAudioShowWidget::InsertVector(float sample) { CAudioChartGeometry::Append(m_samples, sample); }

void CAudioShowWidget::Clear() {
    m_samples.clear();
    repaint();
}

void CAudioShowWidget::paintEvent(QPaintEvent* event) {
    // The bars go first so that the line lies over them. Both helpers use a local painter that
    // ends on return, because a widget allows one active painter at a time.
    DrawAudioRect();
    if (m_showLine) {
        DrawThresholdLine();
    }
    QWidget::paintEvent(event);
}

void CAudioShowWidget::DrawAudioRect() {
    const CAudioChartGeometry::SChart chart =
        CAudioChartGeometry::Layout(m_samples, m_threshold, m_width, m_height, m_barWidth);
    if (chart.bars.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    for (const CAudioChartGeometry::SBar& bar : chart.bars) {
        painter.setBrush(bar.fill);
        painter.drawRect(bar.rect);
    }
}

void CAudioShowWidget::DrawThresholdLine() {
    // No samples are needed here, as the line's position depends on threshold and height alone.
    const CAudioChartGeometry::SChart chart =
        CAudioChartGeometry::Layout({}, m_threshold, m_width, m_height, m_barWidth);
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::red), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.drawLine(0, chart.lineY, m_width, chart.lineY);
}

}  // namespace YKConfig
