#ifndef YK_CONFIG_PAGEKIT_YKCONFIGUTILITY_H
#define YK_CONFIG_PAGEKIT_YKCONFIGUTILITY_H

#include <QString>

#include <cstdint>

namespace YKConfig {

// A byte count that callers may also read as its two 32-bit halves.
union U_LARGE_PART {
    struct {
        uint32_t LowPart;
        uint32_t HighPart;
    } u;
    uint64_t QuadPart;
};
static_assert(sizeof(U_LARGE_PART) == 8, "two 32-bit halves");

// Kinds of CommonInformation; none carries a meaning yet.
enum COMMON_INFO_ENUM {
    COMMON_INFO_NONE = 0,
};

// The rich-text header a page shows above its fields: the title, and the
// note as a second paragraph when there is one. Both go in as they are, so
// they may carry rich text of their own.
QString CombineInfoToFormatString(QString title, const QString& note);

// The head of the rich-text documents of the library's labels and boxes, up
// to and with the opening body tag (Arial 9 pt).
QString RichTextHead();

// The path under which the library opens one of its files: beside the
// executable when it exists there, otherwise the name taken from the
// current folder ("./" and the name). The name is appended as given, so a
// leading "/" gives a doubled separator, which the file system reads as one.
QString GetAvailablePath(const QString& name);

// The folder part of a path ("/" or "\\" separators), without the final
// separator; empty for a bare name or a name whose only separator leads.
QString GetPathWithFileName(QString path);

// 1234567 -> "1,234,567"; 0 gives the empty text.
QString CovertIntToSizeString(unsigned long long number);

// Total and free bytes of the volume that holds `folder` (the folder itself
// or, when it does not exist yet, its nearest existing parent). False, with
// both outputs untouched, when the volume cannot be asked.
bool GetHDSpace(const QString& folder, unsigned long long& total, unsigned long long& free);

// Total and free bytes (free to an unprivileged user) of the volume of
// `path`: 0, or -1 with the outputs untouched when a pointer is null or the
// volume cannot be asked.
int GetLocalDriveSpace(const char* path, U_LARGE_PART* total, U_LARGE_PART* free);

bool CommonInformation(COMMON_INFO_ENUM kind, void* data);

}  // namespace YKConfig

#endif
