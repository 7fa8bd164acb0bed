#ifndef YK_CONFIG_BASE_REPLACECHARACTER_H
#define YK_CONFIG_BASE_REPLACECHARACTER_H

#include <string>

namespace YKConfig {

// Replaces every occurrence of `from` in `text` by `to`, from the start; the
// search goes on behind each inserted text, so an inserted text is never
// searched again. An empty `from` leaves the text as it is.
void ReplaceCharacter(std::string& text, const std::string& from, const std::string& to);

}  // namespace YKConfig

#endif
