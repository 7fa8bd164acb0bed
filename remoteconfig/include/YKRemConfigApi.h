#ifndef YK_REM_CONFIG_API_H
#define YK_REM_CONFIG_API_H

/* The C interface of libOstrelle, the one part of the library its hosts see.
 * Only what carries YK_REM_API leaves the library; everything else is hidden.
 * The header compiles as C and as C++, for the library and for its hosts.
 *
 * The records keep the layout of the 32-bit hosts the interface was made for
 * (4-byte pointers and ints); their sizes are checked only there, the field
 * order everywhere. Reserved bytes are zeroed by the host and ignored by the
 * library. Texts are 8-bit, in the local code page. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define YK_REM_EXTERN_C extern "C"
#define YK_REM_STATIC_ASSERT(condition, text) static_assert(condition, text)
#else
#define YK_REM_EXTERN_C
#define YK_REM_STATIC_ASSERT(condition, text) _Static_assert(condition, text)
#endif

#if defined(OSTRELLE_BUILD)
#define YK_REM_API YK_REM_EXTERN_C __attribute__((visibility("default")))
#else
#define YK_REM_API YK_REM_EXTERN_C
#endif

/* The language numbers the library knows, 0 to 24. */
enum YK_REM_LanguageType { YK_REM_LANGUAGE_ENGLISH = 0, YK_REM_LANGUAGE_CHINESE = 1, YK_REM_LANGUAGE_LAST = 24 };

/* What a message to the host's message callback says. */
typedef enum YK_REM_MSGTYPE_ENUM {
    /* The device was rebooted from a configuration page; its window closes. */
    YK_REM_MSGTYPE_DEVICE_REBOOT = 1,
    /* A configuration window was closed. */
    YK_REM_MSGTYPE_WINDOW_CLOSED = 2
} YK_REM_MSGTYPE_ENUM;

/* The host's functions; the library calls them on the GUI thread. Native
 * window ids travel as intptr_t: an int cannot hold every window id. */

/* A message about a window: its handle, -1 for the modal window in the
 * messages sent as a window closes. Data and length are null and 0. */
typedef int (*YKRemMsgCallBack)(void* userData, int loginId, int handle, YK_REM_MSGTYPE_ENUM type, void* data,
                                unsigned int length);
/* Start (1) or stop (0) playing a channel of the login into the native
 * window; a false answer to a start is a failure. */
typedef int (*YKRemStreamCallBack)(void* userData, int loginId, intptr_t videoWnd, int channel, int start);
/* The host calls `draw` with `drawUser` on every frame it shows in the
 * window; both null when drawing stops. */
typedef void (*YKRemDrawFunc)(int, void*, unsigned int);
typedef int (*YKRemDrawCallBack)(void* userData, int loginId, intptr_t videoWnd, int channel, YKRemDrawFunc draw,
                                 void* drawUser);

/* The request of a configuration window: YK_REM_ShowDeviceConfig,
 * YK_REM_GetNewWin, and what every other show function turns its own
 * request into. The parent is a QWidget* of the host, or null. */
typedef struct tagYKRemDeviceCongfigIn {
    char szUserName[32];
    void* pParentWnd;
    /* Matrix encoders and decoders: the login of the matrix that holds the
     * device; alarm hosts: the window kind (0 configuration, 1 operation,
     * 2 status). */
    int32_t iMatrixUserID;
    /* Matrix encoders and decoders: the device's slot in the matrix. */
    int32_t iSlotNum;
    /* Device type 121: the window kind, as above. */
    int32_t iAlarmWndType;
    unsigned char byRes1[20];
    /* Replaces the window's title when any byte is set; ends at the first
     * zero or after 32 bytes. */
    char szWndTitle[32];
    unsigned char byRes2[64];
} tagYKRemDeviceCongfigIn;
YK_REM_STATIC_ASSERT(offsetof(tagYKRemDeviceCongfigIn, pParentWnd) == 32, "parent after the user name");
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || offsetof(tagYKRemDeviceCongfigIn, iMatrixUserID) == 36,
                     "matrix login at 36");
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || offsetof(tagYKRemDeviceCongfigIn, iAlarmWndType) == 44,
                     "alarm window kind at 44");
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || offsetof(tagYKRemDeviceCongfigIn, szWndTitle) == 68, "title at 68");
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(tagYKRemDeviceCongfigIn) == 164, "164 bytes");

typedef struct tagYKRemDecoderConfigIn {
    char szUserName[32];
    void* pParentWnd;
} tagYKRemDecoderConfigIn;
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(tagYKRemDecoderConfigIn) == 36, "36 bytes");

typedef struct tagYKRemSubsysConfigIn {
    void* pParentWnd;
    int32_t iMatrixUserID;
    int32_t iSlotNum;
    char szUserName[32];
} tagYKRemSubsysConfigIn;
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(tagYKRemSubsysConfigIn) == 44, "44 bytes");

typedef struct tagYKRemAlarmConfigIn {
    int32_t iWndType;
    char szUserName[32];
    void* pParentWnd;
} tagYKRemAlarmConfigIn;
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(tagYKRemAlarmConfigIn) == 40, "40 bytes");

typedef struct tagYKRemParentWndIn {
    void* pParentWnd;
} tagYKRemParentWndIn;

/* Size and icon of the library's windows. */
typedef struct tagYKRemWndProperty {
    int32_t iWndWidth;
    int32_t iWndHeight;
    const char* szIconPath; /* the window icon's file, or null for none */
    unsigned char byRes[224];
} tagYKRemWndProperty;
YK_REM_STATIC_ASSERT(offsetof(tagYKRemWndProperty, iWndWidth) == 0, "width first");
YK_REM_STATIC_ASSERT(offsetof(tagYKRemWndProperty, iWndHeight) == 4, "height at 4");
YK_REM_STATIC_ASSERT(offsetof(tagYKRemWndProperty, szIconPath) == 8, "icon path at 8");
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(tagYKRemWndProperty) == 236, "236 bytes on 32-bit hosts");

/* How the preview areas of the pages play. */
typedef struct tagYKRemPlayProperty {
    YKRemStreamCallBack fnStreamCallBack;
    YKRemDrawCallBack fnDrawCallBack;
    void* pUserData;
    /* 1: the host plays through the two callbacks; 0: the pages play the
     * stream themselves. */
    int32_t iPlayMode;
} tagYKRemPlayProperty;
YK_REM_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(tagYKRemPlayProperty) == 16, "16 bytes");

/* ---- life cycle and settings: 1 done, 0 failed unless said otherwise;
 * after a failure the calling thread reads the reason with
 * YK_REM_GetLastError or YK_REM_GetLastErrorInfo. ---- */
YK_REM_API int YK_REM_Init(void);
YK_REM_API int YK_REM_Cleanup(void);
/* Stored for the next initialisation that starts from none. */
YK_REM_API int YK_REM_SetLanguageType(int language);
YK_REM_API int YK_REM_SetDefaultFilePath(const char* path);
/* Writes at most YK_REM_DEFAULT_PATH_SIZE bytes, the zero included; a
 * longer folder gives 0 and writes nothing. */
#define YK_REM_DEFAULT_PATH_SIZE 260
YK_REM_API int YK_REM_GetDefaultFilePath(char* buffer);
YK_REM_API int YK_REM_SetWndProperty(const tagYKRemWndProperty* property);
YK_REM_API int YK_REM_SetPlayProperty(const tagYKRemPlayProperty* property);
/* A null callback switches the messages off. */
YK_REM_API void YK_REM_SetMessageCallBack(YKRemMsgCallBack callback, void* userData);
/* The native id of the modal window's preview area, 0 when it has none. */
YK_REM_API intptr_t YK_REM_GetChanPlayHandle(void);

/* ---- windows: the show functions run the window modally and return 1 once
 * it has closed, 0 when none could be opened ---- */
YK_REM_API int YK_REM_ShowDeviceConfig(int loginId, tagYKRemDeviceCongfigIn* input);
YK_REM_API int YK_REM_ShowDecoderConfig(int loginId, const tagYKRemDecoderConfigIn* input);
YK_REM_API int YK_REM_ShowDecoderSubsysConfig(int loginId, const tagYKRemSubsysConfigIn* input);
YK_REM_API int YK_REM_ShowEncoderSubsysConfig(int loginId, const tagYKRemSubsysConfigIn* input);
YK_REM_API int YK_REM_ShowAlarmConfig(int loginId, const tagYKRemAlarmConfigIn* input);
YK_REM_API int YK_REM_ShowZHVServerConfig(int loginId, const tagYKRemParentWndIn* input);
YK_REM_API int YK_REM_ShowMatrixConfig(int loginId, const tagYKRemParentWndIn* input);
/* A hidden non-modal window: its handle (1 or more), -1 on failure. */
YK_REM_API int YK_REM_GetNewWin(int loginId, tagYKRemDeviceCongfigIn* input);
/* Handle 0 names the modal window. */
YK_REM_API int YK_REM_ShowWin(int handle);
YK_REM_API int YK_REM_CloseWin(int handle);
YK_REM_API int YK_REM_DelWin(int handle);

/* ---- keys, channel and page tree ---- */
/* Global (lowest byte set): kept for the next modal encoder/recorder window;
 * otherwise handed to the window with the handle. */
YK_REM_API void YK_REM_SetStreamKey(int handle, int channel, const char* key, int global);
YK_REM_API int NET_DVR_SetChannelID(int handle, int channel);
/* Both ids -1 clear the host's page lists. Always 0. */
YK_REM_API int NET_DVR_SetRemConfigNode(int parentId, int nodeId, int show);

/* ---- last error: kind 0 the library's own codes (1 out of memory, 2
 * invalid argument, 3 not initialised, 12 calling order), kind 1 an error
 * number of the network device SDK ---- */
YK_REM_API void YK_REM_GetLastError(int* kind, int* code);
/* The text in a buffer the next call overwrites; `length` receives its size
 * with the terminating zero. */
YK_REM_API const char* YK_REM_GetLastErrorInfo(int* length);

/* ---- kept for hosts that bind them by name; each returns 0 ---- */
YK_REM_API int NET_DVR_OstrelleWnd(void);
YK_REM_API int NET_DVR_ShowArrayCfgWnd(void);
YK_REM_API int YK_REM_GetCurrentProcess(void);
YK_REM_API int YK_REM_GetCurrentThreadId(void);

#endif
