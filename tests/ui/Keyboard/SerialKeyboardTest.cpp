/*
 * Checks how commands from a serial keyboard turn into camera movement or window selection. The
 * sequence test feeds action and number pairs straight into the step function, which works on a
 * state the caller passes in, so no event loop is involved. The fixture tests take the longer way:
 * an event goes to the keyboard's command object, the shared receiver's window and lock decide
 * whether it counts, and the outcome shows in the object's state and in toasts. Since that
 * receiver is a singleton, the fixture resets it around each test.
 */
#include "ui/ToastCollector.h"
#include "MainView/CKBCmdReceverMgr.h"
#include "Keyboard/CKBMsgProcThread.h"
#include "Keyboard/CSerialKB.h"
#include "Keyboard/KBMsgCallBack.h"
#include "Public/CCustomEvent.h"
#include "Public/CSingleton.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using Step = CKBMsgProcThread::KBStep;

// Which fields matter depends on kind: command, stop and speed are compared only for kPtzCall,
// direction only for kMoveCall. Zeros elsewhere in a row are fillers, while notice is checked for
// every step.
struct Expected {
    Step::Kind kind;
    int command;
    int stop;
    int speed;
    int direction;
    Step::Notice notice;
};
struct Command {
    int action;
    int number;
    Expected expected;
};

constexpr Step::Kind kPtzCall = Step::Ptz;
constexpr Step::Kind kMoveCall = Step::MoveSelection;
constexpr Step::Kind kNoCall = Step::Nothing;
constexpr Step::Notice kNoNotice = Step::NoNotice;

// One state lives through the whole sequence, so a row can depend on the rows before it, and a new
// call starts afresh. The name and index are needed in the output because EXPECT lets the loop run
// on after a mismatch.
void RunSequence(const char* name, const std::vector<Command>& commands) {
    CKBMsgProcThread::KBState state;
    int index = 0;
    for (const Command& c : commands) {
        const Step step = CKBMsgProcThread::Step(state, c.action, c.number);
        const Expected& e = c.expected;
        EXPECT_EQ(e.kind, step.kind) << name << " #" << index;
        if (e.kind == kPtzCall) {
            EXPECT_EQ(e.command, step.command) << name << " #" << index;
            EXPECT_EQ(e.stop, step.stop) << name << " #" << index;
            EXPECT_EQ(e.speed, step.speed) << name << " #" << index;
        }
        if (e.kind == kMoveCall) {
            EXPECT_EQ(e.direction, step.direction) << name << " #" << index;
        }
        EXPECT_EQ(e.notice, step.notice) << name << " #" << index;
        ++index;
    }
}

TEST(SerialKeyboardTest, ActionSequencesBecomeLiveViewCalls) {
    // Action 3021 gives command 21, the action less 3000, with the number 4 as speed. 3041 repeats
    // that command with stop set to 1. Action 5000 passes its number 7 as both stop and speed but
    // does not replace the remembered 21, as the last 3041 shows.
    RunSequence("move, stop, preset, stop", {{3021, 4, {kPtzCall, 21, 0, 4, 0, kNoNotice}},
                                             {3041, 0, {kPtzCall, 21, 1, 0, 0, kNoNotice}},
                                             {5000, 7, {kPtzCall, 39, 7, 7, 0, kNoNotice}},
                                             {3041, 2, {kPtzCall, 21, 1, 2, 0, kNoNotice}}});
    // 3099 still yields a PTZ call, but its command is -1, and that replaces the remembered 24.
    // The stop that follows therefore carries -1.
    RunSequence("an unmapped action forgets the last command", {{3024, 3, {kPtzCall, 24, 0, 3, 0, kNoNotice}},
                                                                {3099, 1, {kPtzCall, -1, 0, 1, 0, kNoNotice}},
                                                                {3041, 0, {kPtzCall, -1, 1, 0, 0, kNoNotice}}});
    // These rows pin the edges: 3016 maps to 16 but 3017 to -1, and 4024 maps to 24 but 4025 to
    // -1. Two actions may share a command, as 3029 and 3052 both give 29.
    RunSequence("the mapping", {{3002, 0, {kPtzCall, 2, 0, 0, 0, kNoNotice}},
                                {3003, 0, {kPtzCall, 3, 0, 0, 0, kNoNotice}},
                                {3011, 0, {kPtzCall, 11, 0, 0, 0, kNoNotice}},
                                {3016, 0, {kPtzCall, 16, 0, 0, 0, kNoNotice}},
                                {3017, 0, {kPtzCall, -1, 0, 0, 0, kNoNotice}},
                                {3029, 0, {kPtzCall, 29, 0, 0, 0, kNoNotice}},
                                {4021, 5, {kPtzCall, 21, 0, 5, 0, kNoNotice}},
                                {4024, 5, {kPtzCall, 24, 0, 5, 0, kNoNotice}},
                                {4025, 5, {kPtzCall, -1, 0, 5, 0, kNoNotice}},
                                {3052, 0, {kPtzCall, 29, 0, 0, 0, kNoNotice}}});
    // The first 3044 enters the mode, in which 3021 to 3024 become directions 0 to 3 while 3011
    // and 3041 do nothing. The second 3044 leaves it and, besides its notice, yields a PTZ call
    // with command -1.
    RunSequence("switch-window mode and back", {{3044, 0, {kNoCall, 0, 0, 0, 0, Step::SwitchWindowNotice}},
                                                {3011, 2, {kNoCall, 0, 0, 0, 0, kNoNotice}},
                                                {3021, 2, {kMoveCall, 0, 0, 0, 0, kNoNotice}},
                                                {3022, 2, {kMoveCall, 0, 0, 0, 1, kNoNotice}},
                                                {3023, 2, {kMoveCall, 0, 0, 0, 2, kNoNotice}},
                                                {3024, 2, {kMoveCall, 0, 0, 0, 3, kNoNotice}},
                                                {3041, 2, {kNoCall, 0, 0, 0, 0, kNoNotice}},
                                                {3044, 0, {kPtzCall, -1, 0, 0, 0, Step::PtzNotice}},
                                                {3021, 6, {kPtzCall, 21, 0, 6, 0, kNoNotice}}});
}

TEST(SerialKeyboardTest, TheReceiverHoldsTheFirstSelectedWindow) {
    CKBCmdReceverMgr receiver;
    EXPECT_EQ(-1, receiver.GetCurPreviewWndIndex());
    receiver.SetCurPreviewWndIndex(-1);
    EXPECT_EQ(-1, receiver.GetCurPreviewWndIndex()) << "the window it already had is no selection";
    receiver.SetCurPreviewWndIndex(5);
    EXPECT_EQ(5, receiver.GetCurPreviewWndIndex());
    // Index 0 is a real window and must not be mistaken for no selection, which is -1.
    receiver.SetCurPreviewWndIndex(0);
    EXPECT_EQ(0, receiver.GetCurPreviewWndIndex());

    CSerialKB keyboard;
    EXPECT_TRUE(keyboard.OpenSerialKB(-1));
    EXPECT_FALSE(keyboard.OpenSerialKB(1));
}

class SerialKeyboardEventTest : public ::testing::Test {
protected:
    // Assigning a default receiver over the shared one clears the window and lock that an earlier
    // test may have left.
    void SetUp() override {
        *Receiver() = CKBCmdReceverMgr();
        m_toasts = std::make_unique<kelotest::ToastCollector>();
    }
    void TearDown() override {
        *Receiver() = CKBCmdReceverMgr();
        m_toasts.reset();
    }
    static CKBCmdReceverMgr* Receiver() { return Kelo7310::CSingleton<CKBCmdReceverMgr>::Instance(); }
    // Stores the action under 33 and the number under 34, then runs the queue so that the effect
    // is visible on return. postEvent takes ownership of the event, so it must come from the heap
    // and is not deleted here.
    static void Post(QObject* target, int action, int number) {
        QCoreApplication::postEvent(target, [&] {
            auto* event = new qKelo7310::CCustomEvent(CKBMsgProcThread::kCommandEvent);
            event->SetData(action, 33);
            event->SetData(number, 34);
            return event;
        }());
        QCoreApplication::processEvents();
    }
    std::vector<QString> Toasts() { return m_toasts->Take(); }

    std::unique_ptr<kelotest::ToastCollector> m_toasts;
};

TEST_F(SerialKeyboardEventTest, CommandsWaitForASelectedWindowAndAreIgnoredWhileLocked) {
    CSerialKB keyboard;
    CKBMsgProcThread* commands = keyboard.MsgThread();
    Post(commands, 3044, 0);
    EXPECT_FALSE(commands->State().switchWindowMode) << "no window selected";
    Receiver()->SetCurPreviewWndIndex(3);
    Receiver()->m_bLocked = true;
    Post(commands, 3044, 0);
    EXPECT_FALSE(commands->State().switchWindowMode) << "locked";
    EXPECT_TRUE(Toasts().empty());

    Receiver()->m_bLocked = false;
    // The two toggles cancel out, so the flag alone could not show that they ran; the pair of
    // toasts does.
    Post(commands, 3044, 0);
    Post(commands, 3044, 0);
    EXPECT_EQ((std::vector<QString>{"The keyboard is currently switch window mode.",
                                    "The keyboard is currently PTZ control mode."}),
              Toasts());
    EXPECT_FALSE(commands->State().switchWindowMode);

    Post(commands, 3021, 4);
    EXPECT_EQ(21, commands->State().lastCommand);
    // An event that carries no command must leave the state alone. sendEvent delivers at once and
    // does not take ownership, so a stack object will do.
    QEvent other(QEvent::User);
    QCoreApplication::sendEvent(commands, &other);
    EXPECT_EQ(21, commands->State().lastCommand);
}

TEST_F(SerialKeyboardEventTest, TheCallbackPostsKeyActionsOnlyAndTheCommandRunsOnTheGuiThread) {
    Receiver()->SetCurPreviewWndIndex(2);
    CSerialKB keyboard;
    CKBMsgProcThread* commands = keyboard.MsgThread();
    // With 1323 as first argument nothing is posted and the result is 0, although the same 3044
    // toggles the mode when it arrives with 1324 below.
    EXPECT_EQ(0, g_MsgCallBack_TAV(1323, 3044, 0, 0, nullptr, nullptr, commands));
    QCoreApplication::processEvents();
    EXPECT_FALSE(commands->State().switchWindowMode);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(0, g_MsgCallBack_TAV(1324, 3044, 0, 0, nullptr, nullptr, nullptr)) << "nobody to post to";

    int result = 0;
    char code[] = "K1";
    // The join orders the write to result before the read below, and guarantees that the event is
    // already queued by then.
    std::thread driver([&] { result = g_MsgCallBack_TAV(1324, 3044, 0, 0, code, nullptr, commands); });
    driver.join();
    EXPECT_EQ(1, result);
    EXPECT_FALSE(commands->State().switchWindowMode) << "not run on the driver's thread";
    // Collecting the toasts is what lets the queued command run here, so the check for false has
    // to stay before this line and the check for true after it.
    EXPECT_EQ((std::vector<QString>{"The keyboard is currently switch window mode."}), Toasts());
    EXPECT_TRUE(commands->State().switchWindowMode);
    EXPECT_TRUE(m_toasts->LastOnGuiThread());
}

}  // namespace
