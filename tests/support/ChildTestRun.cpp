#include "ChildTestRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ProcessFolder.h"

extern char** environ;

namespace kelotest {

int RunThisTestProgram(const std::string& filter, const std::vector<std::string>& variables) {
    const std::string exe = ProcessFolderProgram(std::filesystem::read_symlink("/proc/self/exe").string());
    // Everything the child needs is built before the fork: this process has
    // threads, so the child may only call exec.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        // A run split into shards (scripts/stress.sh) splits this process's
        // tests; the child's one test would fall into one shard of its own
        // run, or into none.
        if (std::strncmp(*entry, "GTEST_SHARD_INDEX=", 18) == 0 ||
            std::strncmp(*entry, "GTEST_TOTAL_SHARDS=", 19) == 0 ||
            std::strncmp(*entry, "GTEST_SHARD_STATUS_FILE=", 24) == 0) {
            continue;
        }
        bool replaced = false;
        for (const std::string& variable : variables) {
            const std::string::size_type equals = variable.find('=');
            replaced = replaced || std::strncmp(*entry, variable.c_str(), equals + 1) == 0;
        }
        if (!replaced) {
            environment.emplace_back(*entry);
        }
    }
    environment.insert(environment.end(), variables.begin(), variables.end());
    // Lets a test program's start-up know it runs a single child test, which
    // prepares the process for itself.
    if (std::getenv("KELO_TEST_CHILD") == nullptr) {
        environment.emplace_back("KELO_TEST_CHILD=1");
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const std::string filterArgument = "--gtest_filter=" + filter;
    const char* argv[] = {exe.c_str(), filterArgument.c_str(), nullptr};

    const pid_t child = ::fork();
    if (child == -1) {
        return -1;
    }
    if (child == 0) {
        ::execve(exe.c_str(), const_cast<char* const*>(argv), envp.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace kelotest
