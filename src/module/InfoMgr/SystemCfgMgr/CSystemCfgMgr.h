#ifndef KELO_MODULE_INFOMGR_SYSTEMCFGMGR_CSYSTEMCFGMGR_H
#define KELO_MODULE_INFOMGR_SYSTEMCFGMGR_CSYSTEMCFGMGR_H

#include <memory>

#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"

namespace Kelo7310 {

// Owns the options and the e-mail settings from start-up to shut-down;
// reached through CSingleton<CSystemCfgMgr>::Instance().
class CSystemCfgMgr {
public:
    CSystemCfgMgr() = default;
    CSystemCfgMgr(const CSystemCfgMgr&) = delete;
    CSystemCfgMgr& operator=(const CSystemCfgMgr&) = delete;

    // Loads the customised options row, else the default one; throws CError 4
    // when the database has neither.
    void InitSystemMgr();
    // Destroys both objects, which saves what is pending.
    void UninitSystemMgr();

    // Null before InitSystemMgr and after UninitSystemMgr.
    CSystemCfg* GetSystemCfg() const { return m_pSystemCfg.get(); }
    CEmailCfg* GetEmailCfg() const { return m_pEmailCfg.get(); }

private:
    std::unique_ptr<CSystemCfg> m_pSystemCfg;
    std::unique_ptr<CEmailCfg> m_pEmailCfg;
};

}  // namespace Kelo7310

#endif
