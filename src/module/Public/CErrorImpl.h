#ifndef KELO_MODULE_PUBLIC_CERRORIMPL_H
#define KELO_MODULE_PUBLIC_CERRORIMPL_H

namespace Kelo7310 {

class CError;

// A receiver of the errors that a thread of the core could not handle
// (registered with CErrorImplMgr). Receive runs on the failing thread with the
// registry locked, so a receiver only records the error and hands the
// reaction to its own thread.
class CErrorImpl {
public:
    // True when the receiver has dealt with the error.
    virtual bool Receive(const CError* error) = 0;

protected:
    // Receivers are never owned or deleted through this interface.
    CErrorImpl() = default;
    CErrorImpl(const CErrorImpl&) = default;
    CErrorImpl& operator=(const CErrorImpl&) = default;
    ~CErrorImpl() = default;
};

}  // namespace Kelo7310

#endif
