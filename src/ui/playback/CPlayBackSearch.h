#ifndef KELO_UI_CPLAYBACKSEARCH_H
#define KELO_UI_CPLAYBACKSEARCH_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Zul.h"

#include <QDate>
#include <QMetaType>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#pragma pack(push, 1)
// What travels with a relayed remote-playback state: a file index for the
// download states (-1 otherwise) and a clip or downloaded file's path.
typedef struct tagRemotePlaybackData {
    static constexpr int kMaxTextLength = 256;
    int32_t iValue = -1;
    char szText[260] = {0};
} REMOTE_PLAYBACK_DATA;
#pragma pack(pop)
static_assert(sizeof(REMOTE_PLAYBACK_DATA) == 264, "REMOTE_PLAYBACK_DATA is 264 bytes");
static_assert(offsetof(REMOTE_PLAYBACK_DATA, szText) == 4, "the text follows the value");

Q_DECLARE_METATYPE(REMOTE_PLAYBACK_DATA)
Q_DECLARE_METATYPE(Kelo7310::CPlaybackRemote::StateType)

// The instant playback of one play window: it owns the window's remote
// playback object, finds one camera's recordings and tags of one day on a
// thread of its own, and relays every state of the playback object to the
// GUI thread, logging clips and downloads on the way.
//
// Requests that arrive while a search runs are not lost: the newest one is
// searched by the same thread before it announces anything, so one
// SearchFinish answers a burst of requests with the last one's results.
class CPlayBackSearch : public QObject, public Kelo7310::CObserver {
    Q_OBJECT

public:
    explicit CPlayBackSearch(int windowId);
    // Waits for a running search; the playback object goes with it.
    ~CPlayBackSearch() override;
    CPlayBackSearch(const CPlayBackSearch&) = delete;
    CPlayBackSearch& operator=(const CPlayBackSearch&) = delete;

    // False for an empty camera or when no thread can be made.
    bool StartSearch(Kelo7310::CHandle<Kelo7310::CStream>& stream, QDate& date);
    // The stored request again; its end is announced with -1.
    bool ReStartSearch();
    // Waits for the running search to end.
    bool StopSearch();
    bool GetResult(std::vector<Kelo7310::CPlaybackFile*>& files);
    // False when the day has no tags.
    bool GetTagFiles(std::vector<Kelo7310::CPlaybackFile*>& files);
    // The searched day's midnight, local time, in seconds since 1970.
    int GetStartSearchTime();

    Kelo7310::CPlaybackRemote* GetPlaybackRemote() const { return m_pPlaybackRemote; }
    int GetWndID() const { return m_iWndID; }

    void Update() override;

signals:
    void SearchFinish(int iWndID);
    void UpdatePlayStateSig(Kelo7310::CPlaybackRemote::StateType statePlay, REMOTE_PLAYBACK_DATA struData,
                            uint uStreamLsh);
    void SignalUpdateSwitchFile();

private:
    static void* SearchThread(void* param);
    void SearchProcess();
    // One pass over the stored request; false when the record search failed.
    bool SearchOnce();
    void TakeCondition(Kelo7310::CHandle<Kelo7310::CStream>& stream, QDate& day);
    static void SetDataText(REMOTE_PLAYBACK_DATA& data, const char* text);

    Kelo7310::CPlaybackRemote* m_pPlaybackRemote = nullptr;
    const int m_iWndID;

    // The request, the result lists, the thread and its marks.
    ZUL_Mutex m_mutexCondition;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    QDate m_date;
    std::vector<Kelo7310::CPlaybackFile*> m_vecRecordFiles;
    std::vector<Kelo7310::CPlaybackFile*> m_vecTagFiles;
    ZUL_THREAD m_hThread = ZUL_INVALID_THREAD;
    bool m_bRunning = false;
    bool m_bPending = false;
    bool m_bReSearch = false;

    // Written and read by the player's notifications only.
    time_t m_tClipStartTime = 0;
};

#endif
