#include "AbilityPath.h"

#include "GetCurExeDir.h"
#include "ReplaceCharacter.h"
#include "Zul.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace YKConfig {

namespace {
constexpr const char* kAbilityCacheFolder = "Abilities";

RemovalSeam& RemovalSeamSlot() {
    static auto* seam = new RemovalSeam;
    return *seam;
}
}  // namespace

void SetRemovalSeam(RemovalSeam seam) { RemovalSeamSlot() = std::move(seam); }

std::string GetCurrentExePath() {
    std::string folder = GetCurExeDir();
    ReplaceCharacter(folder, "\\", "/");
    const std::string::size_type last = folder.rfind('/');
    return last == std::string::npos ? std::string() : folder.substr(0, last);
}

std::string GetAbilityPath() {
    const std::string folder = GetCurrentExePath();
    return folder.empty() ? std::string() : folder + "/" + kAbilityCacheFolder + "/";
}

std::string GetFileNameByType(AbilityType type) {
    static const char* const kNames[] = {"DeviceALL.xml",
                                         "DeviceSoftHardware.xml",
                                         "DeviceNetwork.xml",
                                         "DeviceEncodeAll.xml",
                                         "DeviceEncodeCurrent.xml",
                                         "IPCFrontParameter.xml",
                                         "IPCUpgradeDecription.xml",
                                         "DeviceRaid.xml",
                                         "DeviceEncodeAll20.xml",
                                         "DeivceAlarm.xml",
                                         "DeviceDynChan.xml",
                                         "VcaDev.xml",
                                         "VcaChan.xml",
                                         "MatrixDecoder.xml",
                                         "SnapCamera.xml",
                                         "ItcTrigger.xml",
                                         "CompressionConfigAbility.xml",
                                         "CompressionLimit.xml",
                                         "PicutreCapture.xml",
                                         "Serial.xml",
                                         "NetApp.xml",
                                         "AlarmHost.xml",
                                         "Record.xml",
                                         "Event.xml",
                                         "NPlusOne.xml",
                                         "IPAccessFile.xml",
                                         "HardDisk.xml",
                                         "User.xml",
                                         "CVR.xml",
                                         "Raid.xml",
                                         "RemoteControl.xml",
                                         "Decoder.xml"};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0]))) {
        return std::string();
    }
    return kNames[index];
}

bool IsCacheSerial(const std::string& serial) {
    return !serial.empty() && serial.front() != '.' && std::none_of(serial.begin(), serial.end(), [](unsigned char c) {
        return c < 0x20 || c == 0x7F || c == '/' || c == '\\';
    });
}

bool IsCacheWorkFolder(const std::string& name) {
    return name.size() > 1 && name[0] == '.' && IsCacheSerial(name.substr(1));
}

bool IsRealFolder(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool RemoveDir(std::string path) {
    const std::string root = GetAbilityPath();
    if (path.empty() || root.empty() || path.compare(0, root.size(), root) != 0 ||
        (!IsCacheSerial(path.substr(root.size())) && !IsCacheWorkFolder(path.substr(root.size())))) {
        return false;
    }
    if (!IsRealFolder(path)) {
        return false;
    }
    ZUL_DIR dir = ZUL_OpenDir(path.c_str());
    if (dir == nullptr) {
        return false;
    }
    ZUL_FILEINFO entry;
    while (ZUL_FindFileInDir(dir, &entry) == 0) {
        const std::string name = entry.name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string full = path + "/" + name;
        if (entry.isDirectory != 0) {
            ZUL_RemoveDir(full.c_str());
        } else {
            // A link goes itself; what it points to stays.
            ZUL_DeleteFile(full.c_str());
        }
        if (const RemovalSeam& seam = RemovalSeamSlot()) {
            seam(full);
        }
    }
    ZUL_CloseDir(dir);
    return ZUL_RemoveDir(path.c_str()) == 0;
}

bool RemoveFile(std::string path) { return !path.empty() && ZUL_DeleteFile(path.c_str()) == 0; }

}  // namespace YKConfig
