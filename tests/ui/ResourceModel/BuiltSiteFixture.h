#ifndef KELO_TESTS_UI_RESOURCEMODEL_BUILTSITEFIXTURE_H
#define KELO_TESTS_UI_RESOURCEMODEL_BUILTSITEFIXTURE_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

#include <gtest/gtest.h>

#include "module/SimDBFixture.h"
#include "CSiteBuilder.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "ProcessFolder.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "simctl/SimControl.h"

namespace kelotest {

// An installation made by the site builder (recorders with a group of their
// cameras each), with the storage servers, devices, stream media servers and
// groups started on it as the program starts them.
//
// The builder runs as its own program: it starts and stops the whole core,
// and the core of a process starts only once, so in a process where any test
// (or an earlier repetition) has stopped it, an in-process build would log no
// device in.
class BuiltSiteFixture : public SimDBFixture {
protected:
    void TearDown() override {
        StopBuiltSite();
        Kelo7310::CBaseProcess::ResetSharedConnections();
        SimDBFixture::TearDown();
    }

    // Fatal failure when the builder fails or makes fewer groups.
    void StartOnBuiltSite(int recorders, int cameras) {
        const std::string folder = Database().Folder() + "/site/";
        QProcess builder;
        builder.start(QString::fromStdString(kelotest::ProcessFolderProgram(KELO_SITE_PATH)),
                      {QString::fromStdString(folder), QStringLiteral("--devices"), QString::number(recorders),
                       QStringLiteral("--channels"), QString::number(cameras), QStringLiteral("--template"),
                       QStringLiteral(KELO_BENCHMARK_DB)});
        ASSERT_TRUE(builder.waitForFinished(120000)) << "the site builder did not end";
        const std::string problems = builder.readAllStandardError().toStdString();
        ASSERT_EQ(0, builder.exitCode()) << problems;
        ASSERT_NE(std::string::npos,
                  builder.readAllStandardOutput().toStdString().find(" " + std::to_string(recorders) + " groups"))
            << problems;
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(ReadFileBytes(folder + CSiteBuilder::kScenario), &error)) << error;
        Kelo7310::CBaseProcess::ResetSharedConnections();
        Kelo7310::SetCurExeDir(folder);
        Kelo7310::g_struStrResource.strAppPath = folder;
        Kelo7310::CStoredSecret::SetKeyFile(folder + CSiteBuilder::kKeyFile);
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_EQ(InitStreamClientLib(), 0);
        m_started = true;
        Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->InitDeviceMgr();
        Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
    }

    // Stops what StartOnBuiltSite started, newest first; once only.
    void StopBuiltSite() {
        if (!m_started) {
            return;
        }
        m_started = false;
        Kelo7310::CGroupMgr::Instance()->UninitGroupMgr();
        Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->UninitSMSMgr();
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->UninitDeviceMgr();
        Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
        FiniStreamClientLib();
        NET_DVR_Cleanup();
    }

private:
    bool m_started = false;
};

}  // namespace kelotest

#endif
