/*
 * Turns a finished recording into its final file: a local player reads the span and makes the
 * thumbnail, the times go into the name, and the file is renamed. The size and clock helpers stand
 * apart from this.
 */
#include "Playback/RecordedFile.h"

#include <cstdio>

#include "Log/logmodule.h"
#include "Playback/CPlaybackLocal.h"
#include "Public/FileNamePart.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// "_" + start + "_" + end goes in before the last "_": A_B_ticks becomes
// A_B_start_end_ticks.
std::string WithRecordedTimes(const std::string& name, const std::string& times) {
    const size_t last = name.rfind('_');
    if (last == std::string::npos) {
        return name + times;
    }
    return name.substr(0, last) + times + name.substr(last);
}

}  // namespace

ERecordedFinish FinishRecordedFile(const std::string& name, const std::string& path, bool needPlayable,
                                   const char* logTag, SRecordedFile& out) {
    CPlaybackLocal local;
    const bool opened = local.StartPlay(path, 0);
    // Returns before `out` is touched, so the caller's struct keeps its values.
    if (needPlayable && !opened) {
        KELO_LOG(ERR, "%sfailed to open the recorded file '%s'", logTag, path.c_str());
        return ERecordedFinish::NotPlayable;
    }
    // For an unopened file -1 stands for an unknown time, and the name gets the text of zeros.
    out.begin = opened ? local.GetFileBeginTime() : -1;
    out.end = opened ? local.GetFileEndTime() : -1;
    const std::string times = "_" + LocalTimeText(out.begin, "%Y%m%d%H%M%S", "00000000000000") + "_" +
                              LocalTimeText(out.end, "%Y%m%d%H%M%S", "00000000000000");
    out.name = WithRecordedTimes(name, times);
    out.path = WithRecordedTimes(path, times);
    // Built before the extension is added, giving x.jpg beside x.mp4. A failed thumbnail is logged
    // and does not prevent the rename.
    out.picture = out.name + ".jpg";
    out.thumbnail = opened && local.Snapshot(out.path + ".jpg");
    if (!out.thumbnail) {
        KELO_LOG(ERR, "%sfailed to make the thumbnail '%s.jpg'", logTag, out.path.c_str());
    }
    // The player must let go of the file before it is renamed, which can fail on an open file.
    local.StopPlay();
    out.name += ".mp4";
    out.path += ".mp4";
    if (ZUL_AccessFile(out.path.c_str(), ZUL_ACCESS_EXIST) == 0) {
        ZUL_DeleteFile(out.path.c_str());
    }
    if (std::rename(path.c_str(), out.path.c_str()) != 0) {
        KELO_LOG(ERR, "%sfailed to rename '%s' to '%s'", logTag, path.c_str(), out.path.c_str());
        // `out` already holds the new names here, but the recording is still at `path`.
        return ERecordedFinish::RenameFailed;
    }
    return ERecordedFinish::Done;
}

unsigned long long LocalFileSize(const std::string& path) {
    const int file = ZUL_OpenFile(path.c_str(), ZUL_FILE_READ, ZUL_FILE_ATTR_NORMAL);
    if (file < 0) {
        return 0;
    }
    // Seeking to the end yields the size. An empty file and an unreadable one both give 0.
    const int64_t size = ZUL_FileSeek(file, 0, ZUL_SEEK_END);
    ZUL_CloseFile(file);
    return size < 0 ? 0 : static_cast<unsigned long long>(size);
}

time_t WallClockSeconds() {
    const int64_t wallMs = ZUL_GetWallTime();
    // Milliseconds are cut to whole seconds: 1999 gives 1. Negative values become -1 explicitly,
    // since dividing -500 would give 0.
    return static_cast<time_t>(wallMs < 0 ? -1 : wallMs / 1000);
}

}  // namespace Kelo7310
