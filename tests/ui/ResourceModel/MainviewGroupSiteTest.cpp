/*
 * Checks the live-view group model against a site built by the fixture: three recorders with five
 * cameras each must give three groups of seven rows, the cameras first and then the two nodes.
 */
#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include "BuiltSiteFixture.h"
#include "ResourceModel/CMainviewGroupModel.h"

namespace {

class MainviewGroupSiteTest : public kelotest::BuiltSiteFixture {
protected:
    static constexpr int kRecorders = 3;
    static constexpr int kCameras = 5;

    void SetUp() override {
        BuiltSiteFixture::SetUp();
        // A fatal failure inside the helper leaves just the helper; the macro makes it end SetUp
        // too.
        ASSERT_NO_FATAL_FAILURE(StartOnBuiltSite(kRecorders, kCameras));
    }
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
        // Row 5 is Local Clips, the first row past the cameras, so it yields an empty stream.
        EXPECT_TRUE(model.GetStream(group, kCameras).Empty());
    }
}

}  // namespace
