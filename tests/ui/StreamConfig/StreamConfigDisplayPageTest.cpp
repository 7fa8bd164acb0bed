// The camera settings view's Display page on the demo recorder's camera
// "Lobby": the name, date and text overlays placed on the preview and saved
// into the camera's picture block and overlay block, the privacy zones, the
// copy to other cameras and the reads that fail.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include "Public/Overlay/CTextFrame.h"
#include "Public/Table/CTableView.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "StreamConfigViewFixture.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_StreamCfgCopyDlg.h"

namespace stream_config_display_page_test {

using Kelo7310::CHandle;
using Kelo7310::CStream;

constexpr uint32_t kGetPicture = 1002;
constexpr uint32_t kSetPicture = 1003;
constexpr uint32_t kGetOverlays = 1030;
constexpr uint32_t kSetOverlays = 1031;
constexpr uint32_t kDisplayRefused = 23;
// In the picture block.
constexpr size_t kNameAt = 4;
constexpr size_t kShowNameAt = 104;
constexpr size_t kNameXAt = 108;
constexpr size_t kPrivacyAt = 7640;
constexpr size_t kShowDateAt = 7676;
constexpr size_t kWeekAt = 7685;
// In the overlay block: the size word, then entries of 52 bytes.
constexpr size_t kEntryAt = 4;
constexpr size_t kEntryBytes = 52;

uint16_t DisplayWord(const std::vector<uint8_t>& block, size_t at) {
    return static_cast<uint16_t>(block[at] | (block[at + 1] << 8));
}

std::string DisplayText(const std::vector<uint8_t>& block, size_t at, size_t width) {
    const auto* begin = reinterpret_cast<const char*>(block.data() + at);
    return std::string(begin, strnlen(begin, width));
}

class StreamConfigDisplayPageTest : public kelotest::StreamConfigViewFixture {
protected:
    void SetUp() override {
        StreamConfigViewFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_yard = m_hallGroup->CreateStream(Channels(m_dvr)[2], 2);
        ASSERT_TRUE(m_yard->SetName("Yard"));
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }

    CStreamConfig* OpenDisplay() {
        CStreamConfig* view = OpenOn(m_live);
        if (view != nullptr) {
            Form(view).btnOSD->click();
            EXPECT_EQ(4, view->Session().currentPage);
        }
        m_toasts->Take();
        return view;
    }
    static std::vector<uint8_t> Picture(int channel = 1) { return kelotest::DeviceBlock(kGetPicture, "dvr", channel); }
    static std::vector<uint8_t> Overlays(int channel = 1) {
        return kelotest::DeviceBlock(kGetOverlays, "dvr", channel);
    }
    static void PutPicture(std::vector<uint8_t> block, int channel = 1) {
        ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", kGetPicture, channel, block));
    }
    size_t RowsOf(int type, const std::string& text) {
        size_t count = 0;
        for (const kelotest::OperationRow& row : OperationRows()) {
            count += row.type == type && row.content == text ? 1 : 0;
        }
        return count;
    }
    // "Copy to ..." on the Display page with the named cameras ticked.
    void ChooseTargets(CStreamConfig* view, std::vector<QString> names) {
        m_onDialog = [names](QDialog& dialog) {
            auto* picker = qobject_cast<StreamCfgCopy*>(&dialog);
            if (picker == nullptr) {
                return 0;
            }
            CTableView* table = picker->GetForm()->m_ptableWidgetStream;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString name = table->model()->index(row, 0).data().toString();
                if (std::find(names.begin(), names.end(), name) != names.end()) {
                    table->SetCheckState(row, 0, true);
                }
            }
            return 1;
        };
        Form(view).m_pbtnDisplayCopy->click();
        m_onDialog = nullptr;
        m_toasts->Take();
    }

    CHandle<CStream> m_yard;
};

TEST_F(StreamConfigDisplayPageTest, TheNameDateAndMovedNameFrameAreSavedWithTheRestOfTheBlockAsItWas) {
    std::vector<uint8_t> picture = Picture();
    picture[kShowDateAt] = 0;
    PutPicture(picture);
    const std::vector<uint8_t> overlays = Overlays();
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    auto& ui = Form(view);
    EXPECT_FALSE(ui.m_pcheckBox_DisplayDate->isChecked());
    EXPECT_FALSE(ui.m_pcomboBox_DateFormat->isEnabled()) << "the date's controls follow its box";
    CTableView* table = ui.m_ptableWidgetString;
    ASSERT_EQ(8, table->GetRowCount());
    EXPECT_TRUE(table->isEnabled());
    EXPECT_EQ(QStringLiteral("Entrance"), table->GetText(0, 0));
    // Nothing edited: leaving the page asks nothing.
    ui.btnPicture->click();
    EXPECT_TRUE(m_questions.empty());
    ui.btnOSD->click();

    ui.m_lineEdit_CameraName->setText(QStringLiteral("Front"));
    ui.m_pcheckBox_DisplayDate->setChecked(true);
    EXPECT_TRUE(ui.m_pcomboBox_DateFormat->isEnabled());
    CStreamPreviewWnd* preview = view->Parts().preview;
    EXPECT_EQ(QPoint(256, 256), preview->m_rcOSD[8].topLeft()) << "the name at half its place";
    preview->m_rcOSD[8].moveTopLeft(QPoint(100, 50));
    const size_t rows = OperationRows().size();

    ui.m_pbtnDisplaySave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    const std::vector<uint8_t> after = Picture();
    EXPECT_EQ("Front", DisplayText(after, kNameAt, 32));
    EXPECT_EQ(1, after[kShowDateAt]);
    EXPECT_EQ(200, DisplayWord(after, kNameXAt));
    EXPECT_EQ(100, DisplayWord(after, kNameXAt + 2));
    for (size_t at : kelotest::Differences(picture, after)) {
        EXPECT_TRUE((at >= kNameAt && at < kNameAt + 32) || (at >= kNameXAt && at < kNameXAt + 4) || at == kShowDateAt)
            << at;
    }
    EXPECT_EQ(overlays, Overlays()) << "the overlays written as they were";
    EXPECT_EQ(1u, kelotest::SetCalls(kSetOverlays));
    const std::vector<kelotest::OperationRow> logged = OperationRows();
    ASSERT_EQ(rows + 3, logged.size());
    const std::vector<std::pair<int, std::string>> expected = {
        {602, "OSD configuration"}, {603, "Text Display configuration"}, {604, "Privacy Zone configuration"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, logged[rows + i].type);
        EXPECT_EQ(expected[i].second, logged[rows + i].content);
    }
    // Saved, the page holds no change.
    ui.btnPicture->click();
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(StreamConfigDisplayPageTest, LeavingUnsavedEditsAsksAndDecliningShowsTheCameraAsRead) {
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    auto& ui = Form(view);
    const QString name = ui.m_lineEdit_CameraName->text();
    const std::vector<uint8_t> picture = Picture();
    const QString question = QStringLiteral("Display settings modified, do you want to save now?");
    struct Case {
        const char* name;
        int answer;
        bool saved;
    };
    for (const Case& c : {Case{"declined", 0, false}, Case{"confirmed", 1, true}}) {
        m_questions.clear();
        m_answer = c.answer;
        ui.btnOSD->click();
        ui.m_lineEdit_CameraName->setText(QStringLiteral("Edited"));
        ui.m_ptableWidgetString->SetText(0, 0, QStringLiteral("Exit"));
        ui.btnPicture->click();
        EXPECT_EQ(std::vector<QString>{question}, m_questions) << c.name;
        EXPECT_EQ(c.saved ? QStringLiteral("Edited") : name, ui.m_lineEdit_CameraName->text()) << c.name;
        EXPECT_EQ(c.saved ? QStringLiteral("Exit") : QStringLiteral("Entrance"), ui.m_ptableWidgetString->GetText(0, 0))
            << c.name;
        EXPECT_EQ(c.saved ? "Edited" : DisplayText(picture, kNameAt, 32), DisplayText(Picture(), kNameAt, 32))
            << c.name;
    }
}

TEST_F(StreamConfigDisplayPageTest, AnEmptiedOverlayGoesToTheCornerAndANewOneIsSavedWhereItStands) {
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    CTableView* table = Form(view).m_ptableWidgetString;
    table->SetText(0, 0, QString());
    table->SetText(1, 0, QStringLiteral("Dock"));
    table->SetCheckState(1, 0, true);
    Form(view).m_pbtnDisplaySave->click();
    const std::vector<uint8_t> after = Overlays();
    const size_t first = kEntryAt;
    const size_t second = kEntryAt + kEntryBytes;
    EXPECT_EQ(0, DisplayWord(after, first + 2)) << "no text left";
    EXPECT_EQ(0, DisplayWord(after, first + 4));
    EXPECT_EQ(0, DisplayWord(after, first + 6));
    EXPECT_EQ(1, DisplayWord(after, second));
    EXPECT_EQ(4, DisplayWord(after, second + 2));
    EXPECT_EQ("Dock", DisplayText(after, second + 8, 44));
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(0, 0)), view->Parts().preview->m_rcOSD[0])
        << "its frame gone from the preview";
}

TEST_F(StreamConfigDisplayPageTest, TheOnScreenSettingsGoToTheTargetsAndNoNameChanges) {
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    ChooseTargets(view, {QStringLiteral("Porch"), QStringLiteral("Yard")});
    ASSERT_TRUE(view->Session().GetCopyTargets(2).pending);
    std::vector<std::vector<uint8_t>> before;
    std::vector<std::vector<uint8_t>> overlays;
    for (int channel : {1, 2, 3}) {
        before.push_back(Picture(channel));
        overlays.push_back(Overlays(channel));
        ASSERT_EQ(1, before.back()[kWeekAt]) << channel;
    }
    Form(view).m_lineEdit_CameraName->setText(QStringLiteral("Renamed"));
    Form(view).m_pcheckBox_DisplayWeek->setChecked(false);
    Form(view).m_ptableWidgetString->SetText(0, 0, QStringLiteral("Exit"));

    Form(view).m_pbtnDisplaySave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
    for (int channel : {1, 2, 3}) {
        const std::vector<uint8_t> after = Picture(channel);
        EXPECT_EQ(0, after[kWeekAt]) << channel;
        EXPECT_EQ(DisplayText(before[channel - 1], kNameAt, 32), DisplayText(after, kNameAt, 32)) << channel;
    }
    EXPECT_EQ(overlays[1], Overlays(2)) << "only the OSD parameters reach a target";
    EXPECT_EQ(overlays[2], Overlays(3));
    EXPECT_EQ("Exit", DisplayText(Overlays(1), kEntryAt + 8, 44));
    EXPECT_EQ(3u, RowsOf(602, "OSD configuration"));
    EXPECT_FALSE(view->Session().GetCopyTargets(2).pending);

    // A target refusing the write is named.
    ChooseTargets(view, {QStringLiteral("Porch"), QStringLiteral("Yard")});
    simctl::FailCommand("dvr", kSetPicture, 3, kDisplayRefused);
    Form(view).m_pcheckBox_DisplayWeek->setChecked(true);
    Form(view).m_pbtnDisplaySave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save failed! Failed Camera:Yard ")}, m_toasts->Take());
    EXPECT_EQ(1, Picture(2)[kWeekAt]);
    EXPECT_EQ(0, Picture(3)[kWeekAt]);
}

TEST_F(StreamConfigDisplayPageTest, TheCapabilitysDateFormatsAreOfferedForItsCameraOnly) {
    constexpr uint32_t kVideoPicAbility = 14;
    simctl::SetAbilityAnswer("dvr", kVideoPicAbility,
                             "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><OSD>"
                             "<OSDType opt=\"xxxx-xx-xxYMD,xxxxYxxMxxD,xx/xx/xxxxM/D/Y,xxDxxMxxxxY\"/>"
                             "</OSD></VideoPicAbility>");
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    const auto formats = [view] {
        QStringList texts;
        QComboBox* combo = Form(view).m_pcomboBox_DateFormat;
        for (int i = 0; i < combo->count(); ++i) {
            texts << QStringLiteral("%1=%2").arg(combo->itemText(i)).arg(combo->itemData(i).toInt());
        }
        return texts;
    };
    EXPECT_EQ((QStringList{"YYYY-MM-DD=0", "YYYY MM DD=2", "DD MM YYYY=5"}), formats());

    simctl::SetAbilityError("dvr", kVideoPicAbility, kDisplayRefused);
    ASSERT_TRUE(view->ChangeToStream(m_second));
    ASSERT_EQ(4, view->Session().currentPage);
    EXPECT_EQ((QStringList{"YYYY-MM-DD=0", "MM-DD-YYYY=1", "DD-MM-YYYY=4"}), formats());
}

TEST_F(StreamConfigDisplayPageTest, ReadsThatFailAreNeverWritten) {
    struct Case {
        const char* name;
        uint32_t command;
        int times;  // the OSD and the privacy reads both read the picture block
        std::vector<QString> toasts;
        bool table;
        size_t pictureWrites;
        size_t overlayWrites;
    };
    const Case cases[] = {
        {"overlays refused", kGetOverlays, 1, {QStringLiteral("Get parameters failed.\nText overlays")}, false, 2, 0},
        {"picture refused", kGetPicture, 2, {QStringLiteral("Get parameters failed.\nOSD\nPrivacy zones")}, true, 0, 1},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> picture = Picture();
        const std::vector<uint8_t> overlays = Overlays();
        simctl::FailCommand("dvr", c.command, 1, kDisplayRefused, c.times);
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view);
        m_toasts->Take();
        Form(view).btnOSD->click();
        EXPECT_EQ(c.toasts, m_toasts->Take()) << c.name;
        EXPECT_EQ(c.table, Form(view).m_ptableWidgetString->isEnabled()) << c.name;
        simctl::ClearCallLog();
        Form(view).m_pbtnDisplaySave->click();
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take()) << c.name;
        EXPECT_EQ(c.pictureWrites, kelotest::SetCalls(kSetPicture)) << c.name;
        EXPECT_EQ(c.overlayWrites, kelotest::SetCalls(kSetOverlays)) << c.name;
        EXPECT_EQ(picture, Picture()) << c.name;
        EXPECT_EQ(overlays, Overlays()) << c.name;
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
        simctl::ClearFaults();
    }
}

TEST_F(StreamConfigDisplayPageTest, PrivacyZonesAreSavedDoubledAndKeptWhilePrivacyIsOff) {
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    auto& ui = Form(view);
    CStreamPreviewWnd* preview = view->Parts().preview;
    ui.m_pcheckBox_Tampering->setChecked(true);
    ui.m_pcomboBox_DrawMode->setCurrentIndex(ui.m_pcomboBox_DrawMode->findData(0));
    EXPECT_FALSE(ui.m_pbtnDelete->isHidden());
    EXPECT_FALSE(ui.m_pbtnDeleteAll->isHidden());
    preview->m_rcArea[0].setCoords(10, 20, 60, 80);
    preview->m_rcArea[1].setCoords(100, 100, 150, 120);

    ui.m_pbtnDisplaySave->click();
    std::vector<uint8_t> after = Picture();
    EXPECT_EQ(1, after[kPrivacyAt]);
    const std::vector<int> zones = {20, 40, 100, 120, 200, 200, 100, 40};
    for (size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(zones[i], DisplayWord(after, kPrivacyAt + 4 + 2 * i)) << i;
    }
    // The texts drawn: no deleting.
    ui.m_pcomboBox_DrawMode->setCurrentIndex(ui.m_pcomboBox_DrawMode->findData(1));
    EXPECT_TRUE(ui.m_pbtnDelete->isHidden());
    EXPECT_TRUE(ui.m_pbtnDeleteAll->isHidden());

    ui.m_pcheckBox_Tampering->setChecked(false);
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(0, 0)), preview->m_rcArea[0]) << "not drawn while off";
    ui.m_pbtnDisplaySave->click();
    after = Picture();
    EXPECT_EQ(0, after[kPrivacyAt]);
    for (size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(zones[i], DisplayWord(after, kPrivacyAt + 4 + 2 * i)) << "still on the device " << i;
    }

    ui.m_pcheckBox_Tampering->setChecked(true);
    EXPECT_EQ(QRect(QPoint(10, 20), QPoint(60, 80)), preview->m_rcArea[0]) << "drawn back";
    EXPECT_EQ(QRect(QPoint(100, 100), QPoint(150, 120)), preview->m_rcArea[1]);
}

TEST_F(StreamConfigDisplayPageTest, ShowingTheViewInTextModeBringsThePagesFramesBack) {
    CStreamConfig* view = OpenDisplay();
    ASSERT_NE(nullptr, view);
    ASSERT_FALSE(Form(view).m_pcheckBox_Tampering->isChecked());
    ASSERT_EQ(1, Form(view).m_pcomboBox_DrawMode->currentData().toInt());
    CStreamPreviewWnd* preview = view->Parts().preview;
    view->show();
    for (int slot : {0, 8}) {
        ASSERT_NE(nullptr, preview->OsdFrame(slot)) << slot;
        EXPECT_FALSE(preview->OsdFrame(slot)->isHidden()) << slot;
    }
    EXPECT_EQ(QStringLiteral("Entrance"), preview->OsdFrame(0)->GetShowText());
    EXPECT_TRUE(preview->OsdFrame(1)->isHidden()) << "an empty overlay has no frame";
    view->hide();
    for (int slot : {0, 8}) {
        EXPECT_TRUE(preview->OsdFrame(slot)->isHidden()) << slot;
    }
    view->show();
    EXPECT_FALSE(preview->OsdFrame(0)->isHidden());
}

}  // namespace stream_config_display_page_test
