/*
 * A thread started by the constructor accepts connections and runs one SMTP session to its end
 * before it takes the next. Serve reads commands through ReadLine, gathers login, envelope and
 * text in a Message, and appends a copy to the stored list when DATA ends. The stop flag and the
 * session count are atomic, and the list is guarded by the mutex, so the test's thread can use
 * them meanwhile. MailHeader and SplitMail then take a stored text apart without needing the sink.
 */
#include "SmtpSink.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <future>

namespace kelotest {

namespace {

// Bounds each wait for a connection or for input, so that m_stop is looked at again at least this
// often while a client is silent.
const int kSinkPollMs = 20;

std::string SinkDecode(const std::string& base64) {
    return QByteArray::fromBase64(QByteArray::fromStdString(base64)).toStdString();
}

std::string SinkUpper(std::string text) {
    // The unsigned char matters: toupper is undefined for a negative char, which a byte above 127
    // may be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// "<a@b>" and " <a@b> SIZE=10" alike give a@b.
std::string SinkAddress(const std::string& argument) {
    const size_t open = argument.find('<');
    const size_t close = argument.find('>', open);
    if (open == std::string::npos || close == std::string::npos) {
        return argument;
    }
    return argument.substr(open + 1, close - open - 1);
}

}  // namespace

// Returns only once the thread has tried to listen, so Port() is final from then on; 0 means that
// listening failed.
SmtpSink::SmtpSink() {
    std::promise<uint16_t> listening;
    std::future<uint16_t> port = listening.get_future();
    // A thread of Qt's own, so that the sockets' notifiers have a dispatcher.
    m_thread = QThread::create([this, &listening]() {
        // Created inside the thread because Qt's sockets belong to the thread that makes them.
        // Port 0 below lets the system choose a free one.
        QTcpServer server;
        const bool ok = server.listen(QHostAddress::LocalHost, 0);
        listening.set_value(ok ? server.serverPort() : 0);
        if (!ok) {
            return;
        }
        while (!m_stop) {
            if (!server.waitForNewConnection(kSinkPollMs)) {
                continue;
            }
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++m_sessions;
                Serve(*socket);
                socket->abort();
                // The server is the socket's parent and would otherwise keep every finished
                // session until it goes itself.
                delete socket;
            }
        }
    });
    m_thread->start();
    m_port = port.get();
}

SmtpSink::~SmtpSink() {
    // The flag must come before the wait, or the loop would not end; the wait must come before the
    // delete, since Qt aborts the process when a running QThread is destroyed.
    m_stop = true;
    m_thread->wait();
    delete m_thread;
}

std::vector<SmtpSink::Message> SmtpSink::Messages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

bool SmtpSink::ReadLine(QTcpSocket& socket, std::string& line) {
    // A buffered line is handed out before the connection is looked at, so the last commands of a
    // client that has already left are still served.
    while (!socket.canReadLine()) {
        if (m_stop || socket.state() != QAbstractSocket::ConnectedState) {
            return false;
        }
        // A TLS client speaks first with a binary record; it gets no line.
        if (socket.bytesAvailable() > 0 && socket.peek(1).at(0) == 0x16) {
            return false;
        }
        socket.waitForReadyRead(kSinkPollMs);
    }
    line = socket.readLine().toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return true;
}

// The login stays in message for the whole session: after one AUTH, each later mail of that
// session is stored with the same user and password.
void SmtpSink::Serve(QTcpSocket& socket) {
    const auto reply = [&socket](const std::string& text) {
        socket.write(QByteArray::fromStdString(text + "\r\n"));
        socket.waitForBytesWritten(1000);
    };
    reply("220 sink ESMTP");
    Message message;
    std::string line;
    while (ReadLine(socket, line)) {
        const std::string verb = SinkUpper(line.substr(0, line.find(' ')));
        const std::string argument = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
        if (verb == "EHLO") {
            // The hyphen after the code announces another reply line; the blank in the last one
            // ends the list.
            reply("250-sink");
            reply("250-AUTH PLAIN LOGIN");
            reply("250 8BITMIME");
        } else if (verb == "HELO" || verb == "NOOP") {
            reply("250 ok");
        } else if (verb == "AUTH") {
            const std::string mechanism = SinkUpper(argument.substr(0, argument.find(' ')));
            std::string initial =
                argument.find(' ') == std::string::npos ? "" : argument.substr(argument.find(' ') + 1);
            if (mechanism == "PLAIN") {
                // The client may send its credentials on the AUTH line itself or wait for the
                // empty challenge.
                if (initial.empty()) {
                    reply("334 ");
                    if (!ReadLine(socket, initial)) {
                        return;
                    }
                }
                const std::string plain = SinkDecode(initial);  // authzid \0 user \0 password
                // With \0user\0pw, first is 0 and second is 5, so the login is the 4 bytes from 1
                // and the password starts at 6.
                const size_t first = plain.find('\0');
                const size_t second = plain.find('\0', first + 1);
                if (first == std::string::npos || second == std::string::npos) {
                    reply("535 bad credentials");
                    continue;
                }
                message.login = plain.substr(first + 1, second - first - 1);
                message.password = plain.substr(second + 1);
            } else if (mechanism == "LOGIN") {
                std::string user = initial;
                std::string password;
                if (user.empty()) {
                    reply("334 VXNlcm5hbWU6");
                    if (!ReadLine(socket, user)) {
                        return;
                    }
                }
                reply("334 UGFzc3dvcmQ6");
                if (!ReadLine(socket, password)) {
                    return;
                }
                message.login = SinkDecode(user);
                message.password = SinkDecode(password);
            } else {
                reply("504 unknown mechanism");
                continue;
            }
            reply("235 authenticated");
        } else if (verb == "MAIL") {
            // A new envelope drops the previous mail's receivers and text, but not the login.
            message.from = SinkAddress(argument);
            message.to.clear();
            message.data.clear();
            reply("250 ok");
        } else if (verb == "RCPT") {
            message.to.push_back(SinkAddress(argument));
            reply("250 ok");
        } else if (verb == "DATA") {
            reply("354 go ahead");
            std::string data;
            for (;;) {
                if (!ReadLine(socket, line)) {
                    return;
                }
                if (line == ".") {
                    break;
                }
                // ReadLine took the line end off, so it is put back here. A line sent as "..x" is
                // stored as ".x"; the lone dot has already ended the loop.
                data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
            }
            message.data = data;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_messages.push_back(message);
            }
            reply("250 queued");
        } else if (verb == "RSET") {
            reply("250 ok");
        } else if (verb == "QUIT") {
            reply("221 bye");
            return;
        } else {
            reply("500 unknown command");
        }
    }
}

std::string MailHeader(const std::string& headers, const std::string& name) {
    // The colon is part of the comparison, so looking for "To" does not match a longer name such
    // as "Topic".
    const std::string wanted = SinkUpper(name) + ":";
    std::string value;
    bool inside = false;
    size_t at = 0;
    while (at < headers.size()) {
        size_t end = headers.find('\n', at);
        if (end == std::string::npos) {
            end = headers.size();
        }
        std::string line = headers.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        at = end + 1;
        if (inside) {
            if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
                // A line that starts with a blank or tab continues the value: "Subject: a"
                // followed by " b" gives "a b". The first line that does not ends the search.
                value += line;
                continue;
            }
            break;
        }
        if (SinkUpper(line.substr(0, wanted.size())) == wanted) {
            inside = true;
            value = line.substr(wanted.size());
        }
    }
    const size_t first = value.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : value.substr(first);
}

void SplitMail(const std::string& data, std::string& headers, std::vector<MailPart>& parts) {
    parts.clear();
    const size_t split = data.find("\r\n\r\n");
    headers = data.substr(0, split);
    const std::string body = split == std::string::npos ? std::string() : data.substr(split + 4);
    const std::string type = MailHeader(headers, "Content-Type");
    const size_t b = type.find("boundary=");
    // Without a boundary the mail counts as one piece: parts stays empty and only the headers are
    // returned.
    if (b == std::string::npos) {
        return;
    }
    // Nine is the length of "boundary=". From boundary="ab"; x=1 the cut at the semicolon and the
    // removal of the quotes leave ab, so the marker is --ab.
    std::string boundary = type.substr(b + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    boundary.erase(std::remove(boundary.begin(), boundary.end(), '"'), boundary.end());
    const std::string marker = "--" + boundary;
    size_t at = body.find(marker);
    while (at != std::string::npos) {
        const size_t start = body.find("\r\n", at);
        // The marker followed by two more hyphens closes the last part.
        if (start == std::string::npos || body.compare(at + marker.size(), 2, "--") == 0) {
            break;
        }
        // The line break before a marker belongs to the marker, not to the part's body. The step
        // of 2 at the end of the loop skips it, so at stands on the marker again.
        const size_t next = body.find("\r\n" + marker, start);
        const std::string whole = body.substr(start + 2, (next == std::string::npos ? body.size() : next) - start - 2);
        MailPart part;
        const size_t gap = whole.find("\r\n\r\n");
        part.headers = whole.substr(0, gap);
        part.body = gap == std::string::npos ? std::string() : whole.substr(gap + 4);
        if (SinkUpper(MailHeader(part.headers, "Content-Transfer-Encoding")) == "BASE64") {
            part.body = SinkDecode(part.body);
        }
        parts.push_back(part);
        at = next == std::string::npos ? next : next + 2;
    }
}

}  // namespace kelotest
