#ifndef KELO_TESTS_SUPPORT_TESTDIR_H
#define KELO_TESTS_SUPPORT_TESTDIR_H

#include <string>

namespace kelotest {

// A fresh, uniquely named folder for one test, removed with everything in it
// when the object goes. Lives under $KELO_TEST_TMP (set by CTest) or the
// system's temporary folder, never in the source tree.
class TestDir {
public:
    TestDir();
    ~TestDir();
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

// Writes bytes to a file (created or emptied); true on success.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);

}  // namespace kelotest

#endif
