#ifndef YK_REM_CONFIG_API_H
#define YK_REM_CONFIG_API_H

// Only what carries this mark leaves libOstrelle; everything else is hidden.
#if defined(OSTRELLE_BUILD)
#define YK_REM_API extern "C" __attribute__((visibility("default")))
#else
#define YK_REM_API extern "C"
#endif

#endif
