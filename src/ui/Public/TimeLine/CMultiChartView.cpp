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
constexpr int kMultiAxisSpan = 124;
constexpr int kMultiPlotLeft = 112;
constexpr int kMultiPlotRightMargin = 102;

}  // namespace

CMultiChartView::CMultiChartView(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    GetVertAxis().SetMinMax(0, kMultiAxisSpan);
    m_timeTextRect = fontMetrics().boundingRect(QStringLiteral("2010-07-29 00:00:00"));

    m_moveLeftBtn =
        new CDelayButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiMoveLeft.png")), QString(), this);
    m_moveRightBtn =
        new CDelayButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiMoveRight.png")), QString(), this);
    m_zoomInBtn = new CPushButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiZoomin.png")), QString(), this);
    m_zoomOutBtn =
        new CPushButton(QIcon(QStringLiteral(":/images/public/Timeslider/MultiZoomout.png")), QString(), this);
    for (QPushButton* button : {static_cast<QPushButton*>(m_moveLeftBtn), static_cast<QPushButton*>(m_moveRightBtn),
                                static_cast<QPushButton*>(m_zoomInBtn), static_cast<QPushButton*>(m_zoomOutBtn)}) {
        button->setFixedSize(19, 19);
        button->setAutoRepeat(true);
    }
    m_moveLeftBtn->move(77, 4);

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setSingleStep(kMultiRowHeight);
    m_scrollBar->hide();

    connect(m_zoomInBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomIn);
    connect(m_zoomOutBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomOut);
    connect(m_moveRightBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveRight);
    connect(m_moveLeftBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveLeft);
    connect(m_moveRightBtn, &CDelayButton::SignalDelayRelease, this, &CMultiChartView::SignalDelayRelease);
    connect(m_moveLeftBtn, &CDelayButton::SignalDelayRelease, this, &CMultiChartView::SignalDelayRelease);
    connect(m_moveRightBtn, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
    connect(m_moveLeftBtn, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CMultiChartView::OnSlotValueChanged);
}

void CMultiChartView::SetChartCount(int count) {
    m_rowCount = count;
    m_scrollBar->setValue(0);
    if (count < kMultiVisibleRows + 1) {
        m_scrollBar->hide();
        return;
    }
    m_scrollBar->setRange(0, count * kMultiRowHeight - kMultiVisibleRows * kMultiRowHeight);
    m_scrollBar->show();
}

void CMultiChartView::OnSlotValueChanged(int value) {
    GetVertAxis().SetMinMax(value, value + kMultiAxisSpan);
    QCoreApplication::postEvent(this, new KELO_GUI_NS::CUpdateEvent());
}

QRect CMultiChartView::PlotRectForSize() const {
    QRect plot(kMultiPlotLeft, 0, 0, height());
    plot.setRight(width() - kMultiPlotRightMargin);
    return plot;
}

void CMultiChartView::Init() { SetPlotRect(PlotRectForSize()); }

void CMultiChartView::RepaintPixmap() {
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

void CMultiChartView::DrawBackground(QPainter* painter) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect(), QColor(31, 29, 30));
    painter->restore();
}

void CMultiChartView::Draw(QPainter* painter) { CAxisPanel::Draw(painter); }

void CMultiChartView::customEvent(QEvent*) { RepaintPixmap(); }

void CMultiChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
    QRect textRect = m_timeTextRect;
    const QRect plot = GetPlotRect();
    textRect.moveCenter(QPoint((plot.left() + plot.right()) / 2, 5));
    painter.setPen(QColor(213, 59, 57));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextDontClip, m_midText);
}

void CMultiChartView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    m_moveRightBtn->move(w - 86, 4);
    m_zoomOutBtn->move(w - 61, 4);
    m_zoomInBtn->move(w - 36, 4);
    m_scrollBar->setGeometry(QRect(QPoint(w - 13, 28), QPoint(w - 1, h - 1)));
    m_scrollBar->setVisible(m_rowCount * kMultiRowHeight + 26 > h);
    RepaintPixmap();
}

KELO_WIDGET_NS_END
