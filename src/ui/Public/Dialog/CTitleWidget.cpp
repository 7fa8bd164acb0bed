#include "Public/Dialog/CTitleWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

KELO_WIDGET_NS_BEGIN

namespace {

// Width of the picture strip at the left of the bar.
constexpr int kTitleStripWidth = 34;

}  // namespace

CTitleWidget::CTitleWidget(QWidget* parent) : QWidget(parent) {}

void CTitleWidget::SetTitle(const QString& title) {
    if (title != m_title) {
        m_title = title;
        update();
    }
}

void CTitleWidget::SetAlignment(Qt::Alignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        update();
    }
}

void CTitleWidget::SetTitlePixmap(const QPixmap& pixmap) {
    m_titlePixmap = pixmap;
    update();
}

void CTitleWidget::SetBackgroundPixmap(const QPixmap& pixmap) {
    m_backgroundPixmap = pixmap;
    update();
}

void CTitleWidget::SetBackgroundColor(const QColor& color) {
    m_backgroundColor = color;
    update();
}

void CTitleWidget::SetTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

void CTitleWidget::SetTextMargins(int left, int top, int right, int bottom) {
    m_leftMargin = static_cast<qint16>(left);
    m_topMargin = static_cast<qint16>(top);
    m_rightMargin = static_cast<qint16>(right);
    m_bottomMargin = static_cast<qint16>(bottom);
    update();
}

void CTitleWidget::SetTextMargins(const QMargins& margins) {
    SetTextMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void CTitleWidget::GetTextMargins(int* left, int* top, int* right, int* bottom) const {
    if (left != nullptr) {
        *left = m_leftMargin;
    }
    if (top != nullptr) {
        *top = m_topMargin;
    }
    if (right != nullptr) {
        *right = m_rightMargin;
    }
    if (bottom != nullptr) {
        *bottom = m_bottomMargin;
    }
}

QMargins CTitleWidget::TextMargins() const {
    return QMargins(m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin);
}

CTitleWidget::CaptionLayout CTitleWidget::LayoutCaption(const QRect& rect) const {
    CaptionLayout layout{m_title, m_alignment, rect};
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(m_title);
    const int available = rect.width() - m_leftMargin - m_rightMargin;
    const bool left = m_alignment & Qt::AlignLeft;
    const bool centred = m_alignment & Qt::AlignHCenter;
    if ((left || centred) && textWidth > available) {
        layout.rect = rect.adjusted(m_leftMargin, m_topMargin, -m_rightMargin, -m_bottomMargin);
        layout.text = metrics.elidedText(m_title, Qt::ElideRight, layout.rect.width());
        if (!left) {
            // Left alone: a centred, elided caption would be drawn centred.
            layout.alignment = (m_alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        }
        return layout;
    }
    if (!left && centred) {
        const int room = rect.width() / 2 - m_rightMargin;
        if (textWidth / 2 > room) {
            // Shortened from the end, step by step, until half of it stays
            // clear of the buttons at the right.
            const int length = m_title.length();
            QString work = m_title;
            for (int k = 0; k <= length; ++k) {
                work.replace(length - k, k, QLatin1Char('.'));
                if (metrics.horizontalAdvance(work) / 2 < room) {
                    layout.text = work;
                    break;
                }
            }
        }
    }
    return layout;
}

void CTitleWidget::PaintTitle(QPainter* painter) {
    if (!m_titlePixmap.isNull()) {
        painter->drawTiledPixmap(QRect(0, 0, kTitleStripWidth, height()), m_titlePixmap);
    }
}

void CTitleWidget::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    PaintBackground(&painter);
    PaintTitle(&painter);
    PaintText(&painter, contentsRect());
}

void CTitleWidget::PaintText(QPainter* painter, const QRect& rect) {
    if (m_title.isEmpty()) {
        return;
    }
    const CaptionLayout layout = LayoutCaption(rect);
    painter->save();
    painter->setPen(m_textColor);
    painter->setFont(font());
    painter->drawText(layout.rect, static_cast<int>(layout.alignment), layout.text);
    painter->restore();
}

void CTitleWidget::PaintBackground(QPainter* painter) {
    if (m_backgroundColor.isValid()) {
        painter->fillRect(rect(), m_backgroundColor);
    }
    if (!m_backgroundPixmap.isNull()) {
        painter->drawPixmap(rect(), m_backgroundPixmap);
    }
}

KELO_WIDGET_NS_END
