#ifndef KELO_MODULE_INFOMGR_LOCALLOGMGR_CLOCALLOGCMD_H
#define KELO_MODULE_INFOMGR_LOCALLOGMGR_CLOCALLOGCMD_H

namespace Kelo7310 {

// One queued write of the local logs; the log writer runs it on its thread,
// inside the batch's transaction.
class CLocalLogCmd {
public:
    virtual ~CLocalLogCmd() = default;
    virtual void Execute() = 0;
};

}  // namespace Kelo7310

#endif
