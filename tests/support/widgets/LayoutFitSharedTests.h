#ifndef KELO_TESTS_UI_WIDGETS_LAYOUTFITSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_LAYOUTFITSHAREDTESTS_H

// Forms sized for a small font, fitted to the program's: fixed labels and
// button rows widened to their texts, table columns widened to their
// headers and the rows they show.

#include "WidgetTestSupport.h"

#include <functional>
#include <map>

#include "Public/Dialog/CBaseDialog.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Layout/WideFormFlow.h"
#include "Public/Table/CHeaderView.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTreeView.h"
#include "Public/Table/CHeaderView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kelotest {

TEST_P(WidgetTest, FixedLabelsAndButtonRowsGrowToTheirTextsAtTheProgramFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QWidget form;
    auto* fixed = new QLabel(QStringLiteral("Main Stream(Normal):"), &form);
    fixed->setFixedWidth(60);
    auto* capped = new QCheckBox(QStringLiteral("Enable Alarm Output"), &form);
    capped->setMaximumWidth(50);
    auto* roomy = new QLabel(QStringLiteral("Port:"), &form);
    roomy->setFixedWidth(300);
    auto* wrapped = new QLabel(QStringLiteral("A sentence the form lets wrap over its lines."), &form);
    wrapped->setWordWrap(true);
    wrapped->setFixedWidth(60);
    auto* tool = new QToolButton(&form);
    tool->setText(QStringLiteral("Tampering"));
    tool->setFixedWidth(30);
    // A fixed row of three buttons, as the level selector is.
    auto* row = new QFrame(&form);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const char* text : {"Low", "Middle", "High"}) {
        layout->addWidget(new QPushButton(QString::fromLatin1(text), row));
    }
    row->setFixedWidth(40);

    EXPECT_EQ(FitFixedTextsToFont(&form), 3);
    EXPECT_GE(fixed->width(), fixed->sizeHint().width());
    EXPECT_EQ(fixed->minimumWidth(), fixed->maximumWidth()) << "a fixed label stays fixed";
    EXPECT_GE(capped->maximumWidth(), capped->sizeHint().width());
    EXPECT_EQ(roomy->width(), 300) << "a wider label keeps its width";
    EXPECT_EQ(wrapped->maximumWidth(), 60) << "a wrapped text takes more lines, not more width";
    EXPECT_EQ(tool->maximumWidth(), 30) << "a tool button's column is the panel's";
    EXPECT_GE(row->maximumWidth(), layout->minimumSize().width());
    EXPECT_EQ(FitFixedTextsToFont(&form), 0) << "a second pass finds nothing to grow";
    QApplication::setFont(before);
}

TEST_P(WidgetTest, TableColumnsGrowToTheirHeadersAndTheRowsShownButNeverShrink) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Alarm Time"), QStringLiteral("Note")});
    QTreeView view;
    view.setModel(&model);
    view.resize(400, 200);
    view.header()->resizeSection(0, 10);
    view.header()->resizeSection(1, 20);
    view.show();
    auto* fitter = new CColumnFitter(&view);
    const QFontMetrics metrics(view.font());
    EXPECT_GE(view.header()->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("ID")));
    EXPECT_GE(view.header()->sectionSize(1), metrics.horizontalAdvance(QStringLiteral("Alarm Time")));

    // A burst of rows: measured once it is over, by the rows shown.
    const QString time = QStringLiteral("2026-12-31 23:59:59");
    for (int i = 0; i < 50; ++i) {
        model.insertRow(0, {new QStandardItem(QString::number(i)), new QStandardItem(time),
                            new QStandardItem(QStringLiteral("a note the last column stretches over"))});
    }
    QApplication::processEvents();
    EXPECT_GE(view.header()->sectionSize(1), metrics.horizontalAdvance(time));
    EXPECT_EQ(view.header()->length(), view.viewport()->width()) << "the last column still takes the rest";

    // Shorter texts later leave the column as wide as it grew.
    const int wide = view.header()->sectionSize(1);
    model.insertRow(
        0, {new QStandardItem(QStringLiteral("9")), new QStandardItem(QStringLiteral("now")), new QStandardItem()});
    QApplication::processEvents();
    EXPECT_EQ(view.header()->sectionSize(1), wide);

    // A row's text that changes to a longer one (a download's state).
    const QString state = QStringLiteral("Download Completed, verified and kept");
    model.item(0, 1)->setText(state);
    QApplication::processEvents();
    EXPECT_GE(view.header()->sectionSize(1), metrics.horizontalAdvance(state));

    // A new model: its header and rows are measured when the window asks.
    QStandardItemModel other(1, 3);
    other.setHorizontalHeaderLabels(
        {QStringLiteral("Camera Name of the Alarm"), QStringLiteral("Time"), QStringLiteral("Note")});
    view.setModel(&other);
    view.header()->resizeSection(0, 10);
    fitter->FitAll();
    EXPECT_GE(view.header()->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("Camera Name of the Alarm")));
    QApplication::setFont(before);
}

// A window's page stack at the program's font: the page in front alone
// sizes the stack, so a page larger than the window's room scrolls whole
// rather than squeezing its fields, and a small page does not scroll for a
// large one behind it. A page in front grows its fixed labels and the
// columns that cut their texts; columns that hold their texts, and those a
// page keeps, keep their widths.
TEST_P(WidgetTest, APageStackFitsThePageInFrontAndScrollsWhereItIsLarger) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QWidget window;
    window.resize(800, 700);
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new QStackedWidget(&window);
    stack->setObjectName(QStringLiteral("pages"));
    layout->addWidget(stack);

    auto* small = new QWidget;
    auto* label = new QLabel(QStringLiteral("DNS Server Address1(IPv6):"), small);
    label->setFixedWidth(60);
    (new QVBoxLayout(small))->addWidget(label);
    const auto table = [](QWidget* page, int width, const QString& header) {
        auto* model = new QStandardItemModel(1, 2, page);
        model->setHorizontalHeaderLabels({header, QStringLiteral("Note")});
        auto* view = new QTreeView(page);
        view->setModel(model);
        view->header()->resizeSection(0, width);
        page->layout()->addWidget(view);
        return view;
    };
    const QString header = QStringLiteral("Start Time of the Record");
    QTreeView* cut = table(small, 60, header);
    QTreeView* holds = table(small, 200, QStringLiteral("ID"));
    QTreeView* kept = table(small, 60, header);
    CPageStackFitter::KeepColumnWidths(kept);

    auto* large = new QWidget;
    large->setMinimumSize(1600, 1400);
    stack->addWidget(small);
    stack->addWidget(large);
    auto* fitter = new CPageStackFitter(stack);
    window.show();
    QApplication::processEvents();

    QScrollArea* area = fitter->Area();
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(area, stack->parentWidget()->parentWidget()) << "the stack is in the scroll area";
    EXPECT_EQ(0, area->horizontalScrollBar()->maximum()) << "the small page in front does not scroll";
    EXPECT_EQ(0, area->verticalScrollBar()->maximum());
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(cut->header()->sectionSize(0), cut->header()->fontMetrics().horizontalAdvance(header));
    EXPECT_EQ(200, holds->header()->sectionSize(0));
    EXPECT_EQ(60, kept->header()->sectionSize(0));

    stack->setCurrentWidget(large);
    QApplication::processEvents();
    EXPECT_GE(large->width(), 1600);
    EXPECT_GE(large->height(), 1400);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);

    stack->setCurrentWidget(small);
    QApplication::processEvents();
    EXPECT_EQ(0, area->horizontalScrollBar()->maximum()) << "back to the small page";
    QApplication::setFont(before);
}

// A dialog of fixed size keeps its narrow lists: each opens a list wide
// enough for its values and names its current value in its tooltip.
TEST_P(WidgetTest, ADialogsNarrowCombosNameTheirValueAndOpenWideLists) {
    QWidget dialog;
    auto* months = new QComboBox(&dialog);
    months->addItems({QStringLiteral("May"), QStringLiteral("September")});
    months->setFixedWidth(40);
    EXPECT_EQ(1, ShowCombosWhole(&dialog));
    EXPECT_EQ(QStringLiteral("May"), months->toolTip());
    EXPECT_GE(months->view()->minimumWidth(), months->fontMetrics().horizontalAdvance(QStringLiteral("September")));
    months->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("September"), months->toolTip());
    EXPECT_EQ(1, ShowCombosWhole(&dialog)) << "again, with one tooltip follower";
    months->setCurrentIndex(0);
    EXPECT_EQ(QStringLiteral("May"), months->toolTip());
    EXPECT_EQ(0, ShowCombosWhole(nullptr));
}

// A fitted box's list follows its values as they change: after each change
// of its values, their icons, its font or the model behind it, fitted
// again, the list opens exactly as wide as that of a box newly made with
// what the box now shows.
TEST_P(WidgetTest, AComboListFittedAgainFollowsItsValuesAsTheyChange) {
    const auto listWidth = [](QComboBox* box) {
        ShowCombosWhole(box->parentWidget());
        return box->view()->minimumWidth();
    };
    const auto newlyMade = [&listWidth](const QComboBox& box) {
        QWidget dialog;
        auto* copy = new QComboBox(&dialog);
        copy->setFixedWidth(box.width());
        copy->setFont(box.font());
        for (int i = 0; i < box.count(); ++i) {
            copy->addItem(box.itemIcon(i), box.itemText(i));
        }
        return listWidth(copy);
    };
    QWidget dialog;
    auto* box = new QComboBox(&dialog);
    box->setFixedWidth(40);
    box->addItems({QStringLiteral("May"), QStringLiteral("September")});
    QPixmap mark(16, 16);
    mark.fill(Qt::red);
    auto* days = new QStringListModel({QStringLiteral("Monday"), QStringLiteral("Wednesday, the third day")}, box);
    auto* columns = new QStandardItemModel(2, 2, box);
    columns->setItem(0, 0, new QStandardItem(QStringLiteral("Channel")));
    columns->setItem(0, 1, new QStandardItem(QStringLiteral("Channel 1 of the second recorder")));
    columns->setItem(1, 1, new QStandardItem(QStringLiteral("Channel 2")));
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a value renamed longer", [&] { box->setItemText(0, QStringLiteral("May, the fifth month of the year")); }},
        {"a longer value added", [&] { box->addItem(QStringLiteral("September, October and November too")); }},
        {"the widest value removed", [&] { box->removeItem(2); }},
        {"an icon given", [&] { box->setItemIcon(1, QIcon(mark)); }},
        {"the values replaced",
         [&] {
             box->clear();
             box->addItems({QStringLiteral("1"), QStringLiteral("2")});
         }},
        {"a larger font",
         [&] {
             QFont larger = box->font();
             if (larger.pointSizeF() > 0) {
                 larger.setPointSizeF(larger.pointSizeF() * 2);
             } else {
                 larger.setPixelSize(larger.pixelSize() * 2);
             }
             box->setFont(larger);
         }},
        {"another model", [&] { box->setModel(days); }},
        {"a value of that model renamed",
         [&] { days->setData(days->index(0), QStringLiteral("Monday to Friday, the working week")); }},
        {"a model of two columns", [&] { box->setModel(columns); }},
        {"its other column shown", [&] { box->setModelColumn(1); }},
    };
    int before = listWidth(box);
    ASSERT_EQ(newlyMade(*box), before);
    for (const auto& c : changes) {
        c.apply();
        const int after = listWidth(box);
        EXPECT_EQ(newlyMade(*box), after) << c.change;
        EXPECT_NE(before, after) << c.change << ": the change should move the width";
        before = after;
    }
}

// A page whose Apply stands in its frame's bottom bar keeps the bar in view
// when its content needs more room than the page area has: the content
// scrolls above the bar, and the window's page area does not scroll.
TEST_P(WidgetTest, APageKeepsItsBottomBarInViewAndScrollsItsContentAbove) {
    QWidget window;
    window.resize(600, 400);
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new QStackedWidget(&window);
    layout->addWidget(stack);
    auto* page = new CBaseDialog(nullptr, true, true, false, false, true);
    page->setWindowFlags(Qt::Widget);
    auto* content = new QWidget;
    content->setMinimumSize(900, 900);
    page->SetContentWnd(content);
    stack->addWidget(page);
    auto* fitter = new CPageStackFitter(stack);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();

    auto* apply = page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    ASSERT_NE(nullptr, apply);
    ASSERT_TRUE(apply->isVisible());
    const QRect shown(apply->mapTo(&window, QPoint(0, 0)), apply->size());
    EXPECT_TRUE(window.rect().contains(shown)) << "the bar's button lies within the window";
    const QRect viewport(fitter->Area()->viewport()->mapTo(&window, QPoint(0, 0)), fitter->Area()->viewport()->size());
    EXPECT_TRUE(viewport.contains(shown)) << "and within the page area's view";
    EXPECT_EQ(0, fitter->Area()->verticalScrollBar()->maximum()) << "the page area does not scroll";
    auto* inner = page->findChild<QScrollArea*>(QStringLiteral("m_pContentFrameArea"));
    ASSERT_NE(nullptr, inner);
    EXPECT_GT(inner->verticalScrollBar()->maximum(), 0) << "the content scrolls above the bar";
    EXPECT_GT(inner->horizontalScrollBar()->maximum(), 0);
}

// A page whose form closes with a row of its own buttons, on the dialog
// frame without its bottom bar: once it needs more room than the page area
// has, the row stays in view below the content's scroll; a page that fits,
// or whose form closes with something other than buttons, keeps its form.
TEST_P(WidgetTest, APageTooLargeKeepsItsClosingButtonRowInView) {
    enum class EForm { TallWithRow, WideWithRow, RowInAnInnerLayout, FitsWithRow, ClosesWithAField };
    const struct {
        EForm form;
        bool rowBelowScroll;
    } cases[] = {
        {EForm::TallWithRow, true},  {EForm::WideWithRow, true},       {EForm::RowInAnInnerLayout, true},
        {EForm::FitsWithRow, false}, {EForm::ClosesWithAField, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        QWidget window;
        window.resize(600, 400);
        auto* layout = new QVBoxLayout(&window);
        auto* stack = new QStackedWidget(&window);
        layout->addWidget(stack);
        auto* page = new CBaseDialog(nullptr, false, false, false, false, true);
        page->setWindowFlags(Qt::Widget);
        QWidget* formWidget = page->GetSetUpUiWidget();
        auto* form = new QGridLayout(formWidget);
        auto* body = new QWidget(formWidget);
        body->setMinimumSize(c.form == EForm::WideWithRow ? 900 : 300, c.form == EForm::FitsWithRow ? 100 : 900);
        auto* apply = new QPushButton(QStringLiteral("Apply"), formWidget);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(apply);
        if (c.form == EForm::RowInAnInnerLayout) {
            auto* inner = new QVBoxLayout;
            inner->addWidget(body);
            inner->addLayout(row);
            form->addLayout(inner, 0, 0);
            form->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
        } else {
            form->addWidget(body, 0, 0);
            form->addLayout(row, 1, 0);
        }
        if (c.form == EForm::ClosesWithAField) {
            form->addWidget(new QLineEdit(formWidget), 2, 0);
        }
        stack->addWidget(page);
        auto* fitter = new CPageStackFitter(stack);
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();

        auto* inner = page->findChild<QScrollArea*>(QStringLiteral("m_pContentFrameArea"));
        EXPECT_EQ(c.rowBelowScroll, inner != nullptr);
        if (!c.rowBelowScroll) {
            EXPECT_EQ(formWidget, apply->parentWidget()) << "the form is kept";
            continue;
        }
        ASSERT_NE(nullptr, inner);
        const QRect viewport(fitter->Area()->viewport()->mapTo(&window, QPoint(0, 0)),
                             fitter->Area()->viewport()->size());
        EXPECT_TRUE(viewport.contains(QRect(apply->mapTo(&window, QPoint(0, 0)), apply->size())))
            << "the row's button lies within the page area's view";
        EXPECT_EQ(0, fitter->Area()->verticalScrollBar()->maximum()) << "the page area does not scroll";
        EXPECT_EQ(0, fitter->Area()->horizontalScrollBar()->maximum());
        EXPECT_FALSE(inner->isAncestorOf(apply));
        EXPECT_TRUE(inner->isAncestorOf(body)) << "the content scrolls above the row";
        EXPECT_GT(c.form == EForm::WideWithRow ? inner->horizontalScrollBar()->maximum()
                                               : inner->verticalScrollBar()->maximum(),
                  0);
    }
}

// A page wider than the page area because of a row of buttons breaks the
// row into lines: each button keeps its width and its order, all of them
// lie within the area's view and the area does not scroll sideways. A row
// that fits, or that is not what makes the page too wide, stays whole; a
// row broken before follows a button shown later.
TEST_P(WidgetTest, APageTooWideBreaksItsRowsOfButtonsIntoLines) {
    enum class EForm { WideRow, RightAlignedRow, FitsWithRow, WideField, ButtonShownLater };
    const struct {
        EForm form;
        int buttons;
        bool broken;
    } cases[] = {
        {EForm::WideRow, 6, true},    {EForm::RightAlignedRow, 6, true},  {EForm::FitsWithRow, 3, false},
        {EForm::WideField, 3, false}, {EForm::ButtonShownLater, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        QWidget window;
        window.resize(600, 400);
        auto* layout = new QVBoxLayout(&window);
        auto* stack = new QStackedWidget(&window);
        layout->addWidget(stack);
        // A page laid on itself: the dialog frame's own rules for its
        // content's size stay out of the way.
        auto* page = new QWidget;
        QWidget* formWidget = page;
        auto* form = new QGridLayout(formWidget);
        auto* row = new QHBoxLayout;
        if (c.form == EForm::RightAlignedRow) {
            row->addStretch();
        }
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < c.buttons; ++i) {
            auto* button = new QPushButton(QStringLiteral("B%1").arg(i), formWidget);
            button->setFixedWidth(128);
            row->addWidget(button);
            buttons.push_back(button);
        }
        if (c.form != EForm::RightAlignedRow) {
            row->addStretch();
        }
        if (c.form == EForm::ButtonShownLater) {
            buttons[1]->hide();
        }
        form->addLayout(row, 0, 0);
        auto* field = new QLineEdit(formWidget);
        field->setMinimumWidth(c.form == EForm::WideField ? 900 : 100);
        // The form closes with a field: the row is none of its closing row.
        form->addWidget(field, 1, 0);
        stack->addWidget(page);
        auto* fitter = new CPageStackFitter(stack);
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();
        if (c.form == EForm::ButtonShownLater) {
            buttons[1]->show();
            fitter->FitCurrent();
            QApplication::processEvents();
        }

        std::vector<QRect> placed;
        for (const QPushButton* button : buttons) {
            placed.emplace_back(button->mapTo(&window, QPoint(0, 0)), button->size());
            EXPECT_EQ(128, button->width()) << "the button keeps its width";
        }
        bool oneLine = true;
        for (size_t i = 1; i < placed.size(); ++i) {
            oneLine = oneLine && placed[i].top() == placed[0].top();
            // Left to right, then line by line.
            EXPECT_TRUE(placed[i].top() > placed[i - 1].top() ||
                        (placed[i].top() == placed[i - 1].top() && placed[i].left() > placed[i - 1].right()))
                << "button " << i;
        }
        EXPECT_EQ(!c.broken, oneLine);
        if (c.form == EForm::WideField) {
            continue;
        }
        const QRect viewport(fitter->Area()->viewport()->mapTo(&window, QPoint(0, 0)),
                             fitter->Area()->viewport()->size());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(viewport.contains(placed[i])) << "button " << i << " lies within the page area's view";
        }
        EXPECT_EQ(0, fitter->Area()->horizontalScrollBar()->maximum());
        // Each line keeps to the side the row kept its buttons to.
        std::map<int, std::pair<int, int>> lines;  // top: leftmost, rightmost
        for (const QRect& shown : placed) {
            auto found = lines.emplace(shown.top(), std::make_pair(shown.left(), shown.right())).first;
            found->second = {std::min(found->second.first, shown.left()),
                             std::max(found->second.second, shown.right())};
        }
        for (const auto& line : lines) {
            if (c.form == EForm::RightAlignedRow) {
                EXPECT_EQ(lines.begin()->second.second, line.second.second);
            } else {
                EXPECT_EQ(lines.begin()->second.first, line.second.first);
            }
        }
    }
}

// A page still too wide for the page area because of a grid of labelled
// fields side by side stands each row's second pair under its first: every
// field keeps its width, lies within the area's view in the order it had,
// and the area does not scroll sideways. A grid that fits, or whose third
// column holds no labels, keeps its columns.
TEST_P(WidgetTest, APageTooWideStandsItsPairsOfFieldsOneUnderTheOther) {
    enum class EForm { Pairs, PairsThatFit, NoLabelsInTheThirdColumn };
    const struct {
        EForm form;
        bool folded;
    } cases[] = {{EForm::Pairs, true}, {EForm::PairsThatFit, false}, {EForm::NoLabelsInTheThirdColumn, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        QWidget window;
        window.resize(600, 400);
        auto* layout = new QVBoxLayout(&window);
        auto* stack = new QStackedWidget(&window);
        layout->addWidget(stack);
        auto* page = new QWidget;
        page->setProperty(kPairsMayStandInOneColumn, true);
        auto* form = new QGridLayout(page);
        const int width = c.form == EForm::PairsThatFit ? 100 : 250;
        std::vector<QLineEdit*> fields;
        for (int row = 0; row < 3; ++row) {
            for (int pair = 0; pair < 2; ++pair) {
                QWidget* label = c.form == EForm::NoLabelsInTheThirdColumn && pair == 1
                                     ? static_cast<QWidget*>(new QCheckBox(QStringLiteral("On"), page))
                                     : new QLabel(QStringLiteral("Field %1:").arg(row * 2 + pair), page);
                auto* field = new QLineEdit(page);
                field->setFixedWidth(width);
                form->addWidget(label, row, pair * 2);
                form->addWidget(field, row, pair * 2 + 1);
                fields.push_back(field);
            }
        }
        form->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
        stack->addWidget(page);
        auto* fitter = new CPageStackFitter(stack);
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();

        std::vector<QRect> placed;
        for (const QLineEdit* field : fields) {
            placed.emplace_back(field->mapTo(&window, QPoint(0, 0)), field->size());
            EXPECT_EQ(width, field->width()) << "the field keeps its width";
        }
        bool sideBySide = true;
        for (size_t i = 1; i < placed.size(); i += 2) {
            sideBySide = sideBySide && placed[i].top() == placed[i - 1].top();
        }
        EXPECT_EQ(!c.folded, sideBySide);
        if (!c.folded) {
            continue;
        }
        const QRect viewport(fitter->Area()->viewport()->mapTo(&window, QPoint(0, 0)),
                             fitter->Area()->viewport()->size());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[0].left(), placed[i].left()) << "field " << i << " stands in one column";
            if (i > 0) {
                EXPECT_GT(placed[i].top(), placed[i - 1].top()) << "field " << i << " keeps its order";
            }
            EXPECT_GE(placed[i].left(), viewport.left());
            EXPECT_LE(placed[i].right(), viewport.right()) << "field " << i << " lies within the page area's width";
        }
        EXPECT_EQ(0, fitter->Area()->horizontalScrollBar()->maximum());
    }
}

// What a page's forms let its layouts squeeze, once a page comes to the
// front: a frame whose form gives it a small minimum of its own, a label
// whose form gives it a minimum below its text, a push button whose style
// hints less than its text, and the page a page's own stack brings to the
// front later. Each holds its text after the one round of events the
// window gets, and the window scrolls to what it cannot hold.
TEST_P(WidgetTest, APageFitHoldsTheTextsItsFormsWouldLetItsLayoutsSqueeze) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QWidget window;
    window.resize(300, 400);
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new QStackedWidget(&window);
    layout->addWidget(stack);

    auto* page = new QWidget;
    (new QVBoxLayout(page))->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(page);
    frame->setMinimumSize(100, 0);
    page->layout()->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    auto* field = new QLabel(QStringLiteral("Extended Local Defence Area:"), frame);
    grid->addWidget(field, 0, 0);
    grid->addWidget(new QLineEdit(frame), 0, 1);
    auto* squeezed = new QLabel(QStringLiteral("Channel Type:"), frame);
    squeezed->setMinimumWidth(20);
    // Each in a column of its own, which the layout gives its minimum.
    grid->addWidget(squeezed, 1, 2);
    auto* button = new QPushButton(QStringLiteral("Synchronization"), frame);
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    grid->addWidget(button, 2, 3);

    // A channel's page with its own stack; its second page comes later.
    auto* channel = new QWidget;
    auto* inner = new QStackedWidget(channel);
    (new QVBoxLayout(channel))->addWidget(inner);
    inner->addWidget(new QWidget);
    auto* later = new QWidget;
    auto* capped = new QLabel(QStringLiteral("Wireless Audible and Visual Alarm"), later);
    capped->setMaximumWidth(60);
    (new QVBoxLayout(later))->addWidget(capped);
    inner->addWidget(later);

    stack->addWidget(page);
    stack->addWidget(channel);
    auto* fitter = new CPageStackFitter(stack);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();

    for (const QWidget* text : {static_cast<QWidget*>(field), static_cast<QWidget*>(squeezed)}) {
        EXPECT_GE(text->width(), text->sizeHint().width()) << qPrintable(static_cast<const QLabel*>(text)->text());
    }
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                       2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    EXPECT_GE(button->width(), needed);
    EXPECT_GT(fitter->Area()->horizontalScrollBar()->maximum(), 0) << "the page wider than the window scrolls";

    stack->setCurrentWidget(channel);
    QApplication::processEvents();
    inner->setCurrentWidget(later);
    QApplication::processEvents();
    EXPECT_GE(capped->width(), capped->sizeHint().width()) << "fitted as the channel's page comes";
    EXPECT_GE(stack->width(), channel->minimumSizeHint().width()) << "and sized by it at once";
    QApplication::setFont(before);
}

// Columns a page keeps and the column the header stretches: a kept column
// keeps its width and wraps its header's text at its words, the header
// growing to its lines; the stretched last column takes the rest of the
// view but no less than its own header's text.
TEST_P(WidgetTest, AKeptColumnWrapsItsHeaderAndTheStretchedColumnHoldsItsOwn) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QStandardItemModel model(1, 3);
    const QString delay = QStringLiteral("Output Delay(s)");
    const QString alarm = QStringLiteral("Status of Alarm");
    model.setHorizontalHeaderLabels({QStringLiteral("Name"), delay, alarm});
    QTreeView view;
    auto* header = new CHeaderView(Qt::Horizontal, &view);
    view.setHeader(header);
    view.setModel(&model);
    view.resize(200, 200);
    header->resizeSection(0, 60);
    header->resizeSection(1, 100);
    const int oneLine = header->sizeHint().height();
    CColumnFitter::KeepWidth(&view, 1);
    new CColumnFitter(&view);
    view.show();
    QApplication::processEvents();

    const QFontMetrics metrics(header->font());
    ASSERT_GT(metrics.horizontalAdvance(delay), 100) << "the text needs more than its column on one line";
    EXPECT_EQ(100, header->sectionSize(1)) << "the kept column";
    EXPECT_TRUE(header->defaultAlignment() & Qt::TextWordWrap);
    EXPECT_EQ(Qt::ElideNone, header->textElideMode());
    EXPECT_GE(header->height(), oneLine + metrics.lineSpacing()) << "the header holds the wrapped lines";
    EXPECT_GE(header->sectionSize(2), metrics.horizontalAdvance(alarm)) << "the stretched column holds its header";
    EXPECT_GT(header->length(), view.viewport()->width()) << "so the view scrolls to it";
    EXPECT_TRUE(CColumnFitter::KeepsWidth(view, 1));
    EXPECT_FALSE(CColumnFitter::KeepsWidth(view, 0));
    QApplication::setFont(before);
}

TEST_P(WidgetTest, TableRowsThereBeforeTheViewIsShownOrBroughtIntoViewBySortingAreFitted) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    // A page fills its model and sizes its columns before it is shown: the
    // view has no room yet to tell which rows it shows.
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Note")});
    for (int i = 0; i < 40; ++i) {
        model.appendRow({new QStandardItem(QStringLiteral("Camera %1").arg(i, 2, 10, QLatin1Char('0'))),
                         new QStandardItem(QStringLiteral("stretched"))});
    }
    const QString longest = QStringLiteral("Zz the longest name of the recorder");
    model.appendRow({new QStandardItem(longest), new QStandardItem()});
    QTreeView view;
    view.setModel(&model);
    view.resize(400, 200);
    view.header()->resizeSection(0, 20);
    new CColumnFitter(&view);
    view.show();
    QApplication::processEvents();
    const QFontMetrics metrics(view.font());
    EXPECT_GE(view.header()->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("Camera 00")))
        << "the rows shown once the view is shown";
    EXPECT_LT(view.header()->sectionSize(0), metrics.horizontalAdvance(longest)) << "a row out of view is not measured";

    // Sorting brings the last row to the top.
    model.sort(0, Qt::DescendingOrder);
    QApplication::processEvents();
    EXPECT_GE(view.header()->sectionSize(0), metrics.horizontalAdvance(longest));
    QApplication::setFont(before);
}

// A style sheet may make a button's hint narrower than the margins its
// style still draws the text within: a layout that gives it its hint cuts
// the text, capped or not. A button placed by coordinates keeps its width.
class CNarrowHintButton : public QPushButton {
public:
    CNarrowHintButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()), 24}; }
};

TEST_P(WidgetTest, AButtonALayoutSizesByANarrowHintGrowsToItsText) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* save = new CNarrowHintButton(QStringLiteral("Save"), &form);
    layout->addWidget(save);
    layout->addStretch();
    auto* placed = new CNarrowHintButton(QStringLiteral("Default"), &form);
    placed->setGeometry(0, 40, placed->sizeHint().width(), 24);
    const int needed = save->fontMetrics().horizontalAdvance(QStringLiteral("Save")) +
                       2 * save->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, save);
    EXPECT_EQ(FitLaidOutButtonsToTheirTexts(&form), 1);
    form.show();
    QApplication::processEvents();
    EXPECT_GE(save->width(), needed);
    EXPECT_EQ(placed->width(), placed->sizeHint().width()) << "placed by coordinates";
    EXPECT_EQ(FitLaidOutButtonsToTheirTexts(&form), 0) << "a second pass finds nothing to grow";
    QApplication::setFont(before);
}

// The tables' own header draws each label 4 px in from its section's left:
// a column fitted to its header text counts those pixels too, or the
// header's last letters are cut.
TEST_P(WidgetTest, AColumnUnderTheTablesHeaderGrowsByTheHeadersInset) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Major Type"), QStringLiteral("Remote Host Address"), QStringLiteral("Note")});
    QTreeView plain;
    QTreeView inset;
    inset.setHeader(new CHeaderView(Qt::Horizontal, &inset));
    for (QTreeView* view : {&plain, &inset}) {
        view->setModel(&model);
        view->resize(600, 200);
        view->header()->resizeSection(0, 10);
        view->header()->resizeSection(1, 10);
        new CColumnFitter(view);
    }
    for (int column : {0, 1}) {
        EXPECT_EQ(inset.header()->sectionSize(column), plain.header()->sectionSize(column) + 4) << column;
    }
    QApplication::setFont(before);
}

// Combo boxes and time fields a form sizes for a small font: fixed, capped,
// or given a minimum a layout squeezes them to. Fitted and shown, each
// draws its widest value (a combo box) or its text (a time field) whole in
// the field its style leaves beside its arrow or step buttons.
TEST_P(WidgetTest, CombosAndTimeFieldsGrowToTheirValuesAtTheProgramFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    const QString widest = QStringLiteral("HD720p(1280*720)");
    const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 59));
    enum class Size { Fixed, Capped, Minimum, Roomy };
    struct SCase {
        const char* name;
        Size size;
        bool combo;
        bool editable;
    };
    const SCase cases[] = {
        {"fixed combo", Size::Fixed, true, false},
        {"capped combo", Size::Capped, true, false},
        {"squeezed combo", Size::Minimum, true, false},
        {"editable fixed combo", Size::Fixed, true, true},
        {"roomy combo", Size::Roomy, true, false},
        {"fixed time field", Size::Fixed, false, false},
        {"squeezed time field", Size::Minimum, false, false},
    };
    for (const SCase& c : cases) {
        QWidget form;
        auto* layout = new QHBoxLayout(&form);
        QWidget* field = nullptr;
        if (c.combo) {
            auto* combo = new QComboBox(&form);
            combo->setEditable(c.editable);
            combo->addItems({QStringLiteral("CIF"), widest, QStringLiteral("QCIF")});
            field = combo;
        } else {
            auto* edit = new QDateTimeEdit(when, &form);
            edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            field = edit;
        }
        switch (c.size) {
            case Size::Fixed:
                field->setFixedWidth(60);
                break;
            case Size::Capped:
                field->setMaximumWidth(60);
                break;
            case Size::Minimum:
                field->setMinimumWidth(60);
                field->setMaximumWidth(QWIDGETSIZE_MAX);
                break;
            case Size::Roomy:
                field->setFixedWidth(500);
                break;
        }
        layout->addWidget(field);
        layout->addStretch();
        if (c.size == Size::Minimum) {
            FitTextMinimumsToFont(&form);
        } else {
            FitFixedTextsToFont(&form);
        }
        form.resize(form.layout()->minimumSize());
        form.show();
        QApplication::processEvents();
        if (c.size == Size::Roomy) {
            EXPECT_EQ(field->width(), 500) << c.name << ": a wider field keeps its width";
            continue;
        }
        if (c.size == Size::Fixed) {
            EXPECT_EQ(field->minimumWidth(), field->maximumWidth()) << c.name << ": a fixed field stays fixed";
        }
        if (auto* combo = qobject_cast<QComboBox*>(field)) {
            if (combo->isEditable()) {
                const QLineEdit* line = combo->lineEdit();
                EXPECT_GE(line->contentsRect().width(), line->fontMetrics().horizontalAdvance(widest) + 4) << c.name;
                continue;
            }
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            const QRect text =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            EXPECT_GE(text.width(), combo->fontMetrics().horizontalAdvance(widest) + 2) << c.name;
        } else {
            const auto* line = field->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            // Its margins and a pixel for the cursor too: a line without
            // that pixel scrolls its text when the cursor reaches the end.
            EXPECT_GE(line->contentsRect().width(),
                      line->fontMetrics().horizontalAdvance(static_cast<QDateTimeEdit*>(field)->text()) + 5)
                << c.name;
        }
    }
    QApplication::setFont(before);
}

// A camera tree: one column under a hidden header in a panel narrower
// than its longest name, and a list of rights under its check-all header.
// The column holds the names of the rows shown and the tree scrolls
// sideways to them; collapsed, the column narrows again. A tree of two
// columns keeps what its header gives.
TEST_P(WidgetTest, AOneColumnTreeHoldsItsShownNamesAndScrollsSideways) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    const QString name = QStringLiteral("Recorder 8CH Recorder 8CH_IPCamera01");
    const struct {
        const char* name;
        int columns;
        bool header;
    } cases[] = {
        {"one column, hidden header", 1, false},
        {"one column under its header", 1, true},
        {"two columns", 2, false},
    };
    for (const auto& c : cases) {
        QStandardItemModel model(0, c.columns);
        auto* group = new QStandardItem(QStringLiteral("Hall"));
        group->appendRow(new QStandardItem(name));
        model.appendRow(group);
        CTreeView tree;
        tree.setModel(&model);
        tree.header()->setVisible(c.header);
        tree.resize(120, 200);
        tree.show();
        QApplication::processEvents();
        tree.expandAll();
        QApplication::processEvents();
        const int needed = QFontMetrics(tree.font()).horizontalAdvance(name) + tree.indentation();
        if (c.columns == 2) {
            EXPECT_LT(tree.header()->sectionSize(0), needed) << c.name << ": its header's widths stand";
            continue;
        }
        EXPECT_GE(tree.header()->sectionSize(0), needed) << c.name;
        EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0) << c.name << ": the panel scrolls to the name";
        tree.collapseAll();
        QApplication::processEvents();
        EXPECT_LT(tree.header()->sectionSize(0), needed) << c.name << ": a collapsed name takes its room back";
        EXPECT_EQ(tree.header()->sectionSize(0), tree.viewport()->width()) << c.name << ": stretched again";
    }
    QApplication::setFont(before);
}

}  // namespace kelotest

#endif
