// Sheet page: the sound button's pop-up and the widgets drawn over video.
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include "CCameraPictures.h"
#include "CSheetPages.h"
#include "Public/Overlay/CLabel.h"
#include "Public/Overlay/CSpeedLabel.h"
#include "Public/Overlay/CTextFrame.h"
#include "Public/Volume/CVolumeButton.h"
#include "Public/Volume/CVolumeWidget.h"

using namespace KELO_GUI_NS;

namespace {

// Builds one page of the sheet: a registration object at namespace scope hands over a page name
// and a build callback, which fills the grid row by row with widgets parented to the page. This
// helper makes the volume pop-up in a given state; the callback adds it twice, then a text frame
// laid over a still picture, then two labels. No second callback is passed, so the widgets stay as
// built.
CVolumeWidget* Volume(QWidget* page, bool open, int value) {
    auto* popup = CSheetPages::Embedded(new CVolumeWidget(page));
    popup->SetIcon(QIcon(QStringLiteral(":/images/Player/Cif.png")));
    popup->SetVolumeSliderEnable(open);
    popup->SetVolumeValue(value);
    return popup;
}

const CSheetPages::Registration kOverlaysPage({
    QStringLiteral("overlays"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CVolumeWidget (open, sound closed)"),
                            {Volume(page, true, 0x7FFF), Volume(page, false, 20000)});

        auto* video = new QLabel(page);
        video->setPixmap(QPixmap::fromImage(CCameraPictures::Picture(2, QStringLiteral("Parking"), 480, 270)));
        video->setFixedSize(480, 270);
        // The frame is a child of the picture label, so its geometry counts from the picture's
        // corner: y 200 plus height 30 ends at 230, inside the 270 pixel height. Only the label
        // goes into the grid.
        auto* box = CSheetPages::Embedded(new CTextFrame(video));
        box->SetShowText(QStringLiteral("Parking North"));
        box->setGeometry(40, 200, 150, 30);
        box->show();
        CSheetPages::AddRow(grid, QStringLiteral("CTextFrame over a camera picture"), {video});

        // Qt::Widget keeps the label an ordinary child of the page instead of a window of its own.
        auto* speed = new CSpeedLabel(page, Qt::Widget);
        speed->setObjectName(QStringLiteral("m_pSpeedLabel"));
        speed->setStyleSheet(QStringLiteral("background-color: rgb(20, 20, 20); color: rgb(255, 255, 255);"));
        speed->setAlignment(Qt::AlignCenter);
        speed->setText(QStringLiteral("x2"));
        speed->setFixedSize(108, 44);
        auto* label = new CLabel(page);
        label->setText(QStringLiteral("Version 1.02.03.02 (double-click)"));
        CSheetPages::AddRow(grid, QStringLiteral("CSpeedLabel, CLabel"), {speed, label});
    },
    nullptr,
});

}  // namespace
