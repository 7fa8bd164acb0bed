// The camera settings view's Quality, PTZ and Connection pages on the demo
// recorder's camera "Lobby" in "Hall", saved through their own buttons.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "CViewStoregeManager.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/CModalSeam.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "StreamConfig/CStreamConfig.h"
#include "sim/AdvanceClock.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui/LiveViewFixture.h"
#include "ui/ToastCollector.h"
#include "ui_CStreamConfigClass.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

constexpr uint32_t kGetCompression = 1040;
constexpr uint32_t kSetCompression = 1041;
constexpr uint32_t kGetDecoder = 1042;
constexpr uint32_t kSetDecoder = 1043;
constexpr uint32_t kRefused = 23;

class StreamConfigPagesTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        Groups()->Delete(m_hall);
        m_cameras.clear();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_toasts = std::make_unique<kelotest::ToastCollector>();
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
            m_boxes.push_back(label == nullptr ? QString() : label->text());
            return 0;
        });
        simctl::ClearCallLog();
    }
    void TearDown() override {
        m_hooks.reset();
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
        m_toasts.reset();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        LiveViewFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }

    // The view on "Lobby", turned to a page by its button.
    CStreamConfig* OpenPage(const char* button) {
        CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
        registry->ShowView(qKelo7310::struFrameTypeData::CameraConfiguration);
        auto* view = qobject_cast<CStreamConfig*>(registry->GetViewByType(13));
        EXPECT_NE(nullptr, view);
        if (view == nullptr) {
            return nullptr;
        }
        view->ShowInTab();
        EXPECT_TRUE(view->ChangeToStream(m_live));
        QAbstractButton* page = view->findChild<QAbstractButton*>(QLatin1String(button));
        EXPECT_NE(nullptr, page);
        if (page != nullptr) {
            page->click();
        }
        m_toasts->Take();
        return view;
    }
    static int Channel() { return 1; }
    static std::vector<uint8_t> Block(uint32_t command) { return kelotest::DeviceBlock(command, "dvr", 1); }

    std::unique_ptr<kelotest::ToastCollector> m_toasts;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    std::vector<QString> m_boxes;
};

// ---- Quality ----

TEST_F(StreamConfigPagesTest, AChangedResolutionIsSavedAndLogged) {
    CStreamConfig* view = OpenPage("btnQuality");
    ASSERT_NE(nullptr, view);
    QComboBox* main = view->Form()->m_pcomboBox_Mainstream;
    ASSERT_GE(main->count(), 2);
    const std::vector<uint8_t> before = Block(kGetCompression);
    const int current = main->currentIndex();
    main->setCurrentIndex(current == 0 ? 1 : 0);
    const int code = main->currentData().toInt();
    const size_t rows = OperationRows().size();

    view->Form()->m_pbtnQalitySave->click();
    const std::vector<uint8_t> after = Block(kGetCompression);
    ASSERT_EQ(116u, after.size());
    EXPECT_EQ(code, after[4 + 1]);
    EXPECT_EQ((std::set<size_t>{5}), kelotest::Differences(before, after));
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    const std::vector<kelotest::OperationRow> logged = OperationRows();
    ASSERT_EQ(rows + 1, logged.size());
    EXPECT_EQ(600, logged.back().type);
    EXPECT_EQ("Quality configuration", logged.back().content);
    // Saved, the page holds no change.
    view->Form()->m_pbtnQalitySave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    EXPECT_TRUE(m_boxes.empty());
}

// The recorder's camera streams events at a resolution its event list does
// not offer: the list shows no current item, as the main and sub lists do
// when nothing matches, and Save sends the camera's own byte unless the
// operator picks one.
TEST_F(StreamConfigPagesTest, AnEventResolutionTheListLacksGoesBackAsTheCameraSentIt) {
    constexpr size_t kEventResolutionAt = 60 + 1;
    for (const bool pick : {false, true}) {
        SCOPED_TRACE(pick ? "one picked" : "untouched");
        CStreamConfig* view = OpenPage("btnQuality");
        ASSERT_NE(nullptr, view);
        QComboBox* event = view->Form()->m_pcomboBox_Eventstream;
        const std::vector<uint8_t> before = Block(kGetCompression);
        ASSERT_EQ(116u, before.size());
        ASSERT_GE(event->count(), 1);
        ASSERT_EQ(-1, event->findData(static_cast<int>(before[kEventResolutionAt])))
            << "the recorder's event resolution is one its list offers";
        EXPECT_EQ(-1, event->currentIndex());
        if (pick) {
            event->setCurrentIndex(0);
        }
        simctl::ClearCallLog();
        view->Form()->m_pbtnQalitySave->click();
        EXPECT_EQ(1u, kelotest::SetCalls(1041));
        const std::vector<uint8_t> after = Block(kGetCompression);
        if (pick) {
            EXPECT_EQ((std::set<size_t>{kEventResolutionAt}), kelotest::Differences(before, after));
            EXPECT_EQ(event->itemData(0).toInt(), after[kEventResolutionAt]);
        } else {
            EXPECT_EQ(before, after);
        }
        m_toasts->Take();
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

// The voice encoding only takes effect after the device restarts; the
// save says so.
TEST_F(StreamConfigPagesTest, AChangedAudioEncodingIsSavedWithTheRebootText) {
    // The recorder with the compression answer that lists its voice codes.
    std::string text = kelotest::DeviceScenario();
    const std::string dvr = "\"serial\": \"SN-DVR-1\",";
    const size_t at = text.find(dvr);
    ASSERT_NE(std::string::npos, at);
    text.insert(at + dvr.size(), " \"abilities\": [ { \"type\": 8, \"fixture\": \"compress-recorder.xml\" } ],");
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
    m_dvr->Logout();
    ASSERT_TRUE(m_dvr->Login());
    CStreamConfig* view = OpenPage("btnQuality");
    ASSERT_NE(nullptr, view);
    QComboBox* encoding = view->Form()->m_pcomboBox_AudioEncType;
    ASSERT_TRUE(encoding->isVisibleTo(view));
    ASSERT_GE(encoding->count(), 2);
    encoding->setCurrentIndex(encoding->currentIndex() == 0 ? 1 : 0);
    const int code = encoding->currentData().toInt();
    view->Form()->m_pbtnQalitySave->click();
    const std::vector<uint8_t> held = kelotest::DeviceBlock(NET_DVR_GET_COMPRESSCFG_AUD, "dvr", 1);
    ASSERT_EQ(8u, held.size());
    EXPECT_EQ(code, held[0]);
    EXPECT_EQ(std::vector<QString>{QStringLiteral(
                  "Save successful. The parameters will take effect after rebooting device.")},
              m_toasts->Take());
    view->Form()->m_pbtnQalitySave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take())
        << "saved, nothing to restart";
    EXPECT_EQ(code, view->Form()->m_pcomboBox_AudioEncType->currentData().toInt());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(StreamConfigPagesTest, ACompressionReadThatFailedIsShownOnceAndNeverWritten) {
    simctl::FailCommand("dvr", kGetCompression, Channel(), kRefused);
    CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    registry->ShowView(qKelo7310::struFrameTypeData::CameraConfiguration);
    auto* view = qobject_cast<CStreamConfig*>(registry->GetViewByType(13));
    ASSERT_NE(nullptr, view);
    view->ShowInTab();
    ASSERT_TRUE(view->ChangeToStream(m_live));
    m_toasts->Take();
    view->Form()->btnQuality->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Get parameters failed.\nVideo compression")}, m_toasts->Take());
    view->Form()->m_pbtnQalitySave->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSetCompression));
    // The camera offers no audio records to save instead: no success is
    // claimed for what was not written.
    EXPECT_TRUE(m_toasts->Take().empty());
}

// The fixture's recorder as a device that takes its cameras' own settings
// through a session.
void PagesLoadRecorderOfType(int type) {
    std::string text = kelotest::DeviceScenario();
    const std::string from = "\"deviceType\": 2201";
    const size_t at = text.find(from);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, from.size(), "\"deviceType\": " + std::to_string(type));
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
}

void QualityLoadAccessCameraRecorder() { PagesLoadRecorderOfType(205); }

TEST_F(StreamConfigPagesTest, TheAccessCameraSessionReportsAndReSavesTheCameraStillShown) {
    QualityLoadAccessCameraRecorder();
    m_dvr->Logout();
    ASSERT_TRUE(m_dvr->Login());
    CStreamConfig* view = OpenPage("btnQuality");
    ASSERT_NE(nullptr, view);
    simctl::ClearCallLog();
    view->Form()->m_pbtnQalitySave->click();
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetAccessCameraInfo"));
    std::vector<QString> toasts = m_toasts->Take();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        for (const QString& toast : m_toasts->Take()) {
            toasts.push_back(toast);
        }
        return !toasts.empty() && toasts.back() == QStringLiteral("Save successful.") && toasts.size() >= 4;
    }));
    const std::vector<QString> expected = {
        QStringLiteral("Save successful."), QStringLiteral("Setting access camera info..."),
        QStringLiteral("Set access camera info succeed."), QStringLiteral("Save successful.")};
    EXPECT_EQ(expected, toasts);
    // The outcome closed the session and read the compression again.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseLongCfgHandle"));
    EXPECT_EQ(2u, kelotest::SetCalls(kSetCompression));
    size_t reads = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        reads += call.function == "NET_DVR_GetDVRConfig" &&
                 call.detail.find("command=" + std::to_string(kGetCompression) + " ") != std::string::npos;
    }
    EXPECT_GE(reads, 1u) << "the compression is read again after the outcome";
}

TEST_F(StreamConfigPagesTest, ASecondQualitySaveClosesTheSessionBeforeOpeningAnother) {
    QualityLoadAccessCameraRecorder();
    m_dvr->Logout();
    ASSERT_TRUE(m_dvr->Login());
    CStreamConfig* view = OpenPage("btnQuality");
    ASSERT_NE(nullptr, view);
    simctl::ClearCallLog();
    view->Form()->m_pbtnQalitySave->click();
    view->Form()->m_pbtnQalitySave->click();
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_SetAccessCameraInfo"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseLongCfgHandle"));
}

// ---- PTZ ----

TEST_F(StreamConfigPagesTest, ThePtzAddressIsSavedTrimmedWithTheTablesAsRead) {
    CStreamConfig* view = OpenPage("btnPTZ");
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(15, view->Form()->m_pcomboBox_PTZ_bps->count());
    EXPECT_EQ(QStringLiteral("115.2K"), view->Form()->m_pcomboBox_PTZ_bps->itemText(14));
    EXPECT_GT(view->Form()->m_pcomboBox_PTZ_Protocol->count(), 0);
    const std::vector<uint8_t> before = Block(kGetDecoder);
    view->Form()->m_plineEdit_PTZ_Address->setText(QStringLiteral(" 12 "));
    view->Form()->m_pbtnPTZSave->click();
    const std::vector<uint8_t> after = Block(kGetDecoder);
    ASSERT_EQ(784u, after.size());
    EXPECT_EQ(12, after[14] | (after[15] << 8));
    for (size_t at : kelotest::Differences(before, after)) {
        EXPECT_TRUE(at == 14 || at == 15) << at;
    }
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    EXPECT_EQ("PTZ configuration", OperationRows().back().content);
}

TEST_F(StreamConfigPagesTest, ADecoderReadThatFailedIsNeverWritten) {
    simctl::FailCommand("dvr", kGetDecoder, Channel(), kRefused);
    CStreamConfig* view = OpenPage("btnPTZ");
    ASSERT_NE(nullptr, view);
    view->Form()->m_pbtnPTZSave->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSetDecoder));
    EXPECT_TRUE(m_toasts->Take().empty());
}

TEST_F(StreamConfigPagesTest, AStorageServerListsTheChannelsOwnProtocols) {
    PagesLoadRecorderOfType(2301);
    m_dvr->Logout();
    ASSERT_TRUE(m_dvr->Login());
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenPage("btnPTZ"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetPTZProtocol_Ex"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetPTZProtocol"));
}

TEST_F(StreamConfigPagesTest, TestWithoutAPreviewShowsThePanelUnbound) {
    CStreamConfig* view = OpenPage("btnPTZ");
    ASSERT_NE(nullptr, view);
    auto* panel = view->findChild<CPTZControlWnd*>();
    ASSERT_NE(nullptr, panel);
    view->Form()->m_pbtnPTZTest->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QSize(205, 390), panel->size());
    EXPECT_EQ(view->Form()->m_pFrameView->mapToGlobal(QPoint(0, 0)) + QPoint(354, 0), panel->pos());
    EXPECT_TRUE(panel->GetStream().Empty());
}

// ---- Connection ----

TEST_F(StreamConfigPagesTest, AUnicastOnlyRecorderOffersTcpAndUdp) {
    PagesLoadRecorderOfType(200);
    m_dvr->Logout();
    ASSERT_TRUE(m_dvr->Login());
    CStreamConfig* view = OpenPage("btnConnection");
    ASSERT_NE(nullptr, view);
    QComboBox* protocol = view->Form()->m_pcomboBox_Connection_Protocal;
    ASSERT_EQ(2, protocol->count());
    EXPECT_EQ(QStringLiteral("TCP"), protocol->itemText(0));
    EXPECT_EQ(QStringLiteral("UDP"), protocol->itemText(1));
}

TEST_F(StreamConfigPagesTest, TheConnectionGoesToTheCameraAndUnbindsWithoutTheServerBox) {
    CStreamConfig* view = OpenPage("btnConnection");
    ASSERT_NE(nullptr, view);
    QComboBox* protocol = view->Form()->m_pcomboBox_Connection_Protocal;
    EXPECT_EQ(QStringLiteral("TCP"), protocol->currentText());
    protocol->setCurrentIndex(protocol->findData(1));
    view->Form()->m_pcomboBox_Connection_Stream->setCurrentIndex(1);
    view->Form()->m_pcheckBox_Connection_UseSMS->setChecked(false);
    view->Form()->m_pbtnConnectionSave->click();
    const Kelo7310::tagStreamData data = m_live->GetStreamData();
    EXPECT_EQ(Kelo7310::tagStreamData::UDP, data.Protocol);
    EXPECT_EQ(Kelo7310::tagStreamData::SubStream, data.StreamType);
    EXPECT_EQ(-1, data.SMSLSH);
    Kelo7310::tagStreamData stored;
    ASSERT_TRUE(Kelo7310::CStreamDataProcess::SelectByLSH(stored, m_live->GetLSH()));
    EXPECT_EQ(Kelo7310::tagStreamData::UDP, stored.Protocol);
    EXPECT_EQ(Kelo7310::tagStreamData::SubStream, stored.StreamType);
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful. It will take effect after reconnecting.")},
              m_toasts->Take());
    EXPECT_EQ("Network Connection configuration", OperationRows().back().content);
}

}  // namespace
