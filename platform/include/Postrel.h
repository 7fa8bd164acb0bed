/*
 * Postrel: the mail library. Builds one message (a text body and file
 * attachments) in a mail object the caller provides, hands it to an SMTP
 * server and frees what it attached.
 *
 * One send is: construct_mail, add_local_file (only with files), send_mail
 * or send_mail_SSL, release_attachment. The caller zero-fills the mail
 * object first and keeps it until release_attachment has run; the library
 * keeps its own state behind it. Every call returns 0 or -1.
 */
#ifndef POSTREL_H
#define POSTREL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define POSTREL_API __attribute__((visibility("default")))
#else
#define POSTREL_API
#endif

#define POSTREL_TEXT_LEN 64

/* The sender: the SMTP account's user name (empty: the address logs in),
 * the address and the name shown in the From line. Every field is
 * zero-terminated within its 64 bytes. */
#pragma pack(push, 1)
typedef struct tagPostrelSender {
    char szUserName[POSTREL_TEXT_LEN];
    char szAddress[POSTREL_TEXT_LEN];
    char szDisplayName[POSTREL_TEXT_LEN];
} tagPostrelSender;

/* A receiver: a name (unused by the library), the address and the name
 * shown in the To line. */
typedef struct tagPostrelReceiver {
    char szName[POSTREL_TEXT_LEN];
    char szAddress[POSTREL_TEXT_LEN];
    char szDisplayName[POSTREL_TEXT_LEN];
} tagPostrelReceiver;

/* Opaque to the caller; 512 bytes, zero-filled before construct_mail. */
typedef struct tagPostrelMail {
    uint8_t byOpaque[512];
} tagPostrelMail;
#pragma pack(pop)

/* Body formats of construct_mail. */
#define POSTREL_BODY_PLAIN 1
#define POSTREL_BODY_HTML 2

/* Starts the message. szPriority is the X-Priority value ("1" highest to
 * "5" lowest, "3" normal); subject and body are texts in szCharset. Fails
 * on a mail object already in use, no receiver, an empty address or a
 * field without its terminator. */
POSTREL_API int construct_mail(tagPostrelMail* pMail, const tagPostrelSender* pFrom, const tagPostrelReceiver* pTo,
                               int nToCount, const char* szSubject, const char* szPriority, const char* szBody,
                               const char* szCharset, int nBodyFormat);

/* Attaches the files by path, each under its own file name; fails, and
 * attaches none of them, when one cannot be read. */
POSTREL_API int add_local_file(tagPostrelMail* pMail, const char* const* ppszFiles, int nCount);

/* Sends the message: send_mail over SMTP (STARTTLS when the server offers
 * it), send_mail_SSL over SMTPS with TLS required. The account's user name
 * (or the sender address) logs in with the password when the password is
 * not empty; szFrom is the envelope sender. The password is used for the
 * exchange only, never kept or logged. */
POSTREL_API int send_mail(const char* szServer, unsigned short wPort, const char* szFrom, const char* szPassword,
                          tagPostrelMail* pMail);
POSTREL_API int send_mail_SSL(const char* szServer, unsigned short wPort, const char* szFrom, const char* szPassword,
                              tagPostrelMail* pMail);

/* Frees the message and its attachments; the object is zero afterwards and
 * may start another message. Harmless on a zero-filled object. */
POSTREL_API int release_attachment(tagPostrelMail* pMail);

#ifdef __cplusplus
}

static_assert(sizeof(tagPostrelSender) == 192, "tagPostrelSender is 192 bytes");
static_assert(sizeof(tagPostrelReceiver) == 192, "tagPostrelReceiver is 192 bytes");
static_assert(offsetof(tagPostrelSender, szAddress) == 64, "the sender's address at 64");
static_assert(offsetof(tagPostrelSender, szDisplayName) == 128, "the sender's display name at 128");
static_assert(offsetof(tagPostrelReceiver, szAddress) == 64, "the receiver's address at 64");
static_assert(offsetof(tagPostrelReceiver, szDisplayName) == 128, "the receiver's display name at 128");
static_assert(sizeof(tagPostrelMail) == 512, "tagPostrelMail is 512 bytes");
#endif

#endif /* POSTREL_H */
