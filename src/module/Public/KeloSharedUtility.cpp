#include "Public/KeloSharedUtility.h"

#include <cstring>
#include <string>

#include <sys/stat.h>

#include "Zul.h"

namespace KELO_CORE_NS {

namespace {

bool SharedUtilityIsSeparator(char c) { return c == '/' || c == '\\'; }

bool SharedUtilityIsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void MakeFullPathDir(const char* path) {
    if (!path) {
        return;
    }
    // Prefixes are built as strings, so a path of any length is handed to
    // the runtime whole; one the system refuses as too long just fails.
    const std::string text(path);
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (SharedUtilityIsSeparator(text[i])) {
            ZUL_MakeDir(text.substr(0, i).c_str());
        }
    }
}

bool DeleteDir(const char* path) {
    if (!path) {
        return false;
    }
    struct stat status;
    if (::lstat(path, &status) == 0 && S_ISLNK(status.st_mode)) {
        // Opening a link to a folder would walk the folder it points to and
        // empty a tree outside the one we were given: drop the link only.
        return ZUL_DeleteFile(path) == 0;
    }
    ZUL_DIR dir = ZUL_OpenDir(path);
    if (!dir) {
        return ZUL_DeleteFile(path) == 0;
    }
    ZUL_FILEINFO info;
    std::memset(&info, 0, sizeof(info));
    while (ZUL_FindFileInDir(dir, &info) == 0) {
        info.name[sizeof(info.name) - 1] = '\0';
        if (std::strcmp(info.name, ".") == 0 || std::strcmp(info.name, "..") == 0) {
            continue;
        }
        const std::string child = std::string(path) + "/" + info.name;
        const bool removed = info.isLink ? ZUL_DeleteFile(child.c_str()) == 0 : DeleteDir(child.c_str());
        if (!removed) {
            ZUL_CloseDir(dir);
            return false;
        }
    }
    ZUL_CloseDir(dir);
    return ZUL_RemoveDir(path) == 0;
}

bool IsStrTimeValid(const char* text) {
    if (!text || !*text) {
        return false;
    }
    int colons = 0;
    int value = 0;
    int digits = 0;
    for (const char* p = text; *p; ++p) {
        if (SharedUtilityIsDigit(*p)) {
            // A third digit already refuses the field; stop adding so a long
            // run of digits cannot overflow.
            if (digits < 3) {
                value = value * 10 + (*p - '0');
            }
            ++digits;
        } else if (*p == ':') {
            if (colons == 2 || digits < 1 || digits > 2) {
                return false;
            }
            if ((colons == 0 && value > 23) || (colons == 1 && value > 59)) {
                return false;
            }
            ++colons;
            value = 0;
            digits = 0;
        } else {
            return false;
        }
    }
    return colons == 2 && digits >= 1 && digits <= 2 && value < 60;
}

bool checkIPStr(const char* text, unsigned long* value) {
    if (value) {
        *value = 0;
    }
    if (!text) {
        return false;
    }
    if (!*text) {
        return true;
    }
    int dots = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '.') {
            ++dots;
        } else if (!SharedUtilityIsDigit(*p) && *p != ' ') {
            return false;
        }
    }
    if (dots != 3) {
        return false;
    }
    // Reads the four numbers as "%d.%d.%d.%d" does (blanks before a number
    // are skipped, a dot must follow a number at once, anything after the
    // fourth number is left), without the undefined result that %d gives a
    // number too long for an int.
    unsigned long parts[4] = {0, 0, 0, 0};
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p != '.') {
                return false;
            }
            ++p;
        }
        while (*p == ' ') {
            ++p;
        }
        if (!SharedUtilityIsDigit(*p)) {
            return false;
        }
        unsigned long number = 0;
        for (; SharedUtilityIsDigit(*p); ++p) {
            if (number < 256) {
                number = number * 10 + static_cast<unsigned long>(*p - '0');
            }
        }
        if (number > 255) {
            return false;
        }
        parts[i] = number;
    }
    if (value) {
        *value = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
    }
    return true;
}

}  // namespace KELO_CORE_NS
