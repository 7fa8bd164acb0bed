// The page tree of the configuration windows over a fixture page-list file,
// and the page lists the library ships.
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ProcessFolder.h"
#include "CConfigTreeModel.h"
#include "CConfigTreeView.h"
#include "CutTexts.h"
#include "GetCurExeDir.h"
#include "Public/ProgramFont.h"
#include "TestDir.h"

namespace kelotest {
namespace {

using YKConfig::CConfigTreeView;
using YKConfig::CMainTreeView;

// Kind 0 only. Visibility texts: " 1 " shows, "true" and "" hide; a hidden
// group hides its pages; the second group 16 lends its page to the first.
const char kPageLists[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<TreeView>
 <DeviceDisPlayLists>
  <Level1Node><DisplayName>System</DisplayName><Visible>1</Visible><ID>0</ID>
   <Level2Node><DisplayName>DeviceInfo</DisplayName><Visible>1</Visible><ID>0</ID></Level2Node>
   <Level2Node><DisplayName>General</DisplayName><Visible> 1 </Visible><ID>1</ID></Level2Node>
   <Level2Node><DisplayName>Time</DisplayName><Visible>true</Visible><ID>2</ID></Level2Node>
   <Level2Node><DisplayName>Log</DisplayName><Visible></Visible><ID>6</ID></Level2Node>
   <Level2Node><DisplayName>Maintenance</DisplayName><Visible>1</Visible><ID>3</ID></Level2Node>
   <Level2Node><DisplayName>Service</DisplayName><Visible>1</Visible><ID>5</ID></Level2Node>
  </Level1Node>
  <!-- a comment is no group -->
  <Level1Node><DisplayName>Network</DisplayName><Visible>1</Visible><ID>1</ID>
   <Level2Node><DisplayName>NFS</DisplayName><Visible>1</Visible><ID>0</ID></Level2Node>
   <Level2Node><DisplayName>nfs</DisplayName><Visible>1</Visible><ID>1</ID></Level2Node>
  </Level1Node>
  <Level1Node><DisplayName>Event</DisplayName><Visible>0</Visible><ID>2</ID>
   <Level2Node><DisplayName>Motion</DisplayName><Visible>1</Visible><ID>0</ID></Level2Node>
  </Level1Node>
  <Level1Node><DisplayName>Storage</DisplayName><Visible>1</Visible><ID>6</ID>
   <Level2Node><DisplayName>NFS</DisplayName><Visible>1</Visible><ID>1</ID></Level2Node>
  </Level1Node>
  <Level1Node><DisplayName>ATM</DisplayName><Visible>1</Visible><ID>14</ID></Level1Node>
  <Group><DisplayName>Image</DisplayName><Visible>1</Visible><ID>16</ID>
   <Level2Node><DisplayName>Display</DisplayName><Visible>1</Visible><ID>4</ID></Level2Node>
   <Level2Node><DisplayName>Zero Channel</DisplayName><Visible>1</Visible><ID>5</ID></Level2Node>
  </Group>
  <Level1Node><DisplayName>Other</DisplayName><Visible>1</Visible><ID>16</ID>
   <Level2Node><DisplayName>Setting</DisplayName><Visible>1</Visible><ID>7</ID></Level2Node>
  </Level1Node>
 </DeviceDisPlayLists>
</TreeView>
)";

// The fixture list after loading. System loses Time, whose visibility is "true", and Log, whose
// visibility is empty. Event is hidden and takes Motion with it. NFS is a known key and reads NAS,
// while nfs is none and stays. Setting sits in the file under Other, the second group 16, but is
// shown under Image, the first, which leaves Other without pages.
const char kLoaded[] =
    "System[Device Information,General,Maintenance,Service] Network[NAS,nfs] Storage[NAS] ATM "
    "Image[Display,Zero Channel,Setting] Other";

// The tree as shown: "group[page,page] group ...".
std::string Shown(const QAbstractItemModel& model) {
    std::string text;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex group = model.index(row, 0);
        text += (row > 0 ? " " : "") + group.data().toString().toStdString();
        // Counted once per group: one without pages gets no brackets, so "ATM" and "ATM[...]" tell
        // an empty group from a filled one.
        const int pages = model.rowCount(group);
        for (int page = 0; page < pages; ++page) {
            text += (page == 0 ? "[" : ",") + model.index(page, 0, group).data().toString().toStdString();
        }
        text += pages > 0 ? "]" : "";
    }
    return text;
}

using Click = std::pair<int, int>;

// Turns the recorded signals into pairs of (page, group), or (group, -1) for a group without
// pages. Order and repeats are kept, so comparing with a list of one pair also proves that the
// signal came only once.
std::vector<Click> Clicks(const QSignalSpy& spy) {
    std::vector<Click> clicks;
    for (const QList<QVariant>& args : spy) {
        clicks.emplace_back(args.at(0).toInt(), args.at(1).toInt());
    }
    return clicks;
}

// Gives each test a view over the fixture list and a spy on the view's one report,
// TreeItemClicked. The view starts empty: a test loads a list with SetConfigTreeType, which itself
// selects a page and reports it, so tests that look at later reports clear the spy first.
class PageTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteFileBytes(m_dir.File("TreeView.XML"), kPageLists));
        // The folder matters only while the view is constructed, as that is when it settles which
        // page list it uses. It can be set back at once, and the later loads still show the
        // fixture's list.
        YKConfig::SetCurExeDir(m_dir.Path());
        m_view = std::make_unique<CConfigTreeView>();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        m_clicks = std::make_unique<QSignalSpy>(m_view.get(), &CConfigTreeView::TreeItemClicked);
    }

    std::string CurrentText() const { return m_view->currentIndex().data().toString().toStdString(); }
    // Takes positions among the rows shown, not ids: hidden rows are not counted, so Row(3) is
    // ATM, whose id is 14, and Row(0, 2) is Maintenance, whose id is 3. Without a page it gives
    // the heading.
    QModelIndex Row(int group, int page = -1) const {
        const QModelIndex heading = m_view->model()->index(group, 0);
        return page < 0 ? heading : m_view->model()->index(page, 0, heading);
    }

    // Members are destroyed in reverse order: the spy goes before the view it watches, and the
    // view before the folder that holds its list.
    TestDir m_dir;
    std::unique_ptr<CConfigTreeView> m_view;
    std::unique_ptr<QSignalSpy> m_clicks;
};

TEST_F(PageTreeTest, ALoadShowsTheVisibleRowsAndSelectsTheFirstPageOnce) {
    EXPECT_EQ(m_view->model()->rowCount(), 0) << "empty until a window kind is set";
    ASSERT_TRUE(m_view->SetConfigTreeType(0));
    EXPECT_EQ(Shown(*m_view->model()), kLoaded);
    // Page 0 of group 0, reported once although the load both fills the tree and selects a row.
    EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{0, 0}}));
    EXPECT_EQ(CurrentText(), "Device Information");
    EXPECT_TRUE(m_view->isExpanded(Row(0)));
    // Only the group of the selected page is opened by a load.
    for (int group = 1; group < m_view->model()->rowCount(); ++group) {
        EXPECT_FALSE(m_view->isExpanded(Row(group))) << group;
    }
    // The ids the windows switch pages by, and the names' tooltips.
    EXPECT_EQ(Row(4, 2).data(Qt::UserRole).toInt(), 7);
    EXPECT_EQ(Row(4, 2).sibling(2, 1).data(Qt::UserRole).toInt(), 16);
    EXPECT_EQ(Row(0).sibling(0, 1).data(Qt::UserRole).toInt(), -1);
    for (const QModelIndex& row : {Row(0), Row(0, 0), Row(1, 0), Row(1, 1), Row(5)}) {
        EXPECT_EQ(row.data(Qt::ToolTipRole), row.data(Qt::DisplayRole));
    }

    // Kinds without a list: an empty tree that reports (0, 0).
    for (int kind : {4, 9, -1}) {
        // The load before this one has reported too, so without clearing there would be more than
        // one pair.
        m_clicks->clear();
        ASSERT_TRUE(m_view->SetConfigTreeType(kind));
        EXPECT_EQ(m_view->model()->rowCount(), 0);
        EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{0, 0}})) << kind;
    }
    // A list the file does not hold.
    m_clicks->clear();
    // Kind 6 does have a list name, but the fixture file holds only the list of kind 0. The
    // outcome is that of a kind without a list.
    ASSERT_TRUE(m_view->SetConfigTreeType(6));
    EXPECT_EQ(m_view->model()->rowCount(), 0);
    EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{0, 0}}));
}

TEST_F(PageTreeTest, TrimmingByIds) {
    // Calls address a row as (page id, group id), or (group id, -1) for a whole group: (5, 0) is
    // Service under System, and (1, -1) is Network.
    const struct {
        const char* what;
        std::function<bool(CConfigTreeView&)> call;
        // Hiding answers true even when nothing matched. Keeping answers true only when a page is
        // left to show: ATM stays in view but has no pages, so the answer is false, and so it is
        // for System when the page asked for is missing. Renaming fails only for an unknown group.
        bool result;
        // Hiding a group's last page takes the heading along, as Storage shows. Keeping an unknown
        // page leaves its group's bare heading, and keeping an unknown group leaves an empty tree.
        const char* shown;
    } cases[] = {
        {"hide a page", [](CConfigTreeView& v) { return v.HideTreeItemByID(5, 0); }, true,
         "System[Device Information,General,Maintenance] Network[NAS,nfs] Storage[NAS] ATM "
         "Image[Display,Zero Channel,Setting] Other"},
        {"hide a group's last page", [](CConfigTreeView& v) { return v.HideTreeItemByID(1, 6); }, true,
         "System[Device Information,General,Maintenance,Service] Network[NAS,nfs] ATM "
         "Image[Display,Zero Channel,Setting] Other"},
        {"hide a group", [](CConfigTreeView& v) { return v.HideTreeItemByID(1, -1); }, true,
         "System[Device Information,General,Maintenance,Service] Storage[NAS] ATM "
         "Image[Display,Zero Channel,Setting] Other"},
        {"hide what is not there",
         [](CConfigTreeView& v) {
             // The && goes on to the next call only after a true answer, so a true result proves
             // that all three ran: a missing page, a page in a missing group, and a missing group.
             return v.HideTreeItemByID(9, 0) && v.HideTreeItemByID(0, 99) && v.HideTreeItemByID(99, -1);
         },
         true, kLoaded},
        {"keep one page", [](CConfigTreeView& v) { return v.ShowOnlyOneItem(3, 0); }, true, "System[Maintenance]"},
        {"keep one group", [](CConfigTreeView& v) { return v.ShowOnlyOneItem(1, -1); }, true, "Network[NAS,nfs]"},
        {"keep both groups of an id", [](CConfigTreeView& v) { return v.ShowOnlyOneItem(16, -1); }, true,
         "Image[Display,Zero Channel,Setting] Other"},
        {"keep a group without pages", [](CConfigTreeView& v) { return v.ShowOnlyOneItem(14, -1); }, false, "ATM"},
        {"keep a page that is not there", [](CConfigTreeView& v) { return v.ShowOnlyOneItem(9, 0); }, false, "System"},
        {"keep a group that is not there", [](CConfigTreeView& v) { return v.ShowOnlyOneItem(42, -1); }, false, ""},
        {"rename a page",
         [](CConfigTreeView& v) { return v.ChangeTreeItemNameByID(5, 0, QStringLiteral("PTZ Settings")); }, true,
         "System[Device Information,General,Maintenance,PTZ Settings] Network[NAS,nfs] Storage[NAS] ATM "
         "Image[Display,Zero Channel,Setting] Other"},
        {"rename a group", [](CConfigTreeView& v) { return v.ChangeTreeItemNameByID(1, -1, QStringLiteral("NFS")); },
         true,
         "System[Device Information,General,Maintenance,Service] NFS[NAS,nfs] Storage[NAS] ATM "
         "Image[Display,Zero Channel,Setting] Other"},
        {"rename a page that is not there",
         [](CConfigTreeView& v) { return v.ChangeTreeItemNameByID(9, 0, QStringLiteral("x")); }, true, kLoaded},
        {"rename in a group that is not there",
         [](CConfigTreeView& v) { return v.ChangeTreeItemNameByID(0, 99, QStringLiteral("x")); }, false, kLoaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads again before each case, which undoes the hiding and renaming of the one before, so
        // the cases do not depend on their order.
        m_view->SetConfigTreeType(0);
        EXPECT_EQ(c.call(*m_view), c.result);
        EXPECT_EQ(Shown(*m_view->model()), c.shown);
    }
    // A rename is shown as given, its tooltip kept; a reload brings back the
    // file's names and an earlier trimming.
    m_view->SetConfigTreeType(0);
    m_view->ChangeTreeItemNameByID(5, 0, QStringLiteral("PTZ Settings"));
    // Row 3 of System is Service, as Time and Log are hidden. Only the displayed text was changed
    // by the rename.
    EXPECT_EQ(Row(0, 3).data(Qt::ToolTipRole).toString(), QStringLiteral("Service"));
    m_view->HideTreeItemByID(1, -1);
    m_view->SetConfigTreeType(0);
    EXPECT_EQ(Shown(*m_view->model()), kLoaded);
}

TEST_F(PageTreeTest, KeepingReportsTheFirstPageKept) {
    m_view->SetConfigTreeType(0);
    m_clicks->clear();
    // Page 1 of group 6 is Storage's only page. Keeping it selects it, and its own ids are
    // reported.
    EXPECT_TRUE(m_view->ShowOnlyOneItem(1, 6));
    EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{1, 6}}));
    m_clicks->clear();
    EXPECT_FALSE(m_view->ShowOnlyOneItem(42, -1));
    // Nothing is left to select, so the report is the (0, 0) of an empty tree, not the ids that
    // were asked for.
    EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{0, 0}}));
}

TEST_F(PageTreeTest, NamesPassLeavesWhatIsNoKey) {
    m_view->SetConfigTreeType(0);
    const struct {
        const char* set;
        const char* shown;
    } cases[] = {{"NFS", "NAS"},       {"nfs", "nfs"},
                 {"NFS ", "NFS "},     {"DeviceInfo", "Device Information"},
                 {"Motion", "Motion"}, {"Geräteinformationen", "Geräteinformationen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Ids 1 and 1 are the page "nfs" under Network. A rename leaves the ids alone, so each
        // round finds the same row whatever it was called before.
        ASSERT_TRUE(m_view->ChangeTreeItemNameByID(1, 1, QString::fromUtf8(c.set)));
        // The rename alone shows the text as given. The reset runs the names pass, which swaps a
        // text that is exactly a key for its display name, so "NFS" becomes "NAS" but "NFS " with
        // its trailing space stays.
        m_view->reset();
        EXPECT_EQ(Row(1, 1).data().toString(), QString::fromUtf8(c.shown));
        // The pass writes the tooltip along with the name, unlike a rename, which leaves the old
        // tooltip.
        EXPECT_EQ(Row(1, 1).data(Qt::ToolTipRole).toString(), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(CMainTreeView::DefaultNameCount(), 106);
}

TEST_F(PageTreeTest, MouseAndKeysReportEachNewPageOnce) {
    // The view needs a size and must be shown before rows are clicked, since the clicks are aimed
    // at the rectangles its layout gives them.
    m_view->resize(240, 480);
    m_view->show();
    m_view->SetConfigTreeType(0);
    const auto click = [this](const QModelIndex& row) {
        // Cleared first, so that the lambda returns only what this one click reported.
        m_clicks->clear();
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, m_view->visualRect(row).center());
        return Clicks(*m_clicks);
    };
    EXPECT_TRUE(click(Row(0, 0)).empty()) << "the selected page";
    EXPECT_TRUE(click(Row(0)).empty()) << "the heading of the open group whose first page is selected";
    // The third page shown under System is Maintenance, so the report has its id 3 and not its
    // position 2.
    EXPECT_EQ(click(Row(0, 2)), (std::vector<Click>{{3, 0}}));
    EXPECT_EQ(click(Row(1)), (std::vector<Click>{{0, 1}})) << "another heading: its first page";
    EXPECT_EQ(CurrentText(), "NAS");
    // A group without pages has none to fall back on, so it is reported itself, with -1 in the
    // second place.
    EXPECT_EQ(click(Row(3)), (std::vector<Click>{{14, -1}})) << "a group without pages";

    // Network must be open for its pages to be reached with the keys. Selecting its first page may
    // report as well, so the spy is cleared after it and before the first key.
    m_view->setExpanded(Row(1), true);
    m_view->setCurrentIndex(Row(1, 0));
    m_clicks->clear();
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    // The heading passes the selection back to its first page. That page is already the current
    // one, so nothing new is reported.
    EXPECT_TRUE(Clicks(*m_clicks).empty()) << "up onto the heading returns to its page";
    EXPECT_EQ(m_view->currentIndex(), Row(1, 0));
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    // The spy was not cleared between the keys, so this one pair also confirms that Up added
    // nothing.
    EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{1, 1}}));
}

TEST_F(PageTreeTest, AutoCollapseLeavesOnlyThePathOpen) {
    m_view->resize(240, 480);
    m_view->show();
    m_view->SetConfigTreeType(0);
    m_view->SetAutoCollapse(1);
    // System is open from the load, so with Image opened by hand two groups are open before the
    // click.
    m_view->setExpanded(Row(4), true);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, m_view->visualRect(Row(4, 1)).center());
    // Zero Channel is page 5 of group 16. Only the last report is compared, because the one from
    // the load is still in the spy.
    EXPECT_EQ(Clicks(*m_clicks).back(), (Click{5, 16}));
    EXPECT_TRUE(m_view->isExpanded(Row(4)));
    EXPECT_FALSE(m_view->isExpanded(Row(0)));
}

// At the windows' fixed width a page name can be wider than the tree: it is
// never elided, the tree scrolls sideways to it, and the column is never
// narrower than the tree, so the selection still fills the row. Renamed and
// collapsed rows fit the column again.
TEST_F(PageTreeTest, NamesWiderThanTheTreeStayWholeAndTheTreeScrollsToThem) {
    const QFont before = QApplication::font();
    // Whether a name fits depends on the font, so the widths are measured in the program's own. It
    // is set for the whole application and is put back at the end of the test.
    QApplication::setFont(KeloProgramFont());
    m_view->resize(145, 480);
    m_view->show();
    m_view->SetConfigTreeType(0);
    QApplication::processEvents();
    // A row fits when the space it has is at least the width its text asks for.
    const auto fits = [this](const QModelIndex& row) {
        return m_view->visualRect(row).width() >= m_view->sizeHintForIndex(row).width();
    };
    const QString longName = QStringLiteral("Electronic Image Stabilization of the Dome");
    struct SStep {
        const char* name;
        std::function<void()> change;
        bool scrolls;
    };
    // The steps build on one another in one tree. The fixture's names are already wider than a
    // tree of 145 before any rename, so the first step scrolls with nothing changed.
    const std::vector<SStep> steps = {
        {"loaded", [] {}, true},
        {"a page renamed longer", [&] { m_view->ChangeTreeItemNameByID(1, 0, longName); }, true},
        {"its group collapsed, short names only",
         [&] {
             // Both changes are needed to lose the scroll bar: the long name has to go, and
             // System's other page names have to be out of view, as the first step scrolled with
             // those alone.
             m_view->collapse(Row(0));
             m_view->ChangeTreeItemNameByID(1, 0, QStringLiteral("General"));
         },
         false},
    };
    for (const SStep& step : steps) {
        step.change();
        // Lets pending events run, so that what is measured is the finished layout after the
        // change.
        QApplication::processEvents();
        EXPECT_GE(m_view->header()->sectionSize(0), m_view->viewport()->width()) << step.name;
        // indexBelow walks the rows in view, going down into open groups and past the pages of
        // closed ones, which have no rectangle to measure.
        for (QModelIndex row = m_view->model()->index(0, 0); row.isValid(); row = m_view->indexBelow(row)) {
            EXPECT_TRUE(fits(row)) << step.name << ": " << row.data().toString().toStdString();
        }
        // The bar's maximum is above 0 only when the column is wider than the viewport.
        EXPECT_EQ(step.scrolls, m_view->horizontalScrollBar()->maximum() > 0) << step.name;
        EXPECT_TRUE(FindCutTexts(m_view.get()).empty())
            << step.name << DescribeCutTexts(FindCutTexts(m_view.get())).toStdString();
    }
    // A click on what shows of a long name picks its page.
    m_view->expand(Row(0));
    m_view->ChangeTreeItemNameByID(1, 0, longName);
    QApplication::processEvents();
    m_clicks->clear();
    // The middle of the whole row can lie outside the viewport: a row 300 wide has it at 150,
    // beyond a width of 145. Cutting the rectangle to the viewport first keeps the click on the
    // visible part.
    const QRect shown = m_view->visualRect(Row(0, 1)).intersected(m_view->viewport()->rect());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, shown.center());
    EXPECT_EQ(Clicks(*m_clicks), (std::vector<Click>{{1, 0}}));
    // Where the pointer rests on a name shown in part the whole name is
    // told; a name shown whole needs no tip.
    const auto tipAt = [this](const QModelIndex& row) {
        const QPoint at = m_view->visualRect(row).intersected(m_view->viewport()->rect()).center();
        // The help event is sent directly, which spares the wait for a resting pointer. It carries
        // the place twice, in the viewport's coordinates and in the screen's.
        QHelpEvent help(QEvent::ToolTip, at, m_view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_view->viewport(), &help);
        return QToolTip::text();
    };
    // The row that needs no tip is asked first, while none is up: QToolTip::text() tells the tip
    // in view for the whole application, not for one row.
    EXPECT_TRUE(tipAt(Row(0)).isEmpty()) << tipAt(Row(0)).toStdString();
    EXPECT_EQ(longName, tipAt(Row(0, 1)));
    QApplication::setFont(before);
}

TEST_F(PageTreeTest, LoadingAnimationCoversTheTree) {
    // The label is there from construction, before a list is loaded, with its animation already
    // running though it is hidden.
    QLabel* label = m_view->LoadingLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->movie(), nullptr);
    EXPECT_TRUE(label->movie()->isValid()) << "Qt's GIF plug-in reads the animation";
    EXPECT_EQ(label->movie()->state(), QMovie::Running);
    EXPECT_TRUE(label->isHidden());
    m_view->resize(180, 320);
    m_view->show();
    // The label follows the view's size, so it covers the whole tree once it is shown.
    EXPECT_EQ(label->size(), QSize(180, 320));
    m_view->StartWaitStatus();
    // A child is visible only while its parent is shown as well, so this check relies on the
    // show() above. isHidden looks at the label's own state and needs no shown parent.
    EXPECT_TRUE(label->isVisible());
    m_view->EndWaitStatus();
    EXPECT_TRUE(label->isHidden());
}

TEST_F(PageTreeTest, WithoutAFileBesideTheApplicationTheWorkingDirectorysServes) {
    TestDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(m_dir.Path())));
    // This folder is empty, so the list can only come from the working directory, which for now is
    // the fixture's folder.
    YKConfig::SetCurExeDir(elsewhere.Path());
    CConfigTreeView view;
    YKConfig::SetCurExeDir(kelotest::ProcessFolder());
    // The working directory is put back before the list is loaded. That the load still works shows
    // that the file was settled during construction.
    QDir::setCurrent(before);
    view.SetConfigTreeType(0);
    EXPECT_EQ(Shown(*view.model()), kLoaded);

    YKConfig::SetCurExeDir(elsewhere.Path());
    // Now neither place has a list. This relies on the directory the tests are run from holding no
    // TreeView.XML. The view is still usable and acts as for a kind without a list.
    CConfigTreeView none;
    YKConfig::SetCurExeDir(kelotest::ProcessFolder());
    QSignalSpy clicks(&none, &CConfigTreeView::TreeItemClicked);
    none.SetConfigTreeType(0);
    EXPECT_EQ(none.model()->rowCount(), 0);
    EXPECT_EQ(Clicks(clicks), (std::vector<Click>{{0, 0}}));
}

// The lists the library ships: every window kind's, with the ids its window
// switches pages by and names the page-name table knows, or, for the pages
// of the device, alarm panel configuration and decoder windows that the
// table has no name for, shown as written.
TEST(ShippedPageListsTest, EveryKindHasAListOfKnownNamesAndUniqueIds) {
    QFile file(QStringLiteral(KELO_SHIPPED_PAGE_LISTS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    QSet<QString> keys;
    // Collects the table's keys, not its display names, as the lists are written in keys: a list
    // says "NFS" where the tree shows "NAS".
    for (int i = 0; i < CMainTreeView::DefaultNameCount(); ++i) {
        keys.insert(CMainTreeView::DefaultNameKey(i));
    }
    const QSet<QString> asWritten = {"RS232", "RS485", "DDNS",  "PPPoE", "SNMP", "FTP", "Wi-Fi", "Bonjour",
                                     "QoS",   "SOCKS", "HTTPS", "VQD",   "ROI",  "CMS", "LED"};
    for (const QString& name : asWritten) {
        // The table must return each of these unchanged. One that gained an entry with other words
        // would no longer be shown as written and fails here.
        EXPECT_EQ(name, CMainTreeView::GetDefaultName(name)) << name.toStdString();
    }
    // Groups and pages the windows open by id.
    const struct {
        int kind;
        // In the first row {5, 16} is page 5 of group 16, while {14, -1} asks only that group 14
        // is there, with or without pages.
        std::vector<Click> needed;  // (page, group), or (group, -1)
    } kinds[] = {
        {0, {{0, 0}, {1, 0}, {5, 16}, {14, -1}, {17, -1}, {16, 15}, {1, 6}, {0, 1},  {7, 2},  {4, 0}, {5, 0},
             {1, 1}, {2, 1}, {3, 1},  {4, 1},   {6, 1},   {8, 1},   {9, 1}, {10, 1}, {11, 1}, {9, 2}, {6, 16}}},
        {1, {{0, 0}, {0, 1}, {0, 3}, {0, 6}, {3, 0}, {4, 0}, {1, 1}, {2, 1}, {9, 1}, {2, 5}}},
        {2, {{0, 0}, {6, 0}}},
        {3, {{0, 0}, {4, 0}}},
        {5, {{0, 0}, {4, 0}, {5, 0}, {8, 0}, {1, 1}, {2, 1}, {1, 2}}},
        {6, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {7, {{0, 0}, {5, 0}, {0, 1}, {2, 1}, {0, 2}}},
        {8, {{0, 0}, {1, 0}, {0, 1}, {0, 2}}},
    };
    for (const auto& kind : kinds) {
        const QString listName = YKConfig::CConfigTreeModel::GetNodeNameByType(kind.kind);
        SCOPED_TRACE(listName.toStdString());
        // For a name the file lacks, at(0) gives a null node, which stays null as an element, so
        // the assert below reports the missing list.
        const QDomElement list = document.elementsByTagName(listName).at(0).toElement();
        ASSERT_FALSE(list.isNull());
        // Groups and pages share this set: a group goes in as (id, -1) and a page as (page id,
        // group id), the same form the needed pairs have, so one lookup serves both.
        QSet<Click> present;
        QSet<int> groups;
        // Taken without a tag name, so each child element counts as a group whatever it is called,
        // and comments are passed over.
        for (QDomElement group = list.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
            const int groupId = group.firstChildElement(QStringLiteral("ID")).text().toInt();
            // Stricter than the tree needs, which merges two groups of one id as the fixture
            // shows. In the shipped lists an id stands for one group.
            EXPECT_FALSE(groups.contains(groupId)) << "group " << groupId;
            groups.insert(groupId);
            present.insert({groupId, -1});
            EXPECT_TRUE(keys.contains(group.firstChildElement(QStringLiteral("DisplayName")).text()));
            // Made anew for each group, since page ids need to differ only within their group:
            // page 0 exists in several of them.
            QSet<int> pages;
            const QDomNodeList level2 = group.elementsByTagName(QStringLiteral("Level2Node"));
            for (int i = 0; i < level2.count(); ++i) {
                const QDomElement page = level2.at(i).toElement();
                const int pageId = page.firstChildElement(QStringLiteral("ID")).text().toInt();
                EXPECT_FALSE(pages.contains(pageId)) << "page " << pageId << " of group " << groupId;
                pages.insert(pageId);
                present.insert({pageId, groupId});
                const QString name = page.firstChildElement(QStringLiteral("DisplayName")).text();
                // Only these three kinds may use a name from asWritten. In the others a page name
                // must be a key of the table, as a group name must in each kind.
                const bool writtenKind = kind.kind == 0 || kind.kind == 1 || kind.kind == 5;
                EXPECT_TRUE(keys.contains(name) || (writtenKind && asWritten.contains(name))) << name.toStdString();
                // The text must be exactly "1", without the spaces the tree would accept. Shipped
                // pages are thus all visible, and a window that lacks one has to hide it by id.
                EXPECT_EQ(page.firstChildElement(QStringLiteral("Visible")).text(), QStringLiteral("1"));
            }
        }
        for (const Click& needed : kind.needed) {
            // Extra pages in a list are accepted; only a missing one fails, and the message gives
            // its pair.
            EXPECT_TRUE(present.contains(needed)) << needed.first << ", " << needed.second;
        }
    }
}

}  // namespace
}  // namespace kelotest
