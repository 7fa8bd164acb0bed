#include "playback/CPlayWndBottom.h"

#include <QAbstractButton>
#include <QCursor>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

const int kWndBottomMargin = 2;
const int kWndBottomSpacing = 2;
const int kWndExtendButtonWidth = 16;

}  // namespace

CPlayWndBottom::CPlayWndBottom(QWidget* parent) : QFrame(parent) {
    setFixedHeight(kBarHeight);
    m_pExtendBtn = new QToolButton(this);
    m_pExtendBtn->setObjectName("playwnd_pBtnExtend");
    m_pExtendBtn->setArrowType(Qt::UpArrow);
    m_pExtendBtn->setFixedSize(kWndExtendButtonWidth, kBarHeight - 2 * kWndBottomMargin);
    m_pExtendBtn->hide();
    connect(m_pExtendBtn, &QToolButton::clicked, this, &CPlayWndBottom::ShowExtendPopup);

    m_pExtendPopup = new QFrame(this, Qt::Popup);
    m_pExtendPopup->setObjectName("playwnd_ExtendPopup");
    m_pExtendLayout = new QHBoxLayout(m_pExtendPopup);
    m_pExtendLayout->setContentsMargins(kWndBottomMargin, kWndBottomMargin, kWndBottomMargin, kWndBottomMargin);
    m_pExtendLayout->setSpacing(kWndBottomSpacing);
}

void CPlayWndBottom::AddButtons(QList<QAbstractButton*>& left, QList<QAbstractButton*>& right) {
    TakeBackExtended();
    for (QAbstractButton* button : m_left + m_right) {
        button->hide();
    }
    m_left = left.mid(0, kMaxButtonsPerSide);
    m_right = right.mid(0, kMaxButtonsPerSide);
    for (QAbstractButton* button : m_left + m_right) {
        button->show();
    }
}

void CPlayWndBottom::TakeBackExtended() {
    for (QAbstractButton* button : m_extended) {
        m_pExtendLayout->removeWidget(button);
        button->setParent(this);
        button->show();
    }
    m_extended.clear();
    m_pExtendPopup->hide();
}

void CPlayWndBottom::LayoutAll() {
    TakeBackExtended();
    const QList<QAbstractButton*> all = m_left + m_right;
    int needed = 2 * kWndBottomMargin;
    for (QAbstractButton* button : all) {
        needed += button->width() + kWndBottomSpacing;
    }
    const bool overflow = !all.isEmpty() && needed - kWndBottomSpacing > width();
    const int end = overflow ? width() - kWndBottomMargin - kWndExtendButtonWidth - kWndBottomSpacing : width() - kWndBottomMargin;

    // Fit in order, so the last buttons are the ones that give way.
    QList<QAbstractButton*> fittedLeft;
    QList<QAbstractButton*> fittedRight;
    int used = kWndBottomMargin;
    for (QAbstractButton* button : all) {
        if (m_extended.isEmpty() && used + button->width() <= end) {
            (m_left.contains(button) ? fittedLeft : fittedRight).append(button);
            used += button->width() + kWndBottomSpacing;
        } else {
            m_extended.append(button);
        }
    }
    int x = kWndBottomMargin;
    for (QAbstractButton* button : fittedLeft) {
        button->move(x, (kBarHeight - button->height()) / 2);
        x += button->width() + kWndBottomSpacing;
    }
    x = end;
    for (int i = fittedRight.size() - 1; i >= 0; --i) {
        QAbstractButton* button = fittedRight[i];
        x -= button->width();
        button->move(x, (kBarHeight - button->height()) / 2);
        x -= kWndBottomSpacing;
    }
    for (QAbstractButton* button : m_extended) {
        m_pExtendLayout->addWidget(button);
        button->show();
    }
    m_pExtendBtn->setVisible(overflow);
    if (overflow) {
        m_pExtendBtn->move(width() - kWndBottomMargin - kWndExtendButtonWidth, kWndBottomMargin);
        m_pExtendBtn->raise();
    }
}

bool CPlayWndBottom::IsMouseEnterExtend() const {
    return m_pExtendPopup->isVisible() && m_pExtendPopup->geometry().contains(QCursor::pos());
}

void CPlayWndBottom::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    LayoutAll();
}

void CPlayWndBottom::ShowExtendPopup() {
    if (m_extended.isEmpty()) {
        return;
    }
    m_pExtendPopup->adjustSize();
    const QPoint anchor = m_pExtendBtn->mapToGlobal(QPoint(m_pExtendBtn->width(), 0));
    m_pExtendPopup->move(anchor.x() - m_pExtendPopup->width(), anchor.y() - m_pExtendPopup->height());
    m_pExtendPopup->show();
}
