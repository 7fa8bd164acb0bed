#ifndef XRNETSDK_NETSDKERRORTEXT_H
#define XRNETSDK_NETSDKERRORTEXT_H

#include "xrnetsdk/NetSdkTypes.h"

// The SDK's message for an error number; a general text for unknown numbers.
const char* NetSdkErrorText(DWORD error);

#endif
