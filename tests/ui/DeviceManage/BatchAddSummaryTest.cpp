// What the operator reads after a batch add from the online search, through
// the add dialogs as they run it: one summary of the devices left out, the
// key's refusal of the password said in it once, and an import told only of
// devices that were added.
#include "ui/AddDeviceFixture.h"

#include <QLineEdit>

#include "DeviceManage/CAddDvrDialog.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/Dialog/ChaseDialog.h"
#include "ServerManage/CAddNvrDialog.h"
#include "ui/ActivationSteps.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;

class BatchAddSummaryTest : public AddDeviceFixture {
protected:
    void SetUp() override {
        AddDeviceFixture::SetUp();
        m_answer = [](QDialog& dialog) {
            auto* busy = qobject_cast<ChaseDialog*>(&dialog);
            EXPECT_NE(nullptr, busy) << dialog.metaObject()->className();
            return busy == nullptr ? static_cast<int>(QDialog::Rejected) : WaitForBusyEnd(*busy);
        };
    }

    // Confirms the batch form of `dialog` with the common credentials; the
    // dialog's end waits for its worker, whose logins wait on the clock.
    template <class Dialog>
    static void ConfirmBatch(Dialog& dialog, const QList<UiORBIS_DEVICE_INFO>& devices) {
        dialog.SetBatchMode();
        dialog.SetBatchDevData(devices);
        ASSERT_TRUE(dialog.IsBatchAddMode());
        dialog.template findChild<QLineEdit*>("m_pUserNameLEdit")->setText("admin");
        dialog.template findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Pass1234");
        kelotest::AdvanceClockDuringCall([&dialog] { emit dialog.ClickedOKBtnSig(); });
        ASSERT_EQ(QDialog::Accepted, dialog.result());
    }

    // The toasts told since the last look, each of which also became an
    // event row (its line feeds as blanks there).
    std::vector<QString> Told() {
        QCoreApplication::processEvents();
        EXPECT_EQ(m_toasts.size(), static_cast<size_t>(Events()->rowCount() - m_rowsBefore)) << "a row a toast";
        m_rowsBefore = Events()->rowCount();
        std::vector<QString> told;
        told.swap(m_toasts);
        return told;
    }

    // The summary of a batch the key refused: what failed, why, and every
    // device it left out.
    static void ExpectKeySummary(const QString& told, const QString& devices) {
        const QString start =
            QStringLiteral("Add failed! The key file ") + QString::fromStdString(Kelo7310::CStoredSecret::GetKeyFile());
        const QString end = QStringLiteral(
                                "No password is stored until then; the passwords already stored are kept. The failed "
                                "device(s) are:\n") +
                            devices;
        EXPECT_TRUE(told.startsWith(start)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(end)) << told.toStdString();
    }
};

// While the key cannot be used, nothing is added and the operator reads one
// notice: the summary, naming the key's fault and every device left out. No
// import is told of, successful least of all, and the store adds no notice
// of its own that the summary would hide.
TEST_F(BatchAddSummaryTest, ABatchTheKeyRefusesIsOneNoticeNamingTheKey) {
    TellNotices();
    const int devices = RegisteredDevices();
    SetKeyMode(0644);

    CAddDvrDialog encoders(CHandle<Kelo7310::CDevice>(), nullptr);
    ASSERT_TRUE(encoders.IsImportToGroup());
    ConfirmBatch(encoders, {Found("192.0.2.21"), Found("192.0.2.22")});
    EXPECT_EQ(devices, RegisteredDevices());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_Device WHERE Name LIKE '192.0.2.%'"));
    std::vector<QString> told = Told();
    ASSERT_EQ(1u, told.size());
    ExpectKeySummary(told[0], "192.0.2.21\n192.0.2.22");

    CAddNvrDialog servers(CHandle<Kelo7310::CNVR>(), nullptr);
    ConfirmBatch(servers, {Found("192.0.2.50")});
    EXPECT_EQ(0, Servers()->rowCount());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_NVR"));
    told = Told();
    ASSERT_EQ(1u, told.size());
    ExpectKeySummary(told[0], "192.0.2.50");
}

// Some added, some not: those left out are named as ever, the cause only
// where the key was it, and the import is told of the added ones alone.
TEST_F(BatchAddSummaryTest, APartialBatchNamesTheRestAndTellsTheImportOfTheAdded) {
    ASSERT_FALSE(Mgr()->CreateDeviceByIP("192.0.2.21", "203.0.113.7", 8000, "admin", "x", "").Empty());
    CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
    ConfirmBatch(dialog, {Found("192.0.2.21"), Found("192.0.2.22")});
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{"Add failed! The failed device(s) are:\n192.0.2.21", "Import succeed!"}), m_toasts);
    const CHandle<Kelo7310::CDevice> added = Mgr()->FindDevice(std::string("192.0.2.22"));
    ASSERT_FALSE(added.Empty());
    EXPECT_GE(Devices()->GetDeviceRowIndex(added), 0) << "listed";
    std::vector<CHandle<Kelo7310::CChannel>> enabled;
    added->GetEnableChannels(enabled);
    ASSERT_FALSE(enabled.empty());
    const CHandle<Kelo7310::CGroup> group = Groups()->FindGroup(std::string("192.0.2.22"));
    ASSERT_FALSE(group.Empty());
    EXPECT_EQ(enabled.size(), StreamNames(group).size()) << "every camera imported";
    EXPECT_TRUE(Groups()->FindGroup(std::string("192.0.2.21")).Empty()) << "nothing imported for the one left out";
}

}  // namespace
}  // namespace kelotest
