#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

#include "../DeviceManage/DevicePageFixture.h"
#include "ImportRelated/CImportComboBoxModel.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"

namespace {

using kelotest::DevicePageFixture;

class ImportComboBoxModelTest : public DevicePageFixture {
protected:
    void SetUp() override {
        DevicePageFixture::SetUp();
        m_model = std::make_unique<CImportComboBoxModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        m_tester.reset();
        m_model.reset();
        DevicePageFixture::TearDown();
    }

    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            rows << m_model->index(row, 0).data().toString();
        }
        return rows;
    }

    std::unique_ptr<CImportComboBoxModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(ImportComboBoxModelTest, FollowsTheDeviceModelRowForRow) {
    EXPECT_FALSE(m_model->LoadDeviceModel(nullptr));
    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));
    EXPECT_EQ(QStringList({"All"}), Rows()) << "an empty device model leaves \"All\" alone";

    Register("nvr8", "192.0.2.40");
    Register("cam", "192.0.2.41");
    EXPECT_EQ(QStringList({"All", "nvr8", "cam"}), Rows()) << "appended devices become the last rows";

    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));
    EXPECT_EQ(QStringList({"All", "nvr8", "cam"}), Rows()) << "a second load is not doubled";

    Register("new1", "192.0.2.51");
    ASSERT_TRUE(Devices()->RemoveDevice(1));
    EXPECT_EQ(QStringList({"All", "nvr8", "new1"}), Rows()) << "the rows below a removed one move up";
    for (int row = 0; row < Devices()->rowCount(); ++row) {
        EXPECT_EQ(Devices()->index(row, 0).data().toString(), m_model->index(row + 1, 0).data().toString()) << row;
    }
}

TEST_F(ImportComboBoxModelTest, TakesNameChangesOfColumnZeroOnly) {
    Register("nvr8", "192.0.2.40");
    Register("cam", "192.0.2.41");
    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));

    Devices()->setData(Devices()->index(1, 1), QStringLiteral("renamed"), Qt::DisplayRole);
    EXPECT_EQ(QStringList({"All", "nvr8", "cam"}), Rows()) << "a change in column 1 is ignored";

    Devices()->setData(Devices()->index(1, 0), QStringLiteral("Lobby camera"), Qt::DisplayRole);
    EXPECT_EQ(QStringList({"All", "nvr8", "Lobby camera"}), Rows());
}

TEST_F(ImportComboBoxModelTest, AnUnreadableDeviceKeepsItsPlace) {
    Register("nvr8", "192.0.2.40");
    const auto gone = Register("cam", "192.0.2.41");
    Register("new1", "192.0.2.51");
    // Gone from the managers while its row is still listed: its record can
    // no longer be read.
    Mgr()->Delete(gone);
    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));
    EXPECT_EQ(QStringList({"All", "nvr8", "", "new1"}), Rows()) << "row k + 1 stays device k";

    Register("new2", "192.0.2.52");
    EXPECT_EQ(QStringList({"All", "nvr8", "", "new1", "new2"}), Rows());
}

}  // namespace
