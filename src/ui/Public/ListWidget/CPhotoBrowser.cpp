#include "Public/ListWidget/CPhotoBrowser.h"

#include <QMouseEvent>
#include <QPainter>

#include "Public/Button/CPushButton.h"
#include "Public/ListWidget/CTransparentLabel.h"

namespace {

constexpr int kStripHeight = 42;

CPushButton* SideButton(QWidget* parent, const QString& name) {
    auto* button = new CPushButton(parent);
    button->setFixedSize(CPhotoBrowser::kButtonWidth, kStripHeight);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/public/PhotoBrowser/%1.png); "
                                         "border: none;}"
                                         "QPushButton:hover{border-image: "
                                         "url(:/images/public/PhotoBrowser/%1_hover.png); border: none;}")
                              .arg(name));
    return button;
}

}  // namespace

CPhotoBrowser::CPhotoBrowser(QWidget* parent) : QFrame(parent) {
    setFixedHeight(43);
    m_caption = new CTransparentLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFont(QFont(font().family(), 10));
    m_caption->hide();
    m_leftBtn = SideButton(this, QStringLiteral("Photo-left-btn"));
    m_rightBtn = SideButton(this, QStringLiteral("Photo-right-btn"));
    m_leftBtn->move(0, 2);
    connect(m_leftBtn, &QPushButton::clicked, this, &CPhotoBrowser::MoveLeft);
    connect(m_rightBtn, &QPushButton::clicked, this, &CPhotoBrowser::MoveRight);
}

void CPhotoBrowser::AddPhoto(const QPixmap& photo) {
    m_photos.append(photo.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_content += kStep;
    Refit();
    Redraw();
}

void CPhotoBrowser::Clear() {
    m_photos.clear();
    m_content = 0;
    m_pressX = -1;
    Refit();
    Redraw();
}

void CPhotoBrowser::SetLabelText(const QString& text) {
    m_caption->setText(text);
    m_caption->adjustSize();
}

void CPhotoBrowser::MoveLeft() { Scroll(m_hiddenLeft, m_hiddenRight); }

void CPhotoBrowser::MoveRight() { Scroll(m_hiddenRight, m_hiddenLeft); }

void CPhotoBrowser::Scroll(int& from, int& to) {
    const int step = qMin(kStep, from);
    from -= step;
    to += step;
    Redraw();
}

void CPhotoBrowser::Refit() {
    const int hidden = qMax(0, m_content - m_visible);
    m_hiddenLeft = qMin(m_hiddenLeft, hidden);
    m_hiddenRight = hidden - m_hiddenLeft;
}

void CPhotoBrowser::Redraw() {
    if (width() <= 0) {
        return;
    }
    m_backing = QPixmap(size());
    m_backing.fill(Qt::transparent);
    QPainter painter(&m_backing);
    const QPixmap left(QStringLiteral(":/images/public/PhotoBrowser/PhotoBrowser_bg_left.png"));
    const QPixmap right(QStringLiteral(":/images/public/PhotoBrowser/PhotoBrowser_bg_right.png"));
    const QPixmap middle(QStringLiteral(":/images/public/PhotoBrowser/PhotoBrowser_bg_mid.png"));
    painter.drawPixmap(0, 0, left.width(), kStripHeight, left);
    painter.drawPixmap(width() - right.width(), 0, right.width(), kStripHeight, right);
    if (!middle.isNull()) {
        painter.drawTiledPixmap(QRect(left.width(), 0, width() - left.width() - right.width(), kStripHeight), middle);
    }
    painter.setClipRect(QRect(kButtonWidth, 0, width() - 2 * kButtonWidth, height()));
    for (int i = 0; i < m_photos.size(); ++i) {
        const QRect thumb(kButtonWidth - m_hiddenLeft + i * kStep, 3, kThumbWidth, kThumbHeight);
        painter.drawPixmap(thumb.topLeft(), m_photos.at(i));
        if (m_pressX >= 0 && m_pressX >= thumb.left() && m_pressX < thumb.left() + kStep) {
            painter.setPen(QPen(Qt::yellow, 2));
            painter.drawRect(thumb.adjusted(1, 1, -1, -1));
            m_caption->move(mapToGlobal(QPoint(thumb.left(), thumb.bottom() + 1 + 5)));
        }
    }
    painter.end();
    update();
}

void CPhotoBrowser::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backing);
}

void CPhotoBrowser::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    m_rightBtn->move(width() - kButtonWidth, 2);
    m_visible = width() - 2 * kButtonWidth;
    Refit();
    Redraw();
}

void CPhotoBrowser::mousePressEvent(QMouseEvent* event) {
    m_pressX = event->pos().x();
    m_caption->show();
    Redraw();
    QFrame::mousePressEvent(event);
}

void CPhotoBrowser::mouseReleaseEvent(QMouseEvent* event) {
    m_caption->hide();
    QFrame::mouseReleaseEvent(event);
}
