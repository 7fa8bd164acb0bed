#ifndef YK_CONFIG_PAGEKIT_MESSAGE_CERRORINFOMGR_H
#define YK_CONFIG_PAGEKIT_MESSAGE_CERRORINFOMGR_H

#include <QObject>
#include <QString>

namespace YKConfig {

// The library's texts for an error pair (source kind, code), as the operator
// and the host program read them: "Error code is <module>[<code>]." and, when
// the source has a message for the code, the message in parentheses. Code 0
// is no error and has no text. Stateless; any thread.
class CErrorInfoMgr : public QObject {
    Q_OBJECT

public:
    explicit CErrorInfoMgr(QObject* parent = nullptr);

    // The text of the calling thread's last error: a failure is described on
    // the thread where it happened.
    static QString GetErrorInfo();
    static QString GetErrorInfoByCode(int kind, int code);

    static QString GetOstrelleErrorInfo(int code);
    static QString GetXRNetSDKErrorInfo(int code);
    // Sources whose messages the library does not carry.
    static QString GetQuilfileErrorInfo(int code);
    static QString GetSMSErrorInfo(int code);
    static QString GetStovane(int code);
    static QString GetKelo7310ErrorInfo(int code);
};

}  // namespace YKConfig

#endif
