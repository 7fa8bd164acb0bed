/*
 * Drives the helpers shared by the configuration pages against a simulated recorder: the reboot
 * question, the port rule, the preview height, the disk reading and the range check of a save. The
 * fixture opens a recorder window and takes its hub, through which the helpers reach the device.
 * Tests then set up device records or failures in simctl, call a helper, and judge it by its
 * result, the boxes shown, the calls logged and the messages sent. A failure has to be set up
 * right before the call it is meant for.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include "CBaseDlgWithChannel.h"
#include "CWarnDlg.h"
#include "Public/CModalSeam.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "remoteconfig/YKRemWindowTestFixture.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CDevConfigUnify;
using YKConfig::CModalSeam;

// The boxes a case shows: questions answered with `answer`, information
// boxes taken as read.
struct SBoxes {
    // What the replaced dialog returns: with 0 the reboot is declined, with 1 it goes ahead.
    int answer = 1;
    // Texts of both kinds of box, in the order they came up.
    std::vector<std::string> texts;
    // Declared last, so it is built after and destroyed before the two members its lambdas reach
    // through this.
    CModalSeam::ScopedHooks hooks{
        [this](CModalSeam::Kind, const QString&, const QString& text, QMessageBox::StandardButtons) {
            texts.push_back(text.toStdString());
            return QMessageBox::Ok;
        },
        [this](QDialog& dialog) {
            // Another kind of dialog fails the test but still gets an answer, so the helper under
            // test runs on to its end.
            auto* box = dynamic_cast<YKConfig::CWarnDlg*>(&dialog);
            EXPECT_NE(nullptr, box);
            if (box != nullptr) {
                texts.push_back(box->TextBrowser()->toPlainText().toStdString());
            }
            return answer;
        }};
};

class PageBaseTest : public WindowTest {
protected:
    // The window is checked before its hub is taken, and a failed ASSERT here keeps the test body
    // from running. The log is cleared last, so that the counts in the tests leave out the calls
    // made while opening.
    void SetUp() override {
        WindowTest::SetUp();
        const SOpened opened = OpenRecorderWindow();
        m_login = opened.login;
        m_handle = opened.handle;
        m_window = opened.window;
        ASSERT_EQ(1, m_handle);
        ASSERT_NE(nullptr, m_window);
        m_hub = m_window->GetDevConfigUnify();
        simctl::ClearCallLog();
    }

    int m_login = -1;
    int m_handle = -1;
    YKConfig::CMainWindow* m_window = nullptr;
    // Belongs to the window; the tests only borrow it.
    CDevConfigUnify* m_hub = nullptr;
};

// Three rounds on one window, with the successful reboot last because it hides the window. Until
// then a refused question, a missing parent and a failed call must each leave the window shown and
// send no message.
TEST_F(PageBaseTest, TheRebootQuestion) {
    ASSERT_EQ(1, YK_REM_ShowWin(m_handle));
    WaitFetched(m_window);
    {
        SBoxes boxes;
        boxes.answer = 0;
        YKConfig::RebootDeviceInConfig(m_window, m_hub, QStringLiteral("Reboot for the new disks?"));
        EXPECT_EQ((std::vector<std::string>{"Reboot for the new disks?"}), boxes.texts);
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
        EXPECT_FALSE(m_window->isHidden());
        EXPECT_TRUE(messages.empty());
    }
    {
        SBoxes boxes;
        YKConfig::RebootDeviceInConfig(nullptr, m_hub, QString());
        EXPECT_TRUE(boxes.texts.empty()) << "no parent, no question";
        simctl::FailNextCall("NET_DVR_RebootDVR", 7);
        YKConfig::RebootDeviceInConfig(m_window, m_hub, QString());
        // The question and then the failure; the call without a parent added nothing.
        ASSERT_EQ(2u, boxes.texts.size());
        EXPECT_EQ("Reboot failed!", boxes.texts[1]);
        EXPECT_FALSE(m_window->isHidden());
        EXPECT_TRUE(messages.empty());
    }
    SBoxes boxes;
    YKConfig::RebootDeviceInConfig(m_window, m_hub, QString());
    EXPECT_EQ((std::vector<std::string>{
                  "Save successful. The parameters will take effect after rebooting device, reboot now?",
                  "Reboot successful."}),
              boxes.texts);
    EXPECT_TRUE(m_window->isHidden());
    // Both messages are compared in order, so swapping them fails the test as much as losing one.
    EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages);
}

TEST_F(PageBaseTest, TheDevicePortRule) {
    const struct {
        int port;
        bool valid;
    } ports[] = {{1999, false}, {2000, true}, {8000, true}, {65535, true}, {65536, false}, {0, false}, {-1, false}};
    QWidget owner;
    YKConfig::CIntValidator* validator = YKConfig::GetDevicePortRule(&owner);
    // The owner is the validator's parent and deletes it, so the test must not.
    ASSERT_EQ(&owner, validator->parent());
    for (const auto& p : ports) {
        SCOPED_TRACE(p.port);
        EXPECT_EQ(p.valid, YKConfig::IsInValidDevicePortRange(p.port));
        QString text = QString::number(p.port);
        int position = 0;
        // Only Acceptable counts as valid, since a Qt validator may also answer Intermediate for a
        // number that further typing could complete.
        EXPECT_EQ(p.valid, validator->validate(text, position) == QValidator::Acceptable);
    }
    EXPECT_EQ("Port number range from 2000 to 65535.", YKConfig::GetDevicePortTooltipString().toStdString());
}

TEST_F(PageBaseTest, APreviewTakesTheHeightOfTheChannelsVideoStandard) {
    std::vector<uint8_t> picture;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", NET_DVR_GET_PICCFG_V40, 1, &picture));
    // The record serves as a template in which just the video standard is overwritten below; the
    // size check keeps that write inside the buffer.
    ASSERT_EQ(sizeof(NET_DVR_PICCFG_V40), picture.size());
    const struct {
        const char* what;
        uint32_t standard;
        bool fail;
        // The height expected as both minimum and maximum. A failed read falls back to 288 even
        // though the record says 1, while a standard that was read but is neither 1 nor 2 changes
        // nothing.
        int height;  // -1: left alone
    } cases[] = {
        {"NTSC", 1, false, 240},   {"PAL", 2, false, 288},       {"none", 0, false, -1},
        {"unknown", 3, false, -1}, {"unreadable", 1, true, 288},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memcpy(&picture[offsetof(NET_DVR_PICCFG_V40, dwVideoFormat)], &c.standard, sizeof(c.standard));
        ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", NET_DVR_GET_PICCFG_V40, 1, picture));
        // The record changes from case to case while the hub stays the same, so this goes ahead of
        // both readings, and the failure is set up anew for each.
        m_hub->RestoreChannel(-1);
        if (c.fail) {
            simctl::FailCommand("nvr", NET_DVR_GET_PICCFG_V40, 1, 23);
        }
        QWidget preview;
        // 100 and 500 differ from 240 and 288, so a preview left alone can be told from one that
        // was resized.
        preview.setMinimumHeight(100);
        preview.setMaximumHeight(500);
        YKConfig::ResizePlayWndByVideoFormat(m_hub, 1, &preview);
        EXPECT_EQ(c.height < 0 ? 100 : c.height, preview.minimumHeight());
        EXPECT_EQ(c.height < 0 ? 500 : c.height, preview.maximumHeight());
        // A marker no case uses as a standard: a failed read must leave it in place. Standards 0
        // and 3 still count as read here, although the resize ignores them.
        unsigned format = 99;
        m_hub->RestoreChannel(-1);
        if (c.fail) {
            simctl::FailCommand("nvr", NET_DVR_GET_PICCFG_V40, 1, 23);
        }
        EXPECT_EQ(!c.fail, YKConfig::GetVideoFormat(m_hub, 1, format));
        EXPECT_EQ(c.fail ? 99u : c.standard, format);
    }
    QWidget untouched;
    untouched.setMinimumHeight(100);
    // A negative channel, no hub and no widget are each passed over without touching the preview.
    YKConfig::ResizePlayWndByVideoFormat(m_hub, -1, &untouched);
    YKConfig::ResizePlayWndByVideoFormat(nullptr, 1, &untouched);
    YKConfig::ResizePlayWndByVideoFormat(m_hub, 1, nullptr);
    EXPECT_EQ(100, untouched.minimumHeight());
}

TEST_F(PageBaseTest, TheDiskInformationIsReadAgain) {
    SBoxes boxes;
    EXPECT_TRUE(YKConfig::UpdateHardDiskInfo(m_hub, m_window));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDVRWorkState_V30"));

    simctl::FailNextCall("NET_DVR_GetDVRWorkState_V30", 7);
    // Two calls supply the disk information, and the result is false only when both fail. The
    // second is made even if the first succeeded, hence the count of 2 for each after two updates.
    EXPECT_TRUE(YKConfig::UpdateHardDiskInfo(m_hub, m_window)) << "one read is enough";
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_GetDVRWorkState_V30")) << "both read again";
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_GetDVRConfig"));

    simctl::FailNextCall("NET_DVR_GetDVRWorkState_V30", 7);
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7);
    EXPECT_FALSE(YKConfig::UpdateHardDiskInfo(m_hub, m_window));
    ASSERT_EQ(1u, boxes.texts.size());
}

// A per-channel page as the page host drives it.
class ChannelPage : public YKConfig::CBaseDlgWithChannel {
public:
    ChannelPage() : CBaseDlgWithChannel(nullptr) {}
    void SetChannelNo(int channel) override { shown = channel; }
    void ReInit() override { shown = -1; }
    // The channel last handed to the page, -1 before the first one and after ReInit.
    int shown = -1;
};

TEST_F(PageBaseTest, PagesHoldTheirWindowsHub) {
    ChannelPage page;
    // ShowWnd depends on the hub, so a host has to set it before showing the page.
    EXPECT_FALSE(page.ShowWnd()) << "no hub yet";
    EXPECT_FALSE(page.IsMatrixMainPanel());
    page.SetDevConfigUnify(m_hub);
    EXPECT_TRUE(page.ShowWnd());
    EXPECT_FALSE(page.IsMatrixMainPanel()) << "a recorder";
    std::vector<int> analog{1, 2};
    std::vector<int> ip;
    page.SetCopytoPamameter(analog, ip, 33);
    page.SetChannelNo(2);
    EXPECT_EQ(2, page.shown);
    page.ReInit();
    EXPECT_EQ(-1, page.shown);
}

// The range check of a save refuses a number the operator typed past its
// field's range; what the page showed of the device goes back as read. A
// dialog shows the device's values when it is shown; a page inside a window
// says when it has shown them, and is shown again on a switch of tabs with
// what the operator typed.
TEST_F(PageBaseTest, TheRangeCheckRefusesOnlyANumberTyped) {
    // Decides when 300, outside the range of 1 to 255, is taken as the device's own value: on
    // showing a dialog, on the mark for a page, or not at all for an unmarked page, which is then
    // refused with nothing typed.
    enum class EShown { Dialog, PageMarked, PageUnmarked };
    const struct {
        const char* name;
        EShown shown;
        const char* typed;  // null: left as the device's
        bool shownAgain;
        bool refused;
    } cases[] = {
        {"a dialog left as shown", EShown::Dialog, nullptr, false, false},
        {"a dialog typed into", EShown::Dialog, "999", false, true},
        {"a page left as it showed its record", EShown::PageMarked, nullptr, false, false},
        {"a page typed into", EShown::PageMarked, "999", false, true},
        {"a page typed into and shown again", EShown::PageMarked, "999", true, true},
        {"a page typed into, then back to what it showed", EShown::PageMarked, "300", false, false},
        {"a page that never said it showed a record", EShown::PageUnmarked, nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        // A dialog is the window itself, a page a child of it. Both the page and the field go with
        // the window at the end of each case.
        QWidget* root = c.shown == EShown::Dialog ? &window : new QWidget(&window);
        auto* field = new QLineEdit(root);
        field->setValidator(new YKConfig::CIntValidator(1, 255, field));
        YKConfig::LetNumbersStand(root);
        field->setText(QStringLiteral("300"));
        window.show();
        // The mark has to come after the device's 300 is in the field and before the typing; set
        // later, it would take 999 for a value the device sent.
        if (c.shown == EShown::PageMarked) {
            YKConfig::MarkFieldsShown(root);
        }
        if (c.typed != nullptr) {
            field->setText(QString::fromLatin1(c.typed));
        }
        // Showing the page again must not renew the mark, or the typed 999 would pass as the
        // device's value.
        if (c.shownAgain) {
            root->hide();
            root->show();
        }
        EXPECT_EQ(c.refused ? field : nullptr, YKConfig::FieldOutOfRange(root));
        EXPECT_EQ(c.refused, YKConfig::RefuseNumberOutOfRange(root));
        EXPECT_EQ(c.refused, YKConfig::CToolTip::isVisible());
        // The tip is shared by all cases, so one left up by a refusal would spoil the visibility
        // check of the next.
        YKConfig::CToolTip::HideTipImmediately();
    }
}

}  // namespace
}  // namespace ykremwindow
