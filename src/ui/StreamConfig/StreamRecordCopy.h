#ifndef KELO_UI_STREAMCONFIG_STREAMRECORDCOPY_H
#define KELO_UI_STREAMCONFIG_STREAMRECORDCOPY_H

#include <cstring>

#include "Public/CNVRRecordCopy.h"

// A record of the camera settings view: the working copy the page edits,
// the device copy an edit is measured against (the change check compares
// the two) and the camera's own bytes. A page shows a record through its
// lists and fields, which cannot hold every value a camera may send; what
// the page takes back from an untouched form is its baseline, not an edit,
// so a record nobody changed goes back to the camera as the camera sent
// it.
template <class T>
class StreamRecordCopy : public CNVRRecordCopy<T> {
    using Base = CNVRRecordCopy<T>;

public:
    StreamRecordCopy() { Reset(); }

    void Reset() {
        Base::Reset();
        std::memset(&camera, 0, sizeof(T));
    }

    // After a read into the working copy: `ok` is the read's outcome, which
    // the read gave by the whole-record rule (a record the camera answered
    // in part is a failed read). A failed read puts every copy back to zero
    // so nothing takes it for the camera's settings.
    bool TakeRead(bool ok) {
        this->read = ok;
        if (!this->read) {
            Reset();
            return false;
        }
        std::memcpy(&camera, &this->working, sizeof(T));
        std::memcpy(&this->device, &this->working, sizeof(T));
        return true;
    }
    // After a read that a page takes in without TakeRead, or a successful
    // write of what Outgoing() gave: an edit that reached the camera is the
    // camera's now.
    void Commit() {
        if (Base::Changed()) {
            std::memcpy(&camera, &this->working, sizeof(T));
        }
        Base::Commit();
    }
    // The working copy as the untouched form gives it becomes what an edit
    // is measured against; the camera's bytes stay.
    void Settle() {
        if (this->read) {
            std::memcpy(&this->device, &this->working, sizeof(T));
        }
    }
    // What a save sends: the edit, or the camera's own bytes when nothing
    // was changed.
    const T& Outgoing() const { return Base::Changed() ? this->working : camera; }

    T camera;
};

#endif
