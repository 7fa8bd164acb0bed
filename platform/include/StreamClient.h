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

/* ---- players of stream media server sessions ----
 * A session asks a stream media server for one camera by an RTSP URL:
 *   rtsp://<server>:<port>/<device>:<device port>:TAV-QM7100RX:<channel>:<stream>:<user>:<password>/av_stream
 * with the device address in square brackets when it has no dot, the
 * channel as the device's channel number less one (1000: the zero channel)
 * and the stream 0 main, 1 sub. The URL carries the device password: the
 * library never logs or records it.
 * Calls return 0 (or a session id) on success and -1 on failure; then
 * TAVS_GetLastError() tells why. Data arrives on a library thread; once
 * TAVS_Stop or TAVS_Destroy has returned, none arrives any more. */

#define TAVS_DATA_HEADER 0 /* the 40-byte stream header, always first */
#define TAVS_DATA_STREAM 1 /* stream packets */

/* Error numbers (TAVS_GetLastError). */
#define TAVS_ERR_CONNECT 50   /* the server or the device did not take the session */
#define TAVS_ERR_NOT_READY 60 /* the library is not initialised */
#define TAVS_ERR_PARAMETER 91 /* an argument or the URL is not valid */
#define TAVS_ERR_SESSION 100  /* no such session, or it has ended */

typedef int (*TAVS_DATA_CALLBACK)(int nSession, void* pUser, unsigned nDataType, unsigned char* pData, unsigned nSize);
/* Messages of the session (none are sent by this library so far). */
typedef int (*TAVS_MSG_CALLBACK)(int nSession, void* pUser, int nMessage, void* pParam);

/* nReserved1, nReserved2 and pReserved are 0. Returns the session id. */
STREAMCLIENT_API int TAVS_CreatePlayer(int nReserved1, int nReserved2, TAVS_DATA_CALLBACK fnData,
                                       TAVS_MSG_CALLBACK fnMessage, void* pReserved);
/* pUser is handed to the callbacks of the session. */
STREAMCLIENT_API int TAVS_OpenURL(int nSession, const char* szURL, void* pUser);
STREAMCLIENT_API int TAVS_Play(int nSession);
STREAMCLIENT_API int TAVS_Stop(int nSession);
STREAMCLIENT_API int TAVS_Destroy(int nSession);
/* Picture adjustment of a playing session, each value 1 to 10. */
STREAMCLIENT_API int TAVS_GetVideoParams(int nSession, int* pBrightness, int* pContrast, int* pSaturation, int* pHue);
STREAMCLIENT_API int TAVS_SetVideoParams(int nSession, int nBrightness, int nContrast, int nSaturation, int nHue);
STREAMCLIENT_API int TAVS_GetLastError(void);

/* ---- configuration of stream media servers ----
 * A configuration client talks to a server's management port (11119).
 * MF_ClientInit returns its handle, 0 when the library is not initialised or
 * nothing answers there. The other calls return 0 on success; otherwise
 * *pError (when given) receives the reason, an MF_ERR_* number, and the
 * call returns -1. Close every handle that MF_ClientInit gave. */
#define MF_MANAGEMENT_PORT 11119
#define MF_ERR_PARAMETER 91 /* a port value the server does not take */
#define MF_ERR_HANDLE 100   /* no such client, or the server went away */

STREAMCLIENT_API int MF_ClientInit(const char* szServerIP, unsigned short nPort);
/* The port pool's limits and the RTSP listen port; the two reserved values
 * receive 0. */
STREAMCLIENT_API int MF_StateQuery(int hClient, int* pReserved1, int* pReserved2, unsigned short* pLowerPort,
                                   unsigned short* pUpperPort, unsigned short* pListenPort, int* pError);
/* New port settings; the private (management) port stays 11119. Sessions
 * already open keep running; sessions opened later use the new listen port. */
STREAMCLIENT_API int MF_ClientRemoteConfig(int hClient, unsigned short nListenPort, unsigned short nPrivatePort,
                                           unsigned short nUpperPort, unsigned short nLowerPort, int* pError);
STREAMCLIENT_API int MF_ClientDestroy(int hClient);

#ifdef __cplusplus
}
#endif

#endif /* STREAMCLIENT_H */
