#include "Public/Layout/CPageStackFitter.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QBoxLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTreeView>
#include <QWidget>

#include "Public/Layout/WideFormFlow.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Layout/FixedTextFit.h"

#include <algorithm>
#include <utility>
#include <vector>

KELO_WIDGET_NS_BEGIN

namespace {

// A table whose rows are looked at again as they come.
const char kWatched[] = "keloColumnsWatched";
// A table whose page keeps the widths its form gives.
const char kKeepColumns[] = "keloKeepColumnWidths";
// A stack inside a page whose changes of page the fitter follows.
const char kInnerWatched[] = "keloInnerStackWatched";

// Whether a column of the view is narrower than its header text or the
// text of a row it shows: the columns a form gives hold their texts at the
// font it was laid out for, and keep their widths where they still do.
bool ColumnsCutTexts(const QTreeView& view) {
    const QAbstractItemModel* model = view.model();
    const QHeaderView* header = view.header();
    if (model == nullptr) {
        return false;
    }
    const auto stretched = [header](int column) {
        return header->stretchLastSection() && column == header->count() - 1;
    };
    if (!header->isHidden()) {
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            // A stretched last column still holds its own header's text.
            if (header->isSectionHidden(column) || text.trimmed().isEmpty() ||
                CColumnFitter::KeepsWidth(view, column)) {
                continue;
            }
            const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
            // The header elides its text to the label's room its style
            // leaves in the section (a style sheet's padding included).
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(column), header->height());
            option.section = column;
            option.orientation = Qt::Horizontal;
            option.text = text;
            option.textAlignment = header->defaultAlignment();
            option.sortIndicator = sorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
            const int label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
            // A header that draws its labels inset has that much less room.
            const int width = header->fontMetrics().horizontalAdvance(text) +
                              header->property(CHeaderView::kSectionInsetProperty).toInt();
            if (width + margin + (sorted ? mark : 0) > header->sectionSize(column) || width > label) {
                return true;
            }
        }
    }
    const QRect shown = view.viewport()->rect();
    QModelIndex row = view.indexAt(shown.topLeft());
    for (int taken = 0; row.isValid() && taken < 200 && view.visualRect(row).top() <= shown.bottom();
         ++taken, row = view.indexBelow(row)) {
        for (int column = 0; column < model->columnCount(row.parent()); ++column) {
            const QModelIndex cell = row.sibling(row.row(), column);
            if (header->isSectionHidden(column) || stretched(column) || CColumnFitter::KeepsWidth(view, column) ||
                cell.data().toString().trimmed().isEmpty()) {
                continue;
            }
            if (view.sizeHintForIndex(cell).width() > view.visualRect(cell).width()) {
                return true;
            }
        }
    }
    return false;
}

// The page frames' forms give them a small minimum (100 pixels wide) that
// stands in for what their layouts need: below that need the layouts
// squeeze labels and buttons under their texts. Without it the frame
// follows its layout, now and as its texts change.
void ReleaseFrameMinimums(QWidget* page) {
    for (QWidget* frame : page->findChildren<QWidget*>()) {
        const QLayout* layout = frame->layout();
        if (layout == nullptr || frame->minimumWidth() == frame->maximumWidth()) {
            continue;
        }
        const QSize needed = layout->totalMinimumSize();
        if (frame->minimumWidth() > 0 && frame->minimumWidth() < needed.width()) {
            frame->setMinimumWidth(0);
        }
        if (frame->minimumHeight() > 0 && frame->minimumHeight() < needed.height() &&
            frame->minimumHeight() != frame->maximumHeight()) {
            frame->setMinimumHeight(0);
        }
    }
}

// A page on the dialog frame whose bottom bar carries its Apply keeps the
// bar in view: its content scrolls within the page, above the bar, when
// it needs more room than the window's page area has, instead of the whole
// page scrolling the bar away. So does a page whose form closes with a row
// of its own buttons, once it is too tall for the page area: the row leaves
// the form for a bar of its own below the content's scroll.
const char kContentScrolls[] = "keloContentScrolls";

// Whether the item holds push buttons and room between them, and at least
// one button shown.
// Whether the item is room alone: a spacer, or a layout of spacers.
bool OnlyRoom(QLayoutItem* item) {
    if (item->spacerItem() != nullptr) {
        return true;
    }
    QLayout* layout = item->layout();
    if (layout == nullptr) {
        return false;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (!OnlyRoom(layout->itemAt(i))) {
            return false;
        }
    }
    return true;
}

bool OnlyButtons(QLayoutItem* item, bool& anyButton) {
    if (item->spacerItem() != nullptr) {
        return true;
    }
    if (QWidget* widget = item->widget()) {
        if (qobject_cast<QPushButton*>(widget) != nullptr) {
            anyButton = anyButton || !widget->isHidden();
            return true;
        }
        // A frame around the buttons alone is their row too.
        if (QLayout* frame = widget->layout(); frame != nullptr && !widget->isHidden()) {
            for (int i = 0; i < frame->count(); ++i) {
                if (!OnlyButtons(frame->itemAt(i), anyButton)) {
                    return false;
                }
            }
            return true;
        }
        return widget->isHidden();
    }
    if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (!OnlyButtons(layout->itemAt(i), anyButton)) {
                return false;
            }
        }
        return true;
    }
    return false;
}

// Takes the form's closing row of buttons out of its layout, left to
// right; nothing when the form closes otherwise or holds nothing else.
std::vector<QLayoutItem*> TakeButtonRow(QLayout* form) {
    bool anyButton = false;
    if (auto* grid = qobject_cast<QGridLayout*>(form)) {
        int last = -1;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (!OnlyRoom(grid->itemAt(i))) {
                last = std::max(last, row + rows - 1);
            }
        }
        std::vector<std::pair<int, int>> inRow;  // column, index
        bool buttons = true;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (row + rows - 1 < last || (row > last && OnlyRoom(grid->itemAt(i)))) {
                continue;
            }
            if (row != last) {
                return {};
            }
            buttons = OnlyButtons(grid->itemAt(i), anyButton) && buttons;
            inRow.emplace_back(column, i);
        }
        if (!buttons || !anyButton) {
            // A form whose last row is a layout of its own, beside room
            // alone, closes with that layout's row.
            QLayout* inner = nullptr;
            int parts = 0;
            for (const auto& cell : inRow) {
                if (!OnlyRoom(grid->itemAt(cell.second))) {
                    ++parts;
                    inner = grid->itemAt(cell.second)->layout();
                }
            }
            return parts == 1 && inner != nullptr ? TakeButtonRow(inner) : std::vector<QLayoutItem*>{};
        }
        std::sort(inRow.begin(), inRow.end());
        std::vector<QLayoutItem*> items;
        for (const auto& cell : inRow) {
            items.push_back(grid->itemAt(cell.second));
        }
        // Rows of buttons alone just above it close the form with it (a
        // Default beside its Apply).
        for (int above = last - 1; above >= 0; --above) {
            std::vector<std::pair<int, int>> cells;
            bool onlyButtons = true;
            bool shown = false;
            for (int i = 0; i < grid->count() && onlyButtons; ++i) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                if (row > above || row + rows - 1 < above || OnlyRoom(grid->itemAt(i))) {
                    continue;
                }
                onlyButtons = row == above && rows == 1 && OnlyButtons(grid->itemAt(i), shown);
                cells.emplace_back(column, i);
            }
            if (cells.empty()) {
                continue;
            }
            if (!onlyButtons || !shown) {
                break;
            }
            std::sort(cells.begin(), cells.end());
            std::vector<QLayoutItem*> row;
            for (const auto& cell : cells) {
                row.push_back(grid->itemAt(cell.second));
            }
            items.insert(items.begin(), row.begin(), row.end());
            last = above;
        }
        if (last <= 0) {
            return {};
        }
        // Taken by item, as the indexes move with each one taken.
        for (QLayoutItem* item : items) {
            grid->takeAt(grid->indexOf(item));
        }
        return items;
    }
    auto* box = qobject_cast<QBoxLayout*>(form);
    if (box == nullptr || (box->direction() != QBoxLayout::TopToBottom)) {
        return {};
    }
    int last = box->count() - 1;
    while (last >= 0 && OnlyRoom(box->itemAt(last))) {
        --last;
    }
    if (last < 0) {
        return {};
    }
    if (!OnlyButtons(box->itemAt(last), anyButton) || !anyButton) {
        // A form whose last part is a layout of its own closes with that
        // layout's row.
        QLayout* inner = box->itemAt(last)->layout();
        return inner != nullptr ? TakeButtonRow(inner) : std::vector<QLayoutItem*>{};
    }
    if (last == 0) {
        return {};
    }
    return {box->takeAt(last)};
}

// Puts the page's content under a scroll area where it stood, the bar, when
// given, below it; false when the page's layout does not hold the content.
bool ScrollContent(QWidget* page, QWidget* content, QWidget* bar, int room) {
    QLayout* layout = page->layout();
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("m_pContentFrameArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QWidget* placed = area;
    if (bar != nullptr) {
        placed = new QWidget;
        placed->setObjectName(QStringLiteral("m_pContentAndBar"));
        auto* stacked = new QVBoxLayout(placed);
        stacked->setContentsMargins(0, 0, 0, 0);
        stacked->setSpacing(0);
        stacked->addWidget(area, 1);
        stacked->addWidget(bar);
        // The content keeps its width while the page area has it, so only
        // its height scrolls; a wider one scrolls sideways too, the bar
        // staying in view.
        const int needed = content->sizeHint().width() + area->verticalScrollBar()->sizeHint().width();
        const QMargins margins = layout != nullptr ? layout->contentsMargins() : QMargins();
        area->setMinimumWidth(std::min(needed, room - margins.left() - margins.right()));
    }
    QLayoutItem* replaced = layout != nullptr ? layout->replaceWidget(content, placed) : nullptr;
    if (replaced == nullptr) {
        delete placed;
        return false;
    }
    delete replaced;
    // Moving the content under the area takes the focus from a field in it
    // (a refused one among them); it goes back where it was.
    QWidget* focused = QApplication::focusWidget();
    const bool focusInContent = focused != nullptr && content->isAncestorOf(focused);
    area->setWidget(content);
    placed->setVisible(true);
    area->setVisible(true);
    if (focusInContent) {
        focused->setFocus();
    }
    return true;
}

// The row's buttons in a bar of their own, spaced as the form spaced them.
QWidget* ButtonBar(const std::vector<QLayoutItem*>& row, const QLayout& form) {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("m_pButtonRow"));
    auto* buttons = new QHBoxLayout(bar);
    const QMargins margins = form.contentsMargins();
    buttons->setContentsMargins(margins.left(), form.spacing() > 0 ? form.spacing() : 0, margins.right(),
                                margins.bottom());
    for (QLayoutItem* item : row) {
        if (QWidget* widget = item->widget()) {
            buttons->addWidget(widget, 0, item->alignment());
            delete item;
        } else if (QLayout* inner = item->layout()) {
            buttons->addLayout(inner);
        } else {
            buttons->addItem(item);
        }
    }
    return bar;
}

// Whether making room for a scroll bar beside the form would squeeze its
// fields under their texts, the form getting the width it asks for as it is.
bool SqueezedByScrollBar(const QWidget& form, const QSize& room) {
    const int scrollBar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
    const int asked = form.sizeHint().width();
    return asked <= room.width() && asked + scrollBar > room.width();
}

void ScrollContentAboveBottomBar(QWidget* page, const QSize& room, bool tooLarge) {
    if (page->property(kContentScrolls).toBool() || page->layout() == nullptr) {
        return;
    }
    auto* content = page->findChild<QWidget*>(QStringLiteral("m_pContentFrame"), Qt::FindDirectChildrenOnly);
    const auto* bottom = page->findChild<QWidget*>(QStringLiteral("m_pBottomFrame"), Qt::FindDirectChildrenOnly);
    if (content != nullptr && bottom != nullptr && bottom->isVisibleTo(page)) {
        page->setProperty(kContentScrolls, true);
        ScrollContent(page, content, nullptr, room.width());
        return;
    }
    if (!tooLarge) {
        return;
    }
    if (content == nullptr) {
        // A page of a stack within a page, its form laid on itself: the
        // form moves onto a body of its own, which scrolls above the row.
        QLayout* form = page->layout();
        if (SqueezedByScrollBar(*page, room)) {
            return;
        }
        const std::vector<QLayoutItem*> row = TakeButtonRow(form);
        if (row.empty()) {
            return;
        }
        page->setProperty(kContentScrolls, true);
        QWidget* bar = ButtonBar(row, *form);
        auto* body = new QWidget(page);
        body->setObjectName(QStringLiteral("m_pPageBody"));
        body->setLayout(form);
        auto* holder = new QVBoxLayout(page);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(body);
        if (!ScrollContent(page, body, bar, room.width())) {
            delete bar;
        }
        return;
    }
    QLayout* form = content->layout();
    if (form == nullptr || SqueezedByScrollBar(*content, room)) {
        return;
    }
    const std::vector<QLayoutItem*> row = TakeButtonRow(form);
    if (row.empty()) {
        return;
    }
    page->setProperty(kContentScrolls, true);
    QWidget* bar = ButtonBar(row, *form);
    if (!ScrollContent(page, content, bar, room.width())) {
        delete bar;
    }
}

}  // namespace

CPageStackFitter::CPageStackFitter(QStackedWidget* pages) : QObject(pages), m_pages(pages) {
    if (pages == nullptr) {
        return;
    }
    QWidget* holder = pages->parentWidget();
    auto* area = new QScrollArea(holder);
    area->setObjectName(pages->objectName() + QStringLiteral("Area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The pages draw their own background, as they did in the stack.
    area->viewport()->setAutoFillBackground(false);
    area->setSizePolicy(pages->sizePolicy());
    QLayout* layout = holder != nullptr ? holder->layout() : nullptr;
    QLayoutItem* replaced = layout != nullptr ? layout->replaceWidget(pages, area) : nullptr;
    if (replaced == nullptr) {
        area->setGeometry(pages->geometry());
    }
    delete replaced;
    area->setVisible(holder == nullptr || !pages->isHidden());
    area->setWidget(pages);
    m_area = area;
    m_stack = pages;
    pages->installEventFilter(this);
    connect(pages, &QStackedWidget::currentChanged, this, [this] {
        SizeByCurrent();
        FitSoon();
    });
    SizeByCurrent();
    FitSoon();
}

void CPageStackFitter::SizeByCurrent() {
    if (m_pages == nullptr || m_area == nullptr) {
        return;
    }
    // A stack is as large as its largest page; the scroll area sizes it by
    // the page in front alone, and again whenever that page's layout
    // changes what it needs.
    QWidget* current = m_pages->currentWidget();
    if (current != m_watched) {
        if (m_watched != nullptr) {
            m_watched->removeEventFilter(this);
        }
        m_watched = current;
        if (current != nullptr) {
            current->installEventFilter(this);
        }
    }
    QSize needed(0, 0);
    if (current != nullptr) {
        needed = current->minimumSizeHint().expandedTo(current->minimumSize()).expandedTo(QSize(0, 0));
        const QSizePolicy policy = current->sizePolicy();
        if (policy.horizontalPolicy() == QSizePolicy::Ignored && current->minimumWidth() == 0) {
            needed.setWidth(0);
        }
        if (policy.verticalPolicy() == QSizePolicy::Ignored && current->minimumHeight() == 0) {
            needed.setHeight(0);
        }
    }
    m_pages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pages->setMinimumSize(needed);
}

bool CPageStackFitter::eventFilter(QObject* watched, QEvent* event) {
    // A change deep in the page reaches the stack's layout, not the page's.
    // The stack is told by its address alone: its last events come while it
    // is being destroyed, when its guarded pointer must not be read.
    if ((watched == m_watched || watched == m_stack) && event->type() == QEvent::LayoutRequest) {
        SizeByCurrent();
    }
    return QObject::eventFilter(watched, event);
}

void CPageStackFitter::FitSoon() {
    // The window fills a page after making it current: it is measured once
    // its visit is over.
    if (m_pending) {
        return;
    }
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            FitCurrent();
        },
        Qt::QueuedConnection);
}

void CPageStackFitter::FitCurrent() {
    if (m_pages == nullptr) {
        return;
    }
    QWidget* current = m_pages->currentWidget();
    FitPage(current);
    if (current != nullptr) {
        // A page taller than the page area shows its own closing row of
        // buttons below its content's scroll; so do the pages of a stack of
        // its own, which is where such a row then stands: the stack is as
        // tall as its tallest page, shown or not.
        const QSize room = m_area != nullptr ? m_area->maximumViewportSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QSize needed = current->minimumSizeHint();
        // A page too wide for the area breaks its rows of buttons into
        // lines, and then stands its pairs of fields one under the other:
        // a button past the area's edge would wait behind a sideways scroll.
        if (needed.width() > room.width()) {
            const int broken = FlowButtonRowsToRoom(current, room.width());
            if (broken + FoldFieldGridsToRoom(current, room.width()) > 0) {
                needed = current->minimumSizeHint();
            }
        }
        const bool tooLarge = needed.height() > room.height() || needed.width() > room.width();
        ScrollContentAboveBottomBar(current, room, tooLarge);
        if (tooLarge) {
            for (QStackedWidget* inner : current->findChildren<QStackedWidget*>()) {
                if (!inner->isVisibleTo(current)) {
                    continue;
                }
                for (int i = 0; i < inner->count(); ++i) {
                    ScrollContentAboveBottomBar(inner->widget(i), room, true);
                }
            }
            // What moved is laid out again under its scroll.
            FitPage(current);
        }
    }
    // A page with a stack of its own (a channel's pages) brings their pages
    // to the front without the window's stack changing: each is fitted as
    // it comes.
    if (current != nullptr) {
        for (QStackedWidget* inner : current->findChildren<QStackedWidget*>()) {
            if (!inner->property(kInnerWatched).toBool()) {
                inner->setProperty(kInnerWatched, true);
                connect(inner, &QStackedWidget::currentChanged, this, &CPageStackFitter::FitSoon);
            }
        }
    }
    // The fit may have grown what the page needs.
    SizeByCurrent();
}

void CPageStackFitter::SizeByFrontPage(QStackedWidget* stack) {
    const auto sizeByFront = [stack] {
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            const QSizePolicy::Policy policy =
                page == stack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            page->setSizePolicy(policy, policy);
        }
        stack->updateGeometry();
    };
    connect(stack, &QStackedWidget::currentChanged, stack, sizeByFront);
    sizeByFront();
}

void CPageStackFitter::FitPage(QWidget* page) {
    if (page == nullptr) {
        return;
    }
    FitFixedTextsToFont(page);
    FitTextMinimumsToFont(page);
    ReleaseFrameMinimums(page);
    SettleLayouts(page);
    // With the layouts run, the frames of fixed width (and a dialog of fixed
    // width itself) see what their grown texts need.
    FitFixedTextsToFont(page);
    if (const QLayout* layout = page->layout()) {
        const int needed = layout->totalMinimumSize().width();
        if (page->minimumWidth() == page->maximumWidth() && needed > page->maximumWidth()) {
            page->setFixedWidth(needed);
        }
    }
    SettleLayouts(page);
    FitFormTexts(page);
}

int CPageStackFitter::FitFormTexts(QWidget* page) {
    if (page == nullptr) {
        return 0;
    }
    const int grown = FitFixedTextsToFont(page);
    // A tab bar too narrow for its tabs scrolls them rather than eliding
    // their titles.
    for (QTabBar* tabs : page->findChildren<QTabBar*>()) {
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(true);
    }
    for (QTreeView* view : page->findChildren<QTreeView*>()) {
        if (view->property(kKeepColumns).toBool()) {
            continue;
        }
        auto* fitter = view->findChild<CColumnFitter*>(QString(), Qt::FindDirectChildrenOnly);
        if (fitter != nullptr) {
            fitter->FitAll();
        } else if (ColumnsCutTexts(*view)) {
            new CColumnFitter(view);
        } else if (view->model() != nullptr && !view->property(kWatched).toBool()) {
            // Rows that come later (a search's results) may need more room
            // than the columns have: looked at again once they are in.
            view->setProperty(kWatched, true);
            // A model the view owns resets while the view is destroyed: by
            // then it is no longer a tree view, so it is held as an object
            // and only taken as a view once it is still one.
            QPointer<QObject> watched(view);
            const auto again = [watched] {
                if (watched == nullptr) {
                    return;
                }
                QMetaObject::invokeMethod(
                    watched.data(),
                    [watched] {
                        auto* tree = qobject_cast<QTreeView*>(watched.data());
                        if (tree != nullptr &&
                            tree->findChild<CColumnFitter*>(QString(), Qt::FindDirectChildrenOnly) == nullptr &&
                            ColumnsCutTexts(*tree)) {
                            new CColumnFitter(tree);
                        }
                    },
                    Qt::QueuedConnection);
            };
            connect(view->model(), &QAbstractItemModel::rowsInserted, view, again);
            connect(view->model(), &QAbstractItemModel::modelReset, view, again);
        }
    }
    return grown;
}

void CPageStackFitter::KeepColumnWidths(QTreeView* view) {
    if (view != nullptr) {
        view->setProperty(kKeepColumns, true);
    }
}

KELO_WIDGET_NS_END
