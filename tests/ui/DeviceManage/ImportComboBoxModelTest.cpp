/*
 * Checks that the combo box model mirrors the device model behind a leading "All" row, so that
 * combo row k + 1 stands for device k. The fixture attaches Qt's model tester, which watches the
 * signals and indexes during inserts, removals and reloads. The tests change the device model and
 * compare the model's rows with a list built afresh from the devices. They also cover name changes
 * and a device whose record is gone while its row remains.
 */
#include <QAbstractItemModelTester>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

#include "DevicePageFixture.h"
#include "DeviceManage/CImportComboBoxModel.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"

namespace {

using kelotest::DevicePageFixture;

class ImportComboBoxModelTest : public DevicePageFixture {
protected:
    void SetUp() override {
        DevicePageFixture::SetUp();
        m_model = std::make_unique<CImportComboBoxModel>();
        // In Fatal mode a broken model rule aborts the run at the moment it happens, even when the
        // final rows would look right.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        // The tester watches the model through a pointer, so it is released first.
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

    // "All", then what the device model lists, the fixture's own recorder
    // first.
    static QStringList Listed(const QStringList& unreadable = QStringList()) {
        QStringList rows{"All"};
        for (int row = 0; row < Devices()->rowCount(); ++row) {
            const QString name = Devices()->index(row, 0).data().toString();
            rows << (unreadable.contains(name) ? QString() : name);
        }
        return rows;
    }

    std::unique_ptr<CImportComboBoxModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(ImportComboBoxModelTest, FollowsTheDeviceModelRowForRow) {
    // A null model is refused, whereas an empty one is accepted and followed.
    EXPECT_FALSE(m_model->LoadDeviceModel(nullptr));
    QStandardItemModel empty;
    ASSERT_TRUE(m_model->LoadDeviceModel(&empty));
    EXPECT_EQ(QStringList({"All"}), Rows()) << "an empty device model leaves \"All\" alone";

    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));
    // This is also the row of the next device to be registered, so "nvr8" can be removed by it
    // further down.
    const int before = Devices()->rowCount();
    Register("nvr8", "192.0.2.40");
    Register("cam", "192.0.2.41");
    EXPECT_EQ(Listed(), Rows());
    EXPECT_EQ("cam", Rows().last()) << "appended devices become the last rows";

    // Loading again has to replace the rows and the signal connections; rows added on top would
    // show the devices twice.
    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));
    EXPECT_EQ(Listed(), Rows()) << "a second load is not doubled";
    empty.appendRow(new QStandardItem("elsewhere"));
    EXPECT_EQ(Listed(), Rows()) << "the model loaded before is no longer followed";

    Register("new1", "192.0.2.51");
    // "nvr8" goes from the middle, so "cam" and "new1" must each move up by one.
    ASSERT_TRUE(Devices()->RemoveDevice(before));
    EXPECT_EQ(Listed(), Rows()) << "the rows below a removed one move up";
    EXPECT_FALSE(Rows().contains("nvr8"));
}

TEST_F(ImportComboBoxModelTest, TakesNameChangesOfColumnZeroOnly) {
    Register("nvr8", "192.0.2.40");
    Register("cam", "192.0.2.41");
    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));

    const QStringList before = Rows();
    const int cam = Devices()->rowCount() - 1;
    // Column 1 sends a change signal as well, and taking it for a name would overwrite the row
    // with "renamed".
    Devices()->setData(Devices()->index(cam, 1), QStringLiteral("renamed"), Qt::DisplayRole);
    EXPECT_EQ(before, Rows()) << "a change in column 1 is ignored";

    Devices()->setData(Devices()->index(cam, 0), QStringLiteral("Lobby camera"), Qt::DisplayRole);
    // The offset of 1 skips "All": the last device, row cam, is combo row cam + 1.
    EXPECT_EQ("Lobby camera", Rows().value(cam + 1));
    EXPECT_EQ(Listed(), Rows());
}

TEST_F(ImportComboBoxModelTest, AnUnreadableDeviceKeepsItsPlace) {
    Register("nvr8", "192.0.2.40");
    const auto gone = Register("cam", "192.0.2.41");
    Register("new1", "192.0.2.51");
    // Gone from the managers while its row is still listed: its record can
    // no longer be read.
    Mgr()->Delete(gone);
    ASSERT_TRUE(m_model->LoadDeviceModel(Devices()));
    EXPECT_EQ(Listed({"cam"}), Rows()) << "row k + 1 stays device k";
    // "cam" is the last device but one, at rowCount() - 2, and the "All" row moves it to
    // rowCount() - 1. With four devices it is device 2 and combo row 3.
    EXPECT_EQ(QString(), Rows().value(Devices()->rowCount() - 1));

    // An insert after the blank row must still land at the end, which would go wrong if the blank
    // row were not counted.
    Register("new2", "192.0.2.52");
    EXPECT_EQ(Listed({"cam"}), Rows());
}

}  // namespace
