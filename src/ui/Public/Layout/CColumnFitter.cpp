#include "Public/Layout/CColumnFitter.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <algorithm>
#include <new>
#include <vector>

#include "Public/Table/CHeaderView.h"

KELO_WIDGET_NS_BEGIN

namespace {

// The columns of a view whose widths stand.
const char kKeptColumns[] = "keloKeptColumns";
const char kLastGrowsToCells[] = "keloLastGrowsToCells";

}  // namespace

void CColumnFitter::FitArrivedRows(QTreeView* view) {
    if (view == nullptr) {
        return;
    }
    auto* fitter = view->findChild<CColumnFitter*>(QString(), Qt::FindDirectChildrenOnly);
    if (fitter == nullptr) {
        fitter = new (std::nothrow) CColumnFitter(view);
    }
    if (fitter != nullptr) {
        fitter->FitAll();
    }
}

void CColumnFitter::KeepWidth(QTreeView* view, int column) {
    if (view == nullptr) {
        return;
    }
    QVariantList kept = view->property(kKeptColumns).toList();
    if (!kept.contains(column)) {
        kept.append(column);
        view->setProperty(kKeptColumns, kept);
    }
    QHeaderView* header = view->header();
    // An elided text would be cut to one line before it could wrap.
    header->setTextElideMode(Qt::ElideNone);
    header->setDefaultAlignment(header->defaultAlignment() | Qt::Alignment(QFlag(Qt::TextWordWrap)));
    // The header's height is measured again, for the wrapped lines.
    header->headerDataChanged(Qt::Horizontal, column, column);
}

bool CColumnFitter::KeepsWidth(const QTreeView& view, int column) {
    return view.property(kKeptColumns).toList().contains(column);
}

void CColumnFitter::GrowLastToCells(QTreeView* view) {
    if (view == nullptr) {
        return;
    }
    view->setProperty(kLastGrowsToCells, true);
    if (auto* fitter = view->findChild<CColumnFitter*>(QString(), Qt::FindDirectChildrenOnly)) {
        fitter->FitAll();
    }
}

CColumnFitter::CColumnFitter(QTreeView* view) : QObject(view), m_view(view) {
    view->installEventFilter(this);
    FitAll();
}

bool CColumnFitter::eventFilter(QObject* watched, QEvent* event) {
    // Only the view is watched; the guarded pointer is not read here, as the
    // view's last events come while it is being destroyed.
    if (event->type() == QEvent::Show) {
        FitShownRowsSoon();
    }
    return QObject::eventFilter(watched, event);
}

void CColumnFitter::FitAll() {
    if (m_view == nullptr) {
        return;
    }
    Follow(m_view->model());
    if (m_model == nullptr) {
        return;
    }
    QHeaderView* header = m_view->header();
    header->ensurePolished();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // Measured by the header's style, so a style sheet's font and
        // padding for the sections count.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = column;
        option.text = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        option.orientation = Qt::Horizontal;
        if (header->isSortIndicatorShown()) {
            option.sortIndicator = QStyleOptionHeader::SortDown;
        }
        const QSize text = header->fontMetrics().size(0, option.text);
        const int styled = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, text, header).width();
        // A header that paints its own sections takes the margins on both
        // sides and, where the operator may sort, the sort mark.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int mark = header->isSortIndicatorShown()
                             ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header)
                             : 0;
        // A header that draws its labels inset (the tables' own) needs that
        // much more; its own hint counts what it paints around the text.
        const int inset = header->property(CHeaderView::kSectionInsetProperty).toInt();
        const int needed = std::max({styled, text.width() + margin + mark + inset, header->sectionSizeHint(column)});
        if (header->stretchLastSection() && column == header->count() - 1 && !KeepsWidth(*m_view, column)) {
            // The last column takes the rest of the view, but no less than
            // its header's text: a view too narrow for it then scrolls.
            if (needed > header->sectionSize(column)) {
                header->resizeSection(column, needed);
            }
            continue;
        }
        Widen(column, needed);
    }
    FitShownRows();
}

void CColumnFitter::FitShownRowsSoon() {
    // A burst of rows is measured once, when the burst is over, and only
    // the rows the view shows: the rest are measured as they are scrolled to
    // (a window that shows them again asks through FitAll).
    if (m_pending) {
        return;
    }
    m_pending = true;
    // The headers are measured again too: a window that sets its columns'
    // widths as its results come would cut them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            FitAll();
        },
        Qt::QueuedConnection);
}

void CColumnFitter::FitShownRows() {
    if (m_view == nullptr || m_model == nullptr || m_view->model() != m_model) {
        return;
    }
    const QRect shown = m_view->viewport()->rect();
    QModelIndex row = m_view->indexAt(shown.topLeft());
    if (!row.isValid()) {
        row = m_model->index(0, 0);
    }
    std::vector<int> widest(static_cast<size_t>(m_model->columnCount()), 0);
    for (int taken = 0; row.isValid() && taken < kMostRowsShown; ++taken, row = m_view->indexBelow(row)) {
        if (m_view->visualRect(row).top() > shown.bottom()) {
            break;
        }
        for (int column = 0; column < m_model->columnCount(row.parent()) && column < static_cast<int>(widest.size());
             ++column) {
            const QModelIndex cell = row.sibling(row.row(), column);
            widest[static_cast<size_t>(column)] =
                std::max(widest[static_cast<size_t>(column)], m_view->sizeHintForIndex(cell).width());
        }
    }
    for (size_t column = 0; column < widest.size(); ++column) {
        Widen(static_cast<int>(column), widest[column]);
    }
}

void CColumnFitter::Follow(QAbstractItemModel* model) {
    if (model == m_model) {
        return;
    }
    disconnect(m_rows);
    disconnect(m_reset);
    disconnect(m_layout);
    disconnect(m_data);
    m_model = model;
    if (model == nullptr) {
        return;
    }
    m_rows = connect(model, &QAbstractItemModel::rowsInserted, this, &CColumnFitter::FitShownRowsSoon);
    m_reset = connect(model, &QAbstractItemModel::modelReset, this, &CColumnFitter::FitAll);
    // A sort brings other rows into view.
    m_layout = connect(model, &QAbstractItemModel::layoutChanged, this, &CColumnFitter::FitShownRowsSoon);
    // A row's state may change to a longer text ("Downloading").
    m_data = connect(model, &QAbstractItemModel::dataChanged, this, &CColumnFitter::FitShownRowsSoon);
}

void CColumnFitter::Widen(int column, int width) {
    if (KeepsWidth(*m_view, column)) {
        return;
    }
    QHeaderView* header = m_view->header();
    const bool stretched =
        header->stretchLastSection() && column == header->count() - 1 && !m_view->property(kLastGrowsToCells).toBool();
    if (!stretched && width > header->sectionSize(column)) {
        header->resizeSection(column, width);
    }
}

KELO_WIDGET_NS_END
