#include "Public/TimeLine/CChartFrame.h"

#include "Public/Button/CDelayButton.h"

#include <QPainter>

KELO_WIDGET_NS_BEGIN

CChartFrame::CChartFrame(QWidget* parent) : QFrame(parent) {
    // The owning time line follows the mouse without a pressed button.
    setMouseTracking(true);
    m_timeTextRect = fontMetrics().boundingRect(QStringLiteral("2010-07-29 00:00:00"));
}

void CChartFrame::WireButtons(CDelayButton* moveLeft, CDelayButton* moveRight, CPushButton* zoomIn,
                              CPushButton* zoomOut) {
    m_moveLeftBtn = moveLeft;
    m_moveRightBtn = moveRight;
    m_zoomInBtn = zoomIn;
    m_zoomOutBtn = zoomOut;
    for (QPushButton* button : {static_cast<QPushButton*>(moveLeft), static_cast<QPushButton*>(moveRight),
                                static_cast<QPushButton*>(zoomIn), static_cast<QPushButton*>(zoomOut)}) {
        button->setAutoRepeat(true);
    }
    connect(zoomIn, &QPushButton::pressed, this, &CChartFrame::SignalZoomIn);
    connect(zoomOut, &QPushButton::pressed, this, &CChartFrame::SignalZoomOut);
    connect(moveRight, &QPushButton::pressed, this, &CChartFrame::SignalMoveRight);
    connect(moveLeft, &QPushButton::pressed, this, &CChartFrame::SignalMoveLeft);
    connect(moveRight, &CDelayButton::SignalDelayRelease, this, &CChartFrame::SignalDelayRelease);
    connect(moveLeft, &CDelayButton::SignalDelayRelease, this, &CChartFrame::SignalDelayRelease);
}

void CChartFrame::Init() { SetPlotRect(PlotRectForSize()); }

void CChartFrame::RepaintPixmap() {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    m_pixmap = QPixmap(size());
    SetPlotRect(PlotRectForSize());
    QPainter painter(&m_pixmap);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    DrawBackground(&painter);
    Draw(&painter);
    painter.end();
    update();
}

void CChartFrame::Draw(QPainter* painter) { CAxisPanel::Draw(painter); }

QRect CChartFrame::MidTextRect() const {
    QRect textRect = m_timeTextRect;
    const QRect plot = GetPlotRect();
    textRect.moveCenter(QPoint((plot.left() + plot.right()) / 2, 5));
    return textRect;
}

void CChartFrame::customEvent(QEvent*) { RepaintPixmap(); }

KELO_WIDGET_NS_END
