#include "Postrel.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "CSimWorld.h"

namespace {

// What one construct_mail started; the mail object holds its address.
struct PostrelMessage {
    std::string userName;
    std::string from;
    std::string fromDisplay;
    std::vector<std::pair<std::string, std::string>> to;  // address, display name
    std::string subject;
    std::string priority;
    std::string body;
    std::string charset;
    int format = POSTREL_BODY_PLAIN;
    std::vector<std::string> files;
};

// Only addresses this library handed out are ever followed or freed: a mail
// object the caller did not zero-fill must not become a wild pointer.
std::mutex g_postrelMutex;
std::set<PostrelMessage*> g_postrelLive;

PostrelMessage* PostrelMessageOf(const tagPostrelMail* mail) {
    if (mail == nullptr) {
        return nullptr;
    }
    PostrelMessage* message = nullptr;
    std::memcpy(&message, mail->byOpaque, sizeof(message));
    std::lock_guard<std::mutex> lock(g_postrelMutex);
    return g_postrelLive.count(message) != 0 ? message : nullptr;
}

bool PostrelMailIsZero(const tagPostrelMail* mail) {
    return std::all_of(std::begin(mail->byOpaque), std::end(mail->byOpaque), [](uint8_t b) { return b == 0; });
}

int PostrelFinish(const char* function, const std::string& detail, int result) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = function;
    record.detail = detail;
    record.ok = result == 0;
    record.error = result == 0 ? 0 : 1;
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);
    return result;
}

bool PostrelInjectedFailure(const char* function) {
    return kelosim::CSimWorld::Instance().Faults().TakeFailure(function) != 0;
}

// A field read only within its width: a missing terminator is refused
// rather than read past.
bool PostrelField(const char (&field)[POSTREL_TEXT_LEN], std::string* text) {
    const void* end = std::memchr(field, '\0', POSTREL_TEXT_LEN);
    if (end == nullptr) {
        return false;
    }
    text->assign(field, static_cast<const char*>(end) - field);
    return true;
}

// Addresses go into SMTP commands and header lines: anything that could end
// a line or close the angle brackets would let the text add its own.
bool PostrelAddressIsSafe(const std::string& address) {
    return !address.empty() && std::none_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '<' || c == '>';
    });
}

std::string PostrelBase64(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// A header text as it stands when it is plain printable ASCII, otherwise
// as one encoded word in the message's character set.
std::string PostrelHeaderText(const std::string& text, const std::string& charset) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
    if (plain && text.find("=?") == std::string::npos) {
        return text;
    }
    return "=?" + charset + "?B?" + PostrelBase64(text) + "?=";
}

std::string PostrelMailbox(const std::string& display, const std::string& address, const std::string& charset) {
    if (display.empty() || display == address) {
        return "<" + address + ">";
    }
    return "\"" + PostrelHeaderText(display, charset) + "\" <" + address + ">";
}

std::string PostrelDateHeader() {
    const std::time_t now = static_cast<std::time_t>(kelosim::CSimWorld::Instance().Clock().Now() / 1000);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof(text), "Date: %a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

bool PostrelReadableFile(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

std::string PostrelRecipients(const PostrelMessage& message) {
    std::string text;
    for (const auto& to : message.to) {
        text += (text.empty() ? "" : ",") + to.first;
    }
    return text;
}

void PostrelGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns what one transfer needs; freed in the reverse order of making.
class PostrelTransfer {
public:
    PostrelTransfer() : m_curl(curl_easy_init()) {}
    ~PostrelTransfer() {
        if (m_mime != nullptr) {
            curl_mime_free(m_mime);
        }
        curl_slist_free_all(m_headers);
        curl_slist_free_all(m_recipients);
        if (m_curl != nullptr) {
            curl_easy_cleanup(m_curl);
        }
    }
    PostrelTransfer(const PostrelTransfer&) = delete;
    PostrelTransfer& operator=(const PostrelTransfer&) = delete;

    bool Send(const std::string& url, bool tlsRequired, const std::string& envelopeFrom, const std::string& login,
              const char* password, const PostrelMessage& message) {
        if (m_curl == nullptr || !BuildMessage(message)) {
            return false;
        }
        for (const auto& to : message.to) {
            m_recipients = curl_slist_append(m_recipients, ("<" + to.first + ">").c_str());
        }
        const std::string mailFrom = "<" + envelopeFrom + ">";
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_curl, CURLOPT_USE_SSL, static_cast<long>(tlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        curl_easy_setopt(m_curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
        curl_easy_setopt(m_curl, CURLOPT_MAIL_RCPT, m_recipients);
        if (password != nullptr && *password != '\0') {
            curl_easy_setopt(m_curl, CURLOPT_USERNAME, login.c_str());
            curl_easy_setopt(m_curl, CURLOPT_PASSWORD, password);
        }
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, m_mime);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 30L);
        // A server that stops answering must not hold the caller for ever.
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, 60L);
        const CURLcode result = curl_easy_perform(m_curl);
        // The handle copied the password; it goes with the handle, and the
        // option is cleared so no later reuse could send it again.
        curl_easy_setopt(m_curl, CURLOPT_PASSWORD, nullptr);
        return result == CURLE_OK;
    }

private:
    bool BuildMessage(const PostrelMessage& message) {
        m_headers = curl_slist_append(m_headers, PostrelDateHeader().c_str());
        const std::string from = "From: " + PostrelMailbox(message.fromDisplay, message.from, message.charset);
        m_headers = curl_slist_append(m_headers, from.c_str());
        std::string to = "To: ";
        for (size_t i = 0; i < message.to.size(); ++i) {
            to += (i == 0 ? "" : ", ") + PostrelMailbox(message.to[i].second, message.to[i].first, message.charset);
        }
        m_headers = curl_slist_append(m_headers, to.c_str());
        m_headers =
            curl_slist_append(m_headers, ("Subject: " + PostrelHeaderText(message.subject, message.charset)).c_str());
        if (!message.priority.empty()) {
            m_headers = curl_slist_append(m_headers, ("X-Priority: " + message.priority).c_str());
        }
        m_mime = curl_mime_init(m_curl);
        if (m_mime == nullptr) {
            return false;
        }
        curl_mimepart* text = curl_mime_addpart(m_mime);
        const std::string type = std::string(message.format == POSTREL_BODY_HTML ? "text/html" : "text/plain") +
                                 "; charset=" + message.charset;
        if (curl_mime_data(text, message.body.data(), message.body.size()) != CURLE_OK ||
            curl_mime_type(text, type.c_str()) != CURLE_OK || curl_mime_encoder(text, "base64") != CURLE_OK) {
            return false;
        }
        for (const std::string& path : message.files) {
            curl_mimepart* file = curl_mime_addpart(m_mime);
            if (curl_mime_filedata(file, path.c_str()) != CURLE_OK ||
                curl_mime_type(file, "application/octet-stream") != CURLE_OK ||
                curl_mime_encoder(file, "base64") != CURLE_OK) {
                return false;
            }
        }
        return true;
    }

    CURL* m_curl;
    curl_mime* m_mime = nullptr;
    curl_slist* m_headers = nullptr;
    curl_slist* m_recipients = nullptr;
};

int PostrelSend(const char* function, bool tlsRequired, const char* server, unsigned short port, const char* from,
                const char* password, tagPostrelMail* mail) {
    PostrelMessage* message = PostrelMessageOf(mail);
    const std::string serverText = server != nullptr ? server : "";
    const std::string fromText = from != nullptr ? from : "";
    std::string detail = "server=" + serverText + ":" + std::to_string(port) + " from=" + fromText;
    if (message != nullptr) {
        detail += " to=" + PostrelRecipients(*message) + " attachments=" + std::to_string(message->files.size());
    }
    if (PostrelInjectedFailure(function)) {
        return PostrelFinish(function, detail, -1);
    }
    if (message == nullptr || serverText.empty() || port == 0 || !PostrelAddressIsSafe(fromText) ||
        serverText.find_first_of("/@?# \r\n") != std::string::npos) {
        return PostrelFinish(function, detail, -1);
    }
    PostrelGlobalInit();
    const std::string host = serverText.find(':') != std::string::npos ? "[" + serverText + "]" : serverText;
    const std::string url = std::string(tlsRequired ? "smtps://" : "smtp://") + host + ":" + std::to_string(port);
    const std::string login = message->userName.empty() ? fromText : message->userName;
    PostrelTransfer transfer;
    const bool sent = transfer.Send(url, tlsRequired, fromText, login, password, *message);
    return PostrelFinish(function, detail, sent ? 0 : -1);
}

}  // namespace

extern "C" {

int construct_mail(tagPostrelMail* pMail, const tagPostrelSender* pFrom, const tagPostrelReceiver* pTo, int nToCount,
                   const char* szSubject, const char* szPriority, const char* szBody, const char* szCharset,
                   int nBodyFormat) {
    PostrelMessage message;
    bool valid = pMail != nullptr && pFrom != nullptr && pTo != nullptr && nToCount > 0 && szSubject != nullptr &&
                 szBody != nullptr && szCharset != nullptr && *szCharset != '\0' &&
                 (nBodyFormat == POSTREL_BODY_PLAIN || nBodyFormat == POSTREL_BODY_HTML);
    valid = valid && PostrelField(pFrom->szUserName, &message.userName) &&
            PostrelField(pFrom->szAddress, &message.from) && PostrelField(pFrom->szDisplayName, &message.fromDisplay) &&
            PostrelAddressIsSafe(message.from);
    for (int i = 0; valid && i < nToCount; ++i) {
        std::string name;
        std::string address;
        std::string display;
        valid = PostrelField(pTo[i].szName, &name) && PostrelField(pTo[i].szAddress, &address) &&
                PostrelField(pTo[i].szDisplayName, &display) && PostrelAddressIsSafe(address);
        message.to.emplace_back(address, display);
    }
    std::string detail = "from=" + message.from + " to=" + PostrelRecipients(message);
    if (PostrelInjectedFailure("construct_mail")) {
        return PostrelFinish("construct_mail", detail, -1);
    }
    valid = valid && PostrelMailIsZero(pMail);
    const std::string priority = szPriority != nullptr ? szPriority : "";
    valid = valid && (priority.empty() || (priority.size() == 1 && priority[0] >= '1' && priority[0] <= '5'));
    valid = valid && std::string(szCharset).find_first_of(" ;\"\r\n") == std::string::npos;
    if (!valid) {
        return PostrelFinish("construct_mail", detail, -1);
    }
    message.subject = szSubject;
    message.priority = priority;
    message.body = szBody;
    message.charset = szCharset;
    message.format = nBodyFormat;
    auto* kept = new PostrelMessage(std::move(message));
    {
        std::lock_guard<std::mutex> lock(g_postrelMutex);
        g_postrelLive.insert(kept);
    }
    std::memcpy(pMail->byOpaque, &kept, sizeof(kept));
    return PostrelFinish("construct_mail", detail, 0);
}

int add_local_file(tagPostrelMail* pMail, const char* const* ppszFiles, int nCount) {
    const std::string detail = "attachments=" + std::to_string(nCount);
    if (PostrelInjectedFailure("add_local_file")) {
        return PostrelFinish("add_local_file", detail, -1);
    }
    PostrelMessage* message = PostrelMessageOf(pMail);
    if (message == nullptr || ppszFiles == nullptr || nCount < 0) {
        return PostrelFinish("add_local_file", detail, -1);
    }
    std::vector<std::string> files;
    for (int i = 0; i < nCount; ++i) {
        if (ppszFiles[i] == nullptr || !PostrelReadableFile(ppszFiles[i])) {
            return PostrelFinish("add_local_file", detail, -1);
        }
        files.emplace_back(ppszFiles[i]);
    }
    message->files.insert(message->files.end(), files.begin(), files.end());
    return PostrelFinish("add_local_file", detail, 0);
}

int send_mail(const char* szServer, unsigned short wPort, const char* szFrom, const char* szPassword,
              tagPostrelMail* pMail) {
    return PostrelSend("send_mail", false, szServer, wPort, szFrom, szPassword, pMail);
}

int send_mail_SSL(const char* szServer, unsigned short wPort, const char* szFrom, const char* szPassword,
                  tagPostrelMail* pMail) {
    return PostrelSend("send_mail_SSL", true, szServer, wPort, szFrom, szPassword, pMail);
}

int release_attachment(tagPostrelMail* pMail) {
    const bool injected = PostrelInjectedFailure("release_attachment");
    PostrelMessage* message = PostrelMessageOf(pMail);
    if (message != nullptr) {
        {
            std::lock_guard<std::mutex> lock(g_postrelMutex);
            g_postrelLive.erase(message);
        }
        delete message;
    }
    if (pMail != nullptr) {
        std::memset(pMail->byOpaque, 0, sizeof(pMail->byOpaque));
    }
    return PostrelFinish("release_attachment", "", injected || pMail == nullptr ? -1 : 0);
}

}  // extern "C"
