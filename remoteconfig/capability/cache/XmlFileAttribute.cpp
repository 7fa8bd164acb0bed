#include "XmlFileAttribute.h"

#include "AbilityPath.h"
#include "XmlFileRecoder.h"
#include "Zul.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace YKConfig {

namespace {
constexpr const char* kAttributeMarkExtension = ".mark";
// Listings of a folder replaced again and again before one ends with its
// folder still in place.
constexpr int kAttributeListings = 16;

XmlFileAttribute::ListingSeam& ListingSeamSlot() {
    static auto* seam = new XmlFileAttribute::ListingSeam;
    return *seam;
}

void RunListingSeam(XmlFileAttribute::ListingStep step) {
    const XmlFileAttribute::ListingSeam& seam = ListingSeamSlot();
    if (seam) {
        seam(step);
    }
}
}  // namespace

void XmlFileAttribute::SetListingSeam(ListingSeam seam) { ListingSeamSlot() = std::move(seam); }

bool XmlFileAttribute::Init(std::string serial) {
    if (!IsCacheSerial(serial)) {
        return false;
    }
    m_serial = serial;
    const std::string root = GetAbilityPath();
    if (root.empty()) {
        return false;
    }
    m_path = root + serial;
    // A writer of another process puts a whole folder in place with one
    // rename and only then empties the one it replaced, and a removal takes
    // a folder out of its place before it empties it; a listing of a folder
    // taken away may have lost its documents midway, so it is made again.
    for (int listing = 0; listing < kAttributeListings; ++listing) {
        switch (ListFolder()) {
            case Listing::Unopened:
                return false;
            case Listing::InPlace:
                return !m_files.empty() && m_marks == 1;
            case Listing::Replaced:
                ForgetListing();
                break;
        }
    }
    return false;
}

XmlFileAttribute::Listing XmlFileAttribute::ListFolder() {
    // The folder is held by a descriptor of its own from before its listing
    // until after the path is looked at again: while it is held its inode
    // number cannot go to another folder, so the same number at the path
    // means this folder, however soon the file system reuses numbers.
    const int held = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) {
        return Listing::Unopened;
    }
    struct stat heldInfo;
    // Listed through the descriptor, so that the entries and their kinds are
    // the held folder's wherever the path points meanwhile, and the runtime
    // still reports them (a mark's time is the runtime's).
    const std::string heldPath = "/proc/self/fd/" + std::to_string(held);
    ZUL_DIR dir = ::fstat(held, &heldInfo) == 0 ? ZUL_OpenDir(heldPath.c_str()) : nullptr;
    if (dir == nullptr) {
        ::close(held);
        return Listing::Unopened;
    }
    ForgetListing();
    RunListingSeam(ListingStep::Opened);
    ZUL_FILEINFO entry;
    while (ZUL_FindFileInDir(dir, &entry) == 0) {
        if (entry.isDirectory != 0 || entry.isLink != 0) {
            continue;
        }
        const std::string name = entry.name;
        const std::string::size_type dot = name.rfind('.');
        if (dot != std::string::npos && name.compare(dot, std::string::npos, kAttributeMarkExtension) == 0) {
            m_attribute = name.substr(0, dot);
            m_createTime = entry.createTime;
            ++m_marks;
        } else {
            m_files.push_back(name);
        }
    }
    ZUL_CloseDir(dir);
    struct stat placed;
    const bool inPlace =
        ::stat(m_path.c_str(), &placed) == 0 && placed.st_dev == heldInfo.st_dev && placed.st_ino == heldInfo.st_ino;
    ::close(held);
    RunListingSeam(ListingStep::Closed);
    return inPlace ? Listing::InPlace : Listing::Replaced;
}

void XmlFileAttribute::ForgetListing() {
    m_files.clear();
    m_attribute.clear();
    m_createTime = 0;
    m_marks = 0;
}

void XmlFileAttribute::GetAllFile(std::vector<std::string>& names) const {
    names.insert(names.end(), m_files.begin(), m_files.end());
}

bool XmlFileAttribute::FileExist(std::string name) const {
    return std::find(m_files.begin(), m_files.end(), name) != m_files.end();
}

bool XmlFileAttribute::Compare(const XmlFileAttribute& other) const {
    return m_serial == other.m_serial && m_attribute == other.m_attribute && m_files == other.m_files;
}

void XmlFileAttribute::DeleteAll() {
    if (m_path.empty() || m_serial.empty()) {
        return;
    }
    XmlFileRecoder::RemoveDeviceFolder(m_path);
    m_path.clear();
    m_serial.clear();
    m_attribute.clear();
}

bool XmlLess(const XmlFileAttribute* left, const XmlFileAttribute* right) { return *left < *right; }

bool XmlGreater(const XmlFileAttribute* left, const XmlFileAttribute* right) { return *left > *right; }

}  // namespace YKConfig
