#include "ui/BusinessRelatedFixture.h"
#include "BusinessRelated/SendEmail.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "LogCapture.h"
#include "SmtpSink.h"
#include "TestDir.h"
#include "simctl/SimControl.h"

#include <functional>
#include <QTextCodec>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kelotest::MailHeader;
using kelotest::MailPart;
using kelotest::SmtpSink;

const char kPassword[] = "S3cret-Pw!";
const char* const kPostrelCalls[] = {"construct_mail", "add_local_file", "send_mail", "send_mail_SSL",
                                     "release_attachment"};

// The e-mail settings point at a sink on this machine; two files to attach,
// one with bytes that SMTP and MIME handle specially.
class SendEmailTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        ASSERT_NE(0, m_sink.Port());
        Kelo7310::CEmailCfg* mail = Mail();
        ASSERT_TRUE(mail->SetSMTPAddr("127.0.0.1"));
        mail->SetSMTPPort(m_sink.Port());
        ASSERT_TRUE(mail->SetSMTPUserName("alarm-bot"));
        ASSERT_TRUE(mail->SetSMTPPwd(kPassword));
        ASSERT_TRUE(mail->SetEmailFrom("cctv@example.test"));
        ASSERT_TRUE(mail->SetEmailTo("guard@example.test"));
        mail->SetSSL(false);
        m_picture = std::string("\xFF\xD8\x00\x01\r\n.\r\n..\r\nJPEG", 16);
        for (int i = 0; i < 40000; ++i) {
            m_clip += static_cast<char>((i * 131) & 0xFF);
        }
        ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("door.jpg"), m_picture));
        ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("yard.mp4"), m_clip));
        simctl::ClearCallLog();
    }

    static Kelo7310::CEmailCfg* Mail() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    }
    QString File(const char* name) const { return QString::fromStdString(m_dir.File(name)); }

    // The mail library's calls, in order.
    static std::vector<std::string> PostrelCalls() {
        std::vector<std::string> calls;
        for (const simctl::CallRecord& record : simctl::CallLog()) {
            for (const char* name : kPostrelCalls) {
                if (record.function == name) {
                    calls.push_back(record.function);
                }
            }
        }
        return calls;
    }
    // The toasts shown without an event row.
    std::vector<QString> ToastsOnly() {
        QCoreApplication::processEvents();
        EXPECT_EQ(m_rowsBefore, Events()->rowCount()) << "no event row";
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }

    SmtpSink m_sink;
    kelotest::TestDir m_dir;
    std::string m_picture;
    std::string m_clip;
};

TEST_F(SendEmailTest, WithoutTheRightNothingIsSentOrRecorded) {
    LoginOperator();
    SendEmail("Snapshot", "Picture", {File("door.jpg")}, nullptr);
    EXPECT_EQ(std::vector<QString>{"No email privilege."}, Reported());
    EXPECT_TRUE(PostrelCalls().empty());
    EXPECT_TRUE(OperationRows().empty());
    EXPECT_EQ(0, m_sink.Sessions());
}

TEST_F(SendEmailTest, TwoAttachmentsArriveWhole) {
    SendEmail("Snapshot", "Picture", {File("door.jpg"), File("yard.mp4")}, nullptr);
    EXPECT_EQ(std::vector<QString>{"Email send successful."}, ToastsOnly());
    EXPECT_EQ((std::vector<std::string>{"construct_mail", "add_local_file", "send_mail", "release_attachment"}),
              PostrelCalls());
    EXPECT_EQ(
        (std::vector<kelotest::OperationRow>{{kelotest::kNoKey, kelotest::kNoKey, kelotest::kNoKey,
                                              kelotest::kBusinessTestNow, 1600, "Email send success", RootKey()}}),
        OperationRows());

    const auto messages = m_sink.Messages();
    ASSERT_EQ(1u, messages.size());
    const SmtpSink::Message& message = messages[0];
    EXPECT_EQ("alarm-bot", message.login);
    EXPECT_EQ(kPassword, message.password);
    EXPECT_EQ("cctv@example.test", message.from);
    EXPECT_EQ(std::vector<std::string>{"guard@example.test"}, message.to);
    std::string headers;
    std::vector<MailPart> parts;
    kelotest::SplitMail(message.data, headers, parts);
    EXPECT_EQ("Snapshot", MailHeader(headers, "Subject"));
    EXPECT_EQ("3", MailHeader(headers, "X-Priority"));
    EXPECT_NE(std::string::npos, MailHeader(headers, "To").find("guard@example.test"));
    ASSERT_EQ(3u, parts.size());
    EXPECT_NE(std::string::npos, MailHeader(parts[0].headers, "Content-Type").find("charset=UTF-8"))
        << "the locale codec of the tests";
    EXPECT_EQ("Picture", parts[0].body);
    EXPECT_NE(std::string::npos, MailHeader(parts[1].headers, "Content-Disposition").find("door.jpg"));
    EXPECT_EQ(m_picture, parts[1].body);
    EXPECT_NE(std::string::npos, MailHeader(parts[2].headers, "Content-Disposition").find("yard.mp4"));
    EXPECT_EQ(m_clip, parts[2].body);
}

TEST_F(SendEmailTest, WithoutFilesNothingIsAttached) {
    SendEmail("Alarm", "Gate\tMotion detection\t2026-03-10 12:00:00", {}, nullptr);
    EXPECT_EQ(std::vector<QString>{"Email send successful."}, ToastsOnly());
    EXPECT_EQ((std::vector<std::string>{"construct_mail", "send_mail", "release_attachment"}), PostrelCalls());
    const auto messages = m_sink.Messages();
    ASSERT_EQ(1u, messages.size());
    std::string headers;
    std::vector<MailPart> parts;
    kelotest::SplitMail(messages[0].data, headers, parts);
    ASSERT_EQ(1u, parts.size());
    EXPECT_EQ("Gate\tMotion detection\t2026-03-10 12:00:00", parts[0].body);
}

// The texts travel in the client's locale codec, and the message says so:
// a reader that trusted a fixed label would show other characters.
TEST_F(SendEmailTest, TextsAreLabelledWithTheCodecTheyAreWrittenIn) {
    const QString subject = QString::fromUtf8(
        "Alarme d\xC3\xA9tect\xC3\xA9"
        "e");
    const QString body = QString::fromUtf8("Cam\xC3\xA9ra \xE5\x8C\x97\xE9\x97\xA8: motion");
    SendEmail(subject, body, {}, nullptr);
    EXPECT_EQ(std::vector<QString>{"Email send successful."}, ToastsOnly());
    const auto messages = m_sink.Messages();
    ASSERT_EQ(1u, messages.size());
    std::string headers;
    std::vector<MailPart> parts;
    kelotest::SplitMail(messages[0].data, headers, parts);
    ASSERT_EQ(1u, parts.size());
    const std::string type = MailHeader(parts[0].headers, "Content-Type");
    const std::string charset = type.substr(type.find("charset=") + 8);
    QTextCodec* codec = QTextCodec::codecForName(QByteArray::fromStdString(charset));
    ASSERT_NE(nullptr, codec) << type;
    EXPECT_EQ(body, codec->toUnicode(QByteArray::fromStdString(parts[0].body)));
    const std::string encoded = MailHeader(headers, "Subject");
    const std::string prefix = "=?" + charset + "?B?";
    ASSERT_EQ(0u, encoded.rfind(prefix, 0)) << encoded;
    const QByteArray subjectBytes = QByteArray::fromBase64(
        QByteArray::fromStdString(encoded.substr(prefix.size(), encoded.size() - prefix.size() - 2)));
    EXPECT_EQ(subject, codec->toUnicode(subjectBytes));
}

// The sink speaks plain SMTP: a send that requires TLS must not hand it
// the message, nor the password.
TEST_F(SendEmailTest, TheSslFlagSendsOnlyOverTls) {
    Mail()->SetSSL(true);
    SendEmail("Snapshot", "Picture", {File("door.jpg")}, nullptr);
    EXPECT_EQ((std::vector<std::string>{"construct_mail", "add_local_file", "send_mail_SSL", "release_attachment"}),
              PostrelCalls());
    std::vector<std::string> details;
    for (const simctl::CallRecord& record : simctl::CallLog()) {
        if (record.function == "send_mail_SSL") {
            details.push_back(record.detail);
        }
    }
    ASSERT_EQ(1u, details.size());
    EXPECT_NE(std::string::npos, details[0].find("server=127.0.0.1:" + std::to_string(m_sink.Port())));
    EXPECT_NE(std::string::npos, details[0].find("attachments=1"));
    EXPECT_EQ(std::vector<QString>{"Error code is 3.Send email failed."}, Reported());
    EXPECT_TRUE(m_sink.Messages().empty());
    ASSERT_EQ(1u, OperationRows().size());
    EXPECT_EQ(1601, OperationRows()[0].type);
}

TEST_F(SendEmailTest, AFailureAtEachStepIsShownRecordedAndReleased) {
    const struct {
        const char* fail;  // the injected call, or none
        QStringList files;
        QString shown;
    } cases[] = {
        {"construct_mail", {File("door.jpg")}, "Error code is 1.Construct mail failed."},
        {"add_local_file", {File("door.jpg")}, "Error code is 2.Add accessories failed."},
        {nullptr, {File("door.jpg"), File("missing.jpg")}, "Error code is 2.Add accessories failed."},
        {"send_mail", {File("door.jpg")}, "Error code is 3.Send email failed."},
        {"send_mail", {}, "Error code is 3.Send email failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString() + (c.fail ? std::string(" at ") + c.fail : std::string(" real")));
        simctl::ClearCallLog();
        if (c.fail != nullptr) {
            simctl::FailNextCall(c.fail, 1);
        }
        const size_t before = OperationRows().size();
        SendEmail("Snapshot", "Picture", c.files, nullptr);
        EXPECT_EQ(std::vector<QString>{c.shown}, Reported());
        const auto rows = OperationRows();
        ASSERT_EQ(before + 1, rows.size());
        EXPECT_EQ(1601, rows.back().type);
        EXPECT_EQ("Email send failed", rows.back().content);
        ASSERT_FALSE(PostrelCalls().empty());
        EXPECT_EQ("release_attachment", PostrelCalls().back());
    }
    EXPECT_TRUE(m_sink.Messages().empty());
}

// An account field holds 63 bytes and its terminator: a longer address is
// refused whole, never cut to one that could reach someone else.
TEST_F(SendEmailTest, AnAddressLongerThanItsFieldIsRefused) {
    const std::string to63 = std::string(50, 'g') + "@example.test";
    ASSERT_EQ(63u, to63.size());
    const std::string too64 = "g" + to63;
    const struct {
        const char* what;
        std::function<bool(const std::string&)> set;
    } fields[] = {
        {"receiver", [](const std::string& text) { return Mail()->SetEmailTo(text); }},
        {"sender", [](const std::string& text) { return Mail()->SetEmailFrom(text); }},
        {"user name", [](const std::string& text) { return Mail()->SetSMTPUserName(text); }},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.what);
        ASSERT_TRUE(field.set(too64));
        simctl::ClearCallLog();
        SendEmail("Snapshot", "Picture", {}, nullptr);
        EXPECT_EQ(std::vector<QString>{"Error code is 1.Construct mail failed."}, Reported());
        EXPECT_EQ(std::vector<std::string>{"release_attachment"}, PostrelCalls()) << "nothing built or sent";
        EXPECT_EQ(1601, OperationRows().back().type);
        ASSERT_TRUE(field.set(to63));
        SendEmail("Snapshot", "Picture", {}, nullptr);
        EXPECT_EQ(std::vector<QString>{"Email send successful."}, ToastsOnly());
    }
    const auto messages = m_sink.Messages();
    ASSERT_EQ(3u, messages.size());
    EXPECT_EQ(std::vector<std::string>{to63}, messages[0].to);
    EXPECT_EQ(to63, messages[1].from);
    EXPECT_EQ(to63, messages[2].login);
}

TEST_F(SendEmailTest, ThePasswordReachesTheServerAndNoLog) {
    kelotest::LogCapture log;
    SendEmail("Snapshot", "Picture", {File("door.jpg")}, nullptr);
    simctl::FailNextCall("send_mail", 1);
    SendEmail("Snapshot", "Picture", {File("door.jpg")}, nullptr);
    Mail()->SetSSL(true);
    SendEmail("Snapshot", "Picture", {}, nullptr);
    ASSERT_EQ(1u, m_sink.Messages().size());
    EXPECT_EQ(kPassword, m_sink.Messages()[0].password);
    for (const simctl::CallRecord& record : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, record.detail.find(kPassword)) << record.function;
    }
    EXPECT_EQ(std::string::npos, log.Text().find(kPassword));
    for (const auto& row : OperationRows()) {
        EXPECT_EQ(std::string::npos, row.content.find(kPassword));
    }
}

}  // namespace
