// The picture export dialog on the demo recorder: the folder and free-space
// checks, the day folders and safe names of the files written, a refused
// picture, Stop after the first picture and the progress of a selection of
// several gigabytes. Boxes are answered through CModalSeam.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "FixedTimeZone.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "TestDir.h"
#include "record/CExportPicture.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimStorageControl.h"
#include "xrnetsdk/NetSdkStream.h"

namespace ykremwindow {
namespace exportpicture {

using YKConfig::CExportPicture;
using YKConfig::CPathComboBox;
using YKConfig::CPictureFile;

// 2023-11-14 00:00:00 UTC.
constexpr time_t kDayStart = 1699920000;

// Each test starts from a fresh login to the demo recorder and builds its own dialog on the stack.
// The pictures exist twice: m_stored is what the recorder serves, m_pictures the list handed to
// the dialog. The total goes in separately, so a test can claim gigabytes with an empty list. A
// run is a click on Start followed by Finish(); its outcome is read from the recorded boxes, the
// SDK call log, the files on disk and the dialog's widgets.
class ExportPictureTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here; otherwise the login would go on with a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        m_login = LoginTo(kDemoRecorder);
        ASSERT_GE(m_login, 0);
    }

    static std::vector<uint8_t> Bytes(char seed, size_t size) {
        std::vector<uint8_t> data(size);
        for (size_t i = 0; i < size; ++i) {
            // The value wraps at 256. As 7 is odd, 256 different values pass before the row
            // repeats, and another seed shifts it, so swapped or displaced bytes show in a
            // comparison. 'a' gives 97, 104, 111 and so on.
            data[i] = static_cast<uint8_t>(seed + i * 7);
        }
        return data;
    }

    // Three pictures on the recorder's first channel: before and after a
    // midnight and one of a time before 1970, named to climb out of a folder.
    void LayPictures() {
        // The first two times are one second apart, 23:59:59 on 14 November and 00:00:00 on the
        // 15th in UTC; -1 is the last second of 1969. "a/b" and "a\b" both end up as a_b.jpg, so
        // the day folder is what keeps them apart. The sizes add up to 6000, the figure behind the
        // free-space and percentage checks.
        m_stored = {
            {"../x", kDayStart + 86399, "", Bytes('a', 1000)},
            {"a/b", kDayStart + 86400, "", Bytes('b', 2000)},
            {"a\\b", -1, "", Bytes('c', 3000)},
        };
        ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, 1, m_stored));
        m_pictures.clear();
        for (const simctl::DevicePicture& stored : m_stored) {
            // Derived from the stored entry, so index i is the same picture in both lists and the
            // size the dialog reckons with equals the bytes the recorder holds.
            m_pictures.emplace_back(stored.name, static_cast<long>(stored.time),
                                    static_cast<unsigned>(stored.data.size()), 255, "");
        }
    }

    uint64_t Total() const {
        uint64_t total = 0;
        for (const CPictureFile& picture : m_pictures) {
            total += picture.m_dwFileSize;
        }
        return total;
    }

    static QWidget* Content(CExportPicture& dialog) { return dialog.GetSetUpUiWidget(); }
    static CPathComboBox* Picker(CExportPicture& dialog) {
        return Field<CPathComboBox>(Content(dialog), "m_pFilePath");
    }
    static QPushButton* Button(CExportPicture& dialog, const char* name) {
        return Field<QPushButton>(Content(dialog), name);
    }
    static void ChooseFolder(CExportPicture& dialog, const std::string& folder) {
        // Cleared first, so the test's folder is the sole entry whatever the list held before.
        Picker(dialog)->clear();
        Picker(dialog)->addItem(QString::fromStdString(folder));
    }
    // Until the export ended and its reports reached the dialog.
    static void Finish(CExportPicture& dialog) {
        // The wait comes first: once the worker has ended, its reports are already queued and one
        // pass of the event loop delivers them. The other way round the last report could stay
        // behind. For a thread that was not started wait() returns at once, so refused exports can
        // use this helper too.
        dialog.ExportThread().wait();
        QCoreApplication::processEvents();
    }

    static std::string Folder(const kelotest::TestDir& dir) {
        // The free space is set for the path without its final character, while the dialog is
        // given the path as TestDir returns it.
        std::string folder = dir.Path();
        folder.pop_back();
        return folder;
    }

    std::vector<simctl::DevicePicture> m_stored;
    std::vector<CPictureFile> m_pictures;
};

TEST_F(ExportPictureTest, WithoutAFolderTheTipShowsAndNothingStarts) {
    LayPictures();
    CExportPicture dialog(m_pictures, Total(), m_login, QString(), QString(), nullptr);
    // 6000 / 1024 is 5.86, shown rounded as 6.
    EXPECT_EQ(QStringLiteral("6 KB"), Field<QLabel>(Content(dialog), "m_pAllFileLabel")->text());
    simctl::ClearCallLog();
    Button(dialog, "m_pStartBtn")->click();
    EXPECT_EQ(QStringLiteral("File path cannot be empty."), YKConfig::CToolTip::text());
    EXPECT_FALSE(dialog.ExportThread().isRunning());
    EXPECT_TRUE(Button(dialog, "m_pStartBtn")->isEnabled());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetPicture_V30"));
    // The hint is a tooltip, so no box may have been recorded.
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ExportPictureTest, TheFreeSpaceOfTheFolderDecidesWhetherTheExportStarts) {
    // The day folders depend on the time zone. One hour east of UTC the first picture, taken at
    // 23:59:59, would already belong to 20231115.
    const kelotest::FixedTimeZone utc("UTC0");
    LayPictures();
    // The limit is inclusive: 6000 free bytes for 6000 bytes of pictures will do, 5999 will not.
    // An unreadable volume leaves the decision to the user, where answer 0 declines and 1 goes
    // ahead.
    const struct {
        const char* what;
        int64_t free;  // -1: the volume cannot be asked
        std::deque<int> answers;
        bool exports;
        std::vector<std::string> events;
    } cases[] = {
        {"equal to the total", 6000, {}, true, {"Information: Export pictures successful:(3), failed:(0)"}},
        {"one byte less", 5999, {}, false, {"? Free disk space is not enough!"}},
        {"unreadable, not confirmed", -1, {0}, false, {"? The free disk space cannot be read. Export anyway?"}},
        {"unreadable, confirmed",
         -1,
         {1},
         true,
         {"? The free disk space cannot be read. Export anyway?",
          "Information: Export pictures successful:(3), failed:(0)"}},
    };
    for (const auto& c : cases) {
        kelotest::TestDir dir;
        // In the unreadable cases the volume is given 1 byte. Were that figure read after all, the
        // export would be turned down as too large, so a confirmed export proves that the answer
        // decided and not the number.
        simctl::SetFreeSpace(Folder(dir), c.free < 0 ? 1 : c.free);
        if (c.free < 0) {
            // The failure is used up by the next such call. It is armed before the dialog exists,
            // so the dialog must not ask for the space before Start is clicked, or the check under
            // test would get a real answer.
            simctl::FailNextCall("GetLocalDriveSpace", 1);
        }
        m_answers = c.answers;
        simctl::ClearCallLog();
        {
            // The inner scope destroys the dialog before its folder's setting is changed back and
            // the folder itself goes.
            CExportPicture dialog(m_pictures, Total(), m_login, QString(), QString(), nullptr);
            ChooseFolder(dialog, dir.Path());
            Button(dialog, "m_pStartBtn")->click();
            Finish(dialog);
            EXPECT_EQ(c.events, TakeEvents()) << c.what;
            EXPECT_EQ(c.exports ? 3u : 0u, simctl::CountCalls("NET_DVR_GetPicture_V30")) << c.what;
            // "../x" becomes ".._x.jpg": the slash turns into an underscore and the extension is
            // added, which leaves the dots harmless as part of a plain file name.
            EXPECT_EQ(c.exports, kelotest::FileExists(dir.File("20231114/.._x.jpg"))) << c.what;
            // The controls must be usable again on both paths, after a finished export and after
            // one that was turned down.
            EXPECT_TRUE(Button(dialog, "m_pStartBtn")->isEnabled()) << c.what;
            EXPECT_TRUE(Picker(dialog)->isEnabled()) << c.what;
        }
        simctl::SetFreeSpace(Folder(dir), -1);
    }
}

TEST_F(ExportPictureTest, EachPictureLandsInsideItsDayFolderWithTheDevicesBytes) {
    const kelotest::FixedTimeZone utc("UTC0");
    LayPictures();
    kelotest::TestDir dir;
    CExportPicture dialog(m_pictures, Total(), m_login, QString(), QString(), nullptr);
    ChooseFolder(dialog, dir.Path());
    // The second run repeats the export with the same dialog into the same folder. Files must be
    // replaced and not appended to, and the counts and the progress must start again from zero.
    for (int run = 0; run < 2; ++run) {
        Button(dialog, "m_pStartBtn")->click();
        Finish(dialog);
        EXPECT_EQ((std::vector<std::string>{"Information: Export pictures successful:(3), failed:(0)"}), TakeEvents());
        const char* const files[] = {"20231114/.._x.jpg", "20231115/a_b.jpg", "00000000/a_b.jpg"};
        for (size_t i = 0; i < 3; ++i) {
            const std::string bytes = kelotest::ReadFileBytes(dir.File(files[i]));
            EXPECT_EQ(std::string(m_stored[i].data.begin(), m_stored[i].data.end()), bytes) << files[i];
        }
        // Nothing climbed out of the chosen folder or its day folder.
        EXPECT_FALSE(kelotest::FileExists(dir.File("x.jpg")));
        // A raw "../x" could escape in two ways: joined to the day folder it gives x.jpg in the
        // chosen folder, joined to the chosen folder it gives this path beside it.
        EXPECT_FALSE(kelotest::FileExists(dir.File("../x.jpg")));
        // With the slash kept, "a/b" would have ended up in a subfolder a.
        EXPECT_FALSE(kelotest::FileExists(dir.File("20231115/a/b.jpg")));
        EXPECT_EQ(100, Field<QProgressBar>(Content(dialog), "m_pprogressBar_Export")->value());
        EXPECT_EQ(QStringLiteral("Process(100%):"), Field<QLabel>(Content(dialog), "m_plabel")->text());
        QLabel* current = Field<QLabel>(Content(dialog), "m_plabelFile");
        // The three dots take the place of the chosen folder, and the last picture handled stays
        // on display.
        EXPECT_EQ(QStringLiteral(".../00000000/a_b.jpg"), current->text());
        EXPECT_EQ(current->text(), current->toolTip());
    }
}

TEST_F(ExportPictureTest, ARefusedPictureCountsAsFailedAndTheOthersGoOn) {
    const kelotest::FixedTimeZone utc("UTC0");
    LayPictures();
    kelotest::TestDir dir;
    CExportPicture dialog(m_pictures, Total(), m_login, QString(), QString(), nullptr);
    ChooseFolder(dialog, dir.Path());
    // One call fails, so it hits the first picture, the one of 1000 bytes; the two after it are
    // served as usual.
    simctl::FailNextCall("NET_DVR_GetPicture_V30", NET_DVR_NO_SUCH_FILE);
    Button(dialog, "m_pStartBtn")->click();
    Finish(dialog);
    EXPECT_EQ((std::vector<std::string>{"Information: Export pictures successful:(2), failed:(1)"}), TakeEvents());
    // A refused picture must not leave an empty file behind.
    EXPECT_FALSE(kelotest::FileExists(dir.File("20231114/.._x.jpg")));
    EXPECT_TRUE(kelotest::FileExists(dir.File("20231115/a_b.jpg")));
    EXPECT_TRUE(kelotest::FileExists(dir.File("00000000/a_b.jpg")));
    // Without the refused 1000 bytes the bar would end at 5000 of 6000, which is 83.
    EXPECT_EQ(100, Field<QProgressBar>(Content(dialog), "m_pprogressBar_Export")->value())
        << "the refused picture's size still counts";
}

TEST_F(ExportPictureTest, StopEndsAfterThePictureInHandAndCountsOnlyWhatWasHandled) {
    const kelotest::FixedTimeZone utc("UTC0");
    LayPictures();
    kelotest::TestDir dir;
    CExportPicture dialog(m_pictures, Total(), m_login, QString(), QString(), nullptr);
    ChooseFolder(dialog, dir.Path());
    // Stop is pressed while the first picture is in hand: the worker sees
    // the flag right after reporting it.
    QMetaObject::Connection once = QObject::connect(
        &dialog.ExportThread(), &YKConfig::CExportPicThread::SetExportProcessToView, &dialog.ExportThread(),
        [&dialog](qulonglong, QString) { dialog.ExportThread().stop(); }, Qt::DirectConnection);
    // The direct connection above runs its lambda on the emitting thread, so the flag is set
    // inside the first report however late the click on Stop comes. It has to be in place before
    // Start, since the worker could otherwise be through all three pictures.
    Button(dialog, "m_pStartBtn")->click();
    EXPECT_FALSE(Button(dialog, "m_pStartBtn")->isEnabled());
    EXPECT_FALSE(Picker(dialog)->isEnabled());
    Button(dialog, "m_pStopBtn")->click();
    EXPECT_FALSE(dialog.ExportThread().isRunning()) << "Stop waits for the worker";
    QCoreApplication::processEvents();
    // Left connected, the lambda would also stop the second run after its first picture.
    QObject::disconnect(once);
    EXPECT_EQ((std::vector<std::string>{"Information: Export pictures successful:(1), failed:(0)"}), TakeEvents());
    EXPECT_TRUE(kelotest::FileExists(dir.File("20231114/.._x.jpg")));
    EXPECT_FALSE(kelotest::FileExists(dir.File("20231115/a_b.jpg")));
    // 1000 of 6000 bytes is 16.67 percent, cut to 16.
    EXPECT_EQ(16, Field<QProgressBar>(Content(dialog), "m_pprogressBar_Export")->value());
    EXPECT_TRUE(Button(dialog, "m_pStartBtn")->isEnabled());

    // Idle again with the same pictures: Start exports all of them.
    Button(dialog, "m_pStartBtn")->click();
    Finish(dialog);
    // Three and not four: the stopped run's count is not carried over, and its stop flag no longer
    // holds.
    EXPECT_EQ((std::vector<std::string>{"Information: Export pictures successful:(3), failed:(0)"}), TakeEvents());
    EXPECT_TRUE(kelotest::FileExists(dir.File("00000000/a_b.jpg")));
}

TEST_F(ExportPictureTest, ClosingStopsTheWorkerBeforeTheDialogCloses) {
    LayPictures();
    kelotest::TestDir dir;
    CExportPicture dialog(m_pictures, Total(), m_login, QString(), QString(), nullptr);
    // Shown first, as a dialog that was never visible would pass the check after Close without
    // proving anything.
    dialog.show();
    ChooseFolder(dialog, dir.Path());
    Button(dialog, "m_pStartBtn")->click();
    Button(dialog, "m_pCloseBtn")->click();
    EXPECT_FALSE(dialog.ExportThread().isRunning());
    EXPECT_FALSE(dialog.isVisible());
    QCoreApplication::processEvents();
    // Taken without a look: how many pictures were done when Close came depends on timing.
    TakeEvents();
}

TEST_F(ExportPictureTest, ASelectionOfSeveralGigabytesIsCheckedAndShownIn64Bits) {
    // 3 GB is 3221225472, which still fits an unsigned 32-bit number but turns negative in a
    // signed one and would then pass as less than the 2 GB free.
    const uint64_t total = 3ull * 1024 * 1024 * 1024;
    std::vector<CPictureFile> none;
    kelotest::TestDir dir;
    simctl::SetFreeSpace(Folder(dir), 2ll * 1024 * 1024 * 1024);
    {
        CExportPicture dialog(none, total, m_login, QString(), QString(), nullptr);
        EXPECT_EQ(QStringLiteral("3.00 GB"), Field<QLabel>(Content(dialog), "m_pAllFileLabel")->text());
        ChooseFolder(dialog, dir.Path());
        Button(dialog, "m_pStartBtn")->click();
        Finish(dialog);
        EXPECT_EQ((std::vector<std::string>{"? Free disk space is not enough!"}), TakeEvents());
        // Reported by hand, without a worker. Half the total times 100 is 161061273600; kept in 32
        // bits it would wrap to 2147483648 and give 0 percent instead of 50.
        dialog.OnExportProcess(total / 2, QStringLiteral(".../20231114/a.jpg"));
        EXPECT_EQ(50, Field<QProgressBar>(Content(dialog), "m_pprogressBar_Export")->value());
        EXPECT_EQ(QStringLiteral("Process(50%):"), Field<QLabel>(Content(dialog), "m_plabel")->text());
    }
    {
        // With a total of zero there is nothing to divide by, so the percentage has to come out as
        // 0.
        CExportPicture dialog(none, 0, m_login, QString(), QString(), nullptr);
        EXPECT_EQ(QStringLiteral("0 B"), Field<QLabel>(Content(dialog), "m_pAllFileLabel")->text());
        dialog.OnExportProcess(0, QString());
        EXPECT_EQ(0, Field<QProgressBar>(Content(dialog), "m_pprogressBar_Export")->value());
        EXPECT_EQ(QStringLiteral("Process(0%):"), Field<QLabel>(Content(dialog), "m_plabel")->text());
    }
    simctl::SetFreeSpace(Folder(dir), -1);
}

// The dialog keeps the size its design fixes: at the program's font the
// progress caption shows its percentage whole, and a picture's path wider
// than the dialog is drawn elided beside it and named whole in the file
// label's tooltip, while Start, Stop and Close stay in view.
TEST_F(ExportPictureTest, AWidePathReadsInItsTooltipAndTheButtonsStayInViewAtTheProgramsFont) {
    // The font belongs to the whole application, so it is put back at the end, after the inner
    // scope has destroyed the dialog.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    std::vector<CPictureFile> none;
    {
        CExportPicture dialog(none, 1000, m_login, QString(), QString(), nullptr);
        dialog.show();
        const QString path = QStringLiteral(".../20261230/ch33_20261230_080100_C_north_entrance_gate.jpg");
        // 500 and 1000 of 1000 give captions of two and three digits; the longer one needs the
        // most room beside the path.
        for (const qulonglong done : {500ull, 1000ull}) {
            dialog.OnExportProcess(done, path);
            QCoreApplication::processEvents();
            const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
            EXPECT_TRUE(cut.empty()) << done << ": " << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        }
        auto* file = Field<QLabel>(Content(dialog), "m_plabelFile");
        EXPECT_EQ(path, file->toolTip());
        // Guards the test itself: if the path fitted, nothing would be elided and the checks above
        // would say little.
        EXPECT_LT(file->width(), file->sizeHint().width()) << "the path is wider than the dialog";
    }
    QApplication::setFont(before);
}

}  // namespace exportpicture
}  // namespace ykremwindow
