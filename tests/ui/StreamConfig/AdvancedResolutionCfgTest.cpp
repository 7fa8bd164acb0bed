#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest/QTest>

#include "AudioVideoCompressInfo.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "Public/CSingleton.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "StreamConfig/AdvancedResolutionCfg.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"
#include "ui_AdvancedResolutionCfgClass.h"

namespace {

using KELO_CORE_NS::AudioVideoCompressInfo;
using Rules = AdvancedResolutionRules;

QStringList DialogItemTexts(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

std::unique_ptr<AudioVideoCompressInfo> DialogDocument(const std::string& channel) {
    return std::make_unique<AudioVideoCompressInfo>(
        "<AudioVideoCompressInfo version=\"2.0\"><VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>1"
        "</ChannelNumber>" +
        channel + "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>");
}

std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> DialogZeroAbility() {
    auto ability = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    return ability;
}

// One frame-rate list of the given values, each described by its number.
void DialogPutFrameRates(NET_DVR_COMPRESSIONCFG_ABILITY& ability, const std::vector<int>& values) {
    ability.dwAbilityNum = 1;
    NET_DVR_ABILITY_LIST& list = ability.struAbilityNode[0];
    list.dwAbilityType = Rules::kFrameRateList;
    list.dwNodeNum = static_cast<DWORD>(values.size());
    for (size_t n = 0; n < values.size(); ++n) {
        list.struDescNode[n].iValue = values[n];
        const std::string text = std::to_string(values[n]) + "fps";
        std::memcpy(list.struDescNode[n].byDescribe, text.data(), text.size());
    }
}

// The main, sub and event blocks of a plain working copy.
NET_DVR_COMPRESSIONCFG_V30 DialogLoaded() {
    NET_DVR_COMPRESSIONCFG_V30 cfg{};
    cfg.dwSize = sizeof(cfg);
    for (NET_DVR_COMPRESSION_INFO_V30* block :
         {&cfg.struNormHighRecordPara, &cfg.struNetPara, &cfg.struEventRecordPara}) {
        block->byStreamType = 1;
        block->byResolution = 27;
        block->byBitrateType = 0;
        block->dwVideoBitrate = 23;
        block->dwVideoFrameRate = 14;
        block->wIntervalFrameI = 50;
        block->byIntervalBPFrame = 2;
        block->byVideoEncType = 1;
        block->byVideoEncComplexity = 1;
    }
    return cfg;
}

const std::string kDialogMainPart =
    "<MainChannel><VideoEncodeType><Range>0,1,2,7</Range></VideoEncodeType><VideoEncodeEfficiency><Range>0,1,2"
    "</Range></VideoEncodeEfficiency><VideoResolutionList><VideoResolutionEntry><Index>27</Index><VideoFrameRate>"
    "0,5,14,25</VideoFrameRate><VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate></VideoResolutionEntry>"
    "</VideoResolutionList><IntervalBPFrame><Range>0,2</Range></IntervalBPFrame></MainChannel>";

// A dialog for one stream, filled as the view fills it, with no device
// behind its login.
struct DialogFilled {
    std::unique_ptr<AudioVideoCompressInfo> doc;
    std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> ability = DialogZeroAbility();
    std::unique_ptr<AdvancedResolutionCfg> dialog;
    AdvancedResolutionCfg::Form* ui = nullptr;

    DialogFilled(int stream, const NET_DVR_COMPRESSIONCFG_V30& cfg, const std::string& channel = kDialogMainPart,
                 uint16_t devType = 31, bool withAbility = true) {
        doc = DialogDocument(channel);
        dialog = std::make_unique<AdvancedResolutionCfg>(nullptr, false);
        dialog->m_iStreamIndex = stream;
        dialog->m_lChannel = 1;
        dialog->m_struCompressionCfg = cfg;
        dialog->m_pCompressionAbility = ability.get();
        dialog->m_wDevType = devType;
        if (withAbility) {
            dialog->m_pAbility = Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance();
        }
        dialog->m_pCompressInfo = doc.get();
        dialog->SetSupportDrawnFrame(false);
        dialog->ShowCompressionInfo();
        ui = dialog->GetForm();
    }

    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(dialog.get()); }
    void Select(QComboBox* box, int value) const { box->setCurrentIndex(box->findData(value)); }
    int Current(const QComboBox* box) const { return box->currentIndex() < 0 ? -100 : box->currentData().toInt(); }
    QPushButton* Button(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    int Run(const std::function<void()>& answer) {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& shown) {
            shown.show();
            answer();
            const int result = shown.isVisible() ? -1 : shown.result();
            shown.hide();
            return result;
        });
        return CModalSeam::ExecDialog(*dialog);
    }
};

TEST(AdvancedResolutionCfgTest, ChangeSlotsFollowTheCurrentItems) {
    DialogFilled f(Rules::kMainStream, DialogLoaded());
    auto* ui = f.ui;
    const struct {
        const char* what;
        QComboBox* box;
        int value;
        std::function<void()> check;
    } cases[] = {
        {"self-define shows the field", ui->m_pcomboBox_MaxBitrate, Rules::kSelfDefine,
         [&] {
             EXPECT_TRUE(f.Shown(ui->m_plineEdit_customise));
             EXPECT_TRUE(f.Shown(ui->label_kbps));
         }},
        {"a code hides it", ui->m_pcomboBox_MaxBitrate, 25,
         [&] {
             EXPECT_FALSE(f.Shown(ui->m_plineEdit_customise));
             EXPECT_FALSE(f.Shown(ui->label_kbps));
         }},
        {"constant", ui->m_pcomboBox_BitrateType, 1, [&] { EXPECT_EQ("Bitrate:", ui->m_pBitrateLabel->text()); }},
        {"variable", ui->m_pcomboBox_BitrateType, 0, [&] { EXPECT_EQ("Max Bitrate:", ui->m_pBitrateLabel->text()); }},
        {"STD_H264", ui->m_pcomboBox_VideoEncType, 1,
         [&] {
             EXPECT_TRUE(ui->m_pcomboBox_VideoEncComplexity->isEnabled());
             EXPECT_TRUE(ui->m_plabel_VideoEncComplexity->isEnabled());
             EXPECT_TRUE(ui->m_pcomboBox_MaxBitrate->isEnabled());
         }},
        {"M_JPEG", ui->m_pcomboBox_VideoEncType, 7,
         [&] {
             EXPECT_FALSE(ui->m_pcomboBox_VideoEncComplexity->isEnabled());
             for (QWidget* w : std::initializer_list<QWidget*>{ui->m_pcomboBox_MaxBitrate, ui->m_plineEdit_customise,
                                                               ui->m_pBitrateLabel, ui->m_pBitrateLabel_2}) {
                 EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
             }
         }},
        {"TAV_H264", ui->m_pcomboBox_VideoEncType, 0,
         [&] {
             EXPECT_FALSE(ui->m_pcomboBox_VideoEncComplexity->isEnabled());
             EXPECT_TRUE(ui->m_pcomboBox_MaxBitrate->isEnabled());
             EXPECT_TRUE(ui->m_plineEdit_customise->isEnabled());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.Select(c.box, c.value);
        ASSERT_EQ(c.value, f.Current(c.box));
        c.check();
    }

    // Motion JPEG still saves the bitrate it shows.
    f.Select(ui->m_pcomboBox_VideoEncType, 7);
    f.Select(ui->m_pcomboBox_MaxBitrate, 25);
    EXPECT_EQ(QDialog::Accepted, f.Run([&] { f.Button("m_pConfirmBtn")->click(); }));
    EXPECT_EQ(25u, f.dialog->m_struCompressionCfg.struNormHighRecordPara.dwVideoBitrate);
    EXPECT_EQ(7, f.dialog->m_struCompressionCfg.struNormHighRecordPara.byVideoEncType);
}

TEST(AdvancedResolutionCfgTest, KeysCancelCloseAndSize) {
    const NET_DVR_COMPRESSIONCFG_V30 loaded = DialogLoaded();
    DialogFilled f(Rules::kMainStream, loaded);
    f.Select(f.ui->m_pcomboBox_MaxBitrate, 25);  // a change that a save would write
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        const int result = f.Run([&] {
            for (QWidget* target :
                 {static_cast<QWidget*>(f.ui->m_plineEdit_IFrame), static_cast<QWidget*>(f.dialog.get())}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(target, &press);
            }
        });
        EXPECT_EQ(-1, result) << "still open";
        EXPECT_EQ(0, std::memcmp(&loaded, &f.dialog->m_struCompressionCfg, sizeof(loaded)));
    }
    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(QDialog::Rejected, f.Run([&] { f.Button(button)->click(); }));
        EXPECT_EQ(0, std::memcmp(&loaded, &f.dialog->m_struCompressionCfg, sizeof(loaded)));
    }

    const struct {
        bool support;
        int height;
    } sizes[] = {{false, 342}, {true, 362}, {false, 342}};
    for (const auto& s : sizes) {
        f.dialog->SetSupportDrawnFrame(s.support);
        EXPECT_EQ(QSize(382, s.height), f.dialog->size());
        EXPECT_EQ(s.support, f.Shown(f.ui->m_pTransDrawnFrameChk));
    }
    f.dialog->SetEnableDrawnFrame(true);
    EXPECT_TRUE(f.dialog->GetEnableDrawnFrame());
    f.dialog->SetEnableDrawnFrame(false);
    EXPECT_FALSE(f.dialog->GetEnableDrawnFrame());
}

TEST(AdvancedResolutionCfgTest, ARefusalKeepsTheDialogOpenAtTheField) {
    const NET_DVR_COMPRESSIONCFG_V30 loaded = DialogLoaded();
    DialogFilled f(Rules::kMainStream, loaded);
    const struct {
        const char* what;
        QLineEdit* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"no interval", f.ui->m_plineEdit_IFrame, "", "I frame interval cannot be empty."},
        {"a typed bitrate outside the entry's pair", f.ui->m_plineEdit_customise, "20",
         "Max bitrate ranges from 32 to 8192."},
    };
    f.Select(f.ui->m_pcomboBox_MaxBitrate, Rules::kSelfDefine);
    f.ui->m_plineEdit_customise->setText(QStringLiteral("4096"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = c.field->text();
        CToolTip::HideTipImmediately();
        const int result = f.Run([&] {
            c.field->setText(QString::fromLatin1(c.typed));
            f.Button("m_pConfirmBtn")->click();
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(QString::fromLatin1(c.message), CToolTip::text());
            EXPECT_EQ(c.field, f.dialog->focusWidget());
        });
        EXPECT_EQ(-1, result);
        EXPECT_EQ(0, std::memcmp(&loaded, &f.dialog->m_struCompressionCfg, sizeof(loaded)));
        c.field->setText(before);
    }
    EXPECT_EQ(QDialog::Accepted, f.Run([&] { f.Button("m_pConfirmBtn")->click(); }));
    EXPECT_EQ(0x80400000u, f.dialog->m_struCompressionCfg.struNormHighRecordPara.dwVideoBitrate);
}

TEST(AdvancedResolutionCfgTest, LoadingShowsTheBlocksValues) {
    NET_DVR_COMPRESSIONCFG_V30 cfg = DialogLoaded();
    cfg.struNormHighRecordPara.dwVideoBitrate = 0x80000000u | (4096u << 10);
    cfg.struNetPara.byVideoEncType = 0xFF;
    cfg.struNetPara.dwVideoBitrate = 99;
    const std::string withSub = kDialogMainPart + "<SubChannelList><SubChannelEntry><index>1</index>" +
                                kDialogMainPart.substr(13, kDialogMainPart.size() - 27) +
                                "</SubChannelEntry></SubChannelList>";

    DialogFilled main(Rules::kMainStream, cfg);
    EXPECT_EQ((QStringList{"Full Frame", "1", "15"}), DialogItemTexts(main.ui->m_pcomboBox_FrameRate));
    EXPECT_EQ("15", main.ui->m_pcomboBox_FrameRate->currentText());
    EXPECT_EQ("4096", main.ui->m_plineEdit_customise->text());
    EXPECT_EQ(Rules::kSelfDefine, main.Current(main.ui->m_pcomboBox_MaxBitrate));
    EXPECT_TRUE(main.Shown(main.ui->m_plineEdit_customise));
    EXPECT_EQ((QStringList{"TAV_H264", "STD_H264", "STD_MPEG4", "M_JPEG"}),
              DialogItemTexts(main.ui->m_pcomboBox_VideoEncType));
    EXPECT_EQ(1, main.Current(main.ui->m_pcomboBox_VideoEncType));
    EXPECT_TRUE(main.dialog->VideoEncTypeShown());
    EXPECT_EQ((QStringList{"Low", "Middle", "High"}), DialogItemTexts(main.ui->m_pcomboBox_VideoEncComplexity));
    EXPECT_TRUE(main.ui->m_pcomboBox_VideoEncComplexity->isEnabled());
    EXPECT_EQ(32, main.dialog->MinBitrate());
    EXPECT_EQ(8192, main.dialog->MaxBitrate());
    EXPECT_EQ("Max bitrate ranges from 32 to 8192.", main.ui->m_plineEdit_customise->toolTip());

    DialogFilled sub(Rules::kSubStream, cfg, withSub);
    EXPECT_FALSE(sub.Shown(sub.ui->m_pcomboBox_VideoEncComplexity));
    EXPECT_EQ(0, sub.ui->m_pcomboBox_VideoEncComplexity->count());
    EXPECT_EQ(-1, sub.ui->m_pcomboBox_MaxBitrate->currentIndex()) << "a code the list lacks";

    const struct {
        const char* what;
        uint16_t devType;
        int eventType;
        int current;
        bool enabled;
        bool ability;
    } events[] = {{"own type", 27, 3, 1, true, true},
                  {"the main stream's type", 31, 0, 1, false, true},
                  {"no ability service: the main stream's type", 27, 3, 1, false, false}};
    for (const auto& e : events) {
        SCOPED_TRACE(e.what);
        NET_DVR_COMPRESSIONCFG_V30 eventCfg = cfg;
        eventCfg.struEventRecordPara.byStreamType = static_cast<BYTE>(e.eventType);
        eventCfg.struEventRecordPara.wIntervalFrameI = 0;
        eventCfg.struEventRecordPara.dwVideoBitrate = 99;
        DialogFilled event(Rules::kEventStream, eventCfg, kDialogMainPart, e.devType, e.ability);
        EXPECT_EQ(e.current, event.Current(event.ui->m_pcomboBox_StreamType));
        EXPECT_EQ(e.enabled, event.ui->m_pcomboBox_StreamType->isEnabled());
        EXPECT_EQ("100", event.ui->m_plineEdit_IFrame->text());
        EXPECT_FALSE(event.ui->m_plineEdit_IFrame->isEnabled());
        EXPECT_EQ((QStringList{"BBP", "P"}), DialogItemTexts(event.ui->m_pcomboBox_FrameType));
        EXPECT_FALSE(event.ui->m_pcomboBox_FrameType->isEnabled());
        EXPECT_EQ(0, event.ui->m_pcomboBox_MaxBitrate->currentIndex()) << "the first item";
        EXPECT_FALSE(event.Shown(event.ui->m_pcomboBox_VideoEncType));
        EXPECT_FALSE(event.Shown(event.ui->m_pcomboBox_VideoEncComplexity));
        EXPECT_FALSE(event.dialog->VideoEncTypeShown());
    }
}

// The device answers (or refuses) the ability request sent with the
// working copy; its frame rates fill the list where the document has no
// channel entry.
class AdvancedResolutionDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoRecorder();
        ASSERT_GE(m_login, 0);
        NET_DVR_DEVICEINFO_V30 info{};
        m_camera = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Demo12345", &info);
        ASSERT_GE(m_camera, 0);
    }
    void TearDown() override { simctl::Reset(); }

    LONG m_login = -1;
    LONG m_camera = -1;
};

std::string DialogHex(const uint8_t* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}

TEST_F(AdvancedResolutionDeviceTest, TheRequestCarriesTheCopyAndARefusalFallsBackToTheViewsLists) {
    // The answer's one list: frame rates 0, 10 and 12, as the record lays
    // them out from its list count on.
    auto answer = DialogZeroAbility();
    DialogPutFrameRates(*answer, {0, 10, 12});
    const auto* bytes = reinterpret_cast<const uint8_t*>(answer.get());
    simctl::SetAbilityBytes("cam-lobby", 1025, sizeof(*answer), 4,
                            std::vector<uint8_t>(bytes + 4, bytes + 8 + sizeof(NET_DVR_ABILITY_LIST)));
    const auto noChannel = std::make_unique<AudioVideoCompressInfo>(std::string());

    const struct {
        const char* what;
        bool refuse;
        QStringList rates;
    } cases[] = {
        {"answered", false, {"Full Frame", "10fps", "12fps"}},
        {"refused", true, {"Full Frame", "8fps"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuse) {
            simctl::FailAbility("cam-lobby", 1025, 23);
        }
        auto own = DialogZeroAbility();
        DialogPutFrameRates(*own, {0, 8});
        NET_DVR_COMPRESSIONCFG_V30 cfg = DialogLoaded();
        cfg.struNetPara.byResolution = 6;
        AdvancedResolutionCfg dialog(nullptr, false);
        dialog.m_lUserID = m_camera;
        dialog.m_lChannel = 1;
        dialog.m_iStreamIndex = Rules::kSubStream;
        dialog.m_struCompressionCfg = cfg;
        dialog.m_pCompressionAbility = own.get();
        dialog.m_pCompressInfo = noChannel.get();
        int messages = 0;
        CModalSeam::ScopedHooks hooks(
            [&](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
                ++messages;
                return QMessageBox::Ok;
            },
            [&](QDialog&) {
                ++messages;
                return 0;
            });
        simctl::ClearCallLog();
        dialog.ShowCompressionInfo();
        EXPECT_EQ(c.rates, DialogItemTexts(dialog.GetForm()->m_pcomboBox_FrameRate));
        EXPECT_EQ(0, messages);
        const auto request = Rules::AbilityRequest(1, Rules::kSubStream, cfg);
        int requests = 0;
        for (const auto& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetDeviceAbility") {
                ++requests;
                EXPECT_EQ("type=1025 request=" + DialogHex(request.data(), request.size()) + " length=140 size=160232",
                          call.detail);
                EXPECT_EQ(!c.refuse, call.ok);
            }
        }
        EXPECT_EQ(1, requests);
    }
}

// The demo camera with its own record, ability lists and document, as the
// view hands them in.
TEST_F(AdvancedResolutionDeviceTest, TheDemoCamerasStreams) {
    NET_DVR_COMPRESSIONCFG_V30 cfg{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_camera, NET_DVR_GET_COMPRESSCFG_V30, 1, &cfg, sizeof(cfg), &returned));
    auto ability = DialogZeroAbility();
    NET_DVR_GetDeviceAbility(m_camera, 1024, nullptr, 0, reinterpret_cast<char*>(ability.get()), sizeof(*ability));
    std::vector<char> text(3u * 1024u * 1024u, 0);
    const std::string request =
        "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber><VoiceTalkChannelNumber>1"
        "</VoiceTalkChannelNumber><VideoChannelNumber>1</VideoChannelNumber></AudioVideoCompressInfo>";
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(m_camera, 8, const_cast<char*>(request.c_str()),
                                         static_cast<DWORD>(request.size()), text.data(),
                                         static_cast<DWORD>(text.size())));
    const AudioVideoCompressInfo doc(std::string(text.data()));
    ASSERT_TRUE(doc.m_bCapable);

    for (int stream : {Rules::kMainStream, Rules::kSubStream, Rules::kEventStream}) {
        SCOPED_TRACE(stream);
        AdvancedResolutionCfg dialog(nullptr, false);
        dialog.m_lUserID = m_camera;
        dialog.m_lChannel = 1;
        dialog.m_iStreamIndex = stream;
        dialog.m_struCompressionCfg = cfg;
        dialog.m_pCompressionAbility = ability.get();
        dialog.m_wDevType = 31;
        dialog.m_pCompressInfo = &doc;
        dialog.SetSupportDrawnFrame(false);
        dialog.ShowCompressionInfo();
        auto* ui = dialog.GetForm();
        const NET_DVR_COMPRESSION_INFO_V30& block = *Rules::Block(cfg, stream);
        EXPECT_GT(ui->m_pcomboBox_FrameRate->count(), 0);
        EXPECT_GT(ui->m_pcomboBox_MaxBitrate->count(), 0);
        EXPECT_EQ(stream == Rules::kEventStream ? cfg.struNormHighRecordPara.byStreamType : block.byStreamType,
                  ui->m_pcomboBox_StreamType->currentData().toInt());
        EXPECT_EQ(block.byBitrateType, ui->m_pcomboBox_BitrateType->currentData().toInt());
        if (ui->m_pcomboBox_FrameRate->findData(static_cast<int>(block.dwVideoFrameRate)) >= 0) {
            EXPECT_EQ(static_cast<int>(block.dwVideoFrameRate), ui->m_pcomboBox_FrameRate->currentData().toInt());
        }
        EXPECT_EQ(stream != Rules::kEventStream, dialog.VideoEncTypeShown());
        if (stream != Rules::kMainStream) {
            continue;
        }
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& shown) {
            ui->m_pcomboBox_MaxBitrate->setCurrentIndex(ui->m_pcomboBox_MaxBitrate->findData(Rules::kSelfDefine));
            ui->m_plineEdit_customise->setText(QStringLiteral("4096"));
            ui->m_plineEdit_IFrame->setText(QStringLiteral("50"));
            dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
            return shown.result();
        });
        ASSERT_EQ(QDialog::Accepted, CModalSeam::ExecDialog(dialog));
        EXPECT_EQ(0x80400000u, dialog.m_struCompressionCfg.struNormHighRecordPara.dwVideoBitrate);
    }
}

}  // namespace
