/*
 * Drives the control panel, the page the registry creates as type 1, by sending its lists' signals
 * and reading back their items, the tip label and the tabs of the main frame. The helpers find an
 * icon by the type number stored under Qt::UserRole, so tests name icons by number and not by
 * position. Clicks are checked by what they open, a tab or a dialog, and CModalSeam hooks answer
 * dialogs in place of a user.
 */
#include "PageFixture.h"

#include "Frame/CControlPanelFrame.h"
#include "Frame/CTabScene.h"

#include "Public/CModalSeam.h"
#include "Public/ListWidget/CListWidget.h"
#include "Public/ProgramFont.h"

#include <QApplication>
#include <QDialog>
#include <QStyleOptionViewItem>
#include <QLabel>
#include <QSignalSpy>

#include <memory>

namespace {

// Creates the panel anew for each test. Item and Click rest on List, so a renamed list object
// breaks them all.
class ControlPanelTest : public PageFixture {
protected:
    // The static_cast checks nothing at run time: type 1 must stay registered to
    // CControlPanelFrame, or m_panel points at the wrong class.
    ControlPanelTest() : m_panel(static_cast<CControlPanelFrame*>(Registry()->CreatViewByType(1))) {}

    CListWidget* List(const char* name) const { return m_panel->findChild<CListWidget*>(QLatin1String(name)); }

    // Walks the lists in turn and returns the first match. Item(9) passes the six operation icons
    // and stops at the second management icon. A type that no list holds, such as 12, gives
    // nullptr, and the callers use the result unchecked.
    QListWidgetItem* Item(int type) const {
        for (const char* name : {"pOperationLWidget", "pManagementLWidget", "pConfigLWidget"}) {
            CListWidget* list = List(name);
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(Qt::UserRole).toInt() == type) {
                    return list->item(i);
                }
            }
        }
        return nullptr;
    }

    // Returns the raw rich text, tags included, because the hover test matches the markup itself.
    QString Tip() const { return m_panel->findChild<QLabel*>(QStringLiteral("pTipLabel"))->text(); }

    // Emits the list's signal directly, so the panel need not be shown or laid out. The type must
    // be one that Item finds.
    void Click(int type) {
        QListWidgetItem* item = Item(type);
        emit item->listWidget()->itemClicked(item);
    }

    CControlPanelFrame* m_panel;
};

// Comparing whole QLists fixes the order within each list as well as its members: 6 + 4 + 2 icons.
TEST_F(ControlPanelTest, TwelveIconsInThreeLists) {
    struct Case {
        const char* list;
        QList<int> types;
    };
    const Case cases[] = {
        {"pOperationLWidget", {2, 3, 4, 5, 6, 7}},
        {"pManagementLWidget", {8, 9, 10, 11}},
        {"pConfigLWidget", {13, 14}},
    };
    for (const Case& c : cases) {
        CListWidget* list = List(c.list);
        // ASSERT leaves the test here, since the loop below would use the null list.
        ASSERT_NE(nullptr, list) << c.list;
        QList<int> types;
        for (int i = 0; i < list->count(); ++i) {
            types << list->item(i)->data(Qt::UserRole).toInt();
        }
        EXPECT_EQ(c.types, types) << c.list;
    }
    QListWidgetItem* playback = Item(5);
    EXPECT_EQ(QStringLiteral("Playback"), playback->text());
    EXPECT_EQ(playback->text(), playback->toolTip());
    EXPECT_EQ(QStringLiteral("Local\nLog Search"), Item(7)->text());
    // Exact equality matters: a QListWidgetItem left at its defaults can also be dragged and
    // checked, and would fail.
    EXPECT_EQ(Qt::ItemIsSelectable | Qt::ItemIsEnabled, playback->flags());
}

// Each label stands on two lines under its icon: at a small font and at
// the program's the list's grid square holds the icon and both lines, and
// no word is wider than the cell.
TEST_F(ControlPanelTest, EveryIconLabelIsWholeAtASmallFontAndAtTheProgramFont) {
    // The application font is shared by the whole process, so the one in force is kept to be put
    // back after the loops.
    const QFont before = QApplication::font();
    QFont small = KeloProgramFont();
    small.setPointSize(7);
    for (const QFont& font : {small, KeloProgramFont()}) {
        SCOPED_TRACE(font.toString().toStdString());
        QApplication::setFont(font);
        // A new panel is built after setFont, because m_panel was already made under the earlier
        // font.
        auto panel = std::make_unique<CControlPanelFrame>();
        panel->resize(1024, 700);
        panel->show();
        QApplication::processEvents();
        for (const char* name : {"pOperationLWidget", "pManagementLWidget", "pConfigLWidget"}) {
            auto* list = panel->findChild<CListWidget*>(QLatin1String(name));
            ASSERT_NE(nullptr, list) << name;
            // The delegate works out its size from this option alone, so it is filled by hand to
            // match the list: its font, its icon size, the icon above the text, and wrapping on.
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.font = list->font();
            option.fontMetrics = list->fontMetrics();
            option.decorationSize = list->iconSize();
            option.decorationPosition = QStyleOptionViewItem::Top;
            option.features =
                QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
            for (int i = 0; i < list->count(); ++i) {
                const QModelIndex index = list->model()->index(i, 0);
                const QRect cell = list->visualRect(index);
                // A wrapped label is measured against the width of this rectangle, so it must be
                // set before sizeHint is asked.
                option.rect = cell;
                const QSize needs = list->itemDelegate(index)->sizeHint(option, index);
                const std::string text = list->item(i)->text().toStdString();
                // The list draws each cell the spacing into its grid square.
                EXPECT_LE(needs.height() + list->spacing(), list->gridSize().height()) << text;
                EXPECT_LE(needs.width(), cell.width()) << text;
                // One whole row must also fit the visible part of the list, whatever the grid
                // says.
                EXPECT_LE(needs.height() + list->spacing(), list->viewport()->height()) << text;
            }
        }
    }
    QApplication::setFont(before);
}

// A description may carry more than one headline, so the number of green spans is counted: one for
// type 4, two for types 2 and 14. The closing tag is matched right after the headline, so trailing
// blanks in the texts count.
TEST_F(ControlPanelTest, HoverShowsTheDescriptionInBoldGreen) {
    struct Case {
        int type;
        int lines;
        const char* headline;
    };
    const Case cases[] = {
        {4, 1, "Event Search: Search and play back event record files; realize playback operation."},
        {2, 2, "Main View: Live view and playback; realize video operations "},
        {14, 2, "Configure the general parameters "},
    };
    for (const Case& c : cases) {
        QListWidgetItem* item = Item(c.type);
        emit item->listWidget()->itemEntered(item);
        const QString tip = Tip();
        EXPECT_EQ(c.lines, tip.count(QStringLiteral("font-weight:600; color:#467735;"))) << c.type;
        EXPECT_TRUE(tip.contains(QLatin1String(c.headline) + QStringLiteral("</span>"))) << c.type;
        EXPECT_TRUE(tip.endsWith(QStringLiteral("</body></html>")));
    }
}

// Types 3 and 9 lie in different lists, so the highlight has to be taken back across lists.
// Leaving the list does not clear it.
TEST_F(ControlPanelTest, OnlyTheLastEnteredIconStaysHighlighted) {
    const QColor normal(204, 204, 204);
    const QColor entered(171, 171, 171);
    QListWidgetItem* first = Item(3);
    QListWidgetItem* second = Item(9);
    emit first->listWidget()->itemEntered(first);
    EXPECT_EQ(entered, first->background().color());
    emit second->listWidget()->itemEntered(second);
    EXPECT_EQ(normal, first->background().color());
    EXPECT_EQ(entered, second->background().color());
    emit static_cast<CListWidget*>(second->listWidget())->LeaveWidget();
    EXPECT_EQ(entered, second->background().color());
}

TEST_F(ControlPanelTest, MainViewDuringACycleAsksFirst) {
    CBaseDragFrame* frame = MainFrame();
    // Declining comes first because it must leave no tab; after an accepted round the tab of type
    // 2 is already there.
    for (int answer : {0, 1}) {
        Container()->SetCycleRunning(true);
        QString asked;
        // The hook's return value serves as the answer to the question. It captures by reference,
        // so asked and answer have to outlive it.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->text().startsWith(QStringLiteral("This operation"))) {
                    asked = label->text();
                }
            }
            return answer;
        });
        Click(2);
        EXPECT_EQ(QStringLiteral("This operation will stop all cycle preview, do you want continue?"), asked);
        if (answer == 0) {
            EXPECT_TRUE(TabTypes(frame).isEmpty());
        } else {
            EXPECT_EQ(QList<int>{2}, TabTypes(frame));
        }
    }
}

TEST_F(ControlPanelTest, EventSearchOpensItsTabInTheMainFrame) {
    CBaseDragFrame* frame = MainFrame();
    Click(4);
    EXPECT_EQ(QList<int>{4}, TabTypes(frame));
    EXPECT_EQ(0, frame->GetTabScene()->CurrentIndex());
}

TEST_F(ControlPanelTest, SystemOptionOpensTheDialogNotATab) {
    QStringList dialogs;
    // Records the class of the dialog and rejects it, so the click returns without waiting for a
    // user.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&dialogs](QDialog& dialog) {
        dialogs << QLatin1String(dialog.metaObject()->className());
        return int(QDialog::Rejected);
    });
    // The spy must be attached before the click, or the signal is missed.
    QSignalSpy open(MainFrame(), &CBaseDragFrame::SignalOpenSystem);
    Click(14);
    EXPECT_EQ(QStringList{QStringLiteral("CSystemOptionWidget")}, dialogs);
    ASSERT_EQ(1, open.count());
    EXPECT_EQ(0, open.at(0).at(0).toInt());
    EXPECT_TRUE(TabTypes(MainFrame()).isEmpty());
}

}  // namespace
