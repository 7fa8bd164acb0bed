// The camera settings view's Connection page with stream media servers:
// what a save tells the camera's observers, and a server deleted while the
// page shows it.
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

#include "module/DeviceFixture.h"
#include "InfoMgr/GroupMgr/Group/CObservableStream.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "ResourceModel/SMSModel.h"
#include "StreamConfigViewFixture.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CObservableStream;
using Kelo7310::CSMS;
using Kelo7310::CStream;

class StreamConnectionPageTest : public kelotest::StreamConfigViewFixture {
protected:
    void SetUp() override {
        StreamConfigViewFixture::SetUp();
        m_relay = Servers()->CreateSMS("Relay", "192.0.2.60", 554);
        m_other = Servers()->CreateSMS("Other", "192.0.2.61", 554);
        ASSERT_FALSE(m_relay.Empty() || m_other.Empty());
        // The list the page offers, as start-up makes it from the servers.
        Models()->AddModel(CModelManager::kSMSModel, new SMSModel(nullptr));
        m_live->SetSMS(m_relay);
    }
    void TearDown() override {
        m_states.reset();
        Servers()->DeleteAll();
        StreamConfigViewFixture::TearDown();
    }

    static Kelo7310::CSMSMgr* Servers() { return Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance(); }
    static SMSModel* ServerList() { return qobject_cast<SMSModel*>(Models()->GetModel(CModelManager::kSMSModel)); }
    static int RowOf(const CHandle<CSMS>& server) {
        SMSModel* list = ServerList();
        for (int row = 0; list != nullptr && row < list->rowCount(); ++row) {
            if (list->index(row, 0).data(SMSModel::RoleKey).toUInt() == server->GetLSH()) {
                return row;
            }
        }
        return -1;
    }

    // The view on "Lobby" at its Connection page.
    CStreamConfig* OpenConnection() {
        CStreamConfig* view = OpenOn(m_live);
        if (view == nullptr) {
            return nullptr;
        }
        Form(view).btnConnection->click();
        m_toasts->Take();
        return view;
    }

    CHandle<CSMS> m_relay;
    CHandle<CSMS> m_other;
    std::unique_ptr<kelotest::StateLog<CStream>> m_states;
};

// Protocol, stream type, the old binding's end and the new binding, in the
// order the camera's observers (the live view among them) act on them.
TEST_F(StreamConnectionPageTest, ASaveTellsTheCamerasObserversEachChangeInTurn) {
    CStreamConfig* view = OpenConnection();
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(Form(view).m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_EQ(RowOf(m_relay), Form(view).m_pSMSCBox->currentIndex());

    QComboBox* protocol = Form(view).m_pcomboBox_Connection_Protocal;
    protocol->setCurrentIndex(protocol->findData(1));
    Form(view).m_pcomboBox_Connection_Stream->setCurrentIndex(1);
    Form(view).m_pSMSCBox->setCurrentIndex(RowOf(m_other));
    m_states = std::make_unique<kelotest::StateLog<CStream>>(m_live);
    Form(view).m_pbtnConnectionSave->click();

    EXPECT_EQ((std::vector<int>{CObservableStream::StateProtocolType, CObservableStream::StateStreamType,
                                CObservableStream::StateSMSUnbound, CObservableStream::StateSMSBound}),
              m_states->states);
    EXPECT_EQ(m_other->GetLSH(), m_live->GetSMSHandle()->GetLSH());
    Kelo7310::tagStreamData stored;
    ASSERT_TRUE(Kelo7310::CStreamDataProcess::SelectByLSH(stored, m_live->GetLSH()));
    EXPECT_EQ(static_cast<int>(m_other->GetLSH()), stored.SMSLSH);
}

// The camera loses the binding with the server; the page follows without a
// question, and a save afterwards binds nothing.
TEST_F(StreamConnectionPageTest, AServerDeletedWhileShownLeavesThePageUnbound) {
    CStreamConfig* view = OpenConnection();
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(RowOf(m_relay), Form(view).m_pSMSCBox->currentIndex());
    ASSERT_TRUE(ServerList()->RemoveSMS(RowOf(m_relay)));

    EXPECT_FALSE(Form(view).m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_FALSE(Form(view).m_pSMSCBox->isEnabled());
    EXPECT_TRUE(m_dialogTitles.empty());
    Form(view).m_pbtnConnectionSave->click();
    EXPECT_TRUE(m_live->GetSMSHandle().Empty());
    EXPECT_EQ(-1, m_live->GetStreamData().SMSLSH);
}

}  // namespace
