/*
 * Checks the process-wide page registry: which type numbers get a page, what the table holds for
 * them, and how a page ends up as a tab. Types are plain integers while InitAView counts table
 * rows, so the two must not be mixed. The fixture empties the registry and the window records
 * around each case. A case that needs a window has to ask for the main frame first, as ShowView
 * otherwise has nowhere to put a tab.
 */
#include "PageFixture.h"

#include "CBaseFrame.h"
#include "Frame/CTabScene.h"
#include "MainView/CMainViewMulit.h"

#include "Public/CModalSeam.h"
#include "Public/CProgramProvider.h"

#include <QDialog>

#include <QPixmap>
#include <QSignalSpy>
#include <QTranslator>

namespace {

using PageRegistryTest = PageFixture;

// Types 12, 14 and 99 yield null and must leave nothing in the list. For type 1 the second call
// has to return the pointer of the first, so the list holds one entry, not two.
TEST_F(PageRegistryTest, EachPageIsMadeOnceAndOnlyForPageTypes) {
    EXPECT_EQ(nullptr, Registry()->CreatViewByType(12));
    EXPECT_EQ(nullptr, Registry()->CreatViewByType(14));
    EXPECT_EQ(nullptr, Registry()->CreatViewByType(99));
    EXPECT_TRUE(Registry()->Views().isEmpty());

    CBaseFrame* panel = Registry()->CreatViewByType(1);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(panel, Registry()->CreatViewByType(1));
    EXPECT_EQ(1, Registry()->Views().size());
    EXPECT_EQ(1, panel->GetType());
}

// The argument is a row, not a type: row 16 makes the page of type 15. Rows 15 and 17 and the
// index -1 make nothing; 17 is the end row, whose type is -1.
TEST_F(PageRegistryTest, InitAViewTakesTableRows) {
    for (int index : {15, 17, -1}) {
        Registry()->InitAView(index);
        EXPECT_TRUE(Registry()->Views().isEmpty()) << "row " << index;
    }
    Registry()->InitAView(16);
    ASSERT_NE(nullptr, Registry()->GetViewByType(15));

    // Every row that names a page, the live-view pages through their
    // container.
    for (int i = 0; i < Registry()->GetInitViewNum(); ++i) {
        Registry()->InitAView(i);
    }
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18}) {
        CBaseFrame* page = Registry()->GetViewByType(type);
        ASSERT_NE(nullptr, page) << "type " << type;
        EXPECT_EQ(type, page->GetType());
    }
    // Sixteen pages come from seventeen rows, as row 15 gives none. Row 16 has run twice by now
    // and still counts once.
    EXPECT_EQ(16, Registry()->Views().size());
    EXPECT_EQ(Container()->GetMainView(17), Registry()->GetViewByType(17));
}

TEST_F(PageRegistryTest, DestroyedPageLeavesTheListAtOnce) {
    CBaseFrame* first = Registry()->CreatViewByType(4);
    // The page is deleted without telling the registry, and its entry has to be gone before the
    // next line, with no event loop run in between. A stale entry would be handed out again in
    // place of a new page.
    delete first;
    EXPECT_EQ(nullptr, Registry()->GetViewByType(4));
    EXPECT_TRUE(Registry()->Views().isEmpty());

    CBaseFrame* second = Registry()->CreatViewByType(4);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second, Registry()->GetViewByType(4));
}

TEST_F(PageRegistryTest, TableLookups) {
    EXPECT_EQ(QStringLiteral(":images/Tab/PlayBackTab.png"), Registry()->GetTabIconByType(5));
    EXPECT_TRUE(Registry()->GetTabIconByType(99).isNull());
    EXPECT_TRUE(Registry()->GetTabNameByType(12).isNull());
    EXPECT_EQ(QStringLiteral("Main View(3)"), Registry()->GetTabNameByType(17));
    EXPECT_EQ(QStringLiteral("Streaming-Media-Servers.png"), Registry()->GetItemIconByType(11));
    // This hover icon is 26 blanks, not an empty text, which is why the picture loop below trims
    // it before deciding whether there is a file to load.
    EXPECT_EQ(QString(26, QLatin1Char(' ')), Registry()->GetItemHoverIconByType(15));
    EXPECT_TRUE(Registry()->GetItemHoverIconByType(12).isNull());
    EXPECT_EQ(&struView_Fields[0], Registry()->GetFieldInfos(0));
    EXPECT_EQ(nullptr, Registry()->GetFieldInfos(1));
    EXPECT_EQ(17, Registry()->GetInitViewNum());
    // The end row sits right behind the 17 counted ones; the loop below stops at its type -1 and
    // would run off the table without it.
    EXPECT_EQ(-1, struView_Fields[17].type);

    // Every picture the table names is shipped.
    for (const FieldInfo* row = struView_Fields; row->type != -1; ++row) {
        EXPECT_FALSE(QPixmap(Registry()->GetTabIconByType(row->type)).isNull()) << row->type;
        EXPECT_FALSE(QPixmap(QStringLiteral(":/images/ControlPanel/") + row->itemIcon).isNull()) << row->type;
        if (!row->itemHoverIcon.trimmed().isEmpty()) {
            EXPECT_FALSE(QPixmap(QStringLiteral(":/images/ControlPanel/") + row->itemHoverIcon).isNull()) << row->type;
        }
    }
}

// The expected values fit an order of choice among 2, 16, 17 and 18: a type shown in window 0
// first, then one shown in no window, then 2. With 2 detached the answer is 16 while window 0
// shows nothing, but 17 once window 0 shows 17, although 16 is free there too.
TEST_F(PageRegistryTest, RealMainViewType) {
    // Windows with a parent: a record deletes a parentless window it holds.
    QWidget holder;
    QWidget mainWindow(&holder);
    QWidget detached(&holder);
    struct Case {
        const char* name;
        QList<int> mainShows;
        QList<int> detachedShows;
        int expected;
    };
    const Case cases[] = {
        {"main shows 16 and 2", {16, 2}, {}, 2},  {"2 detached, 16 nowhere", {}, {2}, 16},
        {"all detached", {}, {2, 16, 17, 18}, 2}, {"nothing shown", {}, {}, 2},
        {"main shows 17 only", {17}, {2}, 17},
    };
    for (const Case& c : cases) {
        Restore()->Clear();
        Restore()->RecordWnd(0, &mainWindow, &mainWindow);
        Restore()->RecordWnd(1, &detached, &detached);
        for (int type : c.mainShows) {
            Restore()->InsertValue(0, 99, static_cast<ClientRestoreMgr::FrameType>(type));
        }
        for (int type : c.detachedShows) {
            Restore()->InsertValue(1, 99, static_cast<ClientRestoreMgr::FrameType>(type));
        }
        EXPECT_EQ(c.expected, Registry()->GetRealMainViewType()) << c.name;
    }
}

// Works on a registry of its own that holds one entry whose page is already gone and one live
// page. Clear must get past the first and still delete the second.
TEST_F(PageRegistryTest, ClearStepsOverClearedPointersAndStillEmpties) {
    CViewStoregeManager other;
    auto* gone = new CMainViewMulit(nullptr);
    auto* kept = new CMainViewMulit(nullptr);
    other.StoreView(gone);
    other.StoreView(kept);
    // Its destructor clears the entry of the registry it does not know.
    delete gone;
    QPointer<CMainViewMulit> watch(kept);
    other.Clear();
    EXPECT_TRUE(other.Views().isEmpty());
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(Registry()->Views().isEmpty());
}

// Answers for the product's own title only.
class TitleTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QByteArray(context) == "Kelo-7310" && QByteArray(sourceText) == "Event Search") {
            return QStringLiteral("Ereignissuche");
        }
        // A null string means no translation here, so Qt falls back to the source text.
        return QString();
    }
};

class BrandProvider : public CProgramProvider {
public:
    std::optional<QByteArray> GetCustomText(CustomText which) const override {
        if (which == CustomText::AppName) {
            return QByteArray("Brand");
        }
        return CProgramProvider::GetCustomText(which);
    }
};

TEST_F(PageRegistryTest, TabNamesAreTranslatedUnderTheWindowTitle) {
    TitleTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(QStringLiteral("Ereignissuche"), Registry()->GetTabNameByType(4));

    BrandProvider brand;
    Kelo7310::CVariantProvider::Install(&brand);
    // With the name Brand the lookup no longer runs under Kelo-7310, so the translator has no
    // answer and the English text stays. The result is checked after the default provider is back,
    // since brand and translator are locals that must not stay installed.
    const QString customised = Registry()->GetTabNameByType(4);
    CProgramProvider::Install();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QStringLiteral("Event Search"), customised);
}

TEST_F(PageRegistryTest, ShowViewUsesTheMainFrameWhenNoWindowShowsThePage) {
    CBaseDragFrame* frame = MainFrame();
    ASSERT_EQ(0, frame->GetWndId());
    Registry()->ShowView(4);
    EXPECT_EQ(QList<int>{4}, TabTypes(frame));
    EXPECT_EQ(0, Restore()->FindValue(ClientRestoreMgr::FrameType::EventSearch));
    EXPECT_TRUE(Registry()->GetViewByType(4)->GetVisible());

    // The control panel goes first and stays there; showing a page again
    // makes its tab current instead of adding one.
    Registry()->ShowView(1);
    Registry()->ShowView(5);
    Registry()->ShowView(4);
    EXPECT_EQ((QList<int>{1, 5, 4}), TabTypes(frame));
    EXPECT_EQ(2, frame->GetTabScene()->CurrentIndex());
    EXPECT_EQ(1, frame->GetTabScene()->FixedCount());
}

TEST_F(PageRegistryTest, WithoutAFrameShowViewOnlyMakesThePage) {
    Registry()->ShowView(6);
    EXPECT_NE(nullptr, Registry()->GetViewByType(6));
    EXPECT_FALSE(Registry()->GetViewByType(6)->GetVisible());
    Registry()->ShowSystemOptionWidget(1);
}

TEST_F(PageRegistryTest, SystemOptionsGoToTheMainFrame) {
    // The main frame's title bar opens the options dialog on the request.
    QStringList dialogs;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&dialogs](QDialog& dialog) {
        dialogs << QLatin1String(dialog.metaObject()->className());
        return int(QDialog::Rejected);
    });
    QSignalSpy open(MainFrame(), &CBaseDragFrame::SignalOpenSystem);
    Registry()->ShowSystemOptionWidget(3);
    Registry()->ShowView(14);
    EXPECT_EQ((QStringList{QStringLiteral("CSystemOptionWidget"), QStringLiteral("CSystemOptionWidget")}), dialogs);
    ASSERT_EQ(2, open.count());
    EXPECT_EQ(3, open.at(0).at(0).toInt());
    // Type 14 has no page: ShowView turns it into the options request with argument 0, where the
    // direct call passes its own 3. Hence there is no tab either.
    EXPECT_EQ(0, open.at(1).at(0).toInt());
    EXPECT_TRUE(TabTypes(MainFrame()).isEmpty());
}

TEST_F(PageRegistryTest, PageBaseDefaultsSuitAPageWithoutWork) {
    CBaseFrame* page = Registry()->CreatViewByType(7);
    EXPECT_TRUE(page->IsClose());
    EXPECT_TRUE(page->IsEnableSwitch());
    EXPECT_FALSE(page->GetVisible());
    page->SetVisibled(true);
    page->SetVisibled(true);
    EXPECT_TRUE(page->GetVisible());
    page->OnClose();
    Registry()->Clear();
    EXPECT_EQ(nullptr, Registry()->GetViewByType(7));
}

}  // namespace
