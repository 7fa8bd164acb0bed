#include "CLoginAllDevice.h"

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Log/logmodule.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"

#include <exception>
#include <vector>

CLoginAllDevice::~CLoginAllDevice() { StopAll(); }

void CLoginAllDevice::LoginAll() {
    if (m_worker.joinable()) {
        return;
    }
    m_stop = false;
    m_finished = false;
    m_worker = std::thread(&CLoginAllDevice::Run, this);
}

void CLoginAllDevice::StopAll() {
    m_stop = true;
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void CLoginAllDevice::Run() {
    using Kelo7310::CSingleton;
    try {
        std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
        CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
        for (auto& device : devices) {
            if (m_stop) {
                break;
            }
            try {
                if (!device->IsLogin() && !device->Login()) {
                    WriteLog(DBG, __FILE__, __LINE__, "[CLoginAllDevice]device login failed");
                }
            } catch (const Kelo7310::CHandleException&) {
                // Deleted while the list was walked: nothing to log in.
            }
        }
        std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> servers;
        CSingleton<Kelo7310::CNVRMgr>::Instance()->GetAllNVRs(servers);
        for (auto& server : servers) {
            if (m_stop) {
                break;
            }
            try {
                if (!server->IsLogin() && !server->Login()) {
                    WriteLog(DBG, __FILE__, __LINE__, "[CLoginAllDevice]storage server login failed");
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
    } catch (const std::exception& e) {
        // A worker that throws would end the process; a failed start-up
        // login only leaves devices offline.
        WriteLog(ERR, __FILE__, __LINE__, "[CLoginAllDevice]login stopped: %s", e.what());
    }
    m_finished = true;
}
