#ifndef YK_CONFIG_ACCESS_REMOTEBACKUPOPERATOR_H
#define YK_CONFIG_ACCESS_REMOTEBACKUPOPERATOR_H

#include <atomic>
#include <string>
#include <vector>

#include "AbsOperationConfig.h"
#include "ISearchSdkCalls.h"

namespace YKConfig {

// The recording pages' work on what a recorder stores: record file and
// picture searches, backups onto a disk attached to the device (one at a
// time per object: a new start stops the running one first) with their
// progress, and the list of those disks. No lock: each operation runs on
// one thread at a time; only StopFindPic comes from another thread while a
// picture search runs, through an atomic flag. Its SDK calls go through
// the calls a page handed it, the library's until one did.
class RemoteBackUpOperator : public AbsOperationConfig {
public:
    // Not owned: the services that own them outlive the searches and
    // backups a page starts through them. Null: the library's again.
    void SetSdkCalls(ISearchSdkCalls* calls) { m_calls.store(calls); }
    ISearchSdkCalls& SdkCalls() const;

    // ---- backups: false without a login (nothing recorded) or when the
    // running backup cannot be stopped first (recorded, nothing started) ----
    bool BackUpByName(tagNET_DVR_BACKUP_NAME_PARAM& param);
    bool BackUpByTime(tagNET_DVR_BACKUP_TIME_PARAM& param);
    bool BackUpByPicture(tagNET_DVR_BACKUP_PICTURE_PARAM& param);
    // False without a login or a running backup, nothing recorded.
    bool StopBackUp();
    // Below 100 the current item's percent, 100 done, 101, 400 and 500 on
    // exceptions; false when the SDK refuses (nothing recorded).
    bool GetBackUpProcess(unsigned* progress);

    // ---- record file search ----
    LONG FindRemoteFile(tagNET_DVR_FILECOND_V40& condition);
    // 1000 a file, 1002 ask again, -1 failed, else the end; 0 without a
    // handle or login. A failed call, and the device's failed search
    // (1004), record their error.
    int FindNextRemoteFile(int handle, NET_DVR_FINDDATA_V40& found);
    bool FindRemoteFileClose(int handle);

    // ---- picture search; start and end in seconds since 1970 ----
    // Appends what was found to `found`, also from a search that did not
    // complete; true only for a complete search.
    bool FindPics(std::vector<NET_DVR_FIND_PICTURE>& found, int channel, long start, long end, int pictureType,
                  const std::string& cardNumber);
    bool FindPicsOnce(std::vector<NET_DVR_FIND_PICTURE>& found, tagNET_DVR_FIND_PICTURE_PARAM& condition);
    // Ends a running FindPicsOnce after the answer it waits for.
    void StopFindPic() { m_bStopFindPic.store(true); }
    // The picture search condition: times in the client's local time, the
    // card number cut to its field without a terminator.
    static NET_DVR_FIND_PICTURE_PARAM PictureCondition(int channel, long start, long end, int pictureType,
                                                       const std::string& cardNumber);

    // ---- the disks a backup can go to; the caller's list untouched on
    // failure ----
    bool GetConfig(tagNET_DVR_DISKABILITY_LIST& list);

private:
    template <class Param>
    bool StartBackUp(LONG (ISearchSdkCalls::*start)(LONG, Param*), Param& param);
    // The error of the call that just failed, as the thread's error.
    void RecordCallError() const;

    int32_t m_lBackupHandle = -1;
    std::atomic<ISearchSdkCalls*> m_calls{nullptr};
    std::atomic<bool> m_bStopFindPic{false};
};

}  // namespace YKConfig

#endif
