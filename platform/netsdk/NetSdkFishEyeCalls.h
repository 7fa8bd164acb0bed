#ifndef XRNETSDK_NETSDKFISHEYECALLS_H
#define XRNETSDK_NETSDKFISHEYECALLS_H

#include <string>

#include "xrnetsdk/NetSdkTypes.h"

// The fisheye cameras' commands that come through the generic calls
// (remote control and batch reads) and go to the simulated fisheye side.

// The bytes of a record as hexadecimal, for the call log's detail: the
// fisheye records hold positions and numbers, never a secret.
std::string NetSdkFishEyeHex(const void* data, DWORD size);
bool NetSdkIsFishEyeRemoteControl(DWORD command);
bool NetSdkIsFishEyeBatch(DWORD command);

#endif
