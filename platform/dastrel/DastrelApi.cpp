#include "Dastrel.h"

#include <array>
#include <memory>
#include <mutex>

#include "CSimWorld.h"
#include "CStreamParser.h"
#include "StreamFormat.h"

namespace {

constexpr int kDastrelHandles = 64;

struct SDastrelSlot {
    std::mutex mutex;
    bool used = false;
    kelomedia::CStreamParser parser;
};

std::array<SDastrelSlot, kDastrelHandles>& DastrelSlots() {
    // Never destroyed: handles may be closed by other objects at exit.
    static auto* slots = new std::array<SDastrelSlot, kDastrelHandles>();
    return *slots;
}

std::mutex g_dastrelPoolMutex;

// The slot of a handle in use, locked; null otherwise.
SDastrelSlot* DastrelLock(int handle, std::unique_lock<std::mutex>* lock) {
    if (handle < 0 || handle >= kDastrelHandles) {
        return nullptr;
    }
    SDastrelSlot& slot = DastrelSlots()[static_cast<size_t>(handle)];
    *lock = std::unique_lock<std::mutex>(slot.mutex);
    return slot.used ? &slot : nullptr;
}

unsigned DastrelKind(uint8_t frameType) {
    switch (frameType) {
        case kelomedia::FrameKey:
            return DASTREL_PACKET_KEY;
        case kelomedia::FrameP:
            return DASTREL_PACKET_P;
        case kelomedia::FrameAudio:
            return DASTREL_PACKET_AUDIO;
        default:
            return DASTREL_PACKET_PRIVATE;
    }
}

}  // namespace

extern "C" {

int DastrelGetSafeHandle(void) {
    // An injected failure stands for an exhausted pool.
    if (kelosim::CSimWorld::Instance().Faults().TakeFailure("DastrelGetSafeHandle") != 0) {
        return -1;
    }
    std::lock_guard<std::mutex> pool(g_dastrelPoolMutex);
    for (int i = 0; i < kDastrelHandles; ++i) {
        SDastrelSlot& slot = DastrelSlots()[static_cast<size_t>(i)];
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (!slot.used) {
            slot.used = true;
            slot.parser.Reset();
            return i;
        }
    }
    return -1;
}

int DastrelOpenStreamEx(int nHandle, const unsigned char* pHeader, unsigned nSize) {
    std::unique_lock<std::mutex> lock;
    SDastrelSlot* slot = DastrelLock(nHandle, &lock);
    if (!slot) {
        return DASTREL_ERR_HANDLE;
    }
    if (!kelomedia::ParseStreamHeader(pHeader, nSize, nullptr)) {
        return DASTREL_ERR_HEADER;
    }
    // What is held belongs to the stream before.
    slot->parser.Reset();
    return DASTREL_OK;
}

int DastrelInputData(int nHandle, const unsigned char* pData, unsigned nSize) {
    std::unique_lock<std::mutex> lock;
    SDastrelSlot* slot = DastrelLock(nHandle, &lock);
    if (!slot) {
        return DASTREL_ERR_HANDLE;
    }
    if (!pData && nSize > 0) {
        return DASTREL_ERR_PARAMETER;
    }
    if (slot->parser.Pending() + nSize > DASTREL_MAX_HELD) {
        return DASTREL_ERR_FULL;
    }
    slot->parser.Append(pData, nSize);
    return DASTREL_OK;
}

int DastrelGetPacketEx(int nHandle, DASTREL_PACKET* pPacket) {
    std::unique_lock<std::mutex> lock;
    SDastrelSlot* slot = DastrelLock(nHandle, &lock);
    if (!slot) {
        return DASTREL_ERR_HANDLE;
    }
    if (!pPacket) {
        return DASTREL_ERR_PARAMETER;
    }
    kelomedia::CStreamParser::SUnit unit;
    if (!slot->parser.Next(&unit)) {
        return DASTREL_ERR_NEED_MORE;
    }
    *pPacket = DASTREL_PACKET();
    pPacket->pPacketBuffer = const_cast<unsigned char*>(unit.data);
    pPacket->dwPacketSize = static_cast<unsigned>(unit.size);
    if (unit.kind == kelomedia::CStreamParser::UnitHeader) {
        pPacket->dwPacketType = DASTREL_PACKET_HEADER;
        return DASTREL_OK;
    }
    pPacket->dwPacketType = DastrelKind(unit.packet.type);
    pPacket->dwTimeStamp = unit.packet.timestamp;
    pPacket->dwFrameNum = unit.packet.sequence;
    kelomedia::SOsdTime t;
    if (kelomedia::UnpackOsdTime(unit.packet.osd, &t)) {
        pPacket->dwYear = static_cast<unsigned>(t.year);
        pPacket->dwMonth = static_cast<unsigned>(t.month);
        pPacket->dwDay = static_cast<unsigned>(t.day);
        pPacket->dwHour = static_cast<unsigned>(t.hour);
        pPacket->dwMinute = static_cast<unsigned>(t.minute);
        pPacket->dwSecond = static_cast<unsigned>(t.second);
    }
    return DASTREL_OK;
}

int DastrelGetTail(int nHandle, unsigned char** ppData, unsigned* pSize) {
    std::unique_lock<std::mutex> lock;
    SDastrelSlot* slot = DastrelLock(nHandle, &lock);
    if (!slot) {
        return DASTREL_ERR_HANDLE;
    }
    if (!ppData || !pSize) {
        return DASTREL_ERR_PARAMETER;
    }
    if (slot->parser.TailSize() == 0) {
        return DASTREL_ERR_NO_TAIL;
    }
    *ppData = const_cast<unsigned char*>(slot->parser.Tail());
    *pSize = static_cast<unsigned>(slot->parser.TailSize());
    return DASTREL_OK;
}

int DastrelClose(int nHandle) {
    std::unique_lock<std::mutex> lock;
    SDastrelSlot* slot = DastrelLock(nHandle, &lock);
    if (!slot) {
        return DASTREL_ERR_HANDLE;
    }
    slot->used = false;
    slot->parser.Reset();
    return DASTREL_OK;
}

}  // extern "C"
