#include "Public/Layout/CColumnFitter.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <algorithm>
#include <vector>

KELO_WIDGET_NS_BEGIN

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
        Widen(column, std::max(styled, text.width() + margin + mark));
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
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            FitShownRows();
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
    m_model = model;
    if (model == nullptr) {
        return;
    }
    m_rows = connect(model, &QAbstractItemModel::rowsInserted, this, &CColumnFitter::FitShownRowsSoon);
    m_reset = connect(model, &QAbstractItemModel::modelReset, this, &CColumnFitter::FitAll);
    // A sort brings other rows into view.
    m_layout = connect(model, &QAbstractItemModel::layoutChanged, this, &CColumnFitter::FitShownRowsSoon);
}

void CColumnFitter::Widen(int column, int width) {
    QHeaderView* header = m_view->header();
    const bool stretched = header->stretchLastSection() && column == header->count() - 1;
    if (!stretched && width > header->sectionSize(column)) {
        header->resizeSection(column, width);
    }
}

KELO_WIDGET_NS_END
