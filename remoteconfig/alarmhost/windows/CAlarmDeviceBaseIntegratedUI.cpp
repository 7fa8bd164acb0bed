#include "windows/CAlarmDeviceBaseIntegratedUI.h"

#include <QCoreApplication>

#include "CBaseDlgWithBusiness.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "YKRemOutputDebug.h"
#include "windows/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

CAlarmDeviceBaseIntegratedUI::CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow window) : m_window(window) {}

// The pages stay: the window's page stack owns and deletes them.
CAlarmDeviceBaseIntegratedUI::~CAlarmDeviceBaseIntegratedUI() {
    m_mapWindows.clear();
    m_mapHeadInfos.clear();
}

QString CAlarmDeviceBaseIntegratedUI::GetHeadInfoByID(int group, int item) {
    return m_mapHeadInfos[CreateKey(group, item)];
}

CBaseDlgWithBusiness* CAlarmDeviceBaseIntegratedUI::GetWindowByID(int group, int item) {
    return PageOf(group, item, true);
}

int CAlarmDeviceBaseIntegratedUI::ShowWindowByID(int group, int item) {
    const auto page = m_mapWindows.find(CreateKey(group, item));
    if (page == m_mapWindows.end() || page->second == nullptr) {
        return 0;
    }
    return page->second->ShowWnd() ? 1 : 0;
}

void CAlarmDeviceBaseIntegratedUI::SetDevConfigUnify(CDevConfigUnify* hub) { m_pDevConfigUnify = hub; }

CBaseDlgWithBusiness* CAlarmDeviceBaseIntegratedUI::MakeRowPage(int group, int item) const {
    if (item < 0) {
        return nullptr;
    }
    const AlarmHostPageTable& rows = AlarmHostPageRows(m_window);
    const auto row = rows.find(CreateKey(group, item));
    if (row == rows.end() || !row->second.create) {
        return nullptr;
    }
    return row->second.create(m_pDevConfigUnify, nullptr);
}

CBaseDlgWithBusiness* CAlarmDeviceBaseIntegratedUI::PageOf(int group, int item, bool reportFailure) {
    const int key = CreateKey(group, item);
    const auto held = m_mapWindows.find(key);
    if (held != m_mapWindows.end()) {
        return held->second;
    }
    CBaseDlgWithBusiness* page = CreateWindowByID(group, item);
    if (page == nullptr) {
        if (reportFailure) {
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Memory not enough.");
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        }
        return nullptr;
    }
    // As every window hands a page it made: the kit's pages keep the whole
    // context, the others take its hub.
    page->SetPageContext(CPageContext(m_pDevConfigUnify));
    m_mapWindows[key] = page;
    return page;
}

void CAlarmDeviceBaseIntegratedUI::FillHeadInfosFromRows() {
    for (const auto& row : AlarmHostPageRows(m_window)) {
        if (row.second.header != nullptr) {
            m_mapHeadInfos[row.first] = QCoreApplication::translate("QObject", row.second.header);
        }
    }
}

SAlarmHostInputs CAlarmDeviceBaseIntegratedUI::DocumentInputs() const {
    SAlarmHostInputs in;
    if (m_pDevConfigUnify == nullptr) {
        return in;
    }
    const CAlarmDeviceAbilityHelper* helper = m_pDevConfigUnify->GetAlarmDevAbilityHepler();
    if (helper == nullptr) {
        return in;
    }
    in.hasCounts = true;
    in.counts = SAlarmHostCounts::Of(*helper);
    in.alarm = &m_pDevConfigUnify->GetAlarmHostAbility();
    in.basic = &m_pDevConfigUnify->GetBasicAbility();
    in.netApp = &m_pDevConfigUnify->GetNetAppAbility();
    in.serial = &m_pDevConfigUnify->GetSerialAbility();
    in.event = &m_pDevConfigUnify->GetEventAbility();
    in.record = &m_pDevConfigUnify->GetRecordAbiliy();
    return in;
}

bool CAlarmDeviceBaseIntegratedUI::RowHolds(int key, const SAlarmHostInputs& in) const {
    if (!in.hasCounts) {
        return false;
    }
    const AlarmHostPageTable& rows = AlarmHostPageRows(m_window);
    const auto row = rows.find(key);
    return row == rows.end() || AlarmHostPageRules::Holds(row->second.rule, in);
}

}  // namespace YKConfig
