#include "ZipPackage.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace DerUzeApp {

namespace {

// What a package may unpack to, in all: a configuration package holds a few
// databases, and a small package that declares more could fill the disk.
const zip_uint64_t kZipPackageMaxUnpacked = zip_uint64_t(1) << 30;

std::string ZipPackageErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string ZipPackageBaseName(const std::string& path) {
    const std::string::size_type separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool ZipPackageWriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Removes what a failed unpacking wrote, so that no half-unpacked package
// is ever taken for a whole one.
class ZipPackageWritten {
public:
    ZipPackageWritten(std::string folder, bool createdFolder)
        : m_folder(std::move(folder)), m_bCreatedFolder(createdFolder) {}
    ~ZipPackageWritten() {
        if (m_bKeep) {
            return;
        }
        for (const std::string& file : m_files) {
            ::unlink(file.c_str());
        }
        if (m_bCreatedFolder) {
            ::rmdir(m_folder.c_str());
        }
    }
    ZipPackageWritten(const ZipPackageWritten&) = delete;
    ZipPackageWritten& operator=(const ZipPackageWritten&) = delete;

    void Add(const std::string& file) { m_files.push_back(file); }
    void Keep() { m_bKeep = true; }

private:
    std::string m_folder;
    bool m_bCreatedFolder;
    bool m_bKeep = false;
    std::vector<std::string> m_files;
};

// `created` tells whether the target file was made, so that a failure
// removes it but never a file that was there before.
// No more than `declared` bytes are written: an entry that goes on beyond
// its declared size is stopped, since the size checked before unpacking
// would otherwise bound nothing.
bool ZipPackageExtract(zip_t* archive, zip_uint64_t index, zip_uint64_t declared, const std::string& target,
                       bool& created, std::string& error) {
    created = false;
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (entry == nullptr) {
        error = zip_strerror(archive);
        return false;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + target + ": " + std::strerror(errno);
        zip_fclose(entry);
        return false;
    }
    created = true;
    bool ok = true;
    zip_uint64_t written = 0;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(entry, buffer, sizeof(buffer));
        if (got < 0) {
            // Also how a damaged entry (a wrong checksum) shows.
            error = std::string("cannot read ") + target + " from the package: " + zip_file_strerror(entry);
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        if (static_cast<zip_uint64_t>(got) > declared - written) {
            error = "cannot unpack " + target + ": the entry holds more than the " + std::to_string(declared) +
                    " bytes it declares";
            ok = false;
            break;
        }
        written += static_cast<zip_uint64_t>(got);
        if (!ZipPackageWriteAll(fd, buffer, static_cast<size_t>(got))) {
            error = "cannot write " + target + ": " + std::strerror(errno);
            ok = false;
            break;
        }
    }
    if (::close(fd) != 0 && ok) {
        error = "cannot write " + target + ": " + std::strerror(errno);
        ok = false;
    }
    zip_fclose(entry);
    return ok;
}

// Writes the package: to a temporary file that the library renames into
// place at the end, so a failure never leaves a truncated package.
bool ZipPackageWrite(const std::string& file, const std::string& package, std::string& error) {
    const std::string name = ZipPackageBaseName(file);
    int code = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        error = "cannot create " + package + ": " + ZipPackageErrorText(code);
        return false;
    }
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    if (source == nullptr) {
        error = "cannot read " + file + ": " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        error = "cannot add " + name + ": " + zip_strerror(archive);
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        error = "cannot write " + package + ": " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace

bool CompressFile(const std::string& file, const std::string& package, std::string& error) {
    struct stat info;
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(file.c_str(), R_OK) != 0) {
        error = "cannot read " + file;
        return false;
    }
    // Packing a file into itself would replace the database by a package.
    struct stat existing;
    const bool packageExists = ::stat(package.c_str(), &existing) == 0;
    if (packageExists && existing.st_dev == info.st_dev && existing.st_ino == info.st_ino) {
        error = "the package " + package + " is the file to pack";
        return false;
    }
    // The package holds users, rights and protected passwords. The library
    // gives the package it writes the mode of the file it replaces, so an
    // owner-only file is put there first.
    bool placeholder = false;
    if (packageExists) {
        if (::chmod(package.c_str(), S_IRUSR | S_IWUSR) != 0) {
            error = "cannot write " + package + ": " + std::strerror(errno);
            return false;
        }
    } else {
        const int fd = ::open(package.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = "cannot create " + package + ": " + std::strerror(errno);
            return false;
        }
        ::close(fd);
        placeholder = true;
    }
    if (!ZipPackageWrite(file, package, error)) {
        if (placeholder) {
            ::unlink(package.c_str());
        }
        return false;
    }
    return true;
}

bool DecompressPackage(const std::string& package, const std::string& folder, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        error = "cannot open " + package + ": " + ZipPackageErrorText(code);
        return false;
    }

    // The whole list is read and its declared sizes added up before
    // anything is written.
    struct Entry {
        zip_uint64_t index;
        zip_uint64_t size;
        std::string name;
    };
    std::vector<Entry> entries;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &entry) != 0 ||
            (entry.valid & ZIP_STAT_NAME) == 0 || (entry.valid & ZIP_STAT_SIZE) == 0) {
            error = std::string("cannot read the package's list: ") + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        const std::string fullName = entry.name;
        if (!fullName.empty() && (fullName.back() == '/' || fullName.back() == '\\')) {
            continue;
        }
        const std::string name = ZipPackageBaseName(fullName);
        if (name.empty() || name == "." || name == "..") {
            continue;
        }
        if (entry.size > kZipPackageMaxUnpacked - total) {
            error = package + " declares more than " + std::to_string(kZipPackageMaxUnpacked) +
                    " bytes of unpacked files; it is not unpacked";
            zip_discard(archive);
            return false;
        }
        total += entry.size;
        entries.push_back(Entry{static_cast<zip_uint64_t>(i), entry.size, name});
    }

    bool createdFolder = false;
    struct stat info;
    if (::lstat(folder.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            error = folder + " is not a folder";
            zip_discard(archive);
            return false;
        }
    } else if (::mkdir(folder.c_str(), 0700) == 0) {
        createdFolder = true;
    } else {
        error = "cannot create " + folder + ": " + std::strerror(errno);
        zip_discard(archive);
        return false;
    }

    ZipPackageWritten written(folder, createdFolder);
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const Entry& entry : entries) {
        const std::string target = prefix + entry.name;
        bool created = false;
        const bool ok = ZipPackageExtract(archive, entry.index, entry.size, target, created, error);
        if (created) {
            written.Add(target);
        }
        if (!ok) {
            zip_discard(archive);
            return false;
        }
    }
    zip_discard(archive);
    written.Keep();
    return true;
}

}  // namespace DerUzeApp
