/*
 * Shows a pop-up grid of split types and reports the chosen one by number. The table, m_buttons
 * and the emitted value are tied by position: entry i belongs to type i + 1, so the three must
 * keep the same order. Window counts come from CInterfaceSplitManager and decide which buttons a
 * page can offer.
 */
#include "MainView/CSelectCutNum.h"

#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "playback/CInterfaceSplitManager.h"
#include "MainView/PopWndDeactivation.h"

namespace {

// Icon file name without path or extension, and the button's cell in the grid.
struct CutButton {
    const char* icon;
    int row;
    int column;
};

// By split type 1 .. 17.
const CutButton kCutButtons[CInterfaceSplitManager::kSplitTypeCount] = {
    {"Cut_1_1", 0, 0},  {"Cut_2_4", 0, 1},  {"Cut_3_6", 0, 2},  {"Cut_3_9", 0, 4},  {"Cut_4_8", 0, 3},
    {"Cut_4_10", 0, 5}, {"Cut_4_13", 1, 1}, {"Cut_4_16", 1, 4}, {"Cut_5_10", 1, 0}, {"Cut_5_13", 1, 2},
    {"Cut_5_14", 1, 3}, {"Cut_5_17", 1, 5}, {"Cut_5_19", 2, 0}, {"Cut_5_22", 2, 1}, {"Cut_5_25", 2, 2},
    {"Cut_7_32", 2, 3}, {"Cut_8_64", 2, 4},
};

}  // namespace

CSelectCutNum::CSelectCutNum(QWidget* parent) : QFrame(parent) {
    // Types count from 1 and the table from 0, hence the type - 1 below.
    for (int type = 1; type <= CInterfaceSplitManager::kSplitTypeCount; ++type) {
        const int count =
            CInterfaceSplitManager::GetWndCountByType(static_cast<CInterfaceSplitManager::SplitType>(type));
        auto* button = new QToolButton(this);
        button->setIcon(
            QIcon(QStringLiteral(":/images/MainView/CutWnd/%1.png").arg(QLatin1String(kCutButtons[type - 1].icon))));
        button->setText(QString::number(count));
        m_buttons.append(button);
        m_windowCounts.insert(button, count);
    }
    // Qt::Dialog makes the frame a window of its own even when it has a parent, which still owns
    // it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    LayoutBtn();
    SetBtnStyle();
    for (QToolButton* button : m_buttons) {
        connect(button, &QToolButton::clicked, this, &CSelectCutNum::ClickedBtn);
    }
}

void CSelectCutNum::LayoutBtn() {
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    for (int i = 0; i < m_buttons.size(); ++i) {
        // The cell comes from the table, not from the type order: type 4 sits in column 4 and type
        // 5 before it in column 3.
        m_pLayout->addWidget(m_buttons[i], kCutButtons[i].row, kCutButtons[i].column);
    }
}

void CSelectCutNum::SetBtnStyle() {
    // The style rule selects by this name, so the border stays on this frame and does not spread
    // to other QFrame children.
    setObjectName(QStringLiteral("CSelectCutNum"));
    setStyleSheet(
        QStringLiteral("QFrame#CSelectCutNum{background-color: rgb(12, 12, 12); border: 2px solid rgb(102, "
                       "100, 98);}\nQToolButton{border: none; color: white; background: transparent;}"));
    for (QToolButton* button : m_buttons) {
        button->setIconSize(QSize(40, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMaximumHeight(45);
    }
}

// With a count of 9, a division into 9 windows stays visible and one into 10 is hidden.
void CSelectCutNum::SetMaxWndNum(int count) {
    for (QToolButton* button : m_buttons) {
        button->setVisible(m_windowCounts.value(button) <= count);
    }
}

QToolButton* CSelectCutNum::GetButton(int splitType) const {
    return splitType >= 1 && splitType <= m_buttons.size() ? m_buttons[splitType - 1] : nullptr;
}

void CSelectCutNum::ClickedBtn() {
    // A sender that is not one of these buttons gives index -1 and no signal; the first button,
    // index 0, reports type 1.
    const int index = m_buttons.indexOf(qobject_cast<QToolButton*>(sender()));
    if (index >= 0) {
        emit SignalClickedBtn(index + 1);
    }
}

// The picture is scaled at each showing because the size can differ once SetMaxWndNum has hidden
// buttons.
void CSelectCutNum::showEvent(QShowEvent* event) {
    const QPixmap background = QPixmap(QStringLiteral(":/images/MainView/PlayArea_Background.png"))
                                   .scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPalette colours = palette();
    colours.setBrush(QPalette::Window, QBrush(background));
    setPalette(colours);
    QFrame::showEvent(event);
}

bool CSelectCutNum::event(QEvent* event) {
    // Returning true ends the handling here, so QFrame does not see an event the helper has dealt
    // with.
    if (HidePopWndOnDeactivation(this, event)) {
        return true;
    }
    return QFrame::event(event);
}
