#ifndef KELO_TOOLS_KELOSCREENS_CSCREENSITE_H
#define KELO_TOOLS_KELOSCREENS_CSCREENSITE_H

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"

class CBusinessInterfaceMgr;

// The demo installation the windows are pictured on: a fresh configuration
// database in a scratch folder, the built-in demo world of simulated
// devices, the core started on it, its recorder and cameras registered and
// logged in, a super user logged in, the notification
// service and the shared models. Everything goes with the object.
class CScreenSite {
public:
    CScreenSite();
    ~CScreenSite();
    CScreenSite(const CScreenSite&) = delete;
    CScreenSite& operator=(const CScreenSite&) = delete;

    // False, with the reason, when the site could not be built.
    bool Build(std::string* error);

    const std::vector<Kelo7310::CHandle<Kelo7310::CDevice>>& Devices() const { return m_devices; }
    // One group per device with its cameras, and the demo installation's
    // maps over the first three; made once, false with the reason.
    bool BuildDemoMaps(std::string* error);
    const std::vector<Kelo7310::CHandle<Kelo7310::CGroup>>& Groups() const { return m_groups; }

private:
    QTemporaryDir m_folder;
    bool m_started = false;
    CBusinessInterfaceMgr* m_service = nullptr;
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> m_devices;
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> m_groups;
};

#endif
