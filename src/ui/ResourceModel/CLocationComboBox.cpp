#include "ResourceModel/CLocationComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ResourceModel/CFilterViewContainer.h"

CLocationComboBox::CLocationComboBox(QWidget* parent) : CComboBox(parent) { setEditable(true); }

void CLocationComboBox::SetViewContainer(CFilterViewContainer* container) {
    if (container == nullptr) {
        return;
    }
    if (m_pContainer != container) {
        delete m_pContainer;
    }
    m_pContainer = container;
    m_pContainer->hide();
}

void CLocationComboBox::SetViewSize(int width, int height) {
    m_iViewWidth = width;
    m_iViewHeight = height;
}

void CLocationComboBox::setModel(QAbstractItemModel* model) {
    if (QAbstractItemView* tree = view()) {
        tree->setModel(model);
    }
}

QAbstractItemView* CLocationComboBox::view() const { return m_pContainer == nullptr ? nullptr : m_pContainer->View(); }

QAbstractItemModel* CLocationComboBox::model() const {
    QAbstractItemView* tree = view();
    return tree == nullptr ? nullptr : tree->model();
}

int CLocationComboBox::ContentHeight() const {
    QAbstractItemView* tree = view();
    int height = qMin(model()->rowCount(), maxVisibleItems()) * tree->sizeHintForRow(0) + 6;
    if (tree->horizontalScrollBar()->isVisible()) {
        height += tree->horizontalScrollBar()->sizeHint().height();
    }
    return qMax(height, tree->minimumHeight());
}

QRect CLocationComboBox::PopupGeometry(const QRect& screen, const QPoint& anchor, int boxTop, int boxWidth,
                                       int contentHeight, int fixedWidth, int fixedHeight) {
    const int width = qMin(boxWidth, screen.width());
    int x = anchor.x();
    if (x + width > screen.right() + 1) {
        x = screen.right() + 1 - width;
    }
    x = qMax(x, screen.left());
    int y = anchor.y();
    int height = contentHeight;
    const int below = screen.bottom() - anchor.y();
    if (contentHeight > below) {
        const int above = boxTop - screen.top();
        if (above > below) {
            height = qMin(contentHeight, above);
            y = boxTop - height;
        } else {
            height = below;
        }
    }
    return QRect(x, y, fixedWidth >= 0 ? fixedWidth : width, fixedHeight >= 0 ? fixedHeight : height);
}

void CLocationComboBox::showPopup() {
    QAbstractItemView* tree = view();
    if (tree == nullptr || model() == nullptr || model()->rowCount() == 0) {
        return;
    }
    const QScreen* shown = screen();
    const QRect area = shown->availableGeometry();
    const QPoint anchor = mapToGlobal(QPoint(0, height() - 2));
    const QRect placed = PopupGeometry(area, anchor, mapToGlobal(QPoint(0, 0)).y(), width(), ContentHeight(),
                                       m_iViewWidth, m_iViewHeight);
    tree->setFixedWidth(placed.width());
    m_pContainer->setGeometry(placed);
    if (m_pContainer->layout() != nullptr) {
        m_pContainer->layout()->activate();
    }
    if (m_pContainer->isHidden()) {
        m_pContainer->show();
    }
}

void CLocationComboBox::hidePopup() {
    if (m_pContainer != nullptr) {
        m_pContainer->hide();
    }
}

bool CLocationComboBox::IsArrowPress(const QPoint& pos) const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this) == QStyle::SC_ComboBoxArrow;
}

bool CLocationComboBox::IsOpeningPress(const QPoint& pos) const {
    return isEditable() ? IsArrowPress(pos) : rect().contains(pos);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* event) {
    if (m_pContainer != nullptr && m_pContainer->isVisible() && IsArrowPress(event->pos())) {
        hidePopup();
        return;
    }
    CComboBox::mousePressEvent(event);
}

bool CLocationComboBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consumed here, so the dialog or page behind the box does not
            // close or confirm.
            hidePopup();
            return true;
        }
    }
    return CComboBox::event(event);
}
