/*
 * Maps mount folders to share names and plays simulated recordings from them. StartStream turns
 * the folder into its share, derives a timeline from share and disk, and hands the pieces to a
 * pump inside a session; Position and StopStream then work on the session's handle. The mutex
 * guards the mounts.
 */
#include "CSimShares.h"

#include "CSimActivity.h"
#include "CSimMedia.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "CStreamPump.h"

namespace kelosim {

namespace {

constexpr int kSharesDays = 30;

// Error numbers of the recorded-file SDK.
constexpr uint32_t kSharesBadParameter = 1;
constexpr uint32_t kSharesNoFile = 10;
constexpr uint32_t kSharesBadFolder = 14;

// A mount folder by one spelling, so that "/Share/Z" and "/Share/Z/" are one.
std::string SharesFolderKey(const std::string& folder) {
    std::string key = folder;
    // Stops at one character, so the root "/" keeps its slash.
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

}  // namespace

// Mounting on a folder already in use replaces its share.
bool CSimShares::Mount(const std::string& folder, const std::string& share) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shares[SharesFolderKey(folder)] = share;
    return true;
}

bool CSimShares::Unmount(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shares.erase(SharesFolderKey(folder)) != 0;
}

std::string CSimShares::ShareOf(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_shares.find(SharesFolderKey(folder));
    return it == m_shares.end() ? std::string() : it->second;
}

uint32_t CSimShares::StartStream(const std::string& folder, time_t from, time_t to, int disk,
                                 const SSimVideoFormat& format, SSimSinkHolder::Sink sink, int32_t* handle) {
    if (!sink || !handle || from < 0 || from >= to || disk < 0) {
        return kSharesBadParameter;
    }
    // The share's name is copied here, so unmounting the folder later doesn't affect a stream
    // already started.
    const std::string share = ShareOf(folder);
    if (share.empty()) {
        return kSharesBadFolder;
    }
    const time_t now = static_cast<time_t>(CSimWorld::Instance().Clock().Now() / 1000);
    // Share name and disk alone form the seed, so the same pair gives the same seed each time,
    // under whatever folder it is mounted. Disk 0 leaves the hash as it is; disk 1 flips its
    // lowest bit.
    kelomedia::CRecordingTimeline timeline(SimMediaHash(share) ^ static_cast<uint32_t>(disk), disk, kSharesDays,
                                           SimBytesPerSecond(format));
    const auto pieces = SimPieces(timeline.Segments(from, to, now), from, to);
    if (pieces.empty()) {
        return kSharesNoFile;
    }
    kelomedia::SCameraDesc camera;
    camera.serial = "NAS:" + share;
    camera.channel = disk;
    camera.name = "NAS " + share + " DISK " + std::to_string(disk);
    camera.width = format.width;
    camera.height = format.height;
    camera.fps = format.fps;
    camera.recorded = true;
    auto session = std::make_shared<SSimMediaSession>();
    session->kind = MediaShare;
    session->owner = CSimMedia::OwnerRecordedFile;
    // Needs the id first, because the sink is bound to it before the pump starts. It captures
    // locals by reference, so it must run before StartStream returns.
    auto start = [&](int32_t id) {
        auto pump = kelomedia::CStreamPump::StartPlayback(
            camera, static_cast<int64_t>(from) * 1000, static_cast<int64_t>(to) * 1000, pieces,
            CSimMediaSessions::HandleSink(sink, id), kelomedia::CStreamPump::Gate(),
            CSimActivity::Instance().NewWorker(true, "simulated share transfer"));
        pump->Start();
        return pump;
    };
    return m_sessions.Add(session, start, handle) ? 0 : kSharesBadParameter;
}

// Gives -1 for a handle that has no share session.
int CSimShares::Position(int32_t handle) {
    std::shared_ptr<SSimMediaSession> session = m_sessions.Find(handle, MediaShare);
    return session ? session->pump->Position() : -1;
}

uint32_t CSimShares::StopStream(int32_t handle) {
    return m_sessions.Stop(handle, MediaShare) ? 0 : kSharesBadParameter;
}

// Forgets the mounts; running streams are ended through StopStream.
void CSimShares::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shares.clear();
}

}  // namespace kelosim
