#include "playback/CPlayWndBottom.h"

#include "playback/CPlayToolBarMgr.h"
#include "ui_CUiPlayerWndBottom.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>

#include <climits>

namespace {

// The pop-up's rows keep this much beside their buttons.
const int kExtendRowReserve = 18;
const int kExtendOneRowHeight = 31;
const int kExtendTwoRowsHeight = 57;

}  // namespace

CPlayWndBottom::CPlayWndBottom(QWidget* parent)
    : QFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CUiPlayerWndBottom>()) {
    m_ui->setupUi(this);
    // The row may be narrower than its buttons: that is what the pop-up is
    // for. A floating bar must not take its buttons' width as its minimum.
    m_ui->gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_pExtendWnd = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    m_pExtendWnd->setObjectName("playwnd_ExtendWnd");
    m_ui->m_pFrameExtend->setParent(m_pExtendWnd);
    m_ui->m_pFrameExtend->move(0, 0);
    m_ui->m_pFrameExtend->show();
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setAttribute(Qt::WA_MouseTracking);
    m_ui->m_pFrameToolBtns->setAttribute(Qt::WA_MouseTracking);
    m_ui->m_pSliderPlay->hide();
    connect(m_ui->m_pBtnExtend, &QToolButton::clicked, this, &CPlayWndBottom::ShowExtendWnd);
    CPlayToolBarMgr::s_instance.AddPlayToolBar(this);
}

CPlayWndBottom::~CPlayWndBottom() { CPlayToolBarMgr::s_instance.RemovePlayToolBar(this); }

QToolButton* CPlayWndBottom::GetExtendButton() const { return m_ui->m_pBtnExtend; }

template <class Button>
void CPlayWndBottom::StoreButtons(QList<QAbstractButton*>& left, QList<Button*>& right) {
    for (int slot = kLeftSlot; slot < kSlotCount; ++slot) {
        if (m_buttons[slot] != nullptr) {
            m_buttons[slot]->hide();
            m_buttons[slot] = nullptr;
        }
    }
    for (int slot = kRightSlot; slot < kLeftSlot; ++slot) {
        if (m_buttons[slot] != nullptr) {
            m_buttons[slot]->hide();
            m_buttons[slot] = nullptr;
        }
    }
    for (int i = 0; i < left.size() && i < kMaxButtonsPerSide; ++i) {
        m_buttons[kLeftSlot + i] = left[i];
        if (left[i] != nullptr) {
            left[i]->show();
        }
    }
    for (int i = 0; i < right.size() && i < kMaxButtonsPerSide; ++i) {
        m_buttons[kRightSlot + i] = right[i];
        if (right[i] != nullptr) {
            right[i]->show();
        }
    }
}

void CPlayWndBottom::AddButtons(QList<QAbstractButton*>& left, QList<QAbstractButton*>& right) {
    StoreButtons(left, right);
}

void CPlayWndBottom::AddButtons(QList<QAbstractButton*>& left, QList<QWidget*>& right) { StoreButtons(left, right); }

void CPlayWndBottom::MoveToRow(QBoxLayout* row, QWidget* widget) {
    m_ui->hlayoutToolBtns->removeWidget(widget);
    m_ui->hlayoutExtendTop->removeWidget(widget);
    m_ui->hlayoutExtendBottom->removeWidget(widget);
    row->addWidget(widget);
    // A move to another parent hides the widget; it stays one of the bar's.
    widget->show();
}

int CPlayWndBottom::UsedSlots(int first) const {
    for (int i = kMaxButtonsPerSide - 1; i >= 0; --i) {
        if (m_buttons[first + i] != nullptr) {
            return i + 1;
        }
    }
    return 0;
}

int CPlayWndBottom::GetTurningIndex(int leftCount, int rightCount) {
    const int available = width() - kRowReserve;
    QToolButton* extend = m_ui->m_pBtnExtend;
    int used = 0;
    for (int i = 0; i < leftCount; ++i) {
        QWidget* button = m_buttons[kLeftSlot + i];
        const int w = button != nullptr ? button->width() : 0;
        // The left side gives way already when it would touch the end.
        if (used + w + 1 >= available) {
            MoveToRow(m_ui->hlayoutToolBtns, extend);
            extend->show();
            return i > 0 && used + extend->width() > available ? i - 1 : i;
        }
        if (button != nullptr) {
            MoveToRow(m_ui->hlayoutToolBtns, button);
        }
        used += w + 1;
    }
    m_ui->hlayoutToolBtns->removeItem(m_ui->horizontalSpacer);
    m_ui->hlayoutToolBtns->addItem(m_ui->horizontalSpacer);
    int i = 0;
    for (; i < rightCount; ++i) {
        QWidget* button = m_buttons[kRightSlot + i];
        const int w = button != nullptr ? button->width() : 0;
        if (used + w + 1 > available) {
            break;
        }
        if (button != nullptr) {
            MoveToRow(m_ui->hlayoutToolBtns, button);
        }
        used += w + 1;
    }
    if (i == rightCount) {
        return kNoTurning;
    }
    MoveToRow(m_ui->hlayoutToolBtns, extend);
    extend->show();
    return kRightTurning + (i > 0 && used + extend->width() + 1 > available ? i - 1 : i);
}

int CPlayWndBottom::FillExtendRow(QBoxLayout* row, int slot, int count) {
    QSpacerItem* spacer = row == m_ui->hlayoutExtendTop ? m_ui->horizontalSpacerTop : m_ui->horizontalSpacerBottom;
    row->removeItem(spacer);
    int width = 0;
    for (int i = 0; i < count; ++i) {
        if (QWidget* button = m_buttons[slot + i]) {
            MoveToRow(row, button);
            width += button->minimumWidth() + 1;
        }
    }
    row->addItem(spacer);
    return width;
}

void CPlayWndBottom::LayoutAll() {
    m_ui->m_pBtnExtend->hide();
    m_ui->m_pFrameExtendTop->setMaximumWidth(100000);
    const int leftCount = UsedSlots(kLeftSlot);
    const int rightCount = UsedSlots(kRightSlot);
    int turning = GetTurningIndex(leftCount, rightCount);
    setMinimumHeight(kBarHeight);
    if (turning < 0) {
        return;
    }
    int bottomWidth = kExtendRowReserve;
    if (turning >= kRightTurning) {
        m_ui->m_pFrameExtendBottom->hide();
        turning -= kRightTurning;
    } else {
        m_ui->m_pFrameExtendBottom->show();
        bottomWidth += FillExtendRow(m_ui->hlayoutExtendBottom, kLeftSlot + turning, leftCount - turning);
        turning = 0;
    }
    const int topWidth =
        kExtendRowReserve + FillExtendRow(m_ui->hlayoutExtendTop, kRightSlot + turning, rightCount - turning);
    m_nExtendWidth = qMax(topWidth, bottomWidth);
    m_ui->hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    int height = kExtendOneRowHeight;
    if (bottomWidth > kExtendRowReserve) {
        m_ui->hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
        height = kExtendTwoRowsHeight;
    }
    m_ui->m_pFrameExtend->resize(m_nExtendWidth, height);
    m_pExtendWnd->resize(m_ui->m_pFrameExtend->size());
}

QList<QWidget*> CPlayWndBottom::GetExtendedButtons() const {
    QList<QWidget*> buttons;
    for (QBoxLayout* row :
         {static_cast<QBoxLayout*>(m_ui->hlayoutExtendBottom), static_cast<QBoxLayout*>(m_ui->hlayoutExtendTop)}) {
        for (int i = 0; i < row->count(); ++i) {
            QWidget* widget = row->itemAt(i)->widget();
            if (widget != nullptr && !widget->isHidden()) {
                buttons.append(widget);
            }
        }
    }
    return buttons;
}

bool CPlayWndBottom::IsMouseEnterExtend() const {
    return m_pExtendWnd->isActiveWindow() && QRect(0, 0, m_pExtendWnd->width(), m_pExtendWnd->height())
                                                 .contains(m_pExtendWnd->mapFromGlobal(QCursor::pos()));
}

QPoint CPlayWndBottom::PlaceExtendWnd(const QPoint& anchor, const QSize& popup, int barHeight,
                                      const QVector<QRect>& areas, const QRect& barArea) {
    QPoint available = anchor;
    bool inside = areas.isEmpty();
    for (const QRect& area : areas) {
        inside = inside || area.contains(anchor);
    }
    if (!inside) {
        // Clamped into the nearest area, as the desktop would assign it.
        const QRect* nearest = &areas.front();
        qint64 best = LLONG_MAX;
        for (const QRect& area : areas) {
            const qint64 dx = anchor.x() < area.left()    ? area.left() - anchor.x()
                              : anchor.x() > area.right() ? anchor.x() - area.right()
                                                          : 0;
            const qint64 dy = anchor.y() < area.top()      ? area.top() - anchor.y()
                              : anchor.y() > area.bottom() ? anchor.y() - area.bottom()
                                                           : 0;
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                nearest = &area;
            }
        }
        available = QPoint(qBound(nearest->left(), anchor.x(), nearest->right()),
                           qBound(nearest->top(), anchor.y(), nearest->bottom()));
    }
    int x = available.x();
    int y = available.y();
    if (x + popup.width() > barArea.right()) {
        x = barArea.right() - popup.width();
    }
    if (y + popup.height() > barArea.bottom()) {
        y = barArea.bottom() - popup.height();
    }
    if (QPoint(x, y) != anchor) {
        y -= barHeight;
    }
    return QPoint(x, y);
}

void CPlayWndBottom::ShowExtendWnd() {
    m_pExtendWnd->setFocus();
    const QRect button = m_ui->m_pBtnExtend->geometry();
    const QPoint anchor(button.right() - m_pExtendWnd->width(), button.bottom());
    const QPoint global = m_ui->m_pBtnExtend->parentWidget()->mapToGlobal(anchor);
    QVector<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    QScreen* barScreen = screen();
    const QRect barArea = barScreen != nullptr ? barScreen->availableGeometry() : QRect(global, m_pExtendWnd->size());
    m_pExtendWnd->move(PlaceExtendWnd(global, m_pExtendWnd->size(), height(), areas, barArea));
    m_pExtendWnd->show();
}

bool CPlayWndBottom::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_pExtendWnd) {
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Enter:
            m_bMouseInExtend = true;
            break;
        case QEvent::Leave:
            m_bMouseInExtend = false;
            m_pExtendWnd->hide();
            if (!QRect(0, 0, width(), height()).contains(mapFromGlobal(QCursor::pos()))) {
                hide();
            }
            break;
        case QEvent::FocusOut:
            m_pExtendWnd->hide();
            return true;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

void CPlayWndBottom::resizeEvent(QResizeEvent* event) {
    if (event->size().width() != event->oldSize().width()) {
        LayoutAll();
    }
    QFrame::resizeEvent(event);
}

void CPlayWndBottom::showEvent(QShowEvent* event) {
    CPlayToolBarMgr::s_instance.ShowToolBar(this);
    QFrame::showEvent(event);
}

void CPlayWndBottom::hideEvent(QHideEvent* event) {
    m_pExtendWnd->hide();
    QFrame::hideEvent(event);
}
