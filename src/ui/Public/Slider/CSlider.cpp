/*
 * A slider that handles the mouse and paints itself in place of QSlider, with optional named
 * levels spread evenly over its range. A press records the control that was hit, the pointer's
 * offset in the handle and the old value; moves and the release work from these, and the release
 * clears the control and the value. Pixels become values in PixelPosToRangeValue, and with levels
 * GetNearValue then snaps them. SignalLevelChanged goes out before the slider moves, so a listener
 * that reads value() may still see the old one.
 */
#include "Public/Slider/CSlider.h"

#include "Public/ToolTip/CToolTip.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

KELO_WIDGET_NS_BEGIN

CSlider::CSlider(QWidget* parent) : CSlider(Qt::Vertical, parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

// Resets the press state and both display switches; the range, value and tick strings stay.
void CSlider::InitSlider() {
    m_pressedControl = QStyle::SC_None;
    m_clickOffset = 0;
    m_showToolTip = false;
    m_showTicks = false;
    m_valueAtPress = -1;
}

void CSlider::SetTickStrings(const QStringList& strings) {
    // Ticks below make Qt reserve room for them in the size hint; paintEvent keeps the style from
    // drawing its own marks there.
    if constexpr (!kKeloLibraryBuild) {
        setTickPosition(QSlider::TicksBelow);
    }
    m_tickStrings = strings;
}

// Integer division rounds down: four names over 0 to 100 give 0, 33, 66 and 100. The level is not
// checked here; LevelValueOrBound does that.
int CSlider::LevelValue(int level) const {
    const int n = m_tickStrings.size();
    if (n < 2) {
        return minimum();
    }
    return minimum() + level * (maximum() - minimum()) / (n - 1);
}

int CSlider::LevelValueOrBound(int level) const {
    if (level < 0) {
        return minimum();
    }
    return level < m_tickStrings.size() ? LevelValue(level) : maximum();
}

// Finds the first level above the value and compares it with the one below; a tie goes up. With
// five names over 0 to 8 the levels are 0, 2, 4, 6 and 8, so 3 becomes 4. Without two names the
// value comes back unchanged.
int CSlider::GetNearValue(int value) const {
    const int n = m_tickStrings.size();
    if (n < 2) {
        return value;
    }
    int k = 0;
    while (k < n && LevelValue(k) <= value) {
        ++k;
    }
    if (k == 0) {
        return LevelValue(0);
    }
    // A value at or past the last level has none above it, so the last two are compared.
    if (k == n) {
        k = n - 1;
    }
    const int lower = LevelValue(k - 1);
    const int upper = LevelValue(k);
    return value - lower < upper - value ? lower : upper;
}

// Matches exact level values only, so callers snap with GetNearValue first. If levels share a
// value because the range is small, the lowest one is returned.
int CSlider::GetLevelByValue(int value) const {
    if (m_tickStrings.size() < 2) {
        return -1;
    }
    for (int level = 0; level < m_tickStrings.size(); ++level) {
        if (LevelValue(level) == value) {
            return level;
        }
    }
    return -1;
}

// The coordinate along the slider's axis, which lets the mouse code serve both orientations.
int CSlider::GetPick(const QPoint& point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }

// The position is that of the handle's left or top edge, not of the pointer, so the travel is the
// groove less the handle. A groove from 0 to 99 and a handle of 10 leave 0 to 90, and over a range
// of 0 to 100 position 45 gives 50.
int CSlider::PixelPosToRangeValue(int position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int length = 0;
    int start = 0;
    int end = 0;
    if (orientation() == Qt::Horizontal) {
        length = handle.width();
        start = groove.x();
        end = groove.right() - length + 1;
    } else {
        length = handle.height();
        start = groove.y();
        end = groove.bottom() - length + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), position - start, end - start, option.upsideDown);
}

void CSlider::SetLevel(int level) {
    if (!HasLevels()) {
        return;
    }
    const int target = GetNearValue(LevelValueOrBound(level));
    if (value() == target) {
        return;
    }
    emit SignalLevelChanged(level);
    setSliderPosition(target);
}

QString CSlider::TipText(int value) const {
    if (!HasLevels()) {
        return QString::number(value);
    }
    // An index of -1 gives an empty string here rather than a failure.
    return m_tickStrings.value(GetLevelByValue(GetNearValue(value)));
}

void CSlider::mousePressEvent(QMouseEvent* event) {
    // Refuses an empty range, a press while another button is held, and buttons the style does not
    // use to set the position.
    if (minimum() == maximum() || event->buttons() != event->button() ||
        (event->button() & style()->styleHint(QStyle::SH_Slider_PageSetButtons)) == 0) {
        event->ignore();
        return;
    }
    m_valueAtPress = value();
    QStyleOptionSlider option;
    initStyleOption(&option);
    m_pressedControl = style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->pos(), this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int leading = GetPick(handle.topLeft());
    const int trailing = GetPick(handle.bottomRight());
    if (m_pressedControl == QStyle::SC_SliderGroove) {
        // Shifts the pointer by half a handle so that the handle centres on it. With a handle from
        // 10 to 19 a click at 60 gives 60 + 10 - 14 = 56, its new left edge.
        int v = PixelPosToRangeValue(GetPick(event->pos()) + leading - (leading + trailing) / 2);
        QString text;
        if (!HasLevels()) {
            text = QString::number(v);
        } else {
            v = GetNearValue(v);
            if (value() != v) {
                const int level = GetLevelByValue(v);
                emit SignalLevelChanged(level);
                text = m_tickStrings.value(level);
            }
        }
        setSliderPosition(v);
        if (m_showToolTip) {
            CToolTip::showText(event->globalPos(), text, this);
        }
    } else if (m_pressedControl == QStyle::SC_SliderHandle) {
        setRepeatAction(QAbstractSlider::SliderNoAction, 500, 50);
        // Keeps the handle from jumping to the pointer: gripped 4 pixels from its edge, it stays 4
        // pixels behind throughout the drag.
        m_clickOffset = GetPick(event->pos()) - leading;
        update(handle);
        setSliderDown(true);
    }
    event->accept();
}

void CSlider::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressedControl != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    event->accept();
    const int v = PixelPosToRangeValue(GetPick(event->pos()) - m_clickOffset);
    // The handle follows the pointer freely during a drag; it snaps to a level only on release,
    // though the tip already names the nearest one.
    setSliderPosition(v);
    if (m_showToolTip) {
        CToolTip::HideTipImmediately();
        CToolTip::showText(event->globalPos(), TipText(v), this);
    }
}

void CSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (value() != m_valueAtPress) {
        emit SignalSliderChangedReleased(value());
    }
    if (m_pressedControl == QStyle::SC_None || event->buttons() != Qt::NoButton) {
        event->ignore();
        m_valueAtPress = -1;
        return;
    }
    event->accept();
    // Copied before it is cleared, as the branch and the repaint below still need to know which
    // control was pressed.
    const QStyle::SubControl pressed = m_pressedControl;
    m_pressedControl = QStyle::SC_None;
    if (pressed == QStyle::SC_SliderHandle) {
        setSliderDown(false);
        if (HasLevels()) {
            const int v = GetNearValue(PixelPosToRangeValue(GetPick(event->pos()) - m_clickOffset));
            // Compared with the value at the press, because the drag has already changed value().
            // A drag that settles back on its starting level reports no change of level.
            if (m_valueAtPress != v) {
                emit SignalLevelChanged(GetLevelByValue(v));
            }
            setSliderPosition(v);
        }
    }
    if (m_showToolTip) {
        CToolTip::showText(event->globalPos(), TipText(value()), this);
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = pressed;
    update(style()->subControlRect(QStyle::CC_Slider, &option, pressed, this));
    m_valueAtPress = -1;
}

void CSlider::enterEvent(QEvent* event) {
    if (m_showToolTip) {
        CToolTip::showText(QCursor::pos(), TipText(value()), this);
    }
    QSlider::enterEvent(event);
}

// Divides by n - 1 and so needs at least two names; paintEvent calls it only when HasLevels holds.
void CSlider::DrawTickLabels(QPainter& painter, const QRect& groove) {
    const int n = m_tickStrings.size();
    QVector<QRect> boxes(n);
    if (orientation() == Qt::Horizontal) {
        const int step = groove.width() / (n - 1);
        for (int i = 0; i < n; ++i) {
            const QRect box(groove.left() + i * step, groove.bottom(), 15, 8);
            // The 15 by 8 box only gives the corner; boundingRect returns the size the text needs.
            // The end names are then kept inside the groove and the others centred near their
            // ticks.
            QRect text = painter.boundingRect(box, Qt::AlignLeft, m_tickStrings[i]);
            if (i == 0) {
                text.translate(2, 0);
            } else if (i == n - 1) {
                text.moveRight(groove.right() - 4);
            } else {
                text.moveLeft(groove.left() + i * step - 1 - text.width() / 2);
            }
            boxes[i] = text;
        }
    } else {
        const int step = groove.height() / (n - 1);
        // The last name at the top, the first at the bottom.
        for (int j = 0; j < n; ++j) {
            const int i = n - 1 - j;
            const QPoint corner(groove.right(), groove.bottom() - (n - 1 - j) * step);
            QRect text = painter.boundingRect(QRect(corner, QSize(15, 8)), Qt::AlignLeft, m_tickStrings[i]);
            if (j == n - 1) {
                text.moveBottom(groove.bottom());
            } else if (j != 0) {
                text.moveLeft(groove.right() - text.width() / 2);
            }
            boxes[i] = text;
        }
    }
    for (int i = 0; i < n; ++i) {
        painter.drawText(boxes[i], m_tickStrings[i]);
    }
}

void CSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (HasLevels()) {
        painter.setPen(QColor(119, 119, 119));
        if (m_showTicks) {
            const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            DrawTickLabels(painter, groove);
        }
    }
    // Drawn after the names, so the groove and handle lie on top of them.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.tickPosition = QSlider::NoTicks;
    if (m_pressedControl != QStyle::SC_None) {
        option.activeSubControls = m_pressedControl;
        option.state |= QStyle::State_Sunken;
    } else {
        option.activeSubControls = QStyle::SC_None;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

KELO_WIDGET_NS_END
