#include "DerUzeTool.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "InfoMgr/DataProcess/CDBApp.h"
#include "ZipPackage.h"

namespace DerUzeApp {

namespace {

const char* const kDerUzeToolUsage =
    "usage: DerUzeApp -update [-level=N] source target\n"
    "       DerUzeApp -compress file package\n"
    "       DerUzeApp -decompress package folder\n";

int DerUzeToolUsage(std::ostream& errors, const std::string& why) {
    errors << "DerUzeApp: " << why << "\n" << kDerUzeToolUsage;
    return ExitUsage;
}

bool DerUzeToolIsFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "-level=" followed by a decimal number.
bool DerUzeToolParseLevel(const std::string& argument, unsigned int& level) {
    static const std::string prefix = "-level=";
    if (argument.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string digits = argument.substr(prefix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    errno = 0;
    const unsigned long value = std::strtoul(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || value > UINT_MAX) {
        return false;
    }
    level = static_cast<unsigned int>(value);
    return true;
}

int DerUzeToolUpdate(const std::vector<std::string>& arguments, std::ostream& errors) {
    unsigned int level = 0;
    std::vector<std::string> files(arguments.begin() + 1, arguments.end());
    if (!files.empty() && files.front().compare(0, 7, "-level=") == 0) {
        if (!DerUzeToolParseLevel(files.front(), level)) {
            return DerUzeToolUsage(errors, "invalid level " + files.front());
        }
        files.erase(files.begin());
    }
    if (files.size() != 2) {
        return DerUzeToolUsage(errors, "-update takes a source and a target database");
    }
    // Both must be there: the caller hands in a copy of the benchmark as
    // the target, and no empty database may appear in either place.
    for (const std::string& file : files) {
        if (!DerUzeToolIsFile(file)) {
            errors << "DerUzeApp: no database file " << file << "\n";
            return ExitUpdateFailed;
        }
    }
    Kelo7310::CDBApp app;
    if (!app.ImportData(files[0], files[1], level)) {
        errors << "DerUzeApp: the update failed: " << app.m_strError << "\n";
        return ExitUpdateFailed;
    }
    return ExitSuccess;
}

}  // namespace

int RunDerUzeTool(const std::vector<std::string>& arguments, std::ostream& errors) {
    if (arguments.empty()) {
        return DerUzeToolUsage(errors, "no command");
    }
    const std::string& command = arguments.front();
    if (command == "-update") {
        return DerUzeToolUpdate(arguments, errors);
    }
    if (command == "-compress" || command == "-decompress") {
        if (arguments.size() != 3) {
            return DerUzeToolUsage(errors, command + " takes two paths");
        }
        std::string error;
        if (command == "-compress") {
            if (!CompressFile(arguments[1], arguments[2], error)) {
                errors << "DerUzeApp: " << error << "\n";
                return ExitCompressFailed;
            }
        } else if (!DecompressPackage(arguments[1], arguments[2], error)) {
            errors << "DerUzeApp: " << error << "\n";
            return ExitDecompressFailed;
        }
        return ExitSuccess;
    }
    if (command == "-fromvz") {
        errors << "DerUzeApp: databases of the other client (\".mdb\") cannot be converted by this tool.\n";
        return ExitNotSupported;
    }
    return DerUzeToolUsage(errors, "unknown command " + command);
}

}  // namespace DerUzeApp
