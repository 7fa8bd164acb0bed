#ifndef KELO_BENCH_BENCHSITE_H
#define KELO_BENCH_BENCHSITE_H

#include <QDir>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "CSiteBuilder.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ResourceModel/CModelManager.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "StreamClient.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

// Makes an installation of `devices` recorders of `channels` cameras with
// the site builder's program in `folder`, then loads its simulated world,
// database, key, storage servers and devices as the program loads its
// installation. The site's folder with a closing slash; empty on failure
// (told on stderr).
inline std::string BuildAndLoadBenchSite(const QString& folder, int devices, int channels) {
    QProcess builder;
    builder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    builder.start(QStringLiteral(KELO_SITE_PATH), {folder, QStringLiteral("--devices"), QString::number(devices),
                                                   QStringLiteral("--channels"), QString::number(channels)});
    if (!builder.waitForFinished(-1) || builder.exitCode() != 0) {
        std::fprintf(stderr, "the site builder failed for %d devices of %d channels\n", devices, channels);
        return std::string();
    }
    const std::string path = QDir(folder).absolutePath().toStdString() + "/";
    std::string error;
    if (!simctl::LoadScenarioFile(path + CSiteBuilder::kScenario, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return std::string();
    }
    Kelo7310::CBaseProcess::ResetSharedConnections();
    Kelo7310::SetCurExeDir(path);
    Kelo7310::StoreAppPath();
    Kelo7310::CStoredSecret::SetKeyFile(path + CSiteBuilder::kKeyFile);
    Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->InitDeviceMgr();
    return path;
}

// The SDK and the stream client started, the site made and loaded, and
// every recorder of it logged in: empty, or what failed.
inline std::string StartLoggedInBenchSite(const QString& folder, int devices, int channels) {
    if (!ROV_OVO_Dazo() || !NET_DVR_SetConnectTime(50, 0) || InitStreamClientLib() != 0) {
        return "the SDK did not start";
    }
    if (BuildAndLoadBenchSite(folder, devices, channels).empty()) {
        return "the site was not made";
    }
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> recorders;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(recorders);
    for (const auto& recorder : recorders) {
        if (!recorder->Login()) {
            return "a recorder refused the login";
        }
    }
    return std::string();
}

// Undoes what a benchmark's site set up, in the program's stop order, so
// that the next benchmark of the same process starts from none of it: the
// shared models, the user logged in, the managers, the held clock, the
// simulated world and its logins. Harmless for managers never started.
inline void EndBenchSite() {
    if (QCoreApplication::instance() != nullptr) {
        // Queued calls of the site's objects run before the objects go.
        QCoreApplication::processEvents();
    }
    Kelo7310::CSingleton<CModelManager>::Instance()->Clear();
    Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->UninitUserMgr();
    Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    Kelo7310::CEmapMgr::Instance()->UninitEmapMgr();
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
    if (!groups.empty()) {
        // Keeps the groups' order in the site's database on the way out.
        groups.clear();
        Kelo7310::CGroupMgr::Instance()->UninitGroupMgr();
    }
    Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->UninitSMSMgr();
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->UninitDeviceMgr();
    Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
    simctl::Reset();
}

#endif
