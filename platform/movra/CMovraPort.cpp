/*
 * Plays a stream or a file: callers feed and steer the port, and a decoding thread made by each
 * start of playback takes frames from the source, waits until they are due, decodes them and hands
 * them to the display callback and the windows. m_mutex guards the shared state, and every change
 * that could alter what the thread should do next wakes it through a counter and a condition
 * variable. A generation number tells a thread that its playback has ended. Callbacks run, and
 * surfaces are attached and detached, with m_mutex released, so that they can call back into the
 * port. The display callback has a recursive mutex of its own.
 */
#include "CMovraPort.h"

#include <QImage>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>

#include "CJpegCodec.h"
#include "CameraMarker.h"
#include "StreamFormat.h"
#include "CSimActivity.h"
#include "WorkerThread.h"

namespace movra {

namespace {

float PortClamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Call without m_mutex held; null entries are skipped.
void PortDetachAll(const std::vector<std::shared_ptr<CMovraSurface>>& surfaces) {
    for (const auto& s : surfaces) {
        if (s) {
            s->Detach();
        }
    }
}

}  // namespace

// Starting playback uses shared_from_this(), so a port must be owned by a shared_ptr before Play
// is called.
CMovraPort::CMovraPort(int id) : m_id(id) {}

// The caller holds m_mutex. Call it after the state has changed, so that the thread finds the new
// state when it wakes.
void CMovraPort::WakeLocked() {
    // The thread compares this count with the one it saw before waiting, so a spurious wake-up is
    // told apart from real work.
    ++m_wakes;
    // Only a playing port has a thread to take the work: data fed to a
    // stopped port, or a seek on it, waits for the next Play, whose thread
    // starts busy, and marked busy now would leave it busy with no thread
    // to park it.
    if (m_playing) {
        m_activity->Busy();
    }
    m_wake.notify_all();
}

// The closure of a decoding thread holds a reference to the port, so a port that is still playing
// is not destroyed when its last outside owner lets go; it has to be stopped first.
CMovraPort::~CMovraPort() {
    std::unique_lock<std::mutex> lock(m_mutex);
    StopThread(lock);
}

// Returns false so that a caller can record the error and leave in one statement.
bool CMovraPort::Fail(unsigned error) {
    m_lastError = error;
    return false;
}

bool CMovraPort::IsOpen() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source.Kind() != CMovraSource::None;
}

// Takes the lock held and returns with it held, but frees it while joining, so other calls can
// change the port in between.
void CMovraPort::StopThread(std::unique_lock<std::mutex>& lock) {
    // This is what ends Run, which compares the number with its own before each wait, after each
    // decode and before the file-end callback.
    ++m_generation;
    ++m_wakes;
    if (!m_thread.joinable()) {
        return;
    }
    // Busy until it has seen the generation move and parked for good.
    m_activity->Busy();
    m_wake.notify_all();
    if (std::this_thread::get_id() == m_threadId) {
        // Stopped from one of its own callbacks: the thread holds the port
        // and ends as soon as that callback returns.
        m_thread.detach();
        return;
    }
    // The thread needs m_mutex to notice the new generation and to park its worker; joining with
    // the lock held would deadlock.
    lock.unlock();
    m_thread.join();
    lock.lock();
}

void CMovraPort::Release() {
    // First, so that the source is closed only once playback has ended. On a port that is not
    // playing it does nothing.
    Stop();
    std::vector<std::shared_ptr<CMovraSurface>> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        gone = m_fec.Clear();
        m_source.Close();
        m_fileEnd = nullptr;
        m_fileEndUser = nullptr;
        m_draw = nullptr;
        m_region = QRect();
        m_lastFrame.reset();
    }
    PortDetachAll(gone);
    // Taken only after m_mutex is free: a display callback runs under m_callbackMutex and may call
    // methods that lock m_mutex, so nesting them the other way round could deadlock.
    std::lock_guard<std::recursive_mutex> callback(m_callbackMutex);
    m_display = nullptr;
}

// The caller holds m_mutex.
bool CMovraPort::RequirePlayingLocked() { return m_playing ? true : Fail(MOVRA4_ERR_ORDER); }

// ---- stream input ----

bool CMovraPort::SetStreamOpenMode(unsigned mode) {
    if (mode > MOVRA4_STREAM_FILE) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_playing) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    m_source.SetOpenMode(mode);
    return true;
}

bool CMovraPort::OpenStream(const unsigned char* header, unsigned length, unsigned bufferSize) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.OpenStream(header, length, bufferSize))) {
        return false;
    }
    // Zero sizes make PictureSize fall back to what the source says until the first frame is
    // decoded.
    m_width = 0;
    m_height = 0;
    m_osd = kelomedia::kOsdUnknown;
    return true;
}

bool CMovraPort::CloseStream() { return CloseSource(CMovraSource::Stream); }

bool CMovraPort::InputData(const unsigned char* data, unsigned length) {
    // Null data is refused only with a length above zero; null with zero length is passed on to
    // the source.
    if (!data && length > 0) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.Input(data, length))) {
        return false;
    }
    WakeLocked();
    return true;
}

bool CMovraPort::ResetSourceBuffer() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source.Kind() == CMovraSource::None) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    // On an open file the call succeeds and changes nothing.
    if (m_source.Kind() == CMovraSource::Stream) {
        m_source.ResetBuffer();
        // The frame already taken from the source but not yet shown goes too; otherwise one old
        // frame would still appear after the reset.
        m_haveJob = false;
        m_job = CMovraSource::SFrame();
        m_pacer.Rebase();
    }
    return true;
}

unsigned CMovraPort::SourceBufferRemain() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source.BufferRemain();
}

// ---- file input ----

bool CMovraPort::OpenFile(const std::string& path) {
    if (path.empty()) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.OpenFile(path))) {
        return false;
    }
    m_width = 0;
    m_height = 0;
    m_osd = kelomedia::kOsdUnknown;
    return true;
}

bool CMovraPort::CloseFile() { return CloseSource(CMovraSource::File); }

// Playback stops before the source goes, so the decode thread never reads a
// source that is being released.
bool CMovraPort::CloseSource(CMovraSource::EKind kind) {
    {
        // The lock ends with this block because Stop takes the same mutex, which is not recursive.
        // A source of the other kind is refused here, before playback is touched.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source.Kind() != kind) {
            return Fail(MOVRA4_ERR_ORDER);
        }
    }
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source.Close();
    return true;
}

bool CMovraPort::SetFileEndCallback(MOVRA4_FILE_END_CB callback, void* user) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileEnd = callback;
    m_fileEndUser = user;
    return true;
}

bool CMovraPort::GetFileTimeEx(unsigned* begin, unsigned* end) {
    if (!begin || !end) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.NotA(CMovraSource::File))) {
        return false;
    }
    // A file without frames still succeeds, with both times unknown.
    const auto& frames = m_source.FileOpened()->Frames();
    *begin = frames.empty() ? MOVRA4_OSD_UNKNOWN : frames.front().osd;
    *end = frames.empty() ? MOVRA4_OSD_UNKNOWN : frames.back().osd;
    return true;
}

unsigned CMovraPort::FileTimeSeconds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.NotA(CMovraSource::File))) {
        return 0;
    }
    // Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
    return static_cast<unsigned>((m_source.FileOpened()->DurationMs() + 500) / 1000);
}

bool CMovraPort::SetPlayPos(float position) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(position >= 0.0f && position <= 1.0f)) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.NotA(CMovraSource::File))) {
        return false;
    }
    m_source.Seek(position);
    // Drops the frame waiting from the old position, which would otherwise be shown before the
    // first one from the new position.
    m_haveJob = false;
    m_job = CMovraSource::SFrame();
    m_pacer.Rebase();
    WakeLocked();
    return true;
}

float CMovraPort::PlayPos() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_source.NotA(CMovraSource::File))) {
        return 0.0f;
    }
    const int64_t duration = m_source.FileOpened()->DurationMs();
    // m_shownMedia is -1 from the start of playback until a frame has been decoded.
    if (m_shownMedia < 0 || duration <= 0) {
        return 0.0f;
    }
    // Counts the shown frame as played to its end: at 25 frames a second, a frame at 9960 ms of
    // 10000 gives (9960 + 40) / 10000 = 1. An unknown rate counts as 40 ms a frame.
    const int64_t period = m_source.Info().fps > 0 ? 1000 / m_source.Info().fps : 40;
    return PortClamp01(static_cast<float>(m_shownMedia + period) / static_cast<float>(duration));
}

// ---- playing ----

bool CMovraPort::Play(MOVRA_HWND window) {
    // Starts a stopped port; on a playing one it resumes normal playing and can move the picture
    // to another window. Surfaces are swapped under the lock and used after it.
    std::shared_ptr<CMovraSurface> oldSurface, newSurface;
    MOVRA4_DRAW_CB draw = nullptr;
    void* drawUser = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source.Kind() == CMovraSource::None) {
            return Fail(MOVRA4_ERR_ORDER);
        }
        if (!m_playing) {
            m_playing = true;
            m_source.Restart();
            m_playedMs = 0;
            m_shownMedia = -1;
            m_pacer.Rebase();
            std::shared_ptr<CMovraPort> self = shared_from_this();
            // A thread detached by an earlier Stop carries an older number, so it ends instead of
            // taking frames from this playback.
            const uint64_t generation = ++m_generation;
            // A worker of this thread's own: one stopped from its own
            // callback runs that callback out beside the next thread, and
            // its waits there (on the clock, say) would otherwise mark the
            // next thread's worker busy after it parked, or park it while
            // it works.
            std::shared_ptr<kelomedia::IWorkerActivity> worker =
                kelosim::CSimActivity::Instance().NewWorker(true, "player decoding port");
            m_activity = worker;
            // Started with m_mutex held: the new thread blocks at its first lock until the thread
            // id and the window are in place.
            m_thread = kelomedia::StartWorkerThread(worker, [self, generation, worker]() {
                self->Run(generation, worker.get());
                // Nothing more from this thread; its worker stays with the
                // port, parked, until a newer thread plays.
                std::lock_guard<std::mutex> lock(self->m_mutex);
                // Parked under m_mutex, the lock under which StopThread marks the worker busy, so
                // the two cannot cross.
                worker->Park(kelomedia::IWorkerActivity::kNoDeadline);
            });
            m_threadId = m_thread.get_id();
        } else {
            // Ends a pause or single-stepping, but keeps the speed set by Fast or Slow.
            m_paused = false;
            m_stepping = false;
            m_stepTokens = 0;
            m_pacer.Rebase();
        }
        // The same window keeps its surface and the picture on it. Window 0 plays without a
        // surface, for the callbacks and fisheye views alone.
        if (window != m_window) {
            oldSurface = m_surface;
            m_surface.reset();
            m_window = window;
            if (window != 0) {
                newSurface = std::make_shared<CMovraSurface>(m_id);
                // A region set before playing, or while another window was used, carries over to
                // the new surface.
                newSurface->SetPixelRegion(m_region);
                m_surface = newSurface;
                draw = m_draw;
                drawUser = m_drawUser;
                UpdateFecSurfacesLocked();
            }
        }
        WakeLocked();
    }
    // The old surface goes before the new one attaches. Until then the thread passes the new one
    // by, since it sends frames only to attached surfaces.
    if (oldSurface) {
        oldSurface->Detach();
    }
    if (newSurface) {
        newSurface->SetDrawCallback(draw, drawUser);
        newSurface->Attach(window);
    }
    return true;
}

bool CMovraPort::Stop() {
    std::shared_ptr<CMovraSurface> surface;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Stopping a stopped port succeeds, which lets Release and CloseSource call it without
        // checking.
        if (!m_playing) {
            return true;
        }
        // Cleared before StopThread, which may free the lock: from here WakeLocked no longer marks
        // the worker busy, and a second Stop returns at once.
        m_playing = false;
        StopThread(lock);
        m_haveJob = false;
        m_job = CMovraSource::SFrame();
        m_source.ReleaseHeld();
        m_paused = false;
        m_stepping = false;
        m_stepTokens = 0;
        // Speed does not survive a stop; the next Play starts at normal speed.
        m_pacer.Reset();
        m_osd = kelomedia::kOsdUnknown;
        surface = m_surface;
        // The window is forgotten as well, so playing in the same window again makes a new
        // surface. The last decoded frame stays for CameraShown and FecCapture until Release.
        m_surface.reset();
        m_window = 0;
    }
    if (surface) {
        surface->Detach();
    }
    return true;
}

bool CMovraPort::Pause(bool pause) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    // Pausing while stepping does not take back granted steps, because the thread looks at
    // m_stepping before m_paused.
    m_paused = pause;
    if (!pause) {
        m_stepping = false;
        m_stepTokens = 0;
    }
    // Without a new anchor, frames that fell due during a short pause, say 500 ms, would be shown
    // in a burst on resuming.
    m_pacer.Rebase();
    WakeLocked();
    return true;
}

bool CMovraPort::Fast() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    if (!m_pacer.Faster()) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    // The thread may be sleeping until a time worked out at the old speed.
    WakeLocked();
    return true;
}

bool CMovraPort::Slow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    if (!m_pacer.Slower()) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    WakeLocked();
    return true;
}

bool CMovraPort::OneByOne() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    // Stepping takes the place of a pause, and lasts until Play or Pause(false).
    m_stepping = true;
    m_paused = false;
    // One token lets one frame through, whatever its due time. Calls that come faster than frames
    // decode add up, to at most 100 steps.
    m_stepTokens = std::min(m_stepTokens + 1, 100);
    m_pacer.Rebase();
    WakeLocked();
    return true;
}

bool CMovraPort::ThrowBFrameNum(unsigned count) {
    if (count > 2) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Motion-JPEG has no B frames; the number is kept for the caller.
    m_throwB = count;
    return true;
}

bool CMovraPort::SetDisplayBuf(unsigned frames) {
    if (frames < 1 || frames > 50) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displayBuf = frames;
    return true;
}

bool CMovraPort::SetDisplayMode(unsigned mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displayMode = mode;
    return true;
}

unsigned CMovraPort::PlayedSeconds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Whole seconds of media time actually played, rounded down: 1999 ms gives 1.
    return static_cast<unsigned>(m_playedMs / 1000);
}

simctl::ShownFrame CMovraPort::LastFrameShown() {
    simctl::ShownFrame shown;
    uint32_t packed = kelomedia::kOsdUnknown;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        shown = m_lastShown;
        packed = m_lastShownOsd;
    }
    // With no frame shown yet the record is returned as it is, without a time to convert.
    if (shown.frames > 0) {
        // The stream packs the OSD time as calendar fields; the record
        // promises seconds since the epoch, which a caller can compare with
        // the moment it asked for. Worked out here, when asked, and not for
        // every frame: the calendar look-up takes the C library's time zone
        // lock, which every decoding thread would queue for.
        const time_t osd = kelomedia::TimeFromOsd(packed);
        // A time that cannot be converted comes back negative and is reported as 0.
        shown.osdTime = osd < 0 ? 0u : static_cast<uint32_t>(osd);
    }
    return shown;
}

unsigned CMovraPort::OsdTime() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_osd;
}

bool CMovraPort::PictureSize(int* width, int* height) {
    if (!width || !height) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The size of the last decoded frame wins over the source's own, which serves only until a
    // frame has been decoded.
    if (m_width > 0 && m_height > 0) {
        *width = m_width;
        *height = m_height;
        return true;
    }
    if (m_source.Kind() == CMovraSource::None) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    *width = m_source.Info().width;
    *height = m_source.Info().height;
    return true;
}

bool CMovraPort::SetDisplayRegion(unsigned region, const MOVRA4_RECT* rect, MOVRA_HWND destination, int enable) {
    if (region != 0 || destination != 0) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    QRect pixels;
    // A null rect or a zero `enable` leaves `pixels` empty, and that replaces any region set
    // before.
    if (rect && enable) {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top) {
            return Fail(MOVRA4_ERR_PARAMETER);
        }
        // The caller's right and bottom lie just outside the region, while a QRect built from two
        // points includes both: 0 to 100 becomes 0 to 99, still 100 wide.
        pixels = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source.Kind() == CMovraSource::None) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    // Kept in the port too, so that a surface made by a later Play gets it.
    m_region = pixels;
    if (m_surface) {
        m_surface->SetPixelRegion(pixels);
    }
    return true;
}

bool CMovraPort::RenderPrivateData(int type, int enable) {
    if (type != 1 && type != 2) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_privateMarks[type - 1] = enable != 0;
    return true;
}

uint32_t CMovraPort::CameraShown() {
    std::shared_ptr<std::vector<uint8_t>> frame;
    int width = 0, height = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Holding the frame keeps its use count above one, so the thread does not decode into this
        // buffer while the marker is read without the lock.
        frame = m_lastFrame;
        width = m_width;
        height = m_height;
    }
    uint32_t id = 0;
    // No frame yet and a marker that cannot be read both give 0.
    if (!frame || width <= 0 || height <= 0 || !kelomedia::ReadCameraMarker(frame->data(), width, height, width, &id)) {
        return 0;
    }
    return id;
}

bool CMovraPort::SetDisplayCallBack(MOVRA4_DISPLAY_CB callback) {
    // Waits for a callback in flight on the decoding thread (the lock is
    // recursive, so the callback itself may change it).
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    m_display = callback;
    return true;
}

bool CMovraPort::RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user) {
    std::shared_ptr<CMovraSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Remembered for surfaces that Play makes later; the current one is told below, outside
        // the lock.
        m_draw = callback;
        m_drawUser = user;
        surface = m_surface;
    }
    if (surface) {
        surface->SetDrawCallback(callback, user);
    }
    return true;
}

// ---- the decoding thread ----

void CMovraPort::Run(uint64_t generation, kelomedia::IWorkerActivity* worker) {
    // The codec and the buffer pool belong to this thread alone, so decoding needs no lock.
    kelomedia::CJpegCodec codec;
    std::vector<std::shared_ptr<std::vector<uint8_t>>> pool;
    CMovraSource::SFrame job;
    for (;;) {
        std::shared_ptr<CMovraFile> file;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (;;) {
                // Checked after every wake-up, before the source is touched, so a stopped thread
                // takes no further frame.
                if (m_generation != generation) {
                    return;
                }
                uint64_t deadline = kelomedia::IWorkerActivity::kNoDeadline;
                // A frame that is not yet due, or held by a pause, stays in m_job across waits;
                // the next is taken only once it has gone.
                if (!m_haveJob && m_source.TakeNext(&m_job)) {
                    m_haveJob = true;
                }
                if (!m_haveJob) {
                    // Nothing to show until more data comes.
                } else if (m_stepping) {
                    if (m_stepTokens > 0) {
                        --m_stepTokens;
                        break;
                    }
                } else if (!m_paused) {
                    const uint64_t now = ZUL_GetTimeTick64();
                    // At one step faster, frames 40 ms apart fall due 20 ticks apart. The pacer is
                    // asked again after every wake-up, since a new anchor or speed moves the time.
                    deadline = m_pacer.Due(m_job.mediaMs, now, m_source.Live(), m_source.Backlogged());
                    if (now >= deadline) {
                        break;
                    }
                }
                // Read under the same lock as the checks above, so a change made after them raises
                // the count past this value and ends the wait. Reaching the deadline ends it too,
                // and the checks run again.
                const uint64_t seen = m_wakes;
                kelomedia::ParkedWaitUntil(worker, m_wake, lock, deadline, [&] { return m_wakes != seen; });
            }
            job = std::move(m_job);
            m_job = CMovraSource::SFrame();
            m_haveJob = false;
            // This reference keeps the file object alive while its payload is read without the
            // lock.
            file = m_source.FileOpened();
        }

        // A buffer no one else holds any more; the frame on screen keeps its
        // own. Once the frame on screen is a picture no buffer is held, and
        // only one free buffer is kept, not every one the start needed.
        std::shared_ptr<std::vector<uint8_t>> yv12;
        for (auto candidate = pool.begin(); candidate != pool.end();) {
            // A count of one means that only the pool holds the buffer; m_lastFrame and pictures
            // given to windows raise it.
            if (candidate->use_count() != 1) {
                ++candidate;
            } else if (!yv12) {
                // The last window or caller that read it let go before the
                // count fell to one: its reads come before these writes.
                std::atomic_thread_fence(std::memory_order_acquire);
                yv12 = *candidate++;
            } else {
                candidate = pool.erase(candidate);
            }
        }
        if (!yv12) {
            yv12 = std::make_shared<std::vector<uint8_t>>();
            pool.push_back(yv12);
        }
        int width = 0, height = 0;
        bool decoded = true;
        // A frame from a file carries only its entry until now, so the disk is read outside the
        // lock; a stream's frame already has its payload.
        if (job.fromFile) {
            decoded = file && file->ReadPayload(job.entry, &job.payload);
        }
        decoded = decoded && codec.DecodeToYv12(job.payload.data(), job.payload.size(), yv12.get(), &width, &height);

        std::vector<std::shared_ptr<CMovraSurface>> surfaces;
        MOVRA4_FILE_END_CB fileEnd = nullptr;
        void* fileEndUser = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Stopped while decoding: the frame is dropped, and the state of a stopped or newly
            // started port stays untouched.
            if (m_generation != generation) {
                return;
            }
            m_source.ReleaseHeld();
            if (decoded) {
                m_osd = job.osd;
                m_width = width;
                m_height = height;
                // Only forward steps below 5 seconds count as played: 40 to 80 adds 40 ms, while a
                // seek back or a minute ahead adds nothing.
                if (m_shownMedia >= 0 && job.mediaMs > m_shownMedia && job.mediaMs - m_shownMedia < 5000) {
                    m_playedMs += job.mediaMs - m_shownMedia;
                }
                m_shownMedia = job.mediaMs;
                // Shared, not copied; the extra reference keeps the pool from reusing the buffer
                // until a newer frame replaces it.
                m_lastFrame = yv12;
                if (m_surface && m_surface->Attached()) {
                    surfaces.push_back(m_surface);
                }
                m_fec.AppendAttached(&surfaces);
            } else {
                // A frame that fails is skipped: the picture on screen stays, and the loop goes on
                // to the next one.
                m_lastError = MOVRA4_ERR_DECODE;
            }
            // Applies to a last frame that failed to decode as well, so a damaged end of file is
            // still reported.
            if (job.lastOfFile) {
                fileEnd = m_fileEnd;
                fileEndUser = m_fileEndUser;
            }
        }
        if (decoded) {
            const uint64_t shown = m_framesShown.fetch_add(1, std::memory_order_relaxed) + 1;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lastShown.frames = shown;
                m_lastShownOsd = job.osd;
                m_lastShown.shownAtNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count();
            }
            {
                // Held during the call so that changing the callback waits for it; m_mutex is
                // free, so the callback may even stop the port.
                std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
                if (m_display) {
                    // The callback gets the frame's own buffer, from which the windows paint
                    // afterwards, so anything it writes there shows on screen.
                    m_display(m_id, reinterpret_cast<char*>(yv12->data()), static_cast<int>(yv12->size()), width,
                              height, static_cast<int>(job.stamp), MOVRA4_T_YV12, 0);
                }
            }
            // The windows convert what they show of it when they paint.
            const CMovraPicture picture(yv12, width, height);
            for (const auto& surface : surfaces) {
                surface->SetFrame(picture);
            }
        }
        if (fileEnd) {
            // The display callback may have stopped the port; a stopped port
            // reports nothing more.
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_generation != generation) {
                    return;
                }
            }
            // Runs on this thread with no lock held. Afterwards the loop waits again, so a seek
            // can resume playback without a new thread.
            fileEnd(m_id, fileEndUser);
        }
    }
}

// ---- fisheye views ----

bool CMovraPort::FecEnable(bool enable) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source.Kind() == CMovraSource::None) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    m_fec.SetEnabled(enable);
    return true;
}

bool CMovraPort::FecGetPort(unsigned* subPort, int place, int correct) {
    if (!subPort || place < 1 || place > 3 || correct < 0) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source.Kind() == CMovraSource::None) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    if (!FailOn(m_fec.Add(place, correct, subPort))) {
        return false;
    }
    // Fisheye changes are made in m_fec first and then passed on to the surfaces under the same
    // lock.
    UpdateFecSurfacesLocked();
    return true;
}

bool CMovraPort::FecDelPort(unsigned subPort) {
    std::shared_ptr<CMovraSurface> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!FailOn(m_fec.Remove(subPort, &gone))) {
            return false;
        }
        UpdateFecSurfacesLocked();
    }
    // The surface is handed out by Remove and detached only here, once m_mutex is free.
    if (gone) {
        gone->Detach();
    }
    return true;
}

bool CMovraPort::FecSetParam(unsigned subPort, const tagFECParam* param) {
    if (!param) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_fec.SetParam(subPort, *param))) {
        return false;
    }
    UpdateFecSurfacesLocked();
    return true;
}

bool CMovraPort::FecGetParam(unsigned subPort, tagFECParam* param) {
    if (!param) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return FailOn(m_fec.GetParam(subPort, param));
}

bool CMovraPort::FecSetWnd(unsigned subPort, MOVRA_HWND window) {
    std::shared_ptr<CMovraSurface> gone, made;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!FailOn(m_fec.SetWindow(subPort, window, m_id, &gone, &made))) {
            return false;
        }
        // Neither a surface to drop nor one to attach, so there is nothing to update.
        if (!gone && !made) {
            return true;
        }
        UpdateFecSurfacesLocked();
    }
    // The old surface is detached before the new one attaches, as in Play.
    if (gone) {
        gone->Detach();
    }
    if (made) {
        made->Attach(window);
    }
    return true;
}

bool CMovraPort::FecScan(unsigned subPort, float step, float* x, float* y) {
    if (!x || !y) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return FailOn(m_fec.Scan(subPort, step, x, y));
}

bool CMovraPort::FecCapture(unsigned subPort, int kind, MOVRA4_PICTURE* picture) {
    if (kind != 1 || !picture || !picture->pBuf) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    // The frame, its size and the view are taken together under the lock; the slow conversion and
    // encoding then run without holding up the decoding thread.
    std::shared_ptr<std::vector<uint8_t>> frame;
    SMovraView view;
    int width = 0, height = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!FailOn(m_fec.View(subPort, &view))) {
            return false;
        }
        frame = m_lastFrame;
        width = m_width;
        height = m_height;
    }
    // One codec for each calling thread, reused between captures, so captures on different threads
    // do not share its state.
    static thread_local kelomedia::CJpegCodec codec;
    if (!frame || width <= 0 || height <= 0) {
        return Fail(MOVRA4_ERR_NO_PICTURE);
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (!codec.Yv12ToBgrx(frame->data(), width, height, image.bits(), image.bytesPerLine())) {
        return Fail(MOVRA4_ERR_DECODE);
    }
    width = image.width();
    height = image.height();
    if (!view.whole) {
        // The view's source is in fractions of the picture: an x of 0.25 in a width of 1920 starts
        // at column 480. Partial pixels are cut off.
        const QRect part =
            QRect(static_cast<int>(view.source.x() * width), static_cast<int>(view.source.y() * height),
                  static_cast<int>(view.source.width() * width), static_cast<int>(view.source.height() * height))
                .intersected(image.rect());
        image = image.copy(part);
    }
    std::vector<uint8_t> jpeg;
    if (!codec.EncodeBgrx(image.constBits(), image.width(), image.height(), image.bytesPerLine(), 90, &jpeg)) {
        return Fail(MOVRA4_ERR_ENCODE);
    }
    if (jpeg.size() > picture->nBufSize) {
        // The size needed is reported with the failure, so the caller can come back with a larger
        // buffer; nothing has been copied.
        picture->nPicSize = static_cast<unsigned>(jpeg.size());
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::memcpy(picture->pBuf, jpeg.data(), jpeg.size());
    picture->nPicSize = static_cast<unsigned>(jpeg.size());
    return true;
}

bool CMovraPort::FecSetOutlineMode(int mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source.Kind() == CMovraSource::None) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    m_fec.SetOutlineMode(mode);
    // The mode changes what the surfaces show, so they are brought up to date before the lock is
    // released.
    UpdateFecSurfacesLocked();
    return true;
}

bool CMovraPort::FecPtzToWindow(unsigned subPortA, const tagPTZParam* origin, const tagPTZParam* start,
                                const tagPTZParam* current, float* x, float* y) {
    if (!origin || !start || !current || !x || !y) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the pointers are checked here; whether the sub-port fits is for m_fec to decide, and
    // its error becomes the port's.
    return FailOn(m_fec.PtzToWindow(subPortA, *origin, *start, *current, x, y));
}

bool CMovraPort::FecGetCurrentPtzPort(float x, float y, unsigned* subPort) {
    if (!subPort) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return FailOn(m_fec.CurrentPtzAt(x, y, subPort));
}

bool CMovraPort::FecSetCurrentPtzPort(unsigned subPort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FailOn(m_fec.SetCurrentPtz(subPort))) {
        return false;
    }
    UpdateFecSurfacesLocked();
    return true;
}

}  // namespace movra
