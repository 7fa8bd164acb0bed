// Sheet page: the program's own sliders, the video position slider (mouse
// on and off) and the playback speed slider with its labels.
#include "Public/GuiVariant.h"

// Registers a page that shows two kinds of slider in fixed states, and stops the build if it is
// compiled for the library. Each slider is a child of the page, and its state is set in the build
// callback, with no later step.
static_assert(!kKeloLibraryBuild, "a page of the program's own sliders");

#include <QGridLayout>

#include "CSheetPages.h"
#include "Public/Slider/CIntervalSlider.h"
#include "Public/Slider/CVideoSlider.h"

using namespace KELO_GUI_NS;

namespace {

CVideoSlider* SheetVideoSlider(QWidget* page, int value, bool mouse) {
    auto* slider = new CVideoSlider(page);
    slider->setRange(0, 1000);
    slider->setValue(value);
    // Both sliders differ in this flag and in their value, so the row shows the two mouse settings
    // side by side.
    slider->setMouseRespond(mouse);
    slider->setFixedWidth(320);
    return slider;
}

const CSheetPages::Registration kProgramSlidersPage({
    QStringLiteral("programsliders"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CVideoSlider (mouse on, off)"),
                            {SheetVideoSlider(page, 420, true), SheetVideoSlider(page, 150, false)});
        auto* speed = new CIntervalSlider(page);
        speed->setFixedWidth(320);
        speed->Reset();
        auto* fast = new CIntervalSlider(page);
        fast->setFixedWidth(320);
        CSheetPages::AddRow(grid, QStringLiteral("CIntervalSlider (1x, 4x)"), {speed, fast});
        // The value goes to the inner slider, not to the CIntervalSlider itself; the caption gives
        // 80 as 4x and the Reset() state of the other as 1x.
        fast->GetSlider()->setValue(80);
    },
    nullptr,
});

}  // namespace
