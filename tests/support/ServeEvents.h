#ifndef KELO_TESTS_SUPPORT_SERVEEVENTS_H
#define KELO_TESTS_SUPPORT_SERVEEVENTS_H

namespace kelotest {

// Serves the GUI thread's events, blocked until one comes, for a wait that
// looks again and again for what a thread of the library does (its
// capability fetch, a reader, a search thread). A wait that spun took a core
// from the very thread it waited for. Those threads may end without posting
// anything to this one, so a timer wakes the wait for its next look; it
// bounds how late that look comes, never the outcome.
void ServeEventsUntilNextLook();

}  // namespace kelotest

#endif
