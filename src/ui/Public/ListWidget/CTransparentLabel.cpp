#include "Public/ListWidget/CTransparentLabel.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

const char* const kCameraPicture = ":/images/MainView/Preview/Switchcamera.png";

}  // namespace

CTransparentLabel::CTransparentLabel(QWidget* parent) : QLabel(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

void CTransparentLabel::Draw(QPainter& painter, bool shape) const {
    const QPixmap picture(QString::fromLatin1(kCameraPicture));
    if (shape) {
        painter.fillRect(QRect(QPoint(0, 0), picture.size()), Qt::black);
    } else {
        painter.drawPixmap(0, 0, picture);
    }
    painter.setPen(shape ? QColor(Qt::black) : QColor(88, 166, 220));
    painter.setFont(font());
    painter.drawText(QRect(kTextLeft, 0, qMax(0, width() - kTextLeft), height()), static_cast<int>(alignment()),
                     text());
}

void CTransparentLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter, false);
}

void CTransparentLabel::UpdateMask() {
    QImage shape(size(), QImage::Format_RGB32);
    shape.fill(Qt::white);
    {
        QPainter painter(&shape);
        Draw(painter, true);
    }
    setMask(QBitmap::fromImage(shape.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
}

void CTransparentLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateMask();
}
