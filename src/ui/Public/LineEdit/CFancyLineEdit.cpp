#include "Public/LineEdit/CFancyLineEdit.h"

#include <QCursor>
#include <QMenu>
#include <QStyle>

#include "Public/Button/CIconButton.h"
#include "Public/LineEdit/CFancyLineEditPrivate.h"

CFancyLineEdit::CFancyLineEdit(QWidget* parent) : QLineEdit(parent), d(new CFancyLineEditPrivate(this)) {
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    connect(d->m_iconButton[Left], &QAbstractButton::clicked, this, &CFancyLineEdit::OnIconClicked);
    connect(d->m_iconButton[Right], &QAbstractButton::clicked, this, &CFancyLineEdit::OnIconClicked);
}

void CFancyLineEdit::SetButtonVisible(Side side, bool visible) {
    d->m_iconButton[side]->setVisible(visible);
    d->m_iconEnabled[side] = visible;
    UpdateMargins();
}

bool CFancyLineEdit::IsButtonVisible(Side side) const { return d->m_iconEnabled[side]; }

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap) {
    d->m_iconButton[side]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap CFancyLineEdit::ButtonPixmap(Side side) const { return d->m_iconButton[side]->GetPixmap(); }

void CFancyLineEdit::SetButtonMenu(Side side, QMenu* menu) {
    d->m_menu[side] = menu;
    d->m_iconButton[side]->SetIconOpacity(1.0f);
}

QMenu* CFancyLineEdit::ButtonMenu(Side side) const { return d->m_menu[side]; }

void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool enable) {
    if (d->m_menuTabFocusTrigger[side] == enable) {
        return;
    }
    d->m_menuTabFocusTrigger[side] = enable;
    d->m_iconButton[side]->setFocusPolicy(enable ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(Side side) const { return d->m_menuTabFocusTrigger[side]; }

void CFancyLineEdit::SetAutoHideButton(Side side, bool autoHide) {
    d->m_iconButton[side]->SetAutoHide(autoHide);
    if (autoHide) {
        d->m_iconButton[side]->SetIconOpacity(text().isEmpty() ? 0.0f : 1.0f);
    } else {
        d->m_iconButton[side]->SetIconOpacity(1.0f);
    }
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const { return d->m_iconButton[side]->HasAutoHide(); }

void CFancyLineEdit::SetButtonToolTip(Side, const QString& tip) { m_buttonToolTip = tip; }

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy) {
    d->m_iconButton[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::OnCheckButtons(const QString& text) {
    if (m_oldText.isEmpty() || text.isEmpty()) {
        for (CIconButton* button : d->m_iconButton) {
            if (button->HasAutoHide()) {
                button->setToolTip(text.isEmpty() ? QString() : m_buttonToolTip);
                button->AnimateShow(!text.isEmpty());
            }
        }
        m_oldText = text;
    }
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked() {
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (d->m_iconButton[i] == sender()) {
            side = i;
        }
    }
    if (side < 0) {
        return;
    }
    if (d->m_menu[side] != nullptr) {
        d->m_menu[side]->popup(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(static_cast<Side>(side));
    if (side == Right) {
        emit SignalRightButtonClicked();
    } else {
        emit SignalLeftButtonClicked();
    }
}

void CFancyLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    UpdateButtonPositions();
}

void CFancyLineEdit::UpdateMargins() {
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side realLeft = leftToRight ? Left : Right;
    const Side realRight = leftToRight ? Right : Left;
    const bool oxygen = style()->inherits("OxygenStyle");
    const auto margin = [&](Side side) {
        if (!d->m_iconEnabled[side]) {
            return 0;
        }
        const int width = d->m_iconButton[side]->GetPixmap().width() + 8;
        return oxygen ? qMax(24, width) : width;
    };
    const int leftMargin = margin(realLeft);
    const int rightMargin = text().isEmpty() ? 0 : margin(realRight);
    setTextMargins(leftMargin, 0, rightMargin, 0);
    UpdateButtonPositions();
}

void CFancyLineEdit::UpdateButtonPositions() {
    const QMargins margins = textMargins();
    for (int i = 0; i < 2; ++i) {
        Side side = static_cast<Side>(i);
        if (layoutDirection() == Qt::RightToLeft) {
            side = side == Left ? Right : Left;
        }
        if (side == Right) {
            const int x = width() - margins.right() - 4;
            d->m_iconButton[i]->setGeometry(x, 0, width() - x, height());
        } else {
            d->m_iconButton[i]->setGeometry(0, 0, margins.left() + 3, height());
        }
    }
}
