#ifndef KELO_UI_CNVRCONFIGSESSION_H
#define KELO_UI_CNVRCONFIGSESSION_H

#include <array>
#include <vector>

#include "ServerManage/CNVRConfigPages.h"
#include "Public/CNVRRecordCopy.h"
#include "ServerManage/NetAdvanceInfo.h"
#include "XRNetSDK.h"

// What one opening of a storage server's configuration window knows: the
// records read from the server (each a working and a device copy), which
// pages were shown, the outcome of the last save per report item and
// whether a save asks for a reboot. No widgets; the pages edit it and the
// window decides from it what Save collects and writes, and in what order.
class CNVRConfigSession : public CNVRConfigPages {
public:
    static constexpr int kScheduleChannels = 64;

    CNVRConfigSession() { Reset(); }

    // Back to a window that has shown only its status page.
    void Reset();

    // Whether a page has been shown once (page 0 always counts as shown).
    bool IsVisited(int page) const;
    // A page not yet shown loads its records when shown; it counts as
    // visited once marked.
    bool IsFirstVisit(int page) const { return !IsVisited(page); }
    void MarkVisited(int page);

    // The pages whose fields Save first collects into their records, and the
    // pages Save then writes, each in its order; only visited pages take
    // part, since an unvisited page's record was never read.
    std::vector<Page> CollectOrder() const;
    std::vector<Page> SaveOrder() const;
    // The report items whose last write failed, in report order.
    std::vector<SaveItem> FailedItems() const;
    // Whether any record the window writes differs from the server's copy.
    bool AnyChanged() const;

    int loginId = -1;

    CNVRRecordCopy<NET_DVR_DEVICECFG_V40> deviceCfg;
    CNVRRecordCopy<NET_DVR_IPPARACFG_V40> ipParaCfg;
    std::array<CNVRRecordCopy<NET_DVR_RECORD_V30>, kScheduleChannels> recordCfg;
    CNVRRecordCopy<NET_DVR_NETCFG_V30> netCfg;
    CNVRRecordCopy<NET_DVR_NTPPARA> ntpCfg;
    CNVRRecordCopy<NET_DVR_DDNSPARA_V30> ddnsCfg;
    CNVRRecordCopy<NET_DVR_USER_V30> userCfg;
    CNVRRecordCopy<NET_DVR_HDCFG> hdCfg;
    CNVRRecordCopy<NET_DVR_HDGROUP_CFG> hdGroupCfg;
    CNVRRecordCopy<NET_DVR_EXCEPTION_V30> exceptionCfg;
    NetAdvanceInfo advanceInfo{};

    std::array<int, SaveItemCount> saveResults{};
    bool needReboot = false;
    // The schedule channel number shown (1 to 64, -1 before the first) and
    // the exception type whose actions the page shows.
    int scheduleChannel = -1;
    int exceptionType = 0;

private:
    // Index = page 1..9; page 0 has none.
    std::array<bool, PageCount> m_firstVisit{};
};

#endif
