#ifndef MOVRA_CMOVRACALL_H
#define MOVRA_CMOVRACALL_H

#include <string>

namespace movra {

// One call into the player as the simulated world sees it: the delay and the
// failure a test asked for by the function's name, and the call's entry in
// the call log (the port as the log's login, the arguments as its detail).
// The calls made for every block or every poll do not come here, so the
// path that carries the stream costs nothing.
class CMovraCall {
public:
    CMovraCall(const char* function, int port, std::string detail = std::string());

    // Waits the asked delay; the injected error (then logged as the call's
    // failure), or 0 to go on.
    unsigned Begin();
    // Logs the outcome; the library's result (1 or 0).
    int Finish(bool ok, unsigned error);

private:
    const char* m_function;
    int m_port;
    std::string m_detail;
};

}  // namespace movra

#endif
