/*
 * The stream client library: sessions with stream media servers and their
 * configuration. Initialise it once before any other call and finalise it
 * at shut-down; finalisation stops the library's threads, and no callback
 * of the library arrives after it has returned.
 */
#ifndef STREAMCLIENT_H
#define STREAMCLIENT_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define STREAMCLIENT_API __attribute__((visibility("default")))
#else
#define STREAMCLIENT_API
#endif

/* 0 on success, -1 on failure. A second call while initialised succeeds. */
STREAMCLIENT_API int InitStreamClientLib(void);
/* 0 on success, -1 when the library was not initialised. */
STREAMCLIENT_API int FiniStreamClientLib(void);

#ifdef __cplusplus
}
#endif

#endif /* STREAMCLIENT_H */
