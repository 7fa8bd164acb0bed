// The quick configuration and create array dialogs over the demo storage
// server's window, built and run as the RAID page runs them (the hub's
// RAID operation object, the page's RAID document and disk list, the modal
// seam); the quick run polled on the held clock, boxes answered through
// the seam, and what reached the device read back from the simulated one.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CWarnDlg.h"
#include "CutTexts.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "RAID.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "request/CCapabilityApp.h"
#include "simctl/SimRaidControl.h"
#include "storage/CArrayQuickConfigDlg.h"
#include "storage/CCreateArrayDlg.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace ykremwindow {
namespace raidquickcreate {

using YKConfig::CArrayQuickConfigDlg;
using YKConfig::CCreateArrayDlg;
using YKConfig::CModalSeam;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;
using YKConfig::CToolTip;
using Raid = YKConfig::RAID;

constexpr const char* kStorage = "192.0.2.50";
constexpr const char* kStorageId = "storage";
constexpr int kPhyDiskListId = 42;
const char kQuestion[] = "? All free disks will be made into one array and their data erased. Continue?";

std::string SdkText(uint32_t code) {
    return YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, static_cast<int>(code)).toStdString();
}

// The demo storage server's disk list as its device holds it now.
std::vector<uint8_t> StorageDisks() {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(kStorageId, simctl::kPhysicalDiskList, 0, &block));
    return block;
}
NET_DVR_ARRAY_LIST StorageArrays() {
    std::vector<uint8_t> block;
    NET_DVR_ARRAY_LIST list;
    std::memset(&list, 0, sizeof(list));
    EXPECT_TRUE(simctl::ReadDeviceConfig(kStorageId, simctl::kArrayList, 0, &block));
    std::memcpy(&list, block.data(), std::min(block.size(), sizeof(list)));
    return list;
}

// A disk list laid byte by byte: count at 4, 172-byte records from 8 with
// slot 0, type 2, array number 68.
tagNET_DVR_PHY_DISK_LIST DiskBytes(const std::vector<std::vector<int>>& disks) {
    std::vector<uint8_t> bytes(sizeof(tagNET_DVR_PHY_DISK_LIST), 0);
    const uint32_t count = static_cast<uint32_t>(disks.size());
    std::memcpy(&bytes[4], &count, 4);
    for (size_t i = 0; i < disks.size(); ++i) {
        uint8_t* entry = &bytes[8 + 172 * i];
        entry[0] = static_cast<uint8_t>(disks[i][0]);
        entry[2] = static_cast<uint8_t>(disks[i][1]);
        entry[68] = static_cast<uint8_t>(disks[i][2] & 0xFF);
        entry[69] = static_cast<uint8_t>(disks[i][2] >> 8);
    }
    tagNET_DVR_PHY_DISK_LIST list;
    std::memcpy(&list, bytes.data(), sizeof(list));
    return list;
}

std::vector<std::string> TableTexts(CTableView* table) {
    std::vector<std::string> texts;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        texts.push_back(table->GetText(row, 0).toStdString());
    }
    return texts;
}
std::vector<std::string> ComboTexts(QComboBox* combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts.push_back(combo->itemText(i).toStdString());
    }
    return texts;
}

Raid RaidDocument(const std::string& body) { return Raid("<RAID version=\"2.0\">" + body + "</RAID>"); }

class RaidQuickCreateDlgTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_NE(nullptr, Open(kStorage));
        m_hub = m_window->GetDevConfigUnify();
        ASSERT_NE(nullptr, m_hub);
        // What the RAID page holds when it opens a dialog: its document and
        // its disk list, both read from the device.
        unsigned int error = 0;
        ASSERT_TRUE(YKConfig::CCapabilityApp::GetDeviceRAIDParam(m_raid, error, m_hub->GetUserID())) << error;
        ASSERT_TRUE(m_raid.m_bCapable);
        ReadPageDisks();
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        m_dialogAnswer = [this](QDialog& dialog) {
            if (m_steps) {
                auto steps = std::move(m_steps);
                m_steps = nullptr;
                // Shown, as exec() shows it: closing a hidden dialog ends nothing.
                dialog.show();
                steps(dialog);
                return dialog.result();
            }
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        };
        TakeEvents();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    void ReadPageDisks() {
        std::memset(&m_disks, 0, sizeof(m_disks));
        ASSERT_EQ(1, m_hub->GetConfig(kPhyDiskListId, &m_disks, 1));
    }

    // Runs the dialog through the seam as the RAID page does, titled as the
    // page titles it; `steps` act on it while it runs. Its endings are noted
    // as "finished <result>".
    template <class D>
    int Run(D& dialog, const QString& title, const std::function<void(D&)>& steps) {
        dialog.SetTitle(title);
        QObject::connect(&dialog, &QDialog::finished,
                         [this](int result) { m_events.push_back("finished " + std::to_string(result)); });
        m_steps = [&dialog, &steps](QDialog&) { steps(dialog); };
        return CModalSeam::ExecDialog(dialog);
    }
    int RunQuick(const std::function<void(CArrayQuickConfigDlg&)>& steps, Raid* ability = nullptr) {
        CArrayQuickConfigDlg dialog(m_hub->GetRaidOperatorPtr(), ability != nullptr ? ability : &m_raid, m_window);
        return Run<CArrayQuickConfigDlg>(dialog, QObject::tr("Quick Config"), steps);
    }
    int RunCreate(const std::function<void(CCreateArrayDlg&)>& steps, Raid* ability = nullptr, int mask = 0x1FF) {
        CCreateArrayDlg dialog(m_hub, mask, &m_disks, ability != nullptr ? ability : &m_raid, m_window);
        return Run<CCreateArrayDlg>(dialog, QObject::tr("Create Array"), steps);
    }

    // Types the name and presses Apply; the question is answered `confirm`.
    void Apply(QDialog& dialog, const char* name, bool confirm) {
        if (name != nullptr) {
            Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QString::fromUtf8(name));
        }
        m_answers.push_back(confirm ? 1 : 0);
        Field<QPushButton>(&dialog, "m_pConfirmBtn")->click();
        m_answers.clear();
    }
    // Polls until the run ended, 100 ms of the clock at a time.
    static void PollToEnd(CArrayQuickConfigDlg& dialog) {
        for (int poll = 0; dialog.Running() && poll < 200; ++poll) {
            CTimerFactory::AdvanceClock(100);
        }
        EXPECT_FALSE(dialog.Running());
    }
    static QPushButton* Apply(QDialog& dialog) { return Field<QPushButton>(&dialog, "m_pConfirmBtn"); }
    static QProgressBar* Bar(QDialog& dialog) { return Field<QProgressBar>(&dialog, "m_pConfigProgressBar"); }
    static std::string Status(QDialog& dialog) {
        return Field<QLabel>(&dialog, "m_pStatusLabel")->text().toStdString();
    }

    YKConfig::CDevConfigUnify* m_hub = nullptr;
    Raid m_raid;
    tagNET_DVR_PHY_DISK_LIST m_disks;
    std::function<void(QDialog&)> m_steps;
};

using Events = std::vector<std::string>;

// ---- quick configuration ----

TEST_F(RaidQuickCreateDlgTest, QuickAsksFirstWithNoAsDefaultAndADeclineOrABlankNameSendsNothing) {
    bool noIsDefault = false;
    m_whileAsked = [this, &noIsDefault](const std::string&) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* question = qobject_cast<YKConfig::CWarnDlg*>(top)) {
                auto* yes = question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
                auto* no = question->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"));
                noIsDefault = yes != nullptr && no != nullptr && no->isDefault() && !yes->isDefault();
            }
        }
    };
    RunQuick([this](CArrayQuickConfigDlg& dialog) {
        Apply(dialog, "   ", true);
        EXPECT_EQ(CToolTip::text().toStdString(), "Name cannot be empty.");
        EXPECT_TRUE(TakeEvents().empty()) << "a blank name asks nothing";
        Apply(dialog, "Quick1", false);
        EXPECT_EQ(TakeEvents(), Events{kQuestion});
        EXPECT_FALSE(dialog.Running());
        EXPECT_TRUE(Apply(dialog)->isEnabled());
    });
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(0u, CallsOf("NET_DVR_RaidFastConfig"));
    EXPECT_EQ(StorageDisks(), std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&m_disks),
                                                   reinterpret_cast<const uint8_t*>(&m_disks) + sizeof(m_disks)));
}

// Return, Cancel, the close button and Escape leave a run alone; it is
// followed every 100 ms to its end, and one box ends a successful run.
TEST_F(RaidQuickCreateDlgTest, QuickRunCannotBeLeftAndASuccessShowsOneBoxAndAccepts) {
    std::vector<int> barAtBox;
    QProgressBar* bar = nullptr;
    CModalSeam::ScopedHooks hooks(
        [this, &barAtBox, &bar](CModalSeam::Kind, const QString& title, const QString& text,
                                QMessageBox::StandardButtons) {
            barAtBox.push_back(bar != nullptr ? bar->value() : -1);
            m_events.push_back((title + QStringLiteral(": ") + text).toStdString());
            return QMessageBox::Ok;
        },
        [this](QDialog& dialog) { return AnswerDialog(dialog); });
    const int result = RunQuick([&](CArrayQuickConfigDlg& dialog) {
        bar = Bar(dialog);
        Apply(dialog, "Quick1", true);
        EXPECT_TRUE(dialog.Running());
        EXPECT_FALSE(Apply(dialog)->isEnabled());
        CTimerFactory::AdvanceClock(100 * 40);
        EXPECT_EQ(Status(dialog), "Device is quick-creating array now...");
        EXPECT_EQ(bar->value(), 40);
        Press(&dialog, Qt::Key_Return);
        Press(&dialog, Qt::Key_Escape);
        Field<QPushButton>(&dialog, "m_pCancelBtn")->click();
        Field<QPushButton>(&dialog, "m_pCloseBtn")->click();
        dialog.close();
        EXPECT_TRUE(dialog.Running());
        PollToEnd(dialog);
        bar = nullptr;
    });
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(TakeEvents(), (Events{kQuestion, "Information: Quick create array successfully.", "finished 1"}));
    EXPECT_EQ(barAtBox, std::vector<int>{100});
    EXPECT_EQ(1u, CallsOf("NET_DVR_RaidFastConfig"));
    EXPECT_EQ(1u, CallsOf("NET_DVR_CloseFastConfig"));
    EXPECT_EQ(0, simctl::OpenFastConfigs());
    // Every free disk went into the one array.
    const NET_DVR_ARRAY_LIST arrays = StorageArrays();
    ASSERT_EQ(2u, arrays.dwCount);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(arrays.struArrayInfo[1].byArrayName)), "Quick1");
    EXPECT_EQ(arrays.struArrayInfo[1].byPDCount, 3);
}

TEST_F(RaidQuickCreateDlgTest, QuickRunEndingAtTheFirstPollShowsOneSuccessAndResetsTheBar) {
    RunQuick([this](CArrayQuickConfigDlg& dialog) {
        Apply(dialog, "Quick1", true);
        ZUL_Clock_Advance(simctl::kFastConfigMs);
        CTimerFactory::FireDue();
        EXPECT_FALSE(dialog.Running());
        EXPECT_EQ(Bar(dialog)->value(), 0);
        CTimerFactory::AdvanceClock(1000);
    });
    EXPECT_EQ(TakeEvents(), (Events{kQuestion, "Information: Quick create array successfully.", "finished 1"}));
    EXPECT_EQ(1u, CallsOf("NET_DVR_FastConfigProcess"));
    EXPECT_EQ(0, simctl::OpenFastConfigs());
}

// Every other end state leaves the dialog open and idle with its box, the
// handle released; the operator may apply again.
TEST_F(RaidQuickCreateDlgTest, QuickRunFailingEndsLeaveTheDialogOpenAndIdle) {
    const struct {
        uint32_t endState;
        std::string text;
    } rows[] = {
        {101, "Failed to quick create array."},
        {450, "Failed to quick create array."},
        {500, "Failed to quick create array."},
        // Followed by the SDK's current error text.
        {400, "Quick create array abnormally. "},
    };
    for (auto row : rows) {
        simctl::SetFastConfigOutcome(kStorageId, row.endState);
        simctl::ClearCallLog();
        RunQuick([&](CArrayQuickConfigDlg& dialog) {
            Apply(dialog, "Quick1", true);
            PollToEnd(dialog);
            if (row.endState == 400) {
                row.text += SdkText(NET_DVR_GetLastError());
            }
            EXPECT_EQ(Status(dialog), row.text) << row.endState;
            EXPECT_EQ(Bar(dialog)->value(), 0) << row.endState;
            EXPECT_TRUE(Apply(dialog)->isEnabled()) << row.endState;
            EXPECT_EQ(TakeEvents(), (Events{kQuestion, "Information: " + row.text})) << row.endState;
            // Another try starts another run.
            Apply(dialog, "Quick2", true);
            EXPECT_TRUE(dialog.Running()) << row.endState;
            PollToEnd(dialog);
            TakeEvents();
            Field<QPushButton>(&dialog, "m_pCancelBtn")->click();
        });
        EXPECT_EQ(TakeEvents(), Events{"finished 0"}) << row.endState;
        EXPECT_EQ(2u, CallsOf("NET_DVR_RaidFastConfig")) << row.endState;
        EXPECT_EQ(2u, CallsOf("NET_DVR_CloseFastConfig")) << row.endState;
        EXPECT_EQ(0, simctl::OpenFastConfigs()) << row.endState;
        EXPECT_EQ(1u, StorageArrays().dwCount) << row.endState << ": no array built";
    }
}

// The abnormal end's SDK text is the one the release of the handle left.
TEST_F(RaidQuickCreateDlgTest, QuickAbnormalEndReadsTheSdkTextAfterTheHandleIsReleased) {
    simctl::SetFastConfigOutcome(kStorageId, 400);
    RunQuick([this](CArrayQuickConfigDlg& dialog) {
        Apply(dialog, "Quick1", true);
        for (int poll = 0; poll < 99; ++poll) {
            CTimerFactory::AdvanceClock(100);
        }
        ASSERT_TRUE(dialog.Running());
        simctl::FailNextCall("NET_DVR_CloseFastConfig", NET_DVR_NETWORK_RECV_TIMEOUT);
        PollToEnd(dialog);
    });
    const std::string text = "Quick create array abnormally. " + SdkText(NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(TakeEvents(), (Events{kQuestion, "Information: " + text}));
    EXPECT_EQ(1u, CallsOf("NET_DVR_CloseFastConfig"));
}

TEST_F(RaidQuickCreateDlgTest, QuickRefusedStartOrFailingPollShowsTheSdkErrorAndStaysIdle) {
    simctl::FailNextCall("NET_DVR_RaidFastConfig", NET_DVR_NETWORK_FAIL_CONNECT);
    RunQuick([this](CArrayQuickConfigDlg& dialog) {
        Apply(dialog, "Quick1", true);
        EXPECT_FALSE(dialog.Running());
        EXPECT_TRUE(Apply(dialog)->isEnabled());
        Events events = TakeEvents();
        ASSERT_EQ(2u, events.size());
        EXPECT_EQ(events[1].rfind("Error: Failed to quick create array.", 0), 0u) << events[1];
        EXPECT_NE(events[1].find(SdkText(NET_DVR_NETWORK_FAIL_CONNECT)), std::string::npos) << events[1];

        // The retry starts; its progress query fails.
        simctl::SetFastConfigOutcome(kStorageId, 100, true);
        Apply(dialog, "Quick1", true);
        ASSERT_TRUE(dialog.Running());
        CTimerFactory::AdvanceClock(100);
        EXPECT_FALSE(dialog.Running());
        EXPECT_EQ(Status(dialog), "Failed to quick create array.");
        EXPECT_EQ(Bar(dialog)->value(), 0);
        EXPECT_TRUE(Apply(dialog)->isEnabled());
        events = TakeEvents();
        ASSERT_EQ(2u, events.size());
        EXPECT_EQ(events[1].rfind("Error: Failed to quick create array.", 0), 0u) << events[1];
        EXPECT_NE(events[1].find(SdkText(NET_DVR_NETWORK_FAIL_CONNECT)), std::string::npos) << events[1];
        Field<QPushButton>(&dialog, "m_pCloseBtn")->click();
    });
    EXPECT_EQ(TakeEvents(), Events{"finished 0"});
    EXPECT_EQ(2u, CallsOf("NET_DVR_RaidFastConfig"));
    EXPECT_EQ(1u, CallsOf("NET_DVR_CloseFastConfig"));
    EXPECT_EQ(0, simctl::OpenFastConfigs());
}

// ---- names of both dialogs ----

TEST_F(RaidQuickCreateDlgTest, NameRuleOfBothDialogsByTheDocument) {
    Raid none;
    Raid notEnabled = RaidDocument("<RaidInfo><Enable>false</Enable></RaidInfo>");
    ASSERT_TRUE(notEnabled.m_bCapable);
    const struct {
        const char* what;
        Raid* ability;
        bool pattern;
    } documents[] = {{"no document", nullptr, false},
                     {"not capable", &none, false},
                     {"Enable false", &notEnabled, false},
                     {"Enable true", &m_raid, true}};
    const QString typed = QStringLiteral("ab-c d_123456789XYZ");
    for (const auto& document : documents) {
        std::vector<std::pair<std::string, std::string>> names;
        auto take = [&](QDialog& dialog) {
            QLineEdit* edit = Field<QLineEdit>(&dialog, "m_pNameEdit");
            QTest::keyClicks(edit, typed);
            names.emplace_back(edit->text().toStdString(), edit->toolTip().toStdString());
        };
        {
            CArrayQuickConfigDlg quick(m_hub->GetRaidOperatorPtr(), document.ability, m_window);
            take(quick);
        }
        {
            CCreateArrayDlg create(m_hub, 0x1FF, &m_disks, document.ability, m_window);
            take(create);
        }
        const std::string tip = document.pattern ? "Only the numeric, letter and hyphen are valid." : "";
        if (document.pattern) {
            EXPECT_EQ(names[0], std::make_pair(std::string("abcd_123456"), tip)) << document.what;
            EXPECT_EQ(names[1], std::make_pair(std::string("abcd_123456789X"), tip)) << document.what;
        } else {
            EXPECT_EQ(names[0], std::make_pair(std::string("ab-c d_1234"), tip)) << document.what;
            EXPECT_EQ(names[1], std::make_pair(std::string("ab-c d_12345678"), tip)) << document.what;
        }
    }
}

// ---- create ----

TEST_F(RaidQuickCreateDlgTest, CreateOffersFreeDisksOnlyAndTheLevelsInTheFixedOrder) {
    // slot, type, array: members, spares, a general disk naming array 2, and
    // free disks in slots 9, 4 and 6 in that order.
    const tagNET_DVR_PHY_DISK_LIST disks =
        DiskBytes({{0, 3, 1}, {1, 1, 0xFFFF}, {2, 2, 1}, {3, 0, 2}, {9, 0, 0xFFFF}, {4, 0, 0xFFFF}, {6, 0, 0xFFFF}});
    tagNET_DVR_PHY_DISK_LIST copy = disks;
    Raid modes = RaidDocument("<RaidMode><Range>6,1,10</Range></RaidMode>");
    const struct {
        const char* what;
        Raid* ability;
        int mask;
        std::vector<std::string> levels;
        bool initShown;
        std::vector<std::string> initTypes;
    } rows[] = {
        {"mask 0x1FF",
         nullptr,
         0x1FF,
         {"RAID0", "RAID1", "RAID5", "RAID10", "RAID1E", "RAID6", "RAID50", "JBOD", "RAID60"},
         false,
         {}},
        {"mask 0x100", nullptr, 0x100, {"RAID60"}, false, {}},
        {"RaidMode 6, 1, 10", &modes, 0x1FF, {"RAID0", "RAID6"}, false, {}},
        {"the storage server's document",
         &m_raid,
         0,
         {"RAID0", "RAID1", "RAID5", "RAID10", "RAID6", "JBOD"},
         true,
         {"Quickly Initialize", "Foreground Initialize", "Background Initialize"}},
    };
    for (const auto& row : rows) {
        CCreateArrayDlg dialog(nullptr, row.mask, &copy, row.ability, nullptr);
        EXPECT_EQ(ComboTexts(Field<QComboBox>(&dialog, "m_pTypeCmb")), row.levels) << row.what;
        EXPECT_EQ(!Field<QComboBox>(&dialog, "m_pInitTypeCmb")->isHidden(), row.initShown) << row.what;
        EXPECT_EQ(!Field<QLabel>(&dialog, "m_plabelInitType")->isHidden(), row.initShown) << row.what;
        if (row.initShown) {
            EXPECT_EQ(ComboTexts(Field<QComboBox>(&dialog, "m_pInitTypeCmb")), row.initTypes) << row.what;
        }
        auto* table = Field<CTableView>(&dialog, "m_pDiskList");
        EXPECT_EQ(TableTexts(table), (std::vector<std::string>{"Disk 10", "Disk 5", "Disk 7"})) << row.what;
        for (int r = 0; r < table->GetRowCount(); ++r) {
            EXPECT_EQ(table->GetCheckState(r, 0), Qt::Unchecked) << row.what;
            EXPECT_EQ(table->GetUserDefineData(r, 0, Qt::UserRole).toInt(), 4 + r) << row.what;
        }
        EXPECT_EQ(Field<QLabel>(&dialog, "m_pCapacityLabel")->text().toStdString(), "0");
    }
    EXPECT_EQ(std::memcmp(&copy, &disks, sizeof(disks)), 0) << "the page's list is only copied";
}

// The request: level, count, the ticked slots in table order, the first 16
// name bytes raw, the initialisation type only where the device lists them.
TEST_F(RaidQuickCreateDlgTest, CreateRequestBytes) {
    tagNET_DVR_PHY_DISK_LIST disks =
        DiskBytes({{9, 0, 0xFFFF}, {0, 3, 1}, {4, 0, 0xFFFF}, {6, 0, 0xFFFF}, {2, 0, 0xFFFF}});
    Raid levelsOnly = RaidDocument("<RaidMode><Range>1,5</Range></RaidMode>");
    struct Expected {
        uint8_t level;
        std::vector<uint16_t> members;
        std::string name;
        uint8_t init;
    };
    auto bytesOf = [](const tagNET_DVR_OPERATE_ARRAY_PARAM& request) {
        std::vector<uint8_t> bytes(sizeof(request));
        std::memcpy(bytes.data(), &request, sizeof(request));
        return bytes;
    };
    auto expectedBytes = [](const Expected& e) {
        std::vector<uint8_t> bytes(72, 0);
        bytes[0] = e.level;
        bytes[1] = static_cast<uint8_t>(e.members.size());
        for (size_t i = 0; i < e.members.size(); ++i) {
            bytes[4 + 2 * i] = static_cast<uint8_t>(e.members[i] & 0xFF);
            bytes[5 + 2 * i] = static_cast<uint8_t>(e.members[i] >> 8);
        }
        std::memcpy(&bytes[36], e.name.data(), std::min<size_t>(e.name.size(), 16));
        bytes[52] = e.init;
        return bytes;
    };
    {
        // Rows "Disk 10", "Disk 5", "Disk 7", "Disk 3": the first, third and
        // fourth ticked.
        CCreateArrayDlg dialog(nullptr, 0, &disks, &levelsOnly, nullptr);
        auto* table = Field<CTableView>(&dialog, "m_pDiskList");
        ASSERT_EQ(table->GetRowCount(), 4);
        table->SetCheckState(0, 0, true);
        table->SetCheckState(2, 0, true);
        table->SetCheckState(3, 0, true);
        auto* levels = Field<QComboBox>(&dialog, "m_pTypeCmb");
        levels->setCurrentIndex(levels->findText(QStringLiteral("RAID5")));
        Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QStringLiteral("  Vault  "));
        dialog.GetOperArrayInfo();
        EXPECT_EQ(bytesOf(dialog.OperArrayInfo()), expectedBytes({5, {9, 6, 2}, "Vault", 0}));
        // A longer name put in is held to the field's 15 bytes, so the
        // device's 16-byte field keeps a terminator.
        Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        dialog.GetOperArrayInfo();
        EXPECT_EQ(bytesOf(dialog.OperArrayInfo()), expectedBytes({5, {9, 6, 2}, "ABCDEFGHIJKLMNO", 0}));
    }
    {
        CCreateArrayDlg dialog(nullptr, 0, &disks, &m_raid, nullptr);
        Field<CTableView>(&dialog, "m_pDiskList")->SetCheckState(1, 0, true);
        auto* inits = Field<QComboBox>(&dialog, "m_pInitTypeCmb");
        inits->setCurrentIndex(inits->findText(QStringLiteral("Background Initialize")));
        Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QStringLiteral("One"));
        dialog.GetOperArrayInfo();
        EXPECT_EQ(bytesOf(dialog.OperArrayInfo()), expectedBytes({1, {4}, "One", 2}));
    }
}

// The capacity the device computes, asked on every keystroke, tick and
// level; a refused calculation shows "0" without a word.
TEST_F(RaidQuickCreateDlgTest, CreateCapacityIsAskedOnEachChangeAndShownInGigabytes) {
    // Slot 5 holds 5 x 2^20 + 1000 KiB, slot 6 1000 KiB.
    std::vector<uint8_t> block = StorageDisks();
    auto setCapacity = [&block](int entry, uint64_t kib) {
        const uint32_t high = static_cast<uint32_t>(kib >> 32);
        const uint32_t low = static_cast<uint32_t>(kib & 0xFFFFFFFFu);
        std::memcpy(&block[8 + 172 * entry + 44], &high, 4);
        std::memcpy(&block[8 + 172 * entry + 48], &low, 4);
    };
    setCapacity(5, 5ull * 1048576 + 1000);
    setCapacity(6, 1000);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kStorageId, simctl::kPhysicalDiskList, 0, block));
    ReadPageDisks();
    RunCreate([this](CCreateArrayDlg& dialog) {
        auto* table = Field<CTableView>(&dialog, "m_pDiskList");
        auto* levels = Field<QComboBox>(&dialog, "m_pTypeCmb");
        QLabel* capacity = Field<QLabel>(&dialog, "m_pCapacityLabel");
        ASSERT_EQ(TableTexts(table), (std::vector<std::string>{"Disk 6", "Disk 7", "Disk 8"}));
        EXPECT_EQ(0u, CallsOf("NET_DVR_CalcArraySize")) << "nothing asked before a change";
        ASSERT_EQ(levels->currentText(), QStringLiteral("RAID0"));
        table->SetCheckState(0, 0, true);
        EXPECT_EQ(capacity->text(), QStringLiteral("5"));
        QTest::keyClicks(Field<QLineEdit>(&dialog, "m_pNameEdit"), QStringLiteral("Vlt"));
        EXPECT_EQ(4u, CallsOf("NET_DVR_CalcArraySize"));
        table->SetCheckState(0, 0, false);
        table->SetCheckState(1, 0, true);
        EXPECT_EQ(capacity->text(), QStringLiteral("0")) << "below 2^20";
        EXPECT_EQ(6u, CallsOf("NET_DVR_CalcArraySize"));
        levels->setCurrentIndex(levels->findText(QStringLiteral("RAID5")));
        EXPECT_EQ(7u, CallsOf("NET_DVR_CalcArraySize"));
        EXPECT_EQ(capacity->text(), QStringLiteral("0")) << "one disk makes no RAID5";
        EXPECT_TRUE(TakeEvents().empty());
        Field<QPushButton>(&dialog, "m_pCancelBtn")->click();
    });
    EXPECT_EQ(TakeEvents(), Events{"finished 0"});
    EXPECT_EQ(0u, CallsOf("NET_DVR_CreateArray"));
}

// The library road: three free disks of the demo storage server made a
// RAID5 array; the dialog stays open with them gone and the name kept.
TEST_F(RaidQuickCreateDlgTest, CreateMakesTheArrayAndStaysOpenWithTheUsedDisksGone) {
    RunCreate([this](CCreateArrayDlg& dialog) {
        auto* table = Field<CTableView>(&dialog, "m_pDiskList");
        auto* levels = Field<QComboBox>(&dialog, "m_pTypeCmb");
        ASSERT_EQ(table->GetRowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            table->SetCheckState(row, 0, true);
        }
        levels->setCurrentIndex(levels->findText(QStringLiteral("RAID5")));
        // Two disks' worth of the 4 TB disks: 8192 GB.
        EXPECT_EQ(Field<QLabel>(&dialog, "m_pCapacityLabel")->text(), QStringLiteral("8192"));
        Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QStringLiteral("Vault"));
        simctl::ClearCallLog();
        Press(&dialog, Qt::Key_Return);
        EXPECT_EQ(TakeEvents(), Events{"Information: Create array succeed."});
        EXPECT_EQ(table->GetRowCount(), 0);
        EXPECT_EQ(Field<QLineEdit>(&dialog, "m_pNameEdit")->text(), QStringLiteral("Vault"));
        EXPECT_EQ(Field<QLabel>(&dialog, "m_pCapacityLabel")->text(), QStringLiteral("0"));
        EXPECT_EQ(1u, CallsOf("NET_DVR_CreateArray"));
        EXPECT_EQ(1u, CallsOf("NET_DVR_GetPDList"));
        Field<QPushButton>(&dialog, "m_pCloseBtn")->click();
    });
    EXPECT_EQ(TakeEvents(), Events{"finished 0"});
    const NET_DVR_ARRAY_LIST arrays = StorageArrays();
    ASSERT_EQ(2u, arrays.dwCount);
    const NET_DVR_ARRAY_INFO& made = arrays.struArrayInfo[1];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(made.byArrayName)), "Vault");
    EXPECT_EQ(made.byRaidType, 5);
    ASSERT_EQ(made.byPDCount, 3);
    EXPECT_EQ((std::vector<int>{made.wPDSlots[0], made.wPDSlots[1], made.wPDSlots[2]}), (std::vector<int>{5, 6, 7}));
    std::vector<uint8_t> block = StorageDisks();
    tagNET_DVR_PHY_DISK_LIST disks;
    std::memcpy(&disks, block.data(), sizeof(disks));
    for (int slot = 5; slot < 8; ++slot) {
        EXPECT_EQ(disks.struPhyDiskInfo[slot].byType, 3) << slot;
        EXPECT_EQ(disks.struPhyDiskInfo[slot].wArrayID, made.wArrayID) << slot;
    }
}

TEST_F(RaidQuickCreateDlgTest, CreateRefusalsKeepTheDialogAsItWas) {
    RunCreate([this](CCreateArrayDlg& dialog) {
        auto* table = Field<CTableView>(&dialog, "m_pDiskList");
        for (int row = 0; row < 3; ++row) {
            table->SetCheckState(row, 0, true);
        }
        auto* levels = Field<QComboBox>(&dialog, "m_pTypeCmb");
        levels->setCurrentIndex(levels->findText(QStringLiteral("RAID5")));
        QLineEdit* name = Field<QLineEdit>(&dialog, "m_pNameEdit");

        name->setText(QStringLiteral("   "));
        Apply(dialog)->click();
        EXPECT_EQ(CToolTip::text().toStdString(), "Name cannot be empty.");
        EXPECT_EQ(0u, CallsOf("NET_DVR_CreateArray"));

        name->setText(QStringLiteral("Vault"));
        simctl::FailNextCall("NET_DVR_CreateArray", NET_DVR_NETWORK_FAIL_CONNECT);
        Apply(dialog)->click();
        EXPECT_EQ(TakeEvents(),
                  Events{"Error: Create array failed." +
                         YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_NETWORK_FAIL_CONNECT).toStdString()});
        EXPECT_EQ(table->GetRowCount(), 3);
        EXPECT_EQ(levels->currentText(), QStringLiteral("RAID5"));
        EXPECT_EQ(name->text(), QStringLiteral("Vault"));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(table->GetCheckState(row, 0), Qt::Checked) << row;
        }

        // Created, but the disks cannot be read again: the table stays.
        simctl::FailNextCall("NET_DVR_GetPDList", NET_DVR_NETWORK_RECV_TIMEOUT);
        Apply(dialog)->click();
        EXPECT_EQ(TakeEvents(), (Events{"Information: Create array succeed.",
                                        "Information: Failed to get the information of physical disk! " +
                                            SdkText(NET_DVR_NETWORK_RECV_TIMEOUT)}));
        EXPECT_EQ(TableTexts(table), (std::vector<std::string>{"Disk 6", "Disk 7", "Disk 8"}));
        Field<QPushButton>(&dialog, "m_pCancelBtn")->click();
    });
    EXPECT_EQ(TakeEvents(), Events{"finished 0"});
    EXPECT_EQ(2u, StorageArrays().dwCount);
}

// At the program's font: the create dialog's capacity caption and its
// initialisation list get the room they need inside its 439 px; the quick
// dialog keeps its fixed 390 px, where the running status is longer than
// its field, and names the status whole in its tooltip.
TEST_F(RaidQuickCreateDlgTest, BothDialogsReadWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    const auto expectWhole = [](QDialog& dialog) {
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        const std::vector<std::string> unreachable = DescribeEachCutText(FindUnreachableControls(&dialog));
        EXPECT_TRUE(unreachable.empty()) << unreachable.size()
                                         << " out of reach, first: " << (unreachable.empty() ? "" : unreachable[0]);
    };
    RunCreate([&](CCreateArrayDlg& dialog) {
        SCOPED_TRACE("create");
        expectWhole(dialog);
        dialog.reject();
    });
    CModalSeam::ScopedHooks hooks(
        [](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) { return QMessageBox::Ok; },
        [this](QDialog& dialog) { return AnswerDialog(dialog); });
    RunQuick([&](CArrayQuickConfigDlg& dialog) {
        SCOPED_TRACE("quick");
        Apply(dialog, "Quick1", true);
        CTimerFactory::AdvanceClock(100 * 40);
        ASSERT_EQ(Status(dialog), "Device is quick-creating array now...");
        auto* status = Field<QLabel>(&dialog, "m_pStatusLabel");
        EXPECT_GT(status->fontMetrics().horizontalAdvance(status->text()), status->width())
            << "the dialog's width is kept";
        EXPECT_EQ(status->text(), status->toolTip());
        expectWhole(dialog);
        PollToEnd(dialog);
    });
    QApplication::setFont(before);
    TakeEvents();
}

}  // namespace raidquickcreate
}  // namespace ykremwindow
