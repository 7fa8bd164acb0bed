#include "MainView/CMainViewGrid.h"

#include "MainView/PreviewPlayWnd.h"

#include <QDebug>
#include <QFrame>

CMainViewGrid::CMainViewGrid(QFrame* playArea, QObject* parent)
    : QObject(parent), m_area(playArea), m_split(std::make_unique<CInterfaceSplitManager>()) {}

CMainViewGrid::~CMainViewGrid() = default;

void CMainViewGrid::Replace(const QVector<CPreviewPlayWnd*>& windows) {
    for (CPreviewPlayWnd* window : m_windows) {
        window->SetBorderColor(0);
    }
    m_selected = nullptr;
    for (CPreviewPlayWnd* window : m_windows) {
        if (!windows.contains(window)) {
            emit WindowGiven(window);
        }
    }
    const QVector<CPreviewPlayWnd*> before = m_windows;
    m_windows.clear();
    if (windows.isEmpty()) {
        return;
    }
    QList<QWidget*> widgets;
    for (CPreviewPlayWnd* window : windows) {
        if (!before.contains(window)) {
            emit WindowTaken(window);
            window->setParent(m_area);
        }
        m_windows.append(window);
        widgets.append(window);
    }
    int type = m_layoutType;
    if (m_windows.size() >= m_shownCount) {
        type = type == CInterfaceSplitManager::SplitNone ? CInterfaceSplitManager::Split2x2_4 : type;
    } else {
        type = CInterfaceSplitManager::Split2x2_4;
    }
    m_split->Init(QStringLiteral(":/template/Default.xml"), m_area, widgets,
                  static_cast<CInterfaceSplitManager::SplitType>(type));
    m_layoutType = type;
    m_shownCount = CInterfaceSplitManager::GetWndCountByType(static_cast<CInterfaceSplitManager::SplitType>(type));
}

bool CMainViewGrid::Contains(CPreviewPlayWnd* window) const { return window != nullptr && m_windows.contains(window); }

int CMainViewGrid::DisplayIndex(int windowNumber) const {
    if (windowNumber < 0 || windowNumber > 63) {
        return -1;
    }
    for (int i = 0; i < m_windows.size(); ++i) {
        if (m_windows.at(i)->GetWndNOInMaiview() == windowNumber) {
            return i;
        }
    }
    return -1;
}

CPreviewPlayWnd* CMainViewGrid::Next(CPreviewPlayWnd* window, CInterfaceSplitManager::Direction direction) const {
    if (window != nullptr && window->isVisible()) {
        return qobject_cast<CPreviewPlayWnd*>(m_split->GetWidget(window, direction));
    }
    return m_windows.isEmpty() ? nullptr : m_windows.first();
}

CPreviewPlayWnd* CMainViewGrid::Selected() const { return m_selected; }

bool CMainViewGrid::Select(CPreviewPlayWnd* window, bool force) {
    if (window == m_selected && !force) {
        return false;
    }
    if (m_selected != nullptr && m_selected != window && Contains(m_selected)) {
        m_selected->SetBorderColor(0);
    }
    m_selected = window;
    if (window == nullptr) {
        return false;
    }
    window->SetBorderColor(1);
    return true;
}

void CMainViewGrid::Unselect() {
    if (m_selected != nullptr && Contains(m_selected)) {
        m_selected->SetBorderColor(0);
    }
    m_selected = nullptr;
}

void CMainViewGrid::Layout(CInterfaceSplitManager::SplitType type) {
    if (type == CInterfaceSplitManager::SplitNone) {
        return;
    }
    m_shownCount = CInterfaceSplitManager::GetWndCountByType(type);
    for (int i = 0; i < m_windows.size(); ++i) {
        m_windows.at(i)->setVisible(i < m_shownCount);
    }
    m_split->ReDisplay(type);
    m_layoutType = type;
    if (m_windows.isEmpty()) {
        return;
    }
    const int selected = m_windows.indexOf(m_selected);
    if (selected >= 0 && selected < m_shownCount) {
        m_selected->SingleClick();
    } else {
        m_windows.first()->SingleClick();
    }
}

bool CMainViewGrid::IsFullWidth(QFrame* window) const {
    return window != nullptr && window->width() == m_area->width();
}

void CMainViewGrid::ToggleMaximised(CPreviewPlayWnd* window) {
    if (window == nullptr) {
        return;
    }
    const auto type = static_cast<CInterfaceSplitManager::SplitType>(m_layoutType);
    if (window->width() == m_area->width() && CInterfaceSplitManager::GetXPlayWndCountByType(type) != 1) {
        m_split->ShowNormal();
    } else if (window->IsPreviewing() || window->IsPlaybacking()) {
        m_split->ShowMaximized(window);
    }
}
