#include "CBaseFrame.h"

#include "CViewStoregeManager.h"

#include "Public/CSingleton.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Layout/FixedTextFit.h"

CBaseFrame::CBaseFrame(QWidget* parent) : QFrame(parent) {
    Kelo7310::CSingleton<CViewStoregeManager>::Instance()->StoreView(this);
}

CBaseFrame::~CBaseFrame() {
    // Before QObject clears its guarded pointers: the registry must not find
    // this page by its type while the rest of it is being torn down.
    Kelo7310::CSingleton<CViewStoregeManager>::Instance()->RemoveViewByType(this);
}

void CBaseFrame::showEvent(QShowEvent* event) {
    CPageStackFitter::FitFormTexts(this);
    FitLaidOutButtonsToTheirTexts(this);
    QFrame::showEvent(event);
}

void CBaseFrame::SetVisibled(bool visible) {
    if (visible != m_visible) {
        m_visible = visible;
    }
}
