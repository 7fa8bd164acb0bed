// Sheet page: the levelled slider with its level names under the groove and
// the level in the tip after a click, beside a plain one and a vertical one.
#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QStyleOptionSlider>

#include "CSheetPages.h"
#include "Public/Slider/CSlider.h"

using namespace KELO_GUI_NS;

namespace {

// Makes sliders over 0 to 100 that differ in direction, level names and value, and drives one of
// them with a simulated click. The first callback builds all three and keeps the levelled one in a
// file-wide pointer; the second computes a point on that slider's groove and sends it a press and
// a release. The second callback therefore relies on the first having run.
CSlider* SheetSlider(QWidget* page, Qt::Orientation orientation, const QStringList& ticks) {
    auto* slider = new CSlider(orientation, page);
    slider->setRange(0, 100);
    slider->SetTickStrings(ticks);
    slider->SetShowTicks(true);
    slider->SetShowToolTip(true);
    if (orientation == Qt::Horizontal) {
        slider->setFixedSize(220, 40);
    } else {
        slider->setFixedSize(40, 140);
    }
    return slider;
}

// Carries the slider from the build callback to the click callback. The page owns the slider as
// its parent, so the pointer is good only while that page exists.
CSlider* g_sheetLevelled = nullptr;

const CSheetPages::Registration kSlidersPage({
    QStringLiteral("sliders"),
    [](QWidget* page, QGridLayout* grid) {
        g_sheetLevelled =
            SheetSlider(page, Qt::Horizontal, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        CSheetPages::AddRow(grid, QStringLiteral("levels 1, 2, 3, clicked at 70"), {g_sheetLevelled});
        auto* plain = SheetSlider(page, Qt::Horizontal, {});
        plain->setValue(35);
        CSheetPages::AddRow(grid, QStringLiteral("no levels"), {plain});
        auto* vertical =
            SheetSlider(page, Qt::Vertical,
                        {QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High"), QStringLiteral("Max")});
        vertical->setValue(66);
        CSheetPages::AddRow(grid, QStringLiteral("vertical, four levels"), {vertical});
    },
    [](QWidget*) {
        // A groove click where the value 70 lies snaps to the middle level.
        QStyleOptionSlider option;
        // initFrom fills in only the general widget state, such as rectangle and palette. The
        // slider fields are copied by hand, because the style needs them to place the groove.
        option.initFrom(g_sheetLevelled);
        option.orientation = Qt::Horizontal;
        option.minimum = 0;
        option.maximum = 100;
        option.sliderPosition = g_sheetLevelled->value();
        option.tickPosition = g_sheetLevelled->tickPosition();
        const QRect groove = g_sheetLevelled->style()->subControlRect(QStyle::CC_Slider, &option,
                                                                      QStyle::SC_SliderGroove, g_sheetLevelled);
        // Multiplying before dividing matters in integers: a groove 200 pixels wide gives 200 * 70
        // / 100 = 140, whereas 70 / 100 alone would be 0.
        const QPoint at(groove.left() + groove.width() * 70 / 100, groove.center().y());
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event, so the left button is down for
            // the press and none is for the release. sendEvent returns only after delivery, so an
            // event on the stack is enough. Without the release the slider would be left pressed.
            QMouseEvent event(type, QPointF(at), QPointF(g_sheetLevelled->mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(g_sheetLevelled, &event);
        }
    },
});

}  // namespace
