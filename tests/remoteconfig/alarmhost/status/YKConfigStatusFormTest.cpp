/*
 * Builds two status pages directly, with no device hub behind them, and checks their layout and
 * texts. The inner widgets are found by object name through one helper. The first test compares a
 * page that hides its selector rows with one that shows them; the second checks that showing a
 * page without a hub succeeds and leaves the selector and the table empty.
 */
#include <QCoreApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "status/CDefenceAreaStatus.h"
#include "status/CExternalDevieStatus.h"

// The status form as the pages set it up, before any hub is handed over.
namespace alarmstatusform {
namespace {

// Gives null when no child has both this type and this object name; the tests use the result
// unchecked, so the names must match exactly.
template <class Widget>
Widget* Named(QWidget& page, const char* name) {
    return page.findChild<Widget*>(QString::fromLatin1(name));
}

TEST(AlarmStatusFormTest, ThePagesWithoutChoicesGiveTheSelectorRowsToTheTable) {
    YKConfig::CDefenceAreaStatus zones;
    YKConfig::CExternalDevieStatus external;
    for (QWidget* page : {static_cast<QWidget*>(&zones), static_cast<QWidget*>(&external)}) {
        page->resize(650, 544);
        page->show();
    }
    // Pending layout and show events have to run before visibility and positions are read.
    QCoreApplication::processEvents();

    EXPECT_FALSE(Named<QLabel>(zones, "m_pLabelChannelOne")->isVisible());
    EXPECT_FALSE(Named<QComboBox>(zones, "m_pComboBoxChannelTwo")->isVisible());
    EXPECT_TRUE(Named<QLabel>(external, "m_pLabelChannelOne")->isVisible());
    EXPECT_TRUE(Named<QComboBox>(external, "m_pComboBoxChannelTwo")->isVisible());
    EXPECT_EQ("485 No.:", Named<QLabel>(external, "m_pLabelChannelOne")->text());
    EXPECT_EQ("Slot No.:", Named<QLabel>(external, "m_pLabelChannelTwo")->text());
    EXPECT_EQ("Refresh", Named<QPushButton>(zones, "btnRefresh")->text());

    YKConfig::CTableView* zoneTable = Named<YKConfig::CTableView>(zones, "m_ptreeView_Status");
    YKConfig::CTableView* externalTable = Named<YKConfig::CTableView>(external, "m_ptreeView_Status");
    // Both positions are relative to their own page, so they compare directly; the zones table
    // must start more than 40 pixels higher.
    EXPECT_LT(zoneTable->mapTo(&zones, QPoint()).y() + 40, externalTable->mapTo(&external, QPoint()).y())
        << "hidden rows take no room";
    EXPECT_EQ(240, externalTable->columnWidth(0));
}

TEST(AlarmStatusFormTest, APageWithoutAHubShowsItsHeadingsAndReadsNothing) {
    YKConfig::CExternalDevieStatus external;
    EXPECT_TRUE(external.ShowWnd()) << "the window always enables the page";
    EXPECT_EQ(0, Named<QComboBox>(external, "m_pComboBoxChannelOne")->count());
    YKConfig::CTableView* table = Named<YKConfig::CTableView>(external, "m_ptreeView_Status");
    EXPECT_EQ("Unknow Device", table->model()->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ("State Value", table->model()->headerData(1, Qt::Horizontal).toString());

    YKConfig::CDefenceAreaStatus zones;
    EXPECT_TRUE(zones.ShowWnd());
    EXPECT_EQ(0, Named<YKConfig::CTableView>(zones, "m_ptreeView_Status")->GetRowCount());
}

}  // namespace
}  // namespace alarmstatusform
