/*
 * Drives the system options dialog through its form and checks what reaches the outside: stored
 * options and mail settings, toasts, log rows, questions and the calls recorded by the simulated
 * SDK. A typical test stores its starting values, opens the dialog, edits widgets and then calls
 * OnSave(), OnDefault() or OnClose(). The starting values have to be saved before Open(), because
 * the dialog takes them over when it is built. Toasts() hands out what has arrived since it was
 * last read, while LogRows() keeps growing during a test. Mail goes to a local sink whose messages
 * can be inspected.
 */
#include <QDir>
#include <QLabel>
#include <QKeyEvent>
#include <QSignalSpy>

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusinessRelated/CErrorNoticeReceiver.h"
#include "BusinessRelated/CSoundFilePlayer.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Public/CStoredSecret.h"
#include "Users/CSystemOptionWidget.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "LogCapture.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/ToolTip/CToolTip.h"
#include "SmtpSink.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "TestDir.h"
#include "UserAdminFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimStorageControl.h"
#include "ui_CSystemOptionWidget.h"

namespace {

using Kelo7310::tagSystemParamData;

// Has to be distinctive, since one test searches the captured log for it. The colon is a character
// the password field accepts but the server field refuses.
const char kMailPassword[] = "Mail:Pw-77";
const char* const kOptionMailCalls[] = {"construct_mail", "add_local_file", "send_mail", "send_mail_SSL",
                                        "release_attachment"};

class SystemOptionTest : public kelotest::UserAdminFixture {
protected:
    // Leaves the mail settings pointing at the local sink and both folders at existing
    // directories, all of it saved so that a freshly opened dialog has no changes. The call log is
    // cleared last, so calls made during the preparation are not counted.
    void SetUp() override {
        UserAdminFixture::SetUp();
        Mail()->SetSMTPAddr("127.0.0.1");
        Mail()->SetSMTPPort(m_sink.Port());
        Mail()->SetSMTPUserName("alarm-bot");
        Mail()->SetSMTPPwd(kMailPassword);
        Mail()->SetEmailFrom("cctv@example.test");
        Mail()->SetEmailTo("guard@example.test");
        Mail()->Save();
        Options()->SetVideoFile(Folder("video"));
        Options()->SetCaptureFile(Folder("capture"));
        Options()->Save();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // The dialog goes first, while the managers and data it works with are still there. The
        // time synchronisation is stopped too, because a test may have started its thread, which
        // would otherwise run on into the next one.
        m_dialog.reset();
        Kelo7310::CSingleton<Kelo7310::CSyncTimeMgr>::Instance()->StopSyncTime();
        UserAdminFixture::TearDown();
    }

    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }
    static Kelo7310::CEmailCfg* Mail() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    }
    // Creates the directory if needed and returns the same path for the same name, so tests also
    // call it again to get the expected value.
    std::string Folder(const char* name) {
        const std::string path = m_dir.File(name);
        QDir().mkpath(QString::fromStdString(path));
        return path;
    }
    // Builds a new dialog and destroys the one before it. The returned form belongs to the dialog,
    // so a form pointer from an earlier call must not be used after this.
    KeloUiForMac::Ui_CSystemOptionWidget* Open() {
        m_dialog = std::make_unique<CSystemOptionWidget>(nullptr);
        return m_dialog->Form();
    }
    // Returns the matching calls in the order they were made, not in the order of the names. Only
    // the connect time call carries its arguments, as in "NET_DVR_SetConnectTime wait=3000
    // tries=0"; the others are bare names that compare easily.
    static std::vector<std::string> Calls(const std::vector<std::string>& names) {
        std::vector<std::string> calls;
        for (const simctl::CallRecord& record : simctl::CallLog()) {
            for (const std::string& name : names) {
                if (record.function == name) {
                    calls.push_back(record.function + (name == "NET_DVR_SetConnectTime" ? " " + record.detail : ""));
                }
            }
        }
        return calls;
    }
    static std::vector<std::string> MailCalls() {
        return Calls({std::begin(kOptionMailCalls), std::end(kOptionMailCalls)});
    }
    // Questions are answered `answer`; their texts are kept.
    CModalSeam::ScopedHooks Answer(int answer) {
        // The answer holds for as long as the returned object lives, so callers keep it in a local
        // variable. The hook answers other dialogs in the same way but notes down only warning
        // dialogs.
        return CModalSeam::ScopedHooks(CModalSeam::MessageHook(), [this, answer](QDialog& dialog) {
            if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
                // The label is found by its object name. If it is missing, the question is still
                // recorded with an empty text, so the number of questions stays right.
                auto* text = question->findChild<QLabel*>("m_pInfoLabel");
                m_questions.push_back(question->GetTitle().toStdString() + ": " +
                                      (text != nullptr ? text->text().toStdString() : std::string()));
            }
            return answer;
        });
    }
    void Key(int key) {
        // sendEvent() delivers at once and does not take the event over, so it can live on the
        // stack. It goes straight to the dialog, whichever widget has the focus.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dialog.get(), &press);
    }
    static bool SyncRunning() { return Kelo7310::CSingleton<Kelo7310::CSyncTimeMgr>::Instance()->GetThreadId() != 0; }

    kelotest::SmtpSink m_sink;
    kelotest::TestDir m_dir;
    std::unique_ptr<CSystemOptionWidget> m_dialog;
    std::vector<std::string> m_questions;
};

TEST_F(SystemOptionTest, TableValuesShowAtOrAboveAndOffTableValuesStay) {
    struct Case {
        unsigned int stored;
        const char* shown;
        unsigned int saved;
    };
    // A stored value is shown as the nearest entry at or above it: 0 becomes 7 and 10 becomes 15.
    // 45 lies above the largest entry, 30, so it gets an entry of its own and is kept.
    const Case logDays[] = {
        {0, "A Week", 7}, {7, "A Week", 7}, {10, "Hafe A Month", 15}, {30, "A Month", 30}, {45, "45 Days", 45}};
    for (const Case& c : logDays) {
        SCOPED_TRACE(c.stored);
        Options()->SetLogRetentionTime(c.stored);
        Options()->Save();
        auto* form = Open();
        EXPECT_EQ(c.shown, form->m_pCmbLogRemainTime->currentText().toStdString());
        // Where the shown entry differs from the stored value, the dialog counts as changed before
        // anyone has touched it. That is so for 0 and 10, but not for 7, 30 and 45.
        EXPECT_EQ(c.stored != c.saved, m_dialog->IsChanged());
        m_dialog->OnSave();
        EXPECT_EQ(c.saved, Options()->GetLogRetentionTime());
    }
    // These values are seconds: 200 moves up to 300, shown as "5m", while 900 is already "15m" and
    // stays.
    const Case playback[] = {{200, "5m", 300}, {900, "15m", 900}};
    for (const Case& c : playback) {
        SCOPED_TRACE(c.stored);
        Options()->SetInstantPlaybackTime(c.stored);
        Options()->Save();
        auto* form = Open();
        EXPECT_EQ(c.shown, form->m_pCmbInstantPlaybackTime->currentText().toStdString());
        m_dialog->OnSave();
        EXPECT_EQ(c.saved, Options()->GetInstantPlaybackTime());
    }
    Options()->SetTVWallCycleTime(600);
    Options()->Save();
    // Another option is changed so that the save has something to write. The dwell has no widget
    // here, and a save that rebuilt the options from the form alone would lose the 600.
    Open()->m_pCmbDisplayScale->setCurrentIndex(2);
    m_dialog->OnSave();
    EXPECT_EQ(600u, Options()->GetTVWallCycleTime()) << "the hidden dwell passes through";
}

TEST_F(SystemOptionTest, NetworkRankSetsTheStoreTheTextAndTheConnectTime) {
    Options()->SetNetworkPerformance(tagSystemParamData::HighQuality);
    Options()->SetPlayPerformance(tagSystemParamData::LowQuality);
    Options()->Save();
    auto* form = Open();
    EXPECT_EQ(3u, form->m_pRankBtnNetworkPerformance->GetRank());
    EXPECT_EQ(1u, form->m_pRankBtnPlayPerformance->GetRank());

    // Nothing changed: the plain text and no record.
    m_dialog->OnSave();
    EXPECT_EQ(std::vector<QString>{"Save successful."}, Toasts());
    EXPECT_TRUE(LogRows().empty());

    // A higher rank means a shorter connect timeout: 30000 for rank 1, 15000 for rank 2 and 3000
    // for rank 3.
    const struct {
        unsigned int rank;
        tagSystemParamData::PicQualityType stored;
        const char* call;
    } cases[] = {{1, tagSystemParamData::LowQuality, "NET_DVR_SetConnectTime wait=30000 tries=0"},
                 {2, tagSystemParamData::MiddleQuality, "NET_DVR_SetConnectTime wait=15000 tries=0"},
                 {3, tagSystemParamData::HighQuality, "NET_DVR_SetConnectTime wait=3000 tries=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        simctl::ClearCallLog();
        // The form was opened at rank 3, so the sequence 1, 2, 3 changes the value in every round.
        // Starting with 3 would make the first save a save without changes, with the plain text
        // and no call.
        form->m_pRankBtnNetworkPerformance->SetRank(c.rank);
        m_dialog->OnSave();
        EXPECT_EQ(c.stored, Options()->GetNetworkPerformance());
        EXPECT_EQ(std::vector<QString>{"Save successful.The network performance modified, please re-preview."},
                  Toasts());
        EXPECT_EQ(std::vector<std::string>{c.call}, Calls({"NET_DVR_SetConnectTime"}));
    }
    // One record for each of the three changing saves; the first save, which changed nothing,
    // added none.
    EXPECT_EQ(3u, LogRows().size());
    EXPECT_EQ((LogRow{0xFFFFFFFFu, 1800, "Local Parameters Settings"}), LogRows().front());
}

TEST_F(SystemOptionTest, ScaleAndSynchronisationReachTheirOwners) {
    // The preview window belongs to the main view and not to the dialog. It shows that the new
    // scale gets through to a window that already exists.
    CPreviewPlayWnd* window = Kelo7310::CSingleton<CMainViewContainer>::Instance()->GetPlayWnd(0);
    ASSERT_NE(nullptr, window);
    auto* form = Open();
    QSignalSpy scale(m_dialog.get(), &CSystemOptionWidget::SignalDisplayScaleChanged);
    form->m_pCmbDisplayScale->setCurrentIndex(1);
    m_dialog->OnSave();
    EXPECT_EQ(1, scale.count());
    EXPECT_EQ(tagSystemParamData::Scale4To3, Options()->GetDisplayScale());
    EXPECT_EQ(1, window->GetScaleType());

    // Makes sure that it is the save below that starts the thread, not something left running from
    // before.
    ASSERT_FALSE(SyncRunning());
    form->m_pChkAutoSyncTime->click();
    EXPECT_TRUE(form->m_pEditSyncTime->isEnabled());
    form->m_pEditSyncTime->setTime(QTime(3, 4, 5));
    m_dialog->OnSave();
    EXPECT_TRUE(SyncRunning());
    EXPECT_EQ("03:04:05", Options()->GetSyncTime());
    form->m_pChkAutoSyncTime->click();
    EXPECT_FALSE(form->m_pEditSyncTime->isEnabled());
    // A disabled editor still takes a value from code. The save has to ignore it while
    // synchronisation is off and keep the stored 03:04:05.
    form->m_pEditSyncTime->setTime(QTime(9, 0, 0));
    m_dialog->OnSave();
    EXPECT_FALSE(SyncRunning());
    EXPECT_EQ("03:04:05", Options()->GetSyncTime()) << "kept while off";
    // Two more saves have run since the scale was changed. Neither touched the scale, so the
    // signal count must still be 1.
    EXPECT_EQ(1, scale.count());
}

TEST_F(SystemOptionTest, ARecordFolderShortOfSpaceIsAskedAbout) {
    const std::string small = Folder("small");
    // Sets the free space reported for this path to 1 GiB, which is too little for a record
    // folder, whatever the real disk has.
    simctl::SetFreeSpace(small, 1024LL * 1024 * 1024);
    // Rejected comes first because accepting stores the small folder, and the rejecting round
    // needs the original folder to fall back to.
    for (int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        SCOPED_TRACE(answer);
        auto hooks = Answer(answer);
        auto* form = Open();
        form->m_pCmbVideoSavePath->clear();
        // The first item added to an empty combo box becomes the current one, so this also selects
        // the path.
        form->m_pCmbVideoSavePath->addItem(QString::fromStdString(small));
        m_dialog->OnSave();
        EXPECT_EQ(std::vector<std::string>{"Information: Video files directory space is not enough. Do you still "
                                           "want to save the path(s)?"},
                  m_questions);
        m_questions.clear();
        const std::vector<QString> toasts = Toasts();
        ASSERT_EQ(1u, toasts.size());
        if (answer == QDialog::Accepted) {
            EXPECT_EQ(small, Options()->GetVideoFile());
            EXPECT_EQ("Save successful.The video file path modified, please reboot the client.", toasts[0]);
        } else {
            // Declining does not cancel the save. The path alone returns to the stored one, in the
            // store and in the form, and the rest is saved with the plain success text.
            EXPECT_EQ(Folder("video"), Options()->GetVideoFile());
            EXPECT_EQ(QString::fromStdString(Folder("video")), form->m_pCmbVideoSavePath->currentText());
            EXPECT_EQ("Save successful.", toasts[0]);
        }
    }
}

TEST_F(SystemOptionTest, PlayButtonsPlayWhatExists) {
    std::vector<QString> played;
    // Takes the place of the real player while it lives and notes the path. The file therefore
    // only has to exist, and its four bytes are never decoded.
    CSoundFilePlayer::ScopedPlayer player([&played](const QString& path) { played.push_back(path); });
    const std::string wav = m_dir.File("bell.wav");
    ASSERT_TRUE(kelotest::WriteFileBytes(wav, "RIFF"));
    auto* form = Open();
    form->m_pCmbMotionSound->clear();
    // Only the form is changed here, with no save. The buttons must go by the text in the combo
    // box and not by the stored sound.
    form->m_pCmbMotionSound->addItem(QString::fromStdString(wav));
    form->m_pCmbAlarmInputSound->clear();
    form->m_pCmbAlarmInputSound->addItem(QString::fromStdString(m_dir.File("gone.wav")));
    form->pBtnMotion->click();
    form->pBtnAlarm->click();
    EXPECT_EQ(std::vector<QString>{QString::fromStdString(wav)}, played);
    // The missing file gives a toast and does not reach the player, which got just the one path.
    EXPECT_EQ(std::vector<QString>{"Local Parameters Settings File does not exist."}, Toasts());
    EXPECT_EQ(m_dialog->IsChanged(), true) << "played unsaved";
}

TEST_F(SystemOptionTest, WithoutTheRightNothingIsWrittenOrAsked) {
    // The login comes before Open() so that the dialog is built under the rights of this user.
    LoginAs("op");
    auto hooks = Answer(QDialog::Accepted);
    auto* form = Open();
    EXPECT_FALSE(form->m_pSaveBtn->isEnabled());
    EXPECT_FALSE(form->m_pDefaultBtn->isEnabled());
    EXPECT_FALSE(form->m_pStackedWidget->widget(0)->isEnabled());
    // Disabled widgets still accept values from code, and the slots are called directly below.
    // This shows that the slots check the right themselves and do not depend on the buttons being
    // disabled.
    form->m_pCmbDisplayScale->setCurrentIndex(2);
    form->m_pEditSmtpServer->setText("other.example.test");
    m_dialog->OnSave();
    m_dialog->OnDefault();
    m_dialog->OnClose();
    // The hook would have accepted any question, so an empty list means that none was asked, not
    // even about the unsaved edits on closing.
    EXPECT_TRUE(m_questions.empty());
    EXPECT_EQ(tagSystemParamData::ScaleFullWindow, Options()->GetDisplayScale());
    EXPECT_EQ("127.0.0.1", Mail()->GetSMTPAddr());
    EXPECT_EQ(Folder("video"), Options()->GetVideoFile());
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(LogRows().empty());
    // The e-mail page: fields closed, the test follows its own right.
    m_dialog = std::make_unique<CSystemOptionWidget>(nullptr);
    m_dialog->OnShowSystemOption(4);
    EXPECT_EQ(4, m_dialog->CurrentPage());
    EXPECT_FALSE(m_dialog->Form()->m_pEditSmtpServer->isEnabled());
    // Compares with the right itself instead of a fixed value, so the check holds whether or not
    // this user may send mail.
    EXPECT_EQ(Users()->VerifyCurUserPermis(Kelo7310::tagPermissionData::SendEmail, 0xFFFFFFFFu),
              m_dialog->Form()->pTestEmailBtn->isEnabled());
}

TEST_F(SystemOptionTest, ClosingAsksOnlyAboutChanges) {
    {
        auto hooks = Answer(QDialog::Accepted);
        Open();
        m_dialog->OnClose();
        EXPECT_TRUE(m_questions.empty());
    }
    {
        // Confirmed with port 0: the tip, nothing saved, closed all the same.
        auto hooks = Answer(QDialog::Accepted);
        auto* form = Open();
        // Shown first, because the check that closing hides the dialog would otherwise pass
        // without anything being closed.
        m_dialog->show();
        form->m_pCmbDisplayScale->setCurrentIndex(2);
        form->m_pEditSmtpPort->setText("0");
        m_dialog->OnClose();
        EXPECT_EQ(1u, m_questions.size());
        EXPECT_EQ("SMTP port No. ranges from 1 to 65535.", CToolTip::text().toStdString());
        // The dialog has moved to the e-mail page, where the refused port is. The scale set on
        // another page is not stored either: one bad field stops the whole save.
        EXPECT_EQ(4, m_dialog->CurrentPage());
        EXPECT_EQ(tagSystemParamData::ScaleFullWindow, Options()->GetDisplayScale());
        EXPECT_FALSE(m_dialog->isVisible());
        m_questions.clear();
    }
    {
        auto hooks = Answer(QDialog::Accepted);
        auto* form = Open();
        form->m_pChkAutoLogin->click();
        m_dialog->OnClose();
        EXPECT_EQ(1u, m_questions.size());
        EXPECT_TRUE(Options()->GetIsAutoLogin());
        EXPECT_TRUE(Toasts().empty()) << "no toast while closing";
        // This is the first record of the test, so the refused save in the block above wrote none.
        EXPECT_EQ(1u, LogRows().size());
    }
    // Return, Enter and Escape do nothing.
    auto* form = Open();
    m_dialog->show();
    // The option was stored as on in the block before, so this click switches it off in the form.
    // If Return or Enter saved, the stored value would turn false; if Escape closed the dialog as
    // QDialog does by default, it would no longer be visible.
    form->m_pChkAutoLogin->click();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Key(key);
    }
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(Options()->GetIsAutoLogin());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(SystemOptionTest, DefaultRestoresAndSaysSoOnlyWhenSomethingChanged) {
    // Customised options and e-mail settings: both go back.
    Options()->SetNetworkPerformance(tagSystemParamData::LowQuality);
    Options()->Save();
    simctl::ClearCallLog();
    Open();
    m_dialog->OnDefault();
    EXPECT_EQ(tagSystemParamData::MiddleQuality, Options()->GetNetworkPerformance()) << "the shipped default row";
    // The mail settings from SetUp() are emptied in the store and in the open form alike, with the
    // port going back to 25.
    EXPECT_EQ("", Mail()->GetSMTPAddr());
    EXPECT_EQ(25, Mail()->GetSMTPPort());
    EXPECT_EQ("", m_dialog->Form()->m_pEditSmtpServer->text().toStdString());
    EXPECT_EQ("25", m_dialog->Form()->m_pEditSmtpPort->text().toStdString());
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(1u, toasts.size());
    // Checked in parts, because the folders set in SetUp() are restored as well and may add a
    // sentence of their own.
    EXPECT_TRUE(toasts[0].startsWith("System configuration restore the default configuration."));
    EXPECT_NE(-1, toasts[0].indexOf("The network performance modified, please re-preview."));
    EXPECT_EQ(std::vector<std::string>{"NET_DVR_SetConnectTime wait=15000 tries=0"}, Calls({"NET_DVR_SetConnectTime"}));
    EXPECT_EQ(1u, LogRows().size());
    // Already the defaults, nothing unsaved, no e-mail settings: nothing.
    Open();
    // With nothing left to restore, this call has to be silent: no toast, and the log stays at the
    // one row from before.
    m_dialog->OnDefault();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(1u, LogRows().size());
}

TEST_F(SystemOptionTest, EmailInputIsCheckedCharacterByCharacter) {
    struct Case {
        const char* server;
        const char* user;
        const char* password;
        const char* to;
        const char* tip;  // nullptr: accepted
    };
    // Each of the first four cases has one bad field, and each field has its own tip. A colon is
    // refused in the server name but accepted in the password, as the last case shows.
    const Case cases[] = {
        {"smtp.example.test:25", "bot", "pw", "a@example.test", "SMTP cannot contain the following symbol (')."},
        {"smtp.example.test", "b'ot", "pw", "a@example.test", "Name cannot contain the following symbol (')."},
        {"smtp.example.test", "bot", "p'w", "a@example.test", "Password contain the following symbol (')."},
        {"smtp.example.test", "bot", "pw", "a|b@example.test", "Address cannot contain the following symbol (')."},
        {"smtp.example.test", "bot", "p:w", "a@example.test", nullptr},
    };
    auto* form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server + std::string("/") + c.user + "/" + c.password + "/" + c.to);
        // Hides the tip of the previous case, so that the text read below comes from this one.
        CToolTip::HideTipImmediately();
        // Back to the first page, so that ending up on page 4 shows that the check itself moved
        // the dialog there.
        form->m_pListWidget->setCurrentRow(0);
        form->m_pEditSmtpServer->setText(c.server);
        form->m_pEditUserName->setText(c.user);
        form->m_pEditPassword->setText(c.password);
        form->m_pEditEmailTo->setText(c.to);
        EXPECT_EQ(c.tip == nullptr, m_dialog->IsInputWright());
        if (c.tip != nullptr) {
            EXPECT_EQ(c.tip, CToolTip::text().toStdString());
            EXPECT_EQ(4, m_dialog->CurrentPage());
            m_dialog->OnSave();
            EXPECT_EQ("127.0.0.1", Mail()->GetSMTPAddr()) << "nothing saved";
        }
    }
    // The form still holds the accepted last case, so this save goes through and stores its
    // values.
    m_dialog->OnSave();
    EXPECT_EQ("p:w", Mail()->GetSMTPPwd());
    EXPECT_EQ("smtp.example.test", Mail()->GetSMTPAddr());
}

TEST_F(SystemOptionTest, TheTestSendsTheTypedValuesAndStoresNothing) {
    // Set up before the dialog is opened, so that the password search at the end covers everything
    // logged in this test.
    kelotest::LogCapture log;
    auto hooks = Answer(QDialog::Rejected);
    auto* form = Open();
    // An empty port counts as out of range, and the test mail stops before the first mail call.
    form->m_pEditSmtpPort->setText("");
    form->pTestEmailBtn->click();
    EXPECT_TRUE(MailCalls().empty());
    EXPECT_EQ("SMTP port No. ranges from 1 to 65535.", CToolTip::text().toStdString());

    form->m_pEditSmtpPort->setText(QString::number(m_sink.Port()));
    form->m_pEditEmailTo->setText("night@example.test");
    form->pTestEmailBtn->click();
    EXPECT_EQ(std::vector<QString>{"Email test send successful."}, Toasts());
    // The order matters: the mail is built, the attachment added, the mail sent and the attachment
    // released at the end. With SSL off, the plain send is used.
    EXPECT_EQ((std::vector<std::string>{"construct_mail", "add_local_file", "send_mail", "release_attachment"}),
              MailCalls());
    const auto messages = m_sink.Messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("alarm-bot", messages[0].login);
    EXPECT_EQ(kMailPassword, messages[0].password);
    EXPECT_EQ("cctv@example.test", messages[0].from);
    EXPECT_EQ(std::vector<std::string>{"night@example.test"}, messages[0].to);
    EXPECT_EQ("guard@example.test", Mail()->GetEmailTo()) << "nothing stored";
    EXPECT_TRUE(LogRows().empty());
    m_dialog->OnClose();
    // Sending the test mail must not make the form count as saved, so closing still asks about the
    // new receiver.
    EXPECT_EQ(1u, m_questions.size()) << "the typed receiver is still unsaved";

    simctl::ClearCallLog();
    // The new dialog starts again from the stored settings, and the box is ticked in its form
    // only. What matters here is which send call is chosen, so the toast is read and dropped.
    Open()->m_pSslCbox->setChecked(true);
    m_dialog->Form()->pTestEmailBtn->click();
    Toasts();
    const std::vector<std::string> calls = MailCalls();
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "send_mail_SSL"));
    EXPECT_EQ(calls.end(), std::find(calls.begin(), calls.end(), "send_mail"));
    EXPECT_EQ(0u, kelotest::LogCapture::Count(log.Text(), kMailPassword));
}

TEST_F(SystemOptionTest, EachFailingStepHasItsCode) {
    const struct {
        const char* step;
        const char* text;
    } cases[] = {
        {"construct_mail", "Local Parameters Settings Error code is 1.Construct mail failed."},
        {"add_local_file", "Local Parameters Settings Error code is 3.Send email failed."},
        {"send_mail", "Local Parameters Settings Error code is 3.Send email failed."},
    };
    auto* form = Open();
    // Taken before the failures so that only the rows they add are counted, whatever the list
    // already holds.
    const int rows = Events()->rowCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        simctl::ClearCallLog();
        // Makes the next call of this step fail. A failed construction is reported with code 1, a
        // failed attachment or send with code 3.
        simctl::FailNextCall(c.step, 1);
        form->pTestEmailBtn->click();
        EXPECT_EQ(std::vector<QString>{c.text}, Toasts());
        // The release has to happen exactly once for every failure, even if the mail was never
        // constructed.
        EXPECT_EQ(1u, simctl::CountCalls("release_attachment"));
    }
    EXPECT_EQ(rows + 3, Events()->rowCount()) << "each failure has its event row";

    // A stored receiver too long for the mail's field is refused whole.
    simctl::ClearCallLog();
    // 100 characters plus the 13 of "@example.test" make 113. The settings accept and store that
    // length; it is the building of the mail that refuses it, before construct_mail is called. The
    // release still happens.
    ASSERT_TRUE(Mail()->SetEmailTo(std::string(100, 'r') + "@example.test"));
    Mail()->Save();
    Open()->pTestEmailBtn->click();
    EXPECT_EQ(std::vector<QString>{"Local Parameters Settings Error code is 1.Construct mail failed."}, Toasts());
    EXPECT_EQ(0u, simctl::CountCalls("construct_mail"));
    EXPECT_EQ(1u, simctl::CountCalls("release_attachment"));
    // Covers the whole test: the simulated failures did not get as far as the mail server either.
    EXPECT_EQ(0, m_sink.Sessions());
}

// While the key cannot be used, a Save stores every e-mail setting but the
// password and says that the password was not stored, never that all was
// saved; the one typed serves this run, and later Saves keep the stored one
// without asking the key again until another is typed.
TEST_F(SystemOptionTest, ASaveTheKeyRefusesStoresAllButThePasswordAndSaysSo) {
    // Reads the column straight from the table, past the settings object, so it shows what is
    // really stored. "<no row>" keeps a missing row apart from an empty password.
    const auto storedPassword = [] {
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute("SELECT SMTPPwd FROM TCfg_Email", rs);
        return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
    };
    const std::string before = storedPassword();
    const std::string key = Database().KeyFile();
    // Makes the key file readable for group and others, after which the key is refused for the
    // rest of the test.
    ASSERT_EQ(0, ::chmod(key.c_str(), 0644));
    Kelo7310::CStoredSecret::SetKeyFile(key);
    QWidget window;
    CErrorNoticeReceiver notices;
    notices.ShowKeptNotices(&window);
    // Looks at the key once and then empties the toasts, so that notices raised by this
    // preparation are not counted with those of the saves below.
    Kelo7310::CSecretKeyGuard::GetState();
    Toasts();
    const QString notStored = QStringLiteral(
        "Saved, but the SMTP password was not stored: it serves until the program ends. Make the key file of the "
        "stored passwords usable, restart the program, then enter the password again.");
    const auto refusals = [](const std::vector<QString>& toasts) {
        return std::count_if(toasts.begin(), toasts.end(),
                             [](const QString& text) { return text.startsWith(QStringLiteral("The key file ")); });
    };

    auto* form = Open();
    form->m_pEditSmtpServer->setText("smtp.example.test");
    form->m_pEditPassword->setText("New:Pw-88");
    m_dialog->OnSave();
    std::vector<QString> toasts = Toasts();
    // The first save gives one notice about the key file and one about the password. The ordinary
    // success text must not appear beside them.
    EXPECT_EQ(1, refusals(toasts));
    EXPECT_EQ(1, std::count(toasts.begin(), toasts.end(), notStored));
    EXPECT_EQ(0, std::count(toasts.begin(), toasts.end(), QStringLiteral("Save successful.")));
    Kelo7310::tagEmailData stored;
    // Read back from the database, not from the settings in memory: the new server is stored while
    // the password column is the same as before.
    ASSERT_TRUE(Kelo7310::CEmailDataProcess::Select(stored));
    EXPECT_STREQ("smtp.example.test", stored.SMTPAddr);
    EXPECT_EQ(before, storedPassword());
    EXPECT_EQ("New:Pw-88", Mail()->GetSMTPPwd()) << "it serves this run";
    EXPECT_TRUE(Mail()->IsPasswordForThisRunOnly());
    // The password kept for this run must not count as an unsaved change, although it differs from
    // the stored one.
    EXPECT_FALSE(Mail()->IsChanged());

    form->m_pEditEmailTo->setText("night@example.test");
    m_dialog->OnSave();
    toasts = Toasts();
    // The password was not typed again, so the key is left alone and its notice does not come
    // back. The hint that the password is not stored is still repeated with this save.
    EXPECT_EQ(0, refusals(toasts)) << "not asked again";
    EXPECT_EQ(1, std::count(toasts.begin(), toasts.end(), notStored));
    ASSERT_TRUE(Kelo7310::CEmailDataProcess::Select(stored));
    EXPECT_STREQ("night@example.test", stored.EmailTo);
    EXPECT_EQ(before, storedPassword());
}

}  // namespace
