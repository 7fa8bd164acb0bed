#include "Public/Layout/CPageStackFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTreeView>

#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"

KELO_WIDGET_NS_BEGIN

namespace {

// A table whose rows are looked at again as they come.
const char kWatched[] = "keloColumnsWatched";
// A table whose page keeps the widths its form gives.
const char kKeepColumns[] = "keloKeepColumnWidths";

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
            if (header->isSectionHidden(column) || stretched(column) || text.trimmed().isEmpty()) {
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
            const int width = header->fontMetrics().horizontalAdvance(text);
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
            if (header->isSectionHidden(column) || stretched(column) || cell.data().toString().trimmed().isEmpty()) {
                continue;
            }
            if (view.sizeHintForIndex(cell).width() > view.visualRect(cell).width()) {
                return true;
            }
        }
    }
    return false;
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
    if (watched == m_watched && event->type() == QEvent::LayoutRequest) {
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
    FitPage(m_pages->currentWidget());
    // The fit may have grown what the page needs.
    SizeByCurrent();
}

void CPageStackFitter::FitPage(QWidget* page) {
    if (page == nullptr) {
        return;
    }
    FitFixedTextsToFont(page);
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
            QPointer<QTreeView> watched(view);
            const auto again = [watched] {
                QMetaObject::invokeMethod(
                    watched,
                    [watched] {
                        if (watched != nullptr &&
                            watched->findChild<CColumnFitter*>(QString(), Qt::FindDirectChildrenOnly) == nullptr &&
                            ColumnsCutTexts(*watched)) {
                            new CColumnFitter(watched);
                        }
                    },
                    Qt::QueuedConnection);
            };
            connect(view->model(), &QAbstractItemModel::rowsInserted, view, again);
            connect(view->model(), &QAbstractItemModel::modelReset, view, again);
        }
    }
}

void CPageStackFitter::KeepColumnWidths(QTreeView* view) {
    if (view != nullptr) {
        view->setProperty(kKeepColumns, true);
    }
}

KELO_WIDGET_NS_END
