#ifndef KELO_TOOLS_SCREENRUNS_SCREENRUNEND_H
#define KELO_TOOLS_SCREENRUNS_SCREENRUNEND_H

// The test switches of a picture tool's end: `<tool> --thread-left-running`
// leaves a thread of ours running as main returns, which the end must name
// and fail on; `<tool> --thread-ending-after-main` leaves one on its last
// steps then, which the end must wait out and pass.
extern const char* const kScreenRunThreadLeftRunning;
extern const char* const kScreenRunThreadEndingAfterMain;

// What a picture tool's main does first: a picture process, like a test
// process, ends with no thread of ours (a named worker) still running, and
// waits out any thread on its last steps, since the leak check after it
// aborts at random when it meets one starting or ending. The threads of the
// toolkit and of the GL driver, which a picture on a display cannot end,
// are not held against it. Returns main's exit code when the arguments are
// one of the switches above (with main to return it at once), -1 otherwise.
int StartScreenRun(int argc, char** argv);

#endif
