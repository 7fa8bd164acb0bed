#include "Zul.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <string>

struct ZUL_DirObj {
    DIR* dir;
    std::string path;
};

extern "C" {

int ZUL_MakeDir(const char* path) {
    if (!path || !*path) {
        return -1;
    }
    return mkdir(path, 0777) == 0 ? 0 : -1;
}

ZUL_DIR ZUL_OpenDir(const char* path) {
    if (!path || !*path) {
        return nullptr;
    }
    DIR* dir = opendir(path);
    if (!dir) {
        return nullptr;
    }
    ZUL_DirObj* obj = new (std::nothrow) ZUL_DirObj;
    if (!obj) {
        closedir(dir);
        return nullptr;
    }
    obj->dir = dir;
    obj->path = path;
    if (obj->path.back() != '/') {
        obj->path += '/';
    }
    return obj;
}

int ZUL_FindFileInDir(ZUL_DIR dir, ZUL_FILEINFO* info) {
    if (!dir || !info) {
        return -1;
    }
    errno = 0;
    const dirent* entry = readdir(dir->dir);
    if (!entry) {
        return -1;
    }
    memset(info, 0, sizeof(*info));
    // The record was zeroed: a name cut to the field keeps its terminator.
    memcpy(info->name, entry->d_name, strnlen(entry->d_name, sizeof(info->name) - 1));
    // lstat, so that a link to a folder is reported as a link and a caller
    // that walks the tree (deleting it, say) does not wander out of it.
    struct stat st;
    const std::string full = dir->path + entry->d_name;
    if (lstat(full.c_str(), &st) == 0) {
        info->isLink = S_ISLNK(st.st_mode) ? 1 : 0;
        info->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
        info->size = static_cast<int64_t>(st.st_size);
        info->createTime = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000;
        struct statx birth;
        if (statx(AT_FDCWD, full.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &birth) == 0 &&
            (birth.stx_mask & STATX_BTIME) != 0) {
            info->createTime = static_cast<int64_t>(birth.stx_btime.tv_sec) * 1000 + birth.stx_btime.tv_nsec / 1000000;
        }
    } else {
        info->isLink = entry->d_type == DT_LNK ? 1 : 0;
        info->isDirectory = entry->d_type == DT_DIR ? 1 : 0;
    }
    return 0;
}

int ZUL_CloseDir(ZUL_DIR dir) {
    if (!dir) {
        return -1;
    }
    const int rc = closedir(dir->dir);
    delete dir;
    return rc == 0 ? 0 : -1;
}

int ZUL_RemoveDir(const char* path) {
    if (!path) {
        return -1;
    }
    return rmdir(path) == 0 ? 0 : -1;
}

int ZUL_GetCurExePath(char* buffer, unsigned int size) {
    if (!buffer || size == 0) {
        return -1;
    }
    const ssize_t n = readlink("/proc/self/exe", buffer, size);
    // A path that fills the whole buffer may have been cut; a cut path is no path.
    if (n <= 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = '\0';
        return -1;
    }
    buffer[n] = '\0';
    return 0;
}

}  // extern "C"
