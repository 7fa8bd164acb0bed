// The copy-to channel picker: its rows as a table of cases, then the dialog
// as the pages run it, answered through the modal seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "Public/CModalSeam.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "preview/StreamCfgCopy.h"
#include "preview/StreamCfgCopyRows.h"

namespace streamcfgcopytest {

using YKConfig::CModalSeam;
using YKConfig::StreamCfgCopy;
using YKConfig::StreamCfgCopyRows;

const std::vector<int> kAnalog = {1, 2, 3};
const std::vector<int> kIp = {33, 34};
// IP rows are numbered from this channel: 33 is shown as IP Channel 1 and 34 as IP Channel 2.
constexpr int kFirstIp = 33;

// Writes the rows as "text=channel" joined by bars, so that one string compares order, texts and
// channels together. No rows give an empty string.
std::string Describe(const std::vector<StreamCfgCopyRows::SRow>& rows) {
    std::string text;
    for (const auto& row : rows) {
        text += (text.empty() ? "" : "|") + row.text.toStdString() + "=" + std::to_string(row.channel);
    }
    return text;
}

// An IP row's number is channel - firstIp + 1, so 40 with a first channel of 33 becomes 40 - 33 +
// 1 = 8. The number comes from the channel and not from the row: with 33 left out, 34 is still IP
// Channel 2. Analog rows show the channel number itself. A current channel found in neither list
// removes nothing.
TEST(StreamCfgCopyRows, TheEditedChannelIsLeftOutAndIpRowsCountFromOne) {
    const struct {
        const char* what;
        std::vector<int> analog;
        std::vector<int> ip;
        int current;
        int firstIp;
        const char* rows;
    } cases[] = {
        {"an analog channel edited", kAnalog, kIp, 2, kFirstIp,
         "Analog Channel 1=1|Analog Channel 3=3|IP Channel 1=33|IP Channel 2=34"},
        {"an IP channel edited", kAnalog, kIp, 33, kFirstIp,
         "Analog Channel 1=1|Analog Channel 2=2|Analog Channel 3=3|IP Channel 2=34"},
        {"a channel of neither list", kAnalog, kIp, 9, kFirstIp,
         "Analog Channel 1=1|Analog Channel 2=2|Analog Channel 3=3|IP Channel 1=33|IP Channel 2=34"},
        {"the lists' own order kept",
         {3, 1},
         {40, 34},
         0,
         kFirstIp,
         "Analog Channel 3=3|Analog Channel 1=1|IP Channel 8=40|IP Channel 2=34"},
        {"IP channels only, first at 17", {}, {17, 18}, 18, 17, "IP Channel 1=17"},
        {"nothing to offer", {}, {}, 1, kFirstIp, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(StreamCfgCopyRows::Rows(c.analog, c.ip, c.current, c.firstIp)), c.rows) << c.what;
    }
}

// The picker over analog 1-3 and IP 33, 34 with channel 2 edited.
class StreamCfgCopyTest : public ::testing::Test {
protected:
    // Five channels less the edited one leave four rows, with the channels 1, 3, 33 and 34 in that
    // order. The tests below rely on these positions.
    void SetUp() override {
        m_picker.SetTitle(QObject::tr("Copy to"));
        m_picker.AddChannelsToTable(kAnalog, kIp, 2, kFirstIp);
    }
    // Looked up by object name; null if the dialog no longer uses that name.
    YKConfig::CTableView* Table() { return m_picker.findChild<YKConfig::CTableView*>("m_ptableWidgetStream"); }
    QPushButton* Button(const char* name) { return m_picker.findChild<QPushButton*>(QLatin1String(name)); }
    // Runs the picker as the pages do; `answer` acts on the shown dialog.
    int Run(const std::function<void()>& answer) {
        // Passes on the message hook already in place and replaces the dialog hook alone. Both
        // last until this call returns.
        const CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            EXPECT_EQ(&dialog, &m_picker);
            // Shown without an event loop of its own, so that the answer can paint and click it.
            // The click has closed the dialog by the time its result is read.
            dialog.show();
            answer();
            return dialog.result();
        });
        return CModalSeam::ExecDialog(m_picker);
    }

    StreamCfgCopy m_picker;
};

TEST_F(StreamCfgCopyTest, RowsShowTheirTextsUncheckedUnderTheAllHeader) {
    YKConfig::CTableView* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRowCount(), 4);
    const char* texts[] = {"Analog Channel 1", "Analog Channel 3", "IP Channel 1", "IP Channel 2"};
    const int channels[] = {1, 3, 33, 34};
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = table->SetIndex(row, 0);
        EXPECT_EQ(index.data().toString().toStdString(), texts[row]);
        // The channel number travels with the row as user data, which spares callers from parsing
        // the text.
        EXPECT_EQ(index.data(Qt::UserRole).toInt(), channels[row]);
        EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "All");
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(Button("m_pConfirmBtn")->text().toStdString(), "Save");
    EXPECT_EQ(Button("m_pCancelBtn")->text().toStdString(), "Cancel");
    // The dialog is not shown yet, so isVisible would be false for every child. isHidden tells
    // whether the button itself was hidden.
    EXPECT_FALSE(Button("m_pCloseBtn")->isHidden());
    EXPECT_EQ(m_picker.GetTitle().toStdString(), "Copy to");
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(m_picker.minimumSize(), m_picker.maximumSize());
    EXPECT_GE(table->minimumWidth(), 366);
    EXPECT_GE(table->minimumHeight(), 280);

    // A second fill replaces the rows.
    m_picker.AddChannelsToTable(kAnalog, kIp, 33, kFirstIp);
    EXPECT_EQ(table->GetRowCount(), 4);
    EXPECT_EQ(table->SetIndex(3, 0).data(Qt::UserRole).toInt(), 34);
}

TEST_F(StreamCfgCopyTest, HeaderBoxThenSaveReturnsEveryChannelInRowOrder) {
    const int result = Run([&] {
        // The cast is unchecked and holds only while the table installs this header class.
        auto* header = static_cast<YKConfig::CHeaderView*>(Table()->header());
        // Painting places the header's box.
        header->grab();
        ASSERT_FALSE(header->CheckBoxRect().isEmpty());
        // The header is a scroll area, so mouse events have to go to its viewport.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
        Button("m_pConfirmBtn")->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(m_picker.GetSelectedCameraRows(), (std::vector<int>{1, 3, 33, 34}));
}

TEST_F(StreamCfgCopyTest, SaveWithNoneCheckedAcceptsAnEmptyList) {
    EXPECT_EQ(Run([&] { Button("m_pConfirmBtn")->click(); }), QDialog::Accepted);
    // Saving with nothing checked is a valid answer, so callers must be ready for an accepted but
    // empty list.
    EXPECT_TRUE(m_picker.GetSelectedCameraRows().empty());
}

TEST_F(StreamCfgCopyTest, PresetSelectionChecksExactlyTheNamedRows) {
    m_picker.SetSeletectedChannels({1, 33});
    // The second call replaces the first: 1 and 33 lose their checks. 99 has no row and is passed
    // over without an error.
    m_picker.SetSeletectedChannels({3, 34, 99});
    YKConfig::CTableView* table = Table();
    const int expected[] = {Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Checked};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(table->SetIndex(row, 0).data(Qt::CheckStateRole).toInt(), expected[row]) << row;
    }
    EXPECT_EQ(m_picker.GetSelectedCameraRows(), (std::vector<int>{3, 34}));
    // The header follows the rows: some are checked.
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 1);
}

TEST_F(StreamCfgCopyTest, CancelAndTheCloseButtonDoNotAccept) {
    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        // A row is checked beforehand, so there is a choice that closing the dialog must not
        // accept. The same picker is run twice, which also shows that it can be opened again after
        // a cancel.
        m_picker.SetSeletectedChannels({3});
        EXPECT_NE(Run([&] { Button(button)->click(); }), QDialog::Accepted) << button;
        EXPECT_FALSE(m_picker.isVisible()) << button;
    }
}

}  // namespace streamcfgcopytest
