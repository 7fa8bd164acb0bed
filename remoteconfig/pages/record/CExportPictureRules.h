#ifndef YK_CONFIG_PAGES_RECORD_CEXPORTPICTURERULES_H
#define YK_CONFIG_PAGES_RECORD_CEXPORTPICTURERULES_H

#include <cstdint>
#include <ctime>
#include <string>

#include <QString>

#include "Playback/CPictureFile.h"

namespace YKConfig {

// The picture export without widgets: the size text, the day folders and
// files a picture goes to, the progress and whether an export may start.
// Sizes are 64-bit: a selection of several gigabytes is common on a
// recorder, and a 32-bit sum would pass the space check and run backwards.
class CExportPictureRules {
public:
    // "1023 B", "1 KB" (up to "1024 KB" just below a megabyte), "1.00 MB",
    // "3.00 GB": scaled in single precision before formatting.
    static QString SizeText(uint64_t totalBytes);

    // The eight digits (year, month, day) of the picture's local date;
    // "00000000" for a time before 1970.
    static std::string DayFolder(time_t pictureTime);

    struct SPaths {
        std::string folder;   // target + day + "/", to be created
        std::string file;     // folder + the safe name + ".jpg"; empty: refused
        std::string display;  // ".../" + day + "/" + the safe name + ".jpg"
    };
    // `target` is the chosen folder in the locale code page, ending in "/".
    static SPaths PathsOf(const std::string& target, const CPictureFile& picture);

    // Percent of the running sum, fraction dropped; 0 for a total of 0.
    static int Percent(uint64_t handledBytes, uint64_t totalBytes);

    enum class EStart {
        Start,      // enough free space
        NotEnough,  // "Free disk space is not enough!"
        Ask,        // the free space could not be read: the operator decides
    };
    static EStart StartDecision(bool spaceRead, uint64_t freeBytes, uint64_t totalBytes);
};

}  // namespace YKConfig

#endif
