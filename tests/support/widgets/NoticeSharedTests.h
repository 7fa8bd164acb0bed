/*
 * Checks the preview dialog and the two kinds of notice from outside: pictures and texts shown,
 * links, log entries, geometry and the moment of hiding. Each kind of notice has one shared
 * window, raised by a static call and fetched with SharedNotice, so a pointer taken after one show
 * stays in use across the next. The cursor is moved away before a notice is shown, because a
 * hovered notice does not hide. ForThisBuild takes the program's expected value first and the
 * library's second.
 */
#ifndef KELO_TESTS_UI_WIDGETS_NOTICESHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_NOTICESHAREDTESTS_H

// The snapshot preview and the bottom-right notices, in both builds.

#include "SnapshotFiles.h"
#include "WidgetTestSupport.h"

#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/Information/CSnapshotInfoWnd.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include <utility>

namespace kelotest {

// The one link of a notice's view: its target and its shown text.
inline std::pair<QString, QString> NoticeLink(const QTextBrowser* view) {
    // Stops at the first anchor in document order and relies on the view having a single one.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor()) {
                return {fragment.charFormat().anchorHref(), fragment.text()};
            }
        }
    }
    // With no anchor both strings are empty, so a caller comparing the text with a real path fails
    // its check.
    return {};
}

// The top left corner lies clear of a notice at the bottom right, which would outstay its period
// under the cursor.
inline void MoveCursorAway() { QCursor::setPos(QPoint(0, 0)); }

// The shared snapshot notice showing `path`, the cursor away from it.
inline CSnapshotInfoWnd* ShowSnapshotNotice(const QString& path) {
    MoveCursorAway();
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, nullptr);
    return CSnapshotInfoWnd::SharedNotice();
}

TEST_P(WidgetTest, SnapshotPreviewFitsPicturesToItsLabelAndLogsEachShown) {
    SnapshotFiles files;
    // The dialog deletes itself once closed, so it is made with new, and the QPointer lets the end
    // of the test see it go.
    QPointer<SnapShotDialog> dialog = new SnapShotDialog(nullptr);
    dialog->show();
    const QSize label = dialog->ImageLabel()->size();
    // These bounds make the later size checks mean something: the 64 by 48 picture fits the label
    // unscaled, while a 1920 by 1080 one has to shrink both ways.
    ASSERT_LT(label.width(), 1920);
    ASSERT_LT(label.height(), 1080);
    ASSERT_GT(label.width(), 64);
    ASSERT_GT(label.height(), 48);
    // Log entries expected for each picture shown, so two pictures give 2 in the program and 0 in
    // the library.
    const int logs = ForThisBuild(1, 0);

    dialog->SetSnapFile(files.Path("small.png"));
    EXPECT_EQ(dialog->ImageLabel()->pixmap(Qt::ReturnByValue).size(), QSize(64, 48));
    EXPECT_EQ(Provider().snapshotLogs.size(), logs);

    // Squeezed on each side to the label, whatever that does to its shape.
    dialog->SetSnapFile(files.Path("large.png"));
    EXPECT_EQ(dialog->ImageLabel()->pixmap(Qt::ReturnByValue).size(), label);
    EXPECT_EQ(Provider().snapshotLogs.size(), 2 * logs);

    // A file that gives no picture, and then an empty path, add no log entry; the count stays at
    // two pictures' worth.
    dialog->SetSnapFile(files.Path("notes.png"));
    EXPECT_EQ(dialog->ImageLabel()->pixmap(Qt::ReturnByValue).size(), label);
    dialog->SetSnapFile(QString());
    EXPECT_EQ(Provider().snapshotLogs.size(), 2 * logs);
    // The library's list is empty here, and front() on an empty list is undefined.
    if (logs != 0) {
        EXPECT_EQ(Provider().snapshotLogs.front().toStdString(), "Preview Snapshot File");
    }

    EXPECT_EQ(dialog->windowType(), ForThisBuild(Qt::Tool, Qt::Popup));
    dialog->close();
    // Runs the pending deletion now, since the test does not return to an event loop that would do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_P(WidgetTest, SnapshotPreviewShowsDroppedFilesInTurnInTheProgramOnly) {
    SnapshotFiles files;
    SnapShotDialog dialog(nullptr);
    // This dialog lives on the stack, so closing it must not delete it.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QMimeData dropped;
    // Three local files with a remote address between them, to show that one unusable entry does
    // not stop those after it.
    dropped.setUrls({QUrl::fromLocalFile(files.Path("small.png")), QUrl(QStringLiteral("http://camera/pic.jpg")),
                     QUrl::fromLocalFile(files.Path("large.png")), QUrl::fromLocalFile(files.Path("third.png"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted event can only have been accepted during the dispatch.
    enter.setAccepted(false);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_EQ(enter.isAccepted(), !kKeloLibraryBuild);

    // With no local file in the list, the drag is refused in both builds.
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("http://camera/pic.jpg"))});
    QDragEnterEvent remoteEnter(QPoint(100, 100), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    remoteEnter.setAccepted(false);
    QApplication::sendEvent(&dialog, &remoteEnter);
    EXPECT_FALSE(remoteEnter.isAccepted());

    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    // Four addresses give three log entries in the program: the remote one is passed over, and the
    // path box ends with one entry, the last file.
    EXPECT_EQ(Provider().snapshotLogs.size(), ForThisBuild(3, 0));
    EXPECT_EQ(dialog.PathBox()->count(), ForThisBuild(1, 0));
    EXPECT_EQ(dialog.PathBox()->currentText(), ForThisBuild(files.Path("third.png"), QString()));
    EXPECT_EQ(!dialog.ImageLabel()->pixmap(Qt::ReturnByValue).isNull(), !kKeloLibraryBuild);
}

TEST_P(WidgetTest, TwoTextNoticesShareOneWindowThatHidesThreeSecondsAfterTheSecond) {
    MoveCursorAway();
    // Hiding while there is no notice must not create one. The null check also requires that no
    // text notice is left from before this test.
    CInformationDlg::HideInformation();
    EXPECT_EQ(CInformationDlg::SharedNotice(), nullptr);

    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Recording started"), nullptr, false);
    CInformationDlg* notice = CInformationDlg::SharedNotice();
    ASSERT_NE(notice, nullptr);
    // The second notice comes at 2000 ms and must restart the period. Had the first period run on,
    // the window would hide at 3000, inside the 2999 step below; instead it hides at 2000 + 3000 =
    // 5000.
    Step(2000);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Camera <Gate & Yard> is offline"), nullptr,
                                                        false);
    EXPECT_EQ(CInformationDlg::SharedNotice(), notice);
    // Shown as it reads, not as markup.
    EXPECT_EQ(notice->TextView()->toPlainText().toStdString(), "Camera <Gate & Yard> is offline");
    const QRect area = QGuiApplication::screens().first()->availableGeometry();
    EXPECT_EQ(notice->frameGeometry().bottomRight(), area.bottomRight());
    EXPECT_EQ(notice->size(), QSize(200, 150));
    EXPECT_FALSE(notice->PictureLabel()->isVisible());
    Step(2999);
    EXPECT_TRUE(notice->isVisible());
    Step(1);
    EXPECT_FALSE(notice->isVisible());
    // Hidden, not closed: the next notice takes the same window.
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("again"), nullptr, false);
    EXPECT_EQ(CInformationDlg::SharedNotice(), notice);
    CInformationDlg::HideInformation();
    EXPECT_FALSE(notice->isVisible());
}

// The program's notice joins the window of the widget it is shown for, each
// time; the library's stays a tool window on the first widget.
TEST_P(WidgetTest, TextNoticeBelongsToTheWidgetsWindowOrToTheWidget) {
    MoveCursorAway();
    // Each window gets a child to show the notice for, so that the parent tells whether the window
    // or the widget itself was taken.
    QWidget first;
    auto* firstChild = new QWidget(&first);
    QWidget second;
    auto* secondChild = new QWidget(&second);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("/a/b.jpg"), firstChild, true);
    CInformationDlg* notice = CInformationDlg::SharedNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parentWidget(), ForThisBuild<QWidget*>(&first, firstChild));
    EXPECT_EQ(notice->windowType(), ForThisBuild(Qt::ToolTip, Qt::Tool));
    EXPECT_TRUE(notice->windowFlags() & Qt::FramelessWindowHint);
    // Asked for a link, the library lets the text view open it externally and the program does
    // not; without a link neither does.
    EXPECT_EQ(notice->TextView()->openExternalLinks(), kKeloLibraryBuild);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("/a/c.jpg"), secondChild, false);
    EXPECT_EQ(CInformationDlg::SharedNotice(), notice);
    EXPECT_EQ(notice->parentWidget(), ForThisBuild<QWidget*>(&second, firstChild));
    EXPECT_FALSE(notice->TextView()->openExternalLinks());
    // Deleted while its parent still lives. Qt then takes it off the parent's list of children, so
    // the parent's destructor does not delete it again.
    delete notice;
}

TEST_P(WidgetTest, HoveredNoticeStaysUntilTheCursorLeavesAndAPeriodEnds) {
    MoveCursorAway();
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Saved"), nullptr, false);
    CInformationDlg* notice = CInformationDlg::SharedNotice();
    ASSERT_NE(notice, nullptr);
    QCursor::setPos(notice->frameGeometry().center());
    // A platform may refuse to move the cursor, and the hover checks would then prove nothing.
    ASSERT_EQ(QCursor::pos(), notice->frameGeometry().center());
    // The periods end at 3000, 6000 and 9000 ms. The first two find the cursor on the notice and
    // leave it open. The cursor goes at 7000, yet the notice stays for the remaining 1999 + 1 ms,
    // until the third period ends.
    Step(3000);
    Step(3000);
    EXPECT_TRUE(notice->isVisible());
    Step(1000);
    MoveCursorAway();
    Step(1999);
    EXPECT_TRUE(notice->isVisible());
    Step(1);
    EXPECT_FALSE(notice->isVisible());
}

// The folder a notice links and the text it shows, both taken literally.
struct NoticeLinkCase {
    const char* what;
    const char* path;
    // Has no slash at its end, and is empty when the path holds no slash at all.
    const char* folder;
};

// clang-format off
const NoticeLinkCase kNoticeLinkCases[] = {
    {"plain", "/home/operator/Snapshots/Gate_01.jpg", "/home/operator/Snapshots"},
    {"hash and ampersand", "/data/Yard #2 & Gate/a.jpg", "/data/Yard #2 & Gate"},
    {"percent and question mark", "/data/100%25 ?x/a.jpg", "/data/100%25 ?x"},
    {"markup", "/data/<&>/a.jpg", "/data/<&>"},
    {"no slash", "Gate_01.jpg", ""},
};
// clang-format on

TEST_P(WidgetTest, NoticeLinksTakeFolderAndTextLiterally) {
    MoveCursorAway();
    for (const NoticeLinkCase& row : kNoticeLinkCases) {
        SCOPED_TRACE(row.what);
        const QString path = QString::fromUtf8(row.path);
        CInformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, true);
        const auto [href, text] = NoticeLink(CInformationDlg::SharedNotice()->TextView());
        EXPECT_EQ(text, path);
        // The link has to be encoded to survive this round trip. A bare # would start a fragment
        // and cut the second row to "/data/Yard ", and a bare %25 would come back as a plain
        // percent sign.
        EXPECT_EQ(QUrl(href).toLocalFile().toStdString(), row.folder);
        EXPECT_EQ(CInformationDlg::FolderOf(path).toStdString(), row.folder);
    }
}

TEST_P(WidgetTest, SnapshotNoticeShowsThePictureOrTheStandInAndElidesLongPaths) {
    SnapshotFiles files;
    CSnapshotInfoWnd* notice = ShowSnapshotNotice(files.Path("small.png"));
    ASSERT_NE(notice, nullptr);
    // The snapshot notice is also a CInformationDlg, but its shared window is separate from the
    // text notice's. The cast gives both pointers one type to compare.
    EXPECT_NE(static_cast<CInformationDlg*>(notice), CInformationDlg::SharedNotice());
    EXPECT_TRUE(notice->PictureLabel()->isVisible());
    EXPECT_EQ(notice->PictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(64, 48));

    const QString missing = files.Folder() + QStringLiteral("gone/Gate_01.jpg");
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(missing, nullptr);
    // Compared as images because QPixmap has no comparison of contents. The link below still leads
    // to the missing file's folder.
    EXPECT_EQ(notice->PictureLabel()->pixmap(Qt::ReturnByValue).toImage(),
              QPixmap(QString::fromLatin1(CSnapshotInfoWnd::kMissingPicture)).toImage());
    // Not const, since the bindings are assigned again for the long path.
    auto [href, text] = NoticeLink(notice->TextView());
    EXPECT_EQ(QUrl(href).toLocalFile(), files.Folder() + QStringLiteral("gone"));

    // A long path: cut at the right in the snapshot notice, whole in the
    // text notice.
    const QString longPath = QStringLiteral("/srv/recordings/site-north/building-7/floor-3/Corridor_East_04.jpg");
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(longPath, nullptr);
    std::tie(href, text) = NoticeLink(notice->TextView());
    EXPECT_LT(text.length(), longPath.length());
    EXPECT_TRUE(text.endsWith(QChar(0x2026)));
    // Without its last character, the ellipsis, the shown text must be an unchanged beginning of
    // the path.
    EXPECT_TRUE(longPath.startsWith(text.chopped(1)));
    // The cut text must leave at least 8 pixels of the view's inner width free, measured in the
    // notice's own font.
    EXPECT_LE(QFontMetrics(notice->font()).horizontalAdvance(text), notice->TextView()->contentsRect().width() - 8);
    EXPECT_EQ(QUrl(href).toLocalFile().toStdString(), "/srv/recordings/site-north/building-7/floor-3");
    // Shortening touches the shown text alone; the link and the stored path keep their full
    // length.
    EXPECT_EQ(notice->GetFilePath(), longPath);
    CInformationDlg::ShowInformationAtScreenRightBottom(longPath, nullptr, true);
    EXPECT_EQ(NoticeLink(CInformationDlg::SharedNotice()->TextView()).second, longPath);
}

TEST_P(WidgetTest, DoubleClickOnTheSnapshotNoticeOpensThePreviewAndHidesIt) {
    SnapshotFiles files;
    CSnapshotInfoWnd* notice = ShowSnapshotNotice(files.Path("small.png"));
    ASSERT_NE(notice, nullptr);
    QTest::mouseDClick(notice, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_FALSE(notice->isVisible());
    SnapShotDialog* preview = nullptr;
    // The notice hands out no pointer to the preview it opens, so it is looked for among the
    // top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<SnapShotDialog*>(window)) {
            preview = dialog;
        }
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->PathBox()->currentText(), files.Path("small.png"));
    // Closed and deleted here, so that a later search of the top-level windows does not find this
    // preview.
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kelotest

#endif
