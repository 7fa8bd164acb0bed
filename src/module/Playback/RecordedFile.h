#ifndef KELO_MODULE_PLAYBACK_RECORDEDFILE_H
#define KELO_MODULE_PLAYBACK_RECORDEDFILE_H

#include <ctime>
#include <string>

namespace Kelo7310 {

// A recording the client wrote to the local disk (a clip or a download),
// once it carries its recorded times in its name.
struct SRecordedFile {
    std::string name;     // Group_Camera_begin_end_ticks.mp4
    std::string path;     // the same in its folder
    std::string picture;  // the thumbnail's name beside it
    bool thumbnail = false;
    time_t begin = -1;  // as the local player read them from the file
    time_t end = -1;
};

enum class ERecordedFinish { Done, NotPlayable, RenameFailed };

// Reads the recorded span of the file at `path` (called `name`, ending in
// "_ticks") with a local player, makes its thumbnail and renames it to
// name_begin_end_ticks.mp4. A file the player cannot open gets zero times,
// unless `needPlayable`, when it is left as it is and NotPlayable comes
// back. `logTag` begins the error lines.
ERecordedFinish FinishRecordedFile(const std::string& name, const std::string& path, bool needPlayable,
                                   const char* logTag, SRecordedFile& out);

// The size of a local file, 0 when it cannot be read.
unsigned long long LocalFileSize(const std::string& path);

// Now on the program's clock, seconds since 1970.
time_t WallClockSeconds();

}  // namespace Kelo7310

#endif
