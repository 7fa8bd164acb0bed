/*
 * Builds the shared form in one call: a tree of fixed width and a page stack in a row, set as the
 * window's content and returned as plain pointers to widgets their parent owns.
 */
#include "ConfigWindowLayout.h"

#include <QHBoxLayout>
#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

namespace {

const int kTreeWidth = 200;

}  // namespace

SConfigWindowLayout BuildConfigWindowLayout(CBaseDialog* window) {
    SConfigWindowLayout layout;
    QWidget* content = new QWidget(window);
    QHBoxLayout* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    layout.tree = new CConfigTreeView(content);
    layout.tree->setObjectName(QStringLiteral("ConfigTreeView"));
    layout.tree->setFixedWidth(kTreeWidth);
    layout.pages = new QStackedWidget(content);
    layout.pages->setObjectName(QStringLiteral("ConfigPageArea"));
    // A blank page takes index 0 and shows until a window selects one of its own, so pages
    // appended later start at index 1.
    layout.pages->addWidget(new QWidget(layout.pages));
    row->addWidget(layout.tree);
    row->addWidget(layout.pages, 1);
    window->SetContentWnd(content);
    return layout;
}

}  // namespace YKConfig
