/*
 * Builds a submenu of three entries and ties their actions to the menu's own signals, so a
 * listener never needs the actions.
 */
#include "playback/CTagMenu.h"

#include <QAction>
#include <QIcon>

CTagMenu::CTagMenu(QWidget* parent) : QMenu(parent) {
    setTitle(tr("Tag Control"));
    setIcon(QIcon(":/images/Playback/ShowTagToolBar.png"));
    QAction* add = addAction(QIcon(":/images/MainView/Preview/QuickAddTag.png"), tr("Add Default Tag"));
    QAction* custom = addAction(QIcon(":/images/MainView/Preview/CustomAddTag.png"), tr("Add Customized Tag"));
    QAction* edit = addAction(QIcon(":/images/Playback/See.png"), tr("Edit Tag"));
    // Signal to signal: the checked flag of triggered is dropped, as the target takes no argument.
    connect(add, &QAction::triggered, this, &CTagMenu::SignalDefaultAddTag);
    connect(custom, &QAction::triggered, this, &CTagMenu::SignalCustomAddTag);
    connect(edit, &QAction::triggered, this, &CTagMenu::SignalEditTag);
}
