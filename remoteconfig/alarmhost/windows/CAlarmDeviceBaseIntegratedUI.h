#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEBASEINTEGRATEDUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEBASEINTEGRATEDUI_H

#include <map>
#include <optional>

#include <QString>

#include "DeviceConfig/HostedPageTable.h"
#include "windows/AlarmHostPageRows.h"

namespace YKConfig {

class CBaseDlgWithBusiness;
class CDevConfigUnify;

// The page factory behind an alarm panel window: for every tree entry the
// header, the page (made on its first request from the entry's row of the
// page table and kept for the window's life) and whether the panel offers
// it, all as the entry's place in the table says. The pages belong to the
// window's page stack once shown; the factory only points at them.
class CAlarmDeviceBaseIntegratedUI {
public:
    explicit CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow window);
    CAlarmDeviceBaseIntegratedUI(const CAlarmDeviceBaseIntegratedUI&) = delete;
    CAlarmDeviceBaseIntegratedUI& operator=(const CAlarmDeviceBaseIntegratedUI&) = delete;

    // Empty for an entry without header.
    virtual QString GetHeadInfoByID(int group, int item);
    // Null for an entry without page, with the library's (0, 1).
    virtual CBaseDlgWithBusiness* GetWindowByID(int group, int item);
    // The page's own answer; 0 when the entry's page was never made.
    virtual int ShowWindowByID(int group, int item);
    virtual bool GetTreeItemVisibleByID(int group, int item) = 0;
    virtual void SetDevConfigUnify(CDevConfigUnify* hub);
    virtual ~CAlarmDeviceBaseIntegratedUI();

    static int CreateKey(int group, int item) { return group * 100 + item; }
    EAlarmHostWindow Window() const { return m_window; }
    EHostFamily Family() const { return AlarmHostFamily(m_window); }
    // The pages made so far, by entry id; several ids may share one.
    const std::map<int, CBaseDlgWithBusiness*>& Pages() const { return m_mapWindows; }

protected:
    virtual CBaseDlgWithBusiness* CreateWindowByID(int group, int item) = 0;
    virtual void InitHeadInfos() = 0;

    // The entry's place in this window's family; null for an entry without
    // page.
    const SPagePlace* PlaceOf(int group, int item) const;
    // The page of the entry's row (or of the row its place shows), made
    // without a parent and handed the window's page context; null for an
    // entry without page or without memory.
    CBaseDlgWithBusiness* MakeEntryPage(int group, int item) const;
    // The entry's page made before, else made now; `reportFailure` records
    // (0, 1) and the debug line when none can be had.
    CBaseDlgWithBusiness* PageOf(int group, int item, bool reportFailure);
    // The place's visit, or the page's ShowWnd: 1 when the page could read.
    int VisitEntry(int group, int item);
    // The headers of every place of the window's family.
    void FillHeadInfosFromRows();
    // The gate of the entry's place, or the rule of an entry without page;
    // an entry the window does not list is offered. Without the hub's
    // counts every entry reads hidden.
    bool EntryOffered(int group, int item) const;

    std::map<int, CBaseDlgWithBusiness*> m_mapWindows;
    std::map<int, QString> m_mapHeadInfos;
    CDevConfigUnify* m_pDevConfigUnify = nullptr;

private:
    EAlarmHostWindow m_window;
};

}  // namespace YKConfig

#endif
