#include "BusinessRelated/PostrelMail.h"

#include "Public/ClientConfigMgr.h"
#include "Postrel.h"
#include "Public/CSingleton.h"

#include <QTextCodec>

#include <openssl/crypto.h>

#include <cstring>

namespace {

// Copies a text into an address field with its terminator. A longer text
// is refused rather than cut: a cut address could reach someone else.
template <size_t N>
bool PostrelFill(char (&field)[N], const std::string& text) {
    if (text.size() >= N || text.find('\0') != std::string::npos) {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

// The password is copied only for the send call; the copy is wiped after.
class PostrelSecret {
public:
    explicit PostrelSecret(std::string text) : m_text(std::move(text)) {}
    ~PostrelSecret() {
        if (!m_text.empty()) {
            OPENSSL_cleanse(&m_text[0], m_text.size());
        }
    }
    PostrelSecret(const PostrelSecret&) = delete;
    PostrelSecret& operator=(const PostrelSecret&) = delete;
    const char* c_str() const { return m_text.c_str(); }

private:
    std::string m_text;
};

// Subject and body are written in the client's locale codec; the message
// names that codec, so that a reader decodes them as they were written.
QByteArray PostrelCharset() {
    QTextCodec* codec = Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetLocaleCodec();
    if (codec == nullptr) {
        codec = QTextCodec::codecForLocale();
    }
    return codec != nullptr ? codec->name() : QByteArray("gb2312");
}

PostrelMailStep PostrelRun(tagPostrelMail& mail, const tagPostrelAccount& account, const QByteArray& subject,
                           const QByteArray& body, const std::vector<QByteArray>& files, bool alwaysAttach) {
    tagPostrelSender sender;
    tagPostrelReceiver receiver;
    std::memset(&sender, 0, sizeof(sender));
    std::memset(&receiver, 0, sizeof(receiver));
    if (!PostrelFill(sender.szUserName, account.userName) || !PostrelFill(sender.szAddress, account.from) ||
        !PostrelFill(sender.szDisplayName, account.from) || !PostrelFill(receiver.szAddress, account.to) ||
        !PostrelFill(receiver.szDisplayName, account.to)) {
        return PostrelMailStep::Construct;
    }
    if (construct_mail(&mail, &sender, &receiver, 1, subject.constData(), "3", body.constData(),
                       PostrelCharset().constData(), POSTREL_BODY_PLAIN) < 0) {
        return PostrelMailStep::Construct;
    }
    std::vector<const char*> paths;
    for (const QByteArray& file : files) {
        paths.push_back(file.constData());
    }
    if (alwaysAttach || !paths.empty()) {
        // Two empty names stand in when there is nothing to attach.
        const char* const none[] = {"", ""};
        if (add_local_file(&mail, paths.empty() ? none : paths.data(), static_cast<int>(paths.size())) < 0) {
            return PostrelMailStep::Attach;
        }
    }
    const PostrelSecret password(account.password);
    const auto send = account.ssl ? send_mail_SSL : send_mail;
    // Any negative result is a failure, not only -1.
    if (send(account.server.c_str(), account.port, sender.szAddress, password.c_str(), &mail) < 0) {
        return PostrelMailStep::Send;
    }
    return PostrelMailStep::Sent;
}

}  // namespace

PostrelMailStep SendPostrelMail(const tagPostrelAccount& account, const QByteArray& subject, const QByteArray& body,
                                const std::vector<QByteArray>& files, bool alwaysAttach) {
    tagPostrelMail mail;
    std::memset(&mail, 0, sizeof(mail));
    const PostrelMailStep step = PostrelRun(mail, account, subject, body, files, alwaysAttach);
    release_attachment(&mail);
    return step;
}
