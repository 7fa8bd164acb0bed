#ifndef KELO_TESTS_SUPPORT_SMTPSINK_H
#define KELO_TESTS_SUPPORT_SMTPSINK_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class QTcpSocket;
class QThread;

namespace kelotest {

// A small SMTP server on 127.0.0.1 that keeps what it is sent: it offers
// AUTH PLAIN and LOGIN (no TLS), accepts every sender and receiver, and
// stores each message whole. It serves on its own thread, one session at a
// time, so a client may block the test's thread while it talks to it; a
// message is stored before the client hears it was accepted.
class SmtpSink {
public:
    struct Message {
        std::string login;     // the AUTH user name, empty without AUTH
        std::string password;  // what the client authenticated with
        std::string from;      // MAIL FROM, without the angle brackets
        std::vector<std::string> to;
        std::string data;  // the message as sent, dot-stuffing undone
    };

    SmtpSink();
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    uint16_t Port() const { return m_port; }
    std::vector<Message> Messages();
    // Sessions opened, including the ones that sent nothing.
    int Sessions() const { return m_sessions.load(); }

private:
    void Run();
    void Serve(QTcpSocket& socket);
    // One line without its CR LF; false when the client left or the sink stops.
    bool ReadLine(QTcpSocket& socket, std::string& line);

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_sessions{0};
    uint16_t m_port = 0;
    std::mutex m_mutex;
    std::vector<Message> m_messages;
    QThread* m_thread = nullptr;
};

// The headers and the parts of a stored message.
struct MailPart {
    std::string headers;  // as sent, lines joined with "\n"
    std::string body;     // decoded when it came base64-encoded
};
// The value of a header (first match, case-insensitive name), unfolded.
std::string MailHeader(const std::string& headers, const std::string& name);
// The top-level headers and, for a multipart message, each part.
void SplitMail(const std::string& data, std::string& headers, std::vector<MailPart>& parts);

}  // namespace kelotest

#endif
