/*
 * Runs the life of the shared tip window, from creation through placement to self-deletion. A new
 * label takes over `instance`, sizes itself to its text and starts the expiry timer; the caller
 * then sets the rectangle and position and shows it. Application events, mouse moves and the two
 * timers lead to hideTip, which delays, or to hideTipImmediately, which closes at once. A focused
 * holder blocks the delayed path and the timers, but not its own loss of focus or a window being
 * deactivated.
 */
#include "Public/ToolTip/CToolLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>

#include "Public/Base/CTimerFactory.h"
#include "Public/ToolTip/CToolTip.h"

KELO_WIDGET_NS_BEGIN

CToolLabel* CToolLabel::instance = nullptr;

CToolLabel::CToolLabel(const QString& text, QWidget* widget)
    : QLabel(widget, Qt::ToolTip | Qt::BypassGraphicsProxyWidget),
      m_hideTimer(CTimerFactory::Create(this)),
      m_expireTimer(CTimerFactory::Create(this)) {
    // The old label's destructor nulls `instance`, so the new pointer must be stored after the
    // delete.
    delete instance;
    instance = this;

    m_hideTimer->SetSingleShot(true);
    m_expireTimer->SetSingleShot(true);
    connect(m_hideTimer, &CWidgetTimer::SignalTimeout, this, &CToolLabel::OnTimer);
    connect(m_expireTimer, &CWidgetTimer::SignalTimeout, this, &CToolLabel::OnTimer);

    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    // Without tracking, moves arrive only while a button is down, and mouseMoveEvent could not
    // notice the pointer leaving the rectangle.
    setMouseTracking(true);
    reuseTip(text);
}

CToolLabel::~CToolLabel() {
    if (instance == this) {
        instance = nullptr;
    }
}

void CToolLabel::reuseTip(const QString& text) {
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    // Fonts of this size and descent leave the last line's descenders cut.
    if (metrics.descent() == 2 && metrics.ascent() >= 11) {
        ++extra.rheight();
    }
    resize(sizeHint() + extra);
    restartExpireTimer();
}

void CToolLabel::restartExpireTimer() {
    const int length = text().length();
    // For 150 characters this gives 8000 + 40 * 50 = 10000 ms. A pending hide is cancelled too, so
    // new text is not closed by the old countdown.
    const int milliseconds = 8000 + 40 * qMax(0, length - 100);
    m_expireTimer->Start(milliseconds);
    m_hideTimer->Stop();
}

void CToolLabel::hideTip() {
    if (Held()) {
        return;
    }
    // A running countdown is left alone, so repeated Leave events cannot keep putting off the
    // close.
    if (!m_hideTimer->IsActive()) {
        m_hideTimer->Start(300);
    }
}

void CToolLabel::hideTipImmediately() {
    close();
    deleteLater();
}

void CToolLabel::OnTimer() {
    if (Held()) {
        restartExpireTimer();
        return;
    }
    m_hideTimer->Stop();
    m_expireTimer->Stop();
    hideTipImmediately();
}

void CToolLabel::setTipRect(QWidget* widget, const QRect& rect) {
    if (!m_rect.isNull() && widget == nullptr) {
        qWarning("CToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_widget = widget;
    m_rect = rect;
}

QScreen* CToolLabel::getTipScreen(const QPoint& pos, QWidget* widget) {
    QScreen* primary = QGuiApplication::primaryScreen();
    QScreen* screen = nullptr;
    // With several screens on one virtual desktop the point decides; a point in a gap between them
    // falls back to the primary.
    if (primary != nullptr && primary->virtualSiblings().size() > 1) {
        screen = QGuiApplication::screenAt(pos);
    } else if (widget != nullptr) {
        screen = widget->screen();
    }
    return screen != nullptr ? screen : primary;
}

void CToolLabel::placeTip(const QPoint& pos, QWidget* widget) {
    QScreen* screen = getTipScreen(pos, widget);
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    // The tip goes below and right of the point and flips over on overflow. With a right edge of
    // 1920, a width of 200 and x at 1800, 1802 + 200 is too far, so x becomes 1800 - 2 - 200 =
    // 1598.
    QPoint p = pos + QPoint(2, 16);
    if (p.x() + width() > right) {
        p.setX(pos.x() - 2 - width());
    }
    if (p.y() + height() > bottom) {
        p.setY(pos.y() - 8 - height());
    }
    if (p.y() < area.y()) {
        p.setY(area.y());
    }
    // Left is checked after right, so a tip wider than the screen keeps its left edge visible;
    // bottom comes last, so one that is too tall loses its top.
    if (p.x() + width() > right) {
        p.setX(right - width());
    }
    if (p.x() < area.x()) {
        p.setX(area.x());
    }
    if (p.y() + height() > bottom) {
        p.setY(bottom - height());
    }
    move(p);
}

bool CToolLabel::tipChanged(const QPoint& pos, const QString& text, QObject* object) const {
    if (this->text() != text || object != m_widget) {
        return true;
    }
    // Without a rectangle, the same text for the same widget leaves the tip where it is, even if
    // the point has moved.
    if (!m_rect.isNull()) {
        return !m_rect.contains(pos);
    }
    return false;
}

void CToolLabel::holdWhileFocused(QWidget* holder) { m_holder = holder; }

bool CToolLabel::Held() const { return m_holder != nullptr && m_holder->hasFocus(); }

bool CToolLabel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (!Held()) {
                hideTipImmediately();
            }
            break;
        case QEvent::WindowDeactivate:
            hideTipImmediately();
            break;
        case QEvent::FocusOut:
            if (m_holder != nullptr && watched == m_holder) {
                hideTipImmediately();
            }
            break;
        case QEvent::Leave:
            hideTip();
            break;
        default:
            break;
    }
    return QLabel::eventFilter(watched, event);
}

void CToolLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_rect.isNull()) {
        QPoint pos = event->globalPos();
        if (m_widget != nullptr) {
            pos = m_widget->mapFromGlobal(pos);
        }
        if (!m_rect.contains(pos)) {
            hideTip();
        }
    }
    QLabel::mouseMoveEvent(event);
}

void CToolLabel::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // Ended before the base class paints, as a widget takes one active painter at a time; the text
    // then lands on top of the panel.
    painter.end();
    QLabel::paintEvent(event);
}

void CToolLabel::resizeEvent(QResizeEvent* event) {
    QStyleHintReturnMask frameMask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &frameMask)) {
        setMask(frameMask.region);
    }
    QLabel::resizeEvent(event);
}

KELO_WIDGET_NS_END
