#ifndef KELO_TESTS_UI_STREAMCONFIG_STREAMCONFIGVIEWFIXTURE_H
#define KELO_TESTS_UI_STREAMCONFIG_STREAMCONFIGVIEWFIXTURE_H

// The camera settings view as the page registry makes it, on the demo
// recorder's camera "Lobby" in "Hall" beside "Porch"; questions are answered
// and dialogs run through the modal seam, toasts collected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include "../ServerManage/NVRConfigFixture.h"
#include "CViewStoregeManager.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "StreamConfig/CStreamConfig.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "ui/LiveViewFixture.h"
#include "ui/ToastCollector.h"
#include "ui_CStreamConfigClass.h"

namespace kelotest {

// A camera parameter answer for the recorder's first two channels: the
// picture levels and nothing else.
inline constexpr char kStreamConfigCameraPara[] =
    "<CAMERAPARA version=\"2.0\"><ChannelList>"
    "<ChannelEntry><ChannelNumber>1</ChannelNumber>"
    "<BrightnessLevel><Min>0</Min><Max>100</Max><Default>50</Default></BrightnessLevel>"
    "<ContrastLevel><Min>0</Min><Max>100</Max><Default>50</Default></ContrastLevel>"
    "<SaturationLevel><Min>0</Min><Max>100</Max><Default>50</Default></SaturationLevel>"
    "<HueLevel><Min>0</Min><Max>100</Max><Default>50</Default></HueLevel></ChannelEntry>"
    "<ChannelEntry><ChannelNumber>2</ChannelNumber>"
    "<HueLevel><Min>0</Min><Max>100</Max><Default>50</Default></HueLevel></ChannelEntry>"
    "</ChannelList></CAMERAPARA>";

class StreamConfigViewFixture : public LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        // Without the offline cameras, "Hall" is the tree's first group and
        // "Lobby" the camera the first showing chooses.
        Groups()->Delete(m_hall);
        m_cameras.clear();
        m_second = m_hallGroup->CreateStream(Channels(m_dvr)[1], 1);
        ASSERT_TRUE(m_second->SetName("Porch"));
        // The tree the view chooses from, made after the site as start-up
        // makes it.
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_toasts = std::make_unique<kelotest::ToastCollector>();
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(),
                                                            [this](QDialog& dialog) { return Answer(dialog); });
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // A preview still playing ends on its worker, which waits on the
        // program's clock.
        if (auto* view = qobject_cast<CStreamConfig*>(
                Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(13))) {
            kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        }
        m_hooks.reset();
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
        m_toasts.reset();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        LiveViewFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    static CGroupModel* Tree() { return qobject_cast<CGroupModel*>(Models()->GetModel(CModelManager::kGroupModel)); }

    // The page made by the registry and shown, as the page frame shows it.
    CStreamConfig* Open() {
        CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
        registry->ShowView(qKelo7310::struFrameTypeData::CameraConfiguration);
        auto* view = qobject_cast<CStreamConfig*>(registry->GetViewByType(13));
        EXPECT_NE(nullptr, view);
        if (view != nullptr) {
            view->ShowInTab();
        }
        return view;
    }
    CStreamConfig* OpenOn(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        CStreamConfig* view = Open();
        if (view != nullptr) {
            EXPECT_TRUE(view->ChangeToStream(camera));
        }
        return view;
    }

    static KeloUiForMac::Ui_CStreamConfigClass& Form(CStreamConfig* view) { return *view->Form(); }
    static Kelo7310::CHandle<Kelo7310::CStream> Chosen(CStreamConfig* view) {
        return Tree()->GetHStreamByIndex(Form(view).m_pGroupStreamCmb->GetCurrentIndex());
    }
    static bool PagesEnabled(CStreamConfig* view) {
        return Form(view).m_pConfigTypeFrm->isEnabled() && Form(view).stackedWidget->isEnabled();
    }

    // A question is recorded and answered with m_answer; any other dialog
    // goes to m_onDialog (0 without one).
    int Answer(QDialog& dialog) {
        if (qobject_cast<CWarningDlg*>(&dialog) == nullptr) {
            auto* framed = qobject_cast<CBaseDialog*>(&dialog);
            m_dialogTitles.push_back(framed != nullptr ? framed->GetTitle() : dialog.windowTitle());
            return m_onDialog ? m_onDialog(dialog) : 0;
        }
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
        m_questions.push_back(label == nullptr ? QString() : label->text());
        return m_answer;
    }

    // The configuration reads of the log, as "command" texts, in their order.
    static std::vector<std::string> ConfigReads() {
        std::vector<std::string> reads;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetDVRConfig") {
                const size_t at = call.detail.find("command=");
                reads.push_back(call.detail.substr(at, call.detail.find(' ', at) - at));
            }
        }
        return reads;
    }
    // The device calls of the log (the preview's player port is none).
    static std::vector<std::string> Functions() {
        std::vector<std::string> functions;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function.rfind("NET_DVR_", 0) == 0) {
                functions.push_back(call.function);
            }
        }
        return functions;
    }
    static std::string LogText() {
        std::string text;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            text += call.function + " " + call.detail + (call.ok ? "" : " FAILED") + "\n";
        }
        return text;
    }

    // The detector pages name their arming weeks after the editor's
    // templates.
    NVRScheduleTemplates m_scheduleTemplates;
    Kelo7310::CHandle<Kelo7310::CStream> m_second;
    std::unique_ptr<kelotest::ToastCollector> m_toasts;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    std::vector<QString> m_questions;
    int m_answer = 0;
    std::function<int(QDialog&)> m_onDialog;
    std::vector<QString> m_dialogTitles;
};

}  // namespace kelotest

#endif
