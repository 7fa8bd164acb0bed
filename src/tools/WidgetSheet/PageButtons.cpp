// Sheet page: the buttons both builds have.
#include <QGridLayout>
#include <QPixmap>

#include "CSheetPages.h"
#include "Public/Button/CDelayButton.h"
#include "Public/Button/CIconButton.h"
#include "Public/Button/CPushButton.h"
#include "Public/Button/CRadioButton.h"
#include "Public/Button/CRankButton.h"

using namespace KELO_GUI_NS;

namespace {

// Constructing this static only stores the page; the widgets are made later, when the sheet calls
// the build function with a page and its grid.
const CSheetPages::Registration kButtonsPage({
    QStringLiteral("buttons"),
    [](QWidget* page, QGridLayout* grid) {
        auto* disabled = new CPushButton(QStringLiteral("Disabled"), page);
        disabled->setEnabled(false);
        CSheetPages::AddRow(grid, QStringLiteral("CPushButton"),
                            {new CPushButton(QStringLiteral("Confirm"), page), disabled});
        auto* delay = new CDelayButton(QStringLiteral("Delay"), page);
        auto* checked = new CDelayButton(QStringLiteral("Checked"), page);
        // The order matters: a Qt button that is not checkable ignores setChecked(true).
        checked->setCheckable(true);
        checked->setChecked(true);
        CSheetPages::AddRow(grid, QStringLiteral("CDelayButton"), {delay, checked});
        auto* icon = new CIconButton(page);
        icon->SetPixmap(QPixmap(QStringLiteral(":/images/public/lineEdit/EditClear.png")));
        icon->setFixedSize(24, 24);
        // Has the same picture and size as the icon beside it, so the row shows only what
        // auto-hide and the 0.35 opacity change.
        auto* faded = new CIconButton(page);
        faded->SetPixmap(QPixmap(QStringLiteral(":/images/public/lineEdit/EditClear.png")));
        faded->SetAutoHide(true);
        faded->SetIconOpacity(0.35f);
        faded->setFixedSize(24, 24);
        CSheetPages::AddRow(grid, QStringLiteral("CIconButton (opaque, faded)"), {icon, faded});
        // AddRow starts a new row on every call, so ranks 1 to 3 stand below one another, each
        // with its number in the caption.
        for (unsigned int rank = 1; rank <= 3; ++rank) {
            auto* ranks = new CRankButton(page);
            ranks->SetRank(rank);
            ranks->setFixedSize(210, 26);
            CSheetPages::AddRow(grid, QStringLiteral("CRankButton rank %1").arg(rank), {ranks});
        }
        auto* radio = new CRadioButton(QStringLiteral("Radio"), page);
        radio->setChecked(true);
        CSheetPages::AddRow(grid, QStringLiteral("CRadioButton"), {radio});
    },
    nullptr,
});

}  // namespace
