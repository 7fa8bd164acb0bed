// The rules of the PPPoE block of the network record and of the QoS record,
// on byte fixtures: what a save writes, what it leaves, and what it refuses.
#include <cstddef>
#include <cstring>
#include <string>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/GuiTextCodec.h"
#include "network/CNetworkCfgRules.h"
#include "network/CQosCfgRules.h"

namespace pppoeqosrules {
namespace {

using YKConfig::CNetworkCfgRules;
using YKConfig::CQosCfgRules;
using YKConfig::EPppoeField;
using YKConfig::SPppoeForm;
using YKConfig::SQosForm;

using kelotest::ChangedBytes;

// Checks the rules behind the two pages without a window or a device, by running them on records
// in memory. For PPPoE, a form is checked, stored into the block the page holds, and that block is
// merged into a freshly read record. For QoS, a form is stored straight into the record. The tests
// compare records before and after byte by byte, so a write outside the permitted fields shows up,
// and they check the way back from record to form too.
const size_t kPppoeAt = offsetof(NET_DVR_NETCFG_V30, pppoe);
const size_t kAddressAt = offsetof(NET_DVR_NETCFG_V30, pppoe.struPPPoEIP);

// The order is that of the form's members: switch, user name, password, confirmation.
SPppoeForm Pppoe(bool enabled, const char* user, const char* password, const char* confirm) {
    return SPppoeForm{enabled, QString::fromUtf8(user), QString::fromUtf8(password), QString::fromUtf8(confirm)};
}

// A character of two bytes in the device code page, or none.
QString TwoByteCharacter() {
    // The first candidate that converts to exactly two bytes is taken, so the character used
    // depends on the code page. With no match the empty result makes the caller skip its last
    // part.
    for (const char* candidate : {"\xe5\x95\x8a", "\xc3\xa9"}) {
        const QString text = QString::fromUtf8(candidate);
        if (YKConfig::ConvertFromUnicodeQString(text, true).size() == 2) {
            return text;
        }
    }
    return QString();
}

// Only the first broken rule is reported, in the order user name, password, confirmation, then
// equality. A form that passes gives the field None and an empty message.
TEST(YKConfigPppoeRulesTest, ChecksRunInOrderAndOnlyWithPPPoEOn) {
    // Texts are judged after trimming: two spaces are an empty password, while " Secret" and
    // "Secret " match. With everything empty and PPPoE on, the user name is the one reported. The
    // two rows with PPPoE off would both be refused if it were on.
    const struct {
        const char* name;
        SPppoeForm form;
        EPppoeField field;
        const char* message;
    } cases[] = {
        {"off, everything empty", Pppoe(false, "", "", ""), EPppoeField::None, ""},
        {"off, passwords differing", Pppoe(false, "dsl", "Secret", "secret"), EPppoeField::None, ""},
        {"blank user name", Pppoe(true, "   ", "Secret", "Secret"), EPppoeField::UserName,
         "User name cannot be empty."},
        {"blank user before empty password", Pppoe(true, "", "", ""), EPppoeField::UserName,
         "User name cannot be empty."},
        {"empty password", Pppoe(true, "dsl", "", "Secret"), EPppoeField::Password, "Password cannot be empty."},
        {"blank password", Pppoe(true, "dsl", "  ", "  "), EPppoeField::Password, "Password cannot be empty."},
        {"empty confirmation beside a password", Pppoe(true, "dsl", "Secret", ""), EPppoeField::Confirm,
         "Password cannot be empty."},
        {"passwords differing in case", Pppoe(true, "dsl", "Secret", "secret"), EPppoeField::Confirm,
         "The password you typed do not match."},
        {"same once trimmed", Pppoe(true, " dsl ", " Secret", "Secret "), EPppoeField::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YKConfig::SPppoeRefusal refusal = CNetworkCfgRules::CheckPppoe(c.form);
        EXPECT_EQ(c.field, refusal.field);
        EXPECT_EQ(QString::fromUtf8(c.message), refusal.message);
    }
}

TEST(YKConfigPppoeRulesTest, SaveWritesOnlySwitchUserAndPasswordIntoTheFreshRecord) {
    const NET_DVR_NETCFG_V30 shown = kelotest::Marked<NET_DVR_NETCFG_V30>();
    // Stands for what the page holds from the time it was shown, including the older address.
    NET_DVR_PPPOECFG block = shown.pppoe;
    // The device dialled up again between show and save: its record now
    // holds another address, which must go back as it is.
    NET_DVR_NETCFG_V30 fresh = shown;
    std::memset(fresh.pppoe.struPPPoEIP.sIpV4, 0, sizeof(fresh.pppoe.struPPPoEIP.sIpV4));
    std::strcpy(fresh.pppoe.struPPPoEIP.sIpV4, "203.0.113.99");
    fresh.dhcp = 1;
    // Copied after the device's changes, so any difference found later comes from the merge.
    const NET_DVR_NETCFG_V30 before = fresh;

    const std::string user(32, 'u');
    const std::string password(16, 'p');
    CNetworkCfgRules::StorePppoe(Pppoe(true, user.c_str(), password.c_str(), password.c_str()), block);
    // Storing comes first, since the merge takes the switch, user name and password from the
    // block. Copying the block whole would put the old address over 203.0.113.99.
    CNetworkCfgRules::MergePppoe(block, fresh);

    for (size_t offset : ChangedBytes(before, fresh)) {
        EXPECT_TRUE(offset >= kPppoeAt && offset < kAddressAt) << "byte " << offset;
    }
    // Compares the whole address structure, IPv4 and IPv6 parts alike, not just the visible text.
    EXPECT_EQ(0, std::memcmp(&before.pppoe.struPPPoEIP, &fresh.pppoe.struPPPoEIP, sizeof(fresh.pppoe.struPPPoEIP)));
    EXPECT_EQ(1u, fresh.pppoe.pppoeEnabled);
    EXPECT_EQ(user, std::string(reinterpret_cast<const char*>(fresh.pppoe.sPPPoEUser), 32)) << "no terminator";
    EXPECT_EQ(password, std::string(fresh.pppoe.sPPPoEPassword, 16)) << "no terminator";

    // Off, with empty texts: enable 0 and the fields zeroed, never the old
    // bytes.
    CNetworkCfgRules::StorePppoe(Pppoe(false, "", "", ""), block);
    CNetworkCfgRules::MergePppoe(block, fresh);
    EXPECT_EQ(0u, fresh.pppoe.pppoeEnabled);
    // The fields were full of 'u' and 'p' from the first save, so zeros over the full width show
    // that each was cleared to its end.
    EXPECT_EQ(std::string(32, '\0'), std::string(reinterpret_cast<const char*>(fresh.pppoe.sPPPoEUser), 32));
    EXPECT_EQ(std::string(16, '\0'), std::string(fresh.pppoe.sPPPoEPassword, 16));
}

TEST(YKConfigPppoeRulesTest, LongTextsAreCutInWholeCharactersOfTheDeviceCodePage) {
    NET_DVR_PPPOECFG block = kelotest::Marked<NET_DVR_PPPOECFG>();
    const NET_DVR_PPPOECFG before = block;
    // The confirmation is empty although a password is given: storing does no checks, so
    // CheckPppoe has to run before it. The two leading spaces are trimmed before the cut, so 26
    // letters and "012345" fill the 32 bytes.
    CNetworkCfgRules::StorePppoe(Pppoe(true, "  abcdefghijklmnopqrstuvwxyz0123456789", "0123456789abcdefXYZ", ""),
                                 block);
    EXPECT_EQ(std::string("abcdefghijklmnopqrstuvwxyz012345"),
              std::string(reinterpret_cast<const char*>(block.sPPPoEUser), 32));
    EXPECT_EQ(std::string("0123456789abcdef"), std::string(block.sPPPoEPassword, 16));
    EXPECT_EQ(0, std::memcmp(&before.struPPPoEIP, &block.struPPPoEIP, sizeof(block.struPPPoEIP)));

    const QString wide = TwoByteCharacter();
    if (wide.isEmpty()) {
        // Skipping leaves the test at this point; the checks on plain texts above have already
        // run.
        GTEST_SKIP() << "the device code page has no two-byte character to cut";
    }
    SPppoeForm form = Pppoe(true, "", "", "");
    // 31 bytes plus a character of two make 33, one more than fits. Half of the character would
    // fill the last byte, so it is dropped whole and a zero stays there. The password does the
    // same with 15 and 17 of 16.
    form.userName = QString(31, QLatin1Char('n')) + wide;
    form.password = QString(15, QLatin1Char('s')) + wide;
    CNetworkCfgRules::StorePppoe(form, block);
    EXPECT_EQ(std::string(31, 'n') + std::string(1, '\0'),
              std::string(reinterpret_cast<const char*>(block.sPPPoEUser), 32))
        << "cut before the character, never inside it";
    EXPECT_EQ(std::string(15, 's') + std::string(1, '\0'), std::string(block.sPPPoEPassword, 16));
}

TEST(YKConfigPppoeRulesTest, ShowReadsEachFieldWithinItsWidth) {
    NET_DVR_PPPOECFG block = kelotest::Marked<NET_DVR_PPPOECFG>();
    block.pppoeEnabled = 2;
    // Filled to the last byte with no terminator, so reading by terminator would run on into the
    // bytes behind the field.
    std::memset(block.sPPPoEUser, 'u', sizeof(block.sPPPoEUser));
    std::memset(block.sPPPoEPassword, 'p', sizeof(block.sPPPoEPassword));
    // An address filling its 16 bytes, the IPv6 bytes behind it not zero.
    std::memcpy(block.struPPPoEIP.sIpV4, "203.000.113.045X", 16);
    // If the IPv4 text were read beyond its 16 bytes, these letters would show up in the address
    // below.
    std::memset(block.struPPPoEIP.sIpV6, 'v', sizeof(block.struPPPoEIP.sIpV6));

    const SPppoeForm form = CNetworkCfgRules::PppoeForm(block);
    EXPECT_TRUE(form.enabled) << "any word but 0 is on";
    EXPECT_EQ(QString(32, QLatin1Char('u')), form.userName);
    EXPECT_EQ(QString(16, QLatin1Char('p')), form.password);
    // The stored password is given as its own confirmation, so an untouched form passes the
    // equality check.
    EXPECT_EQ(form.password, form.confirm);
    EXPECT_EQ(QStringLiteral("203.000.113.045X"), CNetworkCfgRules::PppoeAddress(block));

    block.pppoeEnabled = 0;
    EXPECT_FALSE(CNetworkCfgRules::PppoeForm(block).enabled);
}

TEST(YKConfigPppoeRulesTest, DhcpByteDecidesWhetherPPPoEIsOffered) {
    // The result has three states: 1 offers the switch, 0 refuses it, and -1 leaves it as it was.
    // A DHCP byte of 0 or 255 gives 1 with either flag, a byte of 1 follows the flag, and 2 and
    // 254 give -1.
    const struct {
        BYTE dhcp;
        int dhcpAndPppoe;
        int offered;
    } cases[] = {
        {0, 0, 1}, {0, 1, 1}, {255, 0, 1}, {255, 1, 1}, {1, 0, 0}, {1, 1, 1}, {2, 0, -1}, {2, 1, -1}, {254, 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.offered, CNetworkCfgRules::PppoeOffered(c.dhcp, c.dhcpAndPppoe))
            << "DHCP " << int(c.dhcp) << ", dial with DHCP " << c.dhcpAndPppoe;
    }
}

TEST(YKConfigQosCfgRulesTest, StoreWritesBytesFourToNineAndNothingElse) {
    // The last row holds texts that are no DSCP value, and each is stored as 0. Cut to a byte
    // instead, "300" would become 44 and "-1" would become 255. Spaces around a number do not
    // matter: " 7 " gives 7.
    const tagNET_DVR_QOS_CFG loaded = kelotest::Marked<tagNET_DVR_QOS_CFG>();
    const struct {
        const char* name;
        SQosForm form;
        BYTE manage, alarm, video, audio, enable;
    } cases[] = {
        {"on", {true, "48", "46", "34", "40"}, 48, 46, 34, 40, 1},
        {"off, emptied edits", {false, "", "", "0", ""}, 0, 0, 0, 0, 0},
        {"the range's ends", {true, "0", "63", " 7 ", "63"}, 0, 63, 7, 63, 1},
        {"no DSCP values", {true, "64", "-1", "x", "300"}, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from its own copy of the loaded record, so nothing carries over from the
        // row before.
        tagNET_DVR_QOS_CFG saved = loaded;
        CQosCfgRules::Store(c.form, saved);
        for (size_t offset : ChangedBytes(loaded, saved)) {
            EXPECT_TRUE(offset >= 4 && offset <= 9 && offset != 8) << "byte " << offset;
        }
        EXPECT_EQ(loaded.byFlag, saved.byFlag) << "the split is the device's";
        EXPECT_EQ(c.manage, saved.byManageDscp);
        EXPECT_EQ(c.alarm, saved.byAlarmDscp);
        EXPECT_EQ(c.video, saved.byVideoDscp);
        EXPECT_EQ(c.audio, saved.byAudioDscp);
        EXPECT_EQ(c.enable, saved.byEnable);
    }
}

TEST(YKConfigQosCfgRulesTest, ShowsSwitchSplitAndValues) {
    tagNET_DVR_QOS_CFG record{};
    record.byManageDscp = 48;
    record.byAlarmDscp = 0;
    record.byVideoDscp = 63;
    record.byAudioDscp = 40;
    const SQosForm form = CQosCfgRules::Form(record);
    // A stored 0 is shown as "0" and not as an empty edit.
    EXPECT_EQ(QStringLiteral("48"), form.manage);
    EXPECT_EQ(QStringLiteral("0"), form.alarm);
    EXPECT_EQ(QStringLiteral("63"), form.video);
    EXPECT_EQ(QStringLiteral("40"), form.audio);

    // Only 0 and 1 have a meaning; other values give -1, which lets the page keep the box as it
    // starts. Both bytes follow the same rule, so one table serves them.
    const struct {
        BYTE value;
        int state;
    } states[] = {{0, 0}, {1, 1}, {2, -1}, {255, -1}};
    for (const auto& s : states) {
        record.byEnable = s.value;
        record.byFlag = s.value;
        EXPECT_EQ(s.state, CQosCfgRules::EnabledState(record)) << "switch byte " << int(s.value);
        EXPECT_EQ(s.state, CQosCfgRules::SplitState(record)) << "split byte " << int(s.value);
    }
    // The argument tells whether video and audio have separate values. Without the split, one row
    // stands for both, and its label says so.
    EXPECT_EQ(QStringLiteral("Video DSCP:"), CQosCfgRules::VideoLabel(true));
    EXPECT_EQ(QStringLiteral("Video&Audio DSCP:"), CQosCfgRules::VideoLabel(false));
}

}  // namespace
}  // namespace pppoeqosrules
