#ifndef KELO_MODULE_PREVIEWEX_CWORKSTATEMGR_H
#define KELO_MODULE_PREVIEWEX_CWORKSTATEMGR_H

#include <string>

#include "PreviewEx/CPreviewWorkState.h"

namespace Kelo7310 {

// What the rest of the program asks about uses: the registry's answers,
// completed by the remembered preview state (a device is in use while a
// group holding one of its cameras cycles). Reached through
// CSingleton<CWorkStateMgr>; started after the SDK exception manager and
// stopped before it.
class CWorkStateMgr {
public:
    static constexpr unsigned int kNoSMS = 0xFFFFFFFFu;

    bool IsStreamWork(unsigned int streamKey);
    bool IsGroupWork(unsigned int groupKey);
    bool IsDeviceWork(unsigned int deviceKey);
    bool IsSMSWork(unsigned int smsKey);
    // A group the operator deletes: its cycling, its cameras' previews and
    // every use of them go.
    void ClearSpecifiedGroup(unsigned int groupKey);

    void InitWorkStateMgr();
    void UninitWorkStateMgr();

    // For the report the application writes when it ends on a core error.
    std::string Log();

    CPreviewWorkState& GetPreviewWorkState() { return m_previewWorkState; }

private:
    CPreviewWorkState m_previewWorkState;
};

}  // namespace Kelo7310

#endif
