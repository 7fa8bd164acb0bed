/*
 * Collects the pages that static registrations hand in and gives them out sorted by name, with a
 * helper that appends captioned rows to a page's grid.
 */
#include "CSheetPages.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

CSheetPages::Registration::Registration(Page page) { Pages().push_back(std::move(page)); }

std::vector<CSheetPages::Page>& CSheetPages::Pages() {
    // Built on first use, because registrations in other files may run before this file's own
    // statics exist.
    static std::vector<Page> pages;
    return pages;
}

const std::vector<CSheetPages::Page>& CSheetPages::All() {
    std::vector<Page>& pages = Pages();
    std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.name < b.name; });
    return pages;
}

void CSheetPages::AddRow(QGridLayout* grid, const QString& caption, std::initializer_list<QWidget*> widgets) {
    // An empty QGridLayout already counts one row, so the first row added lands on row 1 and row 0
    // stays empty.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    int column = 1;
    for (QWidget* widget : widgets) {
        grid->addWidget(widget, row, column++);
    }
}
