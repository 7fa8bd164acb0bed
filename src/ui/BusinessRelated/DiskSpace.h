#ifndef KELO_UI_BUSINESSRELATED_DISKSPACE_H
#define KELO_UI_BUSINESSRELATED_DISKSPACE_H

#include <QString>

#include "Public/CHandle.h"

namespace Kelo7310 {
class CDevice;
}  // namespace Kelo7310

// Bytes a snapshot and a recording or download need free before they start.
constexpr unsigned long long kSnapshotSpaceBytes = 0x20000000ULL;
constexpr unsigned long long kVideoSpaceBytes = 0x80000000ULL;

// The volume a folder is measured on: the folder itself, taken from the
// program's folder when relative, or the nearest folder above it that
// exists, so a folder not made yet is measured where it will be.
QString DiskSpaceVolumeOf(const QString& path);

// 0 enough room, 2 too little, 3 the volume's size cannot be read: the user
// interface error codes, whose texts the callers show. Nothing is shown here.
int CheckHDSpace(const QString& path, unsigned long long bytes);
// Leaves both outputs as they were when the size cannot be read.
bool GetHDSpace(const QString& path, unsigned long long& total, unsigned long long& free);
// An empty path checks the folder of the options.
int CheckSnapshotSpace(const QString& path);
int CheckVedioSpace(const QString& path);

QString GetSnapshotPicPath();
QString GetRecordPath();
bool IsBestPictureQuality();

// Channel thumbnails: a device's channels changed, so its pictures go.
void ClearAllChannelsPics();
void ClearDeviceChannelPics(Kelo7310::CHandle<Kelo7310::CDevice> device);
void ClearDeviceChannelPics(int index);

#endif
