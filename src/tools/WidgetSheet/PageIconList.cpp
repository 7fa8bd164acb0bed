// Sheet page: the control panel's icon list and the photo strip, which only
// the program has.
#include "Public/GuiVariant.h"

static_assert(!kKeloLibraryBuild, "a page of the program's own widgets");

#include <QGridLayout>
#include <QIcon>
#include <QPixmap>

#include "CCameraPictures.h"
#include "CSheetPages.h"
#include "Public/ListWidget/CListWidget.h"
#include "Public/ListWidget/CPhotoBrowser.h"
#include "Public/ListWidget/CTransparentLabel.h"

namespace {

const CSheetPages::Registration kIconListPage({
    QStringLiteral("iconlist"),
    [](QWidget* page, QGridLayout* grid) {
        auto* list = new CListWidget(page);
        list->setViewMode(QListView::IconMode);
        list->setIconSize(QSize(48, 48));
        // Four cells of 96 pixels take 384 of the list's 420, so the four items fit side by side
        // in one row.
        list->setGridSize(QSize(96, 84));
        list->setFixedSize(420, 110);
        const char* names[] = {"Preview", "Playback", "E-map", "Event"};
        for (int i = 0; i < 4; ++i) {
            // Giving the list as parent both appends the item and makes the list its owner. The
            // picture is painted at 96 by 96, and the icon scales it down to the 48 by 48 set
            // above.
            auto* item = new QListWidgetItem(
                QIcon(QPixmap::fromImage(CCameraPictures::Picture(i, QString::fromLatin1(names[i]), 96, 96))),
                QString::fromLatin1(names[i]), list);
            item->setBackground(QColor(47, 127, 192));
        }
        // Row 1 is \"Playback\", as the caption says. It is selected after the loop because item()
        // returns null for a row that does not exist yet.
        list->item(1)->setSelected(true);
        CSheetPages::AddRow(grid, QStringLiteral("CListWidget (Playback selected)"), {list});

        auto* strip = new CPhotoBrowser(page);
        strip->setFixedWidth(300);
        for (int i = 0; i < 6; ++i) {
            // Pictures count from 0 and names from 1, so picture 0 is \"Cam 1\" and picture 1 is
            // \"Cam 2\", the name used for the strip's label below. No size is passed, so each
            // photo is painted at 640 by 360.
            strip->AddPhoto(QPixmap::fromImage(CCameraPictures::Picture(i, QStringLiteral("Cam %1").arg(i + 1))));
        }
        strip->SetLabelText(QStringLiteral("Cam 2"));
        // Embedded so that the label takes its place in the grid beside the strip. It repeats the
        // strip's label text, so the two can be compared in one row.
        auto* caption = CSheetPages::Embedded(new CTransparentLabel(page));
        caption->setText(QStringLiteral("Cam 2"));
        caption->setFixedSize(110, 22);
        CSheetPages::AddRow(grid, QStringLiteral("CPhotoBrowser, CTransparentLabel"), {strip, caption});
    },
    nullptr,
});

}  // namespace
