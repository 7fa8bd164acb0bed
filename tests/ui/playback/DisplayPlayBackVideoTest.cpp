/*
 * Checks the panel of local clips, from its search and tool tips to playing, saving, mailing and
 * removing a clip, and at the end the path rules of the player window on its own. Clip puts a
 * playable file, its picture and a database record in place, ShowHall then loads the group into
 * the panel, and mouse events or direct calls act on the cells. Clips are therefore added before
 * ShowHall. Results are read from the list model, the operation rows, the messages to the user and
 * the files on disk.
 */
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

#include "Picture/CDataItem.h"
#include "playback/CDisplayPlayBackVideo.h"
#include "Picture/CPicDataModel.h"
#include "sim/MediaTestStreams.h"
#include "ui/PicturePanelFixture.h"
#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "playback/CBasePlayWnd.h"

namespace {

using Kelo7310::tagPermissionData;

// Qt takes a plain function as its message handler, which cannot carry an object along, so the
// lines go into a global.
QStringList g_clipPanelDebugLines;
void CatchClipPanelDebug(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // While this handler is installed, messages of other types are neither kept nor passed on to
    // the previous one.
    if (type == QtDebugMsg) {
        g_clipPanelDebugLines << text;
    }
}

// Qt's debug lines while it lives.
class ClipPanelDebugCatcher {
public:
    // Clears the lines of an earlier catcher and remembers the handler it replaces, which the
    // destructor puts back.
    ClipPanelDebugCatcher() : m_previous(qInstallMessageHandler(&CatchClipPanelDebug)) {
        g_clipPanelDebugLines.clear();
    }
    ~ClipPanelDebugCatcher() { qInstallMessageHandler(m_previous); }
    QStringList Lines() const { return g_clipPanelDebugLines; }

private:
    QtMessageHandler m_previous;
};

// The clip panel of "hall" over clip records of its cameras, each a
// playable file with its picture beside it.
class DisplayPlayBackVideoTest : public kelotest::PicturePanelFixture {
protected:
    void SetUp() override {
        PicturePanelFixture::SetUp();
        m_panel = std::make_unique<CDisplayPlayBackVideo>();
        m_panel->resize(1000, 700);
        m_panel->show();
        // Gives the panel to the base fixture for its shared helpers. m_panel stays the owner.
        m_shown = m_panel.get();
        // 50 frames at 25 a second make a file of two seconds. The span in a clip's record is set
        // separately and need not match it.
        const kelotest::SMediaTestStream stream =
            kelotest::MakeMediaTestStream("SN-CLIP", 1, 160, 90, 25, 50, kelotest::kMediaTestWallMs);
        const std::vector<uint8_t> bytes = stream.Joined();
        m_media.assign(bytes.begin(), bytes.end());
    }
    void TearDown() override {
        // The panel and its player go before the fixture whose records and cameras they use.
        m_panel.reset();
        PicturePanelFixture::TearDown();
    }

    // A clip of the camera created at `created` covering [start, stop], its
    // file `name` (a playable stream) beside its picture.
    unsigned int Clip(int camera, const QDateTime& created, const std::string& name, unsigned long long size = 0,
                      long start = 0, long stop = 0) {
        const std::string path = m_dir.File(name);
        EXPECT_TRUE(kelotest::WriteFileBytes(path, m_media));
        std::string picture = path;
        // Replaces every occurrence, folder names included: day.mp4/twice.mp4 becomes
        // day.jpg/twice.jpg. The loop ends because the replacement does not contain the text it
        // looks for.
        for (size_t at; (at = picture.find(".mp4")) != std::string::npos;) {
            picture.replace(at, 4, ".jpg");
        }
        // WriteFile gets the path with the test folder's own part cut off.
        WriteFile(picture.substr(m_dir.Path().size()), 100);
        const long created_s = static_cast<long>(created.toSecsSinceEpoch());
        // A start or stop of 0 means not given: the clip then starts when it was created and lasts
        // 60 seconds. The size goes into the record as passed and is independent of the bytes
        // written above.
        const auto record = Files()->AddClipFile(
            m_cameras[camera]->GetChannelLSH(), m_cameras[camera]->GetLSH(), Kelo7310::tagClipFileData::LiveRecord,
            created_s, name, picture, path, start == 0 ? created_s : start, stop == 0 ? created_s + 60 : stop, size);
        return record.LSH;
    }
    QStringList Shown() const {
        QStringList names;
        // Keeps the panel's order, so comparing the result checks the sorting as well as the
        // selection.
        for (unsigned int id : m_panel->GetPicIds()) {
            names << m_panel->GetListModel()->GetItem(id)->GetData(CDisplayPicture::RoleFileName).toString();
        }
        return names;
    }
    // The operation rows of the local player: type and keys.
    std::vector<std::vector<unsigned>> PlayerLogs() {
        std::vector<std::vector<unsigned>> rows;
        for (const kelotest::OperationRow& row : OperationRows()) {
            // Logins and other operations also leave rows; only start (1000) and stop (1001) of
            // the local player matter here.
            if (row.type == 1000 || row.type == 1001) {
                rows.push_back({static_cast<unsigned>(row.type), row.device, row.group, row.camera});
            }
        }
        return rows;
    }
    // The row expected for a camera of the hall, in the field order that PlayerLogs uses.
    std::vector<unsigned> Keys(unsigned type, int camera) const {
        return {type, m_recorder->GetLSH(), m_hall->GetLSH(), m_cameras[camera]->GetLSH()};
    }

    std::unique_ptr<CDisplayPlayBackVideo> m_panel;
    std::string m_media;
};

TEST_F(DisplayPlayBackVideoTest, TipsGiveTheSizeInMegabytesAndThePictureStandsBesideTheClip) {
    const QDateTime at = Now().addSecs(-600);
    Clip(0, at, "zero.mp4", 0);
    // 10485 / 1048576 is just under 0.01 and rounds to it, 1572864 gives 1.50 and 10485760 gives
    // 10.00. A size of 0 also reads 0.01, not 0.00.
    Clip(0, at, "small.mp4", 10485);
    Clip(0, at, "half.mp4", 1572864);
    Clip(0, at, "ten.mp4", 10485760);
    // Both folders are needed, because the picture's path has the folder renamed along with the
    // file.
    ASSERT_EQ(0, ::mkdir(m_dir.File("day.mp4").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(m_dir.File("day.jpg").c_str(), 0755));
    Clip(1, at, "day.mp4/twice.mp4", 10485760);
    ASSERT_EQ(0, ShowHall());
    EXPECT_EQ(QStringLiteral("Local Clips"), m_panel->GetTitleLabel()->text());

    QStringList sizes;
    for (CPicLabel* cell : Cells()) {
        // The size is the third line of the tip; value() gives an empty string, not a crash, if
        // the tip is shorter.
        sizes << cell->toolTip().split('\n').value(2);
    }
    EXPECT_EQ((QStringList{"Size(MB):0.01", "Size(MB):0.01", "Size(MB):1.50", "Size(MB):10.00", "Size(MB):10.00"}),
              sizes);
    EXPECT_EQ(QString::fromStdString(m_dir.File("day.jpg/twice.jpg")), Cells()[4]->GetPicPath())
        << "every \".mp4\" of the path becomes \".jpg\"";
    const std::shared_ptr<CDataItem> item = m_panel->GetListModel()->GetItem(m_panel->GetPicIds()[4]);
    EXPECT_EQ(QString::fromStdString(m_dir.File("day.mp4/twice.mp4")),
              item->GetData(CDisplayPicture::RoleFilePath).toString())
        << "the data keeps the clip";
}

TEST_F(DisplayPlayBackVideoTest, OneCameraFindsAClipRunningIntoTheSpanTheGroupDoesNot) {
    const QDateTime from(Now().date(), QTime(0, 0));
    // The clip runs from 23:30 on the day before to 00:30, so it is created and started before the
    // span but ends inside it.
    const long started = static_cast<long>(from.addSecs(-1800).toSecsSinceEpoch());
    Clip(0, from.addSecs(-1800), "overnight.mp4", 100, started, started + 3600);
    Clip(0, from.addSecs(600), "morning.mp4");
    m_panel->GetStartEdit()->setDateTime(from);
    ASSERT_EQ(0, ShowHall());
    EXPECT_EQ(QStringList{"morning.mp4"}, Shown());

    // Entry 0 stands for the whole group and entry 1 for the first camera. Changing the entry
    // searches again without a press of the button.
    m_panel->GetStreamCombo()->setCurrentIndex(1);
    EXPECT_EQ((QStringList{"overnight.mp4", "morning.mp4"}), Shown());
    m_panel->GetStreamCombo()->setCurrentIndex(0);
    EXPECT_EQ(QStringList{"morning.mp4"}, Shown());
    // One second more than a month after the start, which is enough for the search to be refused.
    m_panel->GetStopEdit()->setDateTime(from.addMonths(1).addSecs(1));
    m_panel->GetSearchButton()->click();
    EXPECT_EQ(std::vector<QString>{"Only support the snapshot query within one month period."}, Toasts());
}

TEST_F(DisplayPlayBackVideoTest, ADoubleClickPlaysTheClipInOneReusedPlayerUnderItsKeys) {
    const QDateTime at = Now().addSecs(-600);
    Clip(0, at, "gate.mp4");
    Clip(1, at, "yard.mp4");
    ASSERT_EQ(0, ShowHall());
    // The player is not made until a clip is first played.
    EXPECT_EQ(nullptr, m_panel->GetPlayer());

    QTest::mouseDClick(Cells()[0], Qt::LeftButton);
    CBasePlayWnd* player = m_panel->GetPlayer();
    ASSERT_NE(nullptr, player);
    EXPECT_TRUE(player->isVisible());
    // A modal player would block the panel, and the second double click below would not reach its
    // cell.
    EXPECT_FALSE(player->isModal());
    EXPECT_EQ(m_dir.File("gate.mp4"), player->GetPlayFileName());
    EXPECT_TRUE(player->GetPlayer().IsPlaying());
    // The panel sets the device, group and stream keys but no channel key, which reads as the
    // largest unsigned value.
    EXPECT_EQ(static_cast<unsigned>(-1), player->m_uChannelLSH);
    EXPECT_EQ(std::vector<std::vector<unsigned>>{Keys(1000, 0)}, PlayerLogs());

    QTest::mouseDClick(Cells()[1], Qt::LeftButton);
    EXPECT_EQ(player, m_panel->GetPlayer());
    EXPECT_EQ(1, m_panel->findChildren<CBasePlayWnd*>().size());
    EXPECT_EQ(m_dir.File("yard.mp4"), player->GetPlayer().GetFilePath());
    // The old clip has to be stopped before the new keys are stored; the other way round, the
    // middle row would carry the keys of the second camera.
    EXPECT_EQ((std::vector<std::vector<unsigned>>{Keys(1000, 0), Keys(1001, 0), Keys(1000, 1)}), PlayerLogs())
        << "the first clip stops under its own keys";

    player->close();
    EXPECT_FALSE(player->isVisible());
    EXPECT_TRUE(player->GetPlayFileName().empty());
    // Closing logs the stop under the keys of the clip that was playing last.
    EXPECT_EQ(Keys(1001, 1), PlayerLogs().back());
}

TEST_F(DisplayPlayBackVideoTest, AClipWhoseRecordOrCameraIsGoneOrWhosePathIsTooLongPlaysNothing) {
    const QDateTime at = Now().addSecs(-600);
    Clip(0, at, "gate.mp4");
    const unsigned int gone = Clip(0, at, "gone.mp4");
    Clip(2, at, "dock.mp4");
    // Longer than the player takes; the record keeps what fits.
    const std::string folder(150, 'f');
    ASSERT_EQ(0, ::mkdir(m_dir.File(folder).c_str(), 0755));
    Clip(1, at, folder + "/" + std::string(150, 'c') + ".mp4");
    ASSERT_EQ(0, ShowHall());
    ASSERT_EQ(4, Cells().size());

    QTest::mouseDClick(Cells()[0], Qt::LeftButton);
    ASSERT_NE(nullptr, m_panel->GetPlayer());
    ASSERT_EQ(1u, PlayerLogs().size());
    // Empties the messages so far, so that the later checks see those of the following clicks
    // alone.
    Reported();

    // The record and the camera disappear while the panel still shows their cells, so the double
    // clicks meet outdated entries.
    ASSERT_TRUE(Files()->DelClipFile(gone, false));
    // Read before the camera is deleted, because the expected debug line contains it.
    const unsigned int dock = m_cameras[2]->GetLSH();
    m_hall->Delete(m_cameras[2]);
    // Installed after the deletions, so that the comparison covers the lines of the two double
    // clicks and nothing before them.
    ClipPanelDebugCatcher debug;
    QTest::mouseDClick(Cells()[1], Qt::LeftButton);
    QTest::mouseDClick(Cells()[2], Qt::LeftButton);
    EXPECT_EQ((QStringList{QStringLiteral("FindClipFileByLSH faild: Lsh= %1").arg(gone),
                           QStringLiteral("GetLSHByStream faild: uStreamLSH= %1").arg(dock)}),
              debug.Lines());
    EXPECT_TRUE(m_panel->GetPlayer()->GetPlayer().IsPlaying()) << "the first clip plays on";
    EXPECT_EQ(1u, PlayerLogs().size());
    EXPECT_TRUE(Reported().empty());

    // The reused window neither replays the first clip nor logs anything
    // under the long clip's keys.
    QTest::mouseDClick(Cells()[3], Qt::LeftButton);
    EXPECT_FALSE(m_panel->GetPlayer()->GetPlayer().IsPlaying());
    EXPECT_TRUE(m_panel->GetPlayer()->GetPlayFileName().empty());
    // The first clip is stopped under its own keys, but the start that failed leaves no row. The
    // user is told instead.
    EXPECT_EQ((std::vector<std::vector<unsigned>>{Keys(1000, 0), Keys(1001, 0)}), PlayerLogs());
    EXPECT_EQ(std::vector<QString>{"Start playback failed!"}, Reported());
}

TEST_F(DisplayPlayBackVideoTest, SaveAsNeedsTheRecordRightAndMailTheSizeLimit) {
    const QDateTime at = Now().addSecs(-600);
    Clip(0, at, "gate.mp4");
    Clip(1, at, "yard.mp4");
    ASSERT_EQ(0, ShowHall());
    EXPECT_FALSE(m_panel->SaveAs());
    EXPECT_FALSE(m_panel->RemovePicture());
    EXPECT_FALSE(m_panel->SendEmailWithFile());
    // Without a selection, each of the three calls returns false and shows this one toast.
    EXPECT_EQ(std::vector<QString>(3, "Please choose a clip."), Toasts());

    LoginOperator();
    Kelo7310::CUser* op = Users()->FindUserByName("op");
    // The operator gets the right for snapshots and loses the one for recordings, so the refusal
    // shows that a clip is checked against the recording right.
    ASSERT_TRUE(op->SetPermis(tagPermissionData::BackupLocalSnapshotFile, m_cameras[0]->GetLSH()));
    op->DelPermis(tagPermissionData::BackupLocalRecordFile, m_cameras[0]->GetLSH());
    Select({0});
    EXPECT_FALSE(m_panel->SaveAs());
    EXPECT_EQ(std::vector<QString>{"No backup record file privilege."}, Reported());
    // The right is checked before a file name is asked for.
    EXPECT_TRUE(m_asked.empty());

    ASSERT_TRUE(op->SetPermis(tagPermissionData::BackupLocalRecordFile, m_cameras[0]->GetLSH()));
    // Answers in place of the user and gives a name without a suffix; the copy has to come out as
    // copy.mp4.
    m_fileAnswer = [&](QFileDialog& dialog) {
        EXPECT_EQ(QStringList{"Video Files (*.mp4)"}, dialog.nameFilters());
        return QString::fromStdString(m_dir.File("copy"));
    };
    EXPECT_TRUE(m_panel->SaveAs());
    EXPECT_EQ(m_media, kelotest::ReadFileBytes(m_dir.File("copy.mp4")));
    Toasts();

    // Over 5 MiB in all: refused with an event row.
    m_panel->GetPicList()->SetNoSelectedPic();
    // The file itself grows to one byte over the limit while its record still says 0, so the
    // refusal has to rest on the size on disk.
    const std::string big = m_dir.File("gate.mp4");
    ASSERT_TRUE(
        kelotest::WriteFileBytes(big, std::string(static_cast<size_t>(CDisplayPicture::kMaxMailBytes) + 1, 'x')));
    Select({0});
    EXPECT_FALSE(m_panel->SendEmailWithFile());
    EXPECT_EQ(std::vector<QString>{"The size of file(s) should be less then 5M."}, Reported());
}

TEST_F(DisplayPlayBackVideoTest, RemovingDeletesTheClipWithItsPicture) {
    const QDateTime at = Now().addSecs(-600);
    const unsigned int gate = Clip(0, at, "gate.mp4");
    Clip(1, at, "yard.mp4");
    ASSERT_EQ(0, ShowHall());
    Select({0});
    EXPECT_TRUE(m_panel->RemovePicture());
    EXPECT_EQ(QStringList{"yard.mp4"}, Shown());
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("gate.mp4")));
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("gate.jpg")));
    Kelo7310::tagClipFileData row;
    // The record has to go along with both files, or the clip would turn up again in the next
    // search.
    EXPECT_FALSE(Files()->FindClipFileByLSH(row, gate));
    // yard.mp4 has moved up to the first cell and takes over the selection.
    EXPECT_TRUE(Cells()[0]->IsSelected());
}

}  // namespace

namespace {

TEST(ClipPlayerTest, TakesPathsOfUpTo255BytesAndStartsNothingWithoutOne) {
    CBasePlayWnd player(nullptr, false);
    EXPECT_EQ(-1, player.OnStartPlay());
    EXPECT_FALSE(player.GetPlayer().IsPlaying());
    const std::string longest(255, 'a');
    player.SetPlayFileName(longest);
    EXPECT_EQ(longest, player.GetPlayFileName());
    // 256 bytes is one too many and an empty name is refused as well; both leave the earlier name
    // in place. Passing an empty string is therefore no way to clear it, whereas closing the
    // window is.
    for (const std::string& refused : {std::string(), std::string(256, 'b')}) {
        player.SetPlayFileName(refused);
        EXPECT_EQ(longest, player.GetPlayFileName()) << refused.size() << " bytes";
    }
    player.show();
    player.close();
    EXPECT_FALSE(player.isVisible());
    EXPECT_TRUE(player.GetPlayFileName().empty());
    // With the name forgotten on close, a start fails just as it did on the new window.
    EXPECT_EQ(-1, player.OnStartPlay());
}

}  // namespace
