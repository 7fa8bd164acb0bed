#ifndef YK_REM_CONFIG_API_H
#define YK_REM_CONFIG_API_H

// The C interface of libOstrelle, the one part of the library its hosts see.
// Only what carries YK_REM_API leaves the library; everything else is hidden.

#include <stddef.h>
#include <stdint.h>

#if defined(OSTRELLE_BUILD)
#define YK_REM_API extern "C" __attribute__((visibility("default")))
#else
#define YK_REM_API extern "C"
#endif

// The language numbers the library knows, 0 to 24.
enum YK_REM_LanguageType {
    YK_REM_LANGUAGE_ENGLISH = 0,
    YK_REM_LANGUAGE_CHINESE = 1,
    YK_REM_LANGUAGE_LAST = 24,
};

// Size and icon of the library's windows. The layout is that of the 32-bit
// hosts the interface was made for; the reserved bytes are zeroed by the
// host and ignored by the library.
struct tagYKRemWndProperty {
    int32_t iWndWidth;
    int32_t iWndHeight;
    const char* szIconPath;  // the window icon's file, or null for none
    unsigned char byRes[224];
};
static_assert(offsetof(tagYKRemWndProperty, iWndWidth) == 0, "width first");
static_assert(offsetof(tagYKRemWndProperty, iWndHeight) == 4, "height at 4");
static_assert(offsetof(tagYKRemWndProperty, szIconPath) == 8, "icon path at 8");
static_assert(sizeof(void*) != 4 || sizeof(tagYKRemWndProperty) == 236, "236 bytes on 32-bit hosts");

// 1 on success, 0 on failure unless said otherwise; after a failure the
// calling thread reads the reason with YK_REM_GetLastErrorInfo.
YK_REM_API int YK_REM_Init();
YK_REM_API int YK_REM_Cleanup();
// Stored for the next initialisation that starts from none.
YK_REM_API int YK_REM_SetLanguageType(int language);
YK_REM_API int YK_REM_SetDefaultFilePath(const char* path);
YK_REM_API int YK_REM_SetWndProperty(const tagYKRemWndProperty* property);
// The text of the calling thread's last error, in the local code page, in a
// buffer the next call overwrites; `length` receives its size with the
// terminating zero.
YK_REM_API const char* YK_REM_GetLastErrorInfo(int* length);

#endif
