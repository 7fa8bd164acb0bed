#include "Public/ComboBox/CFilterComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include "Public/ListView/CListView.h"

CFilterComboBox::CFilterComboBox(QWidget* parent) : CComboBox(parent) {
    setEditable(true);
    // The filter popup completes; the line edit's own completer would
    // compete with it.
    setCompleter(nullptr);
    auto* dropDown = new CListView;
    dropDown->setAttribute(Qt::WA_SetStyle);
    setView(dropDown);

    m_popup = new CListView;
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->setAttribute(Qt::WA_SetStyle);
    m_popup->setFocusProxy(this);
    m_popup->installEventFilter(this);

    m_filterModel = new QSortFilterProxyModel(this);
    m_filterModel->setFilterKeyColumn(0);
    m_filterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filterModel->setSourceModel(model());
    m_popup->setModel(m_filterModel);

    connect(lineEdit(), &QLineEdit::textEdited, m_filterModel, &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnShowFilterCompletion);
    connect(m_popup, &QAbstractItemView::clicked, this, &CFilterComboBox::OnComplete);
    connect(this, &CFilterComboBox::SignalActivated, m_popup, &QWidget::hide);
}

CFilterComboBox::~CFilterComboBox() { delete m_popup; }

void CFilterComboBox::setModel(QAbstractItemModel* model) {
    m_filterModel->setSourceModel(model);
    CComboBox::setModel(model);
}

void CFilterComboBox::OnShowFilterCompletion() { ShowGeometry(QRect()); }

void CFilterComboBox::Choose(const QModelIndex& filterIndex) {
    const QModelIndex source = m_filterModel->mapToSource(filterIndex);
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

void CFilterComboBox::OnComplete(QModelIndex index) {
    if (index.isValid()) {
        Choose(index);
    }
}

QRect CFilterComboBox::PopupGeometry(const QPoint& anchor, int width, int anchorHeight, int height, int minimumHeight,
                                     const QRect& screen) {
    const int spaceAbove = anchor.y() - anchorHeight - screen.top() + 2;
    const int spaceBelow = screen.bottom() - anchor.y();
    height = qMax(height, minimumHeight);
    width = qMin(width, screen.width());
    int x = anchor.x();
    if (x + width - 1 > screen.right()) {
        x = screen.right() - width + 1;
    }
    x = qMax(x, screen.left());
    int y = anchor.y();
    if (spaceBelow < height) {
        height = qMin(height, qMax(spaceAbove, spaceBelow));
        if (spaceAbove > spaceBelow) {
            y = anchor.y() - anchorHeight - height + 2;
        }
    }
    return QRect(x, y, width, height);
}

void CFilterComboBox::ShowGeometry(const QRect& anchor) {
    const int rows = m_filterModel->rowCount();
    if (rows == 0) {
        return;
    }
    const QRect screen = this->screen()->availableGeometry();
    int height = m_popup->sizeHintForRow(0) * qMin(rows, maxVisibleItems()) + 6;
    if (m_popup->horizontalScrollBar()->isVisible()) {
        height += m_popup->horizontalScrollBar()->sizeHint().height();
    }
    QPoint point;
    int width;
    int anchorHeight;
    if (anchor.isEmpty()) {
        point = mapToGlobal(QPoint(0, this->height() - 2));
        width = this->width();
        anchorHeight = this->height();
    } else {
        point = layoutDirection() == Qt::RightToLeft ? anchor.bottomRight() : anchor.bottomLeft();
        width = anchor.width();
        anchorHeight = anchor.height();
    }
    m_popup->setGeometry(PopupGeometry(point, width, anchorHeight, height, m_popup->minimumHeight(), screen));
    if (m_popup->isHidden()) {
        m_popup->show();
    }
}

bool CFilterComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_popup) {
        return CComboBox::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_popup->rect().contains(mouse->pos())) {
            m_popup->hide();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const QModelIndex current = m_popup->currentIndex();
    const int lastRow = m_filterModel->rowCount() - 1;
    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            m_popup->hide();
            if (current.isValid()) {
                Choose(current);
            }
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Backtab:
            m_popup->hide();
            static_cast<QObject*>(this)->event(key);
            return true;
        case Qt::Key_F4:
            if (key->modifiers() & Qt::AltModifier) {
                m_popup->hide();
                static_cast<QObject*>(this)->event(key);
                return true;
            }
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (key->modifiers() & Qt::ControlModifier) {
                return false;
            }
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return false;
        case Qt::Key_Up:
            if (!current.isValid()) {
                m_popup->setCurrentIndex(m_filterModel->index(lastRow, 0));
                return true;
            }
            return current.row() == 0;
        case Qt::Key_Down:
            if (!current.isValid()) {
                m_popup->setCurrentIndex(m_filterModel->index(0, 0));
                return true;
            }
            return current.row() == lastRow;
        default:
            break;
    }
    // Any other key edits the text, and with it the filter.
    static_cast<QObject*>(this)->event(key);
    if (key->isAccepted() || !m_popup->isVisible()) {
        ShowGeometry(QRect());
    }
    return true;
}
