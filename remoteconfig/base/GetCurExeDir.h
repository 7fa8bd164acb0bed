#ifndef YK_CONFIG_BASE_GETCUREXEDIR_H
#define YK_CONFIG_BASE_GETCUREXEDIR_H

#include <string>

namespace YKConfig {

// The folder of the running executable with its trailing separator, the
// library's one notion of "beside the executable". Empty (and asked again on
// the next call) when the runtime cannot tell the path. Safe from any thread;
// the reference stays valid for the life of the process.
const std::string& GetCurExeDir();

// Makes GetCurExeDir report `dir` ("/" appended when missing); an empty text
// goes back to the executable's folder. For tests, before other threads
// look at the folder.
void SetCurExeDir(const std::string& dir);

}  // namespace YKConfig

#endif
