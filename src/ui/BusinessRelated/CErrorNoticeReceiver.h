#ifndef KELO_UI_CERRORNOTICERECEIVER_H
#define KELO_UI_CERRORNOTICERECEIVER_H

#include <QString>

#include "Public/CErrorImpl.h"

namespace Kelo7310 {
class CError;
}

// Takes the core's notices off the error registry: errors that tell the
// operator something to do (stored passwords this computer's key cannot
// reveal) without being fatal. Each becomes a toast and an event row of the
// notification service; every other error is left to the receivers that
// end the program. Receive runs on the reporting thread with the registry
// locked, and the service only queues its work, so it is safe there.
class CErrorNoticeReceiver : public Kelo7310::CErrorImpl {
public:
    // Registers with the core's error registry for its whole life.
    CErrorNoticeReceiver();
    ~CErrorNoticeReceiver();
    CErrorNoticeReceiver(const CErrorNoticeReceiver&) = delete;
    CErrorNoticeReceiver& operator=(const CErrorNoticeReceiver&) = delete;

    // True for a notice (taken, also when no service runs to show it).
    bool Receive(const Kelo7310::CError* error) override;

    // The user's text of a notice, empty for any other error.
    static QString NoticeText(const Kelo7310::CError& error);
};

#endif
