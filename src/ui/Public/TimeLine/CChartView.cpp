#include "Public/TimeLine/CChartView.h"

#include "Public/Button/CDelayButton.h"

#include <QPainter>
#include <QResizeEvent>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kViewNormalRightMargin = 8;
constexpr int kViewMaxRightMargin = 100;
constexpr int kViewButtonGap = 4;

const char kZoomButtonStyle[] =
    "QPushButton{border:none;border-image:none;background:transparent;}"
    "QPushButton:hover{border-image:url(:/images/public/Timeslider/zoom_hover.png);}"
    "QPushButton:pressed{border-image:url(:/images/public/Timeslider/zoom_in.png);}";

}  // namespace

CChartView::CChartView(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    m_timeTextRect = fontMetrics().boundingRect(QStringLiteral("2010-07-29 00:00:00"));
    const QPixmap background(QStringLiteral(":/images/public/Timeslider/timeslider_Background.png"));
    m_backgroundBrush = QBrush(background.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    m_moveLeftBtn = new CDelayButton(this);
    m_moveLeftBtn->setObjectName(QStringLiteral("m_pMoveLeftBtn"));
    m_moveLeftBtn->setStyleSheet(QStringLiteral("border-image: url(:/images/public/Timeslider/move-left.png);"));
    m_moveRightBtn = new CDelayButton(this);
    m_moveRightBtn->setObjectName(QStringLiteral("m_pMoveRightBtn"));
    m_moveRightBtn->setStyleSheet(QStringLiteral("border-image: url(:/images/public/Timeslider/move-right.png);"));
    for (CDelayButton* button : {m_moveLeftBtn, m_moveRightBtn}) {
        button->setFixedSize(19, 19);
    }
    m_moveLeftBtn->move(3, 19);

    m_zoomInBtn = new CPushButton(this);
    m_zoomInBtn->setObjectName(QStringLiteral("m_pZoomInBtn"));
    m_zoomInBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/zoomin.png")));
    m_zoomOutBtn = new CPushButton(this);
    m_zoomOutBtn->setObjectName(QStringLiteral("m_pZoomOutBtn"));
    m_zoomOutBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/zoomout.png")));
    for (CPushButton* button : {m_zoomInBtn, m_zoomOutBtn}) {
        button->setFixedSize(32, 26);
        button->setIconSize(QSize(32, 26));
        button->setStyleSheet(QString::fromLatin1(kZoomButtonStyle));
    }
    for (QPushButton* button : {static_cast<QPushButton*>(m_moveLeftBtn), static_cast<QPushButton*>(m_moveRightBtn),
                                static_cast<QPushButton*>(m_zoomInBtn), static_cast<QPushButton*>(m_zoomOutBtn)}) {
        button->setAutoRepeat(true);
        button->hide();
    }

    connect(m_zoomInBtn, &QPushButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_zoomOutBtn, &QPushButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_moveRightBtn, &QPushButton::pressed, this, &CChartView::SignalMoveRight);
    connect(m_moveLeftBtn, &QPushButton::pressed, this, &CChartView::SignalMoveLeft);
    connect(m_moveRightBtn, &CDelayButton::SignalDelayRelease, this, &CChartView::SignalDelayRelease);
    connect(m_moveLeftBtn, &CDelayButton::SignalDelayRelease, this, &CChartView::SignalDelayRelease);
}

void CChartView::ShowMaxsize() {
    m_leftMargin = 24;
    m_rightMargin = kViewMaxRightMargin;
    for (QWidget* button : {static_cast<QWidget*>(m_moveLeftBtn), static_cast<QWidget*>(m_moveRightBtn),
                            static_cast<QWidget*>(m_zoomInBtn), static_cast<QWidget*>(m_zoomOutBtn)}) {
        button->show();
    }
}

void CChartView::ShowNormalSize() {
    m_leftMargin = 24;
    m_rightMargin = kViewNormalRightMargin;
    for (QWidget* button : {static_cast<QWidget*>(m_moveLeftBtn), static_cast<QWidget*>(m_moveRightBtn),
                            static_cast<QWidget*>(m_zoomInBtn), static_cast<QWidget*>(m_zoomOutBtn)}) {
        button->hide();
    }
}

QRect CChartView::PlotRectForSize() const {
    return QRect(m_leftMargin, 0, width() - m_leftMargin - m_rightMargin, height());
}

void CChartView::Init() { SetPlotRect(PlotRectForSize()); }

void CChartView::RepaintPixmap() {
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

void CChartView::DrawBackground(QPainter* painter) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect(), m_backgroundBrush);
    painter->restore();
}

void CChartView::Draw(QPainter* painter) { CAxisPanel::Draw(painter); }

void CChartView::customEvent(QEvent*) { RepaintPixmap(); }

void CChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
    if (!m_cameraName.isEmpty()) {
        QFont nameFont = font();
        nameFont.setPointSize(14);
        painter.setFont(nameFont);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(m_leftMargin, 16, m_cameraName);
        painter.setFont(font());
    }
    const QRect plot = GetPlotRect();
    const int markerX = (plot.left() + plot.right()) / 2;
    painter.setPen(QPen(Qt::yellow, 1));
    painter.drawLine(markerX, 0, markerX, GetPlotHeight());
    QRect textRect = m_timeTextRect;
    textRect.moveCenter(QPoint(markerX, 5));
    painter.setPen(Qt::white);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextDontClip, m_midText);
}

void CChartView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = event->size().width();
    m_moveRightBtn->move(w - m_rightMargin + 2, 19);
    m_zoomOutBtn->move(m_moveRightBtn->geometry().right() + 1 + kViewButtonGap, 17);
    m_zoomInBtn->move(m_zoomOutBtn->geometry().right() + 1 + kViewButtonGap, 17);
    RepaintPixmap();
}

KELO_WIDGET_NS_END
