#include "BusinessRelated/DiskSpace.h"

#include "CommonUtil.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"

#include <QDir>
#include <QFileInfo>

#include <string>
#include <vector>

namespace {

Kelo7310::CSystemCfg* DiskSpaceOptions() {
    return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

bool DiskSpaceQuery(const std::string& volume, unsigned long long& total, unsigned long long& free) {
    total = 0;
    free = 0;
    return GetLocalDriveSpace(volume.c_str(), &total, &free) == 0;
}

}  // namespace

QString DiskSpaceVolumeOf(const QString& path) {
    QString at = QDir::cleanPath(qKelo7310::GetTargetPathFile(path));
    while (!QFileInfo::exists(at)) {
        const QString parent = QFileInfo(at).path();
        if (parent == at) {
            break;
        }
        at = parent;
    }
    return at;
}

int CheckHDSpace(const QString& path, unsigned long long bytes) {
    unsigned long long total = 0;
    unsigned long long free = 0;
    if (!DiskSpaceQuery(DiskSpaceVolumeOf(path).toLocal8Bit().toStdString(), total, free)) {
        return 3;
    }
    return free < bytes ? 2 : 0;
}

bool GetHDSpace(const QString& path, unsigned long long& total, unsigned long long& free) {
    unsigned long long volumeTotal = 0;
    unsigned long long volumeFree = 0;
    if (!DiskSpaceQuery(qKelo7310::ConvertFromUnicodeQString(DiskSpaceVolumeOf(path), false), volumeTotal,
                        volumeFree)) {
        return false;
    }
    total = volumeTotal;
    free = volumeFree;
    return true;
}

int CheckSnapshotSpace(const QString& path) {
    return CheckHDSpace(path.isEmpty() ? GetSnapshotPicPath() : path, kSnapshotSpaceBytes);
}

int CheckVedioSpace(const QString& path) {
    return CheckHDSpace(path.isEmpty() ? GetRecordPath() : path, kVideoSpaceBytes);
}

QString GetSnapshotPicPath() {
    return qKelo7310::ConvertToUnicode(DiskSpaceOptions()->GetCaptureFile().c_str(), false);
}

QString GetRecordPath() { return qKelo7310::ConvertToUnicode(DiskSpaceOptions()->GetVideoFile().c_str(), false); }

bool IsBestPictureQuality() { return DiskSpaceOptions()->GetPicQuality() == Kelo7310::tagSystemParamData::HighQuality; }

void ClearAllChannelsPics() {
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const auto& device : devices) {
        try {
            if (!device.Empty()) {
                Kelo7310::CChanelPicture::DeleteDir(device->GetLSH());
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
}

void ClearDeviceChannelPics(Kelo7310::CHandle<Kelo7310::CDevice> device) {
    try {
        if (device.Empty()) {
            return;
        }
        device->RefreshDevice();
        Kelo7310::CChanelPicture::DeleteDir(device->GetLSH());
    } catch (const Kelo7310::CHandleException&) {
    }
}

void ClearDeviceChannelPics(int index) {
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    if (index < 0 || static_cast<size_t>(index) >= devices.size()) {
        return;
    }
    ClearDeviceChannelPics(devices[static_cast<size_t>(index)]);
}
