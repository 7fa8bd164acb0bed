#ifndef YK_CONFIG_FRAME_YKREMEXPORTSTATE_H
#define YK_CONFIG_FRAME_YKREMEXPORTSTATE_H

// What the library's own code and tests may ask of the exports' state; not
// exported.

#include <map>
#include <string>

#include "YKRemConfigApi.h"
#include "Zul.h"

// How many initialisations are not yet cleaned up.
int YKRemInitCount();

// The library lock: re-entrant for its holder, since a show export holds it
// through the modal run while the window's close takes it again.
ZUL_Mutex& YKRemLibraryLock();

// True while the library runs on an application object it made itself.
bool YKRemIsSelfApp();

// The host's message callback and its user data; null callback when none.
void YKRemGetMsgCallBack(YKRemMsgCallBack& callback, void*& userData);

// The stream keys waiting for the next modal encoder/recorder window; the
// window takes them all and the list is empty afterwards.
std::map<int, std::string> YKRemTakeStreamKeys();

#endif
