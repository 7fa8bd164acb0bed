// The IP channel dialog's add guide through the demo recorder's channels
// page against the simulated world: Next asks the recorder for the camera
// device's channels, page 2 offers the free IP channels, Save binds the
// ticked rows and Apply sends them.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/CIPCParameter.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace ipcaddguide {
namespace {

using YKConfig::CIPCParameter;
using YKConfig::CTableView;

const int kGuideChannelsItem = 9;
const int kGuideSystemGroup = 0;
// Command number of the channel query. Queries counts the logged calls that carry it, and
// FailNthCall limits its fault to it, so other device reads neither count nor fail.
const uint32_t kGuideQuery = 6165;
const uint32_t kGuideGroupGet = 1062;

// Offset of a byte in the stream entry of a channel position counted from 0. The entries are 496
// bytes long: position 4, field 5 is 19028 + 1984 + 5 = 21017.
size_t GuideStreamByte(int position, size_t field) { return 19028 + 496 * static_cast<size_t>(position) + field; }
// Offset of a byte in a device entry, slots counted from 0. Slot 0, field 116 is byte 200. The 64
// entries of 296 bytes end at 84 + 18944 = 19028, exactly where the stream entries begin, so a
// slot above 63 would read stream data instead.
size_t GuideDeviceByte(int slot, size_t field) { return 84 + 296 * static_cast<size_t>(slot) + field; }

// Shared steps for driving the guide. A test adds an encoder if it needs one, opens the page, and
// sets m_dialogAnswer before it clicks the add button. The answer runs inside that click, works
// the dialog through the static helpers, and leaves its findings in captured locals that the test
// checks once the click has returned.
class IpcAddGuideTest : public DeviceConfigWindowFixture {
protected:
    // The tip is taken down before the base class tears down the rest, so one raised by a test
    // does not stay up into the next.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        DeviceConfigWindowFixture::TearDown();
    }

    // The abilities go in before the click that opens the page, and the closing TakeEvents drops
    // what opening reported, so later reads hold only the test's own events. A failed ASSERT
    // leaves this helper, not the test that called it.
    void OpenChannels() {
        ASSERT_NE(nullptr, Open(kDemoRecorder));
        // No channel offers a choice of network card.
        m_window->SetIPChannelAbilities({}, {});
        ASSERT_TRUE(Click(kGuideChannelsItem, kGuideSystemGroup));
        TakeEvents();
    }

    // An encoder on the local network that finds `channels` channels for
    // a recorder asking.
    static void AddEncoder(long long channels) {
        // Filled in by AddDevice and streamed into the failure message. The count is a long long
        // because one test passes 4294967295, which a 32-bit int cannot hold.
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(
            R"({ "id": "enc", "name": "Encoder", "address": "192.0.2.170", "port": 8020, "password": "Enc12345",
                 "serial": "KS-ENC-170", "mac": "02:4b:53:00:01:70", "deviceType": 4, "analogChannels": 1,
                 "offeredChannels": )" +
                std::to_string(channels) + " }",
            &error))
            << error;
    }

    static QLineEdit* Edit(QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static CTableView* Table(QWidget* dialog) {
        return dialog->findChild<CTableView*>(QStringLiteral("m_pChannelTView"));
    }
    // Index of the page on view, counted from 0: 0 is the address form, 1 the table of channels.
    static int Page(QWidget* dialog) {
        return dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex();
    }
    static QPushButton* LeftButton(QWidget* dialog) {
        return dialog->findChild<QPushButton*>(QStringLiteral("m_pLeftBtn"));
    }
    // The channel list sits as a widget in column 1 of its row. The result is null when the cell
    // holds no widget or one of another type, which Items allows for.
    static YKConfig::CComboBox* RowBox(QWidget* dialog, int row) {
        return qobject_cast<YKConfig::CComboBox*>(Table(dialog)->GetItemWidget(row, 1));
    }
    // Texts of a row's list from top to bottom. A row without a list gives an empty vector, so the
    // comparison fails in the test instead of crashing here.
    static std::vector<std::string> Items(QWidget* dialog, int row) {
        std::vector<std::string> items;
        YKConfig::CComboBox* box = RowBox(dialog, row);
        for (int i = 0; box != nullptr && i < box->count(); ++i) {
            items.push_back(box->itemText(i).toStdString());
        }
        return items;
    }
    // The camera channel behind each row in table order, kept as user data in column 0 and counted
    // from 0, so key 0 is the camera's channel 1.
    static std::vector<int> Keys(QWidget* dialog) {
        std::vector<int> keys;
        CTableView* table = Table(dialog);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            keys.push_back(table->GetUserDefineData(row, 0, Qt::UserRole).toInt());
        }
        return keys;
    }
    // Only types into the form. Nothing is asked of the device until Confirm, and the form must be
    // on view again before a second attempt.
    static void Fill(QWidget* dialog, const char* address, const char* port, const char* user, const char* password) {
        Edit(dialog, "m_plineEditAddr")->setText(QString::fromLatin1(address));
        Edit(dialog, "m_plineEditPort")->setText(QString::fromLatin1(port));
        Edit(dialog, "m_plineEditName")->setText(QString::fromLatin1(user));
        Edit(dialog, "m_plineEditPass")->setText(QString::fromLatin1(password));
    }
    // One button serves both pages: on page index 0 it is Next and sends the query, on index 1 it
    // is Save. What a click does therefore depends on where the guide stands.
    static void Confirm(QWidget* dialog) { YKConfig::ConfirmButtonOf(dialog)->click(); }
    // Counts channel queries since the last ClearCallLog, refused ones included.
    static size_t Queries() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // Adds 1 for a match and 0 otherwise. The blank after the number keeps a longer one
            // that starts with 6165 from matching.
            count += call.function == "NET_DVR_GetDeviceConfig" &&
                     call.detail.find("command=" + std::to_string(kGuideQuery) + " ") != std::string::npos;
        }
        return count;
    }

    // The page's own list of bound channels, not the dialog's table. Column 0 holds the state and
    // column 1 the name.
    CTableView* IpList() { return m_window->findChild<CTableView*>(QStringLiteral("m_pIPChannelView")); }
    QPushButton* Button(const char* name) { return m_window->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

// Follows one camera from the form to the recorder's stored configuration. Channels 01 to 04 are
// taken, so the first free one is IP Camera 05, which is position 4 when counted from 0.
TEST_F(IpcAddGuideTest, SpareCameraTakesTheFirstFreeChannelAndApplyBindsIt) {
    OpenChannels();
    const int rows = IpList()->GetRowCount();
    ASSERT_EQ(4, rows);
    // From here the log holds only the guide's calls, so the query counts below start at 0.
    simctl::ClearCallLog();

    struct {
        std::vector<std::string> items;
        std::string rowText;
        std::string left;
        std::string confirm;
        size_t queriesAgain = 0;
        bool oneConnection = false;
        std::vector<int> added;
    } seen;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        // Any other dialog is answered with 0, which is QDialog::Rejected.
        if (add == nullptr) {
            return 0;
        }
        Fill(add, "192.0.2.32", "8010", "admin", kDemoPassword);
        Confirm(add);
        EXPECT_EQ(1, Page(add));
        EXPECT_EQ(1u, Queries());
        EXPECT_EQ(0, add->m_iQueryError);
        seen.items = Items(add, 0);
        seen.rowText = Table(add)->GetText(0, 0).toStdString();
        // A hidden button reads as an empty text, so comparing with "Previous" proves both the
        // text and that it can be seen.
        seen.left = LeftButton(add)->isHidden() ? "" : LeftButton(add)->text().toStdString();
        seen.confirm = YKConfig::ConfirmButtonOf(add)->text().toStdString();
        // The row is ticked without the test touching it, which is why Save further down binds it.
        EXPECT_EQ(Qt::Checked, Table(add)->GetCheckState(0, 0));

        // Previous and Next again: the device is asked again and the
        // table built anew, its row signal heard once.
        LeftButton(add)->click();
        EXPECT_EQ(0, Page(add));
        EXPECT_EQ("Next", YKConfig::ConfirmButtonOf(add)->text().toStdString());
        EXPECT_TRUE(LeftButton(add)->isHidden());
        Confirm(add);
        // The log was not cleared in between, so this is the total: one query for each Next, 2 in
        // all.
        seen.queriesAgain = Queries();
        EXPECT_EQ(1, Table(add)->GetRowCount());

        // The guide is on its second page again, so this click is Save and ends the dialog as
        // accepted.
        Confirm(add);
        EXPECT_EQ(QDialog::Accepted, add->result());
        seen.added = add->m_vecAddedChannels;
        // Two disconnections: the first takes the one connection there is.
        seen.oneConnection = QObject::disconnect(Table(add), &CTableView::SignalRowHeaderCheckStateChanged, add,
                                                 &CIPCParameter::OnRowHeaderCheckStateChanged) &&
                             !QObject::disconnect(Table(add), &CTableView::SignalRowHeaderCheckStateChanged, add,
                                                  &CIPCParameter::OnRowHeaderCheckStateChanged);
        return add->result();
    };
    Button("m_pDigitalAddBtn")->click();
    EXPECT_EQ(seen.items, (std::vector<std::string>{"IP Camera 05", "IP Camera 06", "IP Camera 07", "IP Camera 08"}));
    EXPECT_EQ("IPC 1", seen.rowText);
    EXPECT_EQ("Previous", seen.left);
    EXPECT_EQ("Save", seen.confirm);
    EXPECT_EQ(2u, seen.queriesAgain);
    EXPECT_TRUE(seen.oneConnection);
    // Channels are held by position: 4 stands for IP Camera 05.
    EXPECT_EQ(seen.added, std::vector<int>{4});
    ASSERT_EQ(rows + 1, IpList()->GetRowCount());
    // Save only puts the row on the page. It waits there until Apply sends it to the recorder.
    EXPECT_EQ("Wait Apply", IpList()->GetText(rows, 0).toStdString());
    EXPECT_EQ("IP Camera 05", IpList()->GetText(rows, 1).toStdString());

    Button("m_pBtnApplyChannel")->click();
    std::vector<uint8_t> group;
    // Read back from the simulated recorder, not from the window's copy, so it shows what Apply
    // really delivered.
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kGuideGroupGet, 0, &group));
    EXPECT_EQ(0, group[GuideStreamByte(4, 0)]);
    // The device number is split into a low byte at field 5 and a high byte at field 7: 5 and 0
    // give 5, 1 and 1 would give 257.
    const int id = group[GuideStreamByte(4, 5)] | group[GuideStreamByte(4, 7)] << 8;
    // The number counts from 1 and its slot is id - 1. Both bounds are asserted before it becomes
    // an offset, so the reads below stay within the 64 device entries.
    ASSERT_GT(id, 0);
    ASSERT_LE(id, 64);
    EXPECT_EQ(1, group[GuideStreamByte(4, 6)]) << "the camera's channel 1";
    // The address field is 16 bytes wide and may be full with no terminator, hence strnlen.
    const char* address = reinterpret_cast<const char*>(group.data() + GuideDeviceByte(id - 1, 116));
    EXPECT_EQ("192.0.2.32", std::string(address, strnlen(address, 16)));
    uint16_t port = 0;
    std::memcpy(&port, group.data() + GuideDeviceByte(id - 1, 260), 2);
    EXPECT_EQ(8010, port);
    ASSERT_EQ(5, IpList()->GetRowCount());
    EXPECT_EQ("IP Camera 05", IpList()->GetText(4, 1).toStdString());
    EXPECT_EQ("Online", IpList()->GetText(4, 0).toStdString());
}

// Seventy channels need two query pages, 64 and then 6. All attempts run in one dialog, so each
// also shows that nothing of the one before is left in the table.
TEST_F(IpcAddGuideTest, RefusedPagesAndAnEncoderOfSeventyChannels) {
    AddEncoder(70);
    OpenChannels();
    struct SAttempt {
        const char* name;
        const char* password;
        int failNth;  // the n-th query call fails with 23, 0 none
        int error;
        std::vector<int> keys;
    };
    std::vector<int> all;
    for (int key = 0; key < 70; ++key) {
        all.push_back(key);
    }
    // A page carries 64 channels, so keys 0 to 63 are what remains when the second page is
    // refused.
    const std::vector<int> firstPage(all.begin(), all.begin() + 64);
    const SAttempt attempts[] = {
        {"both pages", "Enc12345", 0, 0, all},
        {"page 0 refused: the first channel", "Enc12345", 1, 23, {0}},
        {"page 1 refused: page 0 stays", "Enc12345", 2, 23, firstPage},
        {"a wrong password", "nope", 0, 1, {0}},
    };
    struct SSeen {
        int error = -1;
        std::vector<int> keys;
        size_t queries = 0;
        std::vector<std::string> lastRow;
        int checked = 0;
    };
    std::vector<SSeen> seen;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        for (const SAttempt& attempt : attempts) {
            Fill(add, "192.0.2.170", "8020", "admin", attempt.password);
            simctl::ClearCallLog();
            if (attempt.failNth > 0) {
                // Set after the log is cleared and before Next, so the count starts at this
                // attempt's first query: 1 refuses page 0, 2 refuses page 1.
                simctl::FailNthCall("NET_DVR_GetDeviceConfig", 23, attempt.failNth, kGuideQuery);
            }
            Confirm(add);
            SSeen now;
            now.error = add->m_iQueryError;
            now.keys = Keys(add);
            now.queries = Queries();
            CTableView* table = Table(add);
            now.lastRow = Items(add, table->GetRowCount() - 1);
            for (int row = 0; row < table->GetRowCount(); ++row) {
                now.checked += table->GetCheckState(row, 0) == Qt::Checked;
            }
            seen.push_back(now);
            // The fault is removed before the next attempt, and Previous brings the form back.
            // Without that step the next Confirm would be Save.
            simctl::ClearFaults();
            LeftButton(add)->click();
        }
        return 0;
    };
    Button("m_pDigitalAddBtn")->click();
    // Guards the indexing below: had the guide never come up, seen would be empty.
    ASSERT_EQ(4u, seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(attempts[i].error, seen[i].error) << attempts[i].name;
        EXPECT_EQ(attempts[i].keys, seen[i].keys) << attempts[i].name;
        // Each row starts ticked, even those beyond the free channels.
        EXPECT_EQ(attempts[i].keys.size(), static_cast<size_t>(seen[i].checked)) << attempts[i].name;
    }
    EXPECT_EQ(2u, seen[0].queries);
    // Once page 0 is refused, page 1 is not asked for. A refused call still counts, so the third
    // attempt shows 2.
    EXPECT_EQ(1u, seen[1].queries);
    EXPECT_EQ(2u, seen[2].queries);
    // Seventy rows for four free channels: the rows past them offer "XXX".
    EXPECT_EQ(seen[0].lastRow, (std::vector<std::string>{"XXX", "XXX"}));
}

// The encoder claims 4294967295 channels, the largest 32-bit unsigned value. Four pages of 64
// would cover 256 channels, but the table ends at 255 rows, and the excess is not reported as an
// error.
TEST_F(IpcAddGuideTest, ABogusChannelCountAsksFourPagesAtMost) {
    AddEncoder(4294967295LL);
    OpenChannels();
    size_t queries = 0;
    int rows = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        Fill(add, "192.0.2.170", "8020", "admin", "Enc12345");
        simctl::ClearCallLog();
        Confirm(add);
        queries = Queries();
        rows = Table(add)->GetRowCount();
        EXPECT_EQ(0, add->m_iQueryError);
        return 0;
    };
    Button("m_pDigitalAddBtn")->click();
    EXPECT_EQ(4u, queries);
    EXPECT_EQ(255, rows) << "channel numbers 1 to 255";
}

// Two rows start on IP Camera 05 and 06. Changing row 1 while row 0 has the focus shows that the
// change is credited to the list that sent it.
TEST_F(IpcAddGuideTest, AChoiceChangesTheRowThatMadeItWhereverTheFocusIs) {
    AddEncoder(2);
    OpenChannels();
    std::vector<std::vector<std::string>> lists;
    std::vector<int> keysAfter;
    std::vector<int> values;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        Fill(add, "192.0.2.170", "8020", "admin", "Enc12345");
        // Return on page 1 asks the device as Next does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(add, &press);
        EXPECT_EQ(1, Page(add));
        // Return must not close the dialog as accepted, as a default button could. It only moves
        // the guide on.
        EXPECT_NE(QDialog::Accepted, add->result());
        EXPECT_EQ(2, Table(add)->GetRowCount());

        // The focus in row 0's list, row 1's list turned.
        RowBox(add, 0)->setFocus();
        // Entry 1 of this list is IP Camera 07. Row 1 gives up 06, which then appears in both
        // lists, while 07 disappears from row 0's.
        RowBox(add, 1)->setCurrentIndex(1);
        // A list of no row, wired to the slot, changes nothing.
        YKConfig::CComboBox stray;
        stray.addItem(QStringLiteral("IP Camera 02"));
        stray.addItem(QStringLiteral("IP Camera 03"));
        // Connected after the items are added, because the first item put into an empty box
        // already changes its index. Only the setCurrentIndex below reaches the slot.
        QObject::connect(&stray, qOverload<int>(&QComboBox::currentIndexChanged), add,
                         &CIPCParameter::ChannelIndexChange);
        stray.setCurrentIndex(1);
        // A direct call has no signal sender behind it, and it too must leave the rows alone.
        add->ChannelIndexChange(0);
        lists = {Items(add, 0), Items(add, 1)};
        // Maps a camera channel to the recorder channel it takes, both counted from 0: 0 to 4 and
        // 1 to 6, meaning IP Camera 05 and 07.
        for (auto it = add->m_mapDeviceChannel.constBegin(); it != add->m_mapDeviceChannel.constEnd(); ++it) {
            keysAfter.push_back(it.key());
            values.push_back(it.value());
        }

        // The header's box: off frees every row, on gives each its own back.
        auto* header = qobject_cast<YKConfig::CHeaderView*>(Table(add)->header());
        EXPECT_NE(nullptr, header);
        // A plain check takes the place of ASSERT, which cannot be used in a lambda that returns a
        // value.
        if (header != nullptr) {
            emit header->SignalHeadClicked(Qt::Unchecked);
            // -1 marks a camera channel that holds no recorder channel.
            EXPECT_EQ(add->m_mapDeviceChannel.values(), (QList<int>{-1, -1}));
            EXPECT_FALSE(RowBox(add, 0)->isEnabled());
            EXPECT_EQ(Qt::Unchecked, Table(add)->GetCheckState(1, 0));
            emit header->SignalHeadClicked(Qt::Checked);
            // Row 1 returns to 6, the channel chosen above, and not to the 5 it was first given.
            EXPECT_EQ(add->m_mapDeviceChannel.values(), (QList<int>{4, 6}));
            EXPECT_TRUE(RowBox(add, 1)->isEnabled());
            EXPECT_EQ(Qt::Checked, Table(add)->GetCheckState(1, 0));
        }
        return 0;
    };
    Button("m_pDigitalAddBtn")->click();
    EXPECT_EQ(keysAfter, (std::vector<int>{0, 1}));
    EXPECT_EQ(values, (std::vector<int>{4, 6}));
    EXPECT_EQ(lists[0], (std::vector<std::string>{"IP Camera 05", "IP Camera 06", "IP Camera 08"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"IP Camera 07", "IP Camera 06", "IP Camera 08"}));
}

// The first Confirm is Next and the second Save. Save must refuse a camera that is already bound,
// leave the dialog unaccepted and change none of the stored groups.
TEST_F(IpcAddGuideTest, SavingACameraAlreadyBoundNamesItAndKeepsTheGroups) {
    OpenChannels();
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    std::vector<std::string> events;
    int result = -1;
    size_t groups = 0;
    bool unchanged = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        // A copy taken before Save, for the byte comparison below.
        const auto before = add->m_mapIPParaCfgV40;
        // The lobby camera is IP Camera 01 already.
        Fill(add, "192.0.2.21", "8000", "admin", kDemoPassword);
        Confirm(add);
        // Drops whatever Next reported, so events holds only what Save says.
        TakeEvents();
        Confirm(add);
        events = TakeEvents();
        result = add->result();
        groups = add->m_mapIPParaCfgV40.size();
        unchanged = groups == before.size();
        for (const auto& group : before) {
            // The && stops at the first difference, so after a size mismatch at() is not called
            // and cannot throw for a group that is gone.
            unchanged = unchanged && std::memcmp(&group.second, &add->m_mapIPParaCfgV40.at(group.first),
                                                 sizeof(NET_DVR_IPPARACFG_V40)) == 0;
        }
        EXPECT_TRUE(add->m_vecAddedChannels.empty());
        return result;
    };
    const int rows = IpList()->GetRowCount();
    Button("m_pDigitalAddBtn")->click();
    EXPECT_EQ(events, std::vector<std::string>{"Information: IPC 01 already exist."});
    EXPECT_NE(QDialog::Accepted, result);
    EXPECT_TRUE(unchanged);
    EXPECT_EQ(rows, IpList()->GetRowCount());
    // The page has noted no change either, beyond showing no new row.
    EXPECT_EQ(0, hub->Changed(8223, 0));
}

}  // namespace
}  // namespace ipcaddguide
}  // namespace ykremwindow
