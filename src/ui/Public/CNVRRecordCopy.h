#ifndef KELO_UI_CNVRRECORDCOPY_H
#define KELO_UI_CNVRRECORDCOPY_H

#include <cstring>
#include <type_traits>

// One configuration record of a device as a settings window keeps it (the
// storage server window and the camera settings view): the working copy the
// pages edit and the device copy the device is known to hold. Both start
// zeroed. `read` tells whether the record ever came from the device: a zero
// record that was never read must not be written back, or one edit would
// wipe everything else in it.
template <class T>
class CNVRRecordCopy {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain SDK blocks");

public:
    CNVRRecordCopy() { Reset(); }

    void Reset() {
        std::memset(&working, 0, sizeof(T));
        std::memset(&device, 0, sizeof(T));
        read = false;
    }
    // After a read into the working copy or a successful write of it.
    void Commit() { std::memcpy(&device, &working, sizeof(T)); }
    bool Changed() const { return std::memcmp(&working, &device, sizeof(T)) != 0; }
    // What a write step asks: a record that was read and differs.
    bool NeedsWrite() const { return read && Changed(); }

    T working;
    T device;
    bool read = false;
};

#endif
