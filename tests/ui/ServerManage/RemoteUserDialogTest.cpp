#include "ServerManage/CRemoteUser.h"

#include "Public/ToolTip/CToolTip.h"
#include "Public/Table/CTreeView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kRemotePlayback = 12;

CTreeView* Tree(CRemoteUser& dialog, const char* name) {
    return dialog.findChild<CTreeView*>(QString::fromLatin1(name));
}

QStringList Texts(CTreeView* tree) {
    QStringList texts;
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
        texts << tree->model()->index(row, 0).data().toString();
    }
    return texts;
}

std::vector<int> ChannelIndexes(CRemoteUser& dialog) {
    std::vector<int> indexes;
    QAbstractItemModel* model = Tree(dialog, "m_pRightTreeView")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        indexes.push_back(model->index(row, 0).data(Qt::UserRole).toInt());
    }
    return indexes;
}

void SetName(NET_DVR_USER_INFO_V30& user, const char* name) {
    std::memset(user.sUserName, 0, sizeof(user.sUserName));
    std::memcpy(user.sUserName, name, std::strlen(name));
}

bool Confirm(CRemoteUser& dialog, QString* message = nullptr) {
    CToolTip::HideTipImmediately();
    dialog.setResult(0);
    dialog.findChild<QPushButton*>("m_pConfirmBtn")->click();
    if (message != nullptr) {
        *message = CToolTip::isVisible() ? CToolTip::text() : QString();
    }
    return dialog.result() == QDialog::Accepted;
}

// The user table of a server with levels: an administrator, then alice and
// bob.
NET_DVR_USER_V30 UserTable(int firstLevel = 2) {
    NET_DVR_USER_V30 table{};
    SetName(table.struUser[0], "admin");
    table.struUser[0].byPriority = static_cast<BYTE>(firstLevel);
    SetName(table.struUser[1], "alice");
    table.struUser[1].byPriority = 1;
    SetName(table.struUser[2], "bob");
    table.struUser[2].byPriority = 0;
    return table;
}

void Prepare(CRemoteUser& dialog, int mode, int record, unsigned short deviceType = 96, int firstLevel = 2) {
    dialog.m_iEditMode = mode;
    dialog.m_struUserCfg = UserTable(firstLevel);
    if (record >= 0) {
        dialog.m_struUserInfo = dialog.m_struUserCfg.struUser[record];
    }
    dialog.m_wDevType = deviceType;
    dialog.m_byChanNum = 4;
    dialog.m_bSupportUserLevel = firstLevel != 255;
}

TEST(RemoteUserTypes, ModeAndLevelDecideTheListAndTheStoredLevel) {
    const struct {
        int mode, level;
        bool levels;
        std::vector<int> rows;
        int selected;
        bool listEnabled, nameEnabled;
        int stored;  // with the first row selected unless the list is locked
    } cases[] = {
        {0, 0, true, {0, 1}, 0, true, true, 0},    {0, 0, false, {0}, 0, false, true, 255},
        {1, 1, true, {0, 1}, 1, true, true, 1},    {1, 255, true, {0, 1}, 0, false, true, 255},
        {1, 3, true, {0, 1}, 0, false, false, 3},  {2, 2, true, {2}, 0, false, false, 2},
        {2, 255, true, {2}, 0, false, false, 255}, {3, 1, true, {0, 1}, 1, false, false, 1},
        {3, 3, true, {0, 1}, 0, false, false, 3},  {3, 255, true, {0, 1}, 0, false, false, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        const CRemoteUser::SUserTypeView view = CRemoteUser::UserTypeView(c.mode, c.level, c.levels);
        EXPECT_EQ(view.levels, c.rows);
        EXPECT_EQ(view.selected, c.selected);
        EXPECT_EQ(view.listEnabled, c.listEnabled);
        EXPECT_EQ(view.nameEnabled, c.nameEnabled);
        const int selectedLevel = view.selected >= 0 ? view.levels[static_cast<size_t>(view.selected)] : -1;
        EXPECT_EQ(CRemoteUser::StoredLevel(c.mode, view.listEnabled, selectedLevel, c.level), c.stored);
    }
}

TEST(RemoteUserDialog, ChangingALockedLevelAccountKeepsItsLevel) {
    for (const int level : {3, 255}) {
        SCOPED_TRACE(level);
        CRemoteUser dialog(nullptr);
        Prepare(dialog, CRemoteUser::ChangeUser, 1);
        dialog.m_struUserCfg.struUser[1].byPriority = static_cast<BYTE>(level);
        dialog.m_struUserInfo.byPriority = static_cast<BYTE>(level);
        dialog.ShowRemoteUserInfo();
        auto* types = dialog.findChild<QComboBox*>("m_pUserComboBox");
        EXPECT_FALSE(types->isEnabled());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pUserName")->isEnabled(), level == 255);
        dialog.findChild<QLineEdit*>("m_pPassword")->setText("New12345");
        dialog.findChild<QLineEdit*>("m_pVerifyPassword")->setText("New12345");
        ASSERT_TRUE(Confirm(dialog));
        EXPECT_EQ(dialog.m_struUserInfo.byPriority, level);
        EXPECT_STREQ(reinterpret_cast<const char*>(dialog.m_struUserInfo.sPassword), "New12345");
    }
    // The administrator of a server without levels stays without one.
    CRemoteUser dialog(nullptr);
    Prepare(dialog, CRemoteUser::ChangeAdministrator, 0, 96, 255);
    dialog.ShowRemoteUserInfo();
    EXPECT_EQ(Texts(Tree(dialog, "m_pLeftTreeView")).size(), 23);
    ASSERT_TRUE(Confirm(dialog));
    EXPECT_EQ(dialog.m_struUserInfo.byPriority, 255);
}

TEST(RemoteUserDialog, RightsListedPerDeviceType) {
    const struct {
        unsigned short type;
        int rows;
        const char* preview;  // the text of type 17, empty when not listed
    } cases[] = {
        {200, 11, "Remote Preview"},
        {201, 6, ""},  // a decoder: remote rights only
        {202, 7, ""},
        {2301, 23, "Preview"},
        {96, 23, "Remote Preview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CRemoteUser dialog(nullptr);
        Prepare(dialog, CRemoteUser::AddUser, -1, c.type);
        dialog.ShowRemoteUserInfo();
        const QStringList rows = Texts(Tree(dialog, "m_pLeftTreeView"));
        EXPECT_EQ(rows.size(), c.rows) << rows.join(", ").toStdString();
        EXPECT_FALSE(rows.contains("Remote Reservation"));
        if (*c.preview != 0) {
            EXPECT_TRUE(rows.contains(c.preview)) << rows.join(", ").toStdString();
            EXPECT_EQ(dialog.StringToPermissionType(c.preview), 17);
        }
    }
}

TEST(RemoteUserDialog, ARightGrantedOnAllChannelsKeepsTheChannelsLeftChecked) {
    CRemoteUser dialog(nullptr);
    Prepare(dialog, CRemoteUser::AddUser, -1);
    dialog.m_struUserInfo.byRemoteRight[11] = 7;  // the reservation right, never listed
    dialog.ShowRemoteUserInfo();
    CTreeView* rights = Tree(dialog, "m_pLeftTreeView");
    CTreeView* channels = Tree(dialog, "m_pRightTreeView");
    const QModelIndex playback = dialog.GetIndexByType(kRemotePlayback);
    ASSERT_TRUE(playback.isValid());
    rights->setCurrentIndex(playback);
    EXPECT_FALSE(channels->isColumnHidden(0));
    rights->model()->setData(playback, Qt::Checked, Qt::CheckStateRole);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(channels->model()->index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked) << row;
    }
    channels->model()->setData(channels->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    rights->setCurrentIndex(dialog.GetIndexByType(13));  // a right without channels
    EXPECT_TRUE(channels->isColumnHidden(0));
    dialog.findChild<QLineEdit*>("m_pUserName")->setText("carol");
    ASSERT_TRUE(Confirm(dialog));
    const BYTE expected[8] = {1, 0, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(reinterpret_cast<const BYTE*>(&dialog.m_struUserInfo) + 240, expected, sizeof(expected)), 0);
    EXPECT_EQ(dialog.m_struUserInfo.byRemoteRight[2], 1);
    EXPECT_EQ(dialog.m_struUserInfo.byRemoteRight[11], 7);
    EXPECT_EQ(dialog.m_struUserInfo.byPriority, 0);
    EXPECT_STREQ(dialog.m_struUserInfo.struUserIP.sIpV4, "0.0.0.0");
}

TEST(RemoteUserDialog, IpChannelsCountFromTheFirstDigitalChannel) {
    CRemoteUser dialog(nullptr);
    Prepare(dialog, CRemoteUser::AddUser, -1);
    dialog.m_byChanNum = 0;
    dialog.m_struIPParaCfgV40.lStartDigitalChan = 33;
    dialog.m_struIPParaCfgV40.struStreamMode[0].byGetStreamType = 1;
    reinterpret_cast<BYTE*>(&dialog.m_struIPParaCfgV40.struStreamMode[1])[5] = 2;
    dialog.m_struIPParaCfgV40.struStreamMode[40].byGetStreamType = 1;
    dialog.m_bIPParaCfgV40 = true;
    dialog.ShowRemoteUserInfo();
    EXPECT_EQ(ChannelIndexes(dialog), (std::vector<int>{32, 33, 72}));
    EXPECT_EQ(Texts(Tree(dialog, "m_pRightTreeView")), (QStringList{"IP Camera 01", "IP Camera 02", "IP Camera 41"}));
    const NET_DVR_USER_INFO_V30 before = dialog.m_struUserInfo;
    CTreeView* rights = Tree(dialog, "m_pLeftTreeView");
    const QModelIndex playback = dialog.GetIndexByType(kRemotePlayback);
    rights->setCurrentIndex(playback);
    rights->model()->setData(playback, Qt::Checked, Qt::CheckStateRole);
    dialog.findChild<QLineEdit*>("m_pUserName")->setText("carol");
    ASSERT_TRUE(Confirm(dialog));
    EXPECT_EQ(dialog.m_struUserInfo.byNetPlaybackRight[32], 1);
    EXPECT_EQ(dialog.m_struUserInfo.byNetPlaybackRight[33], 1);
    EXPECT_EQ(dialog.m_struUserInfo.byNetPlaybackRight[31], 0);
    // Index 72 lies beyond the 64 channels of the array: nothing after it
    // changes.
    EXPECT_EQ(std::memcmp(dialog.m_struUserInfo.byLocalRecordRight, before.byLocalRecordRight, 64), 0);
}

// A first digital channel at either end of int: a camera whose index no int
// holds is listed past the 64 rights, like index 72, and granting a right on
// all channels grants it none.
TEST(RemoteUserDialog, IpChannelsFromAFirstDigitalChannelAtEitherEndOfInt) {
    const struct {
        LONG start;
        std::vector<int> indexes;
    } starts[] = {{INT32_MAX, {INT32_MAX - 1, INT32_MAX, 64}}, {INT32_MIN, {64, INT32_MIN, INT32_MIN + 39}}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.start);
        CRemoteUser dialog(nullptr);
        Prepare(dialog, CRemoteUser::AddUser, -1);
        dialog.m_byChanNum = 0;
        dialog.m_struIPParaCfgV40.lStartDigitalChan = c.start;
        for (int slot : {0, 1, 40}) {
            dialog.m_struIPParaCfgV40.struStreamMode[slot].byGetStreamType = 1;
        }
        dialog.m_bIPParaCfgV40 = true;
        dialog.ShowRemoteUserInfo();
        EXPECT_EQ(ChannelIndexes(dialog), c.indexes);
        const NET_DVR_USER_INFO_V30 before = dialog.m_struUserInfo;
        CTreeView* rights = Tree(dialog, "m_pLeftTreeView");
        const QModelIndex playback = dialog.GetIndexByType(kRemotePlayback);
        rights->setCurrentIndex(playback);
        rights->model()->setData(playback, Qt::Checked, Qt::CheckStateRole);
        dialog.findChild<QLineEdit*>("m_pUserName")->setText("carol");
        ASSERT_TRUE(Confirm(dialog));
        EXPECT_EQ(std::memcmp(dialog.m_struUserInfo.byNetPlaybackRight, before.byNetPlaybackRight, 64), 0);
    }
}

TEST(RemoteUserDialog, ANameAnotherUserHoldsIsRefusedWhenNamesCanChange) {
    const struct {
        int mode, record;
        const char* name;
        bool accepted;
    } cases[] = {
        {CRemoteUser::AddUser, -1, "alice", false},
        {CRemoteUser::ChangeUser, 2, "alice", false},
        {CRemoteUser::ChangeUser, 1, "alice", true},
        {CRemoteUser::ChangeOwnAccount, 2, "alice", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.name);
        CRemoteUser dialog(nullptr);
        Prepare(dialog, c.mode, c.record);
        dialog.ShowRemoteUserInfo();
        dialog.findChild<QLineEdit*>("m_pUserName")->setText(c.name);
        QString message;
        EXPECT_EQ(Confirm(dialog, &message), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(message, "This user name already exist.");
        }
    }
}

}  // namespace
