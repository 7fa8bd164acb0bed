/*
 * Drives the copy-to dialog against a simulated panel and checks the panel's records, the call log
 * and the messages told. Bind prepares the hub and holds the clock, Open builds the dialog and
 * ticks targets, and Apply presses the button. That click runs the whole copy: the modal hooks
 * hand the progress dialog to RunProgress, which listens to the worker and advances the held clock
 * until the dialog finishes. The worker's signals are recorded in m_heard under its lock, and
 * message boxes in m_messages. Bind has to come before Open, and the assertions follow once the
 * click has returned.
 */
#include "common/CCopyToUI.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CDevConfigUnify.h"
#include "GetCurExeDir.h"
#include "MarkedRecord.h"
#include "Message/CErrorInfoMgr.h"
#include "ProcessFolder.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "cache/XmlFileManager.h"
#include "common/CCopyToBaseThread.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

// The copy-to check list and its workers on a hub bound to the demo panel,
// without a window: what the list offers, what a copy writes to the panel
// and what it tells, its failures and its stop.
namespace copytodialog {
namespace {

using YKConfig::CCopyToBaseThread;
using YKConfig::CCopyToUI;
using YKConfig::CModalSeam;
using YKConfig::CProgress;

constexpr int64_t kCopyHeldAt = 1767261600000;  // 2026-01-01 10:00:00 UTC
constexpr const char* kPanel = "alarm-panel";
constexpr int kZoneId = 12289;
constexpr int kTriggerId = 12290;

// What the copy of a zone carries, by offset in the zone record.
std::set<size_t> ZoneCarried() {
    std::set<size_t> offsets;
    // Each pair is a start offset and a length, so {36, 8} stands for offsets 36 to 43. The last
    // three spans touch and together cover 156 to 677.
    for (const auto& span : {std::pair<size_t, size_t>{36, 8}, {156, 512}, {668, 8}, {676, 2}}) {
        for (size_t i = span.first; i < span.first + span.second; ++i) {
            offsets.insert(i);
        }
    }
    return offsets;
}

template <class Record>
Record OnPanel(LONG login, DWORD command, int channel) {
    // Reads with the login directly and not through the hub, so the record shows what reached the
    // panel and not the hub's working copy. A refused read fails the test and still returns the
    // record.
    Record record{};
    DWORD returned = 0;
    EXPECT_TRUE(NET_DVR_GetDVRConfig(login, command, channel, &record, sizeof(record), &returned))
        << "command " << command << " channel " << channel;
    return record;
}

size_t CallsFor(int command, int channel) {
    // The closing space ends the channel number: a search for channel 1 would otherwise also count
    // calls on channel 12.
    const std::string detail = "command=" + std::to_string(command) + " channel=" + std::to_string(channel) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.detail.find(detail) != std::string::npos ? 1 : 0;
    }
    return count;
}

size_t CallsOf(int command) {
    // Leaves the channel out, so calls on every channel count. The space after the number keeps a
    // longer command number with the same first digits from matching.
    const std::string detail = "command=" + std::to_string(command) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.detail.find(detail) != std::string::npos ? 1 : 0;
    }
    return count;
}

// What the workers tell from their own thread.
struct SHeard {
    // Guards the lists below, because the handlers that fill them are connected directly and run
    // on whichever thread emits the signal.
    std::mutex lock;
    std::vector<std::string> events;
    std::vector<std::pair<int, int>> progress;
    std::vector<int> copied;

    void Add(const std::string& event) {
        const std::lock_guard<std::mutex> guard(lock);
        events.push_back(event);
    }
};

// Holds one panel login, one hub and everything the dialog and its worker told. The recordings are
// not cleared by Bind or Apply, so a test that copies more than once has to clear those it
// compares.
class CopyToDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces both ways of going modal, so nothing waits for an operator: a message box is
        // stored as "title: text" and answered with Ok, and an executed dialog is run by
        // RunProgress, whose return value becomes its result.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(
            [this](CModalSeam::Kind, const QString& title, const QString& text, QMessageBox::StandardButtons) {
                m_messages.push_back((title + QStringLiteral(": ") + text).toStdString());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) { return RunProgress(dialog); });
    }
    void TearDown() override {
        // The hooks capture this fixture, so they go first, then the hub. The clock, simulator,
        // executable directory and mapped files are shared by the process and are put back for the
        // tests that follow.
        m_hooks.reset();
        m_hub.reset();
        ZUL_Clock_UseReal();
        simctl::Reset();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
    }

    // The demo panel bound and its documents parsed (its alarm-host document
    // replaced by `alarmHostAbility` when given) into a fresh capability
    // cache, then the clock held.
    void Bind(const char* alarmHostAbility = nullptr) {
        // An earlier hub is dropped before a new one is bound, since one test may call Bind
        // repeatedly. Login and parsing run on the real clock; it is held last, and from then on
        // time moves only when the test advances it.
        m_hub.reset();
        ZUL_Clock_UseReal();
        m_exe = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_exe->isValid());
        YKConfig::SetCurExeDir(m_exe->path().toStdString());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        m_hub = std::make_unique<YKConfig::CDevConfigUnify>(1);
        // The replacement has to be in place before the hub takes the login and InitAbility builds
        // the capabilities from the panel's documents.
        if (alarmHostAbility != nullptr) {
            simctl::SetAbilityAnswer(kPanel, 17, alarmHostAbility, "AlarmHostAbility");
        }
        ASSERT_EQ(m_hub->SetUserID(m_login), 1);
        ASSERT_EQ(m_hub->InitAbility(), 1);
        m_hub->EndInitAbility();
        ZUL_Clock_SetManual(kCopyHeldAt);
    }

    // The copy list of `type` from `source`, with the given points ticked.
    std::unique_ptr<CCopyToUI> Open(YKConfig::EnumCopyToType type, int source, const std::vector<int>& ticked = {}) {
        auto dialog = std::make_unique<CCopyToUI>(m_hub.get(), nullptr);
        // Fills the table, so it has to come before the ticking loop below.
        dialog->SetCopyParams(type, source);
        YKConfig::CTableView& table = Table(*dialog);
        for (int row = 0; row < table.GetRowCount(); ++row) {
            // The row number cannot serve as the point: the source is left out of the list, which
            // shifts the rows behind it. The zero-based point is therefore taken from the first
            // cell's user data.
            const int point = table.GetUserDefineData(row, 0, Qt::UserRole).toInt();
            table.SetCheckState(row, 0, std::find(ticked.begin(), ticked.end(), point) != ticked.end());
        }
        QObject::connect(
            dialog.get(), &CCopyToUI::CopyTo, dialog.get(),
            [this](int point) {
                // The direct connection runs this on the emitting thread, which keeps the points
                // in the order they were copied and makes the lock necessary.
                const std::lock_guard<std::mutex> guard(m_heard.lock);
                m_heard.copied.push_back(point);
            },
            Qt::DirectConnection);
        return dialog;
    }

    static YKConfig::CTableView& Table(CCopyToUI& dialog) {
        // The table is looked up by object name and dereferenced at once, so renaming it in the
        // dialog breaks every test that opens a list.
        return *dialog.findChild<YKConfig::CTableView*>(QStringLiteral("m_pTableView"));
    }
    static std::vector<std::string> Rows(CCopyToUI& dialog) {
        std::vector<std::string> rows;
        for (int row = 0; row < Table(dialog).GetRowCount(); ++row) {
            rows.push_back(Table(dialog).GetText(row, 0).toStdString());
        }
        return rows;
    }

    // Presses Apply, as the operator does; the dialog closes accepted.
    void Apply(CCopyToUI& dialog) {
        // Has to be set before the click, because the click does not return until the copy is over
        // and RunProgress needs the dialog meanwhile to find its worker. Clearing the call log
        // here limits later counts to the calls of this copy.
        m_dialog = &dialog;
        simctl::ClearCallLog();
        dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        m_dialog = nullptr;
    }

    // The progress dialog runs on the held clock until the copy closes it;
    // `m_during` may act on it first.
    int RunProgress(QDialog& dialog) {
        auto* progress = qobject_cast<CProgress*>(&dialog);
        // Any dialog other than the progress, or a progress outside a click on Apply, fails the
        // test and returns 0 at once, so an unexpected dialog cannot hang the run.
        if (progress == nullptr || m_dialog == nullptr) {
            ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
            return 0;
        }
        ++m_progressShown;
        m_progressTexts.push_back(
            progress->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->text().toStdString());
        // The worker is found as a child of the copy dialog, not of the progress dialog.
        auto* thread = m_dialog->findChild<CCopyToBaseThread*>();
        EXPECT_NE(thread, nullptr);
        if (thread != nullptr) {
            Listen(*thread);
        }
        bool done = false;
        // Connected before m_during runs, so that a finish caused by it is not missed; the loop
        // below then ends on its first check.
        QObject::connect(progress, &QDialog::finished, [&done](int) { done = true; });
        if (m_during) {
            // Moved out and then set to null because a moved-from std::function has an unspecified
            // state. The action thus runs for one progress dialog only, even if it leads to
            // another.
            const auto once = std::move(m_during);
            m_during = nullptr;
            once(*progress);
        }
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                // Events are processed here so that signals queued by the worker reach the dialog
                // on this thread. Once the dialog has finished, no more are processed, and what is
                // left waits for the caller.
                if (!done) {
                    QCoreApplication::processEvents();
                }
                return done;
            },
            20));
        return progress->result();
    }

    void Listen(CCopyToBaseThread& thread) {
        // The handlers hold a reference into the fixture, which therefore has to outlive the
        // worker. Direct connections record the events in the order they are emitted, without
        // waiting for this thread's event loop; that order is what the tests compare.
        SHeard& heard = m_heard;
        QObject::connect(
            &thread, &CCopyToBaseThread::CopyProgressChanged, &thread,
            [&heard](int done, int total) {
                const std::lock_guard<std::mutex> guard(heard.lock);
                heard.progress.emplace_back(done, total);
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CCopyToBaseThread::CopyToFinished, &thread,
            [&heard](bool ok) { heard.Add(ok ? "finished ok" : "finished failed"); }, Qt::DirectConnection);
        QObject::connect(
            &thread, &CCopyToBaseThread::CopyStoped, &thread, [&heard] { heard.Add("stopped"); }, Qt::DirectConnection);
        QObject::connect(
            &thread, &QThread::finished, &thread, [&heard] { heard.Add("thread ended"); }, Qt::DirectConnection);
        QObject::connect(&thread, &QObject::destroyed, [&heard] { heard.Add("thread deleted"); });
    }

    std::unique_ptr<QTemporaryDir> m_exe;
    LONG m_login = -1;
    std::unique_ptr<YKConfig::CDevConfigUnify> m_hub;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    // Set only while a click on Apply is running; null tells RunProgress that no copy is expected.
    CCopyToUI* m_dialog = nullptr;
    // One-shot action for the next progress dialog, run before the clock is advanced for the copy.
    // It has to be set before Apply.
    std::function<void(CProgress&)> m_during;
    int m_progressShown = 0;
    std::vector<std::string> m_progressTexts;
    std::vector<std::string> m_messages;
    SHeard m_heard;
};

// Sources are numbered from 0 and labels from 1, so source 2 reads "Defence Area 3". The source
// itself is missing from the rows, which gives 15 of 16 zones, 7 of 8 triggers and 3 of 4 sensors.
// A type that is no known kind has an empty name, hence the label that starts with a space, and no
// rows.
TEST_F(CopyToDialogTest, TheListOffersEveryOtherPointOfTheKind) {
    Bind();
    const struct {
        YKConfig::EnumCopyToType type;
        int source;
        const char* label;
        size_t rows;
        const char* first;
        const char* absent;
    } cases[] = {
        {YKConfig::COPY_TO_DEFENCE_AREA, 2, "Defence Area 3 copy to...", 15, "Defence Area 1", "Defence Area 3"},
        {YKConfig::COPY_TO_TRIGGER, 0, "Trigger 1 copy to...", 7, "Trigger 2", "Trigger 1"},
        {YKConfig::COPY_TO_ANALOG_SENSOR, 3, "Analog 4 copy to...", 3, "Analog 1", "Analog 4"},
        {static_cast<YKConfig::EnumCopyToType>(0), 0, " 1 copy to...", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::unique_ptr<CCopyToUI> dialog = Open(c.type, c.source);
        EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Copy to..."));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("m_pLabelInfo"))->text(), QString::fromUtf8(c.label));
        const std::vector<std::string> rows = Rows(*dialog);
        ASSERT_EQ(rows.size(), c.rows);
        if (c.first != nullptr) {
            EXPECT_EQ(rows.front(), c.first);
            EXPECT_EQ(std::count(rows.begin(), rows.end(), c.absent), 0);
        }
        for (int row = 0; row < Table(*dialog).GetRowCount(); ++row) {
            EXPECT_EQ(Table(*dialog).GetCheckState(row, 0), 0);
        }
    }
}

// Without a target even the source is not read, so the call log stays empty, yet the dialog still
// closes accepted. The last case ticks points 1 and 2, but its kind lists no rows that could carry
// them.
TEST_F(CopyToDialogTest, NothingTickedOrNoKindCopiesNothing) {
    Bind();
    const struct {
        YKConfig::EnumCopyToType type;
        std::vector<int> ticked;
    } cases[] = {
        {YKConfig::COPY_TO_DEFENCE_AREA, {}},
        {YKConfig::COPY_TO_TRIGGER, {}},
        {YKConfig::COPY_TO_ANALOG_SENSOR, {}},
        {static_cast<YKConfig::EnumCopyToType>(0), {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::unique_ptr<CCopyToUI> dialog = Open(c.type, 0, c.ticked);
        Apply(*dialog);
        EXPECT_TRUE(simctl::CallLog().empty());
    }
    EXPECT_EQ(m_progressShown, 0);
    EXPECT_TRUE(m_messages.empty());
}

// The settings dialog stored its edits as the hub's working copy of the
// source: that is what reaches the targets, and only what a zone copy
// carries changes there.
TEST_F(CopyToDialogTest, AZoneCopyWritesTheEditedSettingsToEachTickedZone) {
    Bind();
    const int source = 2;
    NET_DVR_ALARMIN_PARAM edited{};
    ASSERT_EQ(m_hub->GetConfig(kZoneId, source, &edited, 0), 1);
    // Each field set from here on lies in a span that ZoneCarried lists, so each of them has to
    // turn up in both targets.
    edited.wDetectorType = 4;
    edited.byType = 3;
    edited.dwParam = 45;
    edited.byAssociateAlarmOut[3] = 1;
    edited.byAssociateSirenOut[1] = 1;
    edited.bySensitivityParam = 2;
    edited.byArrayBypass = 1;
    ASSERT_EQ(m_hub->SetConfig(kZoneId, source, &edited), 1);
    // Taken before the copy, so the comparison below shows exactly which bytes it changed in each
    // target.
    const auto before0 = OnPanel<NET_DVR_ALARMIN_PARAM>(m_login, NET_DVR_GET_ALARMIN_PARAM, 0);
    const auto before4 = OnPanel<NET_DVR_ALARMIN_PARAM>(m_login, NET_DVR_GET_ALARMIN_PARAM, 4);

    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_DEFENCE_AREA, source, {0, 4});
    Apply(*dialog);

    EXPECT_EQ(m_progressShown, 1);
    EXPECT_EQ(m_progressTexts, std::vector<std::string>{"Stop"});
    EXPECT_EQ(m_heard.progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(m_heard.copied, (std::vector<int>{0, 4}));
    // The result is told before the thread ends, and the worker is already deleted when the click
    // returns. The comparison covers the whole list, so a second result or a stop would fail it.
    EXPECT_EQ(m_heard.events, (std::vector<std::string>{"finished ok", "thread ended", "thread deleted"}));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMIN_PARAM, source), 0u) << "the source is not saved by the copy";
    for (const auto& target : {std::make_pair(0, before0), std::make_pair(4, before4)}) {
        SCOPED_TRACE(target.first);
        const auto after = OnPanel<NET_DVR_ALARMIN_PARAM>(m_login, NET_DVR_GET_ALARMIN_PARAM, target.first);
        const std::set<size_t> changed = kelotest::ChangedBytes(target.second, after);
        const std::set<size_t> carried = ZoneCarried();
        // A subset and not equality: a carried byte that already had the source's value does not
        // count as changed. The check for an empty set below keeps a copy that wrote nothing from
        // passing.
        EXPECT_TRUE(std::includes(carried.begin(), carried.end(), changed.begin(), changed.end()));
        EXPECT_FALSE(changed.empty());
        EXPECT_EQ(after.wDetectorType, 4);
        EXPECT_EQ(after.byType, 3);
        EXPECT_EQ(after.dwParam, 45u);
        EXPECT_EQ(after.byAssociateAlarmOut[3], 1);
        EXPECT_EQ(after.byAssociateSirenOut[1], 1);
        EXPECT_EQ(after.bySensitivityParam, 2);
        EXPECT_EQ(after.byArrayBypass, 1);
        // Name, zone number and module place identify the target itself; taking them from the
        // source would give two zones the same identity.
        EXPECT_EQ(std::memcmp(after.byName, target.second.byName, sizeof(after.byName)), 0);
        EXPECT_EQ(after.wZoneIndex, target.second.wZoneIndex);
        EXPECT_EQ(after.byModuleType, target.second.byModuleType);
        EXPECT_EQ(after.wModuleAddress, target.second.wModuleAddress);
        EXPECT_EQ(after.dwSize, target.second.dwSize);
    }
}

TEST_F(CopyToDialogTest, AZoneThatAlreadyHoldsTheSettingsIsCountedWithoutAWrite) {
    Bind();
    // The loading door is set up as the entry door is; the office PIR is not.
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_DEFENCE_AREA, 0, {4, 12});
    Apply(*dialog);
    // Point 4 differs from the source and is written once. Point 12 already matches, so its write
    // is skipped, yet it is still reported as copied and the copy ends well.
    EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMIN_PARAM, 4), 1u);
    EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMIN_PARAM, 12), 0u);
    EXPECT_EQ(m_heard.copied, (std::vector<int>{4, 12}));
    EXPECT_EQ(m_heard.events.front(), "finished ok");
}

TEST_F(CopyToDialogTest, ATriggerCopyWritesEveryTargetAndTheEventsWhereThePanelHasThem) {
    const struct {
        const char* what;
        const char* alarmHostAbility;  // null: the demo panel's own
        size_t eventWrites;
    } cases[] = {
        {"with trigger events", nullptr, 1},
        {"without", R"(<AlarmHostAbility version="2.0"><Trigger><TriggerConfig/></Trigger></AlarmHostAbility>)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so what the previous copy recorded is removed before the
        // next.
        m_heard.copied.clear();
        m_heard.events.clear();
        Bind(c.alarmHostAbility);
        // Trigger 5 already has trigger 1's delay and block.
        const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_TRIGGER, 0, {4, 6});
        Apply(*dialog);
        for (const int target : {4, 6}) {
            SCOPED_TRACE(target);
            // Unlike a zone, a trigger is written even when it already matches, as target 4 does
            // here.
            EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMOUT_PARAM, target), 1u);
            EXPECT_EQ(CallsFor(NET_DVR_SET_TRIGGER_EVENT, target), c.eventWrites);
            const auto after = OnPanel<NET_DVR_ALARMOUT_PARAM>(m_login, NET_DVR_GET_ALARMOUT_PARAM, target);
            EXPECT_EQ(after.wDelay, 10);
            // The delay comes from the source, while the trigger number stays the target's own.
            EXPECT_EQ(after.wTriggerIndex, target);
        }
        // Counts all channels: two targets with one event write each give 2, so a write to any
        // other trigger would show. Without trigger events the total is 0.
        EXPECT_EQ(CallsOf(NET_DVR_SET_TRIGGER_EVENT), 2 * c.eventWrites);
        EXPECT_EQ(m_heard.copied, (std::vector<int>{4, 6}));
        if (c.eventWrites > 0) {
            const auto events = OnPanel<NET_DVR_TRIGGER_EVENT>(m_login, NET_DVR_GET_TRIGGER_EVENT, 6);
            const auto sourceEvents = OnPanel<NET_DVR_TRIGGER_EVENT>(m_login, NET_DVR_GET_TRIGGER_EVENT, 0);
            // The target's event record has to equal the source's in every byte, so no field of it
            // is kept back as the target's own.
            EXPECT_EQ(kelotest::ChangedBytes(events, sourceEvents), std::set<size_t>{});
        }
    }
}

// Point 4 is refused between two good ones. Progress still counts it and reaches 3 of 3, but only
// 1 and 6 are reported as copied, and the overall result is a failure. The message numbers from 1,
// so point 4 reads "Defence Area 5".
TEST_F(CopyToDialogTest, ARefusedTargetIsListedAndTheOthersAreStillCopied) {
    Bind();
    simctl::FailCommand(kPanel, NET_DVR_SET_ALARMIN_PARAM, 4, NET_DVR_PARAMETER_ERROR);
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_DEFENCE_AREA, 0, {1, 4, 6});
    Apply(*dialog);
    EXPECT_EQ(m_heard.copied, (std::vector<int>{1, 6}));
    EXPECT_EQ(m_heard.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(m_heard.events.front(), "finished failed");
    EXPECT_EQ(m_messages, std::vector<std::string>{
                              "Information: Error: Defence Area 5: " +
                              YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_PARAMETER_ERROR).toStdString()});
}

// The sensors are copied at once by the hub; a refused sensor must not pass
// for copied.
TEST_F(CopyToDialogTest, ASensorCopyListsEachRefusedSensorOnce) {
    Bind();
    // The panel counts sensors from 1, so points 2 and 3 are channels 3 and 4. Sensor 3 is refused
    // in both settings and listed once, with the code from the sensor settings; sensor 4 fails
    // only in the linkage and shows that code.
    simctl::FailCommand(kPanel, NET_DVR_SET_SENSOR_CFG, 3, NET_DVR_PARAMETER_ERROR);
    simctl::FailCommand(kPanel, NET_DVR_SET_ALARMHOST_SENSOR_JOINT_CFG, 3, NET_DVR_CHANNEL_ERROR);
    simctl::FailCommand(kPanel, NET_DVR_SET_ALARMHOST_SENSOR_JOINT_CFG, 4, NET_DVR_CHANNEL_ERROR);
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_ANALOG_SENSOR, 0, {2, 3});
    Apply(*dialog);
    EXPECT_EQ(m_progressShown, 0);
    for (const int number : {3, 4}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(CallsFor(NET_DVR_SET_SENSOR_CFG, number), 1u);
        EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMHOST_SENSOR_JOINT_CFG, number), 1u);
    }
    const std::string parameter = YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_PARAMETER_ERROR).toStdString();
    const std::string channel = YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_CHANNEL_ERROR).toStdString();
    EXPECT_EQ(m_messages,
              std::vector<std::string>{"Information: Error: Analog 3: " + parameter + "\nError: Analog 4: " + channel});
    // Each sensor failed in at least one of its two settings, so neither is reported as copied,
    // although sensor 4 took the first one.
    EXPECT_TRUE(m_heard.copied.empty());
}

TEST_F(CopyToDialogTest, ASourceThatCannotBeReadStartsNoCopy) {
    Bind();
    simctl::FailCommand(kPanel, NET_DVR_GET_ALARMOUT_PARAM, 2, NET_DVR_CHANNEL_ERROR);
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_TRIGGER, 2, {0});
    Apply(*dialog);
    EXPECT_EQ(m_progressShown, 0);
    // The single read is the source's own. No target is read, no worker shows a progress, and the
    // error is told by itself.
    EXPECT_EQ(CallsOf(NET_DVR_GET_ALARMOUT_PARAM), 1u);
    ASSERT_EQ(m_messages.size(), 1u);
    // A search with rfind from position 0 tests the beginning only; the error text behind it is
    // left open.
    EXPECT_EQ(m_messages[0].rfind("Error: Get Trigger 3 failed.", 0), 0u) << m_messages[0];
    EXPECT_TRUE(m_heard.copied.empty());
}

// A page re-reads its rows through the hub while the worker writes other
// zones through the same accessor; the accessor's lock keeps both whole.
TEST_F(CopyToDialogTest, TheHubServesAPageWhileACopyRuns) {
    Bind();
    int reads = 0;
    bool intact = true;
    m_during = [this, &reads, &intact](CProgress& progress) {
        // RunProgress keeps its own flag out of reach, so this action watches the same signal
        // itself. It loops until the copy is over, and the loop in RunProgress then finds nothing
        // left to wait for.
        bool done = false;
        QObject::connect(&progress, &QDialog::finished, [&done](int) { done = true; });
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                NET_DVR_ALARMIN_PARAM row{};
                // Zone 9 is not among the targets, so its name has to read the same every time;
                // another value would mean that the worker's records got mixed into this read.
                const bool read = m_hub->GetConfig(kZoneId, 9, &row, 1) == 1;
                intact = intact && read && std::strcmp(reinterpret_cast<const char*>(row.byName), "Store PIR 2") == 0;
                ++reads;
                QCoreApplication::processEvents();
                return done;
            },
            5));
    };
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_DEFENCE_AREA, 0, {1, 2, 3, 4, 5, 6, 7, 8});
    Apply(*dialog);
    EXPECT_GT(reads, 1);
    EXPECT_TRUE(intact);
    EXPECT_EQ(m_heard.copied.size(), 8u);
    EXPECT_EQ(m_heard.events.front(), "finished ok");
}

// Stop while the first target is under way: it completes, nothing after it
// is read, and the worker has ended before it goes.
TEST_F(CopyToDialogTest, StopLetsTheTargetUnderWayCompleteAndReadsNoFurther) {
    Bind();
    NET_DVR_ALARMIN_PARAM sourceZone{};
    // Puts the source into the hub before the delay is set. The copy reads the source on this
    // thread, and a delayed read there would wait on a held clock that nobody advances.
    ASSERT_EQ(m_hub->GetConfig(kZoneId, 0, &sourceZone, 0), 1);
    simctl::SetCommandDelay(kPanel, NET_DVR_GET_ALARMIN_PARAM, 3000);
    m_during = [](CProgress& progress) {
        // Waits until the worker sits in the delayed read of zone 4, so that the stop falls inside
        // a target and not between two.
        ASSERT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::DelayedCommandsWaiting() == 1; }, 20));
        // Stopping waits for the target under way, whose read ends only after the delay, so the
        // clock has to move while reject is still running.
        kelotest::AdvanceClockDuringCall([&progress] { progress.reject(); });
    };
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_DEFENCE_AREA, 0, {4, 5, 6});
    Apply(*dialog);
    EXPECT_EQ(CallsFor(NET_DVR_GET_ALARMIN_PARAM, 4), 1u);
    // Zone 4 was interrupted during its read and is still written, so a stop never leaves a target
    // read but not saved.
    EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMIN_PARAM, 4), 1u);
    EXPECT_EQ(CallsFor(NET_DVR_GET_ALARMIN_PARAM, 5), 0u);
    EXPECT_EQ(CallsFor(NET_DVR_GET_ALARMIN_PARAM, 6), 0u);
    EXPECT_EQ(m_heard.copied, std::vector<int>{4});
    EXPECT_EQ(m_heard.events, (std::vector<std::string>{"stopped", "thread ended", "thread deleted"}));
    EXPECT_TRUE(m_messages.empty());
}

// The window's close (its hub's roster stopped, as the window's close does)
// while the first target is under way: that target completes, no other is
// read, the progress ends, and the target the panel refused is
// not told over a closed window.
TEST_F(CopyToDialogTest, TheWindowsCloseEndsTheCopyAndTellsNothing) {
    Bind();
    // The source is read before the progress shows, on this thread.
    NET_DVR_ALARMIN_PARAM sourceZone{};
    ASSERT_EQ(m_hub->GetConfig(kZoneId, 0, &sourceZone, 0), 1);
    // This refusal would be listed in a message if the copy ended normally, which gives the check
    // for no messages something to catch.
    simctl::FailCommand(kPanel, NET_DVR_SET_ALARMIN_PARAM, 4, NET_DVR_PARAMETER_ERROR);
    simctl::SetCommandDelay(kPanel, NET_DVR_GET_ALARMIN_PARAM, 3000);
    m_during = [this](CProgress&) {
        ASSERT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::DelayedCommandsWaiting() == 1; }, 20));
        // StopAll waits for the worker as well, so the clock is advanced during the call here too.
        kelotest::AdvanceClockDuringCall([this] { m_hub->Workers()->StopAll(); });
    };
    const std::unique_ptr<CCopyToUI> dialog = Open(YKConfig::COPY_TO_DEFENCE_AREA, 0, {4, 5, 6});
    // Does the steps of Apply by hand, because Apply also expects an accepted result and this test
    // makes no claim about the result.
    m_dialog = dialog.get();
    simctl::ClearCallLog();
    dialog->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
    m_dialog = nullptr;
    // Delivers what is still queued, so that a late message would be recorded before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(CallsFor(NET_DVR_SET_ALARMIN_PARAM, 4), 1u);
    EXPECT_EQ(CallsFor(NET_DVR_GET_ALARMIN_PARAM, 5), 0u);
    EXPECT_EQ(CallsFor(NET_DVR_GET_ALARMIN_PARAM, 6), 0u);
    EXPECT_EQ(m_heard.events, (std::vector<std::string>{"stopped", "thread ended", "thread deleted"}));
    // The streamed front() is evaluated only when the check fails, which means the list has an
    // entry.
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
}

}  // namespace
}  // namespace copytodialog
