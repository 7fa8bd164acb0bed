#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEBASEINTEGRATEDUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEBASEINTEGRATEDUI_H

#include <map>

#include <QString>

#include "windows/AlarmHostPageRows.h"
#include "windows/AlarmHostPageRules.h"

namespace YKConfig {

class CBaseDlgWithBusiness;
class CDevConfigUnify;

// The page factory behind an alarm panel window: for every tree entry the
// header, the page (made on its first request from the window's page table
// and kept for the window's life) and whether the panel offers it. The
// pages belong to the window's page stack once shown; the factory only
// points at them.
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
    // The pages made so far, by entry id; several ids may share one.
    const std::map<int, CBaseDlgWithBusiness*>& Pages() const { return m_mapWindows; }

protected:
    virtual CBaseDlgWithBusiness* CreateWindowByID(int group, int item) = 0;
    virtual void InitHeadInfos() = 0;

    // The page of the entry's row, made without a parent; null for an entry
    // without page or without memory.
    CBaseDlgWithBusiness* MakeRowPage(int group, int item) const;
    // The entry's page made before, else made now and handed the window's
    // page context; `reportFailure` records (0, 1) and the debug line when
    // none can be had.
    CBaseDlgWithBusiness* PageOf(int group, int item, bool reportFailure);
    // The headers of every row of the window's table.
    void FillHeadInfosFromRows();
    // What the rules read of the hub: its documents and counts; without a
    // hub or without its counts object every entry reads hidden.
    SAlarmHostInputs DocumentInputs() const;
    // The rule of the entry's row; an entry without row is offered.
    bool RowHolds(int key, const SAlarmHostInputs& in) const;

    std::map<int, CBaseDlgWithBusiness*> m_mapWindows;
    std::map<int, QString> m_mapHeadInfos;
    CDevConfigUnify* m_pDevConfigUnify = nullptr;

private:
    EAlarmHostWindow m_window;
};

}  // namespace YKConfig

#endif
