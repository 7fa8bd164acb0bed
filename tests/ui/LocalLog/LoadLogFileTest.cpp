/*
 * Opens XML log files in the LoadLogFile viewer and checks which of its two tables shows up, with
 * what label, header and rows. The files come either from WriteLogExportFile, so that writer and
 * reader are tested against each other, or from small documents put together by Write. Open calls
 * the viewer's slot directly, and Label, Header and Column read the form back. One viewer serves a
 * whole test, so a check may depend on the file opened just before it.
 */
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "InfoMgr/FileMgr/CFileMgr.h"
#include "LocalLog/LoadLogFile.h"
#include "LocalLog/CLogSearchThread.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "LocalLogFixture.h"
#include "Public/CModalSeam.h"
#include "Public/DeviceLog/LogExportFile.h"
#include "Public/Table/TableItemRoles.h"
#include "playback/CBasePlayWnd.h"
#include "ui_CLoadLogFileUi.h"

namespace {

// Each test gets its own viewer and its own directory. The directory is a member, so it is removed
// after TearDown, when the viewer is already gone.
class LoadLogFileTest : public kelotest::LocalLogFixture {
protected:
    void SetUp() override {
        LocalLogFixture::SetUp();
        m_viewer = new LoadLogFile(nullptr);
        // TearDown deletes the viewer itself; with delete on close left on, a close during a test
        // would lead to a second delete.
        m_viewer->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override {
        // The viewer goes first, while the shared models that the base class clears still exist.
        delete m_viewer;
        LocalLogFixture::TearDown();
    }

    // The QFile closes as the function returns, so the content is on disk before the caller opens
    // the path. A name used twice replaces the earlier file. The open is checked with EXPECT
    // because ASSERT can't be used in a function that returns a value.
    QString Write(const char* name, const QByteArray& content) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    CTableView* Local() { return m_viewer->Form()->pViewLog; }
    CTableView* Remote() { return m_viewer->Form()->m_pViewRemoteLog; }
    QString Label() { return m_viewer->Form()->m_plabelLogType->text(); }
    // One text per row, top to bottom, and an empty vector for an empty table, so a single
    // comparison checks both the row count and the texts.
    static std::vector<QString> Column(CTableView* table, int column) {
        std::vector<QString> texts;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            texts.push_back(table->GetText(row, column));
        }
        return texts;
    }
    void Open(const QString& path) { m_viewer->OnComboBoxChanged(path); }
    // Reads the local table only; the remote table's headers are not looked at.
    QString Header(int column) { return Local()->model()->headerData(column, Qt::Horizontal).toString(); }

    LoadLogFile* m_viewer = nullptr;
    QTemporaryDir m_dir;
};

// What the page writes reads back the same.
TEST_F(LoadLogFileTest, ThePagesFilesRoundTrip) {
    // The third cell holds markup characters, so it reads back unchanged only if the writer
    // escapes them. The seventh, column 6, stays empty: it is the link cell.
    QStandardItemModel alarms(0, 8);
    alarms.appendRow({new QStandardItem("1"), new QStandardItem("2026-03-01 08:00:00"), new QStandardItem("a<b>&c"),
                      new QStandardItem("root"), new QStandardItem("gate-dvr"), new QStandardItem("Zone 1"),
                      new QStandardItem(), new QStandardItem("seen")});
    const QString alarmFile = m_dir.filePath("alarms.xml");
    ASSERT_EQ(qKelo7310::LogExportWritten,
              qKelo7310::WriteLogExportFile(alarmFile, qKelo7310::LocalLogExportLayout(), 0, &alarms));
    Open(alarmFile);
    EXPECT_EQ(QString("Local Log"), Label());
    EXPECT_TRUE(Local()->isVisibleTo(m_viewer));
    EXPECT_FALSE(Remote()->isVisibleTo(m_viewer));
    EXPECT_FALSE(Local()->header()->isHidden());
    ASSERT_EQ(1, Local()->GetRowCount());
    // Column 6 is left out because it carries a button rather than text; its button is checked
    // below.
    for (int column : {0, 1, 2, 3, 4, 5, 7}) {
        EXPECT_EQ(alarms.item(0, column)->text(), Local()->GetText(0, column)) << column;
    }
    // With an alarm row in the file, the table takes the layout the log page uses for its first
    // kind: column 5 is the alarm detail, column 4 is hidden and column 7 is shown.
    EXPECT_EQ(QString("Alarm Detail"), Header(5));
    EXPECT_TRUE(Local()->isColumnHidden(4));
    EXPECT_FALSE(Local()->isColumnHidden(7));
    EXPECT_FALSE(Local()->GetUserDefineData(0, 6, TableRole::Button).toBool()) << "empty Pixmap: no button";

    // An alarm export without rows opens in the other layout.
    QStandardItemModel none(0, 8);
    const QString emptyAlarms = m_dir.filePath("none.xml");
    ASSERT_EQ(qKelo7310::LogExportWritten,
              qKelo7310::WriteLogExportFile(emptyAlarms, qKelo7310::LocalLogExportLayout(), 0, &none));
    // The same viewer still holds the alarm row from before, so the zero count also shows that
    // opening a file empties the table first.
    Open(emptyAlarms);
    EXPECT_EQ(0, Local()->GetRowCount());
    EXPECT_EQ(QString("Channel Name"), Header(5));
    EXPECT_FALSE(Local()->isColumnHidden(4));
    EXPECT_TRUE(Local()->isColumnHidden(7));

    // The device log's layout, also without rows.
    QStandardItemModel remote(0, 9);
    remote.appendRow({new QStandardItem("1"), new QStandardItem("2026-03-01 11:00:00"), new QStandardItem("Operation"),
                      new QStandardItem("Remote login"), new QStandardItem("admin"), new QStandardItem(""),
                      new QStandardItem("local"), new QStandardItem("Camera 01"), new QStandardItem("done")});
    const QString remoteFile = m_dir.filePath("remote.xml");
    ASSERT_EQ(qKelo7310::LogExportWritten,
              qKelo7310::WriteLogExportFile(remoteFile, qKelo7310::RemoteLogExportLayout(), 0, &remote));
    Open(remoteFile);
    EXPECT_EQ(QString("Remote Log"), Label());
    EXPECT_TRUE(Remote()->isVisibleTo(m_viewer));
    EXPECT_FALSE(Local()->isVisibleTo(m_viewer));
    EXPECT_EQ((std::vector<QString>{"Camera 01"}), Column(Remote(), 7));
    EXPECT_EQ((std::vector<QString>{"done"}), Column(Remote(), 8));
    QStandardItemModel noRemote(0, 9);
    // Written to the same path as before, so the export has to replace the file. The remote table
    // must show up even without rows: the choice of table can't rest on the rows.
    ASSERT_EQ(qKelo7310::LogExportWritten,
              qKelo7310::WriteLogExportFile(remoteFile, qKelo7310::RemoteLogExportLayout(), 0, &noRemote));
    Open(remoteFile);
    EXPECT_TRUE(Remote()->isVisibleTo(m_viewer));
    EXPECT_EQ(0, Remote()->GetRowCount());
}

TEST_F(LoadLogFileTest, DocumentsTheReaderTakesOrRefuses) {
    std::vector<QString> messages;
    // Message boxes are collected as "title|text" and answered with Ok instead of being shown. The
    // hook stays in place to the end of the test, so the count further down covers the later files
    // too.
    CModalSeam::ScopedHooks hooks(
        [&](CModalSeam::Kind, const QString& title, const QString& text, QMessageBox::StandardButtons) {
            messages.push_back(title + "|" + text);
            return QMessageBox::Ok;
        });
    // The Log inside is well formed and would make a row, but the root element is Other instead of
    // LogTypes, so the whole document is refused with one message.
    Open(Write("other.xml",
               "<?xml version=\"1.0\"?>\n<Other><OperationLog><Logs><Log><ID>1</ID><Notation/></Log>"
               "</Logs></OperationLog></Other>\n"));
    EXPECT_EQ(std::vector<QString>{"Error|Log File is not match!"}, messages);
    EXPECT_EQ(0, Local()->GetRowCount());
    EXPECT_EQ(0, Remote()->GetRowCount());

    // Local first, to set the label; a file with no kind element keeps it.
    Open(Write("local.xml", "<LogTypes><SystemLog/></LogTypes>"));
    EXPECT_EQ(QString("Local Log"), Label());
    Open(Write("remote.xml", "<LogTypes><RemoteLog/></LogTypes>"));
    EXPECT_EQ(QString("Remote Log"), Label());
    Open(Write("nokind.xml", "<LogTypes><Logs><Log><ID>7</ID><Notation/></Log></Logs></LogTypes>"));
    EXPECT_EQ(QString("Remote Log"), Label()) << "label kept";
    // The table does change although the label doesn't: without a kind element the rows go to the
    // local table, while the label still names the remote log of the file before.
    EXPECT_TRUE(Local()->isVisibleTo(m_viewer));
    EXPECT_EQ((std::vector<QString>{"7"}), Column(Local(), 0));

    // Rows committed before an error stay; the broken one goes.
    Open(Write("broken.xml",
               "<LogTypes><OperationLog><Logs>"
               "<Log><ID>1</ID><Contents>first</Contents><Notation></Notation></Log>"
               "<Log><ID>2</ID><Contents>second</Contents><Notation></Notation></Log>"
               "<Log><ID>3</ID><Contents>third</Cont"));
    // The text ends inside the third record's closing Contents tag, before its Notation, so only
    // the two records completed by then make rows.
    EXPECT_EQ((std::vector<QString>{"first", "second"}), Column(Local(), 2));

    // A Log without its last child merges into the next one.
    Open(Write("merged.xml",
               "<LogTypes><OperationLog><Logs>"
               "<Log><ID>1</ID><UserName>a</UserName></Log>"
               "<Log><ID>2</ID><Notation>n</Notation></Log>"
               "</Logs></OperationLog></LogTypes>"));
    // Notation is what completes a row. The first Log has none, so its values are still pending
    // when the second begins: ID 1 is overwritten by 2, while the user name "a" stays because the
    // second Log brings no name of its own.
    EXPECT_EQ((std::vector<QString>{"2"}), Column(Local(), 0));
    EXPECT_EQ((std::vector<QString>{"a"}), Column(Local(), 3));
    // Still the one message from the wrong root element: neither the broken nor the merged file
    // raised another.
    EXPECT_EQ(1u, messages.size());

    // The merged file left one row, so zero rows here means that a path that can't be read still
    // empties the table. The empty path that follows must end the same way.
    Open(m_dir.filePath("missing.xml"));
    EXPECT_EQ(0, Local()->GetRowCount());
    Open(QString());
    EXPECT_EQ(0, Local()->GetRowCount());
}

TEST_F(LoadLogFileTest, ActionAttributesMakeTheLinkButton) {
    // Row by row: a clip key alone, a clip key that is no number with the attributes in another
    // order, and both keys with an empty Pixmap.
    Open(Write("links.xml",
               "<LogTypes><OperationLog><Logs>"
               "<Log><ID>1</ID><Action Pixmap=\":/images/MenuBar/Video.png\" ClipFileLsh=\"12\"/><Notation/></Log>"
               "<Log><ID>2</ID><Action ClipFileLsh=\"x\" CaptureLsh=\"9\" Pixmap=\":/images/MenuBar/Video.png\"/>"
               "<Notation/></Log>"
               "<Log><ID>3</ID><Action ClipFileLsh=\"5\" CaptureLsh=\"6\" Pixmap=\"\"/><Notation/></Log>"
               "</Logs></OperationLog></LogTypes>"));
    ASSERT_EQ(3, Local()->GetRowCount());
    // What the link cell must hold for a row. A default QVariant stands for a role that was never
    // set, which is different from a stored 0.
    struct Case {
        bool button;
        QVariant clip;
        QVariant capture;
    };
    const Case cases[] = {
        {true, QVariant(12u), QVariant(4294967295u)},
        {true, QVariant(0u), QVariant(9u)},
        {false, QVariant(), QVariant()},
    };
    // A missing CaptureLsh reads as 4294967295, the largest 32-bit value, but the unreadable "x"
    // reads as 0. In the third row the empty Pixmap suppresses the button, and then the keys 5 and
    // 6 are not stored either.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cases[row].button, Local()->GetUserDefineData(row, 6, TableRole::Button).toBool());
        EXPECT_EQ(cases[row].clip, Local()->GetUserDefineData(row, 6, TableRole::ClipFileKey));
        EXPECT_EQ(cases[row].capture, Local()->GetUserDefineData(row, 6, TableRole::SnapshotFileKey));
    }
}

TEST_F(LoadLogFileTest, DroppedFilesLoadInTurnAndTheLastStays) {
    const QString first = Write("first.xml",
                                "<LogTypes><OperationLog><Logs><Log><ID>1</ID><Notation/></Log>"
                                "</Logs></OperationLog></LogTypes>");
    // A remote log, so that the second file ends up in the other table. Its Log is completed by
    // Description, where the local kinds use Notation.
    const QString second = Write("second.xml",
                                 "<LogTypes><RemoteLog><Logs><Log><ID>2</ID><Description/></Log>"
                                 "</Logs></RemoteLog></LogTypes>");
    // The events keep only a pointer to this data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    // The toolkit hands a drop to the widget that took the drag.
    QDragEnterEvent enterFiles(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_viewer, &enterFiles);
    EXPECT_TRUE(enterFiles.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_viewer, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Both files are loaded, but the combo box ends on the second one and the remote table holds
    // its row.
    EXPECT_EQ(second, m_viewer->Form()->pCBox->currentText());
    EXPECT_EQ((std::vector<QString>{"2"}), Column(Remote(), 0));

    QMimeData web;
    web.setUrls({QUrl("https://example.invalid/log.xml")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand, so that an accepted state could only come from the viewer.
    enter.ignore();
    QCoreApplication::sendEvent(m_viewer, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "nothing local to take";
}

TEST_F(LoadLogFileTest, AClipButtonPlaysInTheViewersOwnPlayer) {
    // 64 zero bytes are enough: the test looks at the player window and its file name, not at a
    // picture.
    const QString clipPath = Write("clip.mp4", QByteArray(64, '\0'));
    const unsigned clip = Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance()
                              ->AddClipFile(1, 1, Kelo7310::tagClipFileData::LiveRecord, kLogBase, "clip.mp4", "",
                                            clipPath.toStdString(), kLogBase, kLogBase + 5, 64)
                              .LSH;
    // The key that AddClipFile gave the record goes into the document, which is how the click
    // finds its way back to the file. The icon has to be filled in as well, since an empty Pixmap
    // would leave the cell without keys.
    Open(Write("clip.xml", QString("<LogTypes><OperationLog><Logs><Log><ID>1</ID>"
                                   "<Action ClipFileLsh=\"%1\" CaptureLsh=\"4294967295\" Pixmap=\"%2\"/>"
                                   "<Notation/></Log></Logs></OperationLog></LogTypes>")
                               .arg(clip)
                               .arg(COperatorLogSearchData::kClipIcon)
                               .toUtf8()));
    ASSERT_EQ(1, Local()->GetRowCount());
    CModalSeam::ScopedHooks hooks(
        [](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    // The second click must reuse the player of the first, so a single child is expected below.
    for (int twice = 0; twice < 2; ++twice) {
        m_viewer->OnClickAction(Local()->model()->index(0, 6));
    }
    const QList<CBasePlayWnd*> players = m_viewer->findChildren<CBasePlayWnd*>();
    ASSERT_EQ(1, players.size());
    EXPECT_EQ(clipPath.toStdString(), players[0]->GetPlayFileName());
    EXPECT_TRUE(players[0]->isVisible());
    EXPECT_EQ(kelotest::kNoKey, players[0]->m_uStreamLSH) << "the viewer passes no source";
}

}  // namespace
