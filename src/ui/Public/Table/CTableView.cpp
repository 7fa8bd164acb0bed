#include "Public/Table/CTableView.h"

#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableDelegate.h"
#include "Public/Table/CTreeViewModel.h"
#include "Public/Table/TableItemRoles.h"

#include <QMouseEvent>
#include <QPainter>

KELO_WIDGET_NS_BEGIN

namespace {

const QColor kGridLineColour(229, 229, 229);
constexpr int kEditableFlag = 2;

}  // namespace

CTableView::CTableView(QWidget* parent) : QTreeView(parent) {
    RegisterTableMetaTypes();
    auto* headerView = new CHeaderView(Qt::Horizontal, this);
    setHeader(headerView);
    setItemDelegate(new CTableDelegate(this));
    setAllColumnsShowFocus(true);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    m_ownModel = new CTreeViewModel(this);
    QTreeView::setModel(m_ownModel);
    connect(headerView, &CHeaderView::SignalCheckStateChanged, this, &CTableView::SignalHeaderCheckStateChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CTableView::currentItemChanged);
    if constexpr (kKeloLibraryBuild) {
        connect(headerView, &CHeaderView::SignalRowHeadClicked, this, &CTableView::SignalRowHeaderCheckStateChanged);
    }
}

CTableView::~CTableView() { delete m_ownModel; }

void CTableView::setModel(QAbstractItemModel* newModel) {
    if (m_ownModel && m_ownModel != newModel) {
        delete m_ownModel;
    }
    QTreeView::setModel(newModel);
    expandAll();
}

CTreeViewModel* CTableView::OwnModelShown() const {
    return m_ownModel && model() == m_ownModel.data() ? m_ownModel.data() : nullptr;
}

void CTableView::ShowGridLine(bool show) {
    m_gridLine = show;
    viewport()->update();
}

int CTableView::AddTopLevelItem() {
    if (model() == nullptr) {
        return -1;
    }
    return model()->insertRows(0, 1, model()->index(0, 0).parent()) ? 0 : -1;
}

int CTableView::AddBottomLevelItem() {
    if (model() == nullptr) {
        return -1;
    }
    const int row = model()->rowCount();
    return model()->insertRows(row, 1) ? row : -1;
}

void CTableView::AddTopLevelItems(const QList<CTreeViewItem*>& items) {
    CTreeViewModel* own = OwnModelShown();
    if (own == nullptr || items.isEmpty()) {
        return;
    }
    own->insertRows(own->rowCount(), items, QModelIndex());
}

int CTableView::InsertItem(int row) {
    if (model() == nullptr || !model()->index(row, 0).isValid()) {
        return -1;
    }
    return model()->insertRows(row, 1) ? row : -1;
}

bool CTableView::RemoveItem(int row) {
    if (model() == nullptr || row < 0 || row >= model()->rowCount()) {
        return false;
    }
    return model()->removeRows(row, 1);
}

bool CTableView::RemoveBottomRow() {
    const int rows = GetRowCount();
    return rows > 0 && model()->removeRows(rows - 1, 1);
}

int CTableView::GetRowCount() const { return model() != nullptr ? model()->rowCount() : 0; }

void CTableView::Clear() {
    if (CTreeViewModel* own = OwnModelShown()) {
        own->Clear();
    }
}

void CTableView::SetColumnCount(int count) {
    for (int column = 0; column < count; ++column) {
        SetHeaderLabel(column, QString());
    }
}

void CTableView::EnsureColumn(int column) {
    if (model() != nullptr && column >= model()->columnCount()) {
        model()->insertColumns(column, 1);
    }
}

QModelIndex CTableView::CellCreatingColumn(int row, int column) {
    if (model() == nullptr) {
        return QModelIndex();
    }
    EnsureColumn(column);
    return model()->index(row, column);
}

void CTableView::SetHeaderLabel(int column, const QString& text) {
    if (model() == nullptr) {
        return;
    }
    EnsureColumn(column);
    model()->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void CTableView::SetHeaderLabels(const QStringList& labels) {
    if (model() == nullptr) {
        return;
    }
    for (int i = 0; i < labels.size(); ++i) {
        model()->insertColumns(i, 1);
        model()->setHeaderData(i, Qt::Horizontal, labels[i], Qt::DisplayRole);
    }
}

void CTableView::SetHeaderCheckState(int column, bool checked) {
    if (model() == nullptr || column >= model()->columnCount()) {
        return;
    }
    model()->setHeaderData(column, Qt::Horizontal, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    // Labels of check-box columns are written with two leading blanks to
    // leave room for the box; with the box drawn they go.
    const QString label = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (label.startsWith(QLatin1String("  "))) {
        model()->setHeaderData(column, Qt::Horizontal, label.mid(2), Qt::DisplayRole);
    }
}

void CTableView::SetText(int row, int column, const QString& text) {
    const QModelIndex cell = CellCreatingColumn(row, column);
    if (cell.isValid()) {
        model()->setData(cell, text, Qt::EditRole);
        model()->setData(cell, text, Qt::ToolTipRole);
    }
}

QString CTableView::GetText(int row, int column) const {
    return model() != nullptr ? model()->index(row, column).data(Qt::DisplayRole).toString() : QString();
}

void CTableView::SetRole(int row, int column, const QVariant& value, int role) {
    if (model() == nullptr) {
        return;
    }
    const QModelIndex cell = model()->index(row, column);
    if (cell.isValid()) {
        model()->setData(cell, value, role);
    }
}

void CTableView::SetCheckState(int row, int column, bool checked) {
    SetRole(row, column, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void CTableView::SetMaxLength(int row, int column, int length) { SetRole(row, column, length, TableRole::MaxLength); }

void CTableView::SetButtonState(int row, int column, const QString& text, const QIcon& icon) {
    const QModelIndex cell = CellCreatingColumn(row, column);
    if (cell.isValid()) {
        model()->setData(cell, true, TableRole::Button);
        model()->setData(cell, icon, Qt::DecorationRole);
        model()->setData(cell, text, Qt::DisplayRole);
    }
}

void CTableView::SetButtonState(int row, int column, bool enabled) {
    const QModelIndex cell = CellCreatingColumn(row, column);
    if (cell.isValid()) {
        model()->setData(cell, enabled, TableRole::Button);
        model()->setData(cell, 0, Qt::DecorationRole);
    }
}

void CTableView::SetItemWidget(int row, int column, QWidget* widget) {
    const QModelIndex cell = CellCreatingColumn(row, column);
    if (cell.isValid()) {
        setIndexWidget(cell, widget);
    } else {
        // The view takes the widget in any case; one without a cell would
        // otherwise float loose.
        delete widget;
    }
}

void CTableView::SetFlags(int row, int column, int flags) {
    if (CTreeViewModel* own = OwnModelShown()) {
        const QModelIndex cell = own->index(row, column);
        if (cell.isValid()) {
            own->GetItem(cell)->SetFlags(column, flags);
        }
    }
}

int CTableView::GetFlags(int row, int column) const {
    if (CTreeViewModel* own = OwnModelShown()) {
        const QModelIndex cell = own->index(row, column);
        if (cell.isValid()) {
            return own->GetItem(cell)->GetFlags(column);
        }
    }
    return 0;
}

CTreeViewItem* CTableView::GetItemFromIndex(const QModelIndex& index) const {
    CTreeViewModel* own = OwnModelShown();
    if (own == nullptr || !index.isValid()) {
        return nullptr;
    }
    return own->GetItem(index);
}

QModelIndex CTableView::SetIndex(int row, int column, const QModelIndex& parent) const {
    return model() != nullptr ? model()->index(row, column, parent) : QModelIndex();
}

bool CTableView::SetUserDefineData(int row, int column, const QVariant& value, int role) {
    if (model() == nullptr) {
        return false;
    }
    return model()->setData(model()->index(row, column), value, role);
}

QVariant CTableView::GetUserDefineData(int row, int column, int role) const {
    return model() != nullptr ? model()->index(row, column).data(role) : QVariant();
}

int CTableView::CheckStateOf(int row, int column) const {
    if (model() == nullptr) {
        return -1;
    }
    const QModelIndex cell = model()->index(row, column);
    return cell.isValid() ? cell.data(Qt::CheckStateRole).toInt() : -1;
}

QWidget* CTableView::WidgetOf(int row, int column) const {
    if (model() == nullptr) {
        return nullptr;
    }
    const QModelIndex cell = model()->index(row, column);
    return cell.isValid() ? indexWidget(cell) : nullptr;
}

void CTableView::SetOpenMouseState(bool on) {
    m_openMouse = on;
    setMouseTracking(on);
}

bool CTableView::IsButton(const QModelIndex& index) const {
    const QVariant button = index.data(TableRole::Button);
    return button.isValid() && button.toBool();
}

bool CTableView::CheckMouseValid(const QModelIndex& index) {
    const QVariant flags = index.data(TableRole::ItemFlags);
    return (flags.isValid() && (flags.toInt() & kEditableFlag) != 0) || IsButton(index);
}

void CTableView::mousePressEvent(QMouseEvent* event) {
    m_pressed = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && IsButton(m_pressed)) {
        emit PressedBtn(m_pressed);
    }
    QTreeView::mousePressEvent(event);
}

void CTableView::mouseReleaseEvent(QMouseEvent* event) {
    // Persistent: a page's slot may remove the row before the last signal.
    const QPersistentModelIndex released(indexAt(event->pos()));
    if (event->button() == Qt::LeftButton && released.isValid() && released == m_pressed && IsButton(released)) {
        emit ClickedBtn(released);
    }
    QTreeView::mouseReleaseEvent(event);
    emit SignalClickRelease(released);
}

void CTableView::mouseMoveEvent(QMouseEvent* event) {
    if (m_openMouse) {
        const QModelIndex cell = indexAt(event->pos());
        viewport()->setCursor(cell.isValid() && CheckMouseValid(cell) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTreeView::mouseMoveEvent(event);
}

bool CTableView::viewportEvent(QEvent* event) {
    if (m_openMouse && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return QTreeView::viewportEvent(event);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (m_openMouse && trigger == NoEditTriggers && event != nullptr && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && CheckMouseValid(index)) {
        trigger = DoubleClicked;
    }
    return QTreeView::edit(index, trigger, event);
}

void CTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QTreeView::drawRow(painter, option, index);
    if (!m_gridLine) {
        return;
    }
    painter->save();
    painter->setPen(kGridLineColour);
    const QRect& row = option.rect;
    painter->drawLine(row.left() + 2, row.bottom(), row.right(), row.bottom());
    painter->restore();
}

KELO_WIDGET_NS_END
