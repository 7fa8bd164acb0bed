// The ZHV server window on the demo server: its information page, the page
// switch, the showing-by-showing reads, and each page's Apply against the
// simulated server, which must hold the edit with every other byte as read.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "CYKRemErrorCode.h"
#include "CZHVServerConfig.h"
#include "MarkedRecord.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKRemShowConfig.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using YKConfig::CZHVServerConfig;

// Logins and the address field use the address, while the simulator's failure settings and stored
// records are reached through the id.
constexpr const char* kZHVDemo = "192.0.2.67";
constexpr const char* kZHVDemoId = "zhv-server";
// This server is not part of the demo scenario. It exists only in a test that has called
// AddSecondServer.
constexpr const char* kZHVSecond = "192.0.2.68";
constexpr const char* kZHVSecondId = "zhv-second";

// Form contents are read through the widgets, but what the server holds is read straight from the
// simulator. A save is therefore checked against the stored bytes and not against the window's own
// idea of them.
class ZHVServerWindowTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    // The log is cleared after opening, so the counts in a test start with the reads its pages
    // cause and leave out those of the opening itself. The result is null when the window did not
    // open, which the tests assert first.
    CZHVServerConfig* OpenZHV() {
        CZHVServerConfig* window = Open<CZHVServerConfig>(kZHVDemo);
        simctl::ClearCallLog();
        return window;
    }
    CZHVServerConfig* ZHV() const { return dynamic_cast<CZHVServerConfig*>(Main()); }

    // A missing widget is reported by name and null is returned, since a function with a result
    // cannot use ASSERT. The helpers below use the pointer at once, so a wrong name ends in a
    // crash right after that report.
    template <class T>
    T* Field(const char* name) const {
        T* field = Main()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, field) << name;
        return field;
    }
    std::string Text(const char* name) const { return Field<QLineEdit>(name)->text().toStdString(); }
    void SetText(const char* name, const QString& text) { Field<QLineEdit>(name)->setText(text); }
    // Keeps the combo box's own order, so the list checks cover the order of entries as well as
    // their texts.
    std::vector<std::string> Items(const char* name) const {
        std::vector<std::string> items;
        QComboBox* combo = Field<QComboBox>(name);
        for (int i = 0; i < combo->count(); ++i) {
            items.push_back(combo->itemText(i).toStdString());
        }
        return items;
    }
    std::string Current(const char* name) const { return Field<QComboBox>(name)->currentText().toStdString(); }
    // Needs the exact item text. An unknown text fails here and leaves the combo box as it was,
    // but the calling test goes on. Choosing the item that is already current sends no change
    // signal.
    void Choose(const char* name, const QString& text) {
        QComboBox* combo = Field<QComboBox>(name);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    // Presses the page's Apply; the tip a check left, empty when none.
    std::string Apply(const char* button) {
        // Removes the tip of an earlier Apply, which could otherwise still be visible and be taken
        // for this one's.
        YKConfig::CToolTip::HideTipImmediately();
        Field<QPushButton>(button)->click();
        QCoreApplication::processEvents();
        // Visibility decides, not the text: a tip that has been hidden counts as none even if its
        // text is still kept.
        return YKConfig::CToolTip::isVisible() ? YKConfig::CToolTip::text().toStdString() : std::string();
    }

    // Reads the record the simulated server holds. The tests pass channel -1 for the network
    // (1000) and user (1006) records and channel 1 for video quality (1040). A failed read is
    // reported, but the block is returned anyway and may then be too short for the offsets used
    // later.
    static std::vector<uint8_t> Block(uint32_t command, int32_t channel, const char* device = kZHVDemoId) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block)) << command;
        return block;
    }
    // Copies the bytes because the offset need not be aligned for a 32-bit access. The value is
    // taken in the host's byte order, and the block has to reach at least four bytes past the
    // offset.
    static uint32_t U32At(const std::vector<uint8_t>& block, size_t offset) {
        uint32_t value = 0;
        std::memcpy(&value, block.data() + offset, 4);
        return value;
    }
    // Calls of the SDK function with this configuration command since the log
    // was cleared.
    static int ConfigCalls(const char* function, uint32_t command) {
        // The trailing space ends the number, so that looking for command 100 would not also count
        // command 1000 or 1006.
        const std::string prefix = "command=" + std::to_string(command) + " ";
        int count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // The conditional binds weakest: the function name and the prefix have to match
            // together for the call to count as one.
            count += call.function == function && call.detail.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        }
        return count;
    }
    // Counts configuration writes of any command, so zero means that no page sent anything, not
    // just the page under test.
    static int Writes() { return static_cast<int>(simctl::CountCalls("NET_DVR_SetDVRConfig")); }

    // The ZHV server again at another address, its port and serial its own.
    static void AddSecondServer() {
        AddZHVServerCopy(kZHVDemoId, QJsonObject{{"id", kZHVSecondId},
                                                 {"address", kZHVSecond},
                                                 {"serial", "KS-ZV16-20240068"},
                                                 {"mac", "02:4b:53:00:00:68"},
                                                 {"analogChannels", 8}});
    }
    // Copies the demo device with the given id and lays the changes over it. Nothing is made
    // unique here: the caller supplies a new id, address, serial and hardware address, or the copy
    // would share them with the original.
    static void AddZHVServerCopy(const char* id, const QJsonObject& changes) {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            QJsonObject copy = device.toObject();
            if (copy.value(QStringLiteral("id")).toString() != QLatin1String(id)) {
                continue;
            }
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                copy[it.key()] = it.value();
            }
            std::string error;
            ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
            return;
        }
        ADD_FAILURE() << "the demo scenario has no " << id;
    }

    // The offsets at which the block now differs from `before`.
    static std::set<size_t> Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
        // A different length is reported, but the comparison still covers only the common part, so
        // it does not read past the shorter block.
        EXPECT_EQ(before.size(), after.size());
        return kelotest::ChangedBytes(before.data(), after.data(), std::min(before.size(), after.size()));
    }
};

// ---- window ----

TEST_F(ZHVServerWindowTest, TheInformationPageShowsTheServer) {
    CZHVServerConfig* window = OpenZHV();
    ASSERT_NE(nullptr, window);
    // The window opens on its first page with the information already filled in; no tree click is
    // needed.
    EXPECT_EQ(Pages()->widget(0), CurrentPage());
    EXPECT_EQ("Display device information.", Header());
    EXPECT_EQ("ZHV_SERVER", Text("m_plineEdit_DeviceType"));
    EXPECT_EQ("16", Text("m_plineEdit_ChannelNumber"));
    EXPECT_EQ("KS-ZV16-20240067", Text("m_plineEdit_SerialNumber"));
    EXPECT_EQ("V2.2.4 build 241210", Field<QLabel>("m_plabel_Version")->text().toStdString());
    EXPECT_FALSE(Field<QLineEdit>("m_plineEdit_DeviceType")->isEnabled());
    EXPECT_FALSE(Field<QLineEdit>("m_plineEdit_ChannelNumber")->isEnabled());
    EXPECT_EQ(4, PageCount());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ZHVServerWindowTest, UnreadableServerOpensNoWindow) {
    const int login = LoginTo(kZHVDemo);
    ASSERT_GE(login, 0);
    simctl::FailCommand(kZHVDemoId, 1100, simctl::kAnyChannel, 7);
    // Command 1100 supplies the device information. Without it the entry point returns null and
    // leaves the device's error code 7 as the second half of the error pair.
    EXPECT_EQ(nullptr, YKConfig::ShowZHVServerConfig(login, nullptr, 0));
    EXPECT_EQ(ykremwindow::Pair(1, 7), Error());

    // Without the encoding options the information is read and shown, but
    // the window is not.
    simctl::SetAbilityError(kZHVDemoId, 3, 23);
    // Built by hand instead of through the entry point, which returns null in this case and would
    // leave no fields to look at. The steps are those of a normal showing: ReInit, SetUserID,
    // ShowDeviceInfo. The serial is filled in although ShowDeviceInfo returns false, so the
    // information is read before the encoding options.
    CZHVServerConfig window(nullptr);
    window.ReInit();
    window.SetUserID(login);
    EXPECT_FALSE(window.ShowDeviceInfo());
    EXPECT_EQ(ykremwindow::Pair(1, 23), Error());
    auto* serial = window.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_SerialNumber"));
    ASSERT_NE(nullptr, serial);
    EXPECT_EQ("KS-ZV16-20240067", serial->text().toStdString());
    EXPECT_EQ(nullptr, YKConfig::ShowZHVServerConfig(login, nullptr, 0));
    // A window given up through deleteLater goes away only when this event is delivered. Sending
    // it here lets that clean-up happen inside the test, before the events are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ZHVServerWindowTest, TreeClicksSelectPagesAndOthersChangeNothing) {
    ASSERT_NE(nullptr, OpenZHV());
    struct Row {
        int id;
        int parent;
        const char* page;  // null: nothing changes
        const char* header;
    };
    // A parent of -1 means that the group itself was clicked, and the id is then the group's.
    // Otherwise the id is the item's and the parent its group. So (1, -1) is the network group,
    // while (1, 0) is the user item of the first group.
    const Row rows[] = {
        {1, -1, "m_pPageNetwork", "Configure network parameters."},
        {1, 0, "m_pPageUser", "Modify user"},
        {2, -1, "m_pPageVedioQuality", "Vedio Quality"},
        {0, 0, "m_pPageStatus", "Display device information."},
        {1, 1, nullptr, nullptr},
        {1, 2, nullptr, nullptr},
        {3, -1, nullptr, nullptr},
        {0, 3, nullptr, nullptr},
        {2, 0, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        QWidget* before = CurrentPage();
        const std::string header = Header();
        // The slot is called directly, because several of these pairs have no entry in the tree
        // that could be clicked.
        ZHV()->ClickDeviceConfigSlot(row.id, row.parent);
        if (row.page == nullptr) {
            EXPECT_EQ(before, CurrentPage()) << row.id << ", " << row.parent;
            EXPECT_EQ(header, Header()) << row.id << ", " << row.parent;
        } else {
            EXPECT_EQ(row.page, CurrentPage()->objectName().toStdString()) << row.id << ", " << row.parent;
            EXPECT_EQ(row.header, Header()) << row.id << ", " << row.parent;
        }
    }
    // The operator's click on the network group.
    ASSERT_TRUE(Click(-1, 1));
    EXPECT_EQ("m_pPageNetwork", CurrentPage()->objectName().toStdString());
    // The page switches return false for an item their group does not have. Group 0 ends at item
    // 1, the other two at item 0.
    EXPECT_FALSE(ZHV()->ChangePageToSystem(2));
    EXPECT_FALSE(ZHV()->ChangePageToNetwork(1));
    EXPECT_FALSE(ZHV()->ChangePageToImage(1));
}

TEST_F(ZHVServerWindowTest, ASecondShowingKeepsNothingOfTheFirstAndReadsEachPageOnce) {
    AddSecondServer();
    CZHVServerConfig* window = OpenZHV();
    ASSERT_NE(nullptr, window);
    // The second round goes to pages that were already read. The counts of one below show that
    // coming back uses the page's copy and does not ask the server again.
    for (int pass = 0; pass < 2; ++pass) {
        Visit(1, 0);
        Visit(0, 1);
        Visit(0, 2);
    }
    EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", 1006));
    EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", 1000));
    EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", 1040));
    // Edits left unapplied on every page.
    Visit(0, 1);
    SetText("m_plineEdit_DevicePort", QStringLiteral("9999"));
    Visit(1, 0);
    SetText("m_pLineEditNewPassword", QStringLiteral("Unsaved1"));
    Visit(0, 2);
    Choose("m_pComboMaxBitrate", QStringLiteral("Customize(32-8192)"));
    // The three edits sit on three pages and are not applied. They are what the second showing
    // must not bring back.
    SetText("m_plineEditCustomiseMaxBitRate", QStringLiteral("777"));

    // The entry's steps for the second server, on the same window.
    const int second = LoginTo(kZHVSecond);
    ASSERT_GE(second, 0);
    simctl::ClearCallLog();
    // ReInit forgets the pages already read, SetUserID names the new login, and ShowDeviceInfo
    // fills the first page. Without the first step the pages would go on showing the first
    // server's values.
    window->ReInit();
    window->SetUserID(second);
    ASSERT_TRUE(window->ShowDeviceInfo());
    EXPECT_EQ("m_pPageStatus", CurrentPage()->objectName().toStdString());
    EXPECT_EQ("8", Text("m_plineEdit_ChannelNumber"));
    EXPECT_EQ("KS-ZV16-20240068", Text("m_plineEdit_SerialNumber"));
    for (int pass = 0; pass < 2; ++pass) {
        Visit(0, 1);
        EXPECT_EQ(kZHVSecond, Text("m_plineEdit_IPAddress"));
        // The stored port, not the 9999 typed for the first server.
        EXPECT_EQ("8000", Text("m_plineEdit_DevicePort"));
        Visit(1, 0);
        EXPECT_EQ("Demo12345", Text("m_pLineEditNewPassword"));
        Visit(0, 2);
        EXPECT_EQ("4096", Current("m_pComboMaxBitrate"));
        // The custom rate field was visible in the first showing, so its hiding has to be undone
        // and redone along with the value.
        EXPECT_TRUE(Field<QLineEdit>("m_plineEditCustomiseMaxBitRate")->isHidden());
    }
    EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", 1006));
    EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", 1000));
    EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", 1040));
    EXPECT_EQ(0, Writes());
    // Checks the login of each read: a page that still used the old one would return plausible
    // values from the wrong server.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_GetDVRConfig") {
            EXPECT_EQ(second, call.login) << call.detail;
        }
    }
}

TEST_F(ZHVServerWindowTest, OnlyAFailedSaveShowsAMessage) {
    ASSERT_NE(nullptr, OpenZHV());
    ZHV()->ShowSaveInformation(0);
    EXPECT_TRUE(TakeEvents().empty());
    // Zero is the only one of the tried states that stays silent; a negative value counts as a
    // failure just as a positive one does.
    for (int state : {-1, 1, 2}) {
        ZHV()->ShowSaveInformation(state);
        EXPECT_EQ(std::vector<std::string>{"Information: Saving failed."}, TakeEvents()) << state;
    }
}

// ---- video quality ----

TEST_F(ZHVServerWindowTest, QualityListsComeFromTheEncodingCapability) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    // "More" stands for the resolutions outside the three named ones, which the second combo box
    // lists. That box stays hidden while a named resolution is chosen.
    EXPECT_EQ((std::vector<std::string>{"Low", "Middle", "High", "More"}), Items("m_pComboResolution"));
    EXPECT_EQ((std::vector<std::string>{"1280*1024"}), Items("m_pComboMoreResolution"));
    EXPECT_EQ((std::vector<std::string>{"25", "1", "10", "20", "15", "30"}), Items("m_pComboFrameRate"));
    // The custom entry comes first, followed by the rates the capability allows.
    EXPECT_EQ((std::vector<std::string>{"Customize(32-8192)", "2048", "4096", "8192"}), Items("m_pComboMaxBitrate"));
    EXPECT_EQ("Middle", Current("m_pComboResolution"));
    EXPECT_EQ("4096", Current("m_pComboMaxBitrate"));
    EXPECT_EQ("25", Current("m_pComboFrameRate"));
    EXPECT_TRUE(Field<QComboBox>("m_pComboMoreResolution")->isHidden());
    EXPECT_TRUE(Field<QLineEdit>("m_plineEditCustomiseMaxBitRate")->isHidden());
    // This label belongs to the custom rate field and is shown and hidden together with it.
    EXPECT_TRUE(Field<QLabel>("label_4")->isHidden());
}

// The window's names for a page's steps reach the page: the check refuses
// what Apply refuses, and a save after it sends what the form holds.
TEST_F(ZHVServerWindowTest, TheWindowsStepNamesCheckTakeAndSaveThroughThePage) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    EXPECT_TRUE(ZHV()->GetDeviceConfig_VedioQuality());
    EXPECT_TRUE(ZHV()->GetDeviceConfig_Network());
    Choose("m_pComboMaxBitrate", QStringLiteral("Customize(32-8192)"));
    // One below the lowest custom rate. The check has to refuse it by itself, without a send.
    SetText("m_plineEditCustomiseMaxBitRate", QStringLiteral("31"));
    EXPECT_FALSE(ZHV()->CheckVedioQualityValid());
    EXPECT_EQ(0, Writes());
    SetText("m_plineEditCustomiseMaxBitRate", QStringLiteral("1000"));
    EXPECT_TRUE(ZHV()->CheckVedioQualityValid());
    // Two steps: the first takes the form's contents into the page's record, the second sends that
    // record. Saving without taking first would send the values from before the edit.
    ZHV()->SetDeviceInfo_VedioQuality();
    ZHV()->SaveDeviceInfo_VedioQuality();
    EXPECT_EQ(1, Writes());
    // A custom rate is stored with the top bit set and the rate shifted left by ten bits. For 1000
    // that is 1024000, or 0xFA000, so the word at offset 8 is 0x800FA000.
    EXPECT_EQ(0x80000000u | (1000u << 10), U32At(Block(1040, 1), 8));
    // Shown again from the page's copy.
    SetText("m_plineEditCustomiseMaxBitRate", QString());
    ZHV()->ShowDeviceInfo_VedioQuality();
    EXPECT_EQ("1000", Text("m_plineEditCustomiseMaxBitRate"));
    TakeEvents();
}

TEST_F(ZHVServerWindowTest, CustomBitrateIsCheckedAndStoredAsItsWord) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    // Taken once, before any save. All three accepted values are compared with this state, so a
    // stray change by an earlier save would also be noticed later.
    const std::vector<uint8_t> before = Block(1040, 1);
    Choose("m_pComboMaxBitrate", QStringLiteral("Customize(32-8192)"));
    EXPECT_FALSE(Field<QLineEdit>("m_plineEditCustomiseMaxBitRate")->isHidden());
    EXPECT_FALSE(Field<QLabel>("label_4")->isHidden());
    // Just below the range, nothing at all, and just above it. An empty field gets the same
    // message as a number out of range.
    for (const char* refused : {"31", "", "8193"}) {
        SetText("m_plineEditCustomiseMaxBitRate", QString::fromLatin1(refused));
        EXPECT_EQ("Max bit rate ranges from 32 to 8192.", Apply("m_pBtnApplyVedioQuality")) << refused;
    }
    EXPECT_EQ(0, Writes());
    struct Case {
        const char* text;
        uint32_t word;
    };
    // Both ends of the range are accepted. 32 becomes 0x80008000 and 8192 becomes 0x80800000; the
    // shifted rate does not reach the top bit that marks it as custom.
    const Case cases[] = {{"32", 0x80000000u | (32u << 10)},
                          {"8192", 0x80000000u | (8192u << 10)},
                          {"1000", 0x80000000u | (1000u << 10)}};
    for (const Case& c : cases) {
        SetText("m_plineEditCustomiseMaxBitRate", QString::fromLatin1(c.text));
        EXPECT_EQ("", Apply("m_pBtnApplyVedioQuality")) << c.text;
        const std::vector<uint8_t> after = Block(1040, 1);
        EXPECT_EQ(c.word, U32At(after, 8)) << c.text;
        // Only the four bytes of the rate word may differ; the rest of the record must go back as
        // it was read.
        for (size_t offset : Changed(before, after)) {
            EXPECT_TRUE(offset >= 8 && offset < 12) << c.text << ": byte " << offset;
        }
    }
    EXPECT_EQ(3, Writes());
    EXPECT_TRUE(TakeEvents().empty());
    // Shown back: the custom item with its rate, also in the next showing.
    Visit(0, 0);
    // Blanked while another page is shown, so the 1000 found on return can only have been put
    // there by the page being shown again.
    SetText("m_plineEditCustomiseMaxBitRate", QString());
    Visit(0, 2);
    EXPECT_EQ("Customize(32-8192)", Current("m_pComboMaxBitrate"));
    EXPECT_EQ("1000", Text("m_plineEditCustomiseMaxBitRate"));
    ZHV()->ReInit();
    ZHV()->SetUserID(m_login);
    // A new showing reads the record from the server, so the custom word has to be decoded as
    // well, not just remembered.
    ASSERT_TRUE(ZHV()->ShowDeviceInfo());
    Visit(0, 2);
    EXPECT_EQ("Customize(32-8192)", Current("m_pComboMaxBitrate"));
    EXPECT_EQ("1000", Text("m_plineEditCustomiseMaxBitRate"));
}

TEST_F(ZHVServerWindowTest, LargerResolutionsGoThroughMore) {
    std::vector<uint8_t> stored = Block(1040, 1);
    // Byte 5 of the record holds the resolution code. 35 is 1280*1024, which is only reachable
    // through "More", while 3 is "Low". It is stored before the window opens, so the first reading
    // already finds it.
    stored[5] = 35;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kZHVDemoId, 1040, 1, stored));
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    EXPECT_EQ("More", Current("m_pComboResolution"));
    EXPECT_EQ("1280*1024", Current("m_pComboMoreResolution"));
    EXPECT_FALSE(Field<QComboBox>("m_pComboMoreResolution")->isHidden());
    Choose("m_pComboResolution", QStringLiteral("Low"));
    EXPECT_TRUE(Field<QComboBox>("m_pComboMoreResolution")->isHidden());
    EXPECT_EQ("", Apply("m_pBtnApplyVedioQuality"));
    EXPECT_EQ(3, Block(1040, 1)[5]);
    Choose("m_pComboResolution", QStringLiteral("More"));
    EXPECT_EQ("", Apply("m_pBtnApplyVedioQuality"));
    // Going back to "More" takes the code from the second combo box, whose single entry is
    // 1280*1024, so 35 is stored again.
    EXPECT_EQ(35, Block(1040, 1)[5]);
}

TEST_F(ZHVServerWindowTest, MoreWithNothingListedWritesResolutionZero) {
    // Replaces the capability with one that names a single resolution, index 19, which is listed
    // as "Middle". Nothing is left for the second combo box, but "More" is still offered. The rate
    // limits 2048 and 4096 leave 8192 out of the list.
    simctl::SetAbilityAnswer(
        kZHVDemoId, 3,
        "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry><MainChannel>"
        "<VideoResolutionList><VideoResolutionEntry><Index>19</Index></VideoResolutionEntry>"
        "</VideoResolutionList><VideoFrameRate><Range>0</Range></VideoFrameRate>"
        "<VideoBitrate><Min>2048</Min><Max>4096</Max></VideoBitrate>"
        "</MainChannel></ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>");
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    EXPECT_EQ((std::vector<std::string>{"Middle", "More"}), Items("m_pComboResolution"));
    EXPECT_TRUE(Items("m_pComboMoreResolution").empty());
    EXPECT_EQ((std::vector<std::string>{"Customize(32-8192)", "2048", "4096"}), Items("m_pComboMaxBitrate"));
    Choose("m_pComboResolution", QStringLiteral("More"));
    EXPECT_EQ("", Apply("m_pBtnApplyVedioQuality"));
    // With "More" chosen and its list empty there is no code to take, so zero is stored in place
    // of the resolution.
    EXPECT_EQ(0, Block(1040, 1)[5]);
}

TEST_F(ZHVServerWindowTest, AFrameRateTheListLacksIsKept) {
    std::vector<uint8_t> stored = Block(1040, 1);
    const uint32_t unlisted = 15;  // "18", not in the capability's range
    std::memcpy(stored.data() + 12, &unlisted, 4);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kZHVDemoId, 1040, 1, stored));
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    // The stored code matches no entry, so the combo box shows no choice at all instead of falling
    // back to some listed rate.
    EXPECT_EQ(-1, Field<QComboBox>("m_pComboFrameRate")->currentIndex());
    // Another field is changed so that there is something to send; an unchanged record would not
    // reach the server, and the frame rate would prove nothing.
    Choose("m_pComboMaxBitrate", QStringLiteral("2048"));
    EXPECT_EQ("", Apply("m_pBtnApplyVedioQuality"));
    const std::vector<uint8_t> after = Block(1040, 1);
    // A listed bit rate is stored as a code and not as the number itself: 2048 is 23. The top bit
    // stays clear, which sets it apart from a custom rate.
    EXPECT_EQ(23u, U32At(after, 8));
    EXPECT_EQ(unlisted, U32At(after, 12)) << "a rate the operator never saw stays";
}

TEST_F(ZHVServerWindowTest, UnchangedQualitySendsNothingAndRepeatsTheStoredResult) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 2);
    EXPECT_EQ("", Apply("m_pBtnApplyVedioQuality"));
    EXPECT_EQ(0, Writes());
    EXPECT_TRUE(TakeEvents().empty()) << "before any send nothing is shown";

    // Writing uses the command after the reading one, so 1041 fails while 1040 can still be read.
    simctl::FailCommand(kZHVDemoId, 1041, simctl::kAnyChannel, 7);
    Choose("m_pComboMaxBitrate", QStringLiteral("2048"));
    Apply("m_pBtnApplyVedioQuality");
    EXPECT_EQ(std::vector<std::string>{"Information: Saving failed."}, TakeEvents());
    EXPECT_EQ(1, Writes());
    // Back to what the server holds: nothing to send, the failure stands.
    Choose("m_pComboMaxBitrate", QStringLiteral("4096"));
    Apply("m_pBtnApplyVedioQuality");
    EXPECT_EQ(std::vector<std::string>{"Information: Saving failed."}, TakeEvents());
    // Still one write: the form equals what the server holds, because the failed send did not
    // become the new base for the comparison. The message is the remembered result of that
    // failure, shown again.
    EXPECT_EQ(1, Writes());
    // A change that goes through clears it.
    Choose("m_pComboFrameRate", QStringLiteral("10"));
    Apply("m_pBtnApplyVedioQuality");
    EXPECT_TRUE(TakeEvents().empty());
    // The write that went through replaces the remembered failure, so no message appears here or
    // on the next Apply without a change.
    EXPECT_EQ(10u, U32At(Block(1040, 1), 12));
    Apply("m_pBtnApplyVedioQuality");
    // Two in total: the failed send and the frame rate. The last Apply found nothing changed.
    EXPECT_EQ(2, Writes());
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- user ----

TEST_F(ZHVServerWindowTest, UserChecksShowTheirTipAndSendNothing) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(1, 0);
    // The form starts with the stored account. The password is filled in but masked by the field's
    // echo mode.
    EXPECT_EQ("admin", Text("m_pLineEditUserName"));
    EXPECT_EQ("Demo12345", Text("m_pLineEditNewPassword"));
    EXPECT_EQ(QLineEdit::Password, Field<QLineEdit>("m_pLineEditNewPassword")->echoMode());
    struct Case {
        QString password;
        QString confirmation;
        const char* tip;
    };
    // Thirteen plain letters and two umlauts: 15 characters, but 13 + 4 = 17 bytes in UTF-8. The
    // account's password field has room for 16.
    const QString tooLong = QString::fromUtf8("abcdefghijklmää");
    // The rows also fix the order of the checks. In the third one the two entries differ and the
    // confirmation holds the quote; the symbol is reported, so both fields are searched before
    // they are compared. The length comes after the match.
    const Case cases[] = {
        {"", "", "Password cannot be empty."},
        {"ab'c", "ab'c", "Password cannot contain the following symbol (')."},
        {"abc", "ab'c", "Password cannot contain the following symbol (')."},
        {"abc", "", "The password you typed do not match."},
        {tooLong, tooLong, "The password is too long for the device."},
    };
    // The fields count bytes in the locale code page, here UTF-8. Where that
    // page holds "ä" in one byte, 15 characters with two of them fit the
    // fields while their UTF-8 form takes 17: the fields without their
    // limit stand for that.
    Field<QLineEdit>("m_pLineEditNewPassword")->setValidator(nullptr);
    Field<QLineEdit>("m_pLineEditConfirmNewPassword")->setValidator(nullptr);
    for (const Case& c : cases) {
        SetText("m_pLineEditNewPassword", c.password);
        SetText("m_pLineEditConfirmNewPassword", c.confirmation);
        // The tip belongs to this attempt alone, because Apply hides an earlier one before it
        // presses the button.
        EXPECT_EQ(c.tip, Apply("m_pBtnApplyUser")) << c.password.toStdString();
    }
    EXPECT_EQ(0, Writes());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ZHVServerWindowTest, PasswordIsStoredOverTheFirstAccountAlone) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(1, 0);
    const std::vector<uint8_t> before = Block(1006, -1);
    struct Case {
        QString password;
        std::vector<uint8_t> field;  // bytes 36-51
    };
    // Sixteen bytes fill the field completely, so the stored password has no terminating zero.
    // Reading it as an ordinary C string would run into the bytes behind it.
    std::vector<uint8_t> sixteen(16, 'Q');
    // Here "ä" takes the two bytes C3 A4, which makes nine bytes in all. The remaining seven have
    // to be zero: this password is saved after the sixteen letters Q, and leftovers of those would
    // show up here.
    std::vector<uint8_t> umlaut = {'p', 0xC3, 0xA4, 's', 's', 'w', 'o', 'r', 'd'};
    umlaut.resize(16, 0);
    const Case cases[] = {{QString(16, 'Q'), sixteen}, {QString::fromUtf8("pässword"), umlaut}};
    for (const Case& c : cases) {
        SetText("m_pLineEditNewPassword", c.password);
        SetText("m_pLineEditConfirmNewPassword", c.password);
        EXPECT_EQ("", Apply("m_pBtnApplyUser"));
        const std::vector<uint8_t> after = Block(1006, -1);
        EXPECT_EQ(c.field, std::vector<uint8_t>(after.begin() + 36, after.begin() + 52)) << c.password.toStdString();
        // Bytes 36 to 51 hold the first account's password. Anything changed outside them would
        // mean that a name, a right or another account was touched.
        for (size_t offset : Changed(before, after)) {
            EXPECT_TRUE(offset >= 36 && offset < 52) << "byte " << offset;
        }
    }
    EXPECT_EQ(2, ConfigCalls("NET_DVR_SetDVRConfig", 1007));
    EXPECT_TRUE(TakeEvents().empty());
    // Read back on the next showing as typed.
    ZHV()->ReInit();
    ZHV()->SetUserID(m_login);
    ASSERT_TRUE(ZHV()->ShowDeviceInfo());
    Visit(1, 0);
    // The umlaut survives the way to the server and back, so reading decodes the bytes in the same
    // encoding that saving used.
    EXPECT_EQ("pässword", Text("m_pLineEditNewPassword"));
}

// ---- network ----

TEST_F(ZHVServerWindowTest, PortIsCheckedThenSavedWithTheRebootQuestion) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 1);
    EXPECT_EQ(kZHVDemo, Text("m_plineEdit_IPAddress"));
    // The address can be seen but not edited; the port is what the tests change on this page.
    EXPECT_FALSE(Field<QLineEdit>("m_plineEdit_IPAddress")->isEnabled());
    const std::vector<uint8_t> before = Block(1000, -1);
    // One below the range, empty, and one above what 16 bits can hold. Without the upper check,
    // 65536 would be cut down to port 0.
    for (const char* refused : {"1999", "", "65536"}) {
        SetText("m_plineEdit_DevicePort", QString::fromLatin1(refused));
        EXPECT_EQ("Device port ranges is 2000-65535.", Apply("m_pBtnApplyNetWork")) << refused;
    }
    EXPECT_EQ(0, Writes());
    EXPECT_TRUE(TakeEvents().empty());
    // The two limits themselves are valid ports.
    for (const char* port : {"2000", "65535"}) {
        SetText("m_plineEdit_DevicePort", QString::fromLatin1(port));
        EXPECT_EQ("", Apply("m_pBtnApplyNetWork")) << port;
        // A successful save asks about the reboot each time. No answer is prepared here, and the
        // fixture then declines, which the missing reboot call at the end confirms.
        EXPECT_EQ((std::vector<std::string>{
                      "? Save successful. The parameters will take effect after rebooting device, reboot now?"}),
                  TakeEvents())
            << port;
        // Owned by the window, the question stays over it when the window is clicked.
        EXPECT_TRUE(m_askedOver == Main()) << port;
        const std::vector<uint8_t> after = Block(1000, -1);
        // The port is stored with its low byte first: 2000 is 0x07D0, so byte 296 holds D0 and
        // byte 297 holds 07.
        const unsigned stored = after[296] | (after[297] << 8);
        EXPECT_EQ(static_cast<unsigned>(std::stoi(port)), stored);
        // Compared with the state before the first save, so the rest of the network record has to
        // survive both rounds.
        for (size_t offset : Changed(before, after)) {
            EXPECT_TRUE(offset == 296 || offset == 297) << "byte " << offset;
        }
    }
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR")) << "No was answered";
    EXPECT_FALSE(Main()->isHidden());
}

TEST_F(ZHVServerWindowTest, RebootEndsTheRunOnlyWhenItWorked) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 1);
    SetText("m_plineEdit_DevicePort", QStringLiteral("8001"));
    // Only the next reboot call fails. The port has been saved by then, so the window reports the
    // reboot alone as failed and stays open for another try.
    simctl::FailNextCall("NET_DVR_RebootDVR", 7);
    m_answers = {1};
    Apply("m_pBtnApplyNetWork");
    EXPECT_EQ((std::vector<std::string>{
                  "? Save successful. The parameters will take effect after rebooting device, reboot now?",
                  "Information: Reboot failed!"}),
              TakeEvents());
    EXPECT_FALSE(Main()->isHidden());

    // Unchanged now: nothing is sent, the stored success asks again.
    m_answers = {1};
    // The form matches the server now, yet Apply still leads to the question, because the last
    // result was a success. This gives the operator a second chance to reboot without changing the
    // port again.
    Apply("m_pBtnApplyNetWork");
    // One send over both presses, while the reboot was tried twice.
    EXPECT_EQ(1, ConfigCalls("NET_DVR_SetDVRConfig", 1001));
    EXPECT_EQ((std::vector<std::string>{
                  "? Save successful. The parameters will take effect after rebooting device, reboot now?",
                  "Information: Reboot successful."}),
              TakeEvents());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(Main()->isHidden());
    // The window closes itself as accepted, and only after the reboot call has succeeded.
    EXPECT_EQ(QDialog::Accepted, Main()->result());
}

TEST_F(ZHVServerWindowTest, AFailedNetworkSendAsksNothing) {
    ASSERT_NE(nullptr, OpenZHV());
    Visit(0, 1);
    const std::vector<uint8_t> before = Block(1000, -1);
    SetText("m_plineEdit_DevicePort", QStringLiteral("8001"));
    simctl::FailCommand(kZHVDemoId, 1001, simctl::kAnyChannel, 7);
    // A yes is kept ready on purpose: if the question were asked after the failed send, the reboot
    // call would follow and be counted below.
    m_answers = {1};
    Apply("m_pBtnApplyNetWork");
    EXPECT_EQ(std::vector<std::string>{"Information: Saving failed."}, TakeEvents());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    // The whole record is compared, so a partly stored write would be noticed too.
    EXPECT_EQ(before, Block(1000, -1));
    EXPECT_EQ("8001", Text("m_plineEdit_DevicePort")) << "the edit stays";
}

// ---- failed reads ----

TEST_F(ZHVServerWindowTest, AFailedReadIsShownOnceAndItsPageSendsNothing) {
    struct Case {
        uint32_t command;
        int32_t channel;
        int item;
        int group;
        const char* apply;
        const char* message;
    };
    // Each row pairs a page's read command with its tree position, its Apply button and the
    // message of its failure. Only the video quality record is read for a particular channel, so
    // its failure is set for channel 1.
    const Case cases[] = {
        {1006, simctl::kAnyChannel, 1, 0, "m_pBtnApplyUser", "Get user parameters failed."},
        {1000, simctl::kAnyChannel, 0, 1, "m_pBtnApplyNetWork", "Get network parameters failed."},
        {1040, 1, 0, 2, "m_pBtnApplyVedioQuality", "Get video quality parameters failed."},
    };
    simctl::LeaveMarkerOnFailedRead(true);
    ASSERT_NE(nullptr, OpenZHV());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A showing of its own, with the page's read failing.
        ZHV()->ReInit();
        ZHV()->SetUserID(m_login);
        ASSERT_TRUE(ZHV()->ShowDeviceInfo());
        // Cleared after the showing, so the counts below begin with the page's own read.
        simctl::ClearCallLog();
        simctl::FailCommand(kZHVDemoId, c.command, c.channel, 7);
        Visit(c.item, c.group);
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        // Compares only the beginning of the message, as more text may follow it.
        EXPECT_EQ(0u, events[0].rfind(std::string("Error: ") + c.message, 0)) << events[0];
        EXPECT_FALSE(Field<QPushButton>(c.apply)->isEnabled());
        // Not even the handler itself sends the zero record.
        const char* handler = c.command == 1006   ? "on_m_pPushButtonApplyUser_clicked"
                              : c.command == 1000 ? "on_m_pPushButtonApplyNetWork_clicked"
                                                  : "on_m_pPushButtonApplyVedioQuality_clicked";
        // The button is disabled, so the slot is invoked by name. A direct connection runs it
        // before the call returns. The result only tells that a slot of that name was found; that
        // it sent nothing is shown by the write count below.
        EXPECT_TRUE(QMetaObject::invokeMethod(Main(), handler, Qt::DirectConnection));
        // Leaving the page and coming back neither repeats the message nor tries the read again; a
        // failed read counts as done until the next showing.
        Visit(0, 0);
        Visit(c.item, c.group);
        EXPECT_TRUE(TakeEvents().empty()) << "shown once";
        EXPECT_EQ(0, Writes());
        EXPECT_EQ(1, ConfigCalls("NET_DVR_GetDVRConfig", c.command));

        // The next showing reads again.
        ZHV()->ReInit();
        ZHV()->SetUserID(m_login);
        ASSERT_TRUE(ZHV()->ShowDeviceInfo());
        Visit(c.item, c.group);
        // The failure was a matter of that one showing: a read that works turns the button on
        // again.
        EXPECT_TRUE(Field<QPushButton>(c.apply)->isEnabled());
        EXPECT_TRUE(TakeEvents().empty());
        // The failed read and the one that worked. The log was not cleared in between, so a retry
        // within either showing would raise the count.
        EXPECT_EQ(2, ConfigCalls("NET_DVR_GetDVRConfig", c.command));
    }
    // The setting belongs to the simulator and not to the window, so it is switched off again and
    // does not carry over to what runs later.
    simctl::LeaveMarkerOnFailedRead(false);
}

}  // namespace
