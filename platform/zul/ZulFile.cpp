/*
 * Wraps POSIX file calls behind a C interface in which failures return -1 and a file is a plain
 * descriptor that the caller must close. Reads and writes loop over interrupted and partial
 * transfers, so one call moves the whole block unless an error or the end of the file stops it.
 * Copying either creates a new target or replaces an old one through a temporary file.
 */
#include "Zul.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// Append counts as writing, so read with append gives O_RDWR and O_APPEND. Flags that ask for no
// access at all, such as create alone, give -1.
int ZulFileOpenMode(unsigned int flags) {
    const bool read = (flags & ZUL_FILE_READ) != 0;
    const bool write = (flags & (ZUL_FILE_WRITE | ZUL_FILE_APPEND)) != 0;
    int mode = 0;
    if (read && write) {
        mode = O_RDWR;
    } else if (write) {
        mode = O_WRONLY;
    } else if (read) {
        mode = O_RDONLY;
    } else {
        return -1;
    }
    if (flags & ZUL_FILE_CREATE) {
        mode |= O_CREAT;
    }
    // Truncation is dropped for read-only opens, where POSIX leaves the effect of O_TRUNC
    // undefined.
    if (write && (flags & ZUL_FILE_TRUNCATE)) {
        mode |= O_TRUNC;
    }
    if (flags & ZUL_FILE_APPEND) {
        mode |= O_APPEND;
    }
    return mode | O_CLOEXEC;
}

bool ZulFileWriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// On failure the target may hold part of the content; both paths of ZUL_CopyFile then unlink it.
bool ZulFileCopyContent(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(from, buffer, sizeof(buffer));
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (!ZulFileWriteAll(to, buffer, static_cast<size_t>(n))) {
            return false;
        }
    }
}

}  // namespace

extern "C" {

int ZUL_OpenFile(const char* path, unsigned int flags, unsigned int attributes) {
    if (!path) {
        return -1;
    }
    const int mode = ZulFileOpenMode(flags);
    if (mode < 0) {
        return -1;
    }
    int fd;
    do {
        fd = open(path, mode, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? -1 : fd;
}

int ZUL_WriteFile(int file, const void* data, unsigned int size, unsigned int* done) {
    if (done) {
        *done = 0;
    }
    if (file < 0 || (!data && size > 0)) {
        return -1;
    }
    const char* bytes = static_cast<const char*>(data);
    unsigned int written = 0;
    while (written < size) {
        const ssize_t n = write(file, bytes + written, size - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Leaves the loop and does not return, so that done still reports the bytes written
            // before the error.
            break;
        }
        written += static_cast<unsigned int>(n);
    }
    if (done) {
        *done = written;
    }
    return written == size ? 0 : -1;
}

int ZUL_ReadFile(int file, void* data, unsigned int size, unsigned int* done) {
    if (done) {
        *done = 0;
    }
    if (file < 0 || (!data && size > 0)) {
        return -1;
    }
    char* bytes = static_cast<char*>(data);
    unsigned int got = 0;
    while (got < size) {
        const ssize_t n = read(file, bytes + got, size - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (done) {
                *done = got;
            }
            return -1;
        }
        // The end of the file is no error: asking for 100 bytes with 30 left returns 0 and sets
        // done to 30, so callers must look at done.
        if (n == 0) {
            break;
        }
        got += static_cast<unsigned int>(n);
    }
    if (done) {
        *done = got;
    }
    return 0;
}

int64_t ZUL_FileSeek(int file, int64_t offset, int whence) {
    int how;
    switch (whence) {
        case ZUL_SEEK_SET:
            how = SEEK_SET;
            break;
        case ZUL_SEEK_CUR:
            how = SEEK_CUR;
            break;
        case ZUL_SEEK_END:
            how = SEEK_END;
            break;
        default:
            return -1;
    }
    const off_t pos = lseek(file, static_cast<off_t>(offset), how);
    return pos < 0 ? -1 : static_cast<int64_t>(pos);
}

int ZUL_CloseFile(int file) {
    if (file < 0) {
        return -1;
    }
    // Not retried on failure: Linux releases the descriptor even then, and a second close could
    // hit one that another thread has just opened.
    return close(file) == 0 ? 0 : -1;
}

int ZUL_DeleteFile(const char* path) {
    if (!path) {
        return -1;
    }
    return unlink(path) == 0 ? 0 : -1;
}

int ZUL_CopyFile(const char* source, const char* target, int failIfExists) {
    if (!source || !target) {
        return -1;
    }
    const int from = open(source, O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        return -1;
    }
    struct stat sourceInfo;
    // Checks the opened descriptor, so the file tested is the one copied; a folder can be opened
    // for reading and is turned away here.
    if (fstat(from, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        close(from);
        return -1;
    }
    const mode_t mode = sourceInfo.st_mode & 0777;

    if (failIfExists) {
        // O_EXCL makes the test for an existing target and its creation one step. It also means
        // that the unlink below removes only a file made by this call.
        const int to = open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (to < 0) {
            close(from);
            return -1;
        }
        const bool ok = ZulFileCopyContent(from, to);
        const bool closed = close(to) == 0;
        close(from);
        if (!ok || !closed) {
            unlink(target);
            return -1;
        }
        return 0;
    }

    // Copying a file onto itself would empty it before reading it.
    struct stat targetInfo;
    // Comparing device and inode also catches the same file reached through a hard link, a
    // symbolic link or another spelling of the path.
    if (stat(target, &targetInfo) == 0 && targetInfo.st_dev == sourceInfo.st_dev &&
        targetInfo.st_ino == sourceInfo.st_ino) {
        close(from);
        return -1;
    }
    // The copy lands beside the target and replaces it in one step, so a copy
    // that fails half-way (disk full) leaves the old target whole; databases
    // are replaced this way.
    std::string temp = std::string(target) + ".zulcopy-XXXXXX";
    // Replaces the X's in temp with the name it created. Being in the target's folder keeps both
    // on one file system, which rename needs.
    const int to = mkostemp(&temp[0], O_CLOEXEC);
    if (to < 0) {
        close(from);
        return -1;
    }
    // fsync comes before the rename, so that after a crash the target's name does not lead to
    // content that never reached the disk. fchmod is needed because mkostemp creates the file for
    // its owner only.
    bool ok = fchmod(to, mode) == 0 && ZulFileCopyContent(from, to) && fsync(to) == 0;
    // close stands first so that it runs even when ok is already false.
    ok = (close(to) == 0) && ok;
    close(from);
    if (!ok || rename(temp.c_str(), target) != 0) {
        unlink(temp.c_str());
        return -1;
    }
    return 0;
}

int ZUL_AccessFile(const char* path, int mode) {
    if (!path) {
        return -1;
    }
    // F_OK is 0, so mode 0 asks only whether the path exists; 2 adds writing, 4 adds reading and 6
    // requires both.
    int how = F_OK;
    if (mode & 2) {
        how |= W_OK;
    }
    if (mode & 4) {
        how |= R_OK;
    }
    return access(path, how) == 0 ? 0 : -1;
}

}  // extern "C"
