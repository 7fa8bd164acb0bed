#ifndef KELO_TOOLS_WIDGETSHEET_CSHEETPAGES_H
#define KELO_TOOLS_WIDGETSHEET_CSHEETPAGES_H

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;

// The pages of the widget sheet. A page file registers itself with a static
// CSheetPages::Registration; the sheet draws the pages in name order.
class CSheetPages {
public:
    struct Page {
        QString name;
        // Fills the page's grid: a caption in column 0, widgets beside it.
        std::function<void(QWidget* page, QGridLayout* grid)> build;
        // Runs once the page is shown (e.g. to raise a hint).
        std::function<void(QWidget* page)> afterShow;
    };

    struct Registration {
        explicit Registration(Page page);
    };

    static const std::vector<Page>& All();
    // Adds a row: the caption and the widgets in the following columns.
    static void AddRow(QGridLayout* grid, const QString& caption, std::initializer_list<QWidget*> widgets);
    // A window (dialog, pop-up, notice) drawn in the page as a plain child.
    template <class Window>
    static Window* Embedded(Window* window) {
        window->setWindowFlags(Qt::Widget);
        return window;
    }

private:
    static std::vector<Page>& Pages();
};

#endif
