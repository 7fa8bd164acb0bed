// The rebuild, migrate and spare dialogs over the demo storage server's
// configuration window, built as its RAID page builds them (the page's
// operation object, lists just read through the window's hub, the page's
// RAID document, the page as parent) and used as an operator uses them;
// what they send is read back from the device, on the held clock.
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/CModalSeam.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimRaidControl.h"
#include "storage/CMigrateArrayDlg.h"
#include "storage/CRaidConfig.h"
#include "storage/CRaidConfigDlg.h"
#include "storage/CRebuildArrayDlg.h"
#include "storage/CSetSpareDlg.h"
#include "storage/RaidArrayRules.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace raidrepair {

using YKConfig::CMigrateArrayDlg;
using YKConfig::CRaidConfigDlg;
using YKConfig::CRebuildArrayDlg;
using YKConfig::CSetSpareDlg;
using YKConfig::CTableView;
using YKConfig::EHostedPage;
using YKConfig::RaidArrayRules;
using RepairDlgRaid = KELO_CORE_NS::RAID;

constexpr const char* kRepairStorage = "192.0.2.50";
constexpr const char* kRepairStorageId = "storage";
constexpr int kRepairDiskListId = 42;
constexpr int kRepairArrayListId = 43;
constexpr int kRepairAdapterId = 45;

// A disk list laid as a device sends it: slot 0, type 2, array number 68.
struct SRepairDisk {
    uint16_t slot;
    uint8_t type;
    uint16_t array;
};
tagNET_DVR_PHY_DISK_LIST RepairDiskList(const std::vector<SRepairDisk>& disks) {
    std::vector<uint8_t> bytes(sizeof(tagNET_DVR_PHY_DISK_LIST), 0);
    const uint32_t count = static_cast<uint32_t>(disks.size());
    std::memcpy(&bytes[4], &count, 4);
    for (size_t i = 0; i < disks.size(); ++i) {
        uint8_t* entry = &bytes[8 + 172 * i];
        std::memcpy(entry, &disks[i].slot, 2);
        entry[2] = disks[i].type;
        std::memcpy(entry + 68, &disks[i].array, 2);
    }
    tagNET_DVR_PHY_DISK_LIST list;
    std::memcpy(&list, bytes.data(), sizeof(list));
    return list;
}

// An array record: number 0, level 2, name 20, member count 36, members 40.
tagNET_DVR_ARRAY_INFO RepairArray(uint16_t number, uint8_t level, const char* name,
                                  const std::vector<uint16_t>& members) {
    std::vector<uint8_t> bytes(sizeof(tagNET_DVR_ARRAY_INFO), 0);
    std::memcpy(&bytes[0], &number, 2);
    bytes[2] = level;
    std::memcpy(&bytes[20], name, std::min<size_t>(std::strlen(name), 16));
    bytes[36] = static_cast<uint8_t>(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        std::memcpy(&bytes[40 + 2 * i], &members[i], 2);
    }
    tagNET_DVR_ARRAY_INFO array;
    std::memcpy(&array, bytes.data(), sizeof(array));
    return array;
}

std::vector<std::string> ComboTexts(const QComboBox* box) {
    std::vector<std::string> texts;
    for (int i = 0; i < box->count(); ++i) {
        texts.push_back(box->itemText(i).toStdString());
    }
    return texts;
}

std::vector<int> RepairMembers(const tagNET_DVR_ARRAY_INFO& array) {
    return std::vector<int>(array.wPDSlots, array.wPDSlots + std::min<int>(array.byPDCount, 16));
}

// While it lives, every wait of this thread on the held clock ends at once
// with the clock moved to the wait's deadline, the simulated world resting
// before and after: the dialogs wait on the GUI thread, which is also the
// test's.
class CRepairClockAtWaits : public ZUL_ClockWaitObserver {
public:
    CRepairClockAtWaits() { ZUL_Clock_SetThreadObserver(this); }
    ~CRepairClockAtWaits() { ZUL_Clock_SetThreadObserver(nullptr); }
    CRepairClockAtWaits(const CRepairClockAtWaits&) = delete;
    CRepairClockAtWaits& operator=(const CRepairClockAtWaits&) = delete;

    void ClockWaitBegins(uint64_t deadline) override {
        const uint64_t now = ZUL_GetTimeTick64();
        if (deadline > now) {
            kelotest::StepSimulatedWorld(static_cast<int64_t>(deadline - now));
        }
    }
    void ClockWaitEnded() override {}
};

class RaidRepairDlgTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_NE(nullptr, Open(kRepairStorage));
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        ASSERT_EQ(TRUE, m_window->ChangePageToHDD_Raid());
        m_page = m_window->HostedPage<CRaidConfigDlg>(EHostedPage::Raid);
        ASSERT_NE(nullptr, m_page);
        m_hub = m_window->GetDevConfigUnify();
        ASSERT_NE(nullptr, m_hub);
        ReadLists();
        TakeEvents();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // The fixture's own hooks come back before it takes them away.
        m_boxTimes.reset();
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    // The lists again from the device, as the page reads them before it
    // opens a dialog.
    void ReadLists() {
        std::memset(&m_disks, 0, sizeof(m_disks));
        std::memset(&m_arrays, 0, sizeof(m_arrays));
        ASSERT_EQ(1, m_hub->GetConfig(kRepairDiskListId, &m_disks, 1));
        ASSERT_EQ(1, m_hub->GetConfig(kRepairArrayListId, &m_arrays, 1));
    }
    YKConfig::RaidOperator* Operator() const { return m_hub->GetRaidOperatorPtr(); }

    // Runs the dialog as the page does; `act` works it while it is open.
    template <class Dialog>
    int Run(Dialog& dialog, const std::function<void(Dialog&)>& act) {
        m_dialogAnswer = [this, &act](QDialog& shown) {
            auto* own = dynamic_cast<Dialog*>(&shown);
            if (own == nullptr) {
                m_events.push_back(std::string("dialog ") + shown.metaObject()->className());
                return 0;
            }
            act(*own);
            return own->result();
        };
        const int result = YKConfig::CModalSeam::ExecDialog(dialog);
        m_dialogAnswer = nullptr;
        return result;
    }
    // Confirm, the clock moving on by exactly what the dialog waits out on
    // this thread, and by nothing else.
    static void Apply(QDialog& dialog) {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(&dialog);
        ASSERT_NE(nullptr, confirm);
        const CRepairClockAtWaits clock;
        confirm->click();
    }
    // The box the library shows for the thread's last error, as the
    // dialogs show it after a refusal.
    // The box of a refused operation: its name, then the library's last
    // error.
    static std::string LastErrorBox(const char* operation) {
        const QString text = YKConfig::CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(nullptr, QString(), false);
        EXPECT_FALSE(text.isEmpty());
        return "Error: " + std::string(operation) + text.toStdString();
    }
    NET_DVR_ARRAY_INFO DeviceArray(int entry) {
        ReadLists();
        return m_arrays.struArrayInfo[entry];
    }
    // The simulated time at which the last call of `function` was made.
    static int64_t CallTime(const char* function) {
        int64_t at = -1;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            at = call.function == function ? call.time : at;
        }
        return at;
    }
    // Boxes noted with the simulated time they were shown at.
    void NoteBoxTimes(std::vector<int64_t>* times) {
        m_boxTimes = std::make_unique<YKConfig::CModalSeam::ScopedHooks>(
            [this, times](YKConfig::CModalSeam::Kind, const QString& title, const QString& text,
                          QMessageBox::StandardButtons) {
                m_events.push_back((title + QStringLiteral(": ") + text).toStdString());
                times->push_back(simctl::Now());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) { return AnswerDialog(dialog); });
    }

    CRaidConfigDlg* m_page = nullptr;
    YKConfig::CDevConfigUnify* m_hub = nullptr;
    tagNET_DVR_PHY_DISK_LIST m_disks{};
    tagNET_DVR_ARRAY_LIST m_arrays{};
    std::unique_ptr<YKConfig::CModalSeam::ScopedHooks> m_boxTimes;
};

// ---- rebuild ----

TEST_F(RaidRepairDlgTest, RebuildShowsTheArrayAndOffersOnlyItsFreeDisks) {
    // Members in slots 1, 2 and 5; free disks in slots 4 and 7; a spare of
    // each kind, a RAID disk and a general disk naming an array are not free.
    tagNET_DVR_ARRAY_INFO array = RepairArray(3, 5, "Array1", {1, 2, 5});
    // clang-format off
    tagNET_DVR_PHY_DISK_LIST disks = RepairDiskList({{1, 3, 3},
                                                     {2, 3, 3},
                                                     {4, 0, 0xFFFF},
                                                     {5, 3, 3},
                                                     {6, 1, 0xFFFF},
                                                     {7, 0, 0xFFFF},
                                                     {8, 2, 3},
                                                     {9, 0, 3}});
    // clang-format on
    CRebuildArrayDlg dialog(Operator(), &array, &disks, m_page);
    EXPECT_EQ("Array1", Field<QLabel>(&dialog, "m_pNameLabel")->text().toStdString());
    EXPECT_EQ("RAID5", Field<QLabel>(&dialog, "m_pTypeLabel")->text().toStdString());
    EXPECT_EQ("2,3,6", Field<QLabel>(&dialog, "m_pDiskLabel")->text().toStdString());
    auto* box = Field<QComboBox>(&dialog, "m_pDiskCmb");
    EXPECT_EQ((std::vector<std::string>{"Disk 5", "Disk 8"}), ComboTexts(box));
    EXPECT_EQ("Disk 5", box->currentText().toStdString());
    EXPECT_EQ("Apply", YKConfig::ConfirmButtonOf(&dialog)->text().toStdString());

    // No free disk, no member: nothing to choose and nothing sent.
    tagNET_DVR_ARRAY_INFO empty = RepairArray(3, 2, "Array1", {});
    tagNET_DVR_PHY_DISK_LIST none = RepairDiskList({{1, 3, 3}, {6, 1, 0xFFFF}});
    CRebuildArrayDlg nothing(Operator(), &empty, &none, m_page);
    EXPECT_EQ("", Field<QLabel>(&nothing, "m_pDiskLabel")->text().toStdString());
    EXPECT_EQ("RAID1", Field<QLabel>(&nothing, "m_pTypeLabel")->text().toStdString());
    EXPECT_EQ(QDialog::Rejected, Run<CRebuildArrayDlg>(nothing, [](CRebuildArrayDlg& shown) { Apply(shown); }));
    EXPECT_EQ((std::vector<std::string>{"Information: Please select the physical disk."}), TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_RebuildArray"));
}

// A member of "Array1" fails and is rebuilt onto the free disk chosen; the
// task runs on the clock and the array is online at its end.
TEST_F(RaidRepairDlgTest, AFailedMemberIsRebuiltOntoTheChosenDiskAndTheArrayComesOnline) {
    std::vector<int64_t> boxTimes;
    NoteBoxTimes(&boxTimes);
    const YKConfig::CRaidConfig texts;
    CRebuildArrayDlg dialog(Operator(), &m_arrays.struArrayInfo[0], &m_disks, m_page);
    dialog.SetTitle(QObject::tr("Rebuild Array"));
    EXPECT_EQ("1,2,3,4", Field<QLabel>(&dialog, "m_pDiskLabel")->text().toStdString());
    int result = Run<CRebuildArrayDlg>(dialog, [&](CRebuildArrayDlg& shown) {
        auto* box = Field<QComboBox>(&shown, "m_pDiskCmb");
        EXPECT_EQ((std::vector<std::string>{"Disk 6", "Disk 7", "Disk 8"}), ComboTexts(box));
        box->setCurrentIndex(box->findText(QStringLiteral("Disk 8")));
        // Every member is there: the device refuses, the dialog stays.
        Apply(shown);
        EXPECT_EQ((std::vector<std::string>{LastErrorBox("Rebuild array failed.")}), TakeEvents());
        EXPECT_NE(QDialog::Accepted, shown.result());

        ASSERT_TRUE(simctl::FailRaidDisk(kRepairStorageId, 2));
        boxTimes.clear();
        Apply(shown);
    });
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ((std::vector<std::string>{"Information: Rebuild array succeed."}), TakeEvents());
    EXPECT_EQ(2u, CallsOf("NET_DVR_RebuildArray"));
    ASSERT_EQ(1u, boxTimes.size());
    EXPECT_GE(boxTimes[0] - CallTime("NET_DVR_RebuildArray"), 1000) << "told only after a second";

    NET_DVR_ARRAY_INFO array = DeviceArray(0);
    EXPECT_EQ((std::vector<int>{0, 1, 7, 3}), RepairMembers(array)) << "slot 7 took the lost disk's place";
    EXPECT_EQ(5, array.byRaidType);
    EXPECT_EQ(NET_DVR_DISK_RAID, m_disks.struPhyDiskInfo[7].byType);
    EXPECT_EQ(1, m_disks.struPhyDiskInfo[7].wArrayID);
    // The dialog's second of waiting is the task's first 5 %.
    EXPECT_EQ("Rebuild(5%)", texts.GetProcessBgaInfoStr(array.struBgaInfo).toStdString());
    kelotest::AdvanceClock(simctl::kRaidTaskMs / 2);
    array = DeviceArray(0);
    EXPECT_EQ("Rebuild(55%)", texts.GetProcessBgaInfoStr(array.struBgaInfo).toStdString());
    EXPECT_EQ("Demotion", texts.GetArrayStatusStr(array.byStatus).toStdString());
    kelotest::AdvanceClock(simctl::kRaidTaskMs / 2);
    array = DeviceArray(0);
    EXPECT_EQ("Online", texts.GetArrayStatusStr(array.byStatus).toStdString());
    EXPECT_EQ("No Task", texts.GetProcessBgaInfoStr(array.struBgaInfo).toStdString());
}

// ---- migrate ----

TEST_F(RaidRepairDlgTest, MigrateShowsTheArrayAndTheTargetsThePagePasses) {
    tagNET_DVR_ARRAY_INFO array = RepairArray(2, 2, "Mirror", {0, 3, 4});
    tagNET_DVR_PHY_DISK_LIST disks =
        RepairDiskList({{0, 3, 2}, {2, 0, 0xFFFF}, {3, 3, 2}, {4, 3, 2}, {5, 1, 0xFFFF}, {6, 2, 2}, {7, 0, 1}});
    const struct {
        const char* what;
        std::vector<int> targets;
        std::vector<std::string> box;
    } cases[] = {
        {"one target", {6}, {"RAID6"}},
        {"two", {5, 6}, {"RAID5", "RAID6"}},
        {"none: the level it has", {}, {"RAID1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMigrateArrayDlg dialog(Operator(), &array, &disks, c.targets, &m_page->m_raidAbility, m_page);
        EXPECT_EQ("Mirror", Field<QLabel>(&dialog, "m_pNameLabel")->text().toStdString());
        EXPECT_EQ("1,4,5", Field<QLabel>(&dialog, "m_pDiskLabel")->text().toStdString());
        auto* box = Field<QComboBox>(&dialog, "m_pTypeCombox");
        EXPECT_EQ(c.box, ComboTexts(box));
        EXPECT_EQ(0, box->currentIndex());
        auto* list = Field<CTableView>(&dialog, "m_pDiskList");
        EXPECT_TRUE(list->header()->isHidden());
        ASSERT_EQ(1, list->GetRowCount()) << "the general disk in no array alone";
        EXPECT_EQ("Disk 3", list->model()->index(0, 0).data().toString().toStdString());
        EXPECT_EQ(Qt::Unchecked, list->GetCheckState(0, 0));
    }
    // The page's document allows a RAID5 array RAID6 alone.
    EXPECT_EQ(std::vector<int>{6}, RaidArrayRules::MigrateTargets(&m_page->m_raidAbility, 5));
}

// "Array1" takes two of the three free disks and the level chosen.
TEST_F(RaidRepairDlgTest, MigrationSendsTheTickedDisksAndTheChosenLevel) {
    std::vector<int64_t> boxTimes;
    NoteBoxTimes(&boxTimes);
    tagNET_DVR_ARRAY_INFO& array = m_arrays.struArrayInfo[0];
    CMigrateArrayDlg dialog(Operator(), &array, &m_disks,
                            RaidArrayRules::MigrateTargets(&m_page->m_raidAbility, array.byRaidType),
                            &m_page->m_raidAbility, m_page);
    dialog.SetTitle(QObject::tr("Migrate Array"));
    const int result = Run<CMigrateArrayDlg>(dialog, [&](CMigrateArrayDlg& shown) {
        auto* list = Field<CTableView>(&shown, "m_pDiskList");
        ASSERT_EQ(3, list->GetRowCount());
        EXPECT_EQ("RAID6", Field<QComboBox>(&shown, "m_pTypeCombox")->currentText().toStdString());
        Apply(shown);
        EXPECT_EQ((std::vector<std::string>{"Information: Please select the physical disk."}), TakeEvents());
        EXPECT_EQ(0u, CallsOf("NET_DVR_MigrateArray"));

        list->SetCheckState(0, 0, true);
        list->SetCheckState(2, 0, true);
        simctl::FailNextCall("NET_DVR_MigrateArray", NET_DVR_NETWORK_FAIL_CONNECT);
        Apply(shown);
        EXPECT_EQ((std::vector<std::string>{LastErrorBox("Migrate array failed.")}), TakeEvents());
        EXPECT_NE(QDialog::Accepted, shown.result());
        EXPECT_EQ(Qt::Checked, list->GetCheckState(0, 0)) << "the ticks stay";

        boxTimes.clear();
        Apply(shown);
    });
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ((std::vector<std::string>{"Information: Array start to migrate, during the migrate process please do "
                                        "not pull out the physical disks.After migration completes, please reboot "
                                        "the device."}),
              TakeEvents());
    EXPECT_EQ(2u, CallsOf("NET_DVR_MigrateArray")) << "sent again after the refusal";
    ASSERT_EQ(1u, boxTimes.size());
    EXPECT_GE(boxTimes[0] - CallTime("NET_DVR_MigrateArray"), 1000) << "told only after a second";

    const NET_DVR_ARRAY_INFO migrated = DeviceArray(0);
    EXPECT_EQ(6, migrated.byRaidType) << "the level the box named";
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5, 7}), RepairMembers(migrated));
    EXPECT_EQ(0, m_disks.struPhyDiskInfo[6].byType);
    EXPECT_EQ(0xFFFF, m_disks.struPhyDiskInfo[6].wArrayID) << "the disk left unticked stays free";
    EXPECT_EQ("Migrate(5%)", YKConfig::CRaidConfig().GetProcessBgaInfoStr(migrated.struBgaInfo).toStdString());
}

// Without targets the request keeps the array's level.
TEST_F(RaidRepairDlgTest, AMigrationWithoutTargetsKeepsTheArraysLevel) {
    CMigrateArrayDlg dialog(Operator(), &m_arrays.struArrayInfo[0], &m_disks, {}, nullptr, m_page);
    const int result = Run<CMigrateArrayDlg>(dialog, [](CMigrateArrayDlg& shown) {
        Field<CTableView>(&shown, "m_pDiskList")->SetCheckState(1, 0, true);
        Apply(shown);
    });
    EXPECT_EQ(QDialog::Accepted, result);
    TakeEvents();
    const NET_DVR_ARRAY_INFO migrated = DeviceArray(0);
    EXPECT_EQ(5, migrated.byRaidType);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 6}), RepairMembers(migrated));
}

// ---- spare ----

TEST_F(RaidRepairDlgTest, SpareChoicesFollowTheDocumentAndTheArrayList) {
    tagNET_DVR_ARRAY_LIST two{};
    two.dwCount = 2;
    two.struArrayInfo[0] = RepairArray(1, 5, "A", {0, 1, 2});
    two.struArrayInfo[1] = RepairArray(7, 1, "B", {3, 4});
    tagNET_DVR_ARRAY_LIST nine{};
    nine.dwCount = 9;
    for (int i = 0; i < 8; ++i) {
        nine.struArrayInfo[i] = RepairArray(static_cast<uint16_t>(i + 1), 0, "N", {});
    }
    auto document = [](const char* kinds) {
        RepairDlgRaid raid(
            std::string("<RAID version=\"2.0\"><RaidMode><Range>5</Range></RaidMode>") +
            (kinds != nullptr ? std::string("<SpareType><Range>") + kinds + "</Range></SpareType>" : std::string()) +
            "</RAID>");
        return raid;
    };
    RepairDlgRaid both = document("1,2");
    RepairDlgRaid global = document("1");
    RepairDlgRaid perArray = document("2");
    RepairDlgRaid neither = document(nullptr);
    ASSERT_TRUE(neither.m_bCapable);
    const struct {
        const char* what;
        RepairDlgRaid* ability;
        tagNET_DVR_ARRAY_LIST* arrays;
        bool globalShown;
        bool globalChecked;
        std::vector<std::string> arrayButtons;
        int contentHeight;
    } cases[] = {
        {"both kinds", &both, &two, true, true, {"A", "B"}, 107},
        {"global only", &global, &two, true, true, {}, 57},
        {"array spares only", &perArray, &two, false, false, {"A", "B"}, 107},
        {"no kind listed", &neither, &two, false, false, {}, 57},
        {"no document", nullptr, &two, true, false, {"A", "B"}, 107},
        {"nine arrays", &both, &nine, true, true, std::vector<std::string>(8, "N"), 257},
    };
    // Without its records the dialog keeps the form's design size, 377 x 257.
    const CSetSpareDlg design(nullptr, 5, nullptr, nullptr, m_page);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSetSpareDlg dialog(Operator(), 5, c.arrays, c.ability, m_page);
        EXPECT_EQ("Disk 6", Field<QLabel>(&dialog, "m_pPhysicalDiskLabel")->text().toStdString());
        auto* globalButton = Field<QRadioButton>(&dialog, "m_pRadioGlobal");
        EXPECT_EQ(c.globalShown, !globalButton->isHidden());
        EXPECT_EQ(c.globalChecked, globalButton->isChecked());
        std::vector<std::string> shown;
        for (int n = 1; n <= 8; ++n) {
            auto* button = Field<QRadioButton>(&dialog, ("m_pArray" + std::to_string(n) + "Check").c_str());
            if (!button->isHidden()) {
                shown.push_back(button->text().toStdString());
            }
        }
        EXPECT_EQ(c.arrayButtons, shown);
        // The content is 320 wide and as high as the buttons shown need.
        EXPECT_EQ(377 - 320, design.width() - dialog.width());
        EXPECT_EQ(257 - c.contentHeight, design.height() - dialog.height());
        EXPECT_EQ("Save", YKConfig::ConfirmButtonOf(&dialog)->text().toStdString());
    }
    // Nothing offered, or nothing chosen: Save does nothing.
    for (RepairDlgRaid* ability : {&neither, static_cast<RepairDlgRaid*>(nullptr)}) {
        CSetSpareDlg dialog(Operator(), 5, &two, ability, m_page);
        EXPECT_EQ(QDialog::Rejected, Run<CSetSpareDlg>(dialog, [](CSetSpareDlg& shown) { Apply(shown); }));
    }
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetSpareDisk"));
}

// At the program's font the rebuild dialog keeps the 280 px content it is
// given, its disk list giving back to the captions the few pixels of its
// 160 they need, and the spare dialog keeps its 320 px content: its choices read
// whole and the kind caption beside them, given the rest, names itself whole in its tooltip. Every control lies inside
// its dialog.
TEST_F(RaidRepairDlgTest, RebuildAndSpareReadWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    tagNET_DVR_ARRAY_INFO array = RepairArray(3, 5, "Array1", {1, 2, 5});
    tagNET_DVR_PHY_DISK_LIST disks = RepairDiskList({{1, 3, 3}, {2, 3, 3}, {4, 0, 0xFFFF}, {5, 3, 3}, {7, 0, 0xFFFF}});
    tagNET_DVR_ARRAY_LIST two{};
    two.dwCount = 2;
    two.struArrayInfo[0] = RepairArray(1, 5, "Array1", {0, 1, 2});
    two.struArrayInfo[1] = RepairArray(7, 1, "Array2", {3, 4});
    RepairDlgRaid both(
        "<RAID version=\"2.0\"><RaidMode><Range>5</Range></RaidMode><SpareType><Range>1,2</Range></SpareType></RAID>");
    const auto expectWhole = [](QDialog& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        const std::vector<std::string> unreachable = DescribeEachCutText(FindUnreachableControls(&dialog));
        EXPECT_TRUE(unreachable.empty()) << unreachable.size()
                                         << " out of reach, first: " << (unreachable.empty() ? "" : unreachable[0]);
        dialog.hide();
    };
    {
        SCOPED_TRACE("rebuild");
        CRebuildArrayDlg rebuild(Operator(), &array, &disks, m_page);
        expectWhole(rebuild);
    }
    {
        SCOPED_TRACE("spare");
        CSetSpareDlg spare(Operator(), 5, &two, &both, m_page);
        const CSetSpareDlg design(nullptr, 5, nullptr, nullptr, m_page);
        EXPECT_EQ(377 - 320, design.width() - spare.width());
        auto* caption = Field<QLabel>(&spare, "label_3");
        EXPECT_EQ(caption->text(), caption->toolTip());
        expectWhole(spare);
    }
    QApplication::setFont(before);
}

// A free disk made a global spare, another the spare of the second listed
// array, whose number is not its place in the list.
TEST_F(RaidRepairDlgTest, SparesReachTheDeviceByKindAndArrayNumber) {
    // Arrays 2 and 3 are made and array 2 goes again: the list holds
    // "Array1" (1) and "Third" (3), disk 6 belongs to the third, 5 and 7 are
    // free.
    for (const std::pair<int, const char*>& made : {std::make_pair(5, "Second"), std::make_pair(6, "Third")}) {
        tagNET_DVR_OPERATE_ARRAY_PARAM create = RaidArrayRules::ArrayRequest(1, {made.first}, QByteArray(made.second));
        ASSERT_TRUE(Operator()->CreateArray(&create));
    }
    ASSERT_TRUE(Operator()->DelArray(2));
    ReadLists();
    ASSERT_EQ(2u, m_arrays.dwCount);
    ASSERT_EQ(3, m_arrays.struArrayInfo[1].wArrayID);
    simctl::ClearCallLog();

    CSetSpareDlg toArray(Operator(), 7, &m_arrays, &m_page->m_raidAbility, m_page);
    toArray.SetTitle(QObject::tr("Set Spare"));
    int result = Run<CSetSpareDlg>(toArray, [](CSetSpareDlg& shown) {
        auto* second = Field<QRadioButton>(&shown, "m_pArray2Check");
        EXPECT_EQ("Third", second->text().toStdString());
        second->setChecked(true);
        // The device breaks off: the reason after one blank, the dialog stays.
        simctl::FailNextCall("NET_DVR_SetSpareDisk", NET_DVR_NETWORK_FAIL_CONNECT);
        Apply(shown);
        EXPECT_NE(QDialog::Accepted, shown.result());
        EXPECT_TRUE(second->isChecked());
        Apply(shown);
    });
    EXPECT_EQ(QDialog::Accepted, result);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "a taken request shows nothing";
    EXPECT_EQ("Information: Failed to set spare disk! " +
                  YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_NETWORK_FAIL_CONNECT).toStdString(),
              events[0]);
    ReadLists();
    EXPECT_EQ(NET_DVR_DISK_ARRAY_SPARE, m_disks.struPhyDiskInfo[7].byType);
    EXPECT_EQ(3, m_disks.struPhyDiskInfo[7].wArrayID);

    CSetSpareDlg toAll(Operator(), 5, &m_arrays, &m_page->m_raidAbility, m_page);
    result = Run<CSetSpareDlg>(toAll, [](CSetSpareDlg& shown) {
        EXPECT_TRUE(Field<QRadioButton>(&shown, "m_pRadioGlobal")->isChecked());
        Apply(shown);
    });
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_TRUE(TakeEvents().empty());
    ReadLists();
    EXPECT_EQ("Global Spare Disk",
              YKConfig::CRaidConfig().GetPhysicalDiskTypeStr(m_disks.struPhyDiskInfo[5].byType).toStdString());
    EXPECT_EQ(0xFFFF, m_disks.struPhyDiskInfo[5].wArrayID);
}

// ---- the adapter's levels ----

// The adapter record the window reads for the RAID page carries the level
// mask the simulated device takes from the levels its scenario lists.
TEST_F(RaidRepairDlgTest, TheAdapterReportsTheLevelsOfItsScenario) {
    const auto mask = [](YKConfig::CDevConfigUnify* hub) {
        tagNET_DVR_RAID_ADAPTER_INFO adapter;
        std::memset(&adapter, 0, sizeof(adapter));
        EXPECT_EQ(1, hub->GetConfig(kRepairAdapterId, &adapter, 1));
        uint16_t levels = 0;
        std::memcpy(&levels, reinterpret_cast<const uint8_t*>(&adapter) + 18, 2);
        return levels;
    };
    EXPECT_EQ(0x1FF, mask(m_hub)) << "no levels listed: all nine";
    const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
    for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
        QJsonObject copy = device.toObject();
        if (copy.value(QStringLiteral("id")).toString() != QLatin1String(kRepairStorageId)) {
            continue;
        }
        QJsonObject raid = copy.value(QStringLiteral("raid")).toObject();
        raid[QStringLiteral("levels")] = QJsonArray{9, 1, 5, 6};
        copy[QStringLiteral("raid")] = raid;
        copy[QStringLiteral("id")] = QStringLiteral("storage-levels");
        copy[QStringLiteral("address")] = QStringLiteral("192.0.2.51");
        copy[QStringLiteral("serial")] = QStringLiteral("KS-SS16-LEVELS");
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
    }
    ZUL_Clock_UseReal();
    ASSERT_NE(nullptr, Open("192.0.2.51"));
    const uint16_t levels = mask(m_window->GetDevConfigUnify());
    EXPECT_EQ(0x131, levels);
    EXPECT_EQ("RAID0  RAID5  RAID6  RAID60", YKConfig::CRaidConfig().GetRaidTypeStr(levels).toStdString());
}

}  // namespace raidrepair
}  // namespace ykremwindow
