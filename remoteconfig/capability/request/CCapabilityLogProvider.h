#ifndef YK_CONFIG_CAPABILITY_CCAPABILITYLOGPROVIDER_H
#define YK_CONFIG_CAPABILITY_CCAPABILITYLOGPROVIDER_H

#include "Public/GuiVariant.h"

#include <string>

namespace KELO_CORE_NS {

// Where the program's build of the capability requests also writes its
// failures: the program's file log, which the capability model cannot
// reach itself. The program installs its writer at start, before other
// threads run; the library's build never writes here.
class CCapabilityLogProvider {
public:
    virtual ~CCapabilityLogProvider() = default;

    // level: 1 error, 2 debug, 3 info; file and line of the writer.
    virtual void Write(int level, const char* file, int line, const std::string& text) = 0;

    // `provider` is not owned and must outlive every use; null removes it.
    static void Install(CCapabilityLogProvider* provider);
    // Null while none is installed.
    static CCapabilityLogProvider* Get();
};

}  // namespace KELO_CORE_NS

#endif
