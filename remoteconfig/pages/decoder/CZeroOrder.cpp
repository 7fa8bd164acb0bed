/*
 * Keeps one combo box per mosaic position for the dialog's whole life and pages through them by
 * moving the current page's boxes into a grid. Items are filled from m_offered, so a box's current
 * index is also an index into m_offered; ShownItems(), ShowItems() and the ZeroOrderRules calls
 * exchange orders in that form. A change of a box runs SetComboBox(), which clears the same camera
 * elsewhere. SlotSettings() hands all 32 positions over for saving, including those on pages not
 * shown.
 */
#include "decoder/CZeroOrder.h"

#include <cstring>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "YKConfigPageHelper.h"
#include "ui_DlgZeroOrder.h"

namespace YKConfig {

CZeroOrder::CZeroOrder(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_DlgZeroOrder>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(341, 220);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    // Save writes the order before it accepts.
    RouteConfirmToSave(this, &CZeroOrder::SlotSettings);

    m_iLayoutMode = -1;
    m_iPageIndex = 0;
    // The array index is the mosaic position, counted from 0: m_comboBox_1 is position 0. Paging,
    // saving and the duplicate check rely on this order.
    CComboBox* const boxes[ZeroOrderRules::kPositions] = {
        m_ui->m_comboBox_1,  m_ui->m_comboBox_2,  m_ui->m_comboBox_3,  m_ui->m_comboBox_4,  m_ui->m_comboBox_5,
        m_ui->m_comboBox_6,  m_ui->m_comboBox_7,  m_ui->m_comboBox_8,  m_ui->m_comboBox_9,  m_ui->m_comboBox_10,
        m_ui->m_comboBox_11, m_ui->m_comboBox_12, m_ui->m_comboBox_13, m_ui->m_comboBox_14, m_ui->m_comboBox_15,
        m_ui->m_comboBox_16, m_ui->m_comboBox_17, m_ui->m_comboBox_18, m_ui->m_comboBox_19, m_ui->m_comboBox_20,
        m_ui->m_comboBox_21, m_ui->m_comboBox_22, m_ui->m_comboBox_23, m_ui->m_comboBox_24, m_ui->m_comboBox_25,
        m_ui->m_comboBox_26, m_ui->m_comboBox_27, m_ui->m_comboBox_28, m_ui->m_comboBox_29, m_ui->m_comboBox_30,
        m_ui->m_comboBox_31, m_ui->m_comboBox_32};
    for (int i = 0; i < ZeroOrderRules::kPositions; ++i) {
        m_pChannelComboBox[i] = boxes[i];
    }

    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnDefault);
    connect(m_ui->m_pNextBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnNext);
    connect(m_ui->m_pPreviousBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnPrivious);
    for (CComboBox* box : m_pChannelComboBox) {
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CZeroOrder::SetComboBox);
    }
    std::memset(&m_struIPParaCfg, 0, sizeof(m_struIPParaCfg));
    std::memset(&m_struPreviewCfg, 0, sizeof(m_struPreviewCfg));
}

CZeroOrder::~CZeroOrder() = default;

// The order of steps matters: selecting an index needs items in the box, and CreateLayout() fills
// the grid that CreateLayoutControl() makes.
void CZeroOrder::ShowZeroOrderInfo() {
    InitControls();
    HideAllChannelComboBox();
    CreateLayoutControl();
    m_iLayoutMode = m_struPreviewCfg.byPreviewNumber;
    CreateLayout(m_iLayoutMode);
    ShowLayout();
}

// Items are appended, not replaced, so a second call would list each camera twice. The first item
// to land in an empty box raises currentIndexChanged(0), which SetComboBox() answers with tool
// tips only.
void CZeroOrder::InitControls() {
    m_offered = ZeroOrderRules::OfferedCameras(m_struIPParaCfg, m_bIPParaCfgValid, m_byAnalogChanNum);
    for (CComboBox* box : m_pChannelComboBox) {
        for (const ZeroOrderRules::SCamera& camera : m_offered) {
            box->insertItem(box->count(), QIcon(), camera.text, camera.value);
        }
    }
}

void CZeroOrder::HideAllChannelComboBox() {
    for (CComboBox* box : m_pChannelComboBox) {
        box->hide();
    }
}

void CZeroOrder::CreateLayoutControl() {
    m_pGridLayout = new QGridLayout();
    m_pGridLayout->setObjectName(QStringLiteral("m_pGridLayout"));
    m_pMainLayout = new QVBoxLayout(GetSetUpUiWidget());
    m_pBtnLayout = new QHBoxLayout();
    m_pBtnLayout->addStretch();
    m_pBtnLayout->addWidget(m_ui->m_pDefaultBtn);
    m_pBtnLayout->addWidget(m_ui->m_pPreviousBtn);
    m_pBtnLayout->addWidget(m_ui->m_pNextBtn);
    m_pMainLayout->addLayout(m_pGridLayout);
    m_pMainLayout->addSpacing(15);
    m_pMainLayout->addLayout(m_pBtnLayout);
}

void CZeroOrder::CreateLayout(int index) {
    if (!ZeroOrderRules::Layout(index)) {
        return;
    }
    m_iPageIndex = 0;
    ShowGridLayout(index, 0);
    m_ui->m_pPreviousBtn->setEnabled(false);
    m_ui->m_pNextBtn->setEnabled(true);
    setFixedSize(sizeHint());
}

void CZeroOrder::ShowGridLayout(int index, int page) {
    if (!ZeroOrderRules::Layout(index)) {
        return;
    }
    // removeWidget() only takes a box out of the grid; without hiding, it would stay drawn at its
    // old place.
    HideAllChannelComboBox();
    // A combo stands in one cell: the page's own.
    for (CComboBox* box : m_pChannelComboBox) {
        m_pGridLayout->removeWidget(box);
    }
    const std::vector<int> positions = ZeroOrderRules::PagePositions(index, page);
    // The slot picks the cell and the position picks the box: for a page holding positions 4 to 7,
    // slot 0 gets m_pChannelComboBox[4].
    for (size_t slot = 0; slot < positions.size(); ++slot) {
        CComboBox* box = m_pChannelComboBox[positions[slot]];
        const ZeroOrderRules::SCell cell = ZeroOrderRules::Cell(index, static_cast<int>(slot));
        m_pGridLayout->addWidget(box, cell.row, cell.column);
        box->show();
    }
}

// Turning a page changes only which boxes are shown, so choices on other pages stay. Reaching the
// last page switches the button off.
void CZeroOrder::ClickedBtnNext() {
    ++m_iPageIndex;
    m_ui->m_pPreviousBtn->setEnabled(true);
    if (m_iPageIndex == ZeroOrderRules::LastPage(m_iLayoutMode)) {
        m_ui->m_pNextBtn->setEnabled(false);
    }
    ShowGridLayout(m_iLayoutMode, m_iPageIndex);
}

void CZeroOrder::ClickedBtnPrivious() {
    --m_iPageIndex;
    m_ui->m_pNextBtn->setEnabled(true);
    if (m_iPageIndex == 0) {
        m_ui->m_pPreviousBtn->setEnabled(false);
    }
    ShowGridLayout(m_iLayoutMode, m_iPageIndex);
}

ZeroOrderRules::Order CZeroOrder::ShownItems() const {
    ZeroOrderRules::Order order{};
    for (int i = 0; i < ZeroOrderRules::kPositions; ++i) {
        order[i] = m_pChannelComboBox[i]->currentIndex();
    }
    return order;
}

// Each change runs SetComboBox, which keeps every camera at one position.
void CZeroOrder::ShowItems(const ZeroOrderRules::Order& order) {
    // Going from {1, 2} to {2, 1}: setting position 0 to 2 resets position 1 to 0, then position 1
    // is set to 1. If an order names a camera twice, the later position keeps it and the earlier
    // one falls to 0.
    for (int i = 0; i < ZeroOrderRules::kPositions; ++i) {
        m_pChannelComboBox[i]->setCurrentIndex(order[i]);
    }
}

void CZeroOrder::ShowLayout() { ShowItems(ZeroOrderRules::ShownOrder(m_struPreviewCfg, m_offered)); }

void CZeroOrder::SetComboBox(int iChannelIndex) {
    int position = -1;
    // The box is found through sender(), so a direct call, outside a signal, does nothing.
    for (int i = 0; i < ZeroOrderRules::kPositions; ++i) {
        if (m_pChannelComboBox[i] == sender()) {
            position = i;
            break;
        }
    }
    if (position < 0) {
        return;
    }
    // Item 0 may stand at several positions. The resets made below re-enter this slot with 0 and
    // go no deeper, so the calls end.
    if (iChannelIndex > 0) {
        SetAllComboxItem(position + 1, iChannelIndex);
    }
    for (CComboBox* box : m_pChannelComboBox) {
        box->setToolTip(box->currentText());
    }
}

void CZeroOrder::SetAllComboxItem(int iComboxID, int iIndex) {
    for (int i = 0; i < ZeroOrderRules::kPositions; ++i) {
        // iComboxID counts from 1: position 4 arrives as 5 and is skipped, so the box just changed
        // keeps its camera.
        if (i + 1 != iComboxID && m_pChannelComboBox[i]->currentIndex() == iIndex) {
            m_pChannelComboBox[i]->setCurrentIndex(0);
        }
    }
}

void CZeroOrder::ClickedBtnDefault() { ShowItems(ZeroOrderRules::DefaultOrder(ShownItems(), m_offered)); }

void CZeroOrder::SaveLayout(int index) {
    // The mode is -1 until ShowZeroOrderInfo() has run; before that the boxes have no items and
    // there is no order to save.
    if (index < 0) {
        return;
    }
    ZeroOrderRules::SaveOrder(m_struPreviewCfg, ShownItems(), m_offered);
}

void CZeroOrder::SlotSettings() {
    SaveLayout(m_iLayoutMode);
    accept();
}

void CZeroOrder::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

}  // namespace YKConfig
