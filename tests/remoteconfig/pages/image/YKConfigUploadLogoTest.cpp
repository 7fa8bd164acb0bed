// The logo upload dialog on the demo PTZ camera's window: the file checks
// before anything is sent, what the upload's descriptor carries, the size
// read back, a refused upload, and its keys.

#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/ToolTip/CToolTip.h"
#include "TestDir.h"
#include "image/CUploadLogo.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CUploadLogo;
using YKConfig::SLogoFile;

// The window is opened by the first constant and the simulator is addressed by the second. Both
// must mean the same camera, or the setting seeded in SetUp would not be the one the dialog works
// on.
constexpr const char* kLogoCamera = "192.0.2.22";
constexpr const char* kLogoCameraId = "cam-ptz-gate";
// Used to seed the setting and to pick which read fails in the read-back case.
constexpr uint32_t kLogoGet = 3234;

// The fixture seeds the device, opens the window, fetches the setting through the hub and builds
// the dialog on it, in that order. Events and call log are emptied last, so a test sees what its
// own steps cause.
class UploadLogoTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this test
        // the code below would run on with a window that may not be there.
        if (HasFatalFailure()) {
            return;
        }
        // The channel's logo sits at 16, 32 with a 10 x 12 picture.
        std::vector<uint8_t> block;
        // The stored block is read and four of its fields are changed, so the rest of the setting
        // stays as the simulator had it.
        ASSERT_TRUE(simctl::ReadDeviceConfig(kLogoCameraId, kLogoGet, 1, &block));
        // Guards the copy below, which takes sizeof(logo) bytes from the block.
        ASSERT_EQ(sizeof(NET_DVR_LOGO_OVERLAYCFG), block.size());
        NET_DVR_LOGO_OVERLAYCFG logo{};
        std::memcpy(&logo, block.data(), sizeof(logo));
        logo.dwCoordinateX = 16;
        logo.dwCoordinateY = 32;
        logo.wPicWidth = 10;
        logo.wPicHeight = 12;
        std::memcpy(block.data(), &logo, sizeof(logo));
        ASSERT_TRUE(simctl::WriteDeviceConfig(kLogoCameraId, kLogoGet, 1, block));
        // The window opens after the write, so the setting taken from its hub has the seeded place
        // and size.
        ASSERT_NE(nullptr, Open(kLogoCamera));
        // As the OSD page hands it over: the hub's copy of the channel's setting.
        ASSERT_TRUE(m_window->GetDevConfigUnify()->GetConfig(8224, 1, &m_setting, 0));
        m_dialog = std::make_unique<CUploadLogo>(m_window);
        m_dialog->SetChannelInfo(m_window->GetDevConfigUnify(), 1);
        m_dialog->InitLogoInfo(m_setting);
        TakeEvents();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // The dialog was built on the window, so it goes before the base class tears down. Left
        // alone, the member would live until the fixture object itself is destroyed, which is
        // after TearDown.
        m_dialog.reset();
        simctl::ClearFaults();
        DeviceConfigWindowFixture::TearDown();
    }

    // The controls are found by object name at the time of the call. Renaming one in the dialog
    // makes findChild return null here.
    QComboBox* PathBox() const { return m_dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxUpdatefile")); }
    QLineEdit* Edit(const char* name) const { return m_dialog->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* UploadButton() const { return m_dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnUploadPic")); }

    // Chooses the file as the path chooser leaves it: the combo's only entry.
    void Choose(const std::string& path) {
        // The box is emptied first because Qt makes an item added to an empty combo box the
        // current one. Added to a filled box, the new path would not be selected.
        PathBox()->clear();
        PathBox()->addItem(QString::fromStdString(path));
    }
    std::string Bmp(const char* name, int width, int height) {
        QImage picture(width, height, QImage::Format_RGB888);
        picture.fill(Qt::darkCyan);
        const std::string path = m_dir.File(name);
        // EXPECT is used because the function returns a value, and the ASSERT macros work just in
        // functions returning void.
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }
    std::vector<std::string> Uploads() {
        std::vector<std::string> out;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_UploadLogo") {
                out.push_back(call.detail + (call.ok ? " ok" : " refused"));
            }
        }
        // Reading also empties the log, so a second call reports what came after the first. Store
        // the result if a step needs it twice.
        simctl::ClearCallLog();
        return out;
    }
    static std::string Size(const std::string& path) { return std::to_string(kelotest::ReadFileBytes(path).size()); }
    bool ControlsEnabled() const { return UploadButton()->isEnabled() && PathBox()->isEnabled(); }

    kelotest::TestDir m_dir;
    NET_DVR_LOGO_OVERLAYCFG m_setting{};
    std::unique_ptr<CUploadLogo> m_dialog;
};

TEST_F(UploadLogoTest, FilesThatCannotBeALogoAreRefusedBeforeAnythingIsSent) {
    // Blanks alone count as no path. This case answers with a tooltip and not a message box, hence
    // the empty event list below.
    Choose("   ");
    m_dialog->show();
    m_dialog->OnUploadLogo();
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("Picture file path cannot be empty."), YKConfig::CToolTip::text());
    EXPECT_TRUE(TakeEvents().empty());

    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("notes.bmp"), "just some words, not a picture\n"));
    // The 2 MiB of letters are no BMP either, yet the expected message is about the size: the size
    // is judged before the content.
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("huge.bmp"), std::string(2 * 1024 * 1024, 'B')));
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("empty.bmp"), std::string()));
    // Keeps the two signature bytes of a real BMP and follows them with 40 zeros, so a check of
    // the signature alone would accept the file.
    std::string headerOnly = kelotest::ReadFileBytes(Bmp("cut.bmp", 8, 8)).substr(0, 2) + std::string(40, '\0');
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("cut.bmp"), headerOnly));
    const struct {
        const char* file;
        const char* box;
    } cases[] = {
        {"missing.bmp", "Information: File size is 0 !"},
        {"empty.bmp", "Information: File size is 0 !"},
        {"notes.bmp", "Information: File is not a BMP picture !"},
        {"cut.bmp", "Information: File is not a BMP picture !"},
        {"huge.bmp", "Information: File is larger than 1 MB !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Choose(m_dir.File(c.file));
        m_dialog->OnUploadLogo();
        EXPECT_EQ(std::vector<std::string>{c.box}, TakeEvents());
        // A refusal has to leave the dialog ready for another file, so the controls are checked
        // after every case.
        EXPECT_TRUE(ControlsEnabled());
    }
    // The log has not been emptied since SetUp, so this one check covers the blank path and all
    // five files.
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(QStringLiteral("0"), Edit("m_pLEditPicWidth")->text());
}

TEST_F(UploadLogoTest, AnUploadSendsTheSettingsPlaceAndTheFileAndShowsTheSizeReadBack) {
    const std::string first = Bmp("logo.bmp", 64, 64);
    Choose(first);
    // The first upload goes through the button to prove that it is connected. Later steps call the
    // slot directly.
    QTest::mouseClick(UploadButton(), Qt::LeftButton);
    EXPECT_EQ((std::vector<std::string>{"Information: Upload Picture Succeed !"}), TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"channel=1 x=16 y=32 width=10 height=12 size=" + Size(first) + " ok"}),
              Uploads())
        << "the setting's size, not the file's";
    EXPECT_EQ(QStringLiteral("64"), Edit("m_pLEditPicWidth")->text());
    EXPECT_EQ(QStringLiteral("64"), Edit("m_pLEditPicHeight")->text());
    EXPECT_TRUE(ControlsEnabled());
    EXPECT_EQ(0, m_dialog->Descriptor().byOption1);
    EXPECT_EQ(0, m_dialog->Descriptor().byOption2);

    // Only the size follows the second file.
    const std::string second = Bmp("wide.bmp", 32, 16);
    Choose(second);
    m_dialog->OnUploadLogo();
    // The edits showed 64 x 64 after the first upload, but the descriptor still carries 10 x 12.
    // It comes from the setting given to InitLogoInfo and not from the size on display.
    EXPECT_EQ((std::vector<std::string>{"channel=1 x=16 y=32 width=10 height=12 size=" + Size(second) + " ok"}),
              Uploads());
    EXPECT_EQ(QStringLiteral("32"), Edit("m_pLEditPicWidth")->text());
    EXPECT_EQ(QStringLiteral("16"), Edit("m_pLEditPicHeight")->text());
    // Drops the success message, so that the list taken next holds the refusal alone.
    TakeEvents();

    // The device refuses a picture over 128 x 128: its reason, the entries
    // as they were, the controls usable again.
    Choose(Bmp("big.bmp", 200, 200));
    // The pixels take 200 x 200 x 3 = 120000 bytes, far below 1 MiB, so the file checks let the
    // picture through and the device has to decide.
    m_dialog->OnUploadLogo();
    const std::vector<std::string> refused = TakeEvents();
    ASSERT_EQ(1u, refused.size());
    EXPECT_EQ(0u, refused[0].find("Error: ")) << refused[0];
    EXPECT_EQ(1u, Uploads().size()) << "the device judges the pixels";
    EXPECT_EQ(Pair(1, NET_DVR_PARAMETER_ERROR), Error());
    // A refused upload keeps the old size, unlike an accepted one whose size cannot be read back,
    // which resets the edits to 0.
    EXPECT_EQ(QStringLiteral("32"), Edit("m_pLEditPicWidth")->text());
    EXPECT_TRUE(ControlsEnabled());

    // The upload went through but the size cannot be read back: 0 and 0.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1, kLogoGet);
    // The fault is set for the configuration read and not for the upload, so the success message
    // is still expected.
    Choose(first);
    m_dialog->OnUploadLogo();
    EXPECT_EQ((std::vector<std::string>{"Information: Upload Picture Succeed !"}), TakeEvents());
    EXPECT_EQ(QStringLiteral("0"), Edit("m_pLEditPicWidth")->text());
    EXPECT_EQ(QStringLiteral("0"), Edit("m_pLEditPicHeight")->text());
    EXPECT_TRUE(ControlsEnabled());
}

TEST_F(UploadLogoTest, ReturnClosesWithoutUploadingAndEscapeDoesNothing) {
    Choose(Bmp("logo.bmp", 64, 64));
    m_dialog->show();
    // QDialog closes on Escape by default, so staying visible shows that the dialog handles the
    // key itself.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->isVisible());
    // A valid file is chosen, so an upload would be possible. QDialog passes Return to a default
    // button, and this checks that the upload button does not get it.
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(QDialog::Accepted, m_dialog->result());
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST(YKConfigLogoFileTest, TheBytesSentAreTheFileAsRead) {
    kelotest::TestDir dir;
    // The odd width is chosen for its padding: 3 pixels are 9 bytes, which BMP fills up to 12 a
    // row. Bytes rebuilt from the pixels could easily differ from the file.
    QImage picture(3, 5, QImage::Format_RGB888);
    picture.fill(Qt::red);
    const std::string path = dir.File("odd.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    const SLogoFile logo = SLogoFile::Read(QString::fromStdString(path));
    EXPECT_EQ(SLogoFile::Ok, logo.verdict);
    EXPECT_EQ(kelotest::ReadFileBytes(path), logo.bytes.toStdString());
    // Exactly 1 MiB is still taken; one byte more is not.
    std::string limit = kelotest::ReadFileBytes(path);
    // Zeros are added behind a complete picture, so the file remains a readable BMP and the size
    // alone decides the two verdicts: 1048576 bytes pass, 1048577 do not.
    limit.resize(1024 * 1024, '\0');
    ASSERT_TRUE(kelotest::WriteFileBytes(path, limit));
    EXPECT_EQ(SLogoFile::Ok, SLogoFile::Read(QString::fromStdString(path)).verdict);
    ASSERT_TRUE(kelotest::WriteFileBytes(path, limit + "x"));
    EXPECT_EQ(SLogoFile::TooLarge, SLogoFile::Read(QString::fromStdString(path)).verdict);
}

}  // namespace
}  // namespace ykremwindow
