#include "Public/Layout/WideFormFlow.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

KELO_WIDGET_NS_BEGIN

namespace {

// The layout that holds a broken row's lines, in the row's place.
const char kRowLines[] = "keloButtonLines";

// The spacing the form gives when it leaves it to the style and the style
// names none.
constexpr int kRowDefaultSpacing = 6;

// The row's buttons lie at [first, end): a left-to-right layout of push
// buttons, room alone before and after them, two of them shown at least.
bool IsButtonRow(const QBoxLayout& row, int* first, int* end) {
    if (row.direction() != QBoxLayout::LeftToRight) {
        return false;
    }
    const int count = row.count();
    int i = 0;
    while (i < count && row.itemAt(i)->spacerItem() != nullptr) {
        ++i;
    }
    *first = i;
    int shown = 0;
    for (; i < count; ++i) {
        const QWidget* widget = row.itemAt(i)->widget();
        if (qobject_cast<const QPushButton*>(widget) == nullptr) {
            break;
        }
        shown += widget->isHidden() ? 0 : 1;
    }
    *end = i;
    while (i < count && row.itemAt(i)->spacerItem() != nullptr) {
        ++i;
    }
    return i == count && shown >= 2;
}

int RowSpacing(int spacing) { return spacing >= 0 ? spacing : kRowDefaultSpacing; }

// The gap between the lines: the one the form keeps between its rows.
int RowLineSpacing(const QBoxLayout& row) {
    if (const auto* grid = qobject_cast<const QGridLayout*>(row.parent())) {
        return RowSpacing(grid->verticalSpacing());
    }
    if (const auto* box = qobject_cast<const QBoxLayout*>(row.parent())) {
        if (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop) {
            return RowSpacing(box->spacing());
        }
    }
    return RowSpacing(row.spacing());
}

QBoxLayout* RowLinesOf(const QBoxLayout& row, int* index) {
    for (int i = 0; i < row.count(); ++i) {
        auto* lines = qobject_cast<QBoxLayout*>(row.itemAt(i)->layout());
        if (lines != nullptr && lines->objectName() == QLatin1String(kRowLines)) {
            *index = i;
            return lines;
        }
    }
    return nullptr;
}

// Puts the buttons of a broken row back where its lines stand.
void JoinRow(QBoxLayout* row) {
    int at = 0;
    QBoxLayout* lines = RowLinesOf(*row, &at);
    if (lines == nullptr) {
        return;
    }
    std::vector<QWidget*> buttons;
    for (int l = 0; l < lines->count(); ++l) {
        const QLayout* line = lines->itemAt(l)->layout();
        for (int i = 0; line != nullptr && i < line->count(); ++i) {
            if (QWidget* button = line->itemAt(i)->widget()) {
                buttons.push_back(button);
            }
        }
    }
    delete row->takeAt(at);
    for (QWidget* button : buttons) {
        row->insertWidget(at++, button);
    }
}

// Breaks the row's buttons into lines no wider than `widest`; a line holds
// one button at least.
void BreakRow(QBoxLayout* row, int first, int end, int widest) {
    const int spacing = RowSpacing(row->spacing());
    const bool leading = first > 0;
    std::vector<std::pair<QWidget*, int>> buttons;  // button, width (-1 hidden)
    for (int i = first; i < end; ++i) {
        QLayoutItem* item = row->itemAt(i);
        buttons.emplace_back(item->widget(), item->isEmpty() ? -1 : item->minimumSize().width());
    }
    for (int i = first; i < end; ++i) {
        delete row->takeAt(first);
    }
    auto* lines = new QVBoxLayout;
    lines->setObjectName(QLatin1String(kRowLines));
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(RowLineSpacing(*row));
    row->insertLayout(first, lines);
    QHBoxLayout* line = nullptr;
    int used = 0;
    const auto close = [&line, leading] {
        // Room after the buttons, unless the row kept them to its end.
        if (line != nullptr && !leading) {
            line->addStretch();
        }
    };
    for (const auto& [button, width] : buttons) {
        if (line == nullptr || (width >= 0 && used > 0 && used + spacing + width > widest)) {
            close();
            line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(spacing);
            lines->addLayout(line);
            if (leading) {
                line->addStretch();
            }
            used = 0;
        }
        line->addWidget(button);
        if (width >= 0) {
            used += (used > 0 ? spacing : 0) + width;
        }
    }
    close();
}

// An item of a grid where it stands.
struct SGridCell {
    QLayoutItem* item;
    int row;
    int column;
    int rows;
    int columns;
};

std::vector<SGridCell> GridCells(const QGridLayout& grid) {
    std::vector<SGridCell> cells;
    for (int i = 0; i < grid.count(); ++i) {
        SGridCell cell{grid.itemAt(i), 0, 0, 0, 0};
        grid.getItemPosition(i, &cell.row, &cell.column, &cell.rows, &cell.columns);
        cells.push_back(cell);
    }
    return cells;
}

// The columns the grid's items other than room take.
int FieldColumns(const std::vector<SGridCell>& cells) {
    int used = 0;
    for (const SGridCell& cell : cells) {
        if (cell.item->spacerItem() == nullptr) {
            used = std::max(used, cell.column + cell.columns);
        }
    }
    return used;
}

// Whether the grid sets labelled fields side by side: a row holds a label
// in its first column and another in its third.
bool PairsSideBySide(const std::vector<SGridCell>& cells) {
    std::vector<int> first;
    std::vector<int> third;
    for (const SGridCell& cell : cells) {
        if (qobject_cast<const QLabel*>(cell.item->widget()) == nullptr) {
            continue;
        }
        if (cell.column == 0) {
            first.push_back(cell.row);
        } else if (cell.column == 2) {
            third.push_back(cell.row);
        }
    }
    for (int row : third) {
        if (std::find(first.begin(), first.end(), row) != first.end()) {
            return true;
        }
    }
    return false;
}

void PlaceCells(QGridLayout* grid, const std::vector<SGridCell>& cells) {
    while (grid->count() > 0) {
        grid->takeAt(0);
    }
    for (const SGridCell& cell : cells) {
        grid->addItem(cell.item, cell.row, cell.column, cell.rows, cell.columns, cell.item->alignment());
    }
}

// Pair p of a row goes to the row's p-th line, in the first two columns;
// room right of the fields stays right of the first line.
std::vector<SGridCell> FoldedCells(const std::vector<SGridCell>& cells, int fieldColumns) {
    const int pairs = (fieldColumns + 1) / 2;
    std::vector<SGridCell> folded;
    for (SGridCell cell : cells) {
        if (cell.column >= fieldColumns) {
            cell = {cell.item, cell.row * pairs, 2, cell.rows * pairs, 1};
        } else {
            const int pair = cell.column / 2;
            const int column = cell.column - 2 * pair;
            cell = {cell.item, cell.row * pairs + pair, column, (cell.rows - 1) * pairs + 1,
                    std::min(cell.columns, 2 - column)};
        }
        folded.push_back(cell);
    }
    return folded;
}

int PageNeededWidth(QWidget* page) {
    SettleLayouts(page);
    return page->minimumSizeHint().width();
}

}  // namespace

void SettleLayouts(QWidget* root) {
    const QList<QWidget*> inner = root->findChildren<QWidget*>();
    for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
        if (QLayout* layout = (*it)->layout()) {
            layout->activate();
        }
    }
    if (QLayout* layout = root->layout()) {
        layout->activate();
    }
}

int FlowButtonRowsToRoom(QWidget* page, int room) {
    if (page == nullptr) {
        return 0;
    }
    for (QBoxLayout* lines : page->findChildren<QBoxLayout*>(QLatin1String(kRowLines))) {
        if (auto* row = qobject_cast<QBoxLayout*>(lines->parent())) {
            JoinRow(row);
        }
    }
    int needed = PageNeededWidth(page);
    int broken = 0;
    bool narrowed = true;
    while (needed > room && narrowed) {
        narrowed = false;
        std::vector<QBoxLayout*> rows;
        for (QBoxLayout* row : page->findChildren<QBoxLayout*>()) {
            const QWidget* holder = row->parentWidget();
            int first = 0;
            int end = 0;
            if (holder != nullptr && (holder == page || holder->isVisibleTo(page)) && IsButtonRow(*row, &first, &end)) {
                rows.push_back(row);
            }
        }
        // The widest row is the likeliest to set the page's width.
        std::stable_sort(rows.begin(), rows.end(), [](const QBoxLayout* a, const QBoxLayout* b) {
            return a->minimumSize().width() > b->minimumSize().width();
        });
        for (QBoxLayout* row : rows) {
            int first = 0;
            int end = 0;
            IsButtonRow(*row, &first, &end);
            int buttons = 0;
            int shown = 0;
            for (int i = first; i < end; ++i) {
                if (!row->itemAt(i)->isEmpty()) {
                    buttons += row->itemAt(i)->minimumSize().width();
                    ++shown;
                }
            }
            const int block = buttons + RowSpacing(row->spacing()) * (shown - 1);
            BreakRow(row, first, end, block - (needed - room));
            const int now = PageNeededWidth(page);
            if (now < needed) {
                needed = now;
                ++broken;
                narrowed = true;
                break;
            }
            JoinRow(row);
            PageNeededWidth(page);
        }
    }
    return broken;
}

int FoldFieldGridsToRoom(QWidget* page, int room) {
    if (page == nullptr) {
        return 0;
    }
    int needed = PageNeededWidth(page);
    int folded = 0;
    bool narrowed = true;
    while (needed > room && narrowed) {
        narrowed = false;
        std::vector<QGridLayout*> grids;
        for (QGridLayout* grid : page->findChildren<QGridLayout*>()) {
            const QWidget* holder = grid->parentWidget();
            const std::vector<SGridCell> cells = GridCells(*grid);
            if (holder != nullptr && holder->property(kPairsMayStandInOneColumn).toBool() &&
                (holder == page || holder->isVisibleTo(page)) && FieldColumns(cells) >= 4 && PairsSideBySide(cells)) {
                grids.push_back(grid);
            }
        }
        std::stable_sort(grids.begin(), grids.end(), [](const QGridLayout* a, const QGridLayout* b) {
            return a->minimumSize().width() > b->minimumSize().width();
        });
        for (QGridLayout* grid : grids) {
            const std::vector<SGridCell> cells = GridCells(*grid);
            std::vector<SGridCell> foldedCells = FoldedCells(cells, FieldColumns(cells));
            // The room the page gives beyond the pairs goes right of them,
            // as it went right of the fields beside them.
            auto* beyond = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
            foldedCells.push_back({beyond, 0, 2, 1, 1});
            PlaceCells(grid, foldedCells);
            const int now = PageNeededWidth(page);
            if (now < needed) {
                needed = now;
                ++folded;
                narrowed = true;
                break;
            }
            PlaceCells(grid, cells);
            delete beyond;
            PageNeededWidth(page);
        }
    }
    return folded;
}

KELO_WIDGET_NS_END
