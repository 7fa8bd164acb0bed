/*
 * Tests the platform settings at two levels. The rule tests hand capability XML, forms and records
 * straight to CMSConfigRules: Indexes and Rows say what is offered, Check judges a form, Store
 * writes it into a record and View reads it back. The page tests open a simulated panel, drive
 * widgets found by object name and compare the 440-byte block the simulator holds for an index. A
 * test that needs its own blocks puts them in place with Hold before the page opens, because the
 * page reads the first index as it comes up.
 */
#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MarkedRecord.h"
#include "network/CMSConfigRules.h"
#include "network/CMSConfigWidget.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"

// A panel's management platforms: the index runs, the checks in field
// order, the bytes Apply writes into the fresh read, and the page on the
// demo panel.

namespace {

using YKConfig::CMSConfigRules;
using YKConfig::ECmsField;
using YKConfig::SCmsForm;
using YKConfig::SCmsRows;
using ykremwindow::AlarmHostWindowFixture;

YKConfig::CMS CmsOf(const std::string& inner) { return YKConfig::CMS("<CMS>" + inner + "</CMS>"); }

// Offers all six rows, so a test starts with everything shown and hides a row by clearing its
// flag. The expected messages quote these limits: port 1 to 65535, device ID length 1 to 32.
const char kFullParam[] =
    "<CmsParam><serverIpv4>true</serverIpv4><serverIpv6>true</serverIpv6><serverPort min=\"1\" max=\"65535\"/>"
    "<serverProtocolType opt=\"private,Pelon\"/><deviceStatus opt=\"offline,online\"/>"
    "<deviceIdLength min=\"1\" max=\"32\"/></CmsParam>";

// The second run is numbered on from the end of the first: cmsNo 1 to 2 gives 1 and 2, then
// pelonNo 1 to 2 gives 2 + 1 and 2 + 2. Without a first run it keeps its own numbers, and a
// minimum above the maximum names nothing.
TEST(CMSConfigRulesTest, TheIndexRunsFollowEachOtherAndAlwaysEnd) {
    const struct {
        std::string xml;
        std::vector<unsigned> indexes;
    } cases[] = {
        {"<cmsNo min=\"1\" max=\"2\"/><pelonNo min=\"1\" max=\"2\"/>", {1, 2, 3, 4}},
        {"<cmsNo min=\"1\" max=\"1\"/>", {1}},
        {"<pelonNo min=\"1\" max=\"2\"/>", {1, 2}},
        {"<cmsNo min=\"3\" max=\"2\"/>", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.indexes, CMSConfigRules::Indexes(CmsOf(c.xml))) << c.xml;
    }
    // An unsigned counter can never pass 4294967295, so a plain loop up to that maximum would not
    // end. The run is cut at kMaxIndexes entries; as it starts at 1, its 64th entry is 64.
    const std::vector<unsigned> huge = CMSConfigRules::Indexes(CmsOf("<cmsNo min=\"1\" max=\"4294967295\"/>"));
    ASSERT_EQ(CMSConfigRules::kMaxIndexes, huge.size());
    EXPECT_EQ(64u, huge.back());
    // The second run past the top of the range would wrap to small numbers
    // the first run already named.
    const std::vector<unsigned> wrapping =
        CMSConfigRules::Indexes(CmsOf("<cmsNo min=\"4294967294\" max=\"4294967295\"/><pelonNo min=\"1\" max=\"2\"/>"));
    // In 32 bits 4294967295 + 1 is 0 and 4294967295 + 2 is 1, so the second run is dropped whole
    // while the first keeps both entries.
    EXPECT_EQ((std::vector<unsigned>{4294967294u, 4294967295u}), wrapping);
}

TEST(CMSConfigRulesTest, ChecksRunInFieldOrderOnShownRowsOnly) {
    const YKConfig::CMS cms = CmsOf(kFullParam);
    const SCmsRows rows = CMSConfigRules::Rows(cms.cmsParam);
    // The cases below rely on the address, port and device ID rows being shown; the check of a
    // hidden row is skipped, and its case would then fail for the wrong reason.
    ASSERT_TRUE(rows.ipv4 && rows.ipv6 && rows.port && rows.protocol && rows.status && rows.deviceId);
    SCmsForm good;
    good.ipv4 = "198.51.100.30";
    good.ipv6 = "2001:db8::30";
    good.port = "7660";
    good.deviceId = "AP8Z-0001";
    // Each case edits a valid form and names the field that should refuse it. IPv4 "1.2.3" with
    // port 0 breaks two fields and expects the IPv4 message, which pins the order: the first
    // failing field wins. An empty IPv6 counts as incorrect, whereas a blank IPv4 has a message of
    // its own.
    const struct {
        const char* what;
        void (*edit)(SCmsForm&);
        ECmsField field;
        const char* message;
    } cases[] = {
        {"all good", [](SCmsForm&) {}, ECmsField::None, ""},
        {"\"::\"", [](SCmsForm& f) { f.ipv6 = " :: "; }, ECmsField::None, ""},
        {"blank IPv4", [](SCmsForm& f) { f.ipv4 = "  "; }, ECmsField::Ipv4, "IP address cannot be Empty."},
        {"bad IPv4 first",
         [](SCmsForm& f) {
             f.ipv4 = "1.2.3";
             f.port = "0";
         },
         ECmsField::Ipv4, "IP address is not correct."},
        {"empty IPv6", [](SCmsForm& f) { f.ipv6.clear(); }, ECmsField::Ipv6, "IP address is not correct."},
        {"port 0", [](SCmsForm& f) { f.port = "0"; }, ECmsField::Port, "Input ranges from 1 to 65535."},
        {"port no number", [](SCmsForm& f) { f.port = "x"; }, ECmsField::Port, "Input ranges from 1 to 65535."},
        {"port 65535", [](SCmsForm& f) { f.port = "65535"; }, ECmsField::None, ""},
        {"empty device ID", [](SCmsForm& f) { f.deviceId.clear(); }, ECmsField::DeviceId,
         "Length ranges from 1 to 32."},
        {"password unchecked", [](SCmsForm& f) { f.password = QString(40, QLatin1Char('p')); }, ECmsField::None, ""},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one edit from leaking into the next.
        SCmsForm form = good;
        c.edit(form);
        const YKConfig::SCmsRefusal refusal = CMSConfigRules::Check(form, rows, cms.cmsParam);
        EXPECT_EQ(c.field, refusal.field) << c.what;
        EXPECT_EQ(c.message, refusal.message.toStdString()) << c.what;
    }
    // A hidden IPv6 row is never checked.
    SCmsRows noIpv6 = rows;
    // With the row shown, the text below would be refused at IPv6, so only this cleared flag can
    // let the form pass.
    noIpv6.ipv6 = false;
    SCmsForm form = good;
    form.ipv6 = "nonsense";
    EXPECT_FALSE(CMSConfigRules::Check(form, noIpv6, cms.cmsParam).Refused());
}

// The device ID is the panel's text: on an ISO-8859-1 panel a Cyrillic ID
// is refused at its field rather than stored as UTF-8 bytes, and a Latin-1
// one is stored and read back in the panel's code page.
TEST(CMSConfigRulesTest, TheDeviceIdTakesThePanelsCodePage) {
    const ykremwindow::Latin1DeviceProvider latin1;
    const YKConfig::CMS cms = CmsOf(kFullParam);
    const SCmsRows rows = CMSConfigRules::Rows(cms.cmsParam);
    SCmsForm form;
    form.ipv4 = "198.51.100.30";
    form.ipv6 = "2001:db8::30";
    form.port = "7660";
    // Four letters, well inside the length range of 1 to 32, so the refusal can only come from the
    // code page.
    form.deviceId = QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd");
    const YKConfig::SCmsRefusal refusal = CMSConfigRules::Check(form, rows, cms.cmsParam);
    EXPECT_EQ(ECmsField::DeviceId, refusal.field);
    EXPECT_EQ("The device ID contains characters the device cannot store.", refusal.message.toStdString());

    // The blanks around the ID are dropped on storing. The second letter takes two bytes here, C3
    // BC, but one in the record, FC, which leaves nine bytes stored.
    form.deviceId = QString::fromUtf8(" Z\xc3\xbcrich-01 ");
    EXPECT_FALSE(CMSConfigRules::Check(form, rows, cms.cmsParam).Refused());
    NET_DVR_CMS_PARAM record{};
    CMSConfigRules::Store(record, form, rows);
    // A full field has no terminator, so the length is taken with a bound of 32. The record
    // started zeroed, so this shorter ID ends at the first zero.
    const auto* id = reinterpret_cast<const char*>(&record) + CMSConfigRules::kDeviceId;
    EXPECT_EQ(std::string("Z\xfcrich-01"), std::string(id, strnlen(id, 32)));
    EXPECT_EQ(QString::fromUtf8("Z\xc3\xbcrich-01"), CMSConfigRules::View(record).deviceId);
}

TEST(CMSConfigRulesTest, ApplyWritesShownRowsIntoTheFreshReadAndKeepsTheRest) {
    // The record starts with marker bytes instead of zeros, so a byte that Store clears or
    // overwrites by mistake shows up in the comparison.
    const NET_DVR_CMS_PARAM read = kelotest::Marked<NET_DVR_CMS_PARAM>();
    SCmsRows rows = CMSConfigRules::Rows(CmsOf(kFullParam).cmsParam);
    // The form still carries an IPv6 text, a protocol and a status, and none of them may reach the
    // record: the IPv6 text because of this flag, protocol and status even though their rows are
    // shown.
    rows.ipv6 = false;
    SCmsForm form;
    form.ipv4 = " 198.51.100.30 ";
    form.ipv6 = "2001:db8::99";
    form.port = "7660";
    form.protocol = 2;
    form.status = 2;
    // Exactly as wide as the field, which leaves no room for a terminating zero.
    form.deviceId = QString(32, QLatin1Char('D'));
    form.password = "secret";
    NET_DVR_CMS_PARAM written = read;
    CMSConfigRules::Store(written, form, rows);
    // Collects the offsets Store may touch: 0 to 3 for dwSize, 4 to 19 for IPv4, 148 and 149 for
    // the port, 152 to 183 for the device ID and 184 to 199 for the password.
    std::set<size_t> expected;
    for (size_t i = 0; i < 4; ++i) {
        expected.insert(i);
    }
    const auto field = [&](size_t from, size_t width) {
        for (size_t i = from; i < from + width; ++i) {
            expected.insert(i);
        }
    };
    field(CMSConfigRules::kIpv4, 16);
    field(CMSConfigRules::kPort, 2);
    field(CMSConfigRules::kDeviceId, 32);
    field(CMSConfigRules::kPassword, 16);
    // The test runs one way: a changed byte must be expected, but an expected byte need not
    // change, since its marker may already equal the new value.
    std::set<size_t> changed = kelotest::ChangedBytes(read, written);
    for (const size_t offset : changed) {
        EXPECT_TRUE(expected.count(offset) == 1) << "byte " << offset << " changed: hidden IPv6, protocol, status kept";
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(&written);
    EXPECT_EQ(440u, written.dwSize);
    // All 16 bytes are compared, the 13 characters of the trimmed address and three zeros, so no
    // old bytes may remain behind a shorter text.
    EXPECT_EQ(0, std::memcmp(bytes + 4, "198.51.100.30\0\0\0", 16));
    // The port lies low byte first: 7660 is 0x1DEC, so byte 148 holds EC and byte 149 holds 1D.
    EXPECT_EQ(7660, bytes[148] | (bytes[149] << 8));
    EXPECT_EQ(std::string(32, 'D'), std::string(reinterpret_cast<const char*>(bytes + 152), 32))
        << "32 bytes, no terminator";
    EXPECT_EQ(0, std::memcmp(bytes + 184, "secret\0\0\0\0\0\0\0\0\0\0", 16));

    const SCmsForm back = CMSConfigRules::View(written);
    EXPECT_EQ(form.deviceId, back.deviceId) << "read back whole, not into the password";
    EXPECT_EQ("secret", back.password.toStdString());
    // byRes begins after the four bytes of dwSize, so record offset 150 is byRes[146]. The form's
    // 2 was not stored, and View returns the byte as read.
    EXPECT_EQ(read.byRes[150 - 4], back.protocol);
    NET_DVR_CMS_PARAM zero{};
    EXPECT_EQ(0, CMSConfigRules::View(zero).protocol) << "protocol 0 matches no entry";
    // Both tokens of kFullParam give an entry, while the capitalised "Private" below gives none,
    // although the page's list shows that spelling.
    EXPECT_TRUE(CMSConfigRules::Protocols(CmsOf(kFullParam).cmsParam.serverProtocolType).size() == 2);
    EXPECT_TRUE(CMSConfigRules::Protocols(
                    CmsOf("<CmsParam><serverProtocolType opt=\"Private\"/></CmsParam>").cmsParam.serverProtocolType)
                    .empty())
        << "tokens match exactly";
}

class CMSConfigPageTest : public AlarmHostWindowFixture {
protected:
    // Null when the panel does not open or another page comes up, so callers assert the result
    // before they use it.
    YKConfig::CMSConfigWidget* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(9, 1);
        return dynamic_cast<YKConfig::CMSConfigWidget*>(CurrentPage());
    }
    template <class W>
    W* Child(QWidget* page, const char* name) const {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    // ASSERT cannot leave a function that returns a value, so a failed read lets the test run on.
    // Assert the size of the block before indexing it.
    static std::vector<uint8_t> Held(int index) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2070, index, &block));
        return block;
    }
    // Puts a whole block into the simulator without going through the page. Texts are copied
    // without a terminator and rely on the zeroed block for it, so address and password must stay
    // shorter than their 16-byte fields.
    static void Hold(int index, const char* ipv4, uint16_t port, const char* password) {
        std::vector<uint8_t> block(440, 0);
        // 440 is 0x1B8: B8 goes into byte 0 and 01 into byte 1, and the upper bytes of the size
        // stay zero.
        block[0] = 440 & 0xFF;
        block[1] = 440 >> 8;
        std::memcpy(block.data() + 4, ipv4, std::strlen(ipv4));
        std::memcpy(block.data() + 20, "2001:db8::30", 12);
        block[148] = port & 0xFF;
        block[149] = port >> 8;
        // Protocol 1 and status 2 are what the page shows as Private and Online.
        block[150] = 1;
        block[151] = 2;
        std::memcpy(block.data() + 152, "AP8Z-0001", 9);
        std::memcpy(block.data() + 184, password, std::strlen(password));
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 2070, index, block));
    }
};

TEST_F(CMSConfigPageTest, ThePlatformIndexesOfTheDemoPanelReadAndWriteTheirOwnIndex) {
    // Different ports in the two blocks make a read or write at the wrong index visible.
    Hold(1, "198.51.100.30", 7660, "pw-one");
    Hold(3, "198.51.100.33", 7663, "pw-three");
    YKConfig::CMSConfigWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* index = Child<QComboBox>(page, "comboIndexCMS");
    ASSERT_EQ(4, index->count());
    EXPECT_EQ("4", index->itemText(3).toStdString());
    EXPECT_EQ("198.51.100.30", Child<QLineEdit>(page, "editCMSIPv4")->text().toStdString());
    EXPECT_EQ("Online", Child<QComboBox>(page, "combDeviceStatus")->currentText().toStdString());
    EXPECT_EQ("Private", Child<QComboBox>(page, "combCMSProtocolType")->currentText().toStdString());
    EXPECT_EQ(QLineEdit::Password, Child<QLineEdit>(page, "editPassword")->echoMode());

    // An edit left unapplied goes with the index change.
    Child<QLineEdit>(page, "editCMSPort")->setText("1234");
    // Combo positions count from 0, so position 2 is platform 3. Its 7663 replaces the typed 1234,
    // and back at position 0 the port is 7660 again, so 1234 was neither kept nor sent.
    index->setCurrentIndex(2);
    EXPECT_EQ("7663", Child<QLineEdit>(page, "editCMSPort")->text().toStdString());
    index->setCurrentIndex(0);
    EXPECT_EQ("7660", Child<QLineEdit>(page, "editCMSPort")->text().toStdString());
    index->setCurrentIndex(2);
    Child<QLineEdit>(page, "editCMSPort")->setText("7700");
    Child<QPushButton>(page, "btnApply")->click();
    const std::vector<uint8_t> third = Held(3);
    ASSERT_EQ(440u, third.size());
    EXPECT_EQ(7700, third[148] | (third[149] << 8));
    EXPECT_EQ(7660, Held(1)[148] | (Held(1)[149] << 8));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CMSConfigPageTest, PlatformTwosPortAndPasswordReachThePanelAndNoLog) {
    // Capturing starts before the page opens, so text logged while it loads counts too.
    kelotest::LogCapture log;
    Hold(1, "198.51.100.30", 7660, "pw-one");
    Hold(2, "198.51.100.31", 7661, "pw-two");
    YKConfig::CMSConfigWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // From here on the call log holds the index change and the Apply, the calls that could carry
    // the new password.
    simctl::ClearCallLog();
    Child<QComboBox>(page, "comboIndexCMS")->setCurrentIndex(1);
    Child<QLineEdit>(page, "editCMSPort")->setText("7800");
    Child<QLineEdit>(page, "editPassword")->setText("N3wSecret");
    Child<QPushButton>(page, "btnApply")->click();
    const std::vector<uint8_t> two = Held(2);
    ASSERT_EQ(440u, two.size());
    EXPECT_EQ(7800, two[148] | (two[149] << 8));
    // The nine characters leave room in the 16-byte field, so the string ends at the zero behind
    // them.
    EXPECT_EQ("N3wSecret", std::string(reinterpret_cast<const char*>(two.data() + 184)));
    const std::vector<uint8_t> one = Held(1);
    EXPECT_EQ(7660, one[148] | (one[149] << 8));
    EXPECT_EQ("pw-one", std::string(reinterpret_cast<const char*>(one.data() + 184)));
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("N3wSecret")) << call.function;
    }
    EXPECT_EQ(std::string::npos, log.Text().find("N3wSecret"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CMSConfigPageTest, FailedReadsAndWritesNameTheirStepWithTheSdkText) {
    Hold(1, "198.51.100.30", 7660, "pw-one");
    // The panel is opened without the page and its events are drained, because the failure has to
    // be armed after the opening calls and before Visit makes the page read.
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    // Takes the events away as it counts them, so the next use starts from an empty list. An event
    // must be more than eight characters longer than the message, which a bare message with some
    // punctuation would not reach.
    const auto expectOne = [this](const char* message) {
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << message;
        EXPECT_NE(std::string::npos, events[0].find(message)) << events[0];
        EXPECT_GT(events[0].size(), std::strlen(message) + 8) << "and the SDK's text: " << events[0];
    };
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2070);
    Visit(9, 1);
    QWidget* page = CurrentPage();
    ASSERT_NE(nullptr, dynamic_cast<YKConfig::CMSConfigWidget*>(page));
    expectOne("Get CMS parameter failed.");
    EXPECT_FALSE(Child<QPushButton>(page, "btnApply")->isEnabled()) << "the previous fields never reach index 1";

    // Selecting position 0 at once would emit no change signal, as it is already current. Going to
    // platform 2 and back forces a new read, and the armed failure is spent by then.
    Child<QComboBox>(page, "comboIndexCMS")->setCurrentIndex(1);
    Child<QComboBox>(page, "comboIndexCMS")->setCurrentIndex(0);
    ASSERT_TRUE(Child<QPushButton>(page, "btnApply")->isEnabled());
    // Reading uses command 2070 and writing 2071, so this failure hits the write alone.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2071);
    Child<QPushButton>(page, "btnApply")->click();
    expectOne("Set CMS parameter failed.");
}

TEST_F(CMSConfigPageTest, TheDemoPanelShowsItsFirstPlatformAndAnEmptyOneSelectsNothing) {
    YKConfig::CMSConfigWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // No Hold comes first: these are the values the simulated panel starts with.
    EXPECT_EQ("198.51.100.30", Child<QLineEdit>(page, "editCMSIPv4")->text().toStdString());
    EXPECT_EQ("2001:db8::30", Child<QLineEdit>(page, "editCMSIPv6")->text().toStdString());
    EXPECT_EQ("7660", Child<QLineEdit>(page, "editCMSPort")->text().toStdString());
    EXPECT_EQ("AP8Z-0001", Child<QLineEdit>(page, "editDeviceID")->text().toStdString());
    EXPECT_FALSE(Child<QComboBox>(page, "combCMSProtocolType")->isEnabled()) << "shown only";
    // Index 4 was never registered: protocol 0 matches no entry and goes
    // back as 0.
    Child<QComboBox>(page, "comboIndexCMS")->setCurrentIndex(3);
    EXPECT_EQ(-1, Child<QComboBox>(page, "combCMSProtocolType")->currentIndex());
    EXPECT_EQ("Offline", Child<QComboBox>(page, "combDeviceStatus")->currentText().toStdString());
    Child<QLineEdit>(page, "editCMSIPv4")->setText("198.51.100.34");
    // An empty text would be refused while the IPv6 row is shown, so "::" is entered to let the
    // Apply through.
    Child<QLineEdit>(page, "editCMSIPv6")->setText("::");
    Child<QLineEdit>(page, "editCMSPort")->setText("7664");
    Child<QLineEdit>(page, "editDeviceID")->setText(QString(32, QLatin1Char('Z')));
    Child<QPushButton>(page, "btnApply")->click();
    const std::vector<uint8_t> four = Held(4);
    ASSERT_EQ(440u, four.size());
    EXPECT_EQ(0, four[150]);
    EXPECT_EQ(std::string(32, 'Z'), std::string(reinterpret_cast<const char*>(four.data() + 152), 32));
    EXPECT_EQ(0, four[184]) << "no terminator spilled into the password";
    // Leaving the index and coming back makes the page read the stored ID instead of still showing
    // the typed text.
    Child<QComboBox>(page, "comboIndexCMS")->setCurrentIndex(0);
    Child<QComboBox>(page, "comboIndexCMS")->setCurrentIndex(3);
    EXPECT_EQ(std::string(32, 'Z'), Child<QLineEdit>(page, "editDeviceID")->text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CMSConfigPageTest, APanelWithoutIpv6AndOneRunHidesTheRowAndKeepsItsBytes) {
    QFile file(QStringLiteral(":/kelosim/abilities/netapp-panel.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // remove and replace do nothing when their text is not found; the index count of 1 and the
    // hidden row asserted below would then fail.
    text.remove(QStringLiteral("<serverIpv6>true</serverIpv6>"));
    text.remove(QStringLiteral("<pelonNo min=\"1\" max=\"2\"/>"));
    text.replace(QStringLiteral("<cmsNo min=\"1\" max=\"2\"/>"), QStringLiteral("<cmsNo min=\"1\" max=\"1\"/>"));
    AddPanelCopy("panel-cms4", "192.0.2.152", {{QStringLiteral("abilities"), PanelAbilitiesWith(13, nullptr, text)}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.152"));
    Visit(9, 1);
    auto* page = dynamic_cast<YKConfig::CMSConfigWidget*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, Child<QComboBox>(page, "comboIndexCMS")->count());
    EXPECT_TRUE(Child<QLineEdit>(page, "editCMSIPv6")->isHidden());
    Child<QLineEdit>(page, "editCMSPort")->setText("7001");
    Child<QPushButton>(page, "btnApply")->click();
    // Held reads the demo panel, so the copy's block is read under its own id.
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-cms4", 2070, 1, &block));
    EXPECT_EQ(7001, block[148] | (block[149] << 8));
    EXPECT_EQ("2001:db8::30", std::string(reinterpret_cast<const char*>(block.data() + 20))) << "kept as read";
}

}  // namespace
