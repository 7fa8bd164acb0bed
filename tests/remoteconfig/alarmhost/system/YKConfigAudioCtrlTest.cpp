#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Zul.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/RecordingAlarmHostSdk.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimTransferControl.h"
#include "system/AudioCtrlRules.h"
#include "system/CAudioCtrl.h"

// The panel's prompt voices: the request each choice sends, the transfer
// states, and the page polling real transfers of the demo panel on the held
// clock.

namespace {

using YKConfig::AudioCtrlRules;
using YKConfig::EVoiceChoice;
using YKConfig::EVoiceTransfer;
using ykremwindow::AlarmHostWindowFixture;

TEST(AudioCtrlRulesTest, EachChoiceSendsItsRequestAndPathsThatFillTheFieldAreRefused) {
    const struct {
        EVoiceChoice choice;
        int voice;
        uint8_t direction;
    } cases[] = {{EVoiceChoice::Upload, 3, 0}, {EVoiceChoice::Download, 6, 1}};
    for (const auto& c : cases) {
        NET_DVR_VOICE_FILE_TRANSFER request;
        std::memset(&request, 0xEE, sizeof(request));
        ASSERT_TRUE(AudioCtrlRules::Request(c.choice, c.voice, QStringLiteral(" /tmp/voice.wav "), &request));
        const auto* bytes = reinterpret_cast<const uint8_t*>(&request);
        EXPECT_EQ(404u, bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24));
        EXPECT_EQ(c.direction, bytes[4]);
        EXPECT_EQ(1, bytes[5]);
        EXPECT_EQ(c.voice, bytes[6]);
        EXPECT_EQ(0, bytes[7]);
        EXPECT_EQ(0, std::memcmp(bytes + 8, "/tmp/voice.wav\0", 15)) << "trimmed, with terminator";
        for (size_t i = 8 + 15; i < sizeof(request); ++i) {
            ASSERT_EQ(0, bytes[i]) << "byte " << i;
        }
    }
    NET_DVR_VOICE_FILE_TRANSFER request{};
    EXPECT_TRUE(AudioCtrlRules::Request(EVoiceChoice::Upload, 1, QString(259, QLatin1Char('p')), &request));
    EXPECT_EQ(0, request.szFileName[259]);
    EXPECT_FALSE(AudioCtrlRules::Request(EVoiceChoice::Upload, 1, QString(260, QLatin1Char('p')), &request))
        << "no room left for the terminator";
    EXPECT_FALSE(AudioCtrlRules::Request(EVoiceChoice::Download, 1, QString(300, QLatin1Char('p')), &request));
    EXPECT_TRUE(AudioCtrlRules::Request(EVoiceChoice::Upload, 2, QString(), &request)) << "the panel decides";
}

TEST(AudioCtrlRulesTest, StatesAndTexts) {
    const struct {
        LONG state;
        EVoiceTransfer meaning;
    } states[] = {{1, EVoiceTransfer::Done},   {2, EVoiceTransfer::Running}, {3, EVoiceTransfer::Failed},
                  {4, EVoiceTransfer::Failed}, {0, EVoiceTransfer::Failed},  {-1, EVoiceTransfer::Failed}};
    for (const auto& s : states) {
        EXPECT_EQ(s.meaning, AudioCtrlRules::TransferOf(s.state)) << s.state;
    }
    EXPECT_EQ("Stop", AudioCtrlRules::State(true).buttonText.toStdString());
    EXPECT_FALSE(AudioCtrlRules::State(true).controlsEnabled);
    EXPECT_EQ("Start", AudioCtrlRules::State(false).buttonText.toStdString());
    EXPECT_TRUE(AudioCtrlRules::State(false).controlsEnabled);
    EXPECT_EQ(0, AudioCtrlRules::Progress(-1));
    EXPECT_EQ(40, AudioCtrlRules::Progress(40));
    EXPECT_EQ(100, AudioCtrlRules::Progress(250));
    EXPECT_EQ("Upload failed!", AudioCtrlRules::FailureText(EVoiceChoice::Upload).toStdString());
    EXPECT_EQ("Download failed!", AudioCtrlRules::FailureText(EVoiceChoice::Download).toStdString());
    const std::vector<YKConfig::SVoiceEntry> voices = AudioCtrlRules::Voices();
    ASSERT_EQ(6u, voices.size());
    EXPECT_EQ("The prompt audio when welcome to customer", voices[0].text.toStdString());
    EXPECT_EQ(6, voices[5].number);
}

class AudioCtrlPageTest : public AlarmHostWindowFixture {
protected:
    void SetUp() override {
        AlarmHostWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(1767225600000LL);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        AlarmHostWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    YKConfig::CAudioCtrl* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(7, 0);
        return dynamic_cast<YKConfig::CAudioCtrl*>(CurrentPage());
    }
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    static QPushButton* Start(QWidget* page) { return Child<QPushButton>(page, "m_pBtnLoad"); }
    static void Choose(QWidget* page, int voice, bool upload, const QString& path) {
        Child<QComboBox>(page, "m_pComboAudioNum")->setCurrentIndex(voice - 1);
        Child<QRadioButton>(page, upload ? "m_pRadioBtnUpload" : "m_pRadioBtnDownload")->setChecked(true);
        auto* box = Child<QComboBox>(page, "m_pcomboBox_Updatefile");
        box->clear();
        box->addItem(path);
        box->setCurrentIndex(0);
    }
    static std::vector<QWidget*> Controls(QWidget* page) {
        return {Child<QWidget>(page, "m_pComboAudioNum"),    Child<QWidget>(page, "m_pRadioBtnUpload"),
                Child<QWidget>(page, "m_pRadioBtnDownload"), Child<QWidget>(page, "m_pcomboBox_Updatefile"),
                Child<QWidget>(page, "m_pBtnPlay"),          Child<QWidget>(page, "m_pBtnClear")};
    }
    static void ExpectIdle(QWidget* page, const char* when) {
        EXPECT_EQ("Start", Start(page)->text().toStdString()) << when;
        for (QWidget* control : Controls(page)) {
            EXPECT_TRUE(control->isEnabled()) << when << ": " << control->objectName().toStdString();
        }
        EXPECT_EQ(0, Child<QProgressBar>(page, "m_pprogressBar_Update")->value()) << when;
    }
    QString LocalFile(const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static std::vector<std::string> Details(const char* function) {
        std::vector<std::string> details;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                details.push_back(call.detail);
            }
        }
        return details;
    }
    // A panel copy whose capability says `flag` (VoiceDownload or
    // VoiceControl) is off.
    void AddVoicePanel(const char* id, const char* address, const char* flag) {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        const QString on = QStringLiteral("<%1><enabled>true</enabled></%1>").arg(QLatin1String(flag));
        ASSERT_TRUE(text.contains(on));
        text.replace(on, QStringLiteral("<%1><enabled>false</enabled></%1>").arg(QLatin1String(flag)));
        AddPanelCopy(id, address, {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    }

    QTemporaryDir m_dir;
};

TEST_F(AudioCtrlPageTest, AnUploadAndADownloadRunToTheEndAndMoveTheVoicesBytes) {
    YKConfig::CAudioCtrl* page = OpenPage();
    ASSERT_NE(nullptr, page);
    ExpectIdle(page, "shown");
    EXPECT_EQ(6, Child<QComboBox>(page, "m_pComboAudioNum")->count());
    EXPECT_TRUE(Child<QRadioButton>(page, "m_pRadioBtnUpload")->isChecked());

    const QByteArray mine = QByteArrayLiteral("RIFF\x10\0\0\0WAVEa lobby greeting");
    ASSERT_TRUE(simctl::SetTransferScript(kDemoPanelId, true, {{2, 0}, {2, 40}, {2, 80}, {1, 100}}, 1000));
    Choose(page, 3, true, LocalFile("greeting.wav", mine));
    simctl::ClearCallLog();
    Start(page)->click();
    const std::vector<std::string> starts = Details("NET_DVR_StartDownloadFile");
    ASSERT_EQ(1u, starts.size());
    EXPECT_NE(std::string::npos, starts[0].find("voice=3 type=0 path=")) << starts[0];
    EXPECT_EQ("Stop", Start(page)->text().toStdString());
    for (QWidget* control : Controls(page)) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(Start(page)->isEnabled());
    EXPECT_TRUE(kelotest::AdvanceClockUntil([page] { return !page->IsBusy(); }, 500, 20000));
    ExpectIdle(page, "uploaded");
    const std::vector<uint8_t> held = simctl::PanelVoice(kDemoPanelId, 3);
    EXPECT_EQ(std::string(mine.constData(), static_cast<size_t>(mine.size())), std::string(held.begin(), held.end()));

    // The path box's save chooser names the file to fetch into.
    const QString fetched = m_dir.filePath(QStringLiteral("welcome.wav"));
    Choose(page, 1, false, QString());
    QString title;
    m_dialogAnswer = [&title, &fetched](QDialog& dialog) {
        title = dialog.windowTitle();
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        files = files != nullptr ? files : dialog.findChild<QFileDialog*>();
        if (files == nullptr) {
            return int(QDialog::Rejected);
        }
        files->selectFile(fetched);
        return int(QDialog::Accepted);
    };
    Child<QComboBox>(page, "m_pcomboBox_Updatefile")->showPopup();
    m_dialogAnswer = nullptr;
    EXPECT_EQ("Open Audio File", title.toStdString());
    ASSERT_EQ(fetched.toStdString(), Child<QComboBox>(page, "m_pcomboBox_Updatefile")->currentText().toStdString());
    Start(page)->click();
    ASSERT_EQ(1u, Details("NET_DVR_StartUploadFile").size());
    EXPECT_NE(std::string::npos, Details("NET_DVR_StartUploadFile")[0].find("voice=1 type=1"));
    EXPECT_TRUE(kelotest::AdvanceClockUntil([page] { return !page->IsBusy(); }, 500, 20000));
    ExpectIdle(page, "downloaded");
    QFile file(fetched);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray got = file.readAll();
    const std::vector<uint8_t> voice = simctl::PanelVoice(kDemoPanelId, 1);
    EXPECT_EQ(std::string(voice.begin(), voice.end()), got.toStdString());
    EXPECT_EQ("RIFF", got.left(4).toStdString()) << "the demo voice is a WAV file";
    EXPECT_EQ(0, simctl::OpenTransfers());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AudioCtrlPageTest, OnePollASecondUntilStoppedAndAnotherTransferIsPolledAgain) {
    YKConfig::CAudioCtrl* page = OpenPage();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(simctl::SetTransferScript(kDemoPanelId, true, {{2, 10}, {2, 40}}, 1500));
    Choose(page, 2, true, LocalFile("out.wav", QByteArrayLiteral("RIFF-out")));
    Start(page)->click();
    ASSERT_TRUE(page->IsBusy());
    simctl::ClearCallLog();
    kelotest::AdvanceClock(999);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDownloadFileState"));
    kelotest::AdvanceClock(1);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDownloadFileState"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDownloadFileProgress"));
    kelotest::AdvanceClock(3000);
    EXPECT_EQ(4u, simctl::CountCalls("NET_DVR_GetDownloadFileState"));
    EXPECT_EQ(40, Child<QProgressBar>(page, "m_pprogressBar_Update")->value());

    // Another page and back: the transfer and its form stay.
    Visit(0, 0);
    Visit(7, 0);
    ASSERT_EQ(page, CurrentPage());
    EXPECT_EQ("Stop", Start(page)->text().toStdString());
    EXPECT_EQ(40, Child<QProgressBar>(page, "m_pprogressBar_Update")->value());
    EXPECT_EQ(1, Child<QComboBox>(page, "m_pComboAudioNum")->currentIndex());
    EXPECT_EQ(1, simctl::OpenTransfers());

    Start(page)->click();
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopDownloadFile"));
    EXPECT_FALSE(page->IsBusy());
    ExpectIdle(page, "stopped");
    EXPECT_EQ(0, simctl::OpenTransfers());
    simctl::ClearCallLog();
    kelotest::AdvanceClock(5000);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDownloadFileState")) << "the timer stopped";
    EXPECT_EQ("RIFF", std::string(reinterpret_cast<const char*>(simctl::PanelVoice(kDemoPanelId, 2).data()), 4))
        << "a stopped voice never arrives";

    ASSERT_TRUE(simctl::SetTransferScript(kDemoPanelId, true, {}));
    Start(page)->click();
    ASSERT_TRUE(page->IsBusy());
    kelotest::AdvanceClock(1000);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDownloadFileState"));
    EXPECT_FALSE(page->IsBusy());
    ExpectIdle(page, "done at once: the bar shows 0, not 100");
    EXPECT_EQ("RIFF-out", std::string(reinterpret_cast<const char*>(simctl::PanelVoice(kDemoPanelId, 2).data()), 8));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AudioCtrlPageTest, AFailedTransferEndsIdleAndSaysWhichByTheChoice) {
    YKConfig::CAudioCtrl* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<uint8_t> demo = simctl::PanelVoice(kDemoPanelId, 5);
    const struct {
        bool upload;
        const char* message;
    } cases[] = {{true, "Information: Upload failed!"}, {false, "Information: Download failed!"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(simctl::SetTransferScript(kDemoPanelId, c.upload, {{2, 30}, {3, 30}}, 1000));
        Choose(page, 5, c.upload, LocalFile("broken.wav", QByteArrayLiteral("RIFF-broken")));
        Start(page)->click();
        ASSERT_TRUE(page->IsBusy()) << c.message;
        EXPECT_TRUE(kelotest::AdvanceClockUntil([page] { return !page->IsBusy(); }, 500, 20000));
        ExpectIdle(page, c.message);
        EXPECT_EQ(std::vector<std::string>{c.message}, TakeEvents());
        EXPECT_EQ(0, simctl::OpenTransfers());
    }
    EXPECT_EQ(demo, simctl::PanelVoice(kDemoPanelId, 5)) << "the failed upload left the panel's voice";
}

TEST_F(AudioCtrlPageTest, RefusedCallsShowTheSdkTextAndLongPathsNeverStart) {
    YKConfig::CAudioCtrl* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    const auto expectError = [this](const char* what) {
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << what;
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
        EXPECT_GT(events[0].size(), 12u) << "the SDK's text: " << events[0];
    };

    simctl::ClearCallLog();
    Choose(page, 1, true, QString(300, QLatin1Char('a')));
    Start(page)->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartDownloadFile"));
    EXPECT_EQ((std::vector<std::string>{"Information: The path of the audio file is too long."}), TakeEvents());
    ExpectIdle(page, "refused path");

    // A file the panel cannot read refuses the start.
    Choose(page, 1, true, m_dir.filePath(QStringLiteral("missing.wav")));
    Start(page)->click();
    expectError("failed start");
    EXPECT_FALSE(page->IsBusy());
    ExpectIdle(page, "failed start");
    simctl::ClearCallLog();
    kelotest::AdvanceClock(3000);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDownloadFileState"));

    ASSERT_TRUE(simctl::SetTransferScript(kDemoPanelId, false, {{2, 10}}, 1000));
    Choose(page, 2, false, m_dir.filePath(QStringLiteral("two.wav")));
    Start(page)->click();
    ASSERT_TRUE(page->IsBusy());
    simctl::FailNextCall("NET_DVR_StopUploadFile", NET_DVR_NETWORK_FAIL_CONNECT);
    Start(page)->click();
    expectError("failed stop");
    EXPECT_FALSE(page->IsBusy()) << "the handle is forgotten";
    ExpectIdle(page, "failed stop");

    Choose(page, 4, true, QString());
    simctl::ClearCallLog();
    Child<QPushButton>(page, "m_pBtnPlay")->click();
    Child<QPushButton>(page, "m_pBtnClear")->click();
    EXPECT_EQ((std::vector<std::string>{"voice=4 command=1", "voice=4 command=2"}), Details("NET_DVR_AudioCtrl"));
    EXPECT_TRUE(TakeEvents().empty());
    simctl::FailNextCall("NET_DVR_AudioCtrl", NET_DVR_NOSUPPORT);
    Child<QPushButton>(page, "m_pBtnPlay")->click();
    expectError("refused play");
}

TEST_F(AudioCtrlPageTest, TransfersAndControlsGoThroughThePagesServices) {
    YKConfig::CAudioCtrl* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto services = std::make_shared<kelotest::CAlarmHostSdkServices>();
    YKConfig::CPageContext context = page->Context();
    context.SetServices(services);
    page->SetPageContext(context);
    const std::string login = std::to_string(context.Hub()->GetUserID());
    TakeEvents();
    simctl::ClearCallLog();

    Choose(page, 3, true, LocalFile("three.wav", QByteArray("RIFF")));
    Start(page)->click();
    ASSERT_TRUE(page->IsBusy());
    kelotest::AdvanceClock(AudioCtrlRules::kPollMs);
    services->sdk.state = 1;
    kelotest::AdvanceClock(AudioCtrlRules::kPollMs);
    EXPECT_FALSE(page->IsBusy());
    Choose(page, 5, false, m_dir.filePath(QStringLiteral("five.wav")));
    services->sdk.state = 2;
    Start(page)->click();
    Start(page)->click();
    Child<QPushButton>(page, "m_pBtnPlay")->click();
    Child<QPushButton>(page, "m_pBtnClear")->click();

    // Sending a voice to the panel is the SDK's download, as the SDK names it.
    const std::vector<std::string> calls{"download user " + login + " voice 3",
                                         "download progress 41",
                                         "download state 41",
                                         "download progress 41",
                                         "download state 41",
                                         "stop download 41",
                                         "upload user " + login + " voice 5",
                                         "stop upload 41",
                                         "audio user " + login + " voice 5 command 1",
                                         "audio user " + login + " voice 5 command 2"};
    EXPECT_EQ(calls, services->sdk.calls);
    for (const char* function :
         {"NET_DVR_StartDownloadFile", "NET_DVR_GetDownloadFileProgress", "NET_DVR_GetDownloadFileState",
          "NET_DVR_StopDownloadFile", "NET_DVR_StartUploadFile", "NET_DVR_StopUploadFile", "NET_DVR_AudioCtrl"}) {
        EXPECT_EQ(0u, simctl::CountCalls(function)) << function << ": the SDK was asked directly";
    }
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AudioCtrlPageTest, TheCapabilityHidesDownloadOrPlayAndClear) {
    AddVoicePanel("panel-voice1", "192.0.2.155", "VoiceDownload");
    YKConfig::CAudioCtrl* page = OpenPage("192.0.2.155");
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Child<QRadioButton>(page, "m_pRadioBtnDownload")->isHidden());
    EXPECT_FALSE(Child<QRadioButton>(page, "m_pRadioBtnUpload")->isHidden());
    EXPECT_FALSE(Child<QPushButton>(page, "m_pBtnPlay")->isHidden());

    AddVoicePanel("panel-voice2", "192.0.2.156", "VoiceControl");
    page = OpenPage("192.0.2.156");
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(Child<QRadioButton>(page, "m_pRadioBtnDownload")->isHidden());
    EXPECT_TRUE(Child<QPushButton>(page, "m_pBtnPlay")->isHidden());
    EXPECT_TRUE(Child<QPushButton>(page, "m_pBtnClear")->isHidden());
}

TEST_F(AudioCtrlPageTest, ClosingThePageStopsItsTransfer) {
    YKConfig::CAudioCtrl* page = OpenPage();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(simctl::SetTransferScript(kDemoPanelId, true, {{2, 10}}, 1000));
    Choose(page, 6, true, LocalFile("close.wav", QByteArrayLiteral("RIFF-close")));
    Start(page)->click();
    ASSERT_EQ(1, simctl::OpenTransfers());
    page->close();
    EXPECT_EQ(0, simctl::OpenTransfers());
    EXPECT_FALSE(page->IsBusy());
    EXPECT_EQ("Start", Start(page)->text().toStdString());
}

}  // namespace
