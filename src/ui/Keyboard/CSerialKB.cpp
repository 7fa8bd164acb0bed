#include "Keyboard/CSerialKB.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CObjectSingleton.h"

#include <QString>

CSerialKB::~CSerialKB() {
    m_msgThread.stop();
    m_msgThread.wait();
}

void CSerialKB::ShowKBMsg(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance) {
        service->ShowInformationAtScreenRightBottom(text, m_pParentWnd, false);
    }
}
