#ifndef KELO_MAIN_CCAPABILITYFILELOG_H
#define KELO_MAIN_CCAPABILITYFILELOG_H

#include "request/CCapabilityLogProvider.h"

// The program's file log as the capability requests' failure log.
class CCapabilityFileLog : public Kelo7310::CCapabilityLogProvider {
public:
    void Write(int level, const char* file, int line, const std::string& text) override;

    // Installs the one writer; called at start, before other threads run.
    static void Install();
};

#endif
