#include "CMovraPort.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CJpegCodec.h"

namespace movra {

namespace {

using PortClock = std::chrono::steady_clock;

constexpr int kPortMaxSpeed = 4;
constexpr size_t kPortMinBuffer = 64u * 1024u;
constexpr size_t kPortMaxBuffer = 256u * 1024u * 1024u;
constexpr size_t kPortMaxFecViews = 32;

float PortClamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Width of a PTZ view as a fraction of the picture: zoom 0 sees most of it.
float PortPtzFraction(float zoom) { return 0.6f - 0.5f * PortClamp01(zoom); }

void PortDetachAll(const std::vector<std::shared_ptr<CMovraSurface>>& surfaces) {
    for (const auto& s : surfaces) {
        if (s) {
            s->Detach();
        }
    }
}

}  // namespace

CMovraPort::CMovraPort(int id) : m_id(id) {}

CMovraPort::~CMovraPort() {
    std::unique_lock<std::mutex> lock(m_mutex);
    StopThread(lock);
}

bool CMovraPort::Fail(unsigned error) {
    m_lastError = error;
    return false;
}

bool CMovraPort::IsOpen() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source != SourceNone;
}

void CMovraPort::StopThread(std::unique_lock<std::mutex>& lock) {
    ++m_generation;
    m_wake.notify_all();
    if (!m_thread.joinable()) {
        return;
    }
    if (std::this_thread::get_id() == m_threadId) {
        // Stopped from one of its own callbacks: the thread holds the port
        // and ends as soon as that callback returns.
        m_thread.detach();
        return;
    }
    lock.unlock();
    m_thread.join();
    lock.lock();
}

void CMovraPort::Release() {
    Stop();
    std::vector<std::shared_ptr<CMovraSurface>> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_fec) {
            gone.push_back(entry.second.surface);
        }
        m_fec.clear();
        m_source = SourceNone;
        m_file.reset();
        m_parser.Reset();
        m_heldBytes = 0;
        m_fileEnd = nullptr;
        m_fileEndUser = nullptr;
        m_draw = nullptr;
        m_region = QRect();
        m_fecEnabled = false;
        m_outlineMode = 0;
        m_currentPtz = 0;
        m_lastFrame.reset();
    }
    PortDetachAll(gone);
    std::lock_guard<std::recursive_mutex> callback(m_callbackMutex);
    m_display = nullptr;
}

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
    m_openMode = mode;
    return true;
}

bool CMovraPort::OpenStream(const unsigned char* header, unsigned length, unsigned bufferSize) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    kelomedia::SStreamInfo info;
    if (!kelomedia::ParseStreamHeader(header, length, &info)) {
        return Fail(MOVRA4_ERR_HEADER);
    }
    std::memcpy(m_header, header, kelomedia::kStreamHeaderSize);
    m_info = info;
    m_bufferCapacity = std::min(std::max<size_t>(bufferSize, kPortMinBuffer), kPortMaxBuffer);
    m_parser.Reset();
    m_heldBytes = 0;
    m_waitKey = true;
    m_haveStreamStamp = false;
    m_streamMedia = 0;
    m_width = 0;
    m_height = 0;
    m_osd = kelomedia::kOsdUnknown;
    m_source = SourceStream;
    return true;
}

bool CMovraPort::CloseStream() { return CloseSource(SourceStream); }

bool CMovraPort::InputData(const unsigned char* data, unsigned length) {
    if (!data && length > 0) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceStream) {
        return Fail(m_source == SourceFile ? MOVRA4_ERR_MODE : MOVRA4_ERR_ORDER);
    }
    const size_t held = m_parser.Pending() + m_heldBytes;
    // An empty buffer takes any block, so a block larger than the buffer
    // still gets through.
    if (held > 0 && held + length > m_bufferCapacity) {
        return Fail(MOVRA4_ERR_BUFFER_FULL);
    }
    m_parser.Append(data, length);
    m_wake.notify_all();
    return true;
}

bool CMovraPort::ResetSourceBuffer() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    if (m_source == SourceStream) {
        m_parser.Reset();
        m_haveJob = false;
        m_job = SFrameJob();
        m_heldBytes = 0;
        m_waitKey = true;
        m_anchorValid = false;
    }
    return true;
}

unsigned CMovraPort::SourceBufferRemain() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceStream) {
        return 0;
    }
    return static_cast<unsigned>(m_parser.Pending() + m_heldBytes);
}

// ---- file input ----

bool CMovraPort::OpenFile(const std::string& path) {
    if (path.empty()) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    auto file = std::make_shared<CMovraFile>();
    const unsigned error = file->Open(path);
    if (error != 0) {
        return Fail(error);
    }
    m_file = file;
    m_info = file->Info();
    kelomedia::BuildStreamHeader(m_info, m_header);
    m_fileNext = 0;
    m_width = 0;
    m_height = 0;
    m_osd = kelomedia::kOsdUnknown;
    m_source = SourceFile;
    return true;
}

bool CMovraPort::CloseFile() { return CloseSource(SourceFile); }

// Playback stops before the source goes, so the decode thread never reads a
// source that is being released.
bool CMovraPort::CloseSource(ESource kind) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != kind) {
            return Fail(MOVRA4_ERR_ORDER);
        }
    }
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = SourceNone;
    m_parser.Reset();
    m_heldBytes = 0;
    m_file.reset();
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
    if (m_source != SourceFile) {
        return Fail(m_source == SourceStream ? MOVRA4_ERR_MODE : MOVRA4_ERR_ORDER);
    }
    const auto& frames = m_file->Frames();
    *begin = frames.empty() ? MOVRA4_OSD_UNKNOWN : frames.front().osd;
    *end = frames.empty() ? MOVRA4_OSD_UNKNOWN : frames.back().osd;
    return true;
}

unsigned CMovraPort::FileTimeSeconds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceFile) {
        Fail(m_source == SourceStream ? MOVRA4_ERR_MODE : MOVRA4_ERR_ORDER);
        return 0;
    }
    return static_cast<unsigned>((m_file->DurationMs() + 500) / 1000);
}

bool CMovraPort::SetPlayPos(float position) {
    if (!(position >= 0.0f && position <= 1.0f)) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceFile) {
        return Fail(m_source == SourceStream ? MOVRA4_ERR_MODE : MOVRA4_ERR_ORDER);
    }
    m_fileNext = m_file->IndexForPosition(position);
    m_haveJob = false;
    m_job = SFrameJob();
    m_anchorValid = false;
    m_wake.notify_all();
    return true;
}

float CMovraPort::PlayPos() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != SourceFile) {
        Fail(m_source == SourceStream ? MOVRA4_ERR_MODE : MOVRA4_ERR_ORDER);
        return 0.0f;
    }
    const int64_t duration = m_file->DurationMs();
    if (m_shownMedia < 0 || duration <= 0) {
        return 0.0f;
    }
    const int64_t period = m_info.fps > 0 ? 1000 / m_info.fps : 40;
    return PortClamp01(static_cast<float>(m_shownMedia + period) / static_cast<float>(duration));
}

// ---- playing ----

bool CMovraPort::Play(MOVRA_HWND window) {
    std::shared_ptr<CMovraSurface> oldSurface, newSurface;
    MOVRA4_DRAW_CB draw = nullptr;
    void* drawUser = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source == SourceNone) {
            return Fail(MOVRA4_ERR_ORDER);
        }
        if (!m_playing) {
            m_playing = true;
            m_waitKey = true;
            m_playedMs = 0;
            m_shownMedia = -1;
            m_anchorValid = false;
            m_haveStreamStamp = false;
            std::shared_ptr<CMovraPort> self = shared_from_this();
            const uint64_t generation = ++m_generation;
            m_thread = std::thread([self, generation]() { self->Run(generation); });
            m_threadId = m_thread.get_id();
        } else {
            m_paused = false;
            m_stepping = false;
            m_stepTokens = 0;
            m_anchorValid = false;
        }
        if (window != m_window) {
            oldSurface = m_surface;
            m_surface.reset();
            m_window = window;
            if (window != 0) {
                newSurface = std::make_shared<CMovraSurface>(m_id);
                newSurface->SetPixelRegion(m_region);
                m_surface = newSurface;
                draw = m_draw;
                drawUser = m_drawUser;
                UpdateFecSurfacesLocked();
            }
        }
        m_wake.notify_all();
    }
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
        if (!m_playing) {
            return true;
        }
        m_playing = false;
        StopThread(lock);
        m_haveJob = false;
        m_job = SFrameJob();
        m_heldBytes = 0;
        m_paused = false;
        m_stepping = false;
        m_stepTokens = 0;
        m_speed = 0;
        m_anchorValid = false;
        m_osd = kelomedia::kOsdUnknown;
        surface = m_surface;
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
    m_paused = pause;
    if (!pause) {
        m_stepping = false;
        m_stepTokens = 0;
    }
    m_anchorValid = false;
    m_wake.notify_all();
    return true;
}

bool CMovraPort::Fast() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    if (m_speed >= kPortMaxSpeed) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    ++m_speed;
    m_anchorValid = false;
    m_wake.notify_all();
    return true;
}

bool CMovraPort::Slow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    if (m_speed <= -kPortMaxSpeed) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    --m_speed;
    m_anchorValid = false;
    m_wake.notify_all();
    return true;
}

bool CMovraPort::OneByOne() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!RequirePlayingLocked()) {
        return false;
    }
    m_stepping = true;
    m_paused = false;
    m_stepTokens = std::min(m_stepTokens + 1, 100);
    m_anchorValid = false;
    m_wake.notify_all();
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
    return static_cast<unsigned>(m_playedMs / 1000);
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
    if (m_width > 0 && m_height > 0) {
        *width = m_width;
        *height = m_height;
        return true;
    }
    if (m_source == SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    *width = m_info.width;
    *height = m_info.height;
    return true;
}

bool CMovraPort::SetDisplayRegion(unsigned region, const MOVRA4_RECT* rect, MOVRA_HWND destination, int enable) {
    if (region != 0 || destination != 0) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    QRect pixels;
    if (rect && enable) {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top) {
            return Fail(MOVRA4_ERR_PARAMETER);
        }
        pixels = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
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

std::chrono::steady_clock::time_point CMovraPort::DueLocked(const SFrameJob& job) {
    const auto now = PortClock::now();
    if (!m_anchorValid) {
        m_anchorValid = true;
        m_anchorWall = now;
        m_anchorMedia = job.mediaMs;
        return now;
    }
    const int64_t media = job.mediaMs - m_anchorMedia;
    const double factor = std::ldexp(1.0, m_speed);
    const auto due =
        m_anchorWall + std::chrono::microseconds(static_cast<int64_t>(static_cast<double>(media) * 1000.0 / factor));
    bool rebase = media < 0;
    if (m_source == SourceStream && m_openMode == MOVRA4_STREAM_REALTIME) {
        // Live: keep the delay short. Catch up on a backlog, follow jumps.
        rebase = rebase || due > now + std::chrono::seconds(1) || due < now - std::chrono::milliseconds(300) ||
                 m_parser.Pending() > m_bufferCapacity / 2;
    } else {
        rebase = rebase || due > now + std::chrono::seconds(10) || due < now - std::chrono::seconds(1);
    }
    if (rebase) {
        m_anchorWall = now;
        m_anchorMedia = job.mediaMs;
        return now;
    }
    return due;
}

bool CMovraPort::TakeNextLocked(SFrameJob* job) {
    if (m_source == SourceStream) {
        kelomedia::CStreamParser::SUnit unit;
        while (m_parser.Next(&unit)) {
            if (unit.kind == kelomedia::CStreamParser::UnitHeader) {
                if (std::memcmp(unit.data, m_header, kelomedia::kStreamHeaderSize) != 0) {
                    // Another stream now: start again at its first key frame.
                    std::memcpy(m_header, unit.data, kelomedia::kStreamHeaderSize);
                    m_info = unit.header;
                    m_waitKey = true;
                }
                continue;
            }
            const uint8_t type = unit.packet.type;
            if (type != kelomedia::FrameKey && type != kelomedia::FrameP) {
                continue;  // sound and private data are not pictures
            }
            if (m_waitKey && type != kelomedia::FrameKey) {
                continue;
            }
            m_waitKey = false;
            job->type = type;
            job->stamp = unit.packet.timestamp;
            job->osd = unit.packet.osd;
            job->payload.assign(unit.payload, unit.payload + unit.packet.length);
            job->bytes = unit.size;
            job->fromFile = false;
            job->lastOfFile = false;
            const int64_t period = m_info.fps > 0 ? 1000 / m_info.fps : 40;
            if (m_haveStreamStamp) {
                const int64_t delta =
                    static_cast<int64_t>(unit.packet.timestamp) - static_cast<int64_t>(m_lastStreamStamp);
                m_streamMedia += delta >= 0 && delta < 5000 ? delta : period;
            }
            m_haveStreamStamp = true;
            m_lastStreamStamp = unit.packet.timestamp;
            job->mediaMs = m_streamMedia;
            m_heldBytes = unit.size;
            return true;
        }
        return false;
    }
    if (m_source == SourceFile && m_file) {
        const auto& frames = m_file->Frames();
        if (m_fileNext >= frames.size()) {
            return false;
        }
        job->entry = frames[m_fileNext];
        job->fromFile = true;
        job->type = job->entry.type;
        job->stamp = job->entry.stamp;
        job->osd = job->entry.osd;
        job->mediaMs = job->entry.mediaMs;
        job->bytes = 0;
        job->lastOfFile = m_fileNext + 1 == frames.size();
        ++m_fileNext;
        return true;
    }
    return false;
}

void CMovraPort::Run(uint64_t generation) {
    kelomedia::CJpegCodec codec;
    std::vector<std::shared_ptr<std::vector<uint8_t>>> pool;
    SFrameJob job;
    for (;;) {
        std::shared_ptr<CMovraFile> file;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (;;) {
                if (m_generation != generation) {
                    return;
                }
                if (!m_haveJob) {
                    if (!TakeNextLocked(&m_job)) {
                        m_wake.wait(lock);
                        continue;
                    }
                    m_haveJob = true;
                }
                if (m_stepping) {
                    if (m_stepTokens > 0) {
                        --m_stepTokens;
                        break;
                    }
                    m_wake.wait(lock);
                    continue;
                }
                if (m_paused) {
                    m_wake.wait(lock);
                    continue;
                }
                const auto due = DueLocked(m_job);
                if (PortClock::now() >= due) {
                    break;
                }
                m_wake.wait_until(lock, due);
            }
            job = std::move(m_job);
            m_job = SFrameJob();
            m_haveJob = false;
            file = m_file;
        }

        // A buffer no one else holds any more; the frame on screen keeps its own.
        std::shared_ptr<std::vector<uint8_t>> yv12;
        for (const auto& candidate : pool) {
            if (candidate.use_count() == 1) {
                yv12 = candidate;
                break;
            }
        }
        if (!yv12) {
            yv12 = std::make_shared<std::vector<uint8_t>>();
            pool.push_back(yv12);
        }
        int width = 0, height = 0;
        bool decoded = true;
        if (job.fromFile) {
            decoded = file && file->ReadPayload(job.entry, &job.payload);
        }
        decoded = decoded && codec.DecodeToYv12(job.payload.data(), job.payload.size(), yv12.get(), &width, &height);

        std::vector<std::shared_ptr<CMovraSurface>> surfaces;
        MOVRA4_FILE_END_CB fileEnd = nullptr;
        void* fileEndUser = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_generation != generation) {
                return;
            }
            m_heldBytes = 0;
            if (decoded) {
                m_osd = job.osd;
                m_width = width;
                m_height = height;
                if (m_shownMedia >= 0 && job.mediaMs > m_shownMedia && job.mediaMs - m_shownMedia < 5000) {
                    m_playedMs += job.mediaMs - m_shownMedia;
                }
                m_shownMedia = job.mediaMs;
                m_lastFrame = yv12;
                if (m_surface && m_surface->Attached()) {
                    surfaces.push_back(m_surface);
                }
                for (const auto& entry : m_fec) {
                    if (entry.second.surface && entry.second.surface->Attached()) {
                        surfaces.push_back(entry.second.surface);
                    }
                }
            } else {
                m_lastError = MOVRA4_ERR_DECODE;
            }
            if (job.lastOfFile) {
                fileEnd = m_fileEnd;
                fileEndUser = m_fileEndUser;
            }
        }
        if (decoded) {
            {
                std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
                if (m_display) {
                    m_display(m_id, reinterpret_cast<char*>(yv12->data()), static_cast<int>(yv12->size()), width,
                              height, static_cast<int>(job.stamp), MOVRA4_T_YV12, 0);
                }
            }
            if (!surfaces.empty()) {
                QImage image(width, height, QImage::Format_RGB32);
                if (codec.Yv12ToBgrx(yv12->data(), width, height, image.bits(), image.bytesPerLine())) {
                    for (const auto& surface : surfaces) {
                        surface->SetFrame(image);
                    }
                }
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
            fileEnd(m_id, fileEndUser);
        }
    }
}

// ---- fisheye views ----

SMovraView CMovraPort::FecViewOf(const SFecView& view) {
    SMovraView v;
    switch (view.correct) {
        case MOVRA4_FEC_PTZ: {
            const float f = PortPtzFraction(view.zoom);
            const float left = std::min(std::max(view.x - f / 2.0f, 0.0f), 1.0f - f);
            const float top = std::min(std::max(view.y - f / 2.0f, 0.0f), 1.0f - f);
            v.whole = false;
            v.source = QRectF(left, top, f, f);
            break;
        }
        case MOVRA4_FEC_PANORAMA_OFFSET: {
            const float turn = static_cast<float>(view.offset / (2.0 * 3.14159265358979323846));
            v.whole = false;
            v.source = QRectF(turn - std::floor(turn), 0.2, 1.0, 0.6);
            v.wrapX = true;
            break;
        }
        case MOVRA4_FEC_PANORAMA:
            v.whole = false;
            v.source = QRectF(0.0, 0.2, 1.0, 0.6);
            break;
        default:
            break;
    }
    return v;
}

void CMovraPort::UpdateFecSurfacesLocked() {
    std::vector<QRectF> outlines;
    int current = -1;
    for (const auto& entry : m_fec) {
        const SMovraView view = FecViewOf(entry.second);
        if (entry.second.surface) {
            entry.second.surface->SetView(view);
        }
        if (m_outlineMode != 0 && entry.second.correct == MOVRA4_FEC_PTZ) {
            if (entry.first == m_currentPtz) {
                current = static_cast<int>(outlines.size());
            }
            outlines.push_back(view.source);
        }
    }
    if (m_surface) {
        m_surface->SetOutlines(outlines, current);
    }
}

bool CMovraPort::FecEnable(bool enable) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    m_fecEnabled = enable;
    return true;
}

bool CMovraPort::FecGetPort(unsigned* subPort, int place, int correct) {
    if (!subPort || place < 1 || place > 3 || correct < 0) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    if (m_fec.size() >= kPortMaxFecViews) {
        return Fail(MOVRA4_ERR_NO_PORT);
    }
    const unsigned id = m_nextSubPort++;
    if (m_nextSubPort >= 0xFFFF) {
        m_nextSubPort = 1;
    }
    SFecView view;
    view.place = place;
    view.correct = correct;
    m_fec[id] = view;
    *subPort = id;
    UpdateFecSurfacesLocked();
    return true;
}

bool CMovraPort::FecDelPort(unsigned subPort) {
    std::shared_ptr<CMovraSurface> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_fec.find(subPort);
        if (it == m_fec.end()) {
            return Fail(MOVRA4_ERR_NOT_FOUND);
        }
        gone = it->second.surface;
        m_fec.erase(it);
        if (m_currentPtz == subPort) {
            m_currentPtz = 0;
        }
        UpdateFecSurfacesLocked();
    }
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
    auto it = m_fec.find(subPort);
    if (it == m_fec.end()) {
        return Fail(MOVRA4_ERR_NOT_FOUND);
    }
    SFecView& view = it->second;
    if (param->nUpDateType & MOVRA4_FEC_UPDATE_ZOOM) {
        view.zoom = PortClamp01(param->fZoom);
    }
    if (param->nUpDateType & MOVRA4_FEC_UPDATE_WIDESCAN) {
        view.offset = param->fWideScanOffset;
    }
    if (param->nUpDateType & MOVRA4_FEC_UPDATE_PTZ) {
        view.x = PortClamp01(param->fPTZPositionX);
        view.y = PortClamp01(param->fPTZPositionY);
    }
    UpdateFecSurfacesLocked();
    return true;
}

bool CMovraPort::FecGetParam(unsigned subPort, tagFECParam* param) {
    if (!param) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_fec.find(subPort);
    if (it == m_fec.end()) {
        return Fail(MOVRA4_ERR_NOT_FOUND);
    }
    std::memset(param, 0, sizeof(*param));
    param->nPlaceAndCorrect =
        (static_cast<uint32_t>(it->second.place) << 16) | (static_cast<uint32_t>(it->second.correct) & 0xFFFFu);
    param->fPTZPositionX = it->second.x;
    param->fPTZPositionY = it->second.y;
    param->fZoom = it->second.zoom;
    param->fWideScanOffset = it->second.offset;
    return true;
}

bool CMovraPort::FecSetWnd(unsigned subPort, MOVRA_HWND window) {
    std::shared_ptr<CMovraSurface> gone, made;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_fec.find(subPort);
        if (it == m_fec.end()) {
            return Fail(MOVRA4_ERR_NOT_FOUND);
        }
        if (it->second.window == window) {
            return true;
        }
        gone = it->second.surface;
        it->second.surface.reset();
        it->second.window = window;
        if (window != 0) {
            made = std::make_shared<CMovraSurface>(m_id);
            it->second.surface = made;
        }
        UpdateFecSurfacesLocked();
    }
    if (gone) {
        gone->Detach();
    }
    if (made) {
        made->Attach(window);
    }
    return true;
}

bool CMovraPort::FecScan(unsigned subPort, int step, float* x, float* y) {
    if (!x || !y) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_fec.find(subPort);
    if (it == m_fec.end()) {
        return Fail(MOVRA4_ERR_NOT_FOUND);
    }
    if (it->second.correct != MOVRA4_FEC_PTZ) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    // The scan runs round the centre of the disc; the step sets the pace.
    const double dx = it->second.x - 0.5, dy = it->second.y - 0.5;
    const double radius = std::max(0.15, std::sqrt(dx * dx + dy * dy));
    const double angle = std::atan2(dy, dx) + 0.02 * step;
    *x = PortClamp01(static_cast<float>(0.5 + radius * std::cos(angle)));
    *y = PortClamp01(static_cast<float>(0.5 + radius * std::sin(angle)));
    return true;
}

bool CMovraPort::FecCapture(unsigned subPort, int kind, MOVRA4_PICTURE* picture) {
    if (kind != 1 || !picture || !picture->pBuf) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::shared_ptr<std::vector<uint8_t>> frame;
    SMovraView view;
    int width = 0, height = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_fec.find(subPort);
        if (it == m_fec.end()) {
            return Fail(MOVRA4_ERR_NOT_FOUND);
        }
        frame = m_lastFrame;
        view = FecViewOf(it->second);
        width = m_width;
        height = m_height;
    }
    if (!frame || width <= 0 || height <= 0) {
        return Fail(MOVRA4_ERR_NO_PICTURE);
    }
    static thread_local kelomedia::CJpegCodec codec;
    QImage image(width, height, QImage::Format_RGB32);
    if (!codec.Yv12ToBgrx(frame->data(), width, height, image.bits(), image.bytesPerLine())) {
        return Fail(MOVRA4_ERR_DECODE);
    }
    if (!view.whole) {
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
        picture->nPicSize = static_cast<unsigned>(jpeg.size());
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::memcpy(picture->pBuf, jpeg.data(), jpeg.size());
    picture->nPicSize = static_cast<unsigned>(jpeg.size());
    return true;
}

bool CMovraPort::FecSetOutlineMode(int mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == SourceNone) {
        return Fail(MOVRA4_ERR_ORDER);
    }
    m_outlineMode = mode;
    UpdateFecSurfacesLocked();
    return true;
}

bool CMovraPort::FecPtzToWindow(unsigned subPortA, const tagPTZParam* origin, const tagPTZParam* start,
                                const tagPTZParam* current, float* x, float* y) {
    if (!origin || !start || !current || !x || !y) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_fec.find(subPortA);
    if (it == m_fec.end()) {
        return Fail(MOVRA4_ERR_NOT_FOUND);
    }
    // Dragging the picture one way moves the view's centre the other way,
    // by as much of the fisheye picture as the view shows.
    const float f = it->second.correct == MOVRA4_FEC_PTZ ? PortPtzFraction(it->second.zoom) : 1.0f;
    *x = PortClamp01(origin->fX - (current->fX - start->fX) * f);
    *y = PortClamp01(origin->fY - (current->fY - start->fY) * f);
    return true;
}

bool CMovraPort::FecGetCurrentPtzPort(float x, float y, unsigned* subPort) {
    if (!subPort) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    unsigned found = 0;
    for (const auto& entry : m_fec) {
        if (entry.second.correct != MOVRA4_FEC_PTZ) {
            continue;
        }
        const QRectF r = FecViewOf(entry.second).source;
        if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) {
            if (found == 0 || entry.first == m_currentPtz) {
                found = entry.first;
            }
        }
    }
    if (found == 0) {
        return Fail(MOVRA4_ERR_NOT_FOUND);
    }
    *subPort = found;
    return true;
}

bool CMovraPort::FecSetCurrentPtzPort(unsigned subPort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_fec.find(subPort);
    if (it == m_fec.end()) {
        return Fail(MOVRA4_ERR_NOT_FOUND);
    }
    if (it->second.correct != MOVRA4_FEC_PTZ) {
        return Fail(MOVRA4_ERR_PARAMETER);
    }
    m_currentPtz = subPort;
    UpdateFecSurfacesLocked();
    return true;
}

}  // namespace movra
