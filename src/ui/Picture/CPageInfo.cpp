/*
 * Lays out a row of page buttons and turns clicks on them into page requests. Previous and Next
 * work out the first page of the neighbouring block and go through ShowSelectedPage, which redraws
 * the block, while a click on a number only restyles two buttons. Both paths update the current
 * page before they emit SignalShowPage, so a slot that reads GetCurPage sees the new page. The
 * owner stores a count first, since ShowSelectedPage checks the page against it.
 */
#include "Picture/CPageInfo.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>

#include "Public/Button/CPushButton.h"

namespace {

// A page button is 20 pixels square while its number fits; a number wider
// than that at the font widens the button rather than being cut.
void FitPageButton(CPushButton* button) {
    constexpr int kSide = 20;
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    button->setFixedWidth(std::max(kSide, button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin));
}

const char* const kPageHoverRule =
    "QPushButton:hover{border-image:url(:/images/button/button_hover.png); "
    "color: rgb(0, 0, 0); }";
}  // namespace

QString CPageInfo::PageStyle() {
    return QStringLiteral(
               "QPushButton{border-image:url(:/images/button/button.png); border: none; color: rgb(121, 121, "
               "121);}") +
           QLatin1String(kPageHoverRule);
}

QString CPageInfo::CurrentPageStyle() {
    return QStringLiteral("QPushButton{border-image:url(:/images/button/button_hover.png); color: rgb(0, 0, 0); }");
}

CPageInfo::CPageInfo(QWidget* parent) : QFrame(parent) {
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    // Takes up the spare width, which pushes the buttons to the right edge.
    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pLayout->addItem(m_pSpacer);

    const QString arrowStyle =
        QStringLiteral("QPushButton{border-image:url(:/images/button/button.png); color: rgb(121, 121, 121);}") +
        QLatin1String(kPageHoverRule);
    m_pBtnPrior = new CPushButton(tr("Previous"), this);
    m_pBtnPrior->setFixedHeight(20);
    m_pBtnPrior->setStyleSheet(arrowStyle);
    m_pLayout->addWidget(m_pBtnPrior);
    connect(m_pBtnPrior, &QPushButton::clicked, this, &CPageInfo::ClickedPrior);
    for (int i = 0; i < kPageButtons; ++i) {
        m_pPageBtn[i] = new CPushButton(this);
        m_pPageBtn[i]->setFixedSize(20, 20);
        m_pLayout->addWidget(m_pPageBtn[i]);
        connect(m_pPageBtn[i], &QPushButton::clicked, this, &CPageInfo::ClickPage);
    }
    m_pBtnNext = new CPushButton(tr("Next"), this);
    m_pBtnNext->setFixedHeight(20);
    m_pBtnNext->setStyleSheet(arrowStyle);
    m_pLayout->addWidget(m_pBtnNext);
    connect(m_pBtnNext, &QPushButton::clicked, this, &CPageInfo::ClickedNext);

    resize(215, 31);
    HideAllPage();
}

void CPageInfo::SetPageInfo(int count) { m_iPageCount = count; }

int CPageInfo::ShowSelectedPage(unsigned int page) {
    // The zero test also keeps page - 1 below from wrapping round, as page is unsigned.
    if (page == 0 || m_iPageCount <= 0 || page > static_cast<unsigned int>(m_iPageCount)) {
        return -1;
    }
    for (CPushButton* button : m_pPageBtn) {
        button->hide();
    }
    const unsigned int count = static_cast<unsigned int>(m_iPageCount);
    // Blocks count from 0. With 23 pages, page 12 gives block 1: the buttons read 11 to 20, Next
    // shows because 1 < 22 / 10 = 2, and Previous because 11 >= 10.
    const unsigned int block = (page - 1) / kPageButtons;
    m_pBtnNext->setVisible(block < (count - 1) / kPageButtons);
    m_pBtnPrior->setVisible(page - 1 >= static_cast<unsigned int>(kPageButtons));
    for (int i = 0; i < kPageButtons; ++i) {
        const unsigned int number = block * kPageButtons + 1 + static_cast<unsigned int>(i);
        if (number > count) {
            break;
        }
        m_pPageBtn[i]->setText(QString::asprintf("%d", static_cast<int>(number)));
        m_pPageBtn[i]->setStyleSheet(PageStyle());
        FitPageButton(m_pPageBtn[i]);
        m_pPageBtn[i]->show();
    }
    // Page 12 is button (12 - 1) % 10 = 1, the second of its block.
    m_iCurButton = static_cast<int>((page - 1) % kPageButtons);
    m_pPageBtn[m_iCurButton]->setStyleSheet(CurrentPageStyle());
    FitPageButton(m_pPageBtn[m_iCurButton]);
    m_uiCurPage = m_pPageBtn[m_iCurButton]->text().toUInt();
    emit SignalShowPage(page);
    return 0;
}

// Leaves the count and the current page as they are.
void CPageInfo::HideAllPage() {
    for (CPushButton* button : m_pPageBtn) {
        button->hide();
    }
    m_pBtnPrior->hide();
    m_pBtnNext->hide();
}

void CPageInfo::ClickPage() {
    auto* button = qobject_cast<CPushButton*>(sender());
    if (button == nullptr || button == m_pPageBtn[m_iCurButton]) {
        return;
    }
    // The clicked button belongs to the block on show, so the numbers stay. The old button is
    // restyled first, while m_iCurButton still points at it.
    for (int i = 0; i < kPageButtons; ++i) {
        if (m_pPageBtn[i] == button) {
            m_pPageBtn[m_iCurButton]->setStyleSheet(PageStyle());
            FitPageButton(m_pPageBtn[m_iCurButton]);
            m_iCurButton = i;
            button->setStyleSheet(CurrentPageStyle());
            FitPageButton(button);
            m_uiCurPage = button->text().toUInt();
            emit SignalShowPage(m_uiCurPage);
            return;
        }
    }
}

void CPageInfo::ClickedNext() {
    const unsigned int c = m_uiCurPage;
    if (c == 0) {
        return;
    }
    // Goes to the first page of the next block: from 12, 12 - 1 + 10 = 21. A target past the count
    // is refused by ShowSelectedPage.
    ShowSelectedPage(c - (c - 1) % kPageButtons + kPageButtons);
}

void CPageInfo::ClickedPrior() {
    const unsigned int c = m_uiCurPage;
    // In the first block the subtraction below would wrap round. From 12 it gives 12 - 1 - 10 = 1.
    if (c <= static_cast<unsigned int>(kPageButtons)) {
        return;
    }
    ShowSelectedPage(c - (c - 1) % kPageButtons - kPageButtons);
}
