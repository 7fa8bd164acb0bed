#ifndef KELO_UI_CNVRSEARCHRULES_H
#define KELO_UI_CNVRSEARCHRULES_H

#include <QDateTime>

#include <vector>

#include "XRNetSDK.h"

// What the storage server window's record-file and log searches ask of the
// server, free of widgets: the channels offered, the search condition, the
// log types and which controls a query mode uses. Texts are untranslated
// (context CNVRConfig); the window translates them as it fills its lists.
class CNVRSearchRules {
public:
    CNVRSearchRules() = delete;

    // ---- record files ----
    struct SChannelItem {
        bool digital = false;
        int number = 0;  // the number in the item's text, from 1
        int data = 0;    // the item data: the channel number less one
    };
    // The analog channels, then the digital channels in use, in the
    // server's order. A digital channel keeps its place in the numbering
    // when an entry before it is unused; only the record's 64 entries are
    // looked at, whatever its first channel and count say.
    static std::vector<SChannelItem> FileChannels(const NET_DVR_DEVICECFG_V40& device,
                                                  const NET_DVR_IPPARACFG_V40& ipChannels);
    // The lock-state item data (0 all, 1 unlocked, 2 locked) as the search
    // asks for it; anything else asks for all.
    static DWORD LockFilter(int lockData);
    static NET_DVR_TIME SdkTime(const QDateTime& time);
    // All file types, of the channel whose item data is given.
    static NET_DVR_FILECOND FileCondition(int channelData, int lockData, const QDateTime& start, const QDateTime& stop);

    // ---- log ----
    struct SLogType {
        const char* text;
        int code;
    };
    // The minor types offered for a main type, "All" first; false for a
    // main type that has no list (the minor list is then left as it is).
    static bool MinorLogTypes(int mainType, std::vector<SLogType>& types);
    struct SQueryControls {
        bool types = true;
        bool times = true;
    };
    // Which controls a query mode uses; an unknown mode uses all.
    static SQueryControls QueryControls(int mode);
    // Only the modes that search by time compare the two times.
    static bool IsTimeChecked(int mode);
};

#endif
