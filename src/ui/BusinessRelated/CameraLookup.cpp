#include "BusinessRelated/CameraLookup.h"

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CPreviewWorkState.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <string>

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// The camera's channel, or an empty handle; throws for an empty camera.
CHandle<CChannel> LookupChannelOf(const CHandle<CStream>& camera) { return camera->GetChannelHandle(); }

// What `read` makes of the camera's channel, or the fallback when the
// camera or its channel is gone, also while it is read.
template <class Result, class Read>
Result LookupOnChannel(const CHandle<CStream>& camera, Result fallback, Read read) {
    try {
        if (camera.Empty()) {
            return fallback;
        }
        const CHandle<CChannel> channel = LookupChannelOf(camera);
        return channel.Empty() ? fallback : read(channel);
    } catch (const Kelo7310::CHandleException&) {
        return fallback;
    }
}

bool LookupGroupCycling(unsigned int groupKey) {
    return Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState().IsGroupCycling(groupKey);
}

// The PTZ panel's flags are plain members of the channel; a preview that
// lost its camera or channel reads as off.
template <class Flag>
bool LookupPtzMode(Kelo7310::CPreviewStream* preview, Flag flag) {
    if (preview == nullptr) {
        return false;
    }
    try {
        const CHandle<CStream> camera = preview->m_hStream;
        const CHandle<CChannel> channel = camera->GetChannelHandle();
        return (channel.operator->()->*flag).load();
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

}  // namespace

bool IsContainChannel(const CHandle<CGroup>& group, const CHandle<CChannel>& channel) {
    try {
        if (group.Empty() || channel.Empty()) {
            return false;
        }
        CHandle<CStream> camera = group->FindStreamByChannelLSH(channel->GetLSH());
        if (camera.Empty()) {
            return false;
        }
        // The 8-bit texts are joined as stored: no round trip through a codec.
        const std::string name = std::string(channel->GetHostDeviceData().Name) + "_" + channel->GetChannelData().Name;
        camera->SetName(name);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool GetDeviceInfoByHStream(int& deviceKey, int& channelKey, CHandle<CStream>& camera) {
    deviceKey = -1;
    channelKey = -1;
    try {
        const CHandle<CChannel> channel = LookupChannelOf(camera);
        const Kelo7310::tagChannelData data = channel->GetChannelData();
        channelKey = data.LSH;
        deviceKey = data.DeviceLSH;
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool GetLSHByStream(int& groupKey, int& cameraKey, int& channelKey, const CHandle<CStream>& camera) {
    try {
        if (camera.Empty()) {
            return false;
        }
        const Kelo7310::tagStreamData data = camera->GetStreamData();
        groupKey = data.GroupLSH;
        cameraKey = data.LSH;
        const CHandle<CChannel> channel = LookupChannelOf(camera);
        if (channel.Empty()) {
            return false;
        }
        channelKey = static_cast<int>(channel->GetLSH());
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool GetLSHByStream(int& groupKey, int& deviceKey, int cameraKey) {
    try {
        CHandle<CGroup> group;
        CHandle<CStream> camera;
        if (!Kelo7310::CGroupMgr::Instance()->FindGroupAndStream(group, camera, static_cast<unsigned int>(cameraKey)) ||
            camera.Empty()) {
            return false;
        }
        groupKey = camera->GetStreamData().GroupLSH;
        const CHandle<CChannel> channel = LookupChannelOf(camera);
        if (channel.Empty()) {
            return false;
        }
        const CHandle<CDevice> device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
        if (device.Empty()) {
            return false;
        }
        deviceKey = static_cast<int>(device->GetLSH());
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

QString GetGroupStreamName(const CHandle<CStream>& camera, const QString& separator) {
    try {
        if (camera.Empty()) {
            return QString();
        }
        const QString cameraName = qKelo7310::ConvertToUnicode(camera->GetStreamData().Name, false);
        const CHandle<CGroup> group = Kelo7310::CGroupMgr::Instance()->FindGroup(camera);
        if (group.Empty()) {
            return QString();
        }
        return qKelo7310::ConvertToUnicode(group->GetGroupData().Name, false) + separator + cameraName;
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

CHandle<CDevice> GetHDeviceByHStream(CHandle<CStream>& camera) {
    return LookupOnChannel(camera, CHandle<CDevice>(), [](const CHandle<CChannel>& channel) {
        return Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
    });
}

CHandle<CChannel> GetHChannelByHStream(CHandle<CStream>& camera) {
    return LookupOnChannel(camera, CHandle<CChannel>(), [](const CHandle<CChannel>& channel) { return channel; });
}

CHandle<CGroup> GetHGroupByHStream(CHandle<CStream>& camera) {
    try {
        return Kelo7310::CGroupMgr::Instance()->FindGroup(camera);
    } catch (const Kelo7310::CHandleException&) {
        return CHandle<CGroup>();
    }
}

bool StreamIsZeroChannel(const CHandle<CStream>& camera) {
    return LookupOnChannel(
        camera, false, [](const CHandle<CChannel>& channel) { return channel->GetChannelType() == CChannel::Zero; });
}

bool ZeroIsFullScreen(const CHandle<CStream>& camera) {
    return LookupOnChannel(camera, false, [](const CHandle<CChannel>& channel) {
        float x = 0;
        float y = 0;
        bool fullScreen = false;
        channel->GetZeroState(x, y, fullScreen);
        return fullScreen;
    });
}

bool ZeroZoom(const CHandle<CStream>& camera, float x, float y, bool zoomIn) {
    return LookupOnChannel(camera, false,
                           [&](const CHandle<CChannel>& channel) { return channel->SetZeroState(x, y, zoomIn); });
}

bool g_IsUsingGroup(CHandle<CGroup>& group) {
    try {
        if (group.Empty()) {
            return false;
        }
        const unsigned int key = group->GetLSH();
        return Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsGroupWork(key) || LookupGroupCycling(key);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool g_IsGroupCyclePreview(CHandle<CGroup>& group) {
    try {
        return !group.Empty() && LookupGroupCycling(group->GetLSH());
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool g_IsUsingStream(CHandle<CStream>& camera) {
    try {
        if (camera.Empty()) {
            return false;
        }
        const Kelo7310::tagStreamData data = camera->GetStreamData();
        return Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsStreamWork(
                   static_cast<unsigned int>(data.LSH)) ||
               LookupGroupCycling(static_cast<unsigned int>(data.GroupLSH));
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool PTZ_IsAutoTurn(Kelo7310::CPreviewStream* preview) { return LookupPtzMode(preview, &CChannel::m_bAutoTurn); }

bool PTZ_Is3DPosition(Kelo7310::CPreviewStream* preview) { return LookupPtzMode(preview, &CChannel::m_b3DPosition); }

void ConvertIntToArray(int value, QByteArray& array) {
    // Division truncates toward zero, as the payload's readers expect; for a
    // non-negative value this is its little-endian form.
    long long rest = value;
    for (int k = 0; k < 4; ++k) {
        array.append(static_cast<char>(rest & 0xFF));
        rest /= 256;
    }
}

void ConvertArrayToInt(QByteArray& array, int& value) {
    if (array.size() != 4) {
        return;
    }
    unsigned int bits = 0;
    for (int k = 3; k >= 0; --k) {
        bits = (bits << 8) | static_cast<unsigned char>(array.at(k));
    }
    value = static_cast<int>(bits);
}

void ConvertIntToArray(int groupKey, int cameraKey, QByteArray& array) {
    QByteArray group;
    QByteArray camera;
    if (groupKey >= 0) {
        ConvertIntToArray(groupKey, group);
    }
    if (cameraKey >= 0) {
        ConvertIntToArray(cameraKey, camera);
    }
    array = group + camera;
}

void ConvertArrayToInt(QByteArray& array, int& groupKey, int& cameraKey) {
    groupKey = -1;
    cameraKey = -1;
    if (array.size() < 4) {
        return;
    }
    QByteArray group = array.left(4);
    ConvertArrayToInt(group, groupKey);
    if (array.size() > 7) {
        QByteArray camera = array.mid(4, 4);
        ConvertArrayToInt(camera, cameraKey);
    }
}

QPoint SuitedPopupPos(const QRect& screen, const QRect& anchor, int popupWidth) {
    const int roomOnRight = screen.width() - anchor.x() - anchor.width();
    if (roomOnRight >= popupWidth + 2) {
        return QPoint(anchor.x() + anchor.width() + 2, anchor.y());
    }
    return QPoint(anchor.x() - popupWidth - 2, anchor.y());
}

void MoveWndAtSuitedPos(QWidget* anchor, QWidget* popup) {
    if (popup == nullptr || anchor == nullptr) {
        return;
    }
    QScreen* screen = anchor->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect();
    popup->move(SuitedPopupPos(screenRect, anchor->geometry(), popup->width()));
}

bool IsShowPlayWndToolsBar() { return false; }
