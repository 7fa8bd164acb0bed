/*
 * Basic types of the network device SDK. Every record field has a fixed
 * width, so records keep the byte layout the devices and callers rely on.
 */
#ifndef XRNETSDK_NETSDKTYPES_H
#define XRNETSDK_NETSDKTYPES_H

#include <stddef.h>
#include <stdint.h>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef int32_t BOOL;
typedef int8_t CHAR;
typedef void* LPVOID;
typedef DWORD* LPDWORD;
typedef uint32_t UINT;
/* Window ids cross the SDK as WId-sized integers. */
typedef uintptr_t HWND;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#if defined(__GNUC__)
#define NET_DVR_API __attribute__((visibility("default")))
#else
#define NET_DVR_API
#endif

#ifdef __cplusplus
#define NET_DVR_EXTERN_C extern "C"
#else
#define NET_DVR_EXTERN_C
#endif

/* Static layout checks, usable from C and C++. */
#ifdef __cplusplus
#define NET_DVR_LAYOUT(cond, msg) static_assert(cond, msg)
#else
#define NET_DVR_LAYOUT(cond, msg) _Static_assert(cond, msg)
#endif

#endif /* XRNETSDK_NETSDKTYPES_H */
