/*
 * Drives the channel page of the recording server's configuration window against a simulated
 * server. Tests write an IP channel record into the store, then open the window and visit the
 * page, because the window works on its own copy of what it read. Buttons are clicked as an
 * operator would, and the modal dialogs they raise are answered in place by hooks: questions from
 * a queue of answers, the camera dialog from a function the test supplies. The results are checked
 * in three places: the widgets, the window's working record, and the calls and channel bindings
 * left by a save.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRChannel.h"
#include "ServerManage/CNVRChannelInfoWidget.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "NVRConfigFixture.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/CGroupModel.h"

namespace kelotest {

using Kelo7310::CHandle;
using Strings = std::vector<std::string>;

// The store's window over a client with two devices: "yard" (six cameras
// at 198.51.100.21) and "gate" (two at 198.51.100.22). Group "Yard" shows
// the yard's cameras in channel order, group "Gate" the gate's first camera
// and the yard's first again.
class NVRConfigChannels : public NVRConfigFixture {
protected:
    // The base SetUp must run first: it logs in the store that m_nvr refers to and installs the
    // dialog hooks that later call m_other.
    void SetUp() override {
        NVRConfigFixture::SetUp();
        m_yardDevice = Offline("yard", "198.51.100.21", 6);
        m_gateDevice = Offline("gate", "198.51.100.22", 2);
        m_yard = Groups()->CreateGroup("Yard");
        m_gate = Groups()->CreateGroup("Gate");
        for (const auto& channel : Channels(m_yardDevice)) {
            // The size is read before push_back runs, so the six streams get positions 0 to 5, and
            // m_yardCameras[n] is the stream of camera n + 1.
            m_yardCameras.push_back(m_yard->CreateStream(channel, m_yardCameras.size()));
        }
        m_gate->CreateStream(Channels(m_gateDevice)[0], 0);
        // The same channel as m_yardCameras[0], but a second stream in another group. It lets one
        // IP channel resolve to two groups.
        m_gateYardCamera = m_gate->CreateStream(Channels(m_yardDevice)[0], 1);
        // A logged-in recorder, whose channels include a zero channel.
        m_recorder = Groups()->CreateGroup("Recorder");
        for (const auto& channel : Channels(LoggedInDevice("dvr", "192.0.2.10"))) {
            // The counter is both the stream's position and, after the loop, the total that the
            // dialog test compares its table with.
            m_recorder->CreateStream(channel, m_recorderCameras++);
            m_recorderZeroChannels += channel->GetChannelType() == Kelo7310::CChannel::Zero ? 1 : 0;
        }
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        // The fixture consults m_other only for dialogs that are not questions. Opened camera
        // dialogs are counted, so a test can prove that none appeared; other dialogs are rejected
        // uncounted. The int{} wrapper is needed because a lambda without a declared return type
        // must deduce the same type from both returns.
        m_other = [this](QDialog& dialog) {
            auto* channels = qobject_cast<CNVRChannel*>(&dialog);
            if (channels == nullptr) {
                return int{QDialog::Rejected};
            }
            ++m_channelDialogs;
            return m_pick ? m_pick(*channels) : int{QDialog::Rejected};
        };
    }

    // The device gets its channels without a login, so the cameras exist in the client while
    // nothing has to answer at the address. EXPECT is used because ASSERT cannot return from a
    // function that yields a value.
    static CHandle<Kelo7310::CDevice> Offline(const char* name, const char* address, int channels) {
        CHandle<Kelo7310::CDevice> device = Mgr()->CreateDeviceByIP(name, address, 8000, "admin", "Pass1234", "");
        EXPECT_TRUE(device->SetOfflineChannels(channels, 0)) << name;
        return device;
    }
    // Camera numbers start at 1 as in the record's byChannel, so Yard(3) is element 2. The number
    // is not range-checked.
    CHandle<Kelo7310::CChannel> Yard(int number) const { return Channels(m_yardDevice)[number - 1]; }

    // The store's IP channel record as the server keeps it, with its first
    // digital channel at `first`.
    static NET_DVR_IPPARACFG_V40 Record(long first) {
        // Starting from the stored block keeps the server's values in the fields that are not
        // overwritten here. 1062 is the read command; the window's own write of this record is
        // logged as 1063.
        NET_DVR_IPPARACFG_V40 record = Stored<NET_DVR_IPPARACFG_V40>(1062, 0);
        std::memset(record.struIPDevInfo, 0, sizeof(record.struIPDevInfo));
        std::memset(record.struStreamMode, 0, sizeof(record.struStreamMode));
        record.lStartDigitalChan = first;
        return record;
    }
    // Device numbers start at 1, so number 1 fills entry 0. strncpy pads the rest of the 16 bytes
    // with zeros, which leaves a shorter address terminated.
    static void Device(NET_DVR_IPPARACFG_V40& record, int number, const char* address) {
        record.struIPDevInfo[number - 1].byEnable = 1;
        std::strncpy(record.struIPDevInfo[number - 1].struIP.sIpV4, address, 16);
        record.struIPDevInfo[number - 1].wPort = 8000;
    }
    // The slot is an index from 0, while device is the number from 1 that Device() takes. A byIPID
    // of 0 therefore refers to no entry, which is what a removed slot is expected to hold.
    static void Direct(NET_DVR_IPPARACFG_V40& record, int slot, int device, int channel) {
        record.struStreamMode[slot].byGetStreamType = 0;
        record.struStreamMode[slot].uGetStream.struChanInfo.byIPID = static_cast<BYTE>(device);
        record.struStreamMode[slot].uGetStream.struChanInfo.byChannel = static_cast<BYTE>(channel);
    }
    // Yard camera n on slot, through device entry 1.
    static void YardOn(NET_DVR_IPPARACFG_V40& record, int slot, int camera) {
        // Repeated calls rewrite entry 1 with the same values, so several slots can share it. A
        // record that also needs another device must put it at a different number.
        Device(record, 1, "198.51.100.21");
        Direct(record, slot, 1, camera);
    }
    // Takes up a slot without needing a device entry or a known camera, which is enough to fill
    // the table.
    static void Busy(NET_DVR_IPPARACFG_V40& record, int slot) {
        record.struStreamMode[slot].byGetStreamType = 2;
        record.struStreamMode[slot].uGetStream.struIPServerSource.byEnable = 1;
    }

    QListWidget* List() { return Ui().m_pDigitalView; }
    Strings Items() {
        Strings items;
        for (int row = 0; row < List()->count(); ++row) {
            items.push_back(List()->item(row)->text().toStdString());
        }
        return items;
    }
    // Reads the slot index stored with the item rather than its text. The two differ: with the
    // first digital channel at 1, slot 5 reads "IPC 06".
    std::vector<int> ItemSlots() {
        std::vector<int> found;
        for (int row = 0; row < List()->count(); ++row) {
            found.push_back(List()->item(row)->data(Qt::UserRole).toInt());
        }
        return found;
    }
    std::string Info() { return Ui().m_pIpcInfoLabel->text().toStdString(); }
    std::string CameraLine(const char* group, const CHandle<Kelo7310::CStream>& camera) {
        return std::string("Group Name:") + group + "   Camera Name:" + camera->GetName();
    }

    // Ticks the camera table's rows and confirms, as the operator does.
    static std::function<int(CNVRChannel&)> Tick(std::vector<int> rows, Strings* shown = nullptr) {
        // The rows are captured by value because the function runs later, inside the click on Add.
        // The shown list is captured as a pointer and has to outlive that click.
        return [rows, shown](CNVRChannel& dialog) {
            auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_ptableWidgetStream"));
            if (shown != nullptr) {
                shown->clear();
                for (int row = 0; row < table->GetRowCount(); ++row) {
                    shown->push_back(table->GetText(row, 0).toStdString());
                }
            }
            for (int row : rows) {
                table->SetCheckState(row, 0, true);
            }
            // Set beforehand so that, if SlotSettings refuses the selection and does not close the
            // dialog, the caller gets a rejection and not a result left from earlier.
            dialog.setResult(QDialog::Rejected);
            dialog.SlotSettings();
            return dialog.result();
        };
    }
    bool BoundHere(const CHandle<Kelo7310::CChannel>& channel) {
        // A channel bound to no server reports -1, so the comparison is false for an unbound
        // channel as well as for one bound to another server.
        return channel->GetNVRLSH() == static_cast<int>(m_nvr->GetLSH());
    }

    // Add refreshes the schedule page's channel list, whose editor reads the stored templates.
    kelotest::NVRScheduleTemplates m_templates;
    CHandle<Kelo7310::CDevice> m_yardDevice;
    CHandle<Kelo7310::CDevice> m_gateDevice;
    CHandle<Kelo7310::CGroup> m_yard;
    CHandle<Kelo7310::CGroup> m_gate;
    std::vector<CHandle<Kelo7310::CStream>> m_yardCameras;
    CHandle<Kelo7310::CStream> m_gateYardCamera;
    CHandle<Kelo7310::CGroup> m_recorder;
    unsigned long m_recorderCameras = 0;
    int m_recorderZeroChannels = 0;
    // While this is empty the camera dialog is rejected, which is how a test cancels it.
    std::function<int(CNVRChannel&)> m_pick;
    int m_channelDialogs = 0;
};

// Slots 0, 2 and 5 are in use and become IPC 01, 03 and 06: the number follows the slot, not the
// row, so gaps in the table stay visible in the names.
TEST_F(NVRConfigChannels, ListsTheSlotsFromTheFirstDigitalChannelAndShowsTheirGroups) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    YardOn(record, 0, 1);
    record.struStreamMode[2].byGetStreamType = 3;  // listed, never matched
    Direct(record, 5, 255, 1);                     // a device number past the table
    Store(1062, record, 0);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageChannels);
    EXPECT_EQ(Items(), (Strings{"IPC 01", "IPC 03", "IPC 06"}));
    EXPECT_EQ(ItemSlots(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(List()->item(1)->toolTip(), QStringLiteral("IPC 03"));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_TRUE(Ui().m_pDigitalRemBtn->isEnabled());
    // The yard's first camera is in both groups.
    EXPECT_EQ(Info(), "IPC 01\nThe groups containing this camera are:\n" + CameraLine("Yard", m_yardCameras[0]) + "\n" +
                          CameraLine("Gate", m_gateYardCamera));

    dialog.ShowIPCInfo();
    auto* window = dialog.findChild<CNVRChannelInfoWidget*>();
    ASSERT_NE(window, nullptr);
    // This window ends its last camera line with a newline, while the page's label does not.
    EXPECT_EQ(window->m_label->text().toStdString(), "The groups containing this camera are:\n" +
                                                         CameraLine("Yard", m_yardCameras[0]) + "\n" +
                                                         CameraLine("Gate", m_gateYardCamera) + "\n");
    EXPECT_TRUE(window->isVisible());

    // Rows 1 and 2 are slots 2 and 5. One has a stream type that is not matched to cameras, the
    // other a device number without an entry, so both fall back to the text for no groups.
    for (int row : {1, 2}) {
        List()->setCurrentRow(row);
        EXPECT_EQ(Info(), Items()[row] + "\nNo groups containing this camera are found.");
    }
    EXPECT_TRUE(Writes().empty()) << "showing the page writes nothing";
}

// The expected number is slot + 2 - first. With first 33, slot 32 becomes 1 and slot 40 becomes 9,
// while slots 0 and 3 lie before the start. With first 0, slots 0, 3, 32 and 40 become 2, 5, 34
// and 42. With first 70, the start lies beyond the 64 slots and nothing is listed.
TEST_F(NVRConfigChannels, OtherNumberingsListOnlyWhatLiesInTheTable) {
    const struct {
        long first;
        Strings items;
    } cases[] = {{33, {"IPC 01", "IPC 09"}}, {0, {"IPC 02", "IPC 05", "IPC 34", "IPC 42"}}, {70, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        NET_DVR_IPPARACFG_V40 record = Record(c.first);
        for (int slot : {0, 3, 32, 40}) {
            // The remainder keeps the camera within the yard's six: slots 0, 3, 32 and 40 get
            // cameras 1, 4, 3 and 5.
            YardOn(record, slot, 1 + slot % 6);
        }
        Store(1062, record, 0);
        Open();
        Visit(CNVRConfig::PageChannels);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(Ui().m_pDigitalRemBtn->isEnabled(), !c.items.empty());
        // Closes this window before the next record is stored. Make() builds the new window before
        // its assignment destroys the old one, so without the reset two would exist for a moment.
        m_dialog.reset();
    }
}

TEST_F(NVRConfigChannels, AddPlacesTheTickedCamerasAndTheSaveBindsThem) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    YardOn(record, 0, 1);
    YardOn(record, 1, 3);
    Store(1062, record, 0);
    CNVRConfig& dialog = Open();
    // The schedule and file pages are visited first so that their channel boxes are filled and Add
    // has lists to extend. The schedule visit also accounts for the extra writes accepted after
    // the save.
    Visit(CNVRConfig::PageSchedule);
    Visit(CNVRConfig::PageFiles);
    Visit(CNVRConfig::PageChannels);

    Strings shown;
    // With cameras 1 and 3 left out, the table offers 2, 4, 5 and 6, so rows 0 and 1 are cameras 2
    // and 4. They go to the free slots 2 and 3.
    m_pick = Tick({0, 1}, &shown);
    Ui().m_pDigitalAddBtn->click();
    ASSERT_EQ(m_channelDialogs, 1);
    // The yard's cameras 1 and 3 are channels already.
    EXPECT_EQ(shown.size(), 4u);
    // Items added in this session have a newline before the number, loaded ones a space.
    EXPECT_EQ(Items(), (Strings{"IPC 01", "IPC 02", "IPC\n03", "IPC\n04"}));
    EXPECT_EQ(List()->currentRow(), 3);
    EXPECT_TRUE(List()->item(3)->toolTip().isEmpty());
    // A reference to the window's live record, so later checks see changes without fetching it
    // again. Comparing against an earlier state needs a copy, as made before the cancelled Add.
    const NET_DVR_IPPARACFG_V40& working = dialog.IpChannelRecord().working;
    EXPECT_EQ(working.struStreamMode[2].uGetStream.struChanInfo.byChannel, 2);
    EXPECT_EQ(working.struStreamMode[3].uGetStream.struChanInfo.byChannel, 4);
    EXPECT_EQ(working.struStreamMode[3].uGetStream.struChanInfo.byIPID, 1) << "the yard's entry is shared";
    // Two different widgets whose names differ only in case. Their last two entries must be the
    // new slots 2 and 3, with the slot index as item data.
    for (QComboBox* combo : {Ui().m_pComboBoxChannel, Ui().m_pcomboBoxChannel}) {
        ASSERT_GE(combo->count(), 2);
        EXPECT_EQ(combo->itemText(combo->count() - 2), QStringLiteral("IP Camera03"));
        EXPECT_EQ(combo->itemData(combo->count() - 1).toInt(), 3);
    }

    // Cancelling changes nothing.
    m_pick = nullptr;
    const NET_DVR_IPPARACFG_V40 before = working;
    Ui().m_pDigitalAddBtn->click();
    EXPECT_EQ(std::memcmp(&before, &working, sizeof(before)), 0);
    EXPECT_EQ(List()->count(), 4);

    // Adding alone binds nothing; the binding waits for the save.
    EXPECT_FALSE(BoundHere(Yard(2)));
    simctl::ClearCallLog();
    Save();
    const Strings writes = Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0], "set 1063");
    for (size_t i = 1; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i], "set 1005") << "only the visited schedule page writes besides, at every save";
    }
    const NET_DVR_IPPARACFG_V40 stored = Stored<NET_DVR_IPPARACFG_V40>(1062, 0);
    EXPECT_EQ(std::memcmp(stored.struStreamMode, working.struStreamMode, sizeof(stored.struStreamMode)), 0);
    EXPECT_EQ(dialog.GetSaveResult(CNVRConfig::SaveChannels), 0);
    // Cameras 1 and 3 were in the record from the start but not bound. The save binds whatever the
    // record holds, not just the cameras added now.
    for (int camera : {1, 2, 3, 4}) {
        EXPECT_TRUE(BoundHere(Yard(camera))) << camera;
    }
    EXPECT_FALSE(BoundHere(Yard(5)));
    EXPECT_FALSE(BoundHere(Channels(m_gateDevice)[0]));
}

// The dialog lists a group's cameras that are no channel yet; another
// group refills the table without the previous group's ticks.
TEST_F(NVRConfigChannels, TheDialogListsTheChosenGroupsCamerasThatAreNoChannelYet) {
    // The recorder's table is expected to be one row shorter than its group, which holds only if
    // the group has exactly one zero channel.
    ASSERT_EQ(m_recorderZeroChannels, 1);
    NET_DVR_IPPARACFG_V40 record = Record(1);
    YardOn(record, 0, 1);
    YardOn(record, 1, 6);
    Store(1062, record, 0);
    Open();
    Visit(CNVRConfig::PageChannels);
    std::vector<Strings> tables;
    std::vector<int> ticked;
    m_pick = [&](CNVRChannel& dialog) {
        auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_ptableWidgetStream"));
        auto* groups = dialog.findChild<QComboBox*>(QStringLiteral("m_pcombGroup"));
        EXPECT_EQ(groups->count(), 3);
        EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Add Channels"));
        // Yard, Recorder, then Yard again: the return shows that the table is rebuilt with the
        // same rows.
        for (int group : {0, 2, 0}) {
            groups->setCurrentIndex(group);
            Strings rows;
            for (int row = 0; row < table->GetRowCount(); ++row) {
                rows.push_back(table->GetText(row, 0).toStdString());
            }
            tables.push_back(rows);
            // Counted before this pass ticks row 0, so a tick surviving the change of group would
            // show up as 1 in the next pass.
            ticked.push_back(static_cast<int>(dialog.GetSelectedCameraRows().size()));
            table->SetCheckState(0, 0, true);
        }
        return int{QDialog::Rejected};
    };
    Ui().m_pDigitalAddBtn->click();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].size(), 4u) << "the yard's cameras 1 and 6 are channels already";
    EXPECT_EQ(tables[1].size(), m_recorderCameras - 1) << "no zero channel";
    EXPECT_EQ(tables[2], tables[0]);
    EXPECT_EQ(ticked, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(m_dialog->IpChannelRecord().Changed());
}

TEST_F(NVRConfigChannels, TheMaximumIsCheckedBeforeTheDialogAndInIt) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    // With all 64 slots taken, Add must warn without opening the dialog, hence the count of 0
    // below.
    for (int slot = 0; slot < 64; ++slot) {
        Busy(record, slot);
    }
    Store(1062, record, 0);
    Open();
    Visit(CNVRConfig::PageChannels);
    TakeEvents();
    Ui().m_pDigitalAddBtn->click();
    EXPECT_EQ(m_channelDialogs, 0);
    EXPECT_EQ(TakeEvents(), (Strings{"! Digital Channels number already achieved maximum."}));
    m_dialog.reset();

    // Sixty in use, the free ones scattered.
    for (int slot : {3, 10, 20, 40}) {
        // Undoes Busy() for this slot. The stream type is reset along with the enable flag, so the
        // slot is back to a direct one with no device.
        record.struStreamMode[slot].uGetStream.struIPServerSource.byEnable = 0;
        record.struStreamMode[slot].byGetStreamType = 0;
    }
    Store(1062, record, 0);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageChannels);
    TakeEvents();
    // Five cameras for four free slots: the selection is refused as a whole, not placed as far as
    // it fits.
    m_pick = Tick({0, 1, 2, 3, 4});
    Ui().m_pDigitalAddBtn->click();
    EXPECT_EQ(TakeEvents(), (Strings{"! Digital Channels number already achieved maximum."}));
    EXPECT_FALSE(dialog.IpChannelRecord().Changed()) << "nothing placed";
    EXPECT_EQ(List()->count(), 60);

    m_pick = Tick({0, 1, 2, 3});
    Ui().m_pDigitalAddBtn->click();
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<int> listed = ItemSlots();
    ASSERT_EQ(listed.size(), 64u);
    // The free slots are filled in ascending order, and the new items go to the end of the list,
    // so slot 3 is listed after slot 63.
    EXPECT_EQ(std::vector<int>(listed.end() - 4, listed.end()), (std::vector<int>{3, 10, 20, 40}));
    for (int slot : {3, 10, 20, 40}) {
        EXPECT_TRUE(CNVRIpChannels::IsInUse(dialog.IpChannelRecord().working, slot)) << slot;
    }
}

// Slots 0 and 1 share the yard's device entry and slot 2 uses the gate's. Removing them one by one
// shows that an entry is released only when its last slot goes.
TEST_F(NVRConfigChannels, RemoveAsksThenClearsTheSlotAndItsItems) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    YardOn(record, 0, 1);
    YardOn(record, 1, 2);
    Device(record, 2, "198.51.100.22");
    Direct(record, 2, 2, 1);
    Store(1062, record, 0);
    CNVRConfig& dialog = Open();
    Visit(CNVRConfig::PageSchedule);
    Visit(CNVRConfig::PageFiles);
    // The pages' channel lists hold the slots (filled by their pages).
    for (QComboBox* combo : {Ui().m_pComboBoxChannel, Ui().m_pcomboBoxChannel}) {
        for (int slot : {0, 1, 2}) {
            // Guarantees that both boxes hold all three slots, so a slot missing later was taken
            // out by the removal and was not absent from the start.
            if (combo->findData(slot) < 0) {
                combo->addItem(QStringLiteral("IP Camera%1").arg(slot + 1), slot);
            }
        }
    }
    // The file row is added while slot 1 is selected in the file page's box, which ties the row to
    // the channel removed below.
    Ui().m_pcomboBoxChannel->setCurrentIndex(Ui().m_pcomboBoxChannel->findData(1));
    Ui().m_pFileTableView->AddBottomLevelItem();
    Visit(CNVRConfig::PageChannels);
    const NET_DVR_IPPARACFG_V40& working = dialog.IpChannelRecord().working;

    List()->setCurrentRow(1);
    // One refusal is queued. Once it is used up, the fixture's default answer of 1 confirms the
    // removals that follow.
    m_answers = {0};
    Ui().m_pDigitalRemBtn->click();
    EXPECT_EQ(TakeEvents(), (Strings{"? Are you sure you want to delete channel?"}));
    EXPECT_EQ(List()->count(), 3);
    EXPECT_FALSE(dialog.IpChannelRecord().Changed());

    Ui().m_pDigitalRemBtn->click();
    EXPECT_EQ(ItemSlots(), (std::vector<int>{0, 2}));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(working.struStreamMode[1].uGetStream.struChanInfo.byIPID, 0);
    EXPECT_EQ(working.struIPDevInfo[0].byEnable, 1) << "slot 0 still uses the yard's entry";
    EXPECT_LT(Ui().m_pComboBoxChannel->findData(1), 0);
    EXPECT_LT(Ui().m_pcomboBoxChannel->findData(1), 0);
    EXPECT_EQ(Ui().m_pFileTableView->GetRowCount(), 0) << "the files of the removed channel go";

    // Row 0 became current after the last removal, so this click removes slot 0 without a new
    // selection.
    Ui().m_pDigitalRemBtn->click();
    EXPECT_EQ(ItemSlots(), (std::vector<int>{2}));
    EXPECT_EQ(working.struIPDevInfo[0].byEnable, 0) << "the last user frees the entry";
    EXPECT_EQ(working.struIPDevInfo[1].byEnable, 1);
    Ui().m_pDigitalRemBtn->click();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_FALSE(Ui().m_pDigitalRemBtn->isEnabled());
    EXPECT_TRUE(Info().empty());
}

TEST_F(NVRConfigChannels, SaveBindsThisServersCamerasAndLeavesOtherServersAlone) {
    CHandle<Kelo7310::CNVR> other = Nvrs()->CreateNVRByIP("Other", "192.0.2.61", 8000, "admin", "Other123");
    ASSERT_FALSE(other.Empty());
    // Camera 3 belongs to another server, and 4 and 5 to this one, but the record names only 1 and
    // 5. The save must bind 1, release 4 to -1, keep 5 and leave 3 with its server.
    Yard(3)->SetNVR(other);
    Yard(4)->SetNVR(m_nvr);
    Yard(5)->SetNVR(m_nvr);
    NET_DVR_IPPARACFG_V40 record = Record(1);
    YardOn(record, 0, 1);
    YardOn(record, 1, 5);
    Store(1062, record, 0);

    Open();
    Visit(CNVRConfig::PageChannels);
    Save();
    EXPECT_TRUE(Writes().empty()) << "an unchanged record is not written, the binding pass runs all the same";
    EXPECT_TRUE(BoundHere(Yard(1)));
    EXPECT_EQ(Yard(3)->GetNVRLSH(), static_cast<int>(other->GetLSH()));
    EXPECT_EQ(Yard(4)->GetNVRLSH(), -1);
    EXPECT_TRUE(BoundHere(Yard(5)));

    // Removed and closed without saving: still bound.
    List()->setCurrentRow(1);
    m_answers = {1, 0};  // remove; do not save on close
    Ui().m_pDigitalRemBtn->click();
    m_dialog->OnClose();
    EXPECT_TRUE(BoundHere(Yard(5)));
    m_dialog.reset();

    // Removed and saved: unbound.
    Open();
    // The unsaved removal never reached the store, so the reopened window lists camera 5 at row 1
    // again.
    Visit(CNVRConfig::PageChannels);
    List()->setCurrentRow(1);
    m_answers = {1};
    Ui().m_pDigitalRemBtn->click();
    // Cleared just before the save so that Writes() holds only what the save sends.
    simctl::ClearCallLog();
    Save();
    EXPECT_EQ(Writes(), (Strings{"set 1063"}));
    EXPECT_FALSE(BoundHere(Yard(5)));
    EXPECT_TRUE(BoundHere(Yard(1)));
    EXPECT_EQ(Yard(3)->GetNVRLSH(), static_cast<int>(other->GetLSH()));
}

TEST_F(NVRConfigChannels, ARefusedWriteStillBindsAndIsReported) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    Store(1062, record, 0);
    Open();
    Visit(CNVRConfig::PageChannels);
    m_pick = Tick({0});
    Ui().m_pDigitalAddBtn->click();
    ASSERT_EQ(Items(), (Strings{"IPC\n01"}));
    // Armed only after the window has opened and read the record, so that the failure hits the
    // write made by the save.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_SEND_ERROR);
    TakeEvents();
    Save();
    EXPECT_EQ(TakeEvents(), (Strings{"! Store Save failed! Error item:Channels "}));
    EXPECT_TRUE(BoundHere(Yard(1))) << "the bindings follow what the operator configured";
    EXPECT_TRUE(m_dialog->IpChannelRecord().Changed()) << "written again at the next save";
}

// A record that could not be read is all zero: channels added to it would
// replace every channel the server has, so nothing can be added or written.
TEST_F(NVRConfigChannels, ARecordThatCouldNotBeReadTakesNoChannels) {
    // Must be set before Open() so that no read of the record can succeed, whichever channel it is
    // asked for.
    simctl::FailCommand(kStore, 1062, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    Open();
    TakeEvents();
    Visit(CNVRConfig::PageChannels);
    // The failed read is reported when the page is shown; events from opening the window were
    // taken just before.
    EXPECT_EQ(TakeEvents(), (Strings{"! Store Failed to read the channel settings."}));
    EXPECT_FALSE(Ui().m_pDigitalAddBtn->isEnabled());
    EXPECT_EQ(List()->count(), 0);
    simctl::ClearCallLog();
    Save();
    EXPECT_TRUE(Writes().empty());
}

}  // namespace kelotest
