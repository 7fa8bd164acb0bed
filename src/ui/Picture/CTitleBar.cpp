/*
 * Lays out one row, from left to right: information button, name, stretch, the owner's buttons,
 * fold button, and turns clicks and mouse movement into signals. The owner's buttons sit in a map
 * by id, read forwards to enable one and backwards to name the one clicked. Group ids are taken
 * from m_uLsh when a signal goes out, so a reused bar reports its new group once SetLsh has run;
 * name and fold arrow have setters of their own. The fold and information signals carry no id.
 */
#include "Picture/CTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "Public/Button/CPushButton.h"
#include "Public/ToolTip/CToolTip.h"

CTitleBar::CTitleBar(const QString& name, unsigned int groupId, QWidget* parent) : QFrame(parent), m_uLsh(groupId) {
    setObjectName(QStringLiteral("CTitleBar"));
    // QLabel is a QFrame too, so the selector names the object: without it the grey rule would
    // also apply to the name label.
    setStyleSheet(QStringLiteral("QFrame#CTitleBar{background-color: rgb(193, 193, 193);}"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    m_pExInfoButton = new CPushButton(this);
    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->setFixedSize(24, 24);
    m_pExInfoButton->setStyleSheet(
        QStringLiteral("CPushButton#m_pExInfoButton{border-image:url(:/images/Import/Status.png);}"));
    connect(m_pExInfoButton, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    m_pLayout->addWidget(m_pExInfoButton);

    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("label"));
    SetTitleName(name);
    m_pLayout->addWidget(m_pName);
    // The expanding spacer takes the spare width and so keeps the buttons after it at the right
    // edge.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pExpandBtn = new CPushButton(this);
    m_pExpandBtn->setFixedSize(22, 22);
    connect(m_pExpandBtn, &QPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);
    m_pLayout->addWidget(m_pExpandBtn);
    UpdateExpandBtn(true);
}

void CTitleBar::AddButton(int id, QString text, QString toolTip, QIcon icon) {
    auto* button = new CPushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull()) {
        button->setIcon(icon);
    }
    if (!text.isEmpty()) {
        button->setText(text);
    }
    if (!toolTip.isEmpty()) {
        button->setToolTip(toolTip);
    }
    // The fold button's index is looked up anew at each call, so buttons stand in the order they
    // were added: ids 1 and 2 give 1, 2, fold.
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pExpandBtn), button);
    m_buttons.insert(id, button);
    connect(button, &QPushButton::clicked, this, &CTitleBar::OnBtnClicked);
}

void CTitleBar::SetButtonEnabled(int id, bool enabled) {
    if (CPushButton* button = m_buttons.value(id, nullptr)) {
        button->setEnabled(enabled);
    }
}

// Changes only the arrow and tooltip; the bar keeps no fold state itself.
void CTitleBar::UpdateExpandBtn(bool expanded) {
    m_pExpandBtn->setIcon(QIcon(expanded ? QStringLiteral(":/images/public/TreeView/TreeArrowUp.png")
                                         : QStringLiteral(":/images/public/TreeView/TreeArrowDown.png")));
    m_pExpandBtn->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CTitleBar::SetTitleName(const QString& name) {
    m_pName->setText(name);
    m_pName->setToolTip(name);
}

void CTitleBar::OnBtnClicked() {
    const int id = m_buttons.key(qobject_cast<CPushButton*>(sender()), 0);
    emit SignalBtnClicked(id, m_uLsh);
}

void CTitleBar::OnUpdateExinfoBtnTips(unsigned int groupId, const QString& text) {
    // One signal can serve many bars: just the bar now holding the group shows the text.
    if (groupId == m_uLsh && m_pExInfoButton != nullptr) {
        CToolTip::ShowTextUpdatabel(mapToGlobal(QPoint(5, 10)), text, this);
    }
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* /*event*/) { emit SignalDbClicked(m_uLsh); }

void CTitleBar::enterEvent(QEvent* event) {
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void CTitleBar::leaveEvent(QEvent* event) {
    emit SignalLeave();
    QFrame::leaveEvent(event);
}
