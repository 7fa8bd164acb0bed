#include "Public/Table/CHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kCheckBoxSize = 16;
// The section's own painting starts this far right of its edge, and of the box.
constexpr int kSectionInset = 4;

}  // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QTreeView* view) : QHeaderView(orientation, view), m_view(view) {
    setStretchLastSection(true);
    setSectionsClickable(true);
    setProperty(kSectionInsetProperty, kSectionInset);
}

void CHeaderView::ConnectModel(QAbstractItemModel* target) {
    connect(target, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
    connect(target, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnRowsInserted);
    connect(target, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnRowsRemoved);
    // A wholesale change leaves nothing of the mirror worth keeping.
    connect(target, &QAbstractItemModel::modelReset, this, &CHeaderView::OnUpdateCheckState);
    connect(target, &QAbstractItemModel::layoutChanged, this, &CHeaderView::OnUpdateCheckState);
    connect(target, &QAbstractItemModel::rowsMoved, this, &CHeaderView::OnUpdateCheckState);
}

void CHeaderView::setModel(QAbstractItemModel* newModel) {
    if (QAbstractItemModel* old = model()) {
        disconnect(old, nullptr, this, nullptr);
    }
    if (newModel != nullptr) {
        ConnectModel(newModel);
    }
    QHeaderView::setModel(newModel);
    m_rowChecked.clear();
    m_checkedRows = 0;
    if (newModel != nullptr) {
        const int rows = newModel->rowCount();
        m_rowChecked.resize(rows);
        for (int row = 0; row < rows; ++row) {
            m_rowChecked[row] = RowChecked(row);
            m_checkedRows += m_rowChecked[row];
        }
    }
}

bool CHeaderView::RowChecked(int row) const {
    return model()->index(row, 0).data(Qt::CheckStateRole).toUInt() == Qt::Checked;
}

bool CHeaderView::HasHeaderCheckBox() const {
    return model() != nullptr && model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid();
}

void CHeaderView::ApplyState() {
    if (!HasHeaderCheckBox()) {
        return;
    }
    const int rows = static_cast<int>(m_rowChecked.size());
    int state = Qt::Unchecked;
    if (rows > 0 && m_checkedRows == rows) {
        state = Qt::Checked;
    } else if (m_checkedRows > 0) {
        state = Qt::PartiallyChecked;
    }
    QAbstractItemModel* target = model();
    if (target->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == state) {
        return;
    }
    const bool wasBlocked = target->blockSignals(true);
    target->setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
    target->blockSignals(wasBlocked);
    viewport()->update();
    emit SignalCheckStateChanged(state);
}

void CHeaderView::OnUpdateCheckState() {
    if (model() == nullptr) {
        return;
    }
    const int rows = model()->rowCount();
    m_rowChecked.assign(rows, 0);
    m_checkedRows = 0;
    for (int row = 0; row < rows; ++row) {
        m_rowChecked[row] = RowChecked(row);
        m_checkedRows += m_rowChecked[row];
    }
    ApplyState();
}

void CHeaderView::OnDataChanged(const QModelIndex& index) {
    if (!index.data(Qt::CheckStateRole).isValid()) {
        return;
    }
    if constexpr (kKeloLibraryBuild) {
        emit SignalRowHeadClicked(index);
    }
    // A slot of the signal above may have changed the model.
    if (model() == nullptr) {
        return;
    }
    const int row = index.row();
    if (index.parent().isValid() || index.column() != 0) {
        return;  // only top-level rows count, and they report themselves
    }
    if (row < 0 || row >= static_cast<int>(m_rowChecked.size())) {
        OnUpdateCheckState();
        return;
    }
    const char checked = RowChecked(row);
    m_checkedRows += checked - m_rowChecked[row];
    m_rowChecked[row] = checked;
    ApplyState();
}

void CHeaderView::OnRowsInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) {
        return;
    }
    if (first < 0 || first > static_cast<int>(m_rowChecked.size())) {
        OnUpdateCheckState();
        return;
    }
    m_rowChecked.insert(m_rowChecked.begin() + first, last - first + 1, 0);
    for (int row = first; row <= last; ++row) {
        m_rowChecked[row] = RowChecked(row);
        m_checkedRows += m_rowChecked[row];
    }
    ApplyState();
}

void CHeaderView::OnRowsRemoved(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) {
        return;
    }
    if (first < 0 || last >= static_cast<int>(m_rowChecked.size())) {
        OnUpdateCheckState();
        return;
    }
    for (int row = first; row <= last; ++row) {
        m_checkedRows -= m_rowChecked[row];
    }
    m_rowChecked.erase(m_rowChecked.begin() + first, m_rowChecked.begin() + last + 1);
    ApplyState();
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractItemModel* target = model();
    if (m_checkBoxRect.contains(event->pos()) && target != nullptr && sectionsClickable() && HasHeaderCheckBox()) {
        const int current = target->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
        const int wanted = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        emit SignalHeadClicked(wanted);
        if (m_autoCheck && model() == target) {
            disconnect(target, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
            const int rows = target->rowCount();
            for (int row = 0; row < rows; ++row) {
                target->setData(target->index(row, 0), wanted, Qt::CheckStateRole);
            }
            connect(target, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
            OnUpdateCheckState();
        }
    }
    QHeaderView::mouseReleaseEvent(event);
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (orientation() != Qt::Horizontal) {
        return size;
    }
    // Each section is painted that far in from its left edge.
    size.rwidth() += kSectionInset;
    if (!(defaultAlignment() & Qt::TextWordWrap) || model() == nullptr) {
        return size;
    }
    const QString text = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + kSectionInset;
    const int room = std::max(1, sectionSize(logicalIndex) - margins);
    const QFontMetrics metrics = fontMetrics();
    const int lines = metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, text).height();
    size.setHeight(std::max(size.height(), size.height() - metrics.height() + lines));
    return size;
}

void CHeaderView::PaintWrapped(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // As the base paints a section, but with the words wrapped: the model's
    // alignment for the header, which the base paints with, has no wrap.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant alignment = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    option.textAlignment = (alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment()) |
                           Qt::Alignment(QFlag(Qt::TextWordWrap));
    option.iconAlignment = Qt::AlignVCenter;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        option.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    }
    const int visual = visualIndex(logicalIndex);
    option.position = count() == 1            ? QStyleOptionHeader::OnlyOneSection
                      : visual == 0           ? QStyleOptionHeader::Beginning
                      : visual == count() - 1 ? QStyleOptionHeader::End
                                              : QStyleOptionHeader::Middle;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QRect section = rect;
    section.setLeft(section.left() + kSectionInset);
    const bool wrapped = (defaultAlignment() & Qt::TextWordWrap) && model() != nullptr;
    if (logicalIndex != 0 || !HasHeaderCheckBox()) {
        if (wrapped) {
            PaintWrapped(painter, section, logicalIndex);
            return;
        }
        QHeaderView::paintSection(painter, section, logicalIndex);
        return;
    }
    const int indentation = m_view ? m_view->indentation() : 0;
    m_checkBoxRect = QRect(section.left() + indentation + 3, (section.bottom() - section.top() - 15) / 2, kCheckBoxSize,
                           kCheckBoxSize);
    const int state = model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
    const char* picture = state == Qt::Unchecked ? ":/images/public/CheckBox/uncheckbox.png"
                          : state == Qt::Checked ? ":/images/public/CheckBox/checkbox.png"
                                                 : ":/images/public/CheckBox/PartiallyCheckBox.png";
    painter->save();
    painter->setClipRect(m_checkBoxRect);
    painter->drawPixmap(m_checkBoxRect, QPixmap(QString::fromLatin1(picture)));
    // Under the box's clip the label draws nothing: section 0 shows the box
    // alone.
    QRect rest = section;
    rest.setLeft(m_checkBoxRect.right() + 1 + kSectionInset);
    QHeaderView::paintSection(painter, rest, logicalIndex);
    painter->restore();
}

KELO_WIDGET_NS_END
