#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceManage/CDeviceSetalarm.h"
#include "ui/FrameCoreFixture.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/AddressValidate.h"
#include "Public/CGeneralHandleException.h"
#include "ResourceModel/NVRModel.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CNVR;

// Three storage servers of the simulated world, none logged in: "north" at
// 192.0.2.41, "south" at 192.0.2.42 and "west" at 192.0.2.43.
class NVRModelTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        const char* names[] = {"north", "south", "west"};
        for (int i = 0; i < 3; ++i) {
            const std::string address = "192.0.2.4" + std::to_string(i + 1);
            ASSERT_TRUE(simctl::AddDevice(("{ \"id\": \"" + std::string(names[i]) + "\", \"address\": \"" + address +
                                           "\", \"password\": \"Pass1234\", \"deviceType\": 202 }")
                                              .c_str()));
            m_servers.push_back(Nvrs()->CreateNVRByIP(names[i], address, 8000, "admin", "Pass1234"));
            ASSERT_FALSE(m_servers.back().Empty());
        }
    }
    void TearDown() override {
        m_tester.reset();
        m_model.reset();
        FrameCoreFixture::TearDown();
    }

    NVRModel* Make() {
        m_model = std::make_unique<NVRModel>(nullptr);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        return m_model.get();
    }
    QString Cell(int row, int column, int role = Qt::DisplayRole) const {
        return m_model->index(row, column).data(role).toString();
    }
    QVariant Flip(int row) const { return m_model->index(row, NVRModel::ColumnName).data(NVRModel::RoleLoginChanged); }
    static int StoredRows() {
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute("SELECT COUNT(*) FROM TInfo_NVR", rs);
        return rs.GetInt(0);
    }
    // Runs on a thread of its own, as the start-up login and the exception
    // thread do.
    static void OnWorker(const std::function<void()>& work) {
        std::thread worker(work);
        worker.join();
    }

    std::vector<CHandle<CNVR>> m_servers;
    std::unique_ptr<NVRModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(NVRModelTest, RowsShowNameAddressAndSerialWithAnAddressSortKey) {
    // The sort key pads a dotted address; a host name or an address the
    // check refuses (a last part of 0) keeps its own text.
    CHandle<CNVR> named = Nvrs()->CreateNVRByCommonDomain("east", "store.example", 8000, "admin", "Pass1234");
    ASSERT_FALSE(named.Empty());
    Make();
    ASSERT_EQ(4, m_model->rowCount());
    ASSERT_EQ(3, m_model->columnCount());
    const char* headers[] = {"Nick Name", "IP", "NVR Serial"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(QLatin1String(headers[column]), m_model->headerData(column, Qt::Horizontal).toString());
        EXPECT_EQ(129, m_model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    }
    EXPECT_EQ(QStringLiteral("north"), Cell(0, 0));
    EXPECT_EQ(QStringLiteral("192.0.2.41"), Cell(0, 1));
    EXPECT_EQ(QStringLiteral("192.000.002.041"), Cell(0, 1, NVRModel::RoleSortKey));
    EXPECT_EQ(QStringLiteral("store.example"), Cell(3, 1, NVRModel::RoleSortKey));
    EXPECT_FALSE(Flip(0).isValid()) << "no login seen yet";
    EXPECT_FALSE(m_model->item(0, 2)->isEditable());

    struct Key {
        const char* address;
        const char* key;
    };
    for (const Key& c :
         {Key{"10.1.2.3", "010.001.002.003"}, Key{"10.1.2.0", "10.1.2.0"}, Key{"store.example", "store.example"}}) {
        EXPECT_EQ(QLatin1String(c.key), qKelo7310::AddressSortKey(QLatin1String(c.address))) << c.address;
    }

    // A second copy of a listed server's handle is refused.
    const CHandle<CNVR> copy = m_model->GetNVR(1);
    EXPECT_TRUE(copy == m_servers[1]);
    EXPECT_FALSE(m_model->AddNVR(copy));
    EXPECT_EQ(4, m_model->rowCount());
    EXPECT_TRUE(m_model->GetNVR(m_model->index(2, 2)) == m_servers[2]);
    EXPECT_TRUE(m_model->GetNVR(-1).Empty());
    EXPECT_TRUE(m_model->GetNVR(4).Empty());
    EXPECT_TRUE(m_model->GetNVR(QModelIndex()).Empty());
    QStandardItemModel other(5, 1);
    EXPECT_TRUE(m_model->GetNVR(other.index(1, 0)).Empty());

    // A server made after the model comes in through AddNVR.
    CHandle<CNVR> late = Nvrs()->CreateNVRByIP("late", "10.1.2.3", 8000, "admin", "Pass1234");
    EXPECT_TRUE(m_model->AddNVR(late));
    EXPECT_EQ(QStringLiteral("010.001.002.003"), Cell(4, 1, NVRModel::RoleSortKey));

    // The arming dialog's server tab lists the shared model's servers.
    ResetModels();
    Models()->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));
    CDeviceSetalarm dialog(nullptr);
    ASSERT_EQ(5, dialog.NvrItems()->rowCount());
    EXPECT_EQ(QStringLiteral("east"), dialog.NvrItems()->index(3, 0).data().toString());
}

TEST_F(NVRModelTest, RemovingARowDisarmsAndDeletesOnlyThatServer) {
    for (const auto& server : m_servers) {
        ASSERT_TRUE(server->Login());
        ASSERT_FALSE(Alarms()->OnGuard(server).Empty());
    }
    Make();
    const size_t closes = simctl::CountCalls("NET_DVR_CloseAlarmChan_V30");

    for (int row : {-1, 3}) {
        EXPECT_FALSE(m_model->RemoveNVR(row)) << row;
    }
    EXPECT_EQ(closes, simctl::CountCalls("NET_DVR_CloseAlarmChan_V30"));
    for (const auto& server : m_servers) {
        EXPECT_TRUE(Alarms()->IsOnGuard(server));
    }
    EXPECT_EQ(3, StoredRows());

    const CHandle<CNVR> middle = m_servers[1];
    EXPECT_TRUE(m_model->RemoveNVR(1));
    EXPECT_EQ(closes + 1, simctl::CountCalls("NET_DVR_CloseAlarmChan_V30"));
    EXPECT_TRUE(middle.Empty()) << "every handle to it is cut";
    EXPECT_EQ(2, StoredRows());
    std::vector<CHandle<CNVR>> left;
    Nvrs()->GetAllNVRs(left);
    EXPECT_EQ(2u, left.size());
    EXPECT_TRUE(Alarms()->IsOnGuard(m_servers[0]));
    EXPECT_TRUE(Alarms()->IsOnGuard(m_servers[2]));
    ASSERT_EQ(2, m_model->rowCount());
    EXPECT_EQ(QStringLiteral("west"), Cell(1, 0));
    EXPECT_TRUE(m_model->GetNVR(1) == m_servers[2]);
}

TEST_F(NVRModelTest, LoginsAndLogoutsOnWorkersFlipTheirRowOnTheGuiThread) {
    Make();
    ASSERT_TRUE(Cell(2, 2).isEmpty()) << "the serial comes with the first login";
    std::vector<QThread*> threads;
    QObject::connect(m_model.get(), &QAbstractItemModel::dataChanged, m_model.get(),
                     [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                         if (roles.contains(NVRModel::RoleLoginChanged)) {
                             threads.push_back(QThread::currentThread());
                         }
                     });

    OnWorker([&] { ASSERT_TRUE(m_servers[2]->Login()); });
    EXPECT_FALSE(Flip(2).isValid()) << "nothing changes off the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Flip(2).toBool());
    EXPECT_FALSE(Cell(2, 2).isEmpty()) << "the row was read again";
    ASSERT_EQ(1u, threads.size());
    EXPECT_EQ(QCoreApplication::instance()->thread(), threads[0]);
    EXPECT_FALSE(Flip(0).isValid()) << "other rows stay";

    OnWorker([&] { m_servers[2]->Logout(); });
    QCoreApplication::processEvents();
    EXPECT_FALSE(Flip(2).toBool());
    EXPECT_EQ(2u, threads.size());

    // A logout of a server that is not logged in only announces it (state
    // 2): nothing changes.
    OnWorker([&] { m_servers[1]->Logout(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(2u, threads.size());
    EXPECT_FALSE(Flip(1).isValid());

    // A server deleted behind the model's back leaves an empty row; the
    // rows after it are still heard.
    Nvrs()->Delete(m_servers[1]);
    ASSERT_TRUE(m_model->GetNVR(1).Empty());
    OnWorker([&] { ASSERT_TRUE(m_servers[2]->Login()); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(Flip(2).toBool());
    EXPECT_EQ(3u, threads.size());

    EXPECT_THROW(m_model->ModifyNVR(m_model->GetNVR(1)), Kelo7310::CGeneralHandleException<CNVR>);
}

TEST_F(NVRModelTest, ModifyRereadsTheListedServerOnly) {
    Make();
    ASSERT_TRUE(m_servers[0]->ModifyInIPMode("north-2", "10.9.8.7", 8000, "admin", "Pass1234"));
    EXPECT_EQ(QStringLiteral("north"), Cell(0, 0));
    EXPECT_TRUE(m_model->ModifyNVR(m_servers[0]));
    EXPECT_EQ(QStringLiteral("north-2"), Cell(0, 0));
    EXPECT_EQ(QStringLiteral("010.009.008.007"), Cell(0, 1, NVRModel::RoleSortKey));

    CHandle<CNVR> unlisted = Nvrs()->CreateNVRByIP("spare", "192.0.2.49", 8000, "admin", "Pass1234");
    EXPECT_FALSE(m_model->ModifyNVR(unlisted));
}

}  // namespace
