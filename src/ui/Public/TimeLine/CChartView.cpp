#include "Public/TimeLine/CChartView.h"

#include "Public/Button/CDelayButton.h"

#include <QPainter>
#include <QResizeEvent>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kViewLeftMargin = 24;
constexpr int kViewNormalRightMargin = 8;
constexpr int kViewMaxRightMargin = 100;
constexpr int kViewButtonGap = 4;

const char kZoomButtonStyle[] =
    "QPushButton{border:none;border-image:none;background:transparent;}"
    "QPushButton:hover{border-image:url(:/images/public/Timeslider/zoom_hover.png);}"
    "QPushButton:pressed{border-image:url(:/images/public/Timeslider/zoom_in.png);}";

}  // namespace

CChartView::CChartView(QWidget* parent) : CChartFrame(parent) {
    const QPixmap background(QStringLiteral(":/images/public/Timeslider/timeslider_Background.png"));
    m_backgroundBrush = QBrush(background.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    auto* moveLeft = new CDelayButton(this);
    moveLeft->setObjectName(QStringLiteral("m_pMoveLeftBtn"));
    moveLeft->setStyleSheet(QStringLiteral("border-image: url(:/images/public/Timeslider/move-left.png);"));
    moveLeft->setFixedSize(19, 19);
    moveLeft->move(3, 19);
    auto* moveRight = new CDelayButton(this);
    moveRight->setObjectName(QStringLiteral("m_pMoveRightBtn"));
    moveRight->setStyleSheet(QStringLiteral("border-image: url(:/images/public/Timeslider/move-right.png);"));
    moveRight->setFixedSize(19, 19);

    auto* zoomIn = new CPushButton(QIcon(QStringLiteral(":/images/public/Timeslider/zoomin.png")), QString(), this);
    zoomIn->setObjectName(QStringLiteral("m_pZoomInBtn"));
    auto* zoomOut = new CPushButton(QIcon(QStringLiteral(":/images/public/Timeslider/zoomout.png")), QString(), this);
    zoomOut->setObjectName(QStringLiteral("m_pZoomOutBtn"));
    for (CPushButton* button : {zoomIn, zoomOut}) {
        button->setFixedSize(32, 26);
        button->setIconSize(QSize(32, 26));
        button->setStyleSheet(QString::fromLatin1(kZoomButtonStyle));
    }
    WireButtons(moveLeft, moveRight, zoomIn, zoomOut);
    SetButtonsVisible(false);
}

void CChartView::SetButtonsVisible(bool visible) {
    for (QWidget* button : {static_cast<QWidget*>(m_moveLeftBtn), static_cast<QWidget*>(m_moveRightBtn),
                            static_cast<QWidget*>(m_zoomInBtn), static_cast<QWidget*>(m_zoomOutBtn)}) {
        button->setVisible(visible);
    }
}

void CChartView::ShowMaxsize() {
    m_leftMargin = kViewLeftMargin;
    m_rightMargin = kViewMaxRightMargin;
    SetButtonsVisible(true);
}

void CChartView::ShowNormalSize() {
    m_leftMargin = kViewLeftMargin;
    m_rightMargin = kViewNormalRightMargin;
    SetButtonsVisible(false);
}

QRect CChartView::PlotRectForSize() const {
    return QRect(m_leftMargin, 0, width() - m_leftMargin - m_rightMargin, height());
}

void CChartView::DrawBackground(QPainter* painter) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect(), m_backgroundBrush);
    painter->restore();
}

void CChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, GetPixmap());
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
    painter.setPen(Qt::white);
    painter.drawText(MidTextRect(), Qt::AlignCenter | Qt::TextDontClip, m_midText);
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
