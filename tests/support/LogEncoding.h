#ifndef KELO_TESTS_SUPPORT_LOGENCODING_H
#define KELO_TESTS_SUPPORT_LOGENCODING_H

#include <string>
#include <vector>

namespace kelotest {

// What a reader of the program's log file needs of its bytes: every line
// (up to CR LF) is GBK, single bytes below 0x80 and double bytes of lead
// 0x81 to 0xFE and trail 0x40 to 0xFE but 0x7F, each a character of the code
// page. A line whose non-ASCII bytes also read as UTF-8 multibyte sequences
// counts as faulty too: it is a UTF-8 text that happens to pair up, and a
// tool guessing the file's code page would take it for one. The result lists
// the faulty lines, each with the reason, printable.
std::vector<std::string> LogLinesNotGbk(const std::string& bytes);

// The log's bytes read as GBK, in UTF-8, so that tests compare them with
// the texts as the sources write them.
std::string LogTextFromGbk(const std::string& bytes);

}  // namespace kelotest

#endif
