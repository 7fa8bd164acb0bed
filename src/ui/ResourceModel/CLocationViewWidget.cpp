#include "ResourceModel/CLocationViewWidget.h"

#include <QAbstractItemView>

#include <algorithm>

#include "ResourceModel/ResourceItemType.h"

namespace {

// Nodes that only stand for something of their group: never a result.
bool IsNode(const QModelIndex& index) {
    const int type = index.data(qKelo7310::kItemTypeRole).toInt();
    return type == qKelo7310::ItemClips || type == qKelo7310::ItemSnapShots || type == qKelo7310::ItemEmap;
}

bool Holds(const QModelIndex& index, const QString& keyword) {
    return index.data(Qt::DisplayRole).toString().contains(keyword, Qt::CaseInsensitive);
}

bool HoldsAll(const QModelIndex& index, const QStringList& keywords) {
    return std::all_of(keywords.begin(), keywords.end(), [&](const QString& word) { return Holds(index, word); });
}

}  // namespace

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent) {
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

void CLocationViewWidget::SetView(QAbstractItemView* view) {
    if (m_pView != nullptr) {
        disconnect(this, &CLocationViewWidget::SignalSearchFinished, m_pView, &QAbstractItemView::setCurrentIndex);
    }
    m_pView = view;
    if (view != nullptr) {
        connect(this, &CLocationViewWidget::SignalSearchFinished, view, &QAbstractItemView::setCurrentIndex);
    }
}

void CLocationViewWidget::Collect(const QModelIndex& parent, const QString& keyword, bool firstOnly,
                                  QList<QModelIndex>& found) const {
    const QAbstractItemModel* model = m_pView->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (firstOnly && !found.isEmpty()) {
            return;
        }
        const QModelIndex item = model->index(row, 0, parent);
        if (Holds(item, keyword)) {
            found.append(item);
        }
        if (model->hasChildren(item)) {
            Collect(item, keyword, firstOnly, found);
        }
    }
}

void CLocationViewWidget::OnFilterChanged(const QString& text) {
    if (m_pView == nullptr || m_pView->model() == nullptr) {
        return;
    }
    const QStringList keywords = text.trimmed().split(QLatin1Char(' '));
    QList<QModelIndex> found;
    Collect(QModelIndex(), keywords.first(), keywords.size() == 1, found);
    const QStringList others = keywords.mid(1);
    found.erase(
        std::remove_if(found.begin(), found.end(), [&](const QModelIndex& item) { return !HoldsAll(item, others); }),
        found.end());
    // A single keyword stops at its first match, node or not.
    const auto chosen = std::find_if(found.begin(), found.end(), [](const QModelIndex& item) { return !IsNode(item); });
    emit SignalSearchFinished(chosen == found.end() ? QModelIndex() : *chosen);
}

QList<QModelIndex> CLocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords) const {
    QList<QModelIndex> candidates;
    const QAbstractItemModel* model = m_pView->model();
    const QModelIndex current = m_pView->currentIndex();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex item = model->index(row, 0, parent);
        // The current item stays in the list, matching or not, so the search
        // goes on from where the operator stands.
        if (HoldsAll(item, keywords) || item == current) {
            candidates.append(item);
        }
        if (model->hasChildren(item)) {
            candidates += MatchNext(item, keywords);
        }
    }
    return candidates;
}

void CLocationViewWidget::OnSearchNext() {
    if (m_pView == nullptr || m_pView->model() == nullptr) {
        return;
    }
    QList<QModelIndex> candidates = MatchNext(QModelIndex(), GetCurrentFilterText().split(QLatin1Char(' ')));
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), IsNode), candidates.end());
    if (candidates.size() < 2) {
        return;
    }
    const QModelIndex current = m_pView->currentIndex();
    if (!current.isValid() || current == candidates.last()) {
        emit SignalSearchFinished(candidates.first());
        return;
    }
    const int at = candidates.indexOf(current);
    if (at >= 0) {
        emit SignalSearchFinished(candidates[at + 1]);
    }
}
