// The camera settings view's frame rules without widgets, and the page
// records every page keeps.
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "StreamConfig/StreamConfigDeviceRecords.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "ui_CStreamConfigClass.h"

namespace {

using FrameRules = StreamConfigFrameRules;

// ---- the page table against the form -----------------------------------------

TEST(StreamConfigFrameRulesTest, EveryPageRowNamesItsButtonAtItsPlaceAndItsPageInTheStack) {
    // The form is set up on a bare frame, so names and grid places are compared with the form
    // itself, and no view, session or camera is needed.
    QFrame frame;
    KeloUiForMac::Ui_CStreamConfigClass form;
    form.setupUi(&frame);
    auto* grid = qobject_cast<QGridLayout*>(form.m_pConfigTypeFrm->layout());
    ASSERT_NE(nullptr, grid);
    int number = 0;
    // The rows must come numbered 1, 2, 3 and so on without a gap, and after the loop the counter
    // holds how many rows there were. The loop variable has to stay a reference, because the last
    // check in the body compares its address.
    for (const FrameRules::PageRow& row : FrameRules::Pages()) {
        EXPECT_EQ(++number, row.number) << "in page order";
        auto* button = frame.findChild<QAbstractButton*>(QLatin1String(row.button));
        ASSERT_NE(nullptr, button) << row.button;
        // A widget that is not in this grid gives -1. The test stops there, since getItemPosition
        // leaves its outputs untouched for an index the layout does not have.
        const int at = grid->indexOf(button);
        ASSERT_GE(at, 0) << row.button;
        // The place starts at -1, which no grid cell has, so a lookup that wrote nothing cannot
        // match a row of the table. The two spans are taken only because the call wants them.
        int r = -1;
        int c = -1;
        int rs = 0;
        int cs = 0;
        grid->getItemPosition(at, &r, &c, &rs, &cs);
        EXPECT_EQ(row.row, r) << row.button;
        EXPECT_EQ(row.column, c) << row.button;
        // findChild also looks into nested widgets, so a name found here may still belong to
        // something inside a page. The indexOf check below settles it: it is 0 or more only for a
        // widget that is itself a page of the stack.
        QWidget* page = form.stackedWidget->findChild<QWidget*>(QLatin1String(row.page));
        ASSERT_NE(nullptr, page) << row.page;
        EXPECT_GE(form.stackedWidget->indexOf(page), 0) << row.page;
        EXPECT_EQ(row.number, FrameRules::PageOfButton(QLatin1String(row.button)));
        // Addresses are compared, not contents: RowOf has to point into the same table that Pages
        // hands out, not at a copy.
        EXPECT_EQ(&row, FrameRules::RowOf(row.number));
    }
    EXPECT_EQ(FrameRules::kPageCount, number);
    // A name without a page row, the empty one included, answers 0. That can't be mistaken for a
    // page, because the numbers start at 1.
    for (const char* other : {"btnPrivacy", "btnHostDevice", "m_pBtnDvrCfg", ""}) {
        EXPECT_EQ(0, FrameRules::PageOfButton(QLatin1String(other))) << other;
    }
    // The values lie outside both ends of the table: 0 is just below the first page, 10 is just
    // past page 9, and -1 is negative. Each must give null rather than an element beyond the rows.
    for (int page : {0, 10, -1}) {
        EXPECT_EQ(nullptr, FrameRules::RowOf(page)) << page;
    }
}

// ---- what showing a camera enables ---------------------------------------------

TEST(StreamConfigFrameRulesTest, ShowingACameraFollowsItsChannelTypeDeviceTypeRightAndLogin) {
    // The nine flags stand in page order, so index 0 is page 1 and index 8 is page 9. That is why
    // `connection` sets only its last flag, and why the rows that use it expect page 9.
    const std::array<bool, 9> all = {true, true, true, true, true, true, true, true, true};
    const std::array<bool, 9> connection = {false, false, false, false, false, false, false, false, true};
    struct Case {
        const char* name;
        FrameRules::CameraFacts facts;  // channel type, device type, right, logged in
        bool proceed;
        std::array<bool, 9> buttons;
        bool combo;
        int page;
        bool enabled;
    };
    // clang-format off
    const Case cases[] = {
        {"analog",                  {0, 0, true, true},    true,  all,        true,  0, true},
        {"IP channel",              {1, 0, true, true},    true,  all,        true,  0, true},
        {"zero channel",            {2, 0, true, true},    true,  connection, false, 9, true},
        {"type 3",                  {3, 0, true, true},    true,  connection, true,  9, true},
        {"type 3 logged out",       {3, 0, true, false},   true,  connection, true,  9, true},
        {"device type 705",         {0, 705, true, true},  true,  all,        true,  0, false},
        {"zero channel of 705",     {2, 705, true, true},  true,  connection, false, 9, false},
        {"no right",                {0, 0, false, true},   false, {},         false, 0, false},
        {"type 3 without right",    {3, 0, false, true},   false, {},         false, 0, false},
        {"type 3 without anything", {3, 0, false, false},  false, {},         false, 0, false},
        {"logged out",              {0, 0, true, false},   false, {},         false, 0, false},
        {"zero channel logged out", {2, 0, true, false},   false, {},         false, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Two rows show how the facts combine. Channel type 2 on device type 705 proceeds with the
        // connection button alone and page 9, yet enabled is false because of the device type.
        // Channel type 3 proceeds even when logged out, but not without the right.
        const FrameRules::CameraShowing showing = FrameRules::ShowCamera(c.facts);
        EXPECT_EQ(c.proceed, showing.proceed) << c.name;
        EXPECT_EQ(c.enabled, showing.enabled) << c.name;
        // Where nothing is shown, only proceed and enabled are a promise. The buttons, combo and
        // page in those rows are fillers and are not compared.
        if (!c.proceed) {
            continue;
        }
        EXPECT_EQ(c.buttons, showing.buttons) << c.name;
        EXPECT_EQ(c.combo, showing.streamTypeCombo) << c.name;
        EXPECT_EQ(c.page, showing.page) << c.name;
        // The zero channel flag has no column of its own: it must follow the channel type alone,
        // so it is also set for the type 2 row of device 705, which is not enabled.
        EXPECT_EQ(c.facts.channelType == 2, showing.zeroChannel) << c.name;
    }
}

TEST(StreamConfigFrameRulesTest, EnablingTurnsOnTheMediaServerControlsOnlyOffChannelType3) {
    struct Case {
        bool enable;
        bool type3;
        bool frame;
        // Tells whether the media server controls are to be set at all; `sms` has a meaning only
        // when this is true.
        bool touchesSms;
        bool sms;
        bool toFirstPage;
    };
    // clang-format off
    const Case cases[] = {
        {true,  false, true,  true,  true,  false},
        {true,  true,  true,  true,  false, false},
        {false, false, false, false, false, true},
        {false, true,  false, false, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const FrameRules::Enabling e = FrameRules::Enable(c.enable, c.type3);
        // Names the case by its two inputs, so "1/0" is enabling a camera that is not of type 3.
        const std::string name = std::to_string(c.enable) + "/" + std::to_string(c.type3);
        EXPECT_EQ(c.frame, e.frame) << name;
        EXPECT_EQ(c.touchesSms, e.touchesSms) << name;
        // With enable and type 3 both true the controls are left as they are, so the value in that
        // row is not compared.
        if (c.touchesSms) {
            EXPECT_EQ(c.sms, e.smsControls) << name;
        }
        EXPECT_EQ(c.toFirstPage, e.toFirstPage) << name;
    }
}

TEST(StreamConfigFrameRulesTest, MotionTamperingAndScheduleGoOffForZeroAndType3ChannelsAndTheirPageFallsBack) {
    struct Case {
        const char* name;
        bool zero;
        bool type3;
        bool supported;
        int current;
        bool on;
        int page;
    };
    // clang-format off
    const Case cases[] = {
        {"ordinary on motion",       false, false, true,  5, true,  5},
        {"ordinary on schedule",     false, false, true,  3, true,  3},
        {"zero channel on motion",   true,  false, true,  5, false, 1},
        {"zero channel on tamper",   true,  false, true,  6, false, 1},
        {"zero channel on schedule", true,  false, true,  3, false, 1},
        {"zero channel on conn.",    true,  false, true,  9, false, 9},
        {"zero channel on loss",     true,  false, true,  7, false, 7},
        {"type 3 on tamper",         false, true,  true,  6, false, 1},
        {"unsupported on motion",    false, false, false, 5, false, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // One `supported` value goes to all three support flags, which lets a single `on` column
        // stand for the three buttons. The case where the flags differ follows after the loop.
        const FrameRules::LeftButtons b =
            FrameRules::ShowLeftButtons(c.zero, c.type3, c.supported, c.supported, c.supported, c.current);
        EXPECT_EQ(c.on, b.motion) << c.name;
        EXPECT_EQ(c.on, b.cover) << c.name;
        EXPECT_EQ(c.on, b.schedule) << c.name;
        EXPECT_EQ(!c.on, b.hideSensitivityTools) << c.name;
        EXPECT_EQ(!c.on, b.hideDeleteAll) << c.name;
        // Only a page whose button went off falls back to page 1: a zero channel on page 5, 6 or 3
        // lands on 1, while on 7 or 9 it stays where it was.
        EXPECT_EQ(c.page, b.page) << c.name;
    }
    // Only the middle support flag is off here. The page stays 5, since motion itself is still
    // supported, although one of its tool groups is hidden.
    const FrameRules::LeftButtons noCover = FrameRules::ShowLeftButtons(false, false, true, false, true, 5);
    EXPECT_TRUE(noCover.hideSensitivityTools) << "the tamper tools share the row";
    EXPECT_FALSE(noCover.hideDeleteAll) << "Delete All is the motion page's";
    EXPECT_EQ(5, noCover.page);
}

// ---- questions and headers -----------------------------------------------------

TEST(StreamConfigFrameRulesTest, EveryPageButPictureAsksItsOwnQuestion) {
    // Indexed by page - 1, so it needs an entry for each page up to kPageCount or the loop below
    // reads past its end. The empty first entry is page 1, which asks nothing.
    const char* const questions[] = {
        "",
        "Quality settings modified, do you want to save now?",
        "Record settings modified, do you want to save now?",
        "Display settings modified, do you want to save now?",
        "Motion settings modified, do you want to save now?",
        "Tampering settings modified, do you want to save now?",
        "Video Loss settings modified, do you want to save now?",
        "PTZ settings modified, do you want to save now?",
        "Connection settings modified, do you want to save now?",
    };
    for (int page = 1; page <= FrameRules::kPageCount; ++page) {
        EXPECT_EQ(QString::fromLatin1(questions[page - 1]), FrameRules::ChangeQuestion(page)) << page;
    }
    // Numbers outside the pages give the same empty text as page 1, so an empty question means
    // there is nothing to ask.
    EXPECT_TRUE(FrameRules::ChangeQuestion(0).isEmpty());
    EXPECT_TRUE(FrameRules::ChangeQuestion(10).isEmpty());
    EXPECT_EQ(QStringLiteral("Information"), FrameRules::ChangeQuestionTitle());
}

TEST(StreamConfigFrameRulesTest, HeadersHoldTheirSentencesAsParagraphsOfTheirOwnMargins) {
    struct Case {
        int page;
        const char* first;
        // Null marks a header of a single sentence, which changes the paragraph counts expected
        // below.
        const char* second;
    };
    const Case cases[] = {
        {1, "Configure video parameters ", "(e.g., brightness, hue, contrast, saturation, etc.)."},
        {4, "Configure display parameters, including OSD, privacy mask, etc.", nullptr},
        {9, "Configure connection parameters ",
         "(e.g., protocol, stream type, enable/disable stream media server, etc.)."},
    };
    for (const Case& c : cases) {
        const QString text = FrameRules::HeaderText(c.page);
        EXPECT_TRUE(text.contains(QLatin1String(c.first))) << c.page;
        EXPECT_TRUE(text.contains(QLatin1String("font-size:9pt"))) << c.page;
        // The space after "<p" makes the count take only opening tags that carry attributes. Page
        // 4 has one sentence and so one paragraph; pages 1 and 9 have two.
        EXPECT_EQ(c.second == nullptr ? 1 : 2, text.count(QLatin1String("<p "))) << c.page;
        EXPECT_EQ(c.second == nullptr ? 1 : 2, text.count(QLatin1String("font-size:13pt"))) << c.page;
        // The zero margins may occur once only, even in a header of two paragraphs, because the
        // second paragraph has the 6px margins checked below.
        EXPECT_EQ(1, text.count(QLatin1String("margin-top:0px; margin-bottom:0px;"))) << c.page;
        if (c.second != nullptr) {
            EXPECT_TRUE(text.contains(QLatin1String(c.second))) << c.page;
            EXPECT_EQ(1, text.count(QLatin1String("margin-top:6px; margin-bottom:6px;"))) << c.page;
        }
    }
    for (int page = 1; page <= FrameRules::kPageCount; ++page) {
        // Runs over the pages that the table above leaves out too; an empty header would fail
        // here.
        EXPECT_TRUE(FrameRules::HeaderText(page).contains(QLatin1String("#467735"))) << page;
    }
    EXPECT_TRUE(FrameRules::HeaderText(0).isEmpty());
}

// ---- the text overlay rule -----------------------------------------------------

NET_DVR_SHOWSTRING_V30 Overlays() {
    NET_DVR_SHOWSTRING_V30 record;
    // Clears the unused text bytes and any padding as well. Two calls must give records equal in
    // every byte, because the comparison looks at whole entries and the tests below use memcmp.
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    for (int i = 0; i < 8; ++i) {
        NET_DVR_SHOWSTRINGINFO& entry = record.struStringInfo[i];
        // Entries 0, 2, 4 and 6 are hidden, and 1, 3, 5 and 7 are shown. The edits in the next
        // test pick their entries by this.
        entry.wShowString = i % 2;  // odd entries shown
        const std::string text = "line " + std::to_string(i);
        std::memcpy(entry.sString, text.data(), text.size());
        entry.wStringSize = static_cast<WORD>(text.size());
        entry.wShowStringTopLeftX = static_cast<WORD>(16 * i);
        entry.wShowStringTopLeftY = static_cast<WORD>(32 * i);
    }
    return record;
}

TEST(StreamConfigFrameRulesTest, AHiddenOverlayCountsOnlyForItsTextAShownOneForEveryByte) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the edits below are lambdas without
        // captures.
        void (*edit)(NET_DVR_SHOWSTRING_V30&);
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](NET_DVR_SHOWSTRING_V30&) {}, false},
        {"hidden moved",
         [](NET_DVR_SHOWSTRING_V30& r) {
             // Entries 0 and 2 are both hidden, so their new places must not count. The same kind
             // of move on entry 1 or 7, which are shown, does.
             r.struStringInfo[0].wShowStringTopLeftX = 300;
             r.struStringInfo[2].wShowStringTopLeftY = 200;
         },
         false},
        {"shown moved", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[1].wShowStringTopLeftX += 16; }, true},
        {"last shown moved", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[7].wShowStringTopLeftY += 1; }, true},
        {"hidden text", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[4].sString[0] = 'L'; }, true},
        {"hidden text past its length", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[4].sString[43] = 'x'; }, true},
        {"hidden length", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[6].wStringSize = 2; }, true},
        {"shown", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[0].wShowString = 1; }, true},
        {"hidden", [](NET_DVR_SHOWSTRING_V30& r) { r.struStringInfo[3].wShowString = 0; }, true},
        {"size word", [](NET_DVR_SHOWSTRING_V30& r) { r.dwSize = 0; }, false},
    };
    for (const Case& c : cases) {
        // Both records are built anew for each case, so one edit never carries over into the next.
        const NET_DVR_SHOWSTRING_V30 device = Overlays();
        NET_DVR_SHOWSTRING_V30 working = Overlays();
        c.edit(working);
        EXPECT_EQ(c.changed, FrameRules::IsShowStringChanged(working, device)) << c.name;
        // Swapping the arguments matters where an entry is shown on one side only, as in the
        // "shown" and "hidden" cases: the answer must not depend on which record shows it.
        EXPECT_EQ(c.changed, FrameRules::IsShowStringChanged(device, working)) << c.name << " (the other way)";
    }
}

// ---- the page records ----------------------------------------------------------

TEST(StreamConfigFrameRulesTest, PageRecordsCompareRestoreAndOfferSaveOnlyForWhatWasRead) {
    StreamRecordCopy<NET_DVR_AUDIO_INPUT_PARAM> first;
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30> second;
    StreamConfigPageRecords records;
    // The list refers to the records rather than copying them: flags and bytes changed later
    // through `first` and `second` show up in its answers. They must therefore outlive it, which
    // the order of declaration ensures.
    records.Add(first);
    records.Add(second);
    EXPECT_EQ(2u, records.Count());
    EXPECT_FALSE(records.SaveEnabled()) << "nothing read";

    // The first read failed: an edit of it is no change, restoring leaves
    // it, and Save stays offered for the record that was read.
    first.working.byAudioInputType = 7;
    second.working = Overlays();
    second.read = true;
    // Takes the working bytes over as the device's. Without it the device side would still be
    // zeros, and the record would count as changed before any edit.
    second.Commit();
    EXPECT_TRUE(records.SaveEnabled());
    EXPECT_TRUE(records.AnyRead());
    EXPECT_FALSE(records.AllRead());
    EXPECT_FALSE(records.Changed()) << "an unread record holds nothing to lose";

    second.working.struStringInfo[1].sString[0] = '#';
    EXPECT_TRUE(records.Changed());
    records.Restore();
    EXPECT_FALSE(records.Changed());
    EXPECT_EQ(0, std::memcmp(&second.working, &second.device, sizeof(second.device)));
    EXPECT_EQ(7, first.working.byAudioInputType) << "an unread record is not restored from zeros";

    // Unlike Restore, this also reaches the record that was never read: its 7 goes back to 0. Both
    // copies are cleared and the read flags drop.
    records.ResetAll();
    const std::vector<uint8_t> zeros(sizeof(NET_DVR_SHOWSTRING_V30), 0);
    EXPECT_EQ(0, std::memcmp(&second.working, zeros.data(), zeros.size()));
    EXPECT_EQ(0, std::memcmp(&second.device, zeros.data(), zeros.size()));
    EXPECT_EQ(0, first.working.byAudioInputType);
    EXPECT_FALSE(records.AnyRead());
}

TEST(StreamConfigFrameRulesTest, TheDeviceTypeComesOnlyFromADeviceConfigurationThatWasRead) {
    auto records = std::make_unique<StreamConfigDeviceRecords>();
    EXPECT_EQ(5u, records->All().Count());
    records->deviceCfg.working.wDevType = 705;
    // The value is already in the working copy, but without the read flag it must not be reported;
    // 0 is the answer for an unknown type.
    EXPECT_EQ(0, records->DeviceType()) << "unread";
    records->deviceCfg.read = true;
    // Nothing was committed, so the type is taken from the working copy.
    EXPECT_EQ(705, records->DeviceType());
    // The type code sits where the device sends it.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&records->deviceCfg.working);
    // Low byte first: 705 is 2 * 256 + 193, so byte 138 holds 193 and byte 139 holds 2. A change
    // in the record's layout that moves the field fails here.
    EXPECT_EQ(705, bytes[138] | (bytes[139] << 8));
    records->ResetAll();
    EXPECT_EQ(0, records->DeviceType());
    EXPECT_FALSE(records->All().AnyRead());
}

}  // namespace
