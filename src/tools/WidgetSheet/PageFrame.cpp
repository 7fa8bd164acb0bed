// Sheet pages: the control panel with an icon under the mouse, and a tab bar
// whose tabs do not all fit, with its menu open. Only the program has them.
#include "Public/GuiVariant.h"

// Stands ahead of the frame's own headers, so a library build reports this message before any
// error those headers might cause.
static_assert(!kKeloLibraryBuild, "pages of the program's own frame");

#include <QGridLayout>
#include <QIcon>
#include <QListWidget>

#include "Frame/CArrowItem.h"
#include "Frame/CControlPanelFrame.h"
#include "CSheetPages.h"
#include "Frame/CTabItem.h"
#include "Frame/CTabScene.h"
#include "Frame/CTabView.h"
#include "CViewStoregeManager.h"
#include "Public/CSingleton.h"

namespace {

const CSheetPages::Registration kControlPanelPage({
    QStringLiteral("controlpanel"),
    [](QWidget* page, QGridLayout* grid) {
        auto* panel = new CControlPanelFrame(page);
        panel->setFixedSize(980, 560);
        CSheetPages::AddRow(grid, QStringLiteral("CControlPanelFrame (Event Search hovered)"), {panel});
    },
    [](QWidget* page) {
        auto* panel = page->findChild<CControlPanelFrame*>();
        // The search goes through all levels below the panel, so the entry is found whichever list
        // holds it and wherever that list sits.
        for (QListWidget* list : panel->findChildren<QListWidget*>()) {
            for (int i = 0; i < list->count(); ++i) {
                // The entry is known by the number stored with it, not by its position or its
                // text; 4 is the one the row's caption calls Event Search. An item without a
                // number gives 0 here and is passed over.
                if (list->item(i)->data(Qt::UserRole).toInt() == 4) {
                    // Emitting the signal stands in for the mouse: Qt sends itemEntered itself
                    // only when a real pointer moves over the item.
                    emit list->itemEntered(list->item(i));
                }
            }
        }
    },
});

const CSheetPages::Registration kTabBarPage({
    QStringLiteral("tabbar"),
    [](QWidget* page, QGridLayout* grid) {
        CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
        auto* scene = new CTabScene(page);
        auto* view = new CTabView(scene, page);
        view->setObjectName(QStringLiteral("sheetTabView"));
        view->setFrameShape(QFrame::NoFrame);
        // These are tab types, used to look up each icon and name. The calls after the loop go by
        // index instead, which runs from 0 to 6 for the seven tabs.
        for (int type : {1, 2, 3, 4, 5, 7, 9}) {
            QIcon icon;
            icon.addFile(registry->GetTabIconByType(type));
            scene->InsertTab(-1, icon, registry->GetTabNameByType(type), type);
        }
        scene->FixTab(0, true);
        scene->SetCurrentIndex(2);
        // Room for five of the seven tabs.
        int width = 32 + 5;
        // The widths are read from the tabs themselves, so the view follows their real size. If
        // each tab were 100 wide, the sum would be 37 + 500 = 537 and the view 557, too narrow for
        // the 700 that seven tabs need. This has to run after the tabs are inserted.
        for (int i = 0; i < 5; ++i) {
            width += static_cast<int>(scene->TabItem(i)->Width());
        }
        view->setFixedSize(width + 20, 42);
        auto* below = new QWidget(page);
        // Room for the menu, which opens below the arrow.
        below->setFixedSize(width + 200, 220);
        CSheetPages::AddRow(grid, QStringLiteral("CTabScene (seven tabs, menu open)"), {view});
        CSheetPages::AddRow(grid, QString(), {below});
    },
    [](QWidget* page) {
        auto* view = page->findChild<CTabView*>(QStringLiteral("sheetTabView"));
        // The view hands back its scene as a plain QGraphicsScene; the cast holds because the view
        // was built with a CTabScene. The arrow's handler is called directly to open the menu,
        // once the view is shown and has its place.
        static_cast<CTabScene*>(view->scene())->OnArrowClicked();
    },
});

}  // namespace
