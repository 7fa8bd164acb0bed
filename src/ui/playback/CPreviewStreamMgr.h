#ifndef KELO_UI_CPREVIEWSTREAMMGR_H
#define KELO_UI_CPREVIEWSTREAMMGR_H

#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CObserver.h"

#include <QMetaType>
#include <QObject>

#include <atomic>

// The live view of one play frame, seen from the GUI thread: the core
// reports on its own threads, so each state leaves as a signal that
// receivers connect queued. A run of stream exceptions reaches them once,
// and a reconnection only after a reported exception.
class CPreviewStreamMgr : public QObject, public Kelo7310::CObserver {
    Q_OBJECT

public:
    // What the connection-state filter decides for one notification.
    struct StateFilter {
        bool report;
        bool healthy;
    };
    // Stopped rearms the exception report; a repeated exception or a
    // reconnection without an exception before it is dropped.
    static StateFilter FilterState(bool healthy, Kelo7310::CPreviewStream::StateType state);

    CPreviewStreamMgr();
    ~CPreviewStreamMgr() override;
    CPreviewStreamMgr(const CPreviewStreamMgr&) = delete;
    CPreviewStreamMgr& operator=(const CPreviewStreamMgr&) = delete;

    // Owned for the manager's whole life; the frame binds and drives it.
    Kelo7310::CPreviewStream* GetPreviewStream() const { return m_pPreviewStream; }

    // Seconds since 1970 of the frame on screen (the core's -1 when it
    // cannot tell); 0 without a preview.
    int getOSDTime() const;

    void Update() override;

signals:
    void UpdatePlayStateSig(Kelo7310::CPreviewStream::StateType statePlay, uint uStreamLsh);

private:
    Kelo7310::CPreviewStream* m_pPreviewStream = nullptr;
    // Written only by notifications of the one preview, which the preview
    // serialises.
    std::atomic<bool> m_bStreamHealthy{true};
};

Q_DECLARE_METATYPE(Kelo7310::CPreviewStream::StateType)

#endif
