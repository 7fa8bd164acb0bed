/*
 * Checks the advanced record and snapshot settings in two layers: the rule classes called
 * directly, and the dialogs built over them. The helpers fill a record with a byte pattern,
 * overwrite the fields under test, run a dialog through RunRecordDialog and compare the outcome by
 * byte offset, so a stray write shows as well as a wrong value. ForThisBuild picks between the
 * program's and the library's expected value. The provider's type list, the tool tip and the
 * simulator outlive a single dialog, so the tests that depend on them set, hide or reset them.
 */
#ifndef KELO_TESTS_UI_WIDGETS_RECORDSETTINGSSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_RECORDSETTINGSSHAREDTESTS_H

// The advanced record and snapshot dialogs as both builds run them: the
// rules on byte fixtures of the records, and the dialogs run the way their
// callers run them (through CModalSeam, answered by clicking the frame's
// buttons). Each row carries both builds' results.

#include "DialogSharedTests.h"
#include "WidgetTestSupport.h"

#include "Public/Button/CRankButton.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedRecordRules.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotRules.h"
#include "Public/ToolTip/CToolTip.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelotest {

// Every byte of a record set to a pattern, so a test sees which ones a
// dialog wrote.
template <class T>
T PatternedRecord(unsigned char seed) {
    // The bytes are written straight over the object, so T has to be a plain SDK record that owns
    // nothing.
    T record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(T); ++i) {
        // The step of 7 is odd, so the pattern runs through all 256 byte values before it repeats,
        // and neighbouring bytes differ. With seed 3, offsets 0, 1 and 2 hold 3, 10 and 17, and
        // offset 37 wraps from 262 to 6.
        bytes[i] = static_cast<unsigned char>(seed + i * 7);
    }
    return record;
}

// The offsets at which two records differ.
template <class T>
std::vector<size_t> ChangedOffsets(const T& before, const T& after) {
    // The offsets come out in ascending order, so a test can compare them with a literal list. A
    // write that stores the value already there leaves no trace, which is why the tests save
    // values that differ from the pattern where they want to see the write.
    std::vector<size_t> changed;
    const auto* a = reinterpret_cast<const unsigned char*>(&before);
    const auto* b = reinterpret_cast<const unsigned char*>(&after);
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (a[i] != b[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

// The texts keep the order of the list, so comparing them with an expected QStringList checks the
// order of the items too.
inline QStringList RecordItemTexts(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

// A control of a dialog's form by its object name.
template <class W>
W* RecordChild(QObject& dialog, const char* name) {
    // findChild searches the whole tree below the dialog and matches the type as well as the name,
    // so a control that changes its class is reported like one that is gone. The check is an
    // EXPECT because ASSERT needs a function that returns void.
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Unlike RecordChild this adds no expectation of its own, so a caller has to pass the name of a
// button the frame really has.
inline QPushButton* FrameButton(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Runs the dialog as a caller does; `act` plays the user and names the
// frame button to press last ("m_pConfirmBtn", "m_pCancelBtn",
// "m_pCloseBtn"). Save that keeps the dialog open ends it rejected here, so
// the caller's answer shows.
inline int RunRecordDialog(QDialog& dialog, const std::function<const char*(QDialog&)>& act) {
    // The hook has to stay alive until ExecDialog returns, hence the local variable. It takes act
    // by reference, which holds because act outlives this call.
    auto hooks = AnswerDialogs([&act](QDialog& shown) {
        const char* button = act(shown);
        // An act that returns null presses nothing, and the dialog then answers with the result it
        // already holds.
        if (button != nullptr) {
            FrameButton(shown, button)->click();
        }
        return shown.result();
    });
    // Set before the run so that a refused Save reads as Rejected: the click then leaves the
    // result alone, and the hook returns what was put here. An accepted Save replaces it with
    // Accepted.
    dialog.setResult(QDialog::Rejected);
    return CModalSeam::ExecDialog(dialog);
}

// The rows fill this by position, so the order of the fields matters: {7, 2, 10, 0, 1, 1} is pre
// 7, post 2, duration 10, redundant 0, audio 1 and cabac 1.
struct RecordValues {
    DWORD pre, post, duration;
    BYTE redundant, audio, cabac;
};

// Writes the six values a dialog owns and leaves the other bytes of both records as they were. It
// serves for the stored input and for the expected output, so both sides go through the same
// fields.
inline void PutRecordValues(NET_DVR_RECORD_V30& record, NET_DVR_STREAM_CABAC& cabac, const RecordValues& v) {
    record.dwPreRecordTime = v.pre;
    record.dwRecordTime = v.post;
    record.dwRecorderDuration = v.duration;
    record.byRedundancyRec = v.redundant;
    record.byAudioRec = v.audio;
    cabac.byRes[0] = v.cabac;
}

// Runs the save rule without a dialog. Five of the six fields lie in the record and the sixth is
// the first reserved byte of the CABAC record.
TEST_P(WidgetTest, AdvancedRecordSaveWritesOnlyItsSixFields) {
    const NET_DVR_RECORD_V30 recordBefore = PatternedRecord<NET_DVR_RECORD_V30>(3);
    const NET_DVR_STREAM_CABAC cabacBefore = PatternedRecord<NET_DVR_STREAM_CABAC>(9);
    NET_DVR_RECORD_V30 record = recordBefore;
    NET_DVR_STREAM_CABAC cabac = cabacBefore;
    CAdvancedRecordRules::Saved saved;
    saved.preRecord = 5;
    saved.postRecord = -1;  // nothing selected
    saved.duration = 31;
    saved.redundant = 1;
    saved.audio = 0;
    saved.cabac = 1;
    CAdvancedRecordRules::Save(saved, record, cabac);
    // The range 484 to 497 is 14 bytes, which is three DWORDs and two BYTEs. Only strays are
    // caught here, since a field byte that happens to match the pattern is not listed; the values
    // themselves are checked below.
    for (size_t at : ChangedOffsets(recordBefore, record)) {
        EXPECT_TRUE(at >= 484 && at < 498) << "record byte " << at << " is not the dialog's";
    }
    // The pattern puts 9 + 4 * 7 = 37 at offset 4, so saving 1 there is sure to show as a change.
    EXPECT_EQ(ChangedOffsets(cabacBefore, cabac), std::vector<size_t>{4}) << "only the enable byte at 4";
    EXPECT_EQ(record.dwRecordTime, 0u) << "no selection saves 0";
    EXPECT_EQ(record.dwPreRecordTime, 5u);
    EXPECT_EQ(record.dwRecorderDuration, 31u);
    EXPECT_EQ(record.byRedundancyRec, 1);
    EXPECT_EQ(record.byAudioRec, 0);
    EXPECT_EQ(cabac.byRes[0], 1);

    const struct {
        const char* text;
        unsigned int duration;
    } texts[] = {{"", 0}, {" 42 ", 42}, {"abc", 0}, {"70000", 0}, {"-3", 0}};
    // Text that is not a usable number gives 0 and not an error, while blanks around a number are
    // accepted. A number that is too large also gives 0: 70000 is not cut down to the dialog's
    // limit of 60.
    for (const auto& t : texts) {
        EXPECT_EQ(CAdvancedRecordRules::DurationFromText(QString::fromLatin1(t.text)), t.duration) << t.text;
    }
}

TEST_P(WidgetTest, AdvancedRecordDialogShowsAndSavesPerDeviceAndBuild) {
    // What the two builds enable: pre, post, duration, redundant, audio.
    struct Enabled {
        bool pre, post, duration, redundant, audio;
        bool operator==(const Enabled& o) const {
            return pre == o.pre && post == o.post && duration == o.duration && redundant == o.redundant &&
                   audio == o.audio;
        }
    };
    const Enabled all{true, true, true, true, true};
    // One run of the dialog: how it is set up, the values stored beforehand, what it shows and
    // enables, and what the records hold after Save.
    struct Row {
        const char* what;
        int deviceType;
        bool removeNoLimit;
        bool showRedundant;
        bool qr4712;  // the program's provider's answer
        RecordValues stored;
        const char* durationShown;
        int preShown;  // -1: no selection
        // Covers the audio list and its label together. A hidden row is still saved: device type
        // 2301 hides it, and the stored 1 comes back as 1.
        bool audioRowShown;
        bool redundantRowShown;
        // The program goes by the provider's answer as well as the type, so type 9 without that
        // answer has only pre-record and post-record enabled, while the library enables all five
        // controls for it.
        Enabled program;
        Enabled library;
        // Differs from the stored values where the dialog cannot show them: a pre-record of 7
        // without its item becomes 0, a duration of 90 becomes 60, and a CABAC value of 7 becomes
        // 0.
        RecordValues saved;
    };
    // clang-format off
    const Row rows[] = {
        {"2301 with pre-record 7: no No Limit, no selection", 2301, true, true, true, {7, 2, 10, 0, 1, 1}, "10", -1,
         false, true, all, all, {0, 2, 10, 0, 1, 1}},
        {"duration 90 shows and saves 60", 31, false, true, true, {3, 1, 90, 1, 0, 0}, "60", 3, true, true, all, all,
         {3, 1, 60, 1, 0, 0}},
        {"duration 0 shows 0", 31, false, true, true, {0, 0, 0, 0, 0, 0}, "0", 0, true, true, all, all,
         {0, 0, 0, 0, 0, 0}},
        {"203: only post-record in the library, all six written", 203, false, true, false, {4, 5, 20, 1, 1, 0}, "20",
         4, true, true, {true, true, false, false, false}, {false, true, false, false, false}, {4, 5, 20, 1, 1, 0}},
        {"a QR4712 type", 8, false, true, true, {1, 1, 5, 0, 1, 0}, "5", 1, true, true, all, all, {1, 1, 5, 0, 1, 0}},
        {"another type", 9, false, true, false, {1, 1, 5, 0, 1, 0}, "5", 1, true, true,
         {true, true, false, false, false}, all, {1, 1, 5, 0, 1, 0}},
        {"redundant hidden: stored flag written back", 31, false, false, true, {2, 2, 7, 1, 0, 0}, "7", 2, true,
         false, all, all, {2, 2, 7, 1, 0, 0}},
        {"CABAC 1 kept", 31, false, true, true, {2, 2, 7, 0, 0, 1}, "7", 2, true, true, all, all, {2, 2, 7, 0, 0, 1}},
        {"CABAC 7 saved as 0", 31, false, true, true, {2, 2, 7, 0, 0, 7}, "7", 2, true, true, all, all,
         {2, 2, 7, 0, 0, 0}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The list is replaced for each row, so a type allowed by one row does not carry over to
        // the next.
        Provider().qr4712Types = row.qr4712 ? std::vector<int>{row.deviceType} : std::vector<int>{};
        AdvancedRecordCfg dialog(nullptr);
        // Done before ShowAdvancedInfo, so the stored value is looked up in the shortened list.
        // That is how a stored 7 ends with no selection.
        if (row.removeNoLimit) {
            dialog.RemoveNoLimit();
        }
        // The pattern goes in first and the row's values on top of it; the other way round the
        // pattern would wipe them out.
        dialog.m_struRecord = PatternedRecord<NET_DVR_RECORD_V30>(1);
        dialog.m_struCabac = PatternedRecord<NET_DVR_STREAM_CABAC>(2);
        PutRecordValues(dialog.m_struRecord, dialog.m_struCabac, row.stored);
        // Copied before ShowAdvancedInfo, which itself changes a duration above the limit in the
        // member. The expected record is built from this copy, so the bytes outside the dialog's
        // fields must come through both showing and saving.
        const NET_DVR_RECORD_V30 recordBefore = dialog.m_struRecord;
        dialog.m_iDeviceType = static_cast<AdvancedRecordCfg::DeviceType>(row.deviceType);
        dialog.ShowAdvancedInfo(row.showRedundant);
        EXPECT_EQ(RecordChild<QLineEdit>(dialog, "m_plineEdit_Duration")->text().toStdString(), row.durationShown);
        // The index is tested first because currentData of a list with no selection converts to 0,
        // which is also a real code here: one row stores a pre-record of 0 and expects it shown.
        EXPECT_EQ(RecordChild<QComboBox>(dialog, "m_pcomboBox_PreRecord")->currentIndex() < 0
                      ? -1
                      : RecordChild<QComboBox>(dialog, "m_pcomboBox_PreRecord")->currentData().toInt(),
                  row.preShown);
        EXPECT_EQ(RecordItemTexts(RecordChild<QComboBox>(dialog, "m_pcomboBox_PreRecord"))
                      .contains(QStringLiteral("No Limit")),
                  !row.removeNoLimit);

        // The layout is checked while the dialog runs, as its user would meet it. isHidden tells
        // whether the control itself was hidden, whatever the state of the windows around it.
        int result = RunRecordDialog(dialog, [&](QDialog&) {
            EXPECT_TRUE(RecordChild<QComboBox>(dialog, "m_pcomboBox_EnableCabac")->isHidden());
            EXPECT_TRUE(RecordChild<QLabel>(dialog, "m_pEnableCabaclabel")->isHidden());
            EXPECT_EQ(!RecordChild<QComboBox>(dialog, "m_pcomboBox_AudioRecord")->isHidden(), row.audioRowShown);
            EXPECT_EQ(!RecordChild<QLabel>(dialog, "label_5")->isHidden(), row.audioRowShown);
            EXPECT_EQ(!RecordChild<QComboBox>(dialog, "m_pcomboBox_Redundant")->isHidden(), row.redundantRowShown);
            const Enabled enabled{RecordChild<QComboBox>(dialog, "m_pcomboBox_PreRecord")->isEnabled(),
                                  RecordChild<QComboBox>(dialog, "m_pcomboBox_PostRecord")->isEnabled(),
                                  RecordChild<QLineEdit>(dialog, "m_plineEdit_Duration")->isEnabled(),
                                  RecordChild<QComboBox>(dialog, "m_pcomboBox_Redundant")->isEnabled(),
                                  RecordChild<QComboBox>(dialog, "m_pcomboBox_AudioRecord")->isEnabled()};
            EXPECT_TRUE(enabled == ForThisBuild(row.program, row.library));
            return "m_pConfirmBtn";
        });
        EXPECT_EQ(result, QDialog::Accepted);
        NET_DVR_RECORD_V30 expected = recordBefore;
        // The seed has to be the one the dialog's CABAC record was filled with above, or the
        // untouched bytes would be reported as changes.
        NET_DVR_STREAM_CABAC expectedCabac = PatternedRecord<NET_DVR_STREAM_CABAC>(2);
        PutRecordValues(expected, expectedCabac, row.saved);
        EXPECT_TRUE(ChangedOffsets(expected, dialog.m_struRecord).empty());
        EXPECT_TRUE(ChangedOffsets(expectedCabac, dialog.m_struCabac).empty());
    }
    // The provider is shared with other tests, and the last row leaves its device type in the
    // list.
    Provider().qr4712Types.clear();
}

TEST_P(WidgetTest, AdvancedRecordCancelAndCloseLeaveTheMembers) {
    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        SCOPED_TRACE(button);
        AdvancedRecordCfg dialog(nullptr);
        PutRecordValues(dialog.m_struRecord, dialog.m_struCabac, {1, 1, 90, 1, 1, 1});
        dialog.m_iDeviceType = 31;
        dialog.ShowAdvancedInfo(true);
        // Taken after ShowAdvancedInfo, because showing already cuts the stored 90 to 60 in the
        // member. Compared with an earlier copy, the dialog would seem to have written on Cancel.
        const NET_DVR_RECORD_V30 shown = dialog.m_struRecord;
        const int result = RunRecordDialog(dialog, [&](QDialog&) {
            // Both edits differ from the stored pre-record 1 and duration 60, so a Cancel or Close
            // that saved them would show.
            RecordChild<QComboBox>(dialog, "m_pcomboBox_PreRecord")->setCurrentIndex(5);
            RecordChild<QLineEdit>(dialog, "m_plineEdit_Duration")->setText(QStringLiteral("12"));
            return button;
        });
        EXPECT_NE(result, QDialog::Accepted);
        EXPECT_TRUE(ChangedOffsets(shown, dialog.m_struRecord).empty());
        EXPECT_EQ(dialog.m_struRecord.dwRecorderDuration, 60u) << "only the shown limit";
    }
}

TEST_P(WidgetTest, AdvancedRecordFrameFollowsTheBuild) {
    AdvancedRecordCfg dialog(nullptr);
    dialog.m_iDeviceType = 31;
    dialog.ShowAdvancedInfo(true);
    EXPECT_EQ(FrameButton(dialog, "m_pConfirmBtn")->text().toStdString(), ForThisBuild<std::string>("Confirm", "Save"));
    // Outside a template if constexpr still compiles the branch it skips, so the code in here has
    // to be valid in the library build too.
    if constexpr (!kKeloLibraryBuild) {
        EXPECT_EQ(dialog.size(), QSize(390, 272));
    }
    EXPECT_EQ(RecordChild<QLabel>(dialog, "label_3")->text().toStdString(), "Day");
    EXPECT_EQ(RecordChild<QLabel>(dialog, "label_3")->minimumWidth(), 40);
    EXPECT_EQ(RecordChild<QLabel>(dialog, "label_3")->maximumWidth(), 40);
    EXPECT_TRUE(RecordChild<QLabel>(dialog, "label_3")->alignment() & Qt::AlignLeft);
    EXPECT_EQ(RecordChild<QLineEdit>(dialog, "m_plineEdit_Duration")->toolTip().toStdString(),
              "Duration ranges from 0 to 60.");
}

// ---- snapshot ----

// A capture capability of the program's or the library's reading, from its
// timed and event parts' markup.
inline std::unique_ptr<KELO_CORE_NS::JpegCaptureAbility> SnapshotAbility(const std::string& timing,
                                                                         const std::string& event) {
    // Either part may be empty, which leaves a document that says nothing of timed or of event
    // capture. That is not the same as the default constructed ability, which other tests use for
    // having no document at all.
    return std::make_unique<KELO_CORE_NS::JpegCaptureAbility>(
        "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO><SchedCapture>" + timing + event +
        "</SchedCapture></JpegCaptureAbility>");
}

// Goes inside a TimingCap element. The index is the code kept in the record, so a stored size of
// 19 selects 1920*1080 and 3 selects 1280*720.
inline const char* const kSnapshotTimingSizes =
    "<ResolutionEntry><resolutionName>1920*1080</resolutionName><index>19</index></ResolutionEntry>"
    "<ResolutionEntry><resolutionName>1280*720</resolutionName><index>3</index></ResolutionEntry>";

inline NET_DVR_JPEG_CAPTURE_CFG SnapshotRecord(WORD size, WORD quality, DWORD interval, WORD eventSize,
                                               WORD eventQuality, DWORD eventInterval, BYTE count) {
    // The fields not named by the parameters keep the pattern, so a test that compares whole
    // records sees a write to them.
    auto cfg = PatternedRecord<NET_DVR_JPEG_CAPTURE_CFG>(5);
    cfg.wTimingPicSize = size;
    cfg.wTimingPicQuality = quality;
    cfg.dwTimingInterval = interval;
    cfg.wEventPicSize = eventSize;
    cfg.wEventPicQuality = eventQuality;
    cfg.dwEventInterval = eventInterval;
    cfg.byEventCapTimes = count;
    return cfg;
}

// An interval with only a range gives a free entry field, and one with codes gives a list. A 0
// among the codes is not an item: it means that capture can be off, and brings up the switch.
TEST_P(WidgetTest, AdvancedSnapshotIntervalListOrFreeEntry) {
    using Rules = CAdvancedSnapshotRules;
    struct Row {
        const char* what;
        std::string interval;  // the timed part's interval element
        unsigned int stored;
        bool switchShown;
        Rules::Entry entry;
        // The program offers 1 to 5 whatever the document lists, while the library offers the
        // document's codes that lie within 1 to 10. From "0,11,3,-1,10" the library keeps 3 and
        // 10.
        std::vector<int> programCodes;
        std::vector<int> libraryCodes;
        // A stored interval that is not in the list falls back to code 2, if the list has it. A
        // stored 11 selects 2 among 1, 2 and 8, but nothing among 3 and 10. A stored 7 is found in
        // the library's list, while the program's 1 to 5 falls back to 2.
        int programSelected;
        int librarySelected;  // -1: none
    };
    // clang-format off
    const Row rows[] = {
        {"opt 0,1,2,3 without range, stored 2", "<interval opt=\"0,1,2,3\"/>", 2, true, Rules::Entry::List,
         {1, 2, 3, 4, 5}, {1, 2, 3}, 2, 2},
        {"codes outside 1 to 10 skipped, stored 11", "<interval opt=\"0,11,3,-1,10\"/>", 11, true, Rules::Entry::List,
         {1, 2, 3, 4, 5}, {3, 10}, 2, -1},
        {"stored 11 with a code 2", "<interval min=\"1\" max=\"1\" opt=\"1,2,8\"/>", 11, false, Rules::Entry::List,
         {1, 2, 3, 4, 5}, {1, 2, 8}, 2, 2},
        {"stored 7", "<interval opt=\"1,2,7\"/>", 7, false, Rules::Entry::List, {1, 2, 3, 4, 5}, {1, 2, 7}, 2, 7},
        {"min 10 max 60", "<interval min=\"10\" max=\"60\"/>", 20, false, Rules::Entry::Free, {1, 2, 3, 4, 5},
         {1, 2, 3, 4, 5}, 2, 2},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto ability =
            SnapshotAbility("<TimingCap>" + std::string(kSnapshotTimingSizes) + row.interval + "</TimingCap>", "");
        const Rules::Shape shape = Rules::ShapeFor(ability.get(), true, true);
        EXPECT_EQ(shape.continuous.switchShown, row.switchShown);
        EXPECT_EQ(shape.continuous.entry, row.entry);
        // The codes matter only for a list; with a free entry the row's codes are not checked.
        if (row.entry == Rules::Entry::List) {
            EXPECT_EQ(shape.continuous.codes, ForThisBuild(row.programCodes, row.libraryCodes));
        }

        AdvancedSnapshotCfg dialog(nullptr);
        const auto cfg = SnapshotRecord(19, 0, row.stored, 0, 0, 0, 0);
        // The login of -1 is one the device query refuses, so these tests do not depend on the
        // simulator. The last two arguments say whether timed capture is supported and whether the
        // resolution template flag is set.
        dialog.SetSnapshotParam(-1, 1, &cfg, ability.get(), 1, 1);
        // The tick box and the plain label stand in for each other, and so do the list and the
        // entry field below: one of each pair is hidden.
        EXPECT_EQ(!RecordChild<QCheckBox>(dialog, "m_pCheckBoxContinuous")->isHidden(), row.switchShown);
        EXPECT_EQ(RecordChild<QLabel>(dialog, "m_plabelContinuous")->isHidden(), row.switchShown);
        EXPECT_EQ(RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->isHidden(), row.entry == Rules::Entry::Free);
        EXPECT_EQ(RecordChild<QLineEdit>(dialog, "m_plineEditInterval_Continuous")->isHidden(),
                  row.entry == Rules::Entry::List);
        if (row.entry == Rules::Entry::List) {
            const int selected = RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->currentIndex() < 0
                                     ? -1
                                     : RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->currentData().toInt();
            EXPECT_EQ(selected, ForThisBuild(row.programSelected, row.librarySelected));
        }
    }

    // The first row in full: ticked with "2s", Save keeps 2; unticked saves 0.
    const auto ability = SnapshotAbility(
        "<TimingCap>" + std::string(kSnapshotTimingSizes) + "<interval opt=\"0,1,2,3\"/></TimingCap>", "");
    for (bool untick : {false, true}) {
        SCOPED_TRACE(untick ? "unticked" : "as shown");
        AdvancedSnapshotCfg dialog(nullptr);
        const auto cfg = SnapshotRecord(19, 0, 2, 0, 0, 0, 0);
        dialog.SetSnapshotParam(-1, 1, &cfg, ability.get(), 1, 1);
        EXPECT_EQ(RecordItemTexts(RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")),
                  ForThisBuild(QStringList{"1s", "2s", "3s", "4s", "5s"}, QStringList{"1s", "2s", "3s"}));
        EXPECT_TRUE(RecordChild<QCheckBox>(dialog, "m_pCheckBoxContinuous")->isChecked());
        EXPECT_EQ(RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->currentText().toStdString(), "2s");
        const int result = RunRecordDialog(dialog, [&](QDialog&) {
            if (untick) {
                RecordChild<QCheckBox>(dialog, "m_pCheckBoxContinuous")->setChecked(false);
                // Unticking takes effect at once, before Save, and disables the list that the
                // switch governs.
                EXPECT_FALSE(RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->isEnabled());
            }
            return "m_pConfirmBtn";
        });
        EXPECT_EQ(result, QDialog::Accepted);
        NET_DVR_JPEG_CAPTURE_CFG out{};
        dialog.GetSnapshotParam(out);
        EXPECT_EQ(out.dwTimingInterval, untick ? 0u : 2u);
    }
}

// Both ends of the range are valid: 10 and 60 are accepted, while 5, 61, 0 and an empty field keep
// the dialog open with the range in a tip.
TEST_P(WidgetTest, AdvancedSnapshotFreeEntryChecksTheDocumentsRange) {
    const auto ability = SnapshotAbility("<TimingCap>" + std::string(kSnapshotTimingSizes) +
                                             "<intervalUnit>ms</intervalUnit><interval min=\"10\" max=\"60\"/>"
                                             "</TimingCap>",
                                         "");
    const struct {
        const char* typed;
        bool accepted;
    } rows[] = {{"", false}, {"5", false}, {"0", false}, {"61", false}, {"10", true}, {"60", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        AdvancedSnapshotCfg dialog(nullptr);
        const auto cfg = SnapshotRecord(19, 0, 30, 0, 0, 0, 0);
        dialog.SetSnapshotParam(-1, 1, &cfg, ability.get(), 1, 1);
        QLineEdit* field = RecordChild<QLineEdit>(dialog, "m_plineEditInterval_Continuous");
        EXPECT_EQ(field->text().toStdString(), "30");
        EXPECT_EQ(RecordChild<QLabel>(dialog, "m_label_Continuous_ms")->text().toStdString(), "ms");
        EXPECT_EQ(field->toolTip().toStdString(), "Interval ranges from 10 to 60.");
        // What the field's validator lets through: the program takes 0.
        int position = 0;
        // validate takes its text and position by reference and may change them, so both need to
        // be variables. Passing the validator is not enough for Save: the program lets 0 through
        // here, yet the row that types 0 is refused in both builds.
        QString zero = QStringLiteral("0");
        EXPECT_EQ(field->validator()->validate(zero, position) == QValidator::Acceptable, !kKeloLibraryBuild);
        // The tip is shared by all dialogs, so one left by the previous row would satisfy the
        // visibility check below without this dialog having shown it.
        CToolTip::HideTipImmediately();
        const int result = RunRecordDialog(dialog, [&](QDialog&) {
            // setText is not held back by the validator, so even 61 reaches the check that Save
            // makes.
            field->setText(QString::fromLatin1(row.typed));
            return "m_pConfirmBtn";
        });
        EXPECT_EQ(result == QDialog::Accepted, row.accepted);
        NET_DVR_JPEG_CAPTURE_CFG out{};
        dialog.GetSnapshotParam(out);
        if (row.accepted) {
            EXPECT_EQ(out.dwTimingInterval, static_cast<DWORD>(QString::fromLatin1(row.typed).toUInt()));
        } else {
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(CToolTip::text().toStdString(), "Interval ranges from 10 to 60.");
            EXPECT_EQ(out.dwTimingInterval, 30u) << "nothing stored";
        }
    }
}

// Ranks run against the codes: code 0 is rank 3, 1 is rank 2 and 2 is rank 1. For the unknown code
// 5 the program takes 3 for both parts, while the library takes 2 for continuous capture and 3 for
// events.
TEST_P(WidgetTest, AdvancedSnapshotQualityRanks) {
    using Rules = CAdvancedSnapshotRules;
    const struct {
        int code;
        int programContinuous, libraryContinuous, event;
    } rows[] = {{0, 3, 3, 3}, {1, 2, 2, 2}, {2, 1, 1, 1}, {5, 3, 2, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Rules::ContinuousRank(row.code), ForThisBuild(row.programContinuous, row.libraryContinuous));
        EXPECT_EQ(Rules::EventRank(row.code), row.event);
        AdvancedSnapshotCfg dialog(nullptr);
        const auto cfg = SnapshotRecord(0, static_cast<WORD>(row.code), 1, 0, static_cast<WORD>(row.code), 1, 0);
        const auto ability = SnapshotAbility("", "");
        dialog.SetSnapshotParam(-1, 1, &cfg, ability.get(), 1, 1);
        EXPECT_EQ(dialog.QualityRank(true), ForThisBuild(row.programContinuous, row.libraryContinuous));
        EXPECT_EQ(dialog.QualityRank(false), row.event);
        EXPECT_EQ(RunRecordDialog(dialog, [](QDialog&) { return "m_pConfirmBtn"; }), QDialog::Accepted);
        NET_DVR_JPEG_CAPTURE_CFG out{};
        dialog.GetSnapshotParam(out);
        // Save stores the code of the rank shown, so an unknown stored quality such as 5 is
        // replaced even when the user touches nothing.
        EXPECT_EQ(out.wTimingPicQuality, Rules::RankValueToSdkQuality(dialog.QualityRank(true)));
        EXPECT_EQ(out.wEventPicQuality, Rules::RankValueToSdkQuality(row.event));
    }
    if constexpr (!kKeloLibraryBuild) {
        AdvancedSnapshotCfg dialog(nullptr);
        // One button for each of the two qualities, continuous and event; the slider still exists
        // in this build but stays hidden.
        EXPECT_EQ(dialog.findChildren<CRankButton*>().size(), 2);
        EXPECT_TRUE(RecordChild<QSlider>(dialog, "m_pTimeQualityRank")->isHidden());
    }
}

TEST_P(WidgetTest, AdvancedSnapshotContinuousControlsFollowSupportAndSwitch) {
    // A timed part with day capture, whose continuous interval can be off.
    const auto ability = SnapshotAbility(
        "<TimingCap>" + std::string(kSnapshotTimingSizes) +
            "<interval opt=\"0,1,2\"/><DayCapture><captureType opt=\"timing\"/></DayCapture></TimingCap>",
        "");
    const struct {
        const char* what;
        int supported;
        unsigned int stored;
        bool program, library;
    } rows[] = {
        {"supported, capturing", 1, 2, true, true},
        {"supported, off", 1, 0, false, false},
        {"unsupported, capturing: the library goes by the day capture", 0, 2, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        AdvancedSnapshotCfg dialog(nullptr);
        const auto cfg = SnapshotRecord(19, 0, row.stored, 0, 0, 1, 0);
        dialog.SetSnapshotParam(-1, 1, &cfg, ability.get(), row.supported, 1);
        // A stored interval of 0 means capture is off, which disables the interval and the size
        // list even when capture is supported.
        EXPECT_EQ(RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->isEnabled(),
                  ForThisBuild(row.program, row.library));
        EXPECT_EQ(RecordChild<QComboBox>(dialog, "m_pTimeResolutionCmb")->isEnabled(),
                  ForThisBuild(row.program, row.library));
        // Ticking the switch again enables only what the build allows.
        RecordChild<QCheckBox>(dialog, "m_pCheckBoxContinuous")->setChecked(false);
        // The box is unticked first because setting a ticked box to ticked emits no signal, and
        // the slot that enables the controls would not run. A row that began switched off ends up
        // enabled here when capture is supported.
        RecordChild<QCheckBox>(dialog, "m_pCheckBoxContinuous")->setChecked(true);
        EXPECT_EQ(RecordChild<QComboBox>(dialog, "m_pTimeIntervalCmb")->isEnabled(),
                  row.supported != 0 || kKeloLibraryBuild);
    }
}

// The device's picture size answer, built by hand where the simulator
// cannot be made to send it: counts past the record, a description that
// fills its 32 bytes.
TEST_P(WidgetTest, AdvancedSnapshotSizesFromTheDevicesAnswer) {
    using Rules = CAdvancedSnapshotRules;
    auto answer = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    answer->dwAbilityNum = 100000;                 // more lists than the record holds
    // A list of another type ahead of the sizes. If the search took the first list it met, the
    // result would be the single code 99.
    answer->struAbilityNode[0].dwAbilityType = 2;  // not sizes
    answer->struAbilityNode[0].dwNodeNum = 1;
    answer->struAbilityNode[0].struDescNode[0].iValue = 99;
    NET_DVR_ABILITY_LIST& sizes = answer->struAbilityNode[11];
    sizes.dwAbilityType = NET_DVR_ABILITY_PIC_SIZE;
    // Claims far more entries than the array has, so the reader must stop at
    // NET_DVR_MAX_ABILITY_NODES, the count expected below.
    sizes.dwNodeNum = 0xFFFFFFFF;
    for (int n = 0; n < NET_DVR_MAX_ABILITY_NODES; ++n) {
        sizes.struDescNode[n].iValue = n;
        std::memset(sizes.struDescNode[n].byDescribe, 'A' + n % 26, sizeof(sizes.struDescNode[n].byDescribe));
    }
    // Eight bytes: CIF, a zero and four more letters. The name has to end at the zero, although
    // the rest of the field is still filled with B.
    std::memcpy(sizes.struDescNode[1].byDescribe, "CIF\0junk", 8);
    const auto items = Rules::SizesFromAnswer(answer.get());
    // An ASSERT, because the lines below index into the vector and would read past its end if it
    // were short.
    ASSERT_EQ(items.size(), static_cast<size_t>(NET_DVR_MAX_ABILITY_NODES));
    EXPECT_EQ(items[0].text.toStdString(), std::string(32, 'A')) << "32 bytes without a zero";
    EXPECT_EQ(items[1].text.toStdString(), "CIF");
    EXPECT_EQ(items[255].code, 255);

    const auto fallback = Rules::SizesFromAnswer(nullptr);
    ASSERT_EQ(fallback.size(), 3u);
    EXPECT_EQ(fallback[0].text.toStdString() + fallback[1].text.toStdString() + fallback[2].text.toStdString(),
              "QCIFCIF4CIF");
    // Packs the three codes into one number, 1 * 100 + 0 * 10 + 2 = 102, so QCIF has code 1, CIF 0
    // and 4CIF 2, in that order.
    EXPECT_EQ(fallback[0].code * 100 + fallback[1].code * 10 + fallback[2].code, 102);
}

TEST_P(WidgetTest, AdvancedSnapshotPictureSizesFromDocumentDeviceOrFallback) {
    // A destructor does the reset so that it also runs when an ASSERT leaves the test early.
    struct SimReset {
        ~SimReset() { simctl::Reset(); }
    } reset;
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    std::vector<char> raw(sizeof(NET_DVR_COMPRESSIONCFG_ABILITY), 0);
    LONG channel = 33;  // the recorder's first IP channel
    // The channel goes in as a raw four-byte buffer and the answer comes back as the raw bytes of
    // the record, which is why a char buffer of its exact size is cast afterwards.
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&channel), 4, raw.data(),
                                         static_cast<DWORD>(raw.size())));
    const auto simulated =
        CAdvancedSnapshotRules::SizesFromAnswer(reinterpret_cast<const NET_DVR_COMPRESSIONCFG_ABILITY*>(raw.data()));
    ASSERT_FALSE(simulated.empty());
    // The expected names come from the same rule the dialog relies on, so this test shows where
    // the dialog takes its sizes from; how an answer is read is checked by the test above.
    QStringList simulatedNames;
    for (const auto& size : simulated) {
        simulatedNames << size.text;
    }

    const auto none = std::make_unique<KELO_CORE_NS::JpegCaptureAbility>();
    const auto withSizes =
        SnapshotAbility("<TimingCap>" + std::string(kSnapshotTimingSizes) + "<interval opt=\"1,2\"/></TimingCap>",
                        "<EventCap><ResolutionEntry><resolutionName>704*576</resolutionName>"
                        "<index>2</index></ResolutionEntry><interval opt=\"1\"/></EventCap>");
    // The ability is borrowed: the pointers refer to none and withSizes, which must outlive the
    // rows. Sizes in the document win even with a valid login, then comes the device's answer, and
    // the fixed three are used when the query fails.
    struct Row {
        const char* what;
        LONG login;
        const KELO_CORE_NS::JpegCaptureAbility* ability;
        QStringList continuous;
        QStringList event;
    };
    const Row rows[] = {
        {"no document, the query refused", -1, none.get(), {"QCIF", "CIF", "4CIF"}, {"QCIF", "CIF", "4CIF"}},
        {"no document, the device answers", login, none.get(), simulatedNames, simulatedNames},
        {"the document's sizes", login, withSizes.get(), {"1920*1080", "1280*720"}, {"704*576"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AdvancedSnapshotCfg dialog(nullptr);
        const auto cfg = SnapshotRecord(3, 0, 1, 2, 0, 1, 0);
        dialog.SetSnapshotParam(row.login, channel, &cfg, row.ability, 1, 1);
        EXPECT_EQ(RecordItemTexts(RecordChild<QComboBox>(dialog, "m_pTimeResolutionCmb")), row.continuous);
        EXPECT_EQ(RecordItemTexts(RecordChild<QComboBox>(dialog, "m_pEventResolutionCmb")), row.event);
    }
}

// Compares the whole record after Save with the one loaded, so each row fixes exactly which bytes
// the dialog may write. A control that is hidden must leave its field alone, even when a test has
// typed into it.
TEST_P(WidgetTest, AdvancedSnapshotSaveLeavesWhatItDoesNotShow) {
    struct Row {
        const char* what;
        std::string timing;
        std::string event;
        bool resolutionTemplate;
        NET_DVR_JPEG_CAPTURE_CFG stored;
        // Plays the user inside the running dialog, just before Confirm is pressed; some rows use
        // it to check what is hidden.
        std::function<void(AdvancedSnapshotCfg&)> edit;
        bool accepted;
        // Offsets 6 and 26 are the low bytes of the two qualities: the stored 5 is replaced by the
        // code of the rank shown, while the high bytes stay 0. The count at 1760 and the size
        // field at 0 to 3 change only when the event switch and the count are both on offer.
        std::vector<size_t> programChanged;  // offsets Save writes
        std::vector<size_t> libraryChanged;
    };
    // Patterned stored values whose shown form differs from the stored
    // bytes where the dialog writes.
    const auto stored = SnapshotRecord(77, 5, 1, 78, 5, 1, 3);
    const Row rows[] = {
        {"template flag clear, no document: size rows hidden, codes untouched",
         "",
         "",
         false,
         stored,
         [](AdvancedSnapshotCfg& d) {
             EXPECT_TRUE(RecordChild<QComboBox>(d, "m_pTimeResolutionCmb")->isHidden());
             EXPECT_TRUE(RecordChild<QComboBox>(d, "m_pEventResolutionCmb")->isHidden());
             EXPECT_TRUE(RecordChild<QLabel>(d, "label")->isHidden());
         },
         true,
         {6, 26},
         {6, 26}},
        {"event switch hidden: count and size field untouched",
         "<TimingCap><interval opt=\"1,2\"/></TimingCap>",
         "<EventCap><interval opt=\"1,2\"/><capTimes min=\"1\" max=\"8\"/></EventCap>",
         false,
         stored,
         [](AdvancedSnapshotCfg& d) { RecordChild<QLineEdit>(d, "m_plineEditCount")->setText(QStringLiteral("5")); },
         true,
         {6, 26},
         {6, 26}},
        {"switch shown, no capTimes, count 3 stored: Save accepted, 3 kept",
         "<TimingCap><interval opt=\"1,2\"/></TimingCap>",
         "<EventCap><interval opt=\"0,1,2\"/></EventCap>",
         false,
         stored,
         [](AdvancedSnapshotCfg& d) {
             EXPECT_TRUE(RecordChild<QLineEdit>(d, "m_plineEditCount")->isHidden());
             EXPECT_TRUE(RecordChild<QCheckBox>(d, "m_pCheckBoxEvent")->isChecked());
         },
         true,
         {6, 26},
         {6, 26}},
        {"switch shown with capTimes: the count and the size written",
         "<TimingCap><interval opt=\"1,2\"/></TimingCap>",
         "<EventCap><interval opt=\"0,1,2\"/><capTimes min=\"1\" max=\"8\"/></EventCap>",
         false,
         stored,
         [](AdvancedSnapshotCfg& d) { RecordChild<QLineEdit>(d, "m_plineEditCount")->setText(QStringLiteral("5")); },
         true,
         {0, 1, 2, 3, 6, 26, 1760},
         {0, 1, 2, 3, 6, 26, 1760}},
        {"a count outside capTimes refused",
         "<TimingCap><interval opt=\"1,2\"/></TimingCap>",
         "<EventCap><interval opt=\"0,1,2\"/><capTimes min=\"1\" max=\"8\"/></EventCap>",
         false,
         stored,
         [](AdvancedSnapshotCfg& d) { RecordChild<QLineEdit>(d, "m_plineEditCount")->setText(QStringLiteral("9")); },
         false,
         {6, 26},
         {6, 26}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // With both parts empty the row means no document at all, so it takes a default
        // constructed ability instead of an empty document.
        const auto ability = row.timing.empty() && row.event.empty()
                                 ? std::make_unique<KELO_CORE_NS::JpegCaptureAbility>()
                                 : SnapshotAbility(row.timing, row.event);
        AdvancedSnapshotCfg dialog(nullptr);
        dialog.SetSnapshotParam(-1, 1, &row.stored, ability.get(), 1, row.resolutionTemplate);
        CToolTip::HideTipImmediately();
        const int result = RunRecordDialog(dialog, [&](QDialog&) {
            row.edit(dialog);
            return "m_pConfirmBtn";
        });
        EXPECT_EQ(result == QDialog::Accepted, row.accepted);
        NET_DVR_JPEG_CAPTURE_CFG out{};
        dialog.GetSnapshotParam(out);
        // Checked for the refused row as well: the count of 9 is not stored, but the two quality
        // bytes differ all the same.
        EXPECT_EQ(ChangedOffsets(row.stored, out), ForThisBuild(row.programChanged, row.libraryChanged));
        if (!row.accepted) {
            EXPECT_EQ(CToolTip::text().toStdString(), "Count ranges from 1 to 8.");
        }
    }
}

}  // namespace kelotest

#endif
