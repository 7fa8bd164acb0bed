#ifndef KELO_UI_CNVRCONFIGPAGES_H
#define KELO_UI_CNVRCONFIGPAGES_H

// The names the storage server's configuration window gives its pages and
// the items of its save report. A base of the window and of its session, so
// callers keep writing CNVRConfig::PageUser and the session speaks the same
// names without knowing the window.
struct CNVRConfigPages {
    // The pages in navigation order; the row is also the stacked page index.
    enum Page {
        PageStatus = 0,
        PageGeneral,
        PageChannels,
        PageSchedule,
        PageNetwork,
        PageUser,
        PageHDD,
        PageException,
        PageFiles,
        PageLog,
        PageCount
    };

    // Items of the save report, in report order.
    enum SaveItem {
        SaveGeneral = 0,
        SaveChannels,
        SaveNetwork,
        SaveNTP,
        SaveDDNS,
        SaveUser,
        SaveException,
        SaveSchedule,
        SaveItemCount
    };
};

#endif
