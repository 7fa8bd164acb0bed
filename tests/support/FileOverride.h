#ifndef KELO_TESTS_SUPPORT_FILEOVERRIDE_H
#define KELO_TESTS_SUPPORT_FILEOVERRIDE_H

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace kelotest {

// Root may read and write any file whatever its mode, through the
// capabilities that pass over file permissions; without them it is held to
// the mode bits as any other user. Capabilities belong to a thread: the
// calling thread loses them, and threads it starts afterwards start without
// them. `forGood` also clears the permitted set, so nothing can take them
// back (for a child process of its own); otherwise only the effective set
// goes, for a thread that ends with the check.
inline bool DropFileOverride(bool forGood) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const __u32 bit = ~(1u << (capability % 32));
        data[capability / 32].effective &= bit;
        if (forGood) {
            data[capability / 32].permitted &= bit;
            data[capability / 32].inheritable &= bit;
        }
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace kelotest

#endif
