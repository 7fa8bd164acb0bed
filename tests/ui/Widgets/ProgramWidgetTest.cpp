// The widgets only the program has, and what the program's provider answers
// the widget library from the program's own managers.
#include "ChildTestRun.h"
#include "DBFixture.h"
#include "widgets/SnapshotFiles.h"
#include "UrlCatcher.h"
#include "widgets/WidgetTestSupport.h"

#include "Public/CProgramProvider.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/Information/CSnapshotInfoWnd.h"
#include "Public/ListWidget/CListWidget.h"
#include "Public/ListWidget/CListWidgetStyle.h"
#include "Public/ListWidget/CPhotoBrowser.h"
#include "Public/ListWidget/CTransparentLabel.h"
#include "Public/Style/CKeloStyle.h"
#include "Public/Volume/CVolumeButton.h"
#include "Public/Volume/CVolumeWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTest>

#include <memory>
#include <vector>

namespace kelotest {

// A list of icons that ignores the keyboard and reacts to the left button's release alone.
TEST_P(WidgetTest, IconListTakesNoKeysAndOnlyLeftReleases) {
    CListWidget list;
    for (const char* name : {"Preview", "Playback", "Event"}) {
        list.addItem(QString::fromLatin1(name));
    }
    list.resize(200, 120);
    list.show();
    // Start in the middle, so a step up as well as a step down would change the row.
    list.setCurrentRow(1);
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_End, Qt::Key_Space}) {
        QTest::keyClick(&list, static_cast<Qt::Key>(key));
        EXPECT_EQ(list.currentRow(), 1) << key;
        // Stops the test before front() is used on an empty list.
        ASSERT_EQ(list.selectedItems().size(), 1);
        EXPECT_EQ(list.selectedItems().front(), list.item(1));
    }

    // A press on one of several selected items keeps them all for a drag;
    // its release selects that item alone. A right release in between must
    // not end the press, or the left release would leave both selected.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setDragEnabled(true);
    list.item(0)->setSelected(true);
    list.item(1)->setSelected(true);
    // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport and
    // not to the list.
    const QPoint first = list.visualItemRect(list.item(0)).center();
    QSignalSpy clicked(&list, &QAbstractItemView::clicked);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(list.selectedItems().size(), 2);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, first);
    EXPECT_EQ(list.selectedItems().size(), 2);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, first);
    // The right release must not have produced a click of its own; the one counted belongs to the
    // left release.
    EXPECT_EQ(clicked.count(), 1);
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.selectedItems().front(), list.item(0));

    QSignalSpy left(&list, &CListWidget::LeaveWidget);
    for (int leave = 1; leave <= 2; ++leave) {
        QEvent event(QEvent::Leave);
        // The leave event reaches the viewport, and each one has to be passed on as exactly one
        // signal.
        QApplication::sendEvent(list.viewport(), &event);
        EXPECT_EQ(left.count(), leave);
    }
}

// Paints one item panel in a state and tells whether its icon rectangle and
// the rest got the item's background.
struct PanelPaint {
    // Judged by one pixel, the centre of the icon rectangle.
    bool icon;
    // Judged by one pixel near the bottom left corner, well away from the icon at the top centre.
    bool elsewhere;
};

// Draws the panel directly with the given style, without a widget. The canvas is white and the
// item's brush red, so a red pixel can come only from that brush.
inline PanelPaint PaintPanel(const QStyle& style, QStyle::State state) {
    QImage canvas(160, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 60);
    option.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    option.decorationSize = QSize(32, 32);
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option.text = QStringLiteral("Preview");
    option.backgroundBrush = QBrush(Qt::red);
    option.state = state | QStyle::State_Enabled;
    {
        QPainter painter(&canvas);
        style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, nullptr);
    }
    // Asking the same style with the same option keeps the sample point on the icon wherever the
    // style places it.
    const QRect icon = style.subElementRect(QStyle::SE_ItemViewItemDecoration, &option, nullptr);
    return {canvas.pixel(icon.center()) == QColor(Qt::red).rgb(), canvas.pixel(2, 58) == QColor(Qt::red).rgb()};
}

TEST_P(WidgetTest, IconListPaintsTheBackgroundBehindTheIconOfSelectedOrHoveredItemsOnly) {
    CListWidgetStyle style;
    struct {
        const char* what;
        QStyle::State state;
        bool icon;
    } rows[] = {
        {"selected", QStyle::State_Selected, true},
        {"hovered", QStyle::State_MouseOver, true},
        {"plain", QStyle::State_None, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const PanelPaint painted = PaintPanel(style, row.state);
        EXPECT_EQ(painted.icon, row.icon);
        EXPECT_FALSE(painted.elsewhere);
    }
    // The painting was checked on a style of its own; this ties it to the list, which has to use
    // that style.
    CListWidget list;
    EXPECT_NE(dynamic_cast<CListWidgetStyle*>(list.style()), nullptr);
}

TEST_P(WidgetTest, ApplicationStyleDrawsNoFocusFrameAndThePictureBehindSelectedIcons) {
    CKeloStyle style;
    QImage canvas(40, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QStyleOptionFocusRect focus;
    focus.rect = QRect(0, 0, 40, 40);
    // Some Qt styles leave the frame out unless the focus came from the keyboard, so both flags
    // are set to ask for it plainly.
    focus.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    {
        QPainter painter(&canvas);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, nullptr);
    }
    // The corner and the middle of the top edge are where a frame around the rectangle would run.
    EXPECT_EQ(canvas.pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(canvas.pixel(20, 0), QColor(Qt::white).rgb());

    const PanelPaint selected = PaintPanel(style, QStyle::State_Selected);
    EXPECT_FALSE(selected.icon);  // the picture, not the item's brush
    EXPECT_FALSE(selected.elsewhere);
    // A missing picture would also leave the icon free of red, so the expectation above would hold
    // with nothing drawn. This makes sure the picture can be loaded.
    EXPECT_FALSE(QPixmap(QString::fromLatin1(CKeloStyle::kSelectedItemPicture)).isNull());
}

// A read-only list with the focus (the first field of a dialog or of a page
// just shown) keeps its value readable: the style sheet paints the box white,
// not in the highlight the base style writes focused values on.
TEST_P(WidgetTest, ApplicationStyleWritesAFocusedListsValueReadably) {
    CKeloStyle style;
    QPalette palette;
    // Normal text is black and highlighted text white, so a value written in the highlight colour
    // would vanish on the white canvas.
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The run without focus serves as a control: if it fails too, the cause is not the focus.
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        QImage canvas(160, 22, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QStyleOptionComboBox combo;
        combo.rect = canvas.rect();
        combo.palette = palette;
        combo.currentText = QStringLiteral("Administrator");
        combo.state = QStyle::State_Enabled | (focused ? QStyle::State_HasFocus : QStyle::State_None);
        {
            QPainter painter(&canvas);
            painter.setPen(Qt::black);
            style.drawControl(QStyle::CE_ComboBoxLabel, &combo, &painter, nullptr);
        }
        // Counts pixels darker than middle grey: white has a grey value of 255 and black 0, and
        // smoothed letter edges lie between. The 13 letters drawn here give far more than 20 dark
        // pixels, so the limit does not depend on the exact font.
        int dark = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                dark += qGray(canvas.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 20) << "the value is not written where it can be read";
    }
}

TEST_P(WidgetTest, PhotoStripScrollsByOneThumbnailAndKeepsItsContentInView) {
    CPhotoBrowser strip;
    // Room for two thumbnails; the other 54 pixels of the width are not available to them.
    strip.resize(54 + 2 * CPhotoBrowser::kStep, 43);
    strip.show();
    for (int i = 0; i < 5; ++i) {
        QPixmap photo(640, 360);
        photo.fill(QColor(20 * i, 80, 160));
        strip.AddPhoto(photo);
    }
    EXPECT_EQ(strip.HiddenLeft(), 0);
    // Five photos need five steps and two fit, so three remain hidden on the right.
    EXPECT_EQ(strip.HiddenRight(), 3 * CPhotoBrowser::kStep);
    strip.MoveRight();
    strip.MoveRight();
    // Two steps hidden on the left, two shown, one hidden on the right. After the move back it is
    // one on the left and two on the right.
    EXPECT_EQ(strip.HiddenLeft(), 2 * CPhotoBrowser::kStep);
    strip.MoveLeft();
    EXPECT_EQ(strip.HiddenLeft(), CPhotoBrowser::kStep);
    // Wider, the strip shows everything it can, taking from the right first.
    strip.resize(54 + 4 * CPhotoBrowser::kStep + 10, 43);
    EXPECT_EQ(strip.HiddenLeft(), CPhotoBrowser::kStep - 10);
    EXPECT_EQ(strip.HiddenRight(), 0);
    // Less than a whole step is hidden on the left, so the move stops at the start of the content
    // instead of going past it.
    strip.MoveLeft();
    EXPECT_EQ(strip.HiddenLeft(), 0);
    EXPECT_EQ(strip.HiddenRight(), CPhotoBrowser::kStep - 10);
    EXPECT_EQ(strip.height(), 43);
}

TEST_P(WidgetTest, PhotoCaptionWindowIsShapedToItsPictureAndText) {
    CTransparentLabel caption;
    caption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption.setText(QStringLiteral("Cam"));
    caption.resize(120, 24);
    caption.show();
    // The mask is the window's shape: pixels outside it are neither painted nor hit by the mouse.
    const QRegion shape = caption.mask();
    EXPECT_TRUE(shape.contains(QPoint(10, 10)));                                    // the picture
    EXPECT_FALSE(shape.contains(QPoint(32, 2)));                                    // between picture and text
    EXPECT_TRUE(shape.intersects(QRect(CTransparentLabel::kTextLeft, 0, 40, 24)));  // the text
    // Measured with the label's own font, so the limit holds whichever font is installed.
    const int textEnd = CTransparentLabel::kTextLeft + caption.fontMetrics().horizontalAdvance(caption.text());
    // If the text reached the right edge, the rectangle checked next would be empty and could
    // intersect nothing, and the check would prove nothing.
    ASSERT_LT(textEnd + 2, 120);
    EXPECT_FALSE(shape.intersects(QRect(textEnd + 2, 0, 120 - textEnd - 2, 24)));  // past the text
}

// Clicks the link of a notice's view where it is drawn.
inline void ClickNoticeLink(QTextBrowser* view) {
    // Position 1 lies behind the first character, so the link has to begin at the start of the
    // text. cursorRect is in viewport coordinates, the same as the click.
    QTextCursor onLink(view->document());
    onLink.setPosition(1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(onLink).center());
}

// A click on a notice's link opens exactly the folder named, whatever
// characters the name holds.
TEST_P(WidgetTest, NoticeLinkClickOpensExactlyItsFolder) {
    // Collects the file addresses the notices open, so the test can compare them and no file
    // manager starts.
    UrlCatcher desktop(QStringLiteral("file"));
    // The notices appear at the bottom right of the screen; the pointer is parked in the opposite
    // corner, away from them.
    QCursor::setPos(QPoint(0, 0));
    // Each name holds characters with a meaning in addresses or markup: "#" begins a fragment, "?"
    // a query, "%25" is the escape of "%", and "<&>" looks like a tag and an entity. A name put
    // into the link unescaped would come back cut short or changed, such as "100% done" for
    // "100%25 done".
    const char* folders[] = {"/data/Yard #2", "/data/100%25 done", "/data/<&>", "/data/a?b=c"};
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        const QString path = QString::fromUtf8(folder) + QStringLiteral("/Gate_01.jpg");
        // Emptied before each click, so the size of 1 counts that click alone.
        desktop.opened.clear();
        CInformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, true);
        ClickNoticeLink(CInformationDlg::SharedNotice()->TextView());
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(desktop.opened.front().toLocalFile().toStdString(), folder);

        desktop.opened.clear();
        // The second kind of notice builds its own link and has to pass the same names.
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, nullptr);
        ClickNoticeLink(CSnapshotInfoWnd::SharedNotice()->TextView());
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(desktop.opened.front().toLocalFile().toStdString(), folder);
    }
}

// The program's provider over a fresh database.
class ProgramProviderTest : public DBFixture {
protected:
    // The database has to be set up before the user manager starts on it. The provider is
    // exchanged last, and TearDown undoes the steps in reverse.
    void SetUp() override {
        DBFixture::SetUp();
        ZUL_Clock_SetManual(1700000000000LL);
        Users()->InitUserMgr();
        // Get returns a const reference while Install takes a plain pointer, hence the cast; it is
        // needed only to put the same provider back.
        m_previous = const_cast<Kelo7310::CVariantProvider*>(&Kelo7310::CVariantProvider::Get());
        Kelo7310::CVariantProvider::Install(&m_provider);
    }
    void TearDown() override {
        // m_provider is a member of the fixture, so it must be uninstalled before the fixture is
        // destroyed or the library would keep a dangling pointer.
        Kelo7310::CVariantProvider::Install(m_previous);
        Users()->UninitUserMgr();
        ZUL_Clock_UseReal();
        DBFixture::TearDown();
    }
    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }

    // Rows() fills this by position, so the fields have to stay in the order of the columns in its
    // query.
    struct Row {
        int device, group, stream, type, user, snapshot, snapshotFile, clip, clipFile;
        std::string content;
    };
    static std::vector<Row> Rows() {
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute(
            "SELECT DeviceLSH, GroupLSH, StreamLSH, LogType, CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, "
            "ClipFileLSH, Content FROM TLog_Operation ORDER BY LSH",
            rs);
        std::vector<Row> rows;
        for (; !rs.m_bEOF; rs.Next()) {
            rows.push_back({rs.GetInt(0), rs.GetInt(1), rs.GetInt(2), rs.GetInt(3), rs.GetInt(4), rs.GetInt(5),
                            rs.GetInt(6), rs.GetInt(7), rs.GetInt(8), rs.GetString(9)});
        }
        return rows;
    }

    CProgramProvider m_provider;
    Kelo7310::CVariantProvider* m_previous = nullptr;
};

TEST_F(ProgramProviderTest, SnapshotPreviewLogRowNamesTheLoggedInUserOrNone) {
    SnapshotFiles files;
    Kelo7310::CLocalLogMgr* logs = Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance();
    // Created on the heap, because the dialog is disposed of through close() and the deferred
    // deletion at the end of the test.
    auto* dialog = new SnapShotDialog(nullptr);
    dialog->show();
    // No user is registered yet, so this preview has to be logged with -1 as its user.
    dialog->SetSnapFile(files.Path("small.png"));
    ASSERT_NE(Users()->RegisterSuperAdmin("root", "rootpw"), nullptr);
    Kelo7310::tagUserData root;
    // Registering the super user has also logged him in; his key is what the second row has to
    // carry.
    ASSERT_TRUE(Users()->GetCurrentUserData(root));
    dialog->SetSnapFile(files.Path("third.png"));
    dialog->SetSnapFile(files.Path("notes.png"));
    dialog->close();
    logs->ExecuteCmd();
    const std::vector<Row> rows = Rows();
    // Three files were set but two rows are expected: the last one, "notes.png", leaves none.
    ASSERT_EQ(rows.size(), 2u);
    // One entry per row in the order the previews happened; the query sorts by key so that the
    // indexes match.
    const int users[] = {-1, static_cast<int>(root.LSH)};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        EXPECT_EQ(row.type, 900);
        EXPECT_EQ(row.device, -1);
        EXPECT_EQ(row.group, -1);
        EXPECT_EQ(row.stream, -1);
        EXPECT_EQ(row.user, users[i]);
        EXPECT_EQ(row.snapshot, 0);
        EXPECT_EQ(row.snapshotFile, -1);
        EXPECT_EQ(row.clip, 0);
        EXPECT_EQ(row.clipFile, -1);
        EXPECT_EQ(row.content, "Preview Snapshot File");
    }
    // Deferred deletions wait for an event loop, which the test does not run. Sending them here
    // lets them happen while the provider and the managers are still in place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ProgramProviderTest, VolumePopupStartsAtTheSoundControllersVolume) {
    // Read from the shared controller before the button exists, so the button cannot have
    // influenced the value. The expectations below also need the controller to be at its initial
    // volume, as no test value is set here.
    const unsigned short shared = Kelo7310::CSingleton<Kelo7310::CSoundControler>::Instance()->GetVolume();
    EXPECT_EQ(m_provider.GetSoundVolume(), std::optional<unsigned short>(shared));
    CVolumeButton button(nullptr);
    button.resize(31, 24);
    button.show();
    // The press opens the popup, and with it the button takes over the provider's volume.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // 0x7FFF is 32767, half of what an unsigned short can hold. The controller is checked against
    // the same number, so a value both places merely share by being zero would not pass.
    EXPECT_EQ(button.GetVolumeValue(), 0x7FFF);
    EXPECT_EQ(shared, 0x7FFF);
    button.Popup()->hide();
}

TEST(WidgetTimerExitTest, ATimerOfAnObjectMadeBeforeTheTimerListLeavesItAtExit) {
    // What lives until exit is destroyed after every function-local static
    // made later than it: a singleton's widget whose timer runs at exit must
    // still find the list of stepped timers. Only a fresh process has no
    // list yet; the sanitizers report a list already gone.
    if (qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        EXPECT_EQ(0, kelotest::RunThisTestProgram(
                         "WidgetTimerExitTest.ATimerOfAnObjectMadeBeforeTheTimerListLeavesItAtExit", {}));
        return;
    }
    struct Holder {
        std::unique_ptr<CWidgetTimer> timer;
    };
    // Constructed before the first timer is created, so it is destroyed after anything that
    // creation sets up in static storage. Moving it below the call to Create would reverse the
    // order and miss the case.
    static Holder holder;
    ZUL_Clock_SetManual(1700000000000LL);
    holder.timer.reset(CTimerFactory::Create(nullptr));
    holder.timer->Start(1000);
    // The clock moves by exactly one interval, so the timer comes due once.
    CTimerFactory::AdvanceClock(1000);
    // The timer repeats and is still running when the test returns; its removal from the list
    // happens when `holder` is destroyed at the child's exit, and a crash there shows in the exit
    // code.
    EXPECT_TRUE(holder.timer->IsActive());
}

}  // namespace kelotest
