/*
 * Drives the schedule page of the configuration window against a simulated server and checks both
 * the window's working records and what the server holds afterwards. A test first puts records on
 * the server with Hold, then opens the page, which reads them once, and then acts through the
 * combo boxes, the weekly editor, the copy dialog or Save. Dialogs that open on the way are
 * answered by the handler in m_other, which must be set before the action that opens them. Channel
 * numbers start at 1 while the window's records are indexed from 0, and Working does that
 * conversion.
 */
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NVRScheduleRecords.h"

#include "NVRConfigFixture.h"
#include "ServerManage/NVRScheCopy.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"

namespace nvrconfigschedule {

using kelotest::NVRConfigFixture;
using Strings = std::vector<std::string>;

constexpr const char* kSched = "sched";
// The segments come after 8 bytes of size and enable fields and 7 whole-day entries of 4 bytes: 8
// + 28 = 36. They take 7 days of 8 segments of 8 bytes, which is 448.
constexpr size_t kSegmentsAt = 36;
constexpr size_t kSegmentsEnd = 36 + 448;

const auto Zero = kelotest::ZeroRecordSchedule;
const auto Put = kelotest::PutRecordSegment;

std::string Text(const NET_DVR_RECORDSCHED& segment) { return kelotest::RecordSegmentText(segment); }

// Whole days of one record type every day, as the "Day Template" records.
NET_DVR_RECORD_V30 WholeWeek(BYTE type) {
    // Only the whole-day flags are set; the segments stay zero. Tests rely on this to see whether
    // code has turned the flags into segments.
    NET_DVR_RECORD_V30 record = Zero();
    for (int day = 0; day < 7; ++day) {
        record.struRecAllDay[day] = NET_DVR_RECORDDAY{1, type, 0};
    }
    return record;
}

// Weekdays 08:00 to 18:00, as the "Business Day" template records.
NET_DVR_RECORD_V30 BusinessWeek() {
    NET_DVR_RECORD_V30 record = Zero();
    for (int day = 0; day < 5; ++day) {
        // The arguments after the record are day, segment index, start hour and minute, stop hour
        // and minute, and record type.
        Put(record, day, 0, 8, 0, 18, 0, 0);
    }
    return record;
}

// Takes the half-open range from "from" up to but not including "to", so neighbouring ranges can
// share a border constant.
std::string Bytes(const NET_DVR_RECORD_V30& record, size_t from, size_t to) {
    return std::string(reinterpret_cast<const char*>(&record) + from, to - from);
}

// A storage server ("sched" at 192.0.2.61) whose four IP channels are
// numbered from 1, of which the IP channel record marks entries 0 and 2 in
// use, with the shipped schedule templates behind the weekly editor.
class NVRConfigSchedule : public NVRConfigFixture {
protected:
    void SetUp() override {
        NVRConfigFixture::SetUp();
        ASSERT_TRUE(simctl::AddDevice(
            R"({ "id": "sched", "address": "192.0.2.61", "password": "Sched123", "deviceType": 202,
                 "deviceTypeName": "NVR-Sched", "serial": "SN-SCHED-61", "ipChannels": 4, "firstIpChannel": 1 })"));
        // The entries are marked before the login, and the call log is cleared last, so a test
        // sees only the calls it causes itself.
        UseEntries({0, 2});
        m_nvr = Nvrs()->CreateNVRByIP("Sched", "192.0.2.61", 8000, "admin", "Sched123");
        ASSERT_FALSE(m_nvr.Empty());
        ASSERT_TRUE(m_nvr->Login());
        simctl::ClearCallLog();
    }
    // The server's IP channel record: entries in use (kind 0, device 1).
    static void UseEntries(const std::vector<int>& entries) {
        std::vector<uint8_t> block;
        // The stored block is read first and then changed in place, so that fields not set here
        // keep the server's values.
        ASSERT_TRUE(simctl::ReadDeviceConfig(kSched, 1062, 0, &block));
        auto* record = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(block.data());
        record->lStartDigitalChan = 1;
        record->dwDigitalChanNum = 4;
        // Every entry is wiped before the wanted ones are marked. An entry left over from an
        // earlier call would otherwise still count as in use.
        for (NET_DVR_STREAM_MODE& mode : record->struStreamMode) {
            std::memset(&mode, 0, sizeof(mode));
        }
        for (int entry : entries) {
            // A device number other than 0 is what marks the entry as used. The channel is the
            // entry plus 1, so entry 2 gets channel 3.
            record->struStreamMode[entry].uGetStream.struChanInfo.byIPID = 1;
            record->struStreamMode[entry].uGetStream.struChanInfo.byChannel = static_cast<BYTE>(entry + 1);
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(kSched, 1062, 0, block));
    }
    // What the server holds now, as opposed to Working, which is the window's copy. Comparing the
    // two shows whether a save has gone through.
    static NET_DVR_RECORD_V30 Held(int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kSched, 1004, channel, &block));
        NET_DVR_RECORD_V30 record = Zero();
        // Copies no more than the smaller of the two sizes onto a zeroed record, so a short block
        // neither overruns nor leaves stray bytes.
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    // Must run before the page is first visited. The page reads the schedules only once, so a
    // later change on the server would not show.
    static void Hold(int channel, const NET_DVR_RECORD_V30& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        ASSERT_TRUE(
            simctl::WriteDeviceConfig(kSched, 1004, channel, std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    }

    CNVRConfig& OpenSchedule() {
        CNVRConfig& dialog = Open();
        Visit(CNVRConfig::PageSchedule);
        return dialog;
    }
    // Gives each entry as its text and its item data, for example "IP Camera03/2": the data is the
    // record index, one below the channel number.
    Strings Channels() {
        Strings texts;
        for (int i = 0; i < Ui().m_pComboBoxChannel->count(); ++i) {
            texts.push_back(Ui().m_pComboBoxChannel->itemText(i).toStdString() + "/" +
                            Ui().m_pComboBoxChannel->itemData(i).toString().toStdString());
        }
        return texts;
    }
    std::string ScheduleName() { return Ui().m_pComboBoxSchedule->currentText().toStdString(); }
    // Emits the signal the combo box uses to ask for the editor, since its list holds just the
    // current template name and is not chosen from.
    void OpenEditor() { emit Ui().m_pComboBoxSchedule->ShowDialog(); }
    // Returns the live record, not a copy. Tests change it in place, and those that need an
    // earlier state have to copy it by value.
    NET_DVR_RECORD_V30& Working(int channel) { return m_dialog->ScheduleRecord(channel - 1).working; }

    kelotest::NVRScheduleTemplates m_templates;
};

TEST_F(NVRConfigSchedule, LoadsOnceAndListsTheChannelsInUseWithTheirTemplateNames) {
    Hold(1, WholeWeek(0));
    Hold(3, BusinessWeek());
    Open();
    simctl::ClearCallLog();
    Visit(CNVRConfig::PageSchedule);
    Strings reads;
    // The page asks for all 64 possible channels although the server has four. The failures from 5
    // on must not stop the loop or be left out of the log.
    for (int channel = 1; channel <= 64; ++channel) {
        reads.push_back(channel <= 4 ? "get 1004" : "get 1004 failed");
    }
    EXPECT_EQ(ConfigCalls(), reads);

    // Entry 1 is not in use: its number is skipped, not reused.
    EXPECT_EQ(Channels(), (Strings{"IP Camera01/0", "IP Camera03/2"}));
    EXPECT_EQ(ScheduleName(), "Day Template");
    EXPECT_EQ(Ui().m_pComboBoxSchedule->toolTip(), QStringLiteral("Day Template"));
    EXPECT_EQ(Ui().m_pComboBoxSchedule->count(), 1);
    Ui().m_pComboBoxChannel->setCurrentIndex(1);
    EXPECT_EQ(ScheduleName(), "Business Day");

    // Adds 01:00 to 02:00 on day 5, which the business week leaves empty. The name is worked out
    // when a channel is chosen, hence the switch away and back.
    Working(3).struRecordSched[5][0].struRecordTime = NET_DVR_SCHEDTIME{1, 0, 2, 0};
    Ui().m_pComboBoxChannel->setCurrentIndex(0);
    Ui().m_pComboBoxChannel->setCurrentIndex(1);
    EXPECT_EQ(ScheduleName(), "Custom") << "a week no template holds";

    simctl::ClearCallLog();
    Visit(CNVRConfig::PageStatus);
    Visit(CNVRConfig::PageSchedule);
    EXPECT_TRUE(ConfigCalls().empty()) << "a second visit reads nothing";
    EXPECT_EQ(Channels().size(), 2u) << "nor lists again";
}

TEST_F(NVRConfigSchedule, TheEditorAndTheCopyNeedTheRecordScheduleRight) {
    const struct {
        const char* user;
        const char* password;
        bool enabled;
    } users[] = {{"root", "rootpw", true}, {"op", "oppw", false}};
    // The login comes before the page is opened in each pass, so the controls are set up under
    // that user's rights.
    for (const auto& user : users) {
        SCOPED_TRACE(user.user);
        ASSERT_TRUE(Users()->Login(user.user, user.password));
        OpenSchedule();
        EXPECT_EQ(Ui().m_pComboBoxSchedule->isEnabled(), user.enabled);
        EXPECT_EQ(Ui().m_pbtnScheduleCopy->isEnabled(), user.enabled);
    }
}

TEST_F(NVRConfigSchedule, TheEditorShowsTheRecordAndAnAcceptedWeekReplacesItsSegments) {
    NET_DVR_RECORD_V30 record = Zero();
    // A value outside the week. It must still be 5 after the editor has replaced the segments.
    record.dwRecordTime = 5;
    // Day 2 has both a whole-day flag and a segment in slot 3. The flag wins in the editor, which
    // shows one continuous segment and not the 01:00 to 02:00 one.
    record.struRecAllDay[2] = NET_DVR_RECORDDAY{1, 0, 0};
    Put(record, 2, 3, 1, 0, 2, 0, 5);  // under the whole day
    // Event segments of every kind, one ending at the end of the day.
    Put(record, 3, 0, 8, 0, 12, 0, 1);
    Put(record, 3, 1, 12, 0, 24, 0, 2);
    Put(record, 4, 0, 6, 0, 7, 0, 3);
    Put(record, 4, 1, 9, 0, 10, 0, 4);
    Put(record, 5, 0, 20, 0, 22, 0, 5);
    Hold(1, record);
    CNVRConfig& dialog = OpenSchedule();
    EXPECT_EQ(ScheduleName(), "Custom");

    ScheduleWeek shown;
    int editors = 0;
    int result = QDialog::Rejected;
    // The handler captures result by reference, so the same one first cancels and later accepts.
    // Dialogs that are not the editor are rejected and not counted.
    m_other = [&](QDialog& opened) {
        auto* editor = qobject_cast<ScheduleWidget*>(&opened);
        if (editor == nullptr) {
            return int(QDialog::Rejected);
        }
        ++editors;
        // The week is fetched while the editor is still open, because the handler's return value
        // closes the matter for the caller.
        shown = editor->GetRecordParameters();
        return result;
    };
    OpenEditor();
    ASSERT_EQ(editors, 1);
    // Writes a day of the editor's data as start, stop and editor type. The editor numbers types
    // differently: server type 0 appears as 1, types 1 to 4 as 2, and type 5 as 3.
    const auto day = [&](int d) {
        Strings texts;
        for (const ScheduleData& entry : shown.value(d)) {
            texts.push_back(entry.timeStart.toString(QStringLiteral("HH:mm:ss")).toStdString() + "-" +
                            entry.timeStop.toString(QStringLiteral("HH:mm:ss")).toStdString() + "/" +
                            std::to_string(int(entry.type)));
        }
        return texts;
    };
    EXPECT_EQ(day(2), (Strings{"00:00:00-23:59:59/1"})) << "a whole day is one continuous segment";
    // A stop at 24:00 appears as 23:59:59, since QTime has no 24:00. Accepting turns it back into
    // 24:00, as the stored text further down shows.
    EXPECT_EQ(day(3), (Strings{"08:00:00-12:00:00/2", "12:00:00-23:59:59/2"}));
    EXPECT_EQ(day(4), (Strings{"06:00:00-07:00:00/2", "09:00:00-10:00:00/2"}));
    EXPECT_EQ(day(5), (Strings{"20:00:00-22:00:00/3"}));
    EXPECT_TRUE(day(0).empty());

    // Cancelled: the record stays as the server sent it, its whole day's
    // stale segment included, so the window has nothing to save.
    EXPECT_EQ(Text(Working(1).struRecordSched[2][3]), "01:00-02:00/5");
    EXPECT_FALSE(dialog.ScheduleRecord(0).Changed());
    EXPECT_EQ(int(Working(1).struRecAllDay[2].wAllDayRecord), 1);
    EXPECT_EQ(Text(Working(1).struRecordSched[3][0]), "08:00-12:00/1");

    // Accepting without an edit still changes the record. The four event types were merged into
    // one for display, so types 1, 2 and 4 come back as 3, and the whole-day flag becomes a
    // segment.
    result = QDialog::Accepted;
    OpenEditor();
    const NET_DVR_RECORD_V30& stored = Working(1);
    EXPECT_EQ(int(stored.struRecAllDay[2].wAllDayRecord), 0) << "whole-day flags go";
    EXPECT_EQ(Text(stored.struRecordSched[2][0]), "00:00-24:00/0");
    EXPECT_EQ(Text(stored.struRecordSched[3][0]), "08:00-12:00/3") << "an event segment is stored as type 3";
    EXPECT_EQ(Text(stored.struRecordSched[3][1]), "12:00-24:00/3");
    EXPECT_EQ(Text(stored.struRecordSched[4][0]), "06:00-07:00/3");
    EXPECT_EQ(Text(stored.struRecordSched[4][1]), "09:00-10:00/3");
    EXPECT_EQ(Text(stored.struRecordSched[5][0]), "20:00-22:00/5");
    EXPECT_EQ(int(stored.dwRecordTime), 5);
    EXPECT_EQ(ScheduleName(), "Custom");
    EXPECT_TRUE(dialog.ScheduleRecord(0).Changed());
    // Index 2 is channel 3, the other channel in use.
    EXPECT_FALSE(dialog.ScheduleRecord(2).Changed()) << "another channel is not touched";
}

// Servers of IP camera types take four segments a day; the others eight.
TEST_F(NVRConfigSchedule, TheEditorTakesFourSegmentsADayOnIPCameraTypes) {
    const struct {
        WORD type;
        int segments;
    } types[] = {{202, 8}, {40, 4}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        CNVRConfig& dialog = Open();
        // The type is changed in the working device record after the window opens and before the
        // page is visited, so the segment limit has to come from that record.
        dialog.DeviceRecord().working.wDevType = t.type;
        Visit(CNVRConfig::PageSchedule);
        // Stays -1 if no editor opens, so a missing dialog cannot pass for a limit.
        int segments = -1;
        m_other = [&](QDialog& opened) {
            if (auto* editor = qobject_cast<ScheduleWidget*>(&opened)) {
                segments = editor->GetScheduleFrame()->GetMaxItemNum();
            }
            return int(QDialog::Rejected);
        };
        OpenEditor();
        EXPECT_EQ(segments, t.segments);
    }
}

TEST_F(NVRConfigSchedule, CopyMovesOnlyTheSegmentBytesToTheCheckedChannels) {
    NET_DVR_RECORD_V30 target = BusinessWeek();
    // This flag and the two values after it lie outside the segment bytes. They differ from the
    // source's, so a copy of the whole record would be noticed.
    target.struRecAllDay[6] = NET_DVR_RECORDDAY{1, 2, 0};
    target.dwPreRecordTime = 6;
    target.wLockDuration = 48;
    Hold(3, target);
    Hold(1, WholeWeek(5));
    OpenSchedule();
    // A look leaves the shown channel's whole days as flags; the copies
    // take them as the segments the editor shows.
    const NET_DVR_RECORD_V30 source = Working(1);
    ASSERT_EQ(Text(source.struRecordSched[0][0]), "00:00-00:00/0");
    // The expected result: the source's seven whole-day flags written out as seven segments from
    // 00:00 to 24:00 of type 5.
    NET_DVR_RECORD_V30 shown = Zero();
    for (int day = 0; day < 7; ++day) {
        Put(shown, day, 0, 0, 0, 24, 0, 5);
    }
    const NET_DVR_RECORD_V30 before = Working(3);
    const std::string name = ScheduleName();

    Strings rows;
    bool accept = false;
    // Rows are ticked on the cancelled run as well, so the unchanged target shows that cancelling
    // discards the ticks and not that nothing was chosen.
    m_other = [&](QDialog& opened) {
        auto* copy = qobject_cast<NVRScheCopy*>(&opened);
        if (copy == nullptr) {
            return int(QDialog::Rejected);
        }
        rows.push_back(copy->GetTitle().toStdString());
        CTableView* table = copy->Table();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            // A row reads as name, record index and check state. The state is taken before the row
            // is ticked, so "IP Camera03/2/0" means it came up unchecked.
            rows.push_back(table->GetText(row, 0).toStdString() + "/" +
                           table->GetUserDefineData(row, 0, Qt::UserRole).toString().toStdString() + "/" +
                           table->GetUserDefineData(row, 0, Qt::CheckStateRole).toString().toStdString());
            table->SetCheckState(row, 0, true);
        }
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    Ui().m_pbtnScheduleCopy->click();
    EXPECT_EQ(rows, (Strings{"Copy to", "IP Camera03/2/0"})) << "every other channel, unchecked";
    EXPECT_EQ(std::memcmp(&Working(3), &before, sizeof(before)), 0) << "cancelled";

    accept = true;
    Ui().m_pbtnScheduleCopy->click();
    const NET_DVR_RECORD_V30& copied = Working(3);
    // This range and the two below together cover every byte of the record: the segments must
    // match the source, everything before and after them the old target.
    EXPECT_EQ(Bytes(copied, kSegmentsAt, kSegmentsEnd), Bytes(shown, kSegmentsAt, kSegmentsEnd));
    EXPECT_EQ(Bytes(copied, 0, kSegmentsAt), Bytes(before, 0, kSegmentsAt)) << "whole-day flags and the rest stay";
    EXPECT_EQ(Bytes(copied, kSegmentsEnd, sizeof(copied)), Bytes(before, kSegmentsEnd, sizeof(copied)));
    // The source keeps its flags. They are turned into segments only for the copies.
    EXPECT_EQ(std::memcmp(&Working(1), &source, sizeof(source)), 0);
    EXPECT_EQ(ScheduleName(), name) << "the page shows what it showed";
    EXPECT_EQ(Ui().m_pComboBoxChannel->currentIndex(), 0);
}

TEST_F(NVRConfigSchedule, ACopyListOfOneChannelHasNoRows) {
    UseEntries({1});
    OpenSchedule();
    ASSERT_EQ(Channels(), (Strings{"IP Camera02/1"}));
    const NET_DVR_RECORD_V30 before = Working(2);
    // Starts at -1 so that 0 proves the dialog opened with an empty table.
    int rows = -1;
    m_other = [&](QDialog& opened) {
        if (auto* copy = qobject_cast<NVRScheCopy*>(&opened)) {
            rows = copy->Table()->GetRowCount();
            // Accepted on purpose: with no rows to tick, accepting must still leave the only
            // channel as it was.
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    Ui().m_pbtnScheduleCopy->click();
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(std::memcmp(&Working(2), &before, sizeof(before)), 0);
}

TEST_F(NVRConfigSchedule, SaveWritesEveryChannelInUseEnabledAndNeverOneWhoseReadFailed) {
    m_answer = 0;
    NET_DVR_RECORD_V30 off = BusinessWeek();
    // Recording is switched off on the server, so the value 1 found after the save can only have
    // come from the save.
    off.dwRecord = 0;
    Hold(1, off);
    const NET_DVR_RECORD_V30 third = Held(3);
    // Makes a failed read leave bytes in the buffer. The all-zero check then proves that the
    // window clears the record itself.
    simctl::LeaveMarkerOnFailedRead(true);
    simctl::FailCommand(kSched, 1004, 3, NET_DVR_NETWORK_RECV_TIMEOUT);
    CNVRConfig& dialog = OpenSchedule();
    EXPECT_FALSE(dialog.ScheduleRecord(2).read);
    EXPECT_EQ(Bytes(Working(3), 0, sizeof(NET_DVR_RECORD_V30)), std::string(sizeof(NET_DVR_RECORD_V30), '\0'))
        << "a failed read shows an empty week, not what the library left";

    simctl::ClearCallLog();
    Save();
    // Channel 1 is written although nobody edited it, while channel 3 is skipped because its read
    // flag is false.
    EXPECT_EQ(Writes(), (Strings{"set 1005"})) << "channel 1 only, unchanged as it is";
    EXPECT_EQ(int(Held(1).dwRecord), 1) << "written enabled";
    // Starts at byte 8, past the size and enable fields, so only the forced enable value may
    // differ from what was held before.
    EXPECT_EQ(Bytes(Held(1), 8, sizeof(NET_DVR_RECORD_V30)), Bytes(off, 8, sizeof(NET_DVR_RECORD_V30)));
    EXPECT_EQ(Bytes(Held(3), 0, sizeof(NET_DVR_RECORD_V30)), Bytes(third, 0, sizeof(NET_DVR_RECORD_V30)))
        << "the server keeps the schedule the window never saw";
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}));

    // A failed write is reported until a later save gets it through.
    Put(Working(1), 6, 0, 1, 0, 2, 0, 0);
    simctl::FailCommand(kSched, 1005, 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1005 failed"}));
    EXPECT_EQ(TakeEvents(), (Strings{"! Sched Save failed! Error item:Schedule "}));
    // After a failed write the record must still count as changed; if it were committed anyway,
    // the edit would be taken for saved.
    EXPECT_TRUE(dialog.ScheduleRecord(0).Changed());
    // The injected failure covered one call, so the same edit gets through here without being made
    // again.
    Save();
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}));
    EXPECT_FALSE(dialog.ScheduleRecord(0).Changed());
    EXPECT_EQ(Text(Held(1).struRecordSched[6][0]), "01:00-02:00/0");
}

TEST_F(NVRConfigSchedule, WithoutAChannelInUseThePageWorksOnRecordOneAndSaveWritesNothing) {
    UseEntries({});
    Hold(1, WholeWeek(0));
    // With an empty channel list the page falls back to the record at index 0, whose whole-day
    // week matches a template.
    OpenSchedule();
    EXPECT_TRUE(Channels().empty());
    EXPECT_EQ(ScheduleName(), "Day Template") << "record 1";
    simctl::ClearCallLog();
    Save();
    // Save goes by the channels in use, so the shown fallback record is not written, and a save
    // with nothing to write still reports success.
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(TakeEvents(), (Strings{"! Save successful."}));
}

}  // namespace nvrconfigschedule
