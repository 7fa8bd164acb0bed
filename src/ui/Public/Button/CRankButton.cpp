/*
 * Keeps a rank of 1 to 3 and paints it as a bar across three buttons. A click runs through its
 * slot into ClickRankBtn(), which calls SetRank() and then emits ClickRank. SetRank() can also be
 * called directly; it restyles the buttons but emits no ClickRank, and emits RankChanged only when
 * the value differs.
 */
#include "Public/Button/CRankButton.h"

#include <QFont>
#include <QGridLayout>

#include "Public/Button/CPushButton.h"

KELO_WIDGET_NS_BEGIN

CRankButton::CRankButton(QWidget* parent) : QFrame(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString texts[3] = {tr("Low"), tr("Middle"), tr("High")};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new CPushButton(texts[i], this);
        m_buttons[i]->setFocusPolicy(Qt::ClickFocus);
        m_buttons[i]->setMaximumHeight(9000);
        layout->addWidget(m_buttons[i], 0, i);
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &CRankButton::ClickRank1Btn);
    connect(m_buttons[1], &QPushButton::clicked, this, &CRankButton::ClickRank2Btn);
    connect(m_buttons[2], &QPushButton::clicked, this, &CRankButton::ClickRank3Btn);
    setStyleSheet(
        QStringLiteral("QFrame{border:transparent;} QPushButton{border-image: url(:/images/button/button.png);}"));
    // The rank is already 1 from its initializer, so no RankChanged is emitted here; the call is
    // needed for its styling, which lights and underlines the first button.
    SetRank(1);
    emit ClickRank(1);
}

bool CRankButton::SetRank(unsigned int rank) {
    if (rank == 0 || rank > 3) {
        return false;
    }
    if (rank != m_rank) {
        // Emitted before m_rank is written below: a directly connected slot must use the argument,
        // as GetRank() still returns the old rank.
        emit RankChanged(rank);
    }
    // Runs even for an unchanged rank, which the constructor relies on. For rank 2, buttons 0 and
    // 1 are lit, button 2 is plain and button 1 is underlined.
    for (unsigned int i = 0; i < 3; ++i) {
        m_buttons[i]->setStyleSheet(i < rank ? QStringLiteral("border-image: url(:/images/button/button_hover.png);")
                                             : QStringLiteral("border-image: url(:/images/button/button.png);"));
        // The lit bar alone does not say which button was chosen at the top
        // rank; the chosen one is underlined, which takes no more room than
        // the buttons are given.
        QFont font = m_buttons[i]->font();
        font.setUnderline(i + 1 == rank);
        m_buttons[i]->setFont(font);
    }
    m_rank = rank;
    return true;
}

void CRankButton::SetRankText(const QString& low, const QString& middle, const QString& high) {
    m_buttons[0]->setText(low);
    m_buttons[1]->setText(middle);
    m_buttons[2]->setText(high);
}

void CRankButton::ClickRankBtn(unsigned int rank) {
    SetRank(rank);
    emit ClickRank(rank);
}

void CRankButton::ClickRank1Btn() { ClickRankBtn(1); }

void CRankButton::ClickRank2Btn() { ClickRankBtn(2); }

void CRankButton::ClickRank3Btn() { ClickRankBtn(3); }

KELO_WIDGET_NS_END
