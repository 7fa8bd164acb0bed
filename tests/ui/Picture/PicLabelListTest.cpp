#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Picture/CPageInfo.h"
#include "Picture/CPicDataModel.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "Public/Button/CPushButton.h"
#include "TestDir.h"

namespace {

// A list wired to a page bar as its owners wire it, on pictures of a
// folder, shown so that its cells have their places.
class PicLabelListTest : public ::testing::Test {
protected:
    void SetUp() override { m_host = std::make_unique<QWidget>(); }

    void Make(unsigned int width, unsigned int height, const QSize& size) {
        m_list = new CPicLabelList(width, height, m_host.get());
        m_pages = new CPageInfo(m_host.get());
        m_list->SetModel(&m_model);
        QObject::connect(m_list, &CPicLabelList::SignalSetPageInfo, m_pages,
                         [this](unsigned int pages, unsigned int current) {
                             m_pages->SetPageInfo(static_cast<int>(pages));
                             m_pages->ShowSelectedPage(current);
                         });
        QObject::connect(m_pages, &CPageInfo::SignalShowPage, m_list, &CPicLabelList::OnShowPage);
        m_list->resize(size);
        m_host->show();
    }
    QString Picture(int i) {
        const std::string path = m_dir.File("pic" + std::to_string(i) + ".png");
        if (!kelotest::FileExists(path)) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(QColor(10 * i % 255, 80, 160));
            image.save(QString::fromStdString(path));
        }
        return QString::fromStdString(path);
    }
    QList<QString> Pictures(int count) {
        QList<QString> paths;
        for (int i = 0; i < count; ++i) {
            paths << Picture(i % 4);
        }
        return paths;
    }
    QList<CPicLabel*> Cells() const {
        QList<CPicLabel*> cells;
        m_list->GetPicLabels(&cells);
        if (QLayout* layout = m_list->layout()) {
            layout->activate();
        }
        return cells;
    }
    std::vector<bool> Selection() const {
        std::vector<bool> selected;
        for (CPicLabel* cell : Cells()) {
            selected.push_back(cell->IsSelected());
        }
        return selected;
    }
    // A press on the cell, reported by the cell and passed on to the list.
    void Press(CPicLabel* cell, Qt::KeyboardModifiers modifiers, const QPoint& at = QPoint(5, 5)) {
        QTest::mousePress(cell, Qt::LeftButton, modifiers, at);
    }
    void Move(const QPoint& to, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(m_list, &move);
    }
    void Release(const QPoint& at) { QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, at); }

    kelotest::TestDir m_dir;
    CPicDataModel m_model;
    std::unique_ptr<QWidget> m_host;
    CPicLabelList* m_list = nullptr;
    CPageInfo* m_pages = nullptr;
};

TEST_F(PicLabelListTest, PagesFromItsOwnSize) {
    struct Case {
        const char* name;
        QSize size;
        int pictures;
        unsigned int pages;  // 0: not paged at all
        int columns;
        int rows;
        int lastPagePictures;
        int lastPageRows;
    };
    const Case cases[] = {
        {"5 rows of 7, the 36th picture on a page of its own", {800, 420}, 36, 2, 7, 5, 1, 1},
        {"one picture less fills one page", {800, 420}, 35, 1, 7, 5, 35, 5},
        {"105 wide is too narrow for 96-pixel pictures", {105, 420}, 3, 0, 0, 0, 0, 0},
        {"106 wide holds one column", {106, 420}, 3, 1, 1, 3, 3, 3},
        {"79 high is too low for 75-pixel pictures", {800, 79}, 3, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Make(96, 75, c.size);
        QSignalSpy paged(m_list, &CPicLabelList::SignalSetPageInfo);
        const QList<unsigned int> ids = m_list->AddPics(Pictures(c.pictures));
        EXPECT_EQ(c.pictures, ids.size());
        EXPECT_EQ(c.pages, m_list->GetPageCount());
        if (c.pages == 0) {
            EXPECT_EQ(0, paged.count());
            EXPECT_TRUE(Cells().isEmpty());
            continue;
        }
        ASSERT_EQ(1, paged.count());
        const auto& plan = m_list->GetPagePlan();
        ASSERT_EQ(static_cast<int>(c.pages), plan.size());
        EXPECT_EQ(c.columns, plan.first().iColumnNum);
        EXPECT_EQ(c.rows, plan.first().iRowNum);
        EXPECT_EQ(c.lastPagePictures, plan.last().iPicNum);
        EXPECT_EQ(c.lastPageRows, plan.last().iRowNum);
        // The page bar asked for page 1: its cells are the first pictures,
        // each of the picture size.
        const QList<CPicLabel*> cells = Cells();
        ASSERT_EQ(plan.first().iPicNum, cells.size());
        EXPECT_EQ(ids.first(), cells.first()->GetPicLsh());
        EXPECT_EQ(QSize(96, 75), cells.first()->size());
        if (cells.size() > c.columns) {
            EXPECT_EQ(cells.first()->x(), cells[c.columns]->x()) << "a new row starts under the first";
            EXPECT_LT(cells.first()->y(), cells[c.columns]->y());
        }
    }
}

TEST_F(PicLabelListTest, DeletingPagesMakesTheLastPageCurrentAndEmptyingShowsNothing) {
    Make(96, 75, {800, 420});
    const QList<unsigned int> ids = m_list->AddPics(Pictures(80));
    ASSERT_EQ(3u, m_list->GetPageCount());
    ASSERT_EQ(0, m_pages->ShowSelectedPage(3));
    EXPECT_EQ(3u, m_list->GetCurrentPage());
    EXPECT_EQ(10, Cells().size());

    ASSERT_TRUE(m_list->DelPics(ids.mid(0, 40)));
    EXPECT_EQ(2u, m_list->GetPageCount());
    EXPECT_EQ(2u, m_list->GetCurrentPage());
    EXPECT_EQ(2u, m_pages->GetCurPage());
    EXPECT_EQ(5, Cells().size());
    EXPECT_EQ(ids[75], Cells().first()->GetPicLsh());
    EXPECT_EQ(40, m_model.GetItemNum()) << "the model follows the pictures";

    QSignalSpy paged(m_list, &CPicLabelList::SignalSetPageInfo);
    ASSERT_TRUE(m_list->DelPics(QList<unsigned int>{9999}));
    EXPECT_EQ(40, m_list->GetPicNum()) << "an absent id is skipped";
    ASSERT_TRUE(m_list->DelPics(ids.mid(40)));
    EXPECT_EQ(0, m_list->GetPicNum());
    EXPECT_TRUE(Cells().isEmpty());
    EXPECT_EQ(1, paged.count()) << "only the skip paged again";
    m_list->ShowPage(1);
    EXPECT_TRUE(Cells().isEmpty()) << "the old plan's pages are never built";
}

TEST_F(PicLabelListTest, ThePageBarShowsTheBlockOfTenOfTheCurrentPage) {
    CPageInfo bar;
    bar.SetPageInfo(23);
    struct Case {
        unsigned int page;
        QStringList buttons;
        bool previous;
        bool next;
    };
    auto range = [](int from, int to) {
        QStringList texts;
        for (int i = from; i <= to; ++i) {
            texts << QString::number(i);
        }
        return texts;
    };
    const Case cases[] = {
        {15, range(11, 20), true, true},
        {21, range(21, 23), true, false},
        {5, range(1, 10), false, true},
        {23, range(21, 23), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        QSignalSpy shown(&bar, &CPageInfo::SignalShowPage);
        ASSERT_EQ(0, bar.ShowSelectedPage(c.page));
        QStringList visible;
        for (int i = 0; i < CPageInfo::kPageButtons; ++i) {
            if (!bar.PageButton(i)->isHidden()) {
                visible << bar.PageButton(i)->text();
            }
        }
        EXPECT_EQ(c.buttons, visible);
        EXPECT_EQ(c.previous, !bar.PreviousButton()->isHidden());
        EXPECT_EQ(c.next, !bar.NextButton()->isHidden());
        EXPECT_EQ(c.page, bar.GetCurPage());
        ASSERT_EQ(1, shown.count());
        EXPECT_EQ(c.page, shown.first().first().toUInt());
    }

    QSignalSpy shown(&bar, &CPageInfo::SignalShowPage);
    EXPECT_EQ(-1, bar.ShowSelectedPage(0));
    EXPECT_EQ(-1, bar.ShowSelectedPage(24));
    EXPECT_EQ(0, shown.count());

    ASSERT_EQ(0, bar.ShowSelectedPage(15));
    bar.NextButton()->click();
    EXPECT_EQ(21u, bar.GetCurPage());
    ASSERT_EQ(0, bar.ShowSelectedPage(15));
    bar.PreviousButton()->click();
    EXPECT_EQ(1u, bar.GetCurPage());

    // Page 1 is current: its button sends nothing, another one does.
    shown.clear();
    bar.PageButton(0)->click();
    EXPECT_EQ(0, shown.count());
    bar.PageButton(3)->click();
    ASSERT_EQ(1, shown.count());
    EXPECT_EQ(4u, shown.first().first().toUInt());
    EXPECT_EQ(4u, bar.GetCurPage());
}

TEST_F(PicLabelListTest, ClicksAndBandsSelect) {
    Make(40, 30, {400, 200});
    m_list->AddPics(Pictures(12));
    QList<CPicLabel*> cells = Cells();
    ASSERT_EQ(12, cells.size());
    const QPoint inside(5, 5);

    // A plain click selects and leaves the others to the owner.
    Press(cells[0], Qt::NoModifier);
    Release(cells[0]->geometry().center());
    Press(cells[2], Qt::NoModifier);
    Release(cells[2]->geometry().center());
    EXPECT_TRUE(cells[0]->IsSelected());
    EXPECT_TRUE(cells[2]->IsSelected());
    // Ctrl-click deselects a selected cell.
    Press(cells[2], Qt::ControlModifier);
    Release(cells[2]->geometry().center());
    EXPECT_FALSE(cells[2]->IsSelected());
    EXPECT_TRUE(cells[0]->IsSelected());

    // A Ctrl-drag from empty space over cells 0 and 1 inverts them against
    // their state before the press and keeps the others.
    cells[5]->SetSelected(true);
    const QPoint start(cells[0]->x() - 2, cells[0]->y() - 2);
    QTest::mousePress(m_list, Qt::LeftButton, Qt::ControlModifier, start);
    Move(cells[1]->geometry().center(), Qt::ControlModifier);
    EXPECT_FALSE(cells[0]->IsSelected());
    EXPECT_TRUE(cells[1]->IsSelected());
    EXPECT_TRUE(cells[5]->IsSelected());
    // Ctrl let go during the drag: a plain band selection.
    Move(cells[1]->geometry().center(), Qt::NoModifier);
    EXPECT_TRUE(cells[0]->IsSelected());
    EXPECT_TRUE(cells[1]->IsSelected());
    EXPECT_FALSE(cells[5]->IsSelected());

    // A band past the edges ends inside them.
    Move(QPoint(m_list->width() + 50, -7), Qt::NoModifier);
    EXPECT_EQ(QPoint(m_list->width() - 2, 0), m_list->GetBandEnd());
    Release(QPoint(m_list->width() + 50, -7));
    EXPECT_FALSE(m_list->IsDragging());

    // Selections belong to the cells: a resize builds the page anew.
    m_list->resize(401, 200);
    EXPECT_EQ(std::vector<bool>(12, false), Selection());

    cells = Cells();
    cells[3]->SetSelected(true);
    cells[7]->SetSelected(true);
    CPicDataModel picked;
    const QList<unsigned int> ids = m_list->GetSelectedPics(&picked);
    EXPECT_EQ((QList<unsigned int>{cells[3]->GetPicLsh(), cells[7]->GetPicLsh()}), ids);
    ASSERT_EQ(2, picked.GetItemNum());
    EXPECT_EQ(m_model.GetItem(ids[0]), picked.GetItem(ids[0])) << "the same item, shared";
    m_model.ClearAll();
    ASSERT_NE(nullptr, picked.GetItem(ids[1])) << "kept alive by the selection";
}

TEST_F(PicLabelListTest, IdsContinueAcrossAddsAndNextIdsEndWithNone) {
    Make(40, 30, {400, 200});
    EXPECT_EQ(CPicLabelList::kNoPicture, m_list->GetFirstPicLsh());
    EXPECT_EQ(CPicLabelList::kNoPicture, m_list->GetNextPicLsh(1));
    EXPECT_EQ((QList<unsigned int>{1, 2, 3}), m_list->AddPics(Pictures(3)));
    EXPECT_EQ((QList<unsigned int>{1, 2, 3, 4, 5}), m_list->AddPics(Pictures(2)));
    m_list->SetLabelTips({"a", "b", "c", "d", "e"});
    EXPECT_EQ(QStringLiteral("e"), Cells()[4]->toolTip());
    EXPECT_EQ(Picture(1), Cells()[4]->GetPicPath()) << "the fifth path, with the fifth id";
    EXPECT_EQ(2u, m_list->GetNextPicLsh(1));
    EXPECT_EQ(CPicLabelList::kNoPicture, m_list->GetNextPicLsh(5));
    EXPECT_EQ(CPicLabelList::kNoPicture, m_list->GetNextPicLsh(77));
    ASSERT_TRUE(m_list->DelPics({1}));
    EXPECT_EQ(2u, m_list->GetFirstPicLsh());
    EXPECT_EQ(QStringLiteral("b"), Cells()[0]->toolTip()) << "tips go with their pictures";
}

TEST_F(PicLabelListTest, AMissingFileKeepsTheCellsPicture) {
    CPicLabel cell;
    const qint64 stand_in = cell.GetPicture().cacheKey();
    cell.PutPicture(4, Picture(1));
    EXPECT_NE(stand_in, cell.GetPicture().cacheKey());
    const qint64 shown = cell.GetPicture().cacheKey();
    cell.PutPicture(9, QString::fromStdString(m_dir.File("gone.png")));
    EXPECT_EQ(9u, cell.GetPicLsh());
    EXPECT_EQ(Picture(1), cell.GetPicPath());
    EXPECT_EQ(shown, cell.GetPicture().cacheKey());
}

}  // namespace
