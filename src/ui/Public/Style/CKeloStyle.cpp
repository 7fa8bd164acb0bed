#include "Public/Style/CKeloStyle.h"

#include "Public/GuiUtility.h"

#include <QCommonStyle>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

const char kGrooveLeft[] = ":images/public/ProgressBar/ProgressBarLeft.png";
const char kGrooveMiddle[] = ":images/public/ProgressBar/ProgressBar.png";
const char kGrooveRight[] = ":images/public/ProgressBar/ProgressBarRight.png";
const char kChunkLeft[] = ":images/public/ProgressBar/ProgressBarLeftChunk.png";
const char kChunkMiddle[] = ":images/public/ProgressBar/ProgressBarChunk.png";
const char kChunkRight[] = ":images/public/ProgressBar/ProgressBarRightChunk.png";
const char kSliderRight[] = ":/images/public/Slider/RightSlider.png";
const char kSliderLeft[] = ":/images/public/Slider/LeftSlider.png";
const char kSliderHandle[] = ":/images/public/Slider/RadiobtnOff.png";

QPixmap Picture(const char* path) { return qKelo7310::QStringCovertPixmap(QString::fromLatin1(path)); }

// The toolkit's common style, as it is when a style derives from it: its
// sub-control geometry asks the deriving style (here the owner) for the
// metrics, so the slider's handle has this style's length.
class CommonGeometry : public QProxyStyle {
public:
    explicit CommonGeometry(const QStyle* owner) : QProxyStyle(new QCommonStyle), m_owner(owner) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return m_owner->pixelMetric(metric, option, widget);
    }

private:
    const QStyle* m_owner;
};

}  // namespace

CKeloStyle::CKeloStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))), m_common(new CommonGeometry(this)) {}

CKeloStyle::~CKeloStyle() = default;

void CKeloStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        return;
    }
    if (element == PE_PanelItemViewItem) {
        // Only the picture behind a selected item's icon; no other panel.
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item != nullptr && item->version >= 4 && (item->state & State_Selected)) {
            const QRect icon = subElementRect(SE_ItemViewItemDecoration, item, widget);
            painter->drawPixmap(icon, Picture(kSelectedItemPicture));
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CKeloStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    switch (element) {
        case CE_ShapedFrame:
            if (option != nullptr && option->type == QStyleOption::SO_Frame && option->version >= 3) {
                QStyleOptionFrame frame(*static_cast<const QStyleOptionFrame*>(option));
                if (frame.frameShape == QFrame::StyledPanel) {
                    frame.frameShape = QFrame::NoFrame;
                    frame.lineWidth = 0;
                }
                QProxyStyle::drawControl(element, &frame, painter, widget);
            }
            return;
        case CE_ComboBoxLabel:
            // The base style writes a focused list's value in the highlighted
            // text colour over a highlight it fills itself; the style sheet
            // draws the box with its own picture instead, white behind the
            // value, so the value would vanish while the list has the focus.
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                if (!combo->editable && (combo->state & State_HasFocus)) {
                    QStyleOptionComboBox unfocused(*combo);
                    unfocused.state &= ~State_HasFocus;
                    QProxyStyle::drawControl(element, &unfocused, painter, widget);
                    return;
                }
            }
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        case CE_ProgressBarContents:
            // Drawn with the groove.
            return;
        case CE_ProgressBarGroove:
            DrawProgressBarGroove(option, painter);
            return;
        default:
            QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void CKeloStyle::DrawProgressBarGroove(const QStyleOption* option, QPainter* painter) const {
    if (option == nullptr || option->type != QStyleOption::SO_ProgressBar || option->version < 1) {
        return;
    }
    const auto* bar = static_cast<const QStyleOptionProgressBar*>(option);
    const QPixmap grooveLeft = Picture(kGrooveLeft);
    const QPixmap grooveMiddle = Picture(kGrooveMiddle);
    const QPixmap grooveRight = Picture(kGrooveRight);
    const int left = bar->rect.left();
    const int top = bar->rect.top();
    const int width = bar->rect.width();
    painter->drawPixmap(left, top, grooveLeft);
    painter->drawPixmap(
        QRect(left + grooveLeft.width(), top, width - grooveRight.width() - grooveLeft.width(), grooveMiddle.height()),
        grooveMiddle);
    painter->drawPixmap(bar->rect.right() + 1 - grooveRight.width(), top, grooveRight);

    if (bar->minimum >= bar->maximum || bar->progress <= bar->minimum ||
        proxy()->pixelMetric(PM_ProgressBarChunkWidth, bar, nullptr) == 0) {
        return;
    }
    const QPixmap chunkLeft = Picture(kChunkLeft);
    const qint64 span = width - chunkLeft.width() - grooveRight.width();
    const qint64 length =
        span * (static_cast<qint64>(bar->progress) - bar->minimum) / (static_cast<qint64>(bar->maximum) - bar->minimum);
    painter->drawPixmap(left, top, chunkLeft);
    painter->drawPixmap(QRect(left + grooveLeft.width(), top, static_cast<int>(length), grooveMiddle.height()),
                        Picture(kChunkMiddle));
    if (bar->progress == bar->maximum) {
        painter->drawPixmap(left + chunkLeft.width() + static_cast<int>(span), top, Picture(kChunkRight));
    }
}

void CKeloStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (control != CC_Slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (option == nullptr || option->version == 0 || option->type != QStyleOption::SO_Slider) {
        return;
    }
    if (static_cast<const QStyleOptionSlider*>(option)->orientation != Qt::Horizontal) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    DrawHorizontalSlider(option, painter, widget);
}

void CKeloStyle::DrawHorizontalSlider(const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    const auto* slider = static_cast<const QStyleOptionSlider*>(option);
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);

    if (groove.isValid() && (slider->subControls & SC_SliderGroove)) {
        painter->drawPixmap(QRect(groove.left() + 3, groove.top(), groove.right() - groove.left() - 5, groove.height()),
                            Picture(kSliderRight));
        // The part left of the handle.
        painter->drawPixmap(QRect(groove.left() + 3, groove.top(), handle.left(), groove.height()),
                            Picture(kSliderLeft));
    }
    if (handle.isValid() && (slider->subControls & SC_SliderHandle)) {
        painter->drawPixmap(handle.topLeft(), Picture(kSliderHandle));
    }
    if (!(slider->subControls & SC_SliderTickmarks)) {
        return;
    }
    const int tickOffset = proxy()->pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, slider, widget);
    const int length = proxy()->pixelMetric(PM_SliderLength, slider, widget);
    const int available = proxy()->pixelMetric(PM_SliderSpaceAvailable, slider, widget);
    int interval = slider->tickInterval;
    if (interval <= 0) {
        interval = slider->singleStep;
        // Ticks closer than 3 pixels would merge into a bar.
        if (QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, interval, available) -
                QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, 0, available) <
            3) {
            interval = slider->pageStep;
        }
    }
    if (interval == 0) {
        interval = 1;
    }
    if (interval < 0) {
        return;
    }
    painter->save();
    painter->translate(slider->rect.topLeft());
    painter->setPen(slider->palette.windowText().color());
    const qint64 last = static_cast<qint64>(slider->maximum) + 1;
    for (qint64 value = slider->minimum; value <= last; value += interval) {
        if (value == last && interval == 1) {
            break;
        }
        const int at = static_cast<int>(std::min<qint64>(value, slider->maximum));
        // Positions count from minimum + 1, so the first two values share the
        // groove's start and get no tick.
        int x = QStyle::sliderPositionFromValue(slider->minimum + 1, slider->maximum, at, available);
        if (x == 0) {
            continue;
        }
        x += length / 2;
        if (slider->tickPosition & QSlider::TicksAbove) {
            painter->drawLine(x, 10, x, tickOffset);
        }
        if (slider->tickPosition & QSlider::TicksBelow) {
            painter->drawLine(x, thickness + tickOffset - 4, x, thickness + tickOffset + 1);
        }
    }
    painter->restore();
}

QRect CKeloStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const {
    QRect rect = m_common->subControlRect(control, option, subControl, widget);
    if (control != CC_Slider || option == nullptr || option->type != QStyleOption::SO_Slider || option->version < 1 ||
        static_cast<const QStyleOptionSlider*>(option)->orientation != Qt::Horizontal) {
        return rect;
    }
    const int half = rect.height() / 2;
    if (subControl == SC_SliderGroove) {
        rect.setTop(half - 2);
        rect.setBottom(half + 1);
    } else if (subControl == SC_SliderHandle) {
        rect.setTop(half - 4);
        rect.setBottom(half + 5);
    }
    return rect;
}

int CKeloStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_SliderLength:
            return 13;
        case PM_MenuButtonIndicator:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CKeloStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_Slider) {
        result.setHeight(10);
    } else if (type == CT_RadioButton) {
        result.rwidth() += 20;
    }
    return result;
}
