// The camera image dialog's frame: its form, its pages, Save, Default and the
// close question, against the demo recorder's camera, and its opening from
// the camera settings view's picture page.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>

#include "CameraPara.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/ToolTip/CToolTip.h"
#include "StreamConfig/CCDParam.h"
#include "StreamConfig/OpenCCDParamDialog.h"
#include "request/CCapabilityApp.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"
#include "ui/ToastCollector.h"
#include "ui_CCDParamClass.h"

namespace {

using CcdForm = CCDParam::Form;

constexpr int kCcdCamera = 33;       // the demo recorder's lobby camera
constexpr int kCcdOtherCamera = 34;  // its gate camera

// The capability of one channel; no custom exposure limits, so that the
// custom time the form shows at first (none typed) is accepted.
Kelo7310::CameraPara CcdCapability(int channel, const std::string& inner) {
    // There is one entry and no more, so a dialog opened on another channel finds none. The case
    // of a channel without an entry is built that way.
    return Kelo7310::CameraPara("<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>" + std::to_string(channel) +
                                "</ChannelNumber>" + inner + "</ChannelEntry></ChannelList></CAMERAPARA>");
}

// Both levels belong to the first page, so a dialog opened with these alone keeps row 0 and hides
// the other eight.
const char kCcdLevels[] =
    "<GainLevel><Min>0</Min><Max>100</Max></GainLevel><BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>";

NET_DVR_CAMERAPARAMCFG CcdRecord() {
    NET_DVR_CAMERAPARAMCFG record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        // Byte i holds i + 7, so stored values can be worked out from their offsets: 52 holds 59
        // and 84 holds 91. Neither is an item of the lists built below, which lets a case start
        // with nothing selected.
        bytes[i] = static_cast<unsigned char>(i + 7);
    }
    record.dwSize = sizeof(record);
    return record;
}

// A bare slot set of the camera settings view.
class CcdFakeView : public QWidget {
    Q_OBJECT

public:
    std::vector<std::string> calls;

private slots:
    // These are private slots of a class the opening code cannot know, so its connections have to
    // find them by name through the meta-object. Renaming one, or dropping Q_OBJECT, would leave
    // the call list empty.
    void OnRefreshStreamConfig() { calls.push_back("refresh"); }
    void OnLOPChangeReboot() { calls.push_back("local output"); }
    void OnLCChangeReboot() { calls.push_back("line coding"); }
    void RebootDevice() { calls.push_back("reboot"); }
};

TEST(CCDParamFormTest, FreshFormShowsEveryControlEmpty) {
    QWidget frame;
    CcdForm form;
    form.setupUi(&frame);
    // setupUi gives the frame this name only because it has none yet. The second frame at the end
    // is named beforehand and keeps its own name.
    EXPECT_EQ("KeloUiForMac__CCDParamClass", frame.objectName().toStdString());
    EXPECT_EQ(QSize(730, 499), frame.size());
    EXPECT_EQ("CCDParam", frame.windowTitle().toStdString());

    const char* const rows[] = {"Video Parameters", "White Balance",           "Exposure",   "WDR",  "Day Night Filter",
                                "Gamma Correction", "Digital Noise Reduction", "Back Light", "Other"};
    const char* const icons[] = {"VideoParameters", "WhiteBalance", "Exposure",  "WDR",  "DayNight",
                                 "GammaCorrection", "NoiseRemove",  "BackLight", "Other"};
    // Fatal, because the loop below reads nine items by row and item() gives null past the end.
    ASSERT_EQ(9, form.m_pListWidget->count());
    ASSERT_EQ(9, form.m_pStackedWidget->count());
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(rows[row], form.m_pListWidget->item(row)->text().toStdString());
        EXPECT_FALSE(form.m_pListWidget->item(row)->icon().isNull()) << icons[row];
        // An icon can be non-null while its file does not load, so the resource is also drawn to a
        // 16 by 16 pixmap, which is null when the image is missing.
        EXPECT_FALSE(QIcon(QStringLiteral(":/images/StreamConfig/CCD/%1.png").arg(QLatin1String(icons[row])))
                         .pixmap(16, 16)
                         .isNull())
            << icons[row];
    }
    EXPECT_EQ(0, form.m_pListWidget->currentRow());
    EXPECT_EQ(form.m_pPageVideoParam, form.m_pStackedWidget->currentWidget());

    // The controls themselves (the stacked widget hides the pages not shown).
    for (QWidget* widget : frame.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^m_p(?!Page)")))) {
        EXPECT_FALSE(widget->isHidden()) << widget->objectName().toStdString();
    }
    // The count guards the loop above, which would pass just as well over an empty list.
    EXPECT_EQ(99, frame.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^m_p(?!Page)"))).size());
    for (QComboBox* box : frame.findChildren<QComboBox*>()) {
        EXPECT_EQ(0, box->count()) << box->objectName().toStdString();
    }
    const QList<QSlider*> sliders = frame.findChildren<QSlider*>();
    EXPECT_EQ(20, sliders.size());
    for (QSlider* slider : sliders) {
        const bool aperture = slider == form.m_pSliderAutoApertureLevel;
        EXPECT_EQ(aperture ? 7 : 99, slider->maximum()) << slider->objectName().toStdString();
        EXPECT_EQ(0, slider->minimum());
        EXPECT_EQ(Qt::Horizontal, slider->orientation());
    }
    EXPECT_EQ("Day -> Night:", form.m_pLabelDayToNight->text().toStdString());
    EXPECT_EQ("us", form.m_pLabelExposureTimeUs->text().toStdString());
    EXPECT_EQ("Save", form.m_pBtnSave->text().toStdString());
    EXPECT_EQ("Default", form.m_pBtnDefault->text().toStdString());

    QWidget named;
    named.setObjectName(QStringLiteral("CCDParam"));
    CcdForm again;
    again.setupUi(&named);
    EXPECT_EQ("CCDParam", named.objectName().toStdString());
}

// The dialog on a record without a device behind it.
struct CcdDialog {
    // The order of the members matters: ui is taken from dialog, which must exist by then. The
    // collector comes first and so is destroyed last, covering the whole life of the dialog.
    kelotest::ToastCollector toasts;
    std::unique_ptr<CCDParam> dialog = std::make_unique<CCDParam>(nullptr);
    CcdForm* ui = dialog->GetForm();

    // Login 0 is taken as a valid handle although nothing was logged in, which is enough for cases
    // that stay on the page logic and make no device call.
    bool Open(const Kelo7310::CameraPara& capability, int login = 0, unsigned int channel = kCcdCamera,
              const NET_DVR_CAMERAPARAMCFG& record = CcdRecord()) {
        return dialog->SetParams(login, channel, "Lobby", capability, record);
    }
    std::vector<bool> HiddenRows() const {
        std::vector<bool> hidden;
        for (int row = 0; row < ui->m_pListWidget->count(); ++row) {
            hidden.push_back(ui->m_pListWidget->item(row)->isHidden());
        }
        return hidden;
    }
};

TEST(CCDParamDialogTest, HostAndParameters) {
    CcdDialog f;
    CBaseDialog* host = f.dialog->HostDialog();
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(QSize(868, 600), host->minimumSize());
    EXPECT_EQ(QSize(868, 600), host->maximumSize());
    EXPECT_TRUE(host->windowFlags().testFlag(Qt::FramelessWindowHint));

    // -1 is the handle of a failed login, and 0xFFFFFFFF is the same value in an unsigned channel.
    // Login 0 is valid, so a check for a non-zero handle would turn down a good one.
    const struct {
        int login;
        unsigned int channel;
        bool taken;
    } cases[] = {{-1, kCcdCamera, false}, {0, 0xFFFFFFFFu, false}, {0, kCcdCamera, true}};
    for (const auto& c : cases) {
        CcdDialog g;
        EXPECT_EQ(c.taken, g.Open(CcdCapability(kCcdCamera, kCcdLevels), c.login, c.channel));
        // Refused parameters load nothing: no row is hidden. Taken ones run
        // the groups: only the picture levels show something.
        std::vector<bool> hidden(9, c.taken);
        // For taken parameters the vector starts with nine hidden rows and row 0 is cleared; for
        // refused ones it is false throughout already.
        hidden[0] = false;
        EXPECT_EQ(hidden, g.HiddenRows()) << c.login;
    }
}

TEST(CCDParamDialogTest, KeysNeitherCloseNorAccept) {
    CcdDialog f;
    ASSERT_TRUE(f.Open(CcdCapability(kCcdCamera, kCcdLevels)));
    CBaseDialog* host = f.dialog->HostDialog();
    // The dialog is put into its host first, because Qt passes an unhandled key on to the parent
    // widget, where a QDialog closes on Escape.
    host->SetContentWnd(f.dialog.get());
    host->show();
    // Visibility alone would miss a host that closed and was shown again, so the finished signal
    // is counted as well.
    QSignalSpy finished(host, &QDialog::finished);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(f.dialog.get(), &press);
        EXPECT_TRUE(host->isVisible()) << key;
    }
    EXPECT_EQ(0, finished.count());
    host->hide();
}

TEST(CCDParamDialogTest, PageChangesAndTheExposureRefusal) {
    CcdDialog f;
    ASSERT_TRUE(f.Open(CcdCapability(kCcdCamera, std::string(kCcdLevels) +
                                                     "<Exposure><exposureUSERSET><Min>10</Min><Max>40000</Max>"
                                                     "</exposureUSERSET></Exposure>")));
    CcdForm* ui = f.ui;
    // Row 3 comes first because row 0 is current already, and selecting it again would signal no
    // change. Default is enabled on the levels page and disabled on the others visited here.
    const struct {
        int row;
        bool defaultEnabled;
    } rows[] = {{3, false}, {0, true}, {8, false}, {0, true}};
    for (const auto& r : rows) {
        ui->m_pListWidget->setCurrentRow(r.row);
        EXPECT_EQ(r.row, ui->m_pStackedWidget->currentIndex());
        EXPECT_EQ(r.defaultEnabled, ui->m_pBtnDefault->isEnabled()) << r.row;
    }

    // 9 and 40001 lie just outside 10 to 40000, and x is no number. With the edit hidden the same
    // 9 is accepted, since the text then plays no part.
    const struct {
        const char* text;
        bool hidden;
        bool accepted;
    } times[] = {
        {"9", false, false}, {"40001", false, false}, {"x", false, false}, {"2500", false, true}, {"9", true, true}};
    for (const auto& t : times) {
        ui->m_pLineEditExposureTime->setText(QString::fromLatin1(t.text));
        ui->m_pLineEditExposureTime->setHidden(t.hidden);
        EXPECT_EQ(t.accepted, f.dialog->CheckCustomExposureTime()) << t.text << t.hidden;
    }
    ui->m_pLineEditExposureTime->setHidden(false);
    ui->m_pLineEditExposureTime->setText(QStringLiteral("50000"));
    // Starting on the first page shows that the refused save itself moves to row 2, the exposure
    // page, where the field to correct is.
    ui->m_pListWidget->setCurrentRow(0);
    // The tip is shared by the whole application, so one left open earlier would make the
    // visibility check below pass by itself.
    CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    f.dialog->OnSave();
    EXPECT_EQ(2, ui->m_pListWidget->currentRow());
    EXPECT_EQ(2, ui->m_pStackedWidget->currentIndex());
    EXPECT_FALSE(ui->m_pBtnDefault->isEnabled());
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ("Input exposure time is not correct.", CToolTip::text().toStdString());
    // The refusal comes before the device is reached: the tip tells it, and there is neither a
    // toast nor a write.
    EXPECT_TRUE(f.toasts.Take().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
    CToolTip::HideTipImmediately();
}

TEST(CCDParamDialogTest, ChangeSlotsLockAndFreeTheirControls) {
    CcdDialog f;
    // The aperture level has to be in the capability, because the automatic iris frees its slider
    // only for a camera that has this level.
    ASSERT_TRUE(f.Open(CcdCapability(kCcdCamera, "<AutoApertureLevel><Min>0</Min><Max>7</Max></AutoApertureLevel>")));
    CcdForm* ui = f.ui;
    // Puts the value into the item data besides the text. Qt selects the first item added to an
    // empty box, so the lists stand on index 0 afterwards and their change slots may already have
    // run.
    const auto fill = [](QComboBox* box, std::initializer_list<int> values) {
        box->clear();
        for (int value : values) {
            box->addItem(QString::number(value), value);
        }
    };
    fill(ui->m_pComboBoxWDRMode, {0, 1, 2});
    fill(ui->m_pComboBoxBackLightMode, {0, 1, 2});
    fill(ui->m_pComboBoxIrisMode, {0, 1});
    fill(ui->m_pComboBoxDayNightFilterMode, {0, 1, 2});
    fill(ui->m_pComboBoxGammaCorrection, {0, 1});
    fill(ui->m_pComboBoxDNRMode, {0, 1, 2, 3});
    fill(ui->m_pComboBoxExposureTime, {0, 5});

    // WDR on: the backlight list goes to its first item and is locked.
    ui->m_pComboBoxBackLightMode->setCurrentIndex(2);
    EXPECT_FALSE(ui->m_pComboBoxWDRMode->isEnabled()) << "backlight on locks WDR";
    ui->m_pComboBoxBackLightMode->setCurrentIndex(0);
    EXPECT_TRUE(ui->m_pComboBoxWDRMode->isEnabled());
    ui->m_pComboBoxWDRMode->setCurrentIndex(1);
    EXPECT_EQ(0, ui->m_pComboBoxBackLightMode->currentIndex());
    EXPECT_FALSE(ui->m_pComboBoxBackLightMode->isEnabled());
    EXPECT_TRUE(ui->m_pSliderWDRLevel2->isEnabled());
    ui->m_pComboBoxWDRMode->setCurrentIndex(0);
    EXPECT_TRUE(ui->m_pComboBoxBackLightMode->isEnabled());
    EXPECT_FALSE(ui->m_pSliderWDRLevel1->isEnabled());

    ui->m_pComboBoxIrisMode->setCurrentIndex(1);
    EXPECT_FALSE(ui->m_pSliderAutoApertureLevel->isEnabled());
    ui->m_pComboBoxIrisMode->setCurrentIndex(0);
    EXPECT_TRUE(ui->m_pSliderAutoApertureLevel->isEnabled()) << "auto iris with a capable aperture level";

    // Value 2 is the automatic mode, which locks the gain slider on another page; value 1 frees it
    // again.
    ui->m_pComboBoxDayNightFilterMode->setCurrentIndex(2);
    EXPECT_FALSE(ui->m_pSliderGain->isEnabled());
    ui->m_pComboBoxDayNightFilterMode->setCurrentIndex(1);
    EXPECT_TRUE(ui->m_pSliderGain->isEnabled());

    ui->m_pComboBoxGammaCorrection->setCurrentIndex(1);
    EXPECT_TRUE(ui->m_pSliderGammaCorrectionLevel->isEnabled());
    ui->m_pComboBoxGammaCorrection->setCurrentIndex(0);
    EXPECT_FALSE(ui->m_pSliderGammaCorrectionLevel->isEnabled());

    // The order of the rows matters. Value 3 leaves the controls as it finds them, so it is tried
    // right after 2 and inherits the enabled expert slider; 0 comes last and locks both groups.
    const struct {
        int index;
        bool normal;
        bool expert;
    } dnr[] = {{1, true, false}, {2, false, true}, {3, false, true}, {0, false, false}};
    for (const auto& d : dnr) {
        ui->m_pComboBoxDNRMode->setCurrentIndex(d.index);
        EXPECT_EQ(d.normal, ui->m_pComboBoxDNRLevel->isEnabled()) << d.index;
        EXPECT_EQ(d.expert, ui->m_pSliderDNRTemporalLevel->isEnabled()) << d.index << " (3 changes nothing)";
    }

    // Index 1 goes first because the list already stands at 0, and choosing 0 again would signal
    // nothing. A listed time hides the edit; the item with value 0 brings it back together with
    // its unit.
    ui->m_pComboBoxExposureTime->setCurrentIndex(1);
    EXPECT_TRUE(ui->m_pLineEditExposureTime->isHidden());
    ui->m_pComboBoxExposureTime->setCurrentIndex(0);
    EXPECT_FALSE(ui->m_pLineEditExposureTime->isHidden());
    EXPECT_FALSE(ui->m_pLabelExposureTimeUs->isHidden());

    f.dialog->ClearComboxValues();
    for (QComboBox* box : f.dialog->findChildren<QComboBox*>()) {
        EXPECT_EQ(0, box->count()) << box->objectName().toStdString();
    }
}

// Against the demo recorder's lobby camera, whose image record and camera
// parameters the dialog gets as the view reads them.
class CCDParamDeviceTest : public ::testing::Test {
protected:
    // A failed login is fatal here, and GoogleTest then skips the test body, so no case runs on
    // the handle -1.
    void SetUp() override {
        m_login = simtest::LoginDemoRecorder();
        ASSERT_GE(m_login, 0);
        m_toasts = std::make_unique<kelotest::ToastCollector>();
    }
    // Runs after the local dialogs of the test are gone. The reset lets cases leave changed
    // records or armed faults behind without touching the next test.
    void TearDown() override {
        m_toasts.reset();
        simctl::Reset();
    }

    // Reads the block from the simulator and not through the dialog, so it shows what the device
    // holds. A fatal assertion cannot be used in a function that returns a value, hence EXPECT.
    static std::vector<uint8_t> DeviceRecord(int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig("recorder", 1067, channel, &block));
        return block;
    }
    // The camera's colour levels and gain set on the device.
    static void SetColours(int value) {
        // Reads, changes and writes back the whole block, so the bytes outside the levels keep
        // what the device had.
        std::vector<uint8_t> block = DeviceRecord(kCcdCamera);
        for (size_t offset : {4, 5, 6, 7, 8, 12}) {
            block[offset] = static_cast<uint8_t>(value);
        }
        // Sharpness keeps the capability's default.
        block[6] = 50;
        ASSERT_TRUE(simctl::WriteDeviceConfig("recorder", 1067, kCcdCamera, block));
    }
    std::unique_ptr<CCDParam> OpenDialog() {
        Kelo7310::CameraPara capability;
        unsigned int error = 0;
        EXPECT_TRUE(Kelo7310::CCapabilityApp::GetCameraParam(capability, error, m_login, {kCcdCamera}));
        return OpenDialogWith(capability);
    }
    // The camera's record under a capability of the test's.
    std::unique_ptr<CCDParam> OpenDialogWith(const Kelo7310::CameraPara& capability) {
        NET_DVR_CAMERAPARAMCFG record;
        // Zeroed so that a failed read leaves a defined record and not whatever was on the stack.
        std::memset(&record, 0, sizeof(record));
        EXPECT_EQ(0, Kelo7310::CStreamCfgBusiness().GetCCDParameters(m_login, kCcdCamera, &record));
        auto dialog = std::make_unique<CCDParam>(nullptr);
        EXPECT_TRUE(dialog->SetParams(m_login, kCcdCamera, "Lobby", capability, record));
        // A valid custom time: the exposure page shows its edit until its
        // group decides otherwise.
        dialog->GetForm()->m_pLineEditExposureTime->setText(QStringLiteral("20000"));
        // Opening makes device calls of its own. Dropping them here lets a later Writes() count
        // only what the case did.
        simctl::ClearCallLog();
        return dialog;
    }
    // Closes the dialog, answering its question, if it asks, with `answer`;
    // the questions asked.
    static std::vector<QString> Close(CCDParam& dialog, int answer) {
        std::vector<QString> questions;
        // While the hooks are in scope they answer modal dialogs in place of a user, so
        // DialogCloseSlot returns without waiting. The returned number serves as the dialog's
        // result: 1 confirms and 0 declines. An empty list of questions means that none came up.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& shown) {
            if (auto* label = shown.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))) {
                questions.push_back(label->text());
            }
            return answer;
        });
        dialog.DialogCloseSlot();
        return questions;
    }
    // The camera parameters cannot be had: the request and its fallback to
    // the front parameters both refused, once.
    static void FailCameraParameters(uint32_t error) {
        simctl::FailAbility("recorder", 9, error);
        simctl::FailAbility("recorder", 5, error);
    }
    // Counts attempts since the log was last cleared, refused ones included: a write that the
    // simulator fails still adds one.
    size_t Writes() const { return simctl::CountCalls("NET_DVR_SetDVRConfig"); }

    LONG m_login = -1;
    std::unique_ptr<kelotest::ToastCollector> m_toasts;
};

TEST_F(CCDParamDeviceTest, TheChannelsOwnRecordPerCamera) {
    const std::vector<uint8_t> camera = DeviceRecord(kCcdCamera);
    ASSERT_EQ(152u, camera.size());
    // Later cases rely on these starting values: the levels at 50, 72 at 2 for automatic
    // day/night, 116 at 0 for 50 Hz and 123 at 1 for the BNC output.
    const struct {
        size_t offset;
        int value;
    } bytes[] = {{4, 50}, {5, 50}, {6, 50},  {7, 50},   {8, 50},  {12, 50}, {20, 1},  {52, 0},
                 {72, 2}, {84, 0}, {108, 1}, {109, 50}, {116, 0}, {117, 0}, {123, 1}, {151, 0}};
    for (const auto& b : bytes) {
        EXPECT_EQ(b.value, camera[b.offset]) << b.offset;
    }
    // The exposure time is stored low byte first: 32 + 78 * 256 = 20000. The top byte is made
    // unsigned before the shift, because a large byte moved up by 24 would overflow an int.
    EXPECT_EQ(20000u, camera[32] | camera[33] << 8 | camera[34] << 16 | static_cast<uint32_t>(camera[35]) << 24);
    SetColours(70);
    EXPECT_EQ(70, DeviceRecord(kCcdCamera)[4]);
    EXPECT_EQ(50, DeviceRecord(kCcdOtherCamera)[4]) << "another camera keeps its own block";
}

TEST_F(CCDParamDeviceTest, DefaultWritesTheMiddleOnceAndAFailedWriteIsStillOffered) {
    // The levels have to leave the middle first, or Default would find nothing to change and write
    // nothing.
    SetColours(70);
    {
        std::unique_ptr<CCDParam> dialog = OpenDialog();
        dialog->OnBtnDefault();
        // Default writes at once, without waiting for Save, and sends the levels in a single
        // write.
        EXPECT_EQ(1u, Writes());
        const std::vector<uint8_t> written = DeviceRecord(kCcdCamera);
        for (size_t offset : {4, 5, 6, 7, 8, 12}) {
            EXPECT_EQ(50, written[offset]) << offset;
        }
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Default.")}, m_toasts->Take());
        EXPECT_EQ(50, DeviceRecord(kCcdOtherCamera)[4]) << "the other camera untouched";
        // After a successful write the saved copy follows the edit, which is what makes the second
        // press silent and the question on closing unnecessary.
        EXPECT_EQ(50, dialog->SavedRecord().byBrightness);

        dialog->OnBtnDefault();
        EXPECT_EQ(1u, Writes()) << "the second press has nothing to write";
        EXPECT_TRUE(m_toasts->Take().empty());
        EXPECT_TRUE(Close(*dialog, 1).empty()) << "nothing left to save";
        EXPECT_EQ(1u, Writes());
    }

    SetColours(70);
    std::unique_ptr<CCDParam> dialog = OpenDialog();
    // 1068 is the writing command and 1067 the reading one, so this refusal hits the write and
    // leaves reading alone.
    simctl::FailCommand("recorder", 1068, kCcdCamera, NET_DVR_NETWORK_RECV_TIMEOUT);
    dialog->OnBtnDefault();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save failed!")}, m_toasts->Take());
    EXPECT_EQ(70, DeviceRecord(kCcdCamera)[4]);
    // The two copies now differ, saved 70 against edited 50, and that difference is what the close
    // question below is about.
    EXPECT_EQ(70, dialog->SavedRecord().byBrightness) << "the device still holds its values";
    EXPECT_EQ(50, dialog->EditedRecord().byBrightness);

    QSignalSpy refresh(dialog.get(), &CCDParam::RefreshStreamConfig);
    QSignalSpy reboot(dialog.get(), &CCDParam::IsNedReboot);
    const std::vector<QString> asked = Close(*dialog, 0);
    ASSERT_EQ(1u, asked.size()) << "the refused defaults are offered again";
    EXPECT_EQ("Settings modified, do you want to save?", asked[0].toStdString());
    // The one write counted is the refused attempt by Default; declining adds none.
    EXPECT_EQ(1u, Writes()) << "declined: nothing more written";
    EXPECT_EQ(0, refresh.count() + reboot.count());
}

TEST_F(CCDParamDeviceTest, SaveWritesTheEditedCopyAndRereadsTheCapability) {
    SetColours(70);
    std::unique_ptr<CCDParam> dialog = OpenDialog();
    // Two refusals are armed. Default uses the first and Save the second, so the third attempt
    // further down goes through.
    simctl::FailCommand("recorder", 1068, kCcdCamera, NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    dialog->OnBtnDefault();
    m_toasts->Take();
    dialog->OnSave();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save failed!")}, m_toasts->Take());
    EXPECT_EQ(70, dialog->SavedRecord().byBrightness) << "both copies kept";
    // The edit outlives the refusal, so the next Save sends the same 50 without the operator
    // entering it again.
    EXPECT_EQ(50, dialog->EditedRecord().byBrightness);

    // Written, but the capability cannot be had again: the previous one
    // stays and the operator hears why.
    FailCameraParameters(NET_DVR_NETWORK_RECV_TIMEOUT);
    dialog->GetForm()->m_pListWidget->setCurrentRow(0);
    simctl::ClearCallLog();
    // The write succeeds, the saved copy takes the edit, and the capability is then read again and
    // refused. The failed reading does not undo the save, hence two toasts with the success first.
    dialog->OnSave();
    EXPECT_EQ(1u, Writes());
    EXPECT_EQ(50, DeviceRecord(kCcdCamera)[4]);
    EXPECT_EQ(50, dialog->SavedRecord().byBrightness);
    const std::vector<QString> shown = m_toasts->Take();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("Save successful!", shown[0].toStdString()) << "the mains frequency stayed";
    EXPECT_EQ(QStringLiteral(" Network anomalies, Lobby fails to obtain capability set. Error code: %1.")
                  .arg(NET_DVR_NETWORK_RECV_TIMEOUT),
              shown[1]);

    // Nothing changed since: no write.
    simctl::ClearCallLog();
    // With equal copies Save skips the write but still reports success, whereas a second press of
    // Default stays silent.
    dialog->OnSave();
    EXPECT_EQ(0u, Writes());
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful!")}, m_toasts->Take());
    EXPECT_EQ(0, dialog->GetForm()->m_pListWidget->currentRow());
}

TEST_F(CCDParamDeviceTest, AConfirmedCloseWritesOnceAndAFailedOneKeepsTheSavedCopy) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "written");
        SetColours(70);
        std::unique_ptr<CCDParam> dialog = OpenDialog();
        // Default uses up one refusal and leaves its edit unsaved. With a count of 2 the write on
        // closing is refused as well; with 1 it goes through.
        simctl::FailCommand("recorder", 1068, kCcdCamera, NET_DVR_NETWORK_RECV_TIMEOUT, refused ? 2 : 1);
        dialog->OnBtnDefault();
        m_toasts->Take();
        simctl::ClearCallLog();
        QSignalSpy reboot(dialog.get(), &CCDParam::IsNedReboot);
        EXPECT_EQ(1u, Close(*dialog, 1).size());
        EXPECT_EQ(1u, Writes());
        // A confirmed close uses the text with the full stop although the mains frequency stayed,
        // unlike Save, which would show the exclamation mark here.
        EXPECT_EQ(std::vector<QString>{refused ? QStringLiteral("Save failed!") : QStringLiteral("Save successful.")},
                  m_toasts->Take());
        EXPECT_EQ(refused ? 70 : 50, dialog->SavedRecord().byBrightness);
        EXPECT_EQ(refused ? 70 : 50, DeviceRecord(kCcdCamera)[4]);
        EXPECT_EQ(0, reboot.count()) << "no setting behind a reboot changed";
        // The dialog closes even when the write was refused, so the toast is what tells the
        // operator that the 50 was not stored.
        EXPECT_FALSE(dialog->HostDialog()->isVisible());
    }
}

TEST_F(CCDParamDeviceTest, BrightnessMovedAndSavedWritesOnlyItsByte) {
    std::unique_ptr<CCDParam> dialog = OpenDialog();
    CcdForm* ui = dialog->GetForm();
    EXPECT_EQ(0, ui->m_pListWidget->currentRow());
    EXPECT_EQ(50, ui->m_pSliderBrightness->value());
    EXPECT_EQ(100, ui->m_pSliderBrightness->maximum());
    EXPECT_FALSE(ui->m_pSliderSharpness->isHidden());
    EXPECT_TRUE(ui->m_pcomboBoxSharpness->isHidden());
    const std::vector<uint8_t> before = DeviceRecord(kCcdCamera);
    // Moving the slider sends nothing by itself: the single write counted below is the one made by
    // Save.
    ui->m_pSliderBrightness->setValue(61);
    dialog->OnSave();
    EXPECT_EQ(1u, Writes());
    const std::vector<uint8_t> after = DeviceRecord(kCcdCamera);
    std::vector<size_t> changed;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            changed.push_back(i);
        }
    }
    // A single changed offset shows that nothing else in the 152 bytes moved, including the fields
    // of pages that were not visited.
    EXPECT_EQ(std::vector<size_t>{4}, changed);
    EXPECT_EQ(61, after[4]);
    EXPECT_EQ(before, DeviceRecord(kCcdOtherCamera)) << "the recorder's next camera untouched";
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful!")}, m_toasts->Take());
    EXPECT_EQ(0, ui->m_pListWidget->currentRow()) << "the same row after the pages were loaded again";
    EXPECT_EQ(61, ui->m_pSliderBrightness->value());
    EXPECT_TRUE(Close(*dialog, 1).empty()) << "nothing left to save";
}

TEST_F(CCDParamDeviceTest, AChannelWithoutEntrySendsNothing) {
    auto dialog = std::make_unique<CCDParam>(nullptr);
    // The parameters are valid, so SetParams takes them. The missing entry for channel 33 shows in
    // the nine hidden rows and not in the result.
    ASSERT_TRUE(
        dialog->SetParams(m_login, kCcdCamera, "Lobby", CcdCapability(kCcdOtherCamera, kCcdLevels), CcdRecord()));
    for (int row = 0; row < 9; ++row) {
        EXPECT_TRUE(dialog->GetForm()->m_pListWidget->item(row)->isHidden()) << row;
    }
    simctl::ClearCallLog();
    QSignalSpy reboot(dialog.get(), &CCDParam::IsNedReboot);
    // Default, Save and a confirmed close are tried in turn, and without an entry each of them
    // ends before a device call, a toast or a question.
    dialog->OnBtnDefault();
    dialog->OnSave();
    EXPECT_TRUE(Close(*dialog, 1).empty());
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_TRUE(m_toasts->Take().empty());
    EXPECT_EQ(0, reboot.count());
}

TEST_F(CCDParamDeviceTest, AnUntouchedCloseAsksNothing) {
    std::unique_ptr<CCDParam> dialog = OpenDialog();
    dialog->HostDialog()->show();
    QSignalSpy refresh(dialog.get(), &CCDParam::RefreshStreamConfig);
    QSignalSpy reboot(dialog.get(), &CCDParam::IsNedReboot);
    EXPECT_TRUE(Close(*dialog, 1).empty());
    // The log is empty altogether, so an untouched close does not even read from the device.
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(0, refresh.count() + reboot.count());
    EXPECT_FALSE(dialog->HostDialog()->isVisible());
}

// The picture page's "Advanced": the dialog runs on the camera's record,
// titled, bound to the view's slots.
TEST_F(CCDParamDeviceTest, TheViewOpensTheDialogOnTheCamerasRecord) {
    SetColours(70);
    CcdFakeView view;
    QPushButton advanced(&view);
    advanced.hide();
    Kelo7310::CameraPara capability;
    // The 99 is a mark: it has to turn into 0 below, which shows that the opening code reports its
    // result through the pointer.
    unsigned int error = 99;
    // The struct is const but holds pointers, so the call still fills capability and error and
    // acts on the button. These variables have to outlive it.
    const SCCDParamOpening opening{m_login, kCcdCamera, QStringLiteral("Recorder 8CH"), &capability, &error, &advanced};

    std::vector<std::string> titles;
    std::vector<int> brightness;
    bool closedByButton = false;
    {
        // Runs in place of the modal loop, when the dialog is filled and connected but not yet
        // destroyed. Its state has to be read here, because host and dialog are gone once the call
        // returns.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& shown) {
            auto* host = qobject_cast<CBaseDialog*>(&shown);
            CCDParam* dialog = shown.findChild<CCDParam*>();
            if (host == nullptr || dialog == nullptr) {
                return 0;
            }
            titles.push_back(host->GetTitle().toStdString());
            brightness.push_back(dialog->SavedRecord().byBrightness);
            // Emitted by hand because an untouched dialog would send neither signal; this checks
            // the connections to the view and their order.
            emit dialog->RefreshStreamConfig();
            emit dialog->IsNedReboot();
            // The title bar's close button reaches the dialog's own close,
            // which, untouched, closes at once.
            host->show();
            // The hook replaces the modal run, so the host had to be shown by hand; otherwise it
            // would count as closed before the click.
            host->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"))->click();
            closedByButton = !host->isVisible();
            return host->result();
        });
        EXPECT_TRUE(OpenCCDParamDialog(view, opening));
    }
    EXPECT_EQ(std::vector<std::string>{"CCD Parameters"}, titles);
    EXPECT_EQ(std::vector<int>{70}, brightness);
    EXPECT_TRUE(closedByButton);
    EXPECT_EQ((std::vector<std::string>{"refresh", "reboot"}), view.calls);
    EXPECT_TRUE(capability.m_bCapable);
    EXPECT_EQ(0u, error);
    EXPECT_TRUE(advanced.isHidden()) << "the button stays hidden";
    EXPECT_TRUE(view.findChildren<CBaseDialog*>().isEmpty()) << "the host went with its dialog";
    EXPECT_TRUE(m_toasts->Take().empty());

    // Record and capability are fetched separately, and a failure of either keeps the dialog from
    // opening. A timeout, code 10, brings a notice and leaves the button usable for another try.
    // Code 23 for the capability brings no notice and disables the button.
    const struct {
        const char* what;
        std::function<void()> fault;
        const char* notice;
        bool buttonEnabled;
    } failures[] = {
        {"record refused", [] { simctl::FailCommand("recorder", 1067, kCcdCamera, NET_DVR_NETWORK_RECV_TIMEOUT); },
         "Network anomalies, Recorder 8CH fails to obtain capability values.", true},
        {"capability refused", [] { FailCameraParameters(NET_DVR_NETWORK_RECV_TIMEOUT); },
         "Network anomalies, Recorder 8CH fails to obtain capability set. Error code: 10.", true},
        {"no camera parameters", [] { FailCameraParameters(23); }, nullptr, false},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.what);
        // Enabled anew in each round, so the state checked after the call comes from this case and
        // not from an earlier one.
        advanced.setEnabled(true);
        c.fault();
        int runs = 0;
        // The comma expression counts the run and answers 0, so a dialog that did open would be
        // noticed and would not block the test.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) { return ++runs, 0; });
        EXPECT_FALSE(OpenCCDParamDialog(view, opening));
        EXPECT_EQ(0, runs) << "no dialog";
        const std::vector<QString> shown = m_toasts->Take();
        if (c.notice == nullptr) {
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(std::vector<QString>{QString::fromLatin1(c.notice)}, shown);
        }
        EXPECT_EQ(c.buttonEnabled, advanced.isEnabled());
        // Removes what a case armed but did not use up, which would otherwise hit the next one.
        simctl::ClearFaults();
    }
    // A login of -1 gives false. The button pointer is null here, so this path has to manage
    // without a button.
    EXPECT_FALSE(OpenCCDParamDialog(view, SCCDParamOpening{-1, kCcdCamera, QString(), &capability, &error, nullptr}));
}

// The change flags behind the view's refresh and reboot questions, in the
// order the view hears them.
struct CcdHeard {
    std::vector<std::string> signalNames;
    // The lambdas capture this without a context object, so the connections last as long as the
    // dialog. The listener must stay at its address, and the dialog must not signal once it is
    // gone; the cases declare it after the dialog and close the dialog in the same scope.
    explicit CcdHeard(CCDParam& dialog) {
        QObject::connect(&dialog, &CCDParam::RefreshStreamConfig, [this] { signalNames.push_back("refresh"); });
        QObject::connect(&dialog, &CCDParam::LOPChangeReboot, [this] { signalNames.push_back("local output"); });
        QObject::connect(&dialog, &CCDParam::LCChangeReboot, [this] { signalNames.push_back("line coding"); });
        QObject::connect(&dialog, &CCDParam::IsNedReboot, [this] { signalNames.push_back("reboot"); });
    }
};

void CcdChoose(QComboBox* box, const char* text) {
    const int index = box->findText(QString::fromLatin1(text));
    // Without this check a missing text would select index -1, which clears the choice and would
    // look like an edit. Being fatal in a helper, it leaves the helper and not the test.
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
}

std::vector<size_t> CcdChanged(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    std::vector<size_t> changed;
    for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
        if (after[i] != before[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

// The demo camera's pages as its capability and record give them.
TEST_F(CCDParamDeviceTest, EveryPageShowsTheCamerasValues) {
    std::unique_ptr<CCDParam> dialog = OpenDialog();
    CcdForm* ui = dialog->GetForm();
    for (int row = 0; row < 9; ++row) {
        EXPECT_FALSE(ui->m_pListWidget->item(row)->isHidden()) << row;
    }
    // The texts follow from the stored values: 52 at 0 gives WDR off, 116 at 0 gives 50HZ, 123 at
    // 1 gives BNC Output, and an exposure of 20000 finds a row of its own. The empty text for WDR
    // level 1 means that the list has three items and none is selected.
    const struct {
        QComboBox* box;
        std::string current;
        int count;
    } lists[] = {
        {ui->m_pComboBoxWhiteBalanceMode, "AWB1", 3},
        {ui->m_pComboBoxExposureTime, "1/50(20000us)", 12},
        {ui->m_pComboBoxIrisMode, "Auto Iris", 2},
        {ui->m_pComboBoxWDRMode, "Disable", 3},
        {ui->m_pComboBoxWDRLevel1, "", 3},
        {ui->m_pComboBoxDayNightFilterMode, "Auto", 3},
        {ui->m_pComboBoxGammaCorrection, "Disable", 2},
        {ui->m_pComboBoxDNRMode, "Normal Mode", 3},
        {ui->m_pComboBoxBackLightMode, "Disable", 6},
        {ui->m_pComboBoxPowerLineFrequency, "50HZ", 2},
        {ui->m_pComboBoxMirror, "Disable", 4},
        {ui->m_pComboBoxLocalOutput, "BNC Output", 3},
        {ui->m_pComboBoxModeLineEncode, "Disable", 2},
        {ui->m_pComboBoxSceneMode, "Outdoor", 2},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(l.current, l.box->currentText().toStdString()) << l.box->objectName().toStdString();
        EXPECT_EQ(l.count, l.box->count()) << l.box->objectName().toStdString();
        EXPECT_FALSE(l.box->isHidden()) << l.box->objectName().toStdString();
    }
    EXPECT_EQ("AWB2", ui->m_pComboBoxWhiteBalanceMode->itemData(1, Qt::ToolTipRole).toString().toStdString());
    EXPECT_TRUE(ui->m_pComboBoxWhiteBalanceMode_B->isHidden());
    EXPECT_TRUE(ui->m_pLineEditExposureTime->isHidden()) << "the camera's time has its row";
    EXPECT_EQ("10 - 40000", ui->m_pLineEditExposureTime->toolTip().toStdString());
    // The range of modes decides which backlight list is shown. The demo camera's six items use
    // the plain list, while a range of 0,1 or 0,1,2 brings up one of these two, as later cases
    // show.
    EXPECT_TRUE(ui->m_pComboBoxBackLightMode_B->isHidden() && ui->m_pComboBoxBackLightMode_Y->isHidden());
    EXPECT_TRUE(ui->m_pComboBoxModeTrans->isHidden() && ui->m_pLabelModeTrans->isHidden());
    EXPECT_TRUE(ui->m_pComboBoxDigitalZoom->isHidden() && ui->m_pComboBoxEPTZ->isHidden());
    // The enabled states follow from the modes above: normal noise reduction frees its level and
    // locks an expert one, gamma and backlight off lock theirs, and automatic day/night locks the
    // gain on the first page.
    const struct {
        QSlider* slider;
        int value, maximum;
        bool enabled;
    } sliders[] = {
        {ui->m_pSliderDayToNight, 4, 7, false},
        {ui->m_pSliderNightToDay, 4, 7, true},
        {ui->m_pSliderDayNightFilterTime, 15, 120, true},
        {ui->m_pSliderGammaCorrectionLevel, 50, 100, false},
        {ui->m_pSliderDNRLevel, 50, 100, true},
        {ui->m_pSliderDNRSpeciralLevel, 50, 100, false},
        {ui->m_pSliderBackLightLevel, 50, 100, false},
        {ui->m_pSliderAutoApertureLevel, 0, 100, true},
        {ui->m_pSliderGain, 50, 100, false},
    };
    for (const auto& sl : sliders) {
        EXPECT_EQ(sl.value, sl.slider->value()) << sl.slider->objectName().toStdString();
        EXPECT_EQ(sl.maximum, sl.slider->maximum()) << sl.slider->objectName().toStdString();
        EXPECT_EQ(sl.enabled, sl.slider->isEnabled()) << sl.slider->objectName().toStdString();
    }
    EXPECT_TRUE(ui->m_pSliderWDRLevel1->isHidden()) << "level 1 as a list";
    EXPECT_FALSE(ui->m_pComboBoxWDRLevel1->isEnabled()) << "WDR off";
    EXPECT_TRUE(Close(*dialog, 1).empty()) << "a WDR level no item carries asks nothing";
    EXPECT_EQ(0u, Writes());
}

TEST_F(CCDParamDeviceTest, AnUntouchedSharpnessListTheByteLacksAsksNothing) {
    // Sharpness is the only element of this capability, so the stored 50 meets a list that does
    // not offer it. The first item is shown, and as the list is left alone the byte is not
    // rewritten to match.
    std::unique_ptr<CCDParam> dialog =
        OpenDialogWith(CcdCapability(kCcdCamera, "<SharpnessLevel><Range>0,1,18</Range></SharpnessLevel>"));
    CcdForm* ui = dialog->GetForm();
    ASSERT_FALSE(ui->m_pcomboBoxSharpness->isHidden());
    EXPECT_EQ("Auto", ui->m_pcomboBoxSharpness->currentText().toStdString()) << "the stored 50 has no item";
    CcdHeard heard(*dialog);
    EXPECT_TRUE(Close(*dialog, 1).empty());
    EXPECT_EQ(0u, Writes());
    EXPECT_TRUE(heard.signalNames.empty());
}

TEST_F(CCDParamDeviceTest, BrightnessChangedAndClosed) {
    // Each round ends with a reset and a new login, so neither the change nor the old handle
    // reaches the next one.
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer ? "confirmed" : "declined");
        std::unique_ptr<CCDParam> dialog = OpenDialog();
        const std::vector<uint8_t> before = DeviceRecord(kCcdCamera);
        CcdHeard heard(*dialog);
        dialog->GetForm()->m_pSliderBrightness->setValue(65);
        EXPECT_EQ(1u, Close(*dialog, answer).size());
        EXPECT_TRUE(heard.signalNames.empty());
        EXPECT_EQ(answer == 1 ? 1u : 0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
        EXPECT_EQ(answer == 1 ? std::vector<size_t>{4} : std::vector<size_t>{},
                  CcdChanged(before, DeviceRecord(kCcdCamera)));
        EXPECT_EQ(answer == 1 ? std::vector<QString>{QStringLiteral("Save successful.")} : std::vector<QString>{},
                  m_toasts->Take());
        simctl::Reset();
        m_login = simtest::LoginDemoRecorder();
    }
}

TEST_F(CCDParamDeviceTest, ASaveReloadsThePagesOnTheSameRowOnce) {
    std::unique_ptr<CCDParam> dialog = OpenDialog();
    CcdForm* ui = dialog->GetForm();
    // Gives the number of items in each list by object name. A reload that added items without
    // clearing first would double them, which the comparison after the save brings out.
    const auto counts = [&dialog] {
        std::map<std::string, int> byList;
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            byList[box->objectName().toStdString()] = box->count();
        }
        return byList;
    };
    const std::map<std::string, int> loaded = counts();
    ui->m_pListWidget->setCurrentRow(8);
    CcdChoose(ui->m_pComboBoxMirror, "Up-Down");
    const std::vector<uint8_t> before = DeviceRecord(kCcdCamera);
    dialog->OnSave();
    // The mirror mode sits at offset 118, and nothing else in the record moves with it.
    EXPECT_EQ(std::vector<size_t>{118}, CcdChanged(before, DeviceRecord(kCcdCamera)));
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful!")}, m_toasts->Take());
    EXPECT_EQ(8, ui->m_pListWidget->currentRow());
    EXPECT_EQ(8, ui->m_pStackedWidget->currentIndex());
    EXPECT_EQ(loaded, counts()) << "every list filled once";
    EXPECT_EQ("Up-Down", ui->m_pComboBoxMirror->currentText().toStdString());
    EXPECT_TRUE(Close(*dialog, 1).empty());
}

TEST_F(CCDParamDeviceTest, SixtyHertzAndTheLocalOutputBringTheirSignals) {
    {
        SCOPED_TRACE("60 Hz saved");
        std::unique_ptr<CCDParam> dialog = OpenDialog();
        CcdForm* ui = dialog->GetForm();
        const std::vector<uint8_t> before = DeviceRecord(kCcdCamera);
        CcdChoose(ui->m_pComboBoxPowerLineFrequency, "60HZ");
        // The stored time stays at 20000, but the reloaded list names its rows for the new
        // frequency, so the row that read 1/50(20000us) now reads 1/60(20000us).
        dialog->OnSave();
        EXPECT_EQ(1u, Writes());
        EXPECT_EQ(std::vector<size_t>{116}, CcdChanged(before, DeviceRecord(kCcdCamera)));
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
        EXPECT_EQ("1/60(20000us)", ui->m_pComboBoxExposureTime->currentText().toStdString())
            << "the reloaded exposure page reads 60 Hz";
        // Connected after the save, so what it hears comes from closing. The device now holds
        // another frequency than at opening, so the signals go out although there is nothing left
        // to ask.
        CcdHeard heard(*dialog);
        EXPECT_TRUE(Close(*dialog, 0).empty()) << "saved: no question";
        EXPECT_EQ((std::vector<std::string>{"refresh", "reboot"}), heard.signalNames);
        EXPECT_EQ(1u, Writes());
    }
    {
        SCOPED_TRACE("60 Hz declined");
        simctl::Reset();
        m_login = simtest::LoginDemoRecorder();
        std::unique_ptr<CCDParam> dialog = OpenDialog();
        // The same choice without a save: after the decline the device still holds 50 Hz as at
        // opening, so no signal is due.
        CcdChoose(dialog->GetForm()->m_pComboBoxPowerLineFrequency, "60HZ");
        CcdHeard heard(*dialog);
        EXPECT_EQ(1u, Close(*dialog, 0).size());
        EXPECT_EQ(0u, Writes());
        EXPECT_TRUE(heard.signalNames.empty());
    }
    {
        SCOPED_TRACE("local output saved and changed back");
        simctl::Reset();
        m_login = simtest::LoginDemoRecorder();
        std::unique_ptr<CCDParam> dialog = OpenDialog();
        CcdForm* ui = dialog->GetForm();
        CcdChoose(ui->m_pComboBoxLocalOutput, "HDMI 720P50");
        dialog->OnSave();
        EXPECT_EQ(20, DeviceRecord(kCcdCamera)[123]);
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful!")}, m_toasts->Take());
        // The form returns to the opening value while the device holds 20 from the save. The edit
        // therefore differs from the saved copy and a question comes. Declining leaves 20 in
        // place, which differs from the 1 held at opening, so the reboot signal stays due.
        CcdChoose(ui->m_pComboBoxLocalOutput, "BNC Output");
        CcdHeard heard(*dialog);
        EXPECT_EQ(1u, Close(*dialog, 0).size());
        EXPECT_EQ(1u, Writes()) << "declined: only the save";
        EXPECT_EQ((std::vector<std::string>{"local output", "reboot"}), heard.signalNames);
    }
}

// What the pages do between each other: WDR against the backlight list the
// camera gets, the custom exposure edit, the untouchable day-to-night level.
TEST(CCDParamDialogTest, PagesLockEachOtherOnTheShownLists) {
    CcdDialog f;
    ASSERT_TRUE(f.Open(CcdCapability(
        kCcdCamera,
        "<Exposure><ExposureSet><Range>5</Range></ExposureSet><exposureUSERSET><Min>10</Min><Max>40000</Max>"
        "</exposureUSERSET></Exposure><WDR><WDREnabled><Range>0,1</Range></WDREnabled><WDRLevel2><Min>0</Min><Max>"
        "100</Max></WDRLevel2></WDR><DayNightFilter><SwitchSchedule><DayToNightFilterLevel><Range>0,1,2,3,4,5,6,7"
        "</Range></DayToNightFilterLevel></SwitchSchedule></DayNightFilter><Backlight><BacklightMode><Range>0,1"
        "</Range></BacklightMode><BacklightLevel><Min>0</Min><Max>100</Max></BacklightLevel></Backlight>")));
    CcdForm* ui = f.ui;
    QComboBox* backLight = ui->m_pComboBoxBackLightMode_Y;
    ASSERT_FALSE(backLight->isHidden());
    EXPECT_TRUE(ui->m_pComboBoxBackLightMode->isHidden());
    // This list is filled even while another one is shown, so its count does not tell which list
    // is in use; the hidden flag does.
    EXPECT_EQ(2, ui->m_pComboBoxBackLightMode->count()) << "the position list filled all the same";

    // The record's bytes count up from 7: a WDR of 59, a backlight of 91,
    // neither carried; both lists start without item.
    CcdChoose(backLight, "On");
    // The lock also moves the WDR list from no selection to its first item, which the next check
    // reads as Disable.
    EXPECT_FALSE(ui->m_pComboBoxWDRMode->isEnabled()) << "backlight on locks WDR";
    EXPECT_EQ("Disable", ui->m_pComboBoxWDRMode->currentText().toStdString());
    EXPECT_TRUE(ui->m_pSliderBackLightLevel->isEnabled());
    CcdChoose(backLight, "Disable");
    EXPECT_TRUE(ui->m_pComboBoxWDRMode->isEnabled());
    EXPECT_FALSE(ui->m_pSliderBackLightLevel->isEnabled());
    CcdChoose(backLight, "On");
    CcdChoose(backLight, "Disable");
    CcdChoose(ui->m_pComboBoxWDRMode, "Enable");
    EXPECT_EQ("Disable", backLight->currentText().toStdString());
    EXPECT_FALSE(backLight->isEnabled()) << "WDR on locks the shown backlight list";
    EXPECT_TRUE(ui->m_pSliderWDRLevel2->isEnabled());
    CcdChoose(ui->m_pComboBoxWDRMode, "Disable");
    EXPECT_TRUE(backLight->isEnabled());

    // The hidden position list drives nothing.
    ui->m_pComboBoxBackLightMode->setCurrentIndex(1);
    // Index 1 would stand for backlight on. If changes of the hidden list were heard, WDR would be
    // locked here.
    EXPECT_TRUE(ui->m_pComboBoxWDRMode->isEnabled());

    EXPECT_FALSE(ui->m_pSliderDayToNight->isHidden());
    EXPECT_FALSE(ui->m_pSliderDayToNight->isEnabled());
    EXPECT_FALSE(ui->m_pLabelDayToNight->isEnabled());

    // The stored 7 + 32 bytes hold no row's time: "Customize" with the
    // number it holds, capped at the camera's maximum.
    EXPECT_EQ("Customize", ui->m_pComboBoxExposureTime->currentText().toStdString());
    EXPECT_FALSE(ui->m_pLineEditExposureTime->isHidden());
    // The stored bytes 39, 40, 41 and 42, read low byte first, give 707340327, far above 40000, so
    // the edit shows 40000.
    EXPECT_EQ("40000", ui->m_pLineEditExposureTime->text().toStdString());
    const auto* validator = qobject_cast<const QIntValidator*>(ui->m_pLineEditExposureTime->validator());
    ASSERT_NE(nullptr, validator);
    // The validator has the same limits but lets a 9 stand as an unfinished number, so it cannot
    // replace the range check made on saving.
    EXPECT_EQ(10, validator->bottom());
    EXPECT_EQ(40000, validator->top());
    CcdChoose(ui->m_pComboBoxExposureTime, "1/50(20000us)");
    EXPECT_TRUE(ui->m_pLineEditExposureTime->isHidden());
    EXPECT_TRUE(ui->m_pLabelExposureTimeUs->isHidden());
}

// A camera that stores WDR and backlight compensation both on shows WDR
// locked off by the backlight, yet keeps both bytes until the operator
// chooses: closing untouched asks nothing.
TEST(CCDParamDialogTest, BothOnAsStoredStayUntilChosen) {
    // These two fields are set to a pair that the lists do not let an operator choose, since
    // either one switched on locks the other off.
    NET_DVR_CAMERAPARAMCFG record = CcdRecord();
    record.byWDREnabled = 1;
    record.struBackLight.byBacklightMode = 1;
    CcdDialog f;
    ASSERT_TRUE(f.Open(CcdCapability(kCcdCamera,
                                     "<WDR><WDREnabled><Range>0,1</Range></WDREnabled></WDR><Backlight><BacklightMode>"
                                     "<Range>0,1,2</Range></BacklightMode></Backlight>"),
                       0, kCcdCamera, record));
    CcdForm* ui = f.ui;
    // Loading settles the conflict for the display alone: backlight keeps its stored mode, and WDR
    // is shown as off and locked.
    EXPECT_EQ("On", ui->m_pComboBoxBackLightMode_B->currentText().toStdString());
    EXPECT_EQ("Disable", ui->m_pComboBoxWDRMode->currentText().toStdString());
    EXPECT_FALSE(ui->m_pComboBoxWDRMode->isEnabled());
    int asked = 0;
    {
        // Counts a question and declines it, so the zero below means that none was asked and not
        // that one was answered.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) { return ++asked, 0; });
        f.dialog->DialogCloseSlot();
    }
    EXPECT_EQ(0, asked);
    // The shown Disable is not copied back because the operator did not choose it. If it were,
    // this byte would be 0 and closing would have found a change to ask about.
    EXPECT_EQ(1, f.dialog->EditedRecord().byWDREnabled);
    EXPECT_EQ(1, f.dialog->EditedRecord().struBackLight.byBacklightMode);
}

}  // namespace

#include "CCDParamTest.moc"
