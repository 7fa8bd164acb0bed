#ifndef YK_CONFIG_CAPABILITY_XMLFILERECODER_H
#define YK_CONFIG_CAPABILITY_XMLFILERECODER_H

#include "AbilityType.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

static_assert(kKeloLibraryBuild, "the capability cache is the library's own");

namespace YKConfig {

// Writes one device folder of the capability cache: the folder with its
// version mark, then one file per document. Every file is written under a
// temporary name and renamed into place, so a reader never sees half a
// document. Writers of the same serial, on any thread, take turns call by
// call; a caller that writes a whole folder holds HoldSerial meanwhile, so
// that another thread's folder of another key cannot slip in between.
// Another process beside the same executable, or a write cut short, is
// kept out only by CreateWholeFolder.
class XmlFileRecoder {
public:
    XmlFileRecoder(const std::string& serial, const std::string& key);
    virtual ~XmlFileRecoder() = default;

    // Makes (or keeps) the folder of this serial with the mark of this key.
    // A folder with another key loses all its documents first.
    bool CreateFolder();
    bool CreateMarkFile() const;
    // Writes one document; false for an empty text and on any failure,
    // which leaves no file of that name behind.
    bool CreateFile(AbilityType type, const std::string& text);
    bool RemoveFolder();
    // Writes the documents (empty ones left out) and the mark into a folder
    // of this writer's own and then puts it in the device's place with one
    // rename: a reader, in this process or another, finds the device's
    // folder absent, as it was, or whole, and a write cut short (a failure,
    // the process killed) leaves the folder in place as it was. True when
    // the folder in place holds this key's mark afterwards: this writer's,
    // or another writer's that took the place first.
    bool CreateWholeFolder(const std::vector<std::pair<AbilityType, std::string>>& documents);
    // Whether the folder holds the mark file of this key.
    bool ExitFile(const std::string& folder) const;
    bool ExistFolder(const std::string& folder) const;

    // Takes the device folder at `path` (the cache root and a serial) out of
    // its place with one rename, as a replaced folder is set aside, and
    // empties it only there: a listing of it, in this process or another,
    // finds it whole or absent, never half emptied. Anything but a real
    // folder at that path is left alone. True when a folder was taken away.
    // Takes no serial's turn, so the index may call it under its own lock.
    static bool RemoveDeviceFolder(const std::string& path);

    // Keeps every other writer of that serial waiting while it lives.
    static std::unique_lock<std::recursive_mutex> HoldSerial(const std::string& serial);

protected:
    // Writes the whole text into a new file at `path`; true when every byte
    // reached the disk and the file was closed.
    virtual bool WriteWhole(const std::string& path, const std::string& text) const;

private:
    bool CreateFolderLocked();
    bool CreateMarkFileLocked() const;
    bool RemoveFolderLocked();
    // Removes the work folders of this serial that no running writer owns:
    // left by a process that ended while it wrote.
    void RemoveAbandonedWorkFolders(const std::string& root) const;
    // Writes under a temporary name beside `path`, then renames.
    bool Replace(const std::string& path, const std::string& text) const;

    std::string m_path;  // the device folder once made or found
    std::string m_serial;
    std::string m_key;
};

}  // namespace YKConfig

#endif
