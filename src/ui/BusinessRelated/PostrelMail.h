#ifndef KELO_UI_BUSINESSRELATED_POSTRELMAIL_H
#define KELO_UI_BUSINESSRELATED_POSTRELMAIL_H

#include <QByteArray>

#include <string>
#include <vector>

// One message through the mail library, with 8-bit texts in the client's
// locale codec: the address records, then construct_mail, add_local_file,
// send_mail or send_mail_SSL and release_attachment, in that order. The
// alarm e-mails and the options' test both send this way and report the
// step that failed with their own codes.
struct tagPostrelAccount {
    std::string server;
    unsigned short port = 0;
    std::string userName;
    std::string password;
    std::string from;
    std::string to;
    bool ssl = false;
};

enum class PostrelMailStep { Sent, Construct, Attach, Send };

// `alwaysAttach` calls add_local_file also without files (count 0). The
// mail object is released once, whatever failed; the password's copy is
// wiped afterwards. A text that does not fit its 64-byte address field is
// refused as a construct failure, never cut.
PostrelMailStep SendPostrelMail(const tagPostrelAccount& account, const QByteArray& subject, const QByteArray& body,
                                const std::vector<QByteArray>& files, bool alwaysAttach);

#endif
