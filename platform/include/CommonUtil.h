/*
 * Common: the utility library. Free space of a volume, and network shares
 * mounted on local folders (the recorded-file SDK reads recordings of
 * network storage through such a folder).
 */
#ifndef COMMONUTIL_H
#define COMMONUTIL_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define COMMON_API __attribute__((visibility("default")))
#else
#define COMMON_API
#endif

/* The only kind of share mounting (an NFS export). */
#define COMMON_SHARE_NFS 10

/* Total and free bytes (free: what an unprivileged user may fill) of the
 * volume that holds the path. 0 when both were filled, -1 otherwise. */
COMMON_API int GetLocalDriveSpace(const char* szPath, unsigned long long* pTotal, unsigned long long* pFree);

/* Mounts the share `szPath` of `szHost` on the existing, empty local folder
 * `szLocalFolder` with the share's account. 0 on success, otherwise an
 * error number: 1 arguments, 2 the folder, 3 already mounted there. The
 * account is used for the mounting only and never kept or logged. */
COMMON_API int MapNetworkDriveToLocal(int nType, const char* szHost, const char* szPath, const char* szLocalFolder,
                                      const char* szUser, const char* szPassword);
/* Unmounts what is mounted on the folder; 0 on success, 1 when nothing is. */
COMMON_API int MapCancelLocalTarget(const char* szLocalFolder, int bForce);

#ifdef __cplusplus
}
#endif

#endif /* COMMONUTIL_H */
