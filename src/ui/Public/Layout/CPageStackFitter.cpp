#include "Public/Layout/CPageStackFitter.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTreeView>
#include <QWidget>

#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Layout/FixedTextFit.h"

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

// A frame's growth reaches the frames around it only as its own layout
// runs, one event apart: the layouts run now, the innermost first, so what
// the page needs is known at once.
void SettleLayouts(QWidget* page) {
    const QList<QWidget*> inner = page->findChildren<QWidget*>();
    for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
        if (QLayout* layout = (*it)->layout()) {
            layout->activate();
        }
    }
    if (QLayout* layout = page->layout()) {
        layout->activate();
    }
}

// A page on the dialog frame whose bottom bar carries its Apply keeps the
// bar in view: its content scrolls within the page, above the bar, when
// it needs more room than the window's page area has, instead of the whole
// page scrolling the bar away.
const char kContentScrolls[] = "keloContentScrolls";

void ScrollContentAboveBottomBar(QWidget* page) {
    if (page->property(kContentScrolls).toBool()) {
        return;
    }
    auto* content = page->findChild<QWidget*>(QStringLiteral("m_pContentFrame"), Qt::FindDirectChildrenOnly);
    const auto* bar = page->findChild<QWidget*>(QStringLiteral("m_pBottomFrame"), Qt::FindDirectChildrenOnly);
    QLayout* layout = page->layout();
    if (content == nullptr || bar == nullptr || layout == nullptr || !bar->isVisibleTo(page)) {
        return;
    }
    page->setProperty(kContentScrolls, true);
    auto* area = new QScrollArea(page);
    area->setObjectName(QStringLiteral("m_pContentFrameArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QLayoutItem* replaced = layout->replaceWidget(content, area);
    if (replaced == nullptr) {
        delete area;
        return;
    }
    delete replaced;
    // Moving the content under the area takes the focus from a field in it
    // (a refused one among them); it goes back where it was.
    QWidget* focused = QApplication::focusWidget();
    const bool focusInContent = focused != nullptr && content->isAncestorOf(focused);
    area->setWidget(content);
    area->setVisible(true);
    if (focusInContent) {
        focused->setFocus();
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
        ScrollContentAboveBottomBar(current);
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
