/*
 * Turns tree entries into pages by looking up the window's row table and the place each row has in
 * the window's family. A page is made on first request, prepared once by its place and then kept
 * in a map under the entry's key, which later visits read. The hub has to be set before pages are
 * requested, since it is handed to them as they are made. Whether an entry is offered is decided
 * separately and makes no page.
 */
#include "windows/CAlarmDeviceBaseIntegratedUI.h"

#include <QCoreApplication>

#include "CBaseDlgWithBusiness.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

// Headers are not filled here: a virtual call in a base constructor would not reach the derived
// class, whose own constructor has to start it.
CAlarmDeviceBaseIntegratedUI::CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow window) : m_window(window) {}

// The pages stay: the window's page stack owns and deletes them.
CAlarmDeviceBaseIntegratedUI::~CAlarmDeviceBaseIntegratedUI() {
    m_mapWindows.clear();
    m_mapHeadInfos.clear();
}

// The lookup inserts an empty header for an unknown key, so the map can grow by asking.
QString CAlarmDeviceBaseIntegratedUI::GetHeadInfoByID(int group, int item) {
    return m_mapHeadInfos[CreateKey(group, item)];
}

CBaseDlgWithBusiness* CAlarmDeviceBaseIntegratedUI::GetWindowByID(int group, int item) {
    return PageOf(group, item, true);
}

int CAlarmDeviceBaseIntegratedUI::ShowWindowByID(int group, int item) { return VisitEntry(group, item); }

void CAlarmDeviceBaseIntegratedUI::SetDevConfigUnify(CDevConfigUnify* hub) { m_pDevConfigUnify = hub; }

const SPagePlace* CAlarmDeviceBaseIntegratedUI::PlaceOf(int group, int item) const {
    // A negative item would borrow another entry's key: group 2 with item -1 gives 199, which is
    // group 1, item 99.
    if (item < 0) {
        return nullptr;
    }
    const AlarmHostPageTable& entries = AlarmHostPageRows(m_window);
    const auto entry = entries.find(CreateKey(group, item));
    if (entry == entries.end() || !entry->second.page) {
        return nullptr;
    }
    return HostedPlace(*entry->second.page, Family());
}

CBaseDlgWithBusiness* CAlarmDeviceBaseIntegratedUI::MakeEntryPage(int group, int item) const {
    const SPagePlace* place = PlaceOf(group, item);
    if (place == nullptr) {
        return nullptr;
    }
    // The at() and the dereference cannot fail, as a non-null place means the same key was found
    // with a page.
    const EHostedPage id =
        place->pageOf ? *place->pageOf : *AlarmHostPageRows(m_window).at(CreateKey(group, item)).page;
    return MakeHostedPage(id, CPageContext(m_pDevConfigUnify), nullptr);
}

// A failure is not stored, so the next request tries to make the page again.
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
            CPageContext(m_pDevConfigUnify).SetLastError(0, CYKRemErrorCode::NoMemory);
        }
        return nullptr;
    }
    const SPagePlace* place = PlaceOf(group, item);
    // Runs once, when the page is new; a page found in the map has returned earlier.
    if (place != nullptr && place->made) {
        SPageHost host;
        host.hub = m_pDevConfigUnify;
        place->made(*page, host);
    }
    m_mapWindows[key] = page;
    return page;
}

// Never makes a page, so it has to be fetched first; otherwise the answer is 0.
int CAlarmDeviceBaseIntegratedUI::VisitEntry(int group, int item) {
    const auto page = m_mapWindows.find(CreateKey(group, item));
    if (page == m_mapWindows.end() || page->second == nullptr) {
        return 0;
    }
    const SPagePlace* place = PlaceOf(group, item);
    if (place == nullptr || !place->visit) {
        return page->second->ShowWnd() ? 1 : 0;
    }
    // A visit of its own enables the page by what it could read.
    SPageHost host;
    host.hub = m_pDevConfigUnify;
    place->visit(*page->second, host);
    // This attribute tells that the page itself was disabled. isEnabled() would also be false when
    // only a parent, such as the page stack, is disabled.
    return page->second->testAttribute(Qt::WA_ForceDisabled) ? 0 : 1;
}

// The texts are translated now and kept, so a later language change needs another fill.
void CAlarmDeviceBaseIntegratedUI::FillHeadInfosFromRows() {
    for (const auto& entry : AlarmHostPageRows(m_window)) {
        const SPagePlace* place = entry.second.page ? HostedPlace(*entry.second.page, Family()) : nullptr;
        if (place != nullptr && place->header != nullptr) {
            m_mapHeadInfos[entry.first] = QCoreApplication::translate("QObject", place->header);
        }
    }
}

bool CAlarmDeviceBaseIntegratedUI::EntryOffered(int group, int item) const {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (hub == nullptr || hub->GetAlarmDevAbilityHepler() == nullptr) {
        return false;
    }
    const AlarmHostPageTable& entries = AlarmHostPageRows(m_window);
    const auto entry = entries.find(CreateKey(group, item));
    if (entry == entries.end()) {
        return true;
    }
    // With no page there is no gate to ask, so the entry's rule decides.
    if (!entry->second.page) {
        return AlarmHostPageRules::Holds(entry->second.rule, AlarmHostInputsOf(hub, m_window, group, item));
    }
    const SPagePlace* place = HostedPlace(*entry->second.page, Family());
    return place == nullptr || !place->gate || place->gate(CPageContext(hub));
}

}  // namespace YKConfig
