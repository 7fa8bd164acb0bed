#include "ResourceModel/CGroupComboBox.h"

#include <QAction>
#include <QCursor>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include "ResourceModel/CModelManager.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CFilterViewContainer.h"
#include "ResourceModel/CGroupTreeView.h"

namespace {

QIcon ExpandStateIcon(bool checked) {
    return QIcon(checked ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                         : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}

bool IsCameraRow(const QModelIndex& index) {
    return index.model() != nullptr && index.parent().isValid() && !index.parent().parent().isValid();
}

}  // namespace

CGroupComboBox::CGroupComboBox(QWidget* parent) : CLocationComboBox(parent) {
    setEditable(false);
    m_pTreeView = new CGroupTreeView;
    // Cut at their end, the cameras of one recorder all read as the
    // recorder's name; their numbers are what tells them apart.
    m_pTreeView->setTextElideMode(Qt::ElideMiddle);
    m_pTreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTreeView->viewport()->installEventFilter(this);
    SetViewContainer(new CFilterViewContainer(m_pTreeView, true, this, Qt::Popup));
    SetViewSize(-1, 500);
    QAbstractItemModel* groups = Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel);
    setModel(groups);
    m_pActAllExpand = new QAction(tr("All Expand"), this);
    m_pActAllShrink = new QAction(tr("All Shrink"), this);
    OnExpandStateChanged();
    connect(m_pActAllExpand, &QAction::triggered, m_pTreeView, &QTreeView::expandAll);
    connect(m_pActAllShrink, &QAction::triggered, m_pTreeView, &QTreeView::collapseAll);
    connect(m_pActAllExpand, &QAction::triggered, this, &CGroupComboBox::OnExpandStateChanged);
    connect(m_pActAllShrink, &QAction::triggered, this, &CGroupComboBox::OnExpandStateChanged);
    connect(ViewContainer(), &CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
    if (groups != nullptr) {
        connect(groups, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
        connect(groups, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
        connect(groups, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
    }
    connect(m_pTreeView, &CGroupTreeView::ItemRightClicked, this, &CGroupComboBox::OnItemRightClicked);
    connect(m_pTreeView, &QTreeView::expanded, this, &CGroupComboBox::OnExpandStateChanged);
    connect(m_pTreeView, &QTreeView::collapsed, this, &CGroupComboBox::OnExpandStateChanged);
    if (groups != nullptr && groups->rowCount(groups->index(0, 0)) > 0) {
        SetCurrentIndex(groups->index(0, 0, groups->index(0, 0)));
    }
}

QModelIndex CGroupComboBox::GetCurrentIndex() const {
    const QAbstractItemModel* groups = model();
    if (groups == nullptr || m_iGroupRow < 0 || m_iCameraRow < 0) {
        return QModelIndex();
    }
    return groups->index(m_iCameraRow, 0, groups->index(m_iGroupRow, 0));
}

void CGroupComboBox::ShowName(const QString& name) {
    clear();
    addItem(QIcon(), name);
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index) {
    if (!IsCameraRow(index) || (index.parent().row() == m_iGroupRow && index.row() == m_iCameraRow)) {
        return;
    }
    m_iGroupRow = index.parent().row();
    m_iCameraRow = index.row();
    ShowName(index.data().toString());
    m_pTreeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentIndex(int groupRow, int cameraRow) {
    const QAbstractItemModel* groups = model();
    if (groups == nullptr) {
        return;
    }
    const QModelIndex group = groups->index(groupRow, 0);
    if (!group.isValid() || groups->rowCount(group) == 0) {
        return;
    }
    SetCurrentIndex(groups->index(cameraRow, 0, group));
}

void CGroupComboBox::OnPressed(const QModelIndex& index) {
    if (!IsCameraRow(index)) {
        // A group only opens or closes in the tree.
        return;
    }
    hidePopup();
    const QString name = index.data().toString();
    if (currentText() != name) {
        ShowName(name);
    }
    if (index.parent().row() != m_iGroupRow || index.row() != m_iCameraRow) {
        m_iGroupRow = index.parent().row();
        m_iCameraRow = index.row();
        emit SignalPressed(index);
        emit SignalCurrentIndexChanged(index);
    }
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int first, int last) {
    const int count = last - first + 1;
    if (!parent.isValid()) {
        if (m_iGroupRow < 0) {
            m_iGroupRow = first;
        } else if (first <= m_iGroupRow) {
            m_iGroupRow += count;
        }
        return;
    }
    if (parent.parent().isValid() || (m_iGroupRow >= 0 && parent.row() != m_iGroupRow)) {
        return;
    }
    if (m_iCameraRow < 0) {
        m_iCameraRow = first;
        m_iGroupRow = parent.row();
        const QModelIndex camera = model()->index(first, 0, parent);
        ShowName(camera.data().toString());
        emit SignalCurrentIndexChanged(camera);
    } else if (first <= m_iCameraRow) {
        m_iCameraRow += count;
    }
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int first, int last) {
    const int count = last - first + 1;
    const QAbstractItemModel* groups = model();
    if (!parent.isValid()) {
        if (m_iGroupRow < first) {
            return;
        }
        if (m_iGroupRow > last) {
            m_iGroupRow -= count;
            return;
        }
        m_iGroupRow = qMin(first, groups->rowCount() - 1);
        m_iCameraRow = -1;
        clear();
        const QModelIndex firstGroup = groups->index(0, 0);
        if (groups->rowCount(firstGroup) > 0) {
            SetCurrentIndex(groups->index(0, 0, firstGroup));
        } else {
            emit SignalCurrentIndexChanged(QModelIndex());
        }
        return;
    }
    if (parent.parent().isValid() || parent.row() != m_iGroupRow || m_iCameraRow < first) {
        return;
    }
    if (m_iCameraRow > last) {
        m_iCameraRow -= count;
        return;
    }
    m_iGroupRow = -1;
    m_iCameraRow = -1;
    const int left = groups->rowCount(parent);
    if (left > 0) {
        SetCurrentIndex(groups->index(qMin(first, left - 1), 0, parent));
    } else {
        clear();
        emit SignalCurrentIndexChanged(QModelIndex());
    }
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/) {
    if (count() == 0 || topLeft != GetCurrentIndex()) {
        return;
    }
    const QString name = topLeft.data().toString();
    if (name != currentText()) {
        setItemText(0, name);
    }
}

void CGroupComboBox::OnItemRightClicked(QModelIndex& index) {
    if (!index.isValid() || index.parent().isValid()) {
        return;
    }
    OnExpandStateChanged();
    QMenu menu(this);
    menu.addAction(m_pActAllExpand);
    menu.addAction(m_pActAllShrink);
    CModalSeam::ExecMenu(menu, QCursor::pos());
}

QString CGroupComboBox::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width());
}

void CGroupComboBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool CGroupComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == m_pTreeView->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_pTreeView->indexAt(help->pos());
        if (index.isValid()) {
            QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), m_pTreeView->viewport(),
                               m_pTreeView->visualRect(index));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return CLocationComboBox::eventFilter(watched, event);
}

void CGroupComboBox::OnExpandStateChanged() {
    const int state = m_pTreeView->GetExpandState();
    m_pActAllExpand->setIcon(ExpandStateIcon(state == 2));
    m_pActAllShrink->setIcon(ExpandStateIcon(state == 0));
}
