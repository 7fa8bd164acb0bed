/*
 * Places the move and zoom buttons and a vertical scroll bar around the plot. The scroll value
 * becomes the lower end of the vertical axis range, and a posted event then asks for the update.
 * Painting only copies the prepared pixmap and writes the middle text over it, so a change in size
 * has to redraw that pixmap.
 */
#include "Public/TimeLine/CMultiChartView.h"

#include "Public/Button/CDelayButton.h"
#include "Public/TimeLine/CUpdateEvent.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kMultiRowHeight = 24;
constexpr int kMultiVisibleRows = 4;
// The 28-pixel header plus four visible rows: 28 + 4 * 24 = 124.
constexpr int kMultiAxisSpan = 124;
constexpr int kMultiPlotLeft = 112;
constexpr int kMultiPlotRightMargin = 102;

}  // namespace

CMultiChartView::CMultiChartView(QWidget* parent) : CChartFrame(parent) {
    GetVertAxis().SetMinMax(0, kMultiAxisSpan);
    auto* moveLeft =
        new CDelayButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiMoveLeft.png")), QString(), this);
    auto* moveRight =
        new CDelayButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiMoveRight.png")), QString(), this);
    auto* zoomIn =
        new CPushButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiZoomin.png")), QString(), this);
    auto* zoomOut =
        new CPushButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiZoomout.png")), QString(), this);
    for (QPushButton* button : {static_cast<QPushButton*>(moveLeft), static_cast<QPushButton*>(moveRight),
                                static_cast<QPushButton*>(zoomIn), static_cast<QPushButton*>(zoomOut)}) {
        button->setFixedSize(19, 19);
    }
    moveLeft->move(77, 4);
    WireButtons(moveLeft, moveRight, zoomIn, zoomOut);
    // This view also takes a plain click of a move button as its release.
    connect(moveRight, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
    connect(moveLeft, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setSingleStep(kMultiRowHeight);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CMultiChartView::OnSlotValueChanged);
}

void CMultiChartView::SetChartCount(int count) {
    m_rowCount = count;
    // Returns to the first row. If the bar was scrolled, this also runs OnSlotValueChanged, which
    // sets the axis back to 0 to 124.
    m_scrollBar->setValue(0);
    if (count <= kMultiVisibleRows) {
        m_scrollBar->hide();
        return;
    }
    // The range covers the rows that do not fit: 16 rows give (16 - 4) * 24 = 288, which brings
    // the last four into view at the end.
    m_scrollBar->setRange(0, (count - kMultiVisibleRows) * kMultiRowHeight);
    m_scrollBar->show();
}

void CMultiChartView::OnSlotValueChanged(int value) {
    GetVertAxis().SetMinMax(value, value + kMultiAxisSpan);
    // postEvent takes ownership of the event, so it has to come from the heap.
    QCoreApplication::postEvent(this, new KELO_GUI_NS::CUpdateEvent());
}

QRect CMultiChartView::PlotRectForSize() const {
    QRect plot(kMultiPlotLeft, 0, 0, height());
    // The right edge is inclusive: a view 1000 pixels wide has its plot from 112 to 898. At 213
    // pixels or less no width is left, so code that divides by the plot width must test it first.
    plot.setRight(width() - kMultiPlotRightMargin);
    return plot;
}

void CMultiChartView::DrawBackground(QPainter* painter) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect(), QColor(31, 29, 30));
    painter->restore();
}

void CMultiChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, GetPixmap());
    painter.setPen(QColor(213, 59, 57));
    painter.drawText(MidTextRect(), Qt::AlignCenter | Qt::TextDontClip, m_midText);
}

void CMultiChartView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    m_moveRightBtn->move(w - 86, 4);
    m_zoomOutBtn->move(w - 61, 4);
    m_zoomInBtn->move(w - 36, 4);
    m_scrollBar->setGeometry(QRect(QPoint(w - 13, 28), QPoint(w - 1, h - 1)));
    // Decides by the real height and so replaces the choice made in SetChartCount: four rows need
    // 4 * 24 + 26 = 122 pixels, and the bar shows from a height of 121 downwards.
    m_scrollBar->setVisible(m_rowCount * kMultiRowHeight + 26 > h);
    RepaintPixmap();
}

KELO_WIDGET_NS_END
