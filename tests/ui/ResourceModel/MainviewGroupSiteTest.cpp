#include <QAbstractItemModelTester>

#include <string>

#include <gtest/gtest.h>

#include "module/SimDBFixture.h"
#include "CSiteBuilder.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CMainviewGroupModel.h"

namespace {

using Kelo7310::CSingleton;

// An installation made by the site builder (recorders with a group of
// their cameras each), loaded as the program loads it.
class MainviewGroupSiteTest : public kelotest::SimDBFixture {
protected:
    static constexpr int kRecorders = 3;
    static constexpr int kCameras = 5;

    void SetUp() override {
        SimDBFixture::SetUp();
        CSiteBuilder::Options options;
        options.folder = Database().Folder() + "/site";
        options.source = CSiteBuilder::Source::Generated;
        options.devices = kRecorders;
        options.channels = kCameras;
        options.templateDB = KELO_BENCHMARK_DB;
        CSiteBuilder::Report report;
        std::string error;
        ASSERT_TRUE(CSiteBuilder::Build(options, &report, &error)) << error;
        ASSERT_EQ(kRecorders, report.groups);
        // The builder stopped the core; started again on the site it left.
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_EQ(InitStreamClientLib(), 0);
        CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
        CSingleton<Kelo7310::CDeviceMgr>::Instance()->InitDeviceMgr();
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        m_started = true;
    }
    void TearDown() override {
        if (m_started) {
            Kelo7310::CGroupMgr::Instance()->UninitGroupMgr();
            CSingleton<Kelo7310::CSMSMgr>::Instance()->UninitSMSMgr();
            CSingleton<Kelo7310::CDeviceMgr>::Instance()->UninitDeviceMgr();
            CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
        }
        Kelo7310::CBaseProcess::ResetSharedConnections();
        SimDBFixture::TearDown();
    }

    bool m_started = false;
};

TEST_F(MainviewGroupSiteTest, EveryRecordersGroupListsItsCamerasThenTheTwoNodes) {
    CMainviewGroupModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(kRecorders, model.rowCount());
    for (int group = 0; group < kRecorders; ++group) {
        const QModelIndex row = model.index(group, 0);
        ASSERT_EQ(kCameras + 2, model.rowCount(row)) << group;
        for (int camera = 0; camera < kCameras; ++camera) {
            EXPECT_EQ(qKelo7310::ItemStream, model.index(camera, 0, row).data(qKelo7310::kItemTypeRole).toInt());
            EXPECT_FALSE(model.GetStream(group, camera).Empty());
        }
        EXPECT_EQ(QStringLiteral("Local Clips"), model.index(kCameras, 0, row).data().toString());
        EXPECT_EQ(qKelo7310::ItemSnapShots, model.index(kCameras + 1, 0, row).data(qKelo7310::kItemTypeRole).toInt());
        EXPECT_TRUE(model.GetStream(group, kCameras).Empty());
    }
}

}  // namespace
