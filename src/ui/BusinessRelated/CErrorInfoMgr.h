#ifndef KELO_UI_CERRORINFOMGR_H
#define KELO_UI_CERRORINFOMGR_H

#include <QString>

// Turns an error kind and code into the text the user sees: "Error code is N."
// followed by the meaning from the table of the component that reported it.
// Stateless and reentrant; the one instance is CSingleton<CErrorInfoMgr>.
class CErrorInfoMgr {
public:
    // kind: (main module << 16) | source, as the core composes it.
    QString GetErrorInfo(unsigned int kind, unsigned int code) const;
    // The user-interface table alone, without the code; empty when unknown.
    QString GetUiErrorInfo(unsigned int code) const;

    // One per table; empty for a code the table lacks. The tables of the
    // closed libraries and of the stream media server wrap their text in
    // parentheses.
    QString GetDatabaseErrorInfo(unsigned int code) const;
    QString GetInfoMgrErrorInfo(unsigned int code) const;
    QString GetPlaybackErrorInfo(unsigned int code) const;
    QString GetEmailErrorInfo(unsigned int code) const;
    QString GetPreviewErrorInfo(unsigned int code) const;
    QString GetXRNetSDKErrorInfo(unsigned int code) const;
    QString GetQuilfileErrorInfo(unsigned int code) const;
    QString GetSMSErrorInfo(unsigned int code) const;
    // The local storage library reports negative numbers in the same 32 bits.
    QString GetStovane(unsigned int code) const;
};

#endif
