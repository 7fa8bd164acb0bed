// Sheet page: progress bars and sliders in the program's application style.
#include "Public/GuiVariant.h"

// Shows stock Qt progress bars and sliders drawn by CKeloStyle, and refuses to compile in the
// library build. The style is set on each widget rather than on the application, so the other
// pages keep theirs. Two helpers make the widgets, and the build callback varies their range,
// value and tick marks.
static_assert(!kKeloLibraryBuild, "a page of the program's own style");

#include <QGridLayout>
#include <QProgressBar>
#include <QSlider>

#include "CSheetPages.h"
#include "Public/Style/CKeloStyle.h"

namespace {

QStyle* ProgramStyle() {
    // QWidget::setStyle does not take ownership, so one instance is shared by all the widgets here
    // and is not deleted; it must outlive them. Being a local static, it is made on the first
    // call, when the page is built, not during static initialisation.
    static CKeloStyle* style = new CKeloStyle;
    return style;
}

QProgressBar* SheetProgressBar(QWidget* page, int minimum, int maximum, int value) {
    auto* bar = new QProgressBar(page);
    bar->setStyle(ProgramStyle());
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setTextVisible(false);
    bar->setFixedSize(240, 14);
    return bar;
}

QSlider* StyledSheetSlider(QWidget* page, int value, QSlider::TickPosition ticks) {
    auto* slider = new QSlider(Qt::Horizontal, page);
    slider->setStyle(ProgramStyle());
    slider->setRange(0, 10);
    slider->setValue(value);
    slider->setTickInterval(1);
    slider->setTickPosition(ticks);
    slider->setFixedSize(240, 26);
    return slider;
}

const CSheetPages::Registration kProgramStylePage({
    QStringLiteral("programstyle"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("QProgressBar (0, 50, 100 %)"),
                            {SheetProgressBar(page, 0, 100, 0), SheetProgressBar(page, 0, 100, 50),
                             SheetProgressBar(page, 0, 100, 100)});
        // With 5, 5, 5 the span max - min is zero, so a fill worked out as (value - min) / (max -
        // min) would divide by zero; this bar shows how the style copes. The other bar is filled
        // to 1/3, about 33 %.
        CSheetPages::AddRow(grid, QStringLiteral("QProgressBar (min = max, a third)"),
                            {SheetProgressBar(page, 5, 5, 5), SheetProgressBar(page, 0, 3, 1)});
        CSheetPages::AddRow(grid, QStringLiteral("QSlider (0, 5, 10 of 10)"),
                            {StyledSheetSlider(page, 0, QSlider::NoTicks), StyledSheetSlider(page, 5, QSlider::NoTicks),
                             StyledSheetSlider(page, 10, QSlider::NoTicks)});
        // An interval of 1 over 0 to 10 gives 11 tick positions. The rows with NoTicks set the
        // same interval, but it has no effect there.
        CSheetPages::AddRow(
            grid, QStringLiteral("QSlider (ticks above, below)"),
            {StyledSheetSlider(page, 3, QSlider::TicksAbove), StyledSheetSlider(page, 7, QSlider::TicksBelow)});
    },
    nullptr,
});

}  // namespace
