#include "TransToAvailablePath.h"

#include "ReplaceCharacter.h"

namespace YKConfig {

void TransToAvailablePath(std::string& text) {
    // The backslash goes first: the later tokens carry none, and a "~" that
    // the device sent is left alone, so a serial that already holds a token
    // keeps it.
    static const char* const kReserved[][2] = {{"\\", "~1~"}, {"/", "~2~"}, {":", "~3~"}, {"*", "~4~"}, {"?", "~5~"},
                                               {"\"", "~6~"}, {"<", "~7~"}, {">", "~8~"}, {"|", "~9~"}};
    for (const auto& pair : kReserved) {
        ReplaceCharacter(text, pair[0], pair[1]);
    }
}

}  // namespace YKConfig
