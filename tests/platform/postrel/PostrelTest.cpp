#include "Postrel.h"
#include "SmtpSink.h"
#include "TestDir.h"
#include "simctl/SimControl.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kelotest::SmtpSink;

template <size_t N>
void PostrelSet(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// A sender and a receiver that the sink accepts; each case spoils one thing.
class PostrelTest : public testing::Test {
public:
    void SetUp() override {
        simctl::Reset();
        std::memset(&m_mail, 0, sizeof(m_mail));
        std::memset(&m_from, 0, sizeof(m_from));
        std::memset(&m_to, 0, sizeof(m_to));
        PostrelSet(m_from.szUserName, "bot");
        PostrelSet(m_from.szAddress, "cctv@example.test");
        PostrelSet(m_to.szAddress, "guard@example.test");
    }
    void TearDown() override {
        release_attachment(&m_mail);
        simctl::Reset();
    }
    int Construct(const char* subject = "Alarm") {
        return construct_mail(&m_mail, &m_from, &m_to, 1, subject, "3", "body", "gb2312", POSTREL_BODY_PLAIN);
    }
    int Send() { return send_mail("127.0.0.1", m_sink.Port(), "cctv@example.test", "pw", &m_mail); }

    SmtpSink m_sink;
    kelotest::TestDir m_dir;
    tagPostrelMail m_mail;
    tagPostrelSender m_from;
    tagPostrelReceiver m_to;
};

TEST_F(PostrelTest, RecordsThatCouldBeReadPastOrInjectIntoCommandsAreRefused) {
    const struct {
        const char* what;
        std::function<void(PostrelTest&)> spoil;
    } cases[] = {
        {"unterminated address", [](PostrelTest& t) { std::memset(t.m_to.szAddress, 'a', POSTREL_TEXT_LEN); }},
        {"unterminated user", [](PostrelTest& t) { std::memset(t.m_from.szUserName, 'u', POSTREL_TEXT_LEN); }},
        {"line break in the receiver",
         [](PostrelTest& t) { PostrelSet(t.m_to.szAddress, "guard@example.test>\r\nRCPT TO:<x@evil.test"); }},
        {"empty sender", [](PostrelTest& t) { PostrelSet(t.m_from.szAddress, ""); }},
        {"object in use", [](PostrelTest& t) { ASSERT_EQ(0, t.Construct()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil(*this);
        EXPECT_EQ(-1, Construct());
        TearDown();
    }
    EXPECT_EQ(0, m_sink.Sessions());
}

TEST_F(PostrelTest, AnUnreadableFileAttachesNothing) {
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("a.jpg"), "picture"));
    ASSERT_EQ(0, Construct());
    const std::string good = m_dir.File("a.jpg");
    const std::string missing = m_dir.File("gone.jpg");
    const char* files[] = {good.c_str(), missing.c_str()};
    EXPECT_EQ(-1, add_local_file(&m_mail, files, 2));
    EXPECT_EQ(-1, add_local_file(&m_mail, files + 1, 1));
    const char* folder[] = {m_dir.Path().c_str()};
    EXPECT_EQ(-1, add_local_file(&m_mail, folder, 1)) << "a folder is no file";
    ASSERT_EQ(0, Send());
    ASSERT_EQ(1u, m_sink.Messages().size());
    EXPECT_EQ(std::string::npos, m_sink.Messages()[0].data.find("a.jpg")) << "the good one was not kept either";
}

// A subject with a line break cannot add a header line of its own.
TEST_F(PostrelTest, ASubjectWithALineBreakIsEncodedNotInjected) {
    ASSERT_EQ(0, Construct("Alarm\r\nBcc: spy@evil.test"));
    ASSERT_EQ(0, Send());
    ASSERT_EQ(1u, m_sink.Messages().size());
    const SmtpSink::Message message = m_sink.Messages()[0];
    EXPECT_EQ(std::vector<std::string>{"guard@example.test"}, message.to);
    std::string headers;
    std::vector<kelotest::MailPart> parts;
    kelotest::SplitMail(message.data, headers, parts);
    EXPECT_EQ("", kelotest::MailHeader(headers, "Bcc"));
    EXPECT_EQ(0u, kelotest::MailHeader(headers, "Subject").rfind("=?gb2312?B?", 0));
}

TEST_F(PostrelTest, AReleasedObjectStartsAnotherMessageAndCallsAreLoggedWithoutThePassword) {
    EXPECT_EQ(0, release_attachment(&m_mail)) << "harmless on a zero object";
    EXPECT_EQ(-1, Send()) << "nothing constructed";
    ASSERT_EQ(0, Construct());
    ASSERT_EQ(0, send_mail("127.0.0.1", m_sink.Port(), "cctv@example.test", "Secret-77", &m_mail));
    EXPECT_EQ(0, release_attachment(&m_mail));
    for (uint8_t byte : m_mail.byOpaque) {
        ASSERT_EQ(0, byte);
    }
    ASSERT_EQ(0, Construct());
    simctl::FailNextCall("send_mail", 1);
    EXPECT_EQ(-1, send_mail("127.0.0.1", m_sink.Port(), "cctv@example.test", "Secret-77", &m_mail));
    EXPECT_EQ(1u, m_sink.Messages().size());
    EXPECT_EQ("Secret-77", m_sink.Messages()[0].password);
    EXPECT_EQ("bot", m_sink.Messages()[0].login);
    std::vector<std::string> sends;
    for (const simctl::CallRecord& record : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, record.detail.find("Secret-77")) << record.function;
        if (record.function == "send_mail") {
            sends.push_back(record.detail);
        }
    }
    ASSERT_EQ(3u, sends.size());
    EXPECT_NE(std::string::npos, sends.back().find("to=guard@example.test attachments=0")) << sends.back();
}

}  // namespace
