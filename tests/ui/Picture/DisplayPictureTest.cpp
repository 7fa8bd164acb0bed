#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <future>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BusinessRelated/DiskSpace.h"
#include "Picture/CCopyFileThread.h"
#include "Picture/CPageInfo.h"
#include "Picture/CPicDataModel.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "ui/PicturePanelFixture.h"
#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "SmtpSink.h"

namespace {

using Kelo7310::tagPermissionData;

// A folder whose files cannot be deleted while it lives: read-only, and
// immutable as well for root, who deletes in read-only folders all the same.
class UndeletableFolder {
public:
    explicit UndeletableFolder(const std::string& path) : m_path(path) {
        m_locked = ::chmod(path.c_str(), 0555) == 0 && (::geteuid() != 0 || SetImmutable(true));
    }
    ~UndeletableFolder() {
        if (::geteuid() == 0) {
            SetImmutable(false);
        }
        ::chmod(m_path.c_str(), 0755);
    }
    bool IsLocked() const { return m_locked; }

private:
    bool SetImmutable(bool on) {
        const int folder = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(folder);
        return done;
    }

    std::string m_path;
    bool m_locked = false;
};

// The snapshot panel of "hall" over snapshot records of its cameras and
// their files.
class DisplayPictureTest : public kelotest::PicturePanelFixture {
protected:
    void SetUp() override {
        PicturePanelFixture::SetUp();
        m_panel = std::make_unique<CDisplayPicture>();
        m_panel->resize(1000, 700);
        m_panel->show();
        m_shown = m_panel.get();
    }
    void TearDown() override {
        m_panel.reset();
        CCopyFileThread::SetBeforeFileHook(nullptr);
        PicturePanelFixture::TearDown();
    }

    // A snapshot of the camera taken at `created`, its file `bytes` long.
    unsigned int Snapshot(int camera, const QDateTime& created, const std::string& name, long long bytes = 100,
                          const std::string& folder = "") {
        const std::string path = WriteFile(name, bytes, folder);
        const auto record = Files()->AddSnapshotFile(m_cameras[camera]->GetChannelLSH(), m_cameras[camera]->GetLSH(),
                                                     static_cast<long>(created.toSecsSinceEpoch()), name, path,
                                                     static_cast<unsigned int>(bytes));
        return record.LSH;
    }
    // The file names of the cells on show, in order.
    QStringList Shown() const {
        QStringList names;
        for (CPicLabel* cell : Cells()) {
            names << QFileInfo(cell->GetPicPath()).fileName();
        }
        return names;
    }
    void SetSpan(const QDateTime& from, const QDateTime& to) {
        m_panel->GetStartEdit()->setDateTime(from);
        m_panel->GetStopEdit()->setDateTime(to);
    }

    std::unique_ptr<CDisplayPicture> m_panel;
};

TEST_F(DisplayPictureTest, SelectingTheGroupShowsItsSnapshotsUpToTodaysEndWithoutTheMonthRule) {
    const QDateTime today(Now().date(), QTime(0, 0));
    Snapshot(0, today.addMonths(-3), "old.jpg");
    Snapshot(1, today.addSecs(3600), "gate.jpg");
    Snapshot(2, QDateTime(Now().date(), QTime(23, 59, 59)), "late.jpg");
    Snapshot(2, today.addDays(1), "tomorrow.jpg");
    m_panel->GetStartEdit()->setDateTime(today.addMonths(-4));

    EXPECT_EQ(-1, m_panel->SetPictureGroup(Kelo7310::CHandle<Kelo7310::CGroup>()));
    ASSERT_EQ(0, ShowHall());
    EXPECT_EQ(QDateTime(Now().date(), QTime(23, 59, 59)), m_panel->GetStopEdit()->dateTime());
    EXPECT_EQ((QStringList{"old.jpg", "gate.jpg", "late.jpg"}), Shown());
    EXPECT_EQ(3, m_panel->GetRecordCount());
    EXPECT_EQ(QStringLiteral("All Camera"), m_panel->GetStreamCombo()->currentText());
    EXPECT_EQ(4, m_panel->GetStreamCombo()->count());
    EXPECT_TRUE(Toasts().empty());

    // The data of each picture travels with it.
    const std::shared_ptr<CDataItem> item = m_panel->GetListModel()->GetItem(m_panel->GetPicIds()[1]);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(QString::fromStdString(m_dir.File("gate.jpg")), item->GetData(CDisplayPicture::RoleFilePath).toString());
    EXPECT_EQ(QStringLiteral("gate.jpg"), item->GetData(CDisplayPicture::RoleFileName).toString());
    EXPECT_EQ(m_cameras[1]->GetLSH(), item->GetData(CDisplayPicture::RoleStreamLsh).toUInt());
}

TEST_F(DisplayPictureTest, SearchesKeepToTheOrderAndTheMonthOfTheSpan) {
    const QDateTime from(Now().date().addDays(-20), QTime(8, 0));
    Snapshot(0, from, "first.jpg");
    Snapshot(1, from.addMonths(1), "month.jpg");
    Snapshot(1, from.addDays(2), "yard.jpg");
    EXPECT_EQ(-1, ShowHall()) << "none of them is of today";

    struct Case {
        const char* name;
        QDateTime to;
        int camera;  // combo row: 0 "All Camera"
        QStringList shown;
        std::vector<QString> toasts;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"start equal to stop searches", from, 0, {"first.jpg"}, {}},
        {"stop a second earlier is refused", from.addSecs(-1), 0, {"first.jpg"},
         {"The start time should be earlier than  end time."}},
        {"exactly one month searches, both bounds included", from.addMonths(1), 0,
         {"first.jpg", "month.jpg", "yard.jpg"}, {}},
        {"a second more is refused", from.addMonths(1).addSecs(1), 0, {"first.jpg", "month.jpg", "yard.jpg"},
         {"Only support the snapshot query within one month period."}},
        {"one camera", from.addMonths(1), 2, {"month.jpg", "yard.jpg"}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSpan(from, c.to);
        if (m_panel->GetStreamCombo()->currentIndex() != c.camera) {
            m_panel->GetStreamCombo()->setCurrentIndex(c.camera);  // searches
        } else {
            m_panel->GetSearchButton()->click();
        }
        EXPECT_EQ(c.shown, Shown());
        EXPECT_EQ(c.toasts, Toasts());
    }
}

TEST_F(DisplayPictureTest, TipsGiveTheSizeInWholeKilobytesAtLeastOne) {
    const QDateTime at = Now().addSecs(-60);
    for (long long bytes : {0LL, 1023LL, 2047LL, 2048LL}) {
        Snapshot(0, at, "s" + std::to_string(bytes) + ".jpg", bytes);
    }
    ASSERT_EQ(0, ShowHall());
    QStringList sizes;
    for (CPicLabel* cell : Cells()) {
        sizes << cell->toolTip().split('\n').value(2);
    }
    EXPECT_EQ((QStringList{"Size(KB):1", "Size(KB):1", "Size(KB):1", "Size(KB):2"}), sizes);
    const QString path = QString::fromStdString(m_dir.File("s0.jpg"));
    EXPECT_EQ(QStringLiteral("Name: s0.jpg\nPath: ") + path +
                  "\nSize(KB):1\nCreate Time: " + at.toString("yyyy-MM-dd hh:mm:ss"),
              Cells()[0]->toolTip());
}

TEST_F(DisplayPictureTest, MailTakesUpToFiveMebibytesAndCountsAMissingFileAsNothing) {
    kelotest::SmtpSink sink;
    Kelo7310::CEmailCfg* mail = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    ASSERT_TRUE(mail->SetSMTPAddr("127.0.0.1"));
    mail->SetSMTPPort(sink.Port());
    ASSERT_TRUE(mail->SetEmailFrom("cctv@example.test"));
    ASSERT_TRUE(mail->SetEmailTo("guard@example.test"));
    const QDateTime at = Now().addSecs(-60);
    Snapshot(0, at, "exact.jpg", CDisplayPicture::kMaxMailBytes);
    Snapshot(1, at, "over.jpg", CDisplayPicture::kMaxMailBytes + 1);
    Snapshot(2, at, "gone.jpg", 5000);
    ::unlink(m_dir.File("gone.jpg").c_str());
    ASSERT_EQ(0, ShowHall());

    EXPECT_FALSE(m_panel->SendEmailWithFile());
    EXPECT_EQ(std::vector<QString>{"Please choose a picture."}, Toasts());

    Select({1});
    EXPECT_FALSE(m_panel->SendEmailWithFile());
    EXPECT_EQ(std::vector<QString>{"The size of file(s) should be less than 5M."}, Toasts());
    EXPECT_EQ(m_rowsBefore, Events()->rowCount()) << "no event row";
    EXPECT_EQ(0, sink.Sessions());

    m_panel->GetPicList()->SetNoSelectedPic();
    Select({0});
    EXPECT_TRUE(m_panel->SendEmailWithFile());
    EXPECT_EQ(std::vector<QString>{"Email send successful."}, Toasts());
    const auto messages = sink.Messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].data.find("exact.jpg"));

    // The missing file adds nothing to the total: the size check passes.
    Select({2});
    EXPECT_TRUE(m_panel->SendEmailWithFile());
    Toasts();
}

TEST_F(DisplayPictureTest, SaveAsCopiesOneFileToItsNameOrSeveralIntoAFolder) {
    const QDateTime at = Now().addSecs(-60);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        Snapshot(0, at, name, 3000);
    }
    ASSERT_EQ(0, ShowHall());
    ASSERT_EQ(0, ::mkdir(m_dir.File("out").c_str(), 0755));
    const QString out = QString::fromStdString(m_dir.File("out"));

    EXPECT_FALSE(m_panel->SaveAs());
    EXPECT_EQ(std::vector<QString>{"Please choose a picture."}, Toasts());
    EXPECT_TRUE(m_asked.empty());

    // One picture to a name without suffix gets ".jpg".
    Select({1});
    m_fileAnswer = [&](QFileDialog& dialog) {
        EXPECT_EQ(QFileDialog::AcceptSave, dialog.acceptMode());
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        return out + "/copy";
    };
    ASSERT_TRUE(m_panel->SaveAs());
    EXPECT_EQ((std::vector<QString>{"Save as", "Writing..."}), m_asked);
    EXPECT_EQ(kelotest::ReadFileBytes(m_dir.File("b.jpg")), kelotest::ReadFileBytes(m_dir.File("out/copy.jpg")));
    EXPECT_EQ(std::vector<QString>{"Save as successed."}, Toasts());

    // Three into a folder, under their own names.
    m_asked.clear();
    Select({0, 1, 2});
    m_fileAnswer = [&](QFileDialog& dialog) {
        EXPECT_EQ(QFileDialog::Directory, dialog.fileMode());
        return out;
    };
    ASSERT_TRUE(m_panel->SaveAs());
    EXPECT_EQ((std::vector<QString>{"Save as", "Writing..."}), m_asked);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        EXPECT_EQ(3000u, kelotest::ReadFileBytes(m_dir.File(std::string("out/") + name)).size()) << name;
    }
    EXPECT_EQ(std::vector<QString>{"Save as successed."}, Toasts());

    // Now they exist: the operator is asked first, and a No copies nothing.
    m_asked.clear();
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("out/a.jpg"), "older"));
    m_questionAnswer = 0;
    EXPECT_FALSE(m_panel->SaveAs());
    EXPECT_EQ((std::vector<QString>{"Save as", "Information"}), m_asked);
    EXPECT_EQ("older", kelotest::ReadFileBytes(m_dir.File("out/a.jpg")));
    EXPECT_TRUE(Toasts().empty());
    m_questionAnswer = 1;
    ASSERT_TRUE(m_panel->SaveAs());
    EXPECT_EQ(3000u, kelotest::ReadFileBytes(m_dir.File("out/a.jpg")).size());
    Toasts();

    // A cancelled file dialog does nothing.
    m_asked.clear();
    m_fileAnswer = [](QFileDialog&) { return QString(); };
    EXPECT_FALSE(m_panel->SaveAs());
    EXPECT_EQ(std::vector<QString>{"Save as"}, m_asked);
    EXPECT_TRUE(Toasts().empty());
}

// Saving into the folder the pictures are in maps each target onto its
// source: they are left as they are and count as saved.
TEST_F(DisplayPictureTest, SavingIntoTheSourceFolderKeepsEverySourceWhole) {
    const QDateTime at = Now().addSecs(-60);
    Snapshot(0, at, "a.jpg", 3000);
    Snapshot(1, at, "b.jpg", 4000);
    ASSERT_EQ(0, ShowHall());
    const std::string before = kelotest::ReadFileBytes(m_dir.File("a.jpg"));

    Select({0, 1});
    m_fileAnswer = [&](QFileDialog&) { return QDir::cleanPath(QString::fromStdString(m_dir.Path())); };
    ASSERT_TRUE(m_panel->SaveAs());
    EXPECT_EQ((std::vector<QString>{"Save as", "Information", "Writing..."}), m_asked);
    EXPECT_EQ(std::vector<QString>{"Save as successed."}, Toasts());
    EXPECT_EQ(before, kelotest::ReadFileBytes(m_dir.File("a.jpg")));
    EXPECT_EQ(4000u, kelotest::ReadFileBytes(m_dir.File("b.jpg")).size());

    // One picture onto its own name.
    m_asked.clear();
    m_panel->GetPicList()->SetNoSelectedPic();
    Select({1});
    m_fileAnswer = [&](QFileDialog&) { return QString::fromStdString(m_dir.File("b.jpg")); };
    ASSERT_TRUE(m_panel->SaveAs());
    EXPECT_EQ(std::vector<QString>{"Save as successed."}, Toasts());
    EXPECT_EQ(4000u, kelotest::ReadFileBytes(m_dir.File("b.jpg")).size());
}

TEST_F(DisplayPictureTest, ACancelLetsTheFileInProgressFinishAndFailsTheRestAfterTheBusyDialog) {
    const QDateTime at = Now().addSecs(-60);
    const std::vector<std::string> names = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
    for (const std::string& name : names) {
        Snapshot(0, at, name, 2000);
    }
    ASSERT_EQ(0, ShowHall());
    ASSERT_EQ(0, ::mkdir(m_dir.File("out").c_str(), 0755));
    Select({0, 1, 2, 3, 4});
    m_fileAnswer = [&](QFileDialog&) { return QString::fromStdString(m_dir.File("out")); };

    std::promise<void> reached;
    std::promise<void> cancelled;
    std::shared_future<void> cancelledFuture = cancelled.get_future().share();
    CCopyFileThread::SetBeforeFileHook([&](int index) {
        if (index == 2) {
            reached.set_value();
            cancelledFuture.wait();
        }
    });
    std::vector<QString> toastsWhileBusy;
    m_busy = [&](ChaseDialog& busy) {
        reached.get_future().wait();
        busy.reject();  // the operator's cancel
        cancelled.set_value();
        toastsWhileBusy = Toasts();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(m_panel->SaveAs());
    EXPECT_TRUE(toastsWhileBusy.empty());
    EXPECT_EQ(std::vector<QString>{"Files:\nd.jpg\ne.jpg\nSave as failed!"}, Toasts());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(i < 3, kelotest::FileExists(m_dir.File("out/" + names[i]))) << names[i];
    }
}

TEST_F(DisplayPictureTest, WithoutTheBackupRightForOneCameraNothingIsCopied) {
    const QDateTime at = Now().addSecs(-60);
    Snapshot(0, at, "a.jpg");
    Snapshot(1, at, "b.jpg");
    ASSERT_EQ(0, ShowHall());
    LoginOperator();
    Kelo7310::CUser* op = Users()->FindUserByName("op");
    ASSERT_TRUE(op->SetPermis(tagPermissionData::BackupLocalSnapshotFile, m_cameras[1]->GetLSH()));
    ASSERT_TRUE(op->DelPermis(tagPermissionData::BackupLocalSnapshotFile, m_cameras[0]->GetLSH()) ||
                !op->VerifyPermis(tagPermissionData::BackupLocalSnapshotFile, m_cameras[0]->GetLSH()));

    Select({0, 1});
    EXPECT_FALSE(m_panel->SaveAs());
    EXPECT_EQ(std::vector<QString>{"No backup capture file privilege."}, Reported());
    EXPECT_TRUE(m_asked.empty()) << "no file dialog";

    m_panel->GetPicList()->SetNoSelectedPic();
    Select({1});
    m_fileAnswer = [&](QFileDialog&) { return QString::fromStdString(m_dir.File("copy.jpg")); };
    EXPECT_TRUE(m_panel->SaveAs());
    EXPECT_TRUE(kelotest::FileExists(m_dir.File("copy.jpg")));
}

TEST_F(DisplayPictureTest, RemovingSelectsTheNextPictureOrTheFirst) {
    const QDateTime at = Now().addSecs(-60);
    std::vector<unsigned int> records;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        records.push_back(Snapshot(0, at, name));
    }
    ASSERT_EQ(0, ShowHall());

    EXPECT_FALSE(m_panel->RemovePicture());
    EXPECT_EQ(std::vector<QString>{"Please choose a picture."}, Toasts());

    // Declined: nothing goes.
    Select({1});
    m_questionAnswer = 0;
    EXPECT_TRUE(m_panel->RemovePicture());
    EXPECT_EQ(std::vector<QString>{"Delete File"}, m_asked);
    EXPECT_EQ(4, Cells().size());

    m_questionAnswer = 1;
    Select({1, 2});
    EXPECT_TRUE(m_panel->RemovePicture());
    EXPECT_EQ((QStringList{"a.jpg", "d.jpg"}), Shown());
    EXPECT_FALSE(Cells()[0]->IsSelected());
    EXPECT_TRUE(Cells()[1]->IsSelected()) << "the picture after the last removed one";
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("b.jpg")));
    Kelo7310::tagSnapshotFileData row;
    EXPECT_FALSE(Files()->FindSnapshotFileByLSH(row, records[1]));

    // The last one removed: the first is selected.
    EXPECT_TRUE(m_panel->RemovePicture());
    EXPECT_EQ(QStringList{"a.jpg"}, Shown());
    EXPECT_TRUE(Cells()[0]->IsSelected());
    EXPECT_TRUE(m_panel->RemovePicture());
    EXPECT_TRUE(Cells().isEmpty());
    EXPECT_TRUE(m_panel->GetPageInfo()->PageButton(0)->isHidden());
}

TEST_F(DisplayPictureTest, OneUndeletablePictureOfThreeLeavesAllShownWithTheError) {
    const QDateTime at = Now().addSecs(-60);
    ASSERT_EQ(0, ::mkdir(m_dir.File("locked").c_str(), 0755));
    Snapshot(0, at, "a.jpg");
    Snapshot(0, at, "b.jpg", 100, "locked/");
    Snapshot(0, at, "c.jpg");
    ASSERT_EQ(0, ShowHall());
    Select({0, 1, 2});
    bool removed = true;
    {
        UndeletableFolder locked(m_dir.File("locked"));
        if (!locked.IsLocked()) {
            GTEST_SKIP() << "this file system cannot lock a folder for root";
        }
        removed = m_panel->RemovePicture();
    }
    EXPECT_FALSE(removed);
    EXPECT_EQ((QStringList{"a.jpg", "b.jpg", "c.jpg"}), Shown());
    const std::vector<QString> reported = Reported();
    ASSERT_EQ(1u, reported.size());
    // The failed deletion's own error: "Error code is 590081." and its text.
    EXPECT_TRUE(reported[0].startsWith("Remove file failed! ")) << reported[0].toStdString();
    EXPECT_TRUE(reported[0].endsWith("590081.Delete the snapshot file failed!")) << reported[0].toStdString();
    EXPECT_TRUE(kelotest::FileExists(m_dir.File("locked/b.jpg")));
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("a.jpg"))) << "the others were deleted";
}

TEST_F(DisplayPictureTest, PicturesPageInTheListAndADoubleClickPreviewsOne) {
    const QDateTime at = Now().addSecs(-60);
    for (int i = 0; i < 30; ++i) {
        Snapshot(i % 3, at, "p" + std::to_string(i) + ".jpg");
    }
    ASSERT_EQ(0, ShowHall());
    ASSERT_GT(m_panel->GetPicList()->GetPageCount(), 1u);
    EXPECT_FALSE(m_panel->GetPageInfo()->PageButton(1)->isHidden());
    const int firstPage = Cells().size();
    m_panel->GetPageInfo()->PageButton(1)->click();
    EXPECT_EQ(QStringLiteral("p%1.jpg").arg(firstPage), Shown().value(0));

    QTest::mouseDClick(Cells()[0], Qt::LeftButton);
    auto* preview = m_panel->findChild<SnapShotDialog*>();
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(preview->isVisible());
    QTest::mouseDClick(Cells()[1], Qt::LeftButton);
    EXPECT_EQ(1, m_panel->findChildren<SnapShotDialog*>().size()) << "one preview, reused";
}

}  // namespace
