#ifndef KELO_MODULE_PREVIEWEX_CPTZCTRLIMPLSTREAM_H
#define KELO_MODULE_PREVIEWEX_CPTZCTRLIMPLSTREAM_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CPTZCtrlImpl.h"
#include "Public/CHandle.h"
#include "Zul.h"

namespace Kelo7310 {

// The address of a camera stream of a group, read anew for every command so
// that a device logged in again (or out) is followed.
class CPTZCtrlImplStream : public CPTZCtrlImpl {
public:
    void SetStream(const CHandle<CStream>& stream);

    int GetUserID() const override;
    int GetChannelNo() const override;

private:
    CHandle<CStream> m_hStream;
    mutable ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
