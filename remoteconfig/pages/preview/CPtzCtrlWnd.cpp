#include "preview/CPtzCtrlWnd.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "XRNetSDK.h"
#include "preview/CPtzPadTable.h"

namespace YKConfig {

namespace {

// The pad's moves and lens changes all run at the fastest speed.
constexpr DWORD kPtzPadSpeed = 7;

}  // namespace

CPtzCtrlWnd::CPtzCtrlWnd(QWidget* parent) : QDialog(parent) {
    CreateChildWnd();
    ArrangeLayout();
    InitCtrlState();
    InitSlots();
}

CPtzCtrlWnd::~CPtzCtrlWnd() = default;

QPushButton* CPtzCtrlWnd::*CPtzCtrlWnd::Member(int button) {
    // In the order of CPtzPadTable::Button.
    static QPushButton* CPtzCtrlWnd::*const kMembers[] = {
        &CPtzCtrlWnd::m_pBtnLeft,      &CPtzCtrlWnd::m_pBtnRight,     &CPtzCtrlWnd::m_pBtnUp,
        &CPtzCtrlWnd::m_pBtnDown,      &CPtzCtrlWnd::m_pBtnUpLeft,    &CPtzCtrlWnd::m_pBtnUpRight,
        &CPtzCtrlWnd::m_pBtnDownLeft,  &CPtzCtrlWnd::m_pBtnDownRight, &CPtzCtrlWnd::m_pBtnAuto,
        &CPtzCtrlWnd::m_pBtnZoomIn,    &CPtzCtrlWnd::m_pBtnZoomOut,   &CPtzCtrlWnd::m_pBtnFocusFar,
        &CPtzCtrlWnd::m_pBtnFocusNear, &CPtzCtrlWnd::m_pBtnIrisOpen,  &CPtzCtrlWnd::m_pBtnIrisClose};
    static_assert(sizeof(kMembers) / sizeof(kMembers[0]) == CPtzPadTable::kButtonCount, "one member per button");
    return kMembers[button];
}

QPushButton*& CPtzCtrlWnd::ButtonOf(int button) { return this->*Member(button); }

void CPtzCtrlWnd::CreateChildWnd() {
    for (std::size_t i = 0; i < CPtzPadTable::RowCount(); ++i) {
        const CPtzPadTable::SRow& row = CPtzPadTable::Rows()[i];
        ButtonOf(row.button) = new QPushButton(this);
        ButtonOf(row.button)->setObjectName(QString::fromLatin1(row.name));
    }
    m_pPadLayout = new QGridLayout();
    m_pLensLayout = new QGridLayout();
    m_pGridsLayout = new QHBoxLayout();
    m_pGroupLayout = new QVBoxLayout();
    m_pMainLayout = new QHBoxLayout();
    m_pLabelZoom = new QLabel(tr("Zoom"), this);
    m_pLabelFocus = new QLabel(tr("Focus"), this);
    m_pLabelIris = new QLabel(tr("Iris"), this);
    m_pGroupBox = new QGroupBox(this);
}

void CPtzCtrlWnd::ArrangeLayout() {
    auto* padWidget = new QWidget(m_pGroupBox);
    auto* lensWidget = new QWidget(m_pGroupBox);
    auto* gridsWidget = new QWidget(m_pGroupBox);
    for (std::size_t i = 0; i < CPtzPadTable::RowCount(); ++i) {
        const CPtzPadTable::SRow& row = CPtzPadTable::Rows()[i];
        QGridLayout* grid = row.grid == CPtzPadTable::Pad ? m_pPadLayout : m_pLensLayout;
        grid->addWidget(ButtonOf(row.button), row.row, row.column);
    }
    m_pLensLayout->addWidget(m_pLabelZoom, 0, 1, Qt::AlignCenter);
    m_pLensLayout->addWidget(m_pLabelFocus, 1, 1, Qt::AlignCenter);
    m_pLensLayout->addWidget(m_pLabelIris, 2, 1, Qt::AlignCenter);
    padWidget->setLayout(m_pPadLayout);
    lensWidget->setLayout(m_pLensLayout);
    m_pGridsLayout->addWidget(padWidget);
    m_pGridsLayout->addStretch();
    m_pGridsLayout->addWidget(lensWidget);
    gridsWidget->setLayout(m_pGridsLayout);
    m_pGroupLayout->addWidget(gridsWidget);
    m_pGroupBox->setLayout(m_pGroupLayout);
    m_pMainLayout->addWidget(m_pGroupBox);
    setLayout(m_pMainLayout);
    for (QLayout* layout : {static_cast<QLayout*>(m_pPadLayout), static_cast<QLayout*>(m_pLensLayout),
                            static_cast<QLayout*>(m_pGridsLayout), static_cast<QLayout*>(m_pGroupLayout),
                            static_cast<QLayout*>(m_pMainLayout)}) {
        layout->setContentsMargins(0, 0, 0, 0);
    }
}

void CPtzCtrlWnd::InitCtrlState() {
    setWindowTitle(tr("PTZ"));
    InitBtnIcons();
    // No automatic pan from this pad.
    m_pBtnAuto->hide();
}

void CPtzCtrlWnd::InitBtnIcons() {
    for (std::size_t i = 0; i < CPtzPadTable::RowCount(); ++i) {
        const CPtzPadTable::SRow& row = CPtzPadTable::Rows()[i];
        ButtonOf(row.button)->setIcon(QIcon(QString::fromLatin1(row.icon)));
    }
}

void CPtzCtrlWnd::InitSlots() {
    for (int button = 0; button < CPtzPadTable::kButtonCount; ++button) {
        connect(ButtonOf(button), &QPushButton::pressed, this, &CPtzCtrlWnd::OnSlotPtzBtnPressed);
        connect(ButtonOf(button), &QPushButton::released, this, &CPtzCtrlWnd::OnSlotPtzBtnReleased);
    }
}

void CPtzCtrlWnd::SetDevParam(long userID, long channel) {
    m_lUserID = userID;
    m_lChannel = channel;
}

bool CPtzCtrlWnd::PTZControlAll(int command, int stop) {
    return NET_DVR_PTZControlWithSpeed_Other(static_cast<LONG>(m_lUserID), static_cast<LONG>(m_lChannel),
                                             static_cast<DWORD>(command), static_cast<DWORD>(stop), kPtzPadSpeed) != 0;
}

int CPtzCtrlWnd::GetBtnPtzCommand(QPushButton* button) const {
    if (button == nullptr) {
        return 0;
    }
    for (int kind = 0; kind < CPtzPadTable::kButtonCount; ++kind) {
        if (this->*Member(kind) == button) {
            return static_cast<int>(CPtzPadTable::CommandOf(kind));
        }
    }
    return 0;
}

void CPtzCtrlWnd::OnSlotPtzBtnPressed() {
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button != nullptr) {
        // A refused command shows nothing: the picture tells the operator.
        PTZControlAll(GetBtnPtzCommand(button), 0);
    }
}

void CPtzCtrlWnd::OnSlotPtzBtnReleased() {
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button != nullptr) {
        // Sent even when the press was refused, so no move is left running.
        PTZControlAll(GetBtnPtzCommand(button), 1);
    }
}

}  // namespace YKConfig
