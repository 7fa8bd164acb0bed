#include "CConfigTreeView.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QToolTip>

#include <algorithm>
#include <new>

#include "CConfigTreeModel.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

CConfigTreeView::CConfigTreeView(QWidget* parent) : CMainTreeView(parent), m_pModel(new CConfigTreeModel(this)) {
    setModel(m_pModel);
    setLocale(CSingleton<ConfigFileManager>::Instance()->GetConfigLocale());
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A stretched column would be the tree's width and elide every name
    // longer than that; the column follows the names instead.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QTreeView::expanded, this, &CConfigTreeView::FitColumnSoon);
    connect(this, &QTreeView::collapsed, this, &CConfigTreeView::FitColumnSoon);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CConfigTreeView::FitColumnSoon);
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CConfigTreeView::FitColumnSoon);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CConfigTreeView::FitColumnSoon);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CConfigTreeView::FitColumnSoon);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, &CConfigTreeView::FitColumnSoon);
    m_pLoadingLabel = new (std::nothrow) QLabel(this);
    if (m_pLoadingLabel == nullptr) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YKConfig memory not enough!");
        return;
    }
    auto* movie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    m_pLoadingLabel->setMovie(movie);
    movie->start();
    m_pLoadingLabel->setAlignment(Qt::AlignCenter);
    m_pLoadingLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pLoadingLabel->hide();
}

CConfigTreeView::~CConfigTreeView() {
    // The view goes before its model: nothing may ask the model for rows
    // while the base classes come down.
    setModel(nullptr);
    delete m_pModel;
}

bool CConfigTreeView::SetConfigTreeType(int treeType) {
    m_pModel->GetConfigLists(treeType);
    reset();
    AutoExpandFirstItem();
    return true;
}

bool CConfigTreeView::HideTreeItemByID(int id, int groupId) {
    m_pModel->HideTreeItemByID(id, groupId);
    return true;
}

bool CConfigTreeView::ShowOnlyOneItem(int id, int groupId) {
    const bool kept = m_pModel->ShowOnlyOneItem(id, groupId);
    AutoExpandFirstItem();
    return kept;
}

bool CConfigTreeView::ChangeTreeItemNameByID(int id, int groupId, const QString& text) {
    return m_pModel->ChangeTreeItemNameByID(id, groupId, text);
}

void CConfigTreeView::EmitCurrent() {
    // With no current row the invisible root answers, which holds nothing:
    // an empty tree reports (0, 0).
    const QModelIndex current = currentIndex();
    CTreeViewItem* item = m_pModel->GetItem(current);
    emit TreeItemClicked(item->data(0, Qt::UserRole).toInt(), item->data(1, Qt::UserRole).toInt());
}

void CConfigTreeView::AutoExpandFirstItem() {
    QModelIndex first = m_pModel->index(0, 0, QModelIndex());
    if (first.isValid()) {
        expand(first);
        const QModelIndex page = m_pModel->index(0, 0, first);
        if (page.isValid()) {
            first = page;
        }
    }
    setCurrentIndex(first);
    EmitCurrent();
}

void CConfigTreeView::ItemChanged(QModelIndex& current, QModelIndex& previous) {
    // A group is a heading: selecting it selects its first page.
    const QModelIndex page = m_pModel->index(0, 0, current);
    if (page.isValid()) {
        current = page;
        setCurrentIndex(current);
    }
    if (current == previous) {
        return;
    }
    if (m_autoCollapse != 0) {
        SetOnlyIndexExpand(current);
    }
    EmitCurrent();
}

void CConfigTreeView::SetOnlyIndexExpand(const QModelIndex& index) {
    for (QModelIndex open = index; open.isValid(); open = open.parent()) {
        const QModelIndex parent = open.parent();
        const int siblings = m_pModel->rowCount(parent);
        for (int row = 0; row < siblings; ++row) {
            if (row != open.row()) {
                collapse(m_pModel->index(row, 0, parent));
            }
        }
    }
}

void CConfigTreeView::mousePressEvent(QMouseEvent* event) {
    QModelIndex previous = currentIndex();
    CMainTreeView::mousePressEvent(event);
    QModelIndex current = currentIndex();
    ItemChanged(current, previous);
}

void CConfigTreeView::keyPressEvent(QKeyEvent* event) {
    QModelIndex previous = currentIndex();
    QTreeView::keyPressEvent(event);
    QModelIndex current = currentIndex();
    ItemChanged(current, previous);
}

void CConfigTreeView::showEvent(QShowEvent* event) {
    CMainTreeView::showEvent(event);
    if (m_pLoadingLabel != nullptr) {
        m_pLoadingLabel->setFixedSize(width(), height());
    }
}

bool CConfigTreeView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        FitColumnSoon();
    }
    if (event->type() == QEvent::ToolTip) {
        // The tree keeps its fixed width: a name it shows only in part,
        // until scrolled sideways, is told whole where the pointer rests.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex row = indexAt(help->pos());
        const QRect rect = visualRect(row);
        const int needed = row.isValid() ? rect.left() + sizeHintForIndex(row).width() : 0;
        if (row.isValid() && (rect.left() < 0 || needed > viewport()->width())) {
            QToolTip::showText(help->globalPos(), row.data(Qt::DisplayRole).toString(), viewport(), rect);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return CMainTreeView::viewportEvent(event);
}

void CConfigTreeView::FitColumnSoon() {
    // Expanding a group, renaming and trimming the rows come in bursts:
    // the column is measured once the burst is over.
    if (m_fitPending) {
        return;
    }
    m_fitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitPending = false;
            FitColumnToNames();
        },
        Qt::QueuedConnection);
}

void CConfigTreeView::FitColumnToNames() {
    if (model() == nullptr || header()->count() == 0) {
        return;
    }
    executeDelayedItemsLayout();
    int widest = 0;
    for (QModelIndex row = model()->index(0, 0); row.isValid(); row = indexBelow(row)) {
        // The cell starts after the row's indentation.
        const int left = visualRect(row).left() + horizontalOffset();
        widest = std::max(widest, left + sizeHintForIndex(row).width());
    }
    const int width = std::max(widest, viewport()->width());
    if (header()->sectionSize(0) != width) {
        header()->resizeSection(0, width);
    }
}

void CConfigTreeView::StartWaitStatus() {
    if (m_pLoadingLabel != nullptr) {
        m_pLoadingLabel->show();
    }
}

void CConfigTreeView::EndWaitStatus() {
    if (m_pLoadingLabel != nullptr) {
        m_pLoadingLabel->hide();
    }
}

}  // namespace YKConfig
