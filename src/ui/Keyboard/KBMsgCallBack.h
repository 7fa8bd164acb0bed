#ifndef KELO_UI_KBMSGCALLBACK_H
#define KELO_UI_KBMSGCALLBACK_H

// The keyboard driver's message callback. Key actions (message 1324) become
// command events posted to `user`, the keyboard's message object, so the
// command runs on the GUI thread whatever thread the driver calls from.
// Returns 1 for a posted key action, 0 for any other message. Null texts
// count as empty.
int g_MsgCallBack_TAV(unsigned message, unsigned action, unsigned number, unsigned extra, char* code, char* param,
                      void* user);

#endif
