#include "playback/CBasePlayFrame.h"

CBasePlayFrame::CBasePlayFrame(QWidget* parent) : QFrame(parent) {
    m_pVideoWidget = new QFrame(this);
    m_pVideoWidget->setFocusPolicy(Qt::StrongFocus);
    m_pVideoWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pVideoWidget->move(m_nHBorder, m_nVBorder);
}

void CBasePlayFrame::SetBorderColor(int color) {
    QString sheet = QStringLiteral("QFrame#") + objectName();
    if (color == BorderSelected) {
        sheet += QStringLiteral("{border: 1px solid yellow; background-color: rgb(77,82 ,86);}");
        m_bSelected = true;
    } else if (color == BorderNormal) {
        sheet += QStringLiteral("{border: 1px solid black; background-color: rgb(77,82 ,86);}");
        m_bSelected = false;
    }
    setStyleSheet(sheet);
}

WId CBasePlayFrame::GetPlayWndId() const { return m_pVideoWidget->winId(); }
