#ifndef KELO_TESTS_UI_WIDGETS_LAYOUTFITSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_LAYOUTFITSHAREDTESTS_H

// Forms sized for a small font, fitted to the program's: fixed labels and
// button rows widened to their texts, table columns widened to their
// headers and the rows they show.

#include "WidgetTestSupport.h"

#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/ProgramFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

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

}  // namespace kelotest

#endif
