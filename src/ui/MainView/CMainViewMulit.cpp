#include "MainView/CMainViewMulit.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CMainViewMulit::CMainViewMulit(QWidget* parent) : CBaseFrame(parent) {}

void CMainViewMulit::SetIndex(int index) {
    using qKelo7310::struFrameTypeData;
    static const int kTypes[] = {struFrameTypeData::MainView, struFrameTypeData::MainView2,
                                 struFrameTypeData::MainView3, struFrameTypeData::MainView4};
    m_type = index >= 0 && index < 4 ? kTypes[index] : struFrameTypeData::MainView;
    ShowPageName(this);
}

void CMainViewMulit::PopWndHided() { m_pOpenPopWnd = nullptr; }
