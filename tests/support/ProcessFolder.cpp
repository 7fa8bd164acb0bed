#include "ProcessFolder.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "TestDir.h"

namespace kelotest {

namespace {

namespace fs = std::filesystem;

// What the program and the library write beside their executable, left in
// the shared folder by runs before every process had its own: never offered
// to a process, which starts without them as the program does on a fresh
// install.
const std::set<std::string>& ProcessFolderWrittenState() {
    static const std::set<std::string> names = {"Abilities", "ChannelPicture", "File",     "Log",
                                                "log",       "PictureCache",   "DerUze.db"};
    return names;
}

bool ProcessFolderIsProgram(const fs::directory_entry& entry) {
    std::error_code ec;
    const fs::perms perms = entry.status(ec).permissions();
    return !ec && (perms & fs::perms::owner_exec) != fs::perms::none;
}

// Folders and programs are linked (the folders hold what is read, the
// programs are large); plain files are copied, as tests change some of them.
// Programs are hard links where the file system allows: a program started
// from here then finds its own folder here (the running executable's path
// resolves symbolic links), and what it and the library in it write beside
// the executable stays in this process's folder.
void ProcessFolderOffer(const fs::path& shipped, const std::string& folder) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec)) {
        const std::string name = entry.path().filename().string();
        if (ProcessFolderWrittenState().count(name) != 0) {
            continue;
        }
        const fs::path target = fs::path(folder) / name;
        std::error_code each;
        if (entry.is_directory(each)) {
            fs::create_symlink(entry.path(), target, each);
        } else if (ProcessFolderIsProgram(entry)) {
            const fs::path real = fs::canonical(entry.path(), each);
            fs::create_hard_link(each ? entry.path() : real, target, each);
            if (each) {
                fs::create_symlink(entry.path(), target, each);
            }
        } else if (entry.is_regular_file(each)) {
            fs::copy_file(entry.path(), target, each);
        }
    }
}

// The folder is "bin" in a test folder of its own, with the resources the
// program finds beside its executable's folder ("../Resources") linked next
// to it.
struct SProcessFolder {
    TestDir root;
    std::string path;
    SProcessFolder() : path(root.File("bin/")) {
        std::error_code ec;
        fs::create_directories(path, ec);
        const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        if (ec) {
            return;
        }
        const fs::path shipped = executable.parent_path();
        ProcessFolderOffer(shipped, path);
        const fs::path resources = shipped.parent_path() / "Resources";
        if (fs::is_directory(resources, ec)) {
            fs::create_symlink(resources, root.File("Resources"), ec);
        }
    }
};

}  // namespace

const std::string& ProcessFolder() {
    // Removed with the process's statics at a normal end.
    static SProcessFolder folder;
    return folder.path;
}

std::string ProcessFolderProgram(const std::string& built) {
    const fs::path offered = fs::path(ProcessFolder()) / fs::path(built).filename();
    std::error_code ec;
    return fs::exists(offered, ec) ? offered.string() : built;
}

}  // namespace kelotest
