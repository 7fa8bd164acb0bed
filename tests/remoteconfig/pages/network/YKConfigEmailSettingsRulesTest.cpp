// The rules of the e-mail record and of its account pairs, on byte
// fixtures: what the page shows, what Apply and the mail test refuse, and
// which bytes they write.
#include <cstddef>
#include <cstring>
#include <string>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "network/CEmailSettingsRules.h"

namespace emailrules {

using YKConfig::CEmailSettingsRules;
using Field = CEmailSettingsRules::EField;

using kelotest::ChangedBytes;

bool Inside(size_t offset, size_t from, size_t width) { return offset >= from && offset < from + width; }

template <size_t N>
void Put(BYTE (&field)[N], const std::string& bytes) {
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
}

template <size_t N>
std::string Bytes(const BYTE (&field)[N]) {
    return std::string(reinterpret_cast<const char*>(field), N);
}

CEmailSettingsRules::SForm ValidForm() {
    CEmailSettingsRules::SForm form;
    form.authentication = true;
    form.userName = QStringLiteral(" alarms ");
    form.password = QStringLiteral("Secret1");
    form.confirmation = QStringLiteral("Secret1 ");
    form.server = QStringLiteral("smtp.example.org");
    form.port = QStringLiteral(" 465 ");
    form.attachment = true;
    form.interval = 2;
    form.ssl = true;
    return form;
}

TEST(YKConfigEmailSettingsRulesTest, FormReadsEachFieldWithinItsWidth) {
    NET_DVR_EMAILCFG_V30 record = kelotest::Marked<NET_DVR_EMAILCFG_V30>();
    // Texts that fill their fields carry no terminator: the next field's
    // bytes must not leak into them.
    Put(record.sAccount, std::string(32, 'u'));
    Put(record.sPassword, std::string(32, 'p'));
    Put(record.sSmtpServer, std::string(48, 's'));
    record.bySmtpServerVerify = 0;
    record.byAttachment = 1;
    record.byMailInterval = 3;
    record.byEnableSSL = 0;
    record.wSmtpPort = 25;
    CEmailSettingsRules::SForm form = CEmailSettingsRules::FormOf(record);
    EXPECT_FALSE(form.authentication);
    EXPECT_EQ(QString(32, QLatin1Char('u')), form.userName);
    EXPECT_EQ(QString(32, QLatin1Char('p')), form.password);
    EXPECT_EQ(form.password, form.confirmation);
    EXPECT_EQ(QString(48, QLatin1Char('s')), form.server);
    EXPECT_EQ(QStringLiteral("25"), form.port);
    EXPECT_TRUE(form.attachment);
    EXPECT_EQ(3, form.interval);
    EXPECT_FALSE(form.ssl);

    for (BYTE interval : {BYTE(4), BYTE(0xFF)}) {
        record.byMailInterval = interval;
        EXPECT_EQ(-1, CEmailSettingsRules::FormOf(record).interval) << int(interval);
    }
}

TEST(YKConfigEmailSettingsRulesTest, FillWritesOnlyThePagesFields) {
    const NET_DVR_EMAILCFG_V30 marked = kelotest::Marked<NET_DVR_EMAILCFG_V30>();
    NET_DVR_EMAILCFG_V30 record = marked;
    CEmailSettingsRules::Fill(ValidForm(), record);
    EXPECT_EQ(std::string("alarms") + std::string(26, '\0'), Bytes(record.sAccount));
    EXPECT_EQ(std::string("Secret1") + std::string(25, '\0'), Bytes(record.sPassword));
    EXPECT_EQ(std::string("smtp.example.org") + std::string(32, '\0'), Bytes(record.sSmtpServer));
    EXPECT_EQ(1, record.bySmtpServerVerify);
    EXPECT_EQ(1, record.byAttachment);
    EXPECT_EQ(2, record.byMailInterval);
    EXPECT_EQ(1, record.byEnableSSL);
    EXPECT_EQ(465, record.wSmtpPort);
    // The sender, the receivers, the size word and the reserve pass through.
    for (size_t offset : ChangedBytes(marked, record)) {
        const bool page = Inside(offset, offsetof(NET_DVR_EMAILCFG_V30, sAccount), 64) ||
                          Inside(offset, offsetof(NET_DVR_EMAILCFG_V30, sSmtpServer), 48) ||
                          Inside(offset, offsetof(NET_DVR_EMAILCFG_V30, byAttachment), 6);
        EXPECT_TRUE(page) << "byte " << offset;
    }

    // Authentication off still writes what the edits hold.
    CEmailSettingsRules::SForm off = ValidForm();
    off.authentication = false;
    CEmailSettingsRules::Fill(off, record);
    EXPECT_EQ(0, record.bySmtpServerVerify);
    EXPECT_EQ(std::string("Secret1") + std::string(25, '\0'), Bytes(record.sPassword));
}

TEST(YKConfigEmailSettingsRulesTest, AnIntervalNoItemNamesIsKeptWhileNoneIsSelected) {
    NET_DVR_EMAILCFG_V30 record = kelotest::Marked<NET_DVR_EMAILCFG_V30>();
    record.byMailInterval = 7;
    CEmailSettingsRules::SForm form = CEmailSettingsRules::FormOf(record);
    ASSERT_EQ(-1, form.interval);
    CEmailSettingsRules::Fill(form, record);
    EXPECT_EQ(7, record.byMailInterval) << "the device's own interval, not 2 s";
    form.interval = 0;
    CEmailSettingsRules::Fill(form, record);
    EXPECT_EQ(0, record.byMailInterval);
}

TEST(YKConfigEmailSettingsRulesTest, SaveAndTestChecksInTheirOrder) {
    const struct {
        const char* name;
        const char* password;
        const char* confirmation;
        const char* port;
        Field save;
        Field recorderTest;
        Field otherTest;
        const char* text;
    } cases[] = {
        {"valid", "a", "a", "25", Field::None, Field::None, Field::None, ""},
        {"blanks around the passwords", " a", "a ", "25", Field::None, Field::None, Field::None, ""},
        {"mismatch", "a", "b", "", Field::ConfirmPassword, Field::ConfirmPassword, Field::ConfirmPassword,
         "The password you typed do not match."},
        {"case differs", "Secret", "secret", "25", Field::ConfirmPassword, Field::ConfirmPassword,
         Field::ConfirmPassword, "The password you typed do not match."},
        {"empty port", "", "", " ", Field::Port, Field::Port, Field::None, "Range cannot be empty."},
        {"port 0", "", "", "0", Field::Port, Field::Port, Field::None, "Port range is 1-65535."},
        {"port past the range", "", "", "65536", Field::Port, Field::Port, Field::None, "Port range is 1-65535."},
        {"port 65535", "", "", "65535", Field::None, Field::None, Field::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool authentication : {true, false}) {
            CEmailSettingsRules::SForm form = ValidForm();
            form.authentication = authentication;
            form.password = QString::fromLatin1(c.password);
            form.confirmation = QString::fromLatin1(c.confirmation);
            form.port = QString::fromLatin1(c.port);
            const CEmailSettingsRules::SRefusal save = CEmailSettingsRules::CheckSave(form);
            EXPECT_EQ(c.save, save.field);
            if (save.Refused()) {
                EXPECT_EQ(QString::fromLatin1(c.text), save.text);
            }
            EXPECT_EQ(c.recorderTest, CEmailSettingsRules::CheckTest(form, true).field);
            EXPECT_EQ(c.otherTest, CEmailSettingsRules::CheckTest(form, false).field);
        }
    }
}

TEST(YKConfigEmailSettingsRulesTest, AccountAddressesAndNames) {
    const struct {
        const char* name;
        const char* address;
        Field refused;
        const char* text;
    } cases[] = {
        {"Guard", "guard@example.net", Field::None, ""},
        {" Guard ", " a.b-c_d@mail.example.net ", Field::None, ""},
        {"   ", "guard@example.net", Field::AccountName, "User Name cannot be empty."},
        {"Guard", "  ", Field::AccountAddress, "Address cannot be empty."},
        {"Guard", "guard@examplenet", Field::AccountAddress, "Address is illegal."},
        {"Guard", "guard@.example.net", Field::AccountAddress, "Address is illegal."},
        {"Guard", "guard@examplenet.", Field::AccountAddress, "Address is illegal."},
        {"Guard", "guard@exam-ple.net", Field::AccountAddress, "Address is illegal."},
        {"Guard", "guard@exam_ple.net", Field::AccountAddress, "Address is illegal."},
        {"Guard", "gu@ard@example.net", Field::AccountAddress, "Address is illegal."},
        {"Guard", "@example.net", Field::AccountAddress, "Address is illegal."},
        {"Guard", "guard@", Field::AccountAddress, "Address is illegal."},
        {"Guard", "gu+ard@example.net", Field::AccountAddress, "Address is illegal."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.address);
        const CEmailSettingsRules::SRefusal refusal =
            CEmailSettingsRules::CheckParty(QString::fromLatin1(c.name), QString::fromLatin1(c.address));
        EXPECT_EQ(c.refused, refusal.field);
        EXPECT_EQ(QString::fromLatin1(c.text), refusal.text);
        const NET_DVR_EMAIL_PARTY marked = kelotest::Marked<NET_DVR_EMAIL_PARTY>();
        NET_DVR_EMAIL_PARTY party = marked;
        EXPECT_EQ(!refusal.Refused(),
                  CEmailSettingsRules::StoreParty(QString::fromLatin1(c.name), QString::fromLatin1(c.address), party));
        if (refusal.Refused()) {
            EXPECT_TRUE(ChangedBytes(marked, party).empty()) << "a refused pair stays as given";
        } else {
            EXPECT_EQ(QString::fromLatin1(c.name).trimmed(), CEmailSettingsRules::PartyName(party));
            EXPECT_EQ(QString::fromLatin1(c.address).trimmed(), CEmailSettingsRules::PartyAddress(party));
        }
    }
}

TEST(YKConfigEmailSettingsRulesTest, AccountTextsFillTheirFieldsWithoutTerminator) {
    NET_DVR_EMAIL_PARTY party{};
    const std::string local(36, 'a');
    const std::string address = local + "@example.net";  // 48 bytes
    ASSERT_EQ(48u, address.size());
    ASSERT_TRUE(CEmailSettingsRules::StoreParty(QString(40, QLatin1Char('n')), QString::fromStdString(address), party));
    EXPECT_EQ(std::string(32, 'n'), Bytes(party.sName)) << "a name over 32 bytes is cut";
    EXPECT_EQ(address, Bytes(party.sAddress));
    // Read back as a field each, the name does not run into the address.
    EXPECT_EQ(QString(32, QLatin1Char('n')), CEmailSettingsRules::PartyName(party));
    EXPECT_EQ(QString::fromStdString(address), CEmailSettingsRules::PartyAddress(party));
    // A name of two-byte characters is cut at a whole character.
    ASSERT_TRUE(CEmailSettingsRules::StoreParty(QString(17, QChar(0x00e9)), QStringLiteral("a@b.c"), party));
    EXPECT_LE(CEmailSettingsRules::PartyName(party).toUtf8().size(), 32);
}

TEST(YKConfigEmailSettingsRulesTest, RowsAndVisibility) {
    EXPECT_EQ(3, CEmailSettingsRules::RowCount(0)) << "no receiverNum";
    EXPECT_EQ(3, CEmailSettingsRules::RowCount(2));
    EXPECT_EQ(4, CEmailSettingsRules::RowCount(3));
    EXPECT_EQ(3, CEmailSettingsRules::RowCount(5));

    NET_DVR_EMAILCFG_V30 record{};
    EXPECT_EQ(&record.struSender, CEmailSettingsRules::PartyOfRow(record, 0));
    EXPECT_EQ(&record.struReceiver[0], CEmailSettingsRules::PartyOfRow(record, 1));
    EXPECT_EQ(&record.struReceiver[2], CEmailSettingsRules::PartyOfRow(record, 3));
    EXPECT_EQ(nullptr, CEmailSettingsRules::PartyOfRow(record, 4));
    EXPECT_EQ(nullptr, CEmailSettingsRules::PartyOfRow(record, -1));
    EXPECT_EQ(QStringLiteral("Sender"), CEmailSettingsRules::RowTitle(0));
    EXPECT_EQ(QStringLiteral("Receiver01"), CEmailSettingsRules::RowTitle(1));
    EXPECT_EQ(QStringLiteral("Receiver03"), CEmailSettingsRules::RowTitle(3));

    EXPECT_FALSE(CEmailSettingsRules::IntervalShown(200));
    EXPECT_TRUE(CEmailSettingsRules::IntervalShown(2201));
    EXPECT_TRUE(CEmailSettingsRules::TestShown(200, false));
    EXPECT_TRUE(CEmailSettingsRules::TestShown(2201, true));
    EXPECT_FALSE(CEmailSettingsRules::TestShown(2201, false));
}

}  // namespace emailrules
