#ifndef YK_CONFIG_CAPABILITY_XMLFILEATTRIBUTE_H
#define YK_CONFIG_CAPABILITY_XMLFILEATTRIBUTE_H

#include "Public/GuiVariant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

static_assert(kKeloLibraryBuild, "the capability cache is the library's own");

namespace YKConfig {

// What the cache index knows of one device folder: its serial, its
// version key (the name of its one ".mark" file), its documents and when
// its mark was made.
class XmlFileAttribute {
public:
    XmlFileAttribute() = default;

    // Reads the folder of that serial. True when it holds at least one
    // document and exactly one mark file. A serial that cannot name a cache
    // folder is refused and leaves the record as it was. A listing counts
    // only when the folder listed was still in place before the listing let
    // go of it; a folder replaced under every listing reads as absent. The
    // folder is listed through the handle that holds it (its /proc/self/fd
    // path, so /proc must be mounted), never through its path again.
    bool Init(std::string serial);

    // A test's seam into each listing: run once the folder is open, before
    // its first entry is read, and once it is let go. Another process's
    // writer can be stepped there. Set it while no other thread lists;
    // empty (the default) runs nothing.
    enum class ListingStep { Opened, Closed };
    using ListingSeam = std::function<void(ListingStep)>;
    static void SetListingSeam(ListingSeam seam);

    std::string GetSerial() const { return m_serial; }
    std::string GetAttribute() const { return m_attribute; }
    int64_t GetCreateTime() const { return m_createTime; }
    // Appends the document file names, in listing order.
    void GetAllFile(std::vector<std::string>& names) const;
    bool FileExist(std::string name) const;
    // Serial, version key and document list; not the path or the time.
    bool Compare(const XmlFileAttribute& other) const;
    // Takes the folder out of its place in one step, removes it there, and
    // forgets path, serial and key.
    void DeleteAll();

    // By creation time, older first.
    bool operator<(const XmlFileAttribute& other) const { return m_createTime < other.m_createTime; }
    bool operator>(const XmlFileAttribute& other) const { return m_createTime > other.m_createTime; }

private:
    enum class Listing {
        Unopened,  // the fields as they were
        Replaced,  // another folder was in place by its end
        InPlace,
    };
    // One listing of the folder into the fields.
    Listing ListFolder();
    void ForgetListing();

    std::string m_path;  // the cache root and the serial, no trailing "/"
    std::string m_serial;
    std::string m_attribute;  // the version key
    std::vector<std::string> m_files;
    int64_t m_createTime = 0;  // of the mark file, as the runtime lists it
    int m_marks = 0;           // mark files in the last listing
};

bool XmlLess(const XmlFileAttribute* left, const XmlFileAttribute* right);
bool XmlGreater(const XmlFileAttribute* left, const XmlFileAttribute* right);

}  // namespace YKConfig

#endif
