#ifndef KELO_UI_STREAMCONFIG_CSTREAMCONFIGSESSION_H
#define KELO_UI_STREAMCONFIG_CSTREAMCONFIGSESSION_H

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <QString>

#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "StreamConfig/StreamConfigDeviceRecords.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/StreamRecordCopy.h"
#include "XRNetSDK.h"

namespace Kelo7310 {
class AlarmAbility;
class AudioVideoCompressInfo;
class BasicCapability;
class CameraPara;
class CDeviceAbilityMgr;
class CDeviceMgr;
class CLocalLogMgr;
class CUserMgr;
class VideoPicAbility;
}  // namespace Kelo7310

class CBusinessInterfaceMgr;
class CGroupModel;
class CModelManager;
class SMSModel;
class QWidget;

// What the camera settings view knows of the camera in view, without its
// widgets: the camera, its device's login and channel, the records read
// once per camera for every page (each a typed copy that knows whether it
// was read whole), the capability documents, the copy targets the pages'
// saves write, and the services the pages use, taken once.
class CStreamConfigSession {
public:
    // "Copy to ..." targets of a kind (0 quality, 1 schedule, 2 display,
    // 3 PTZ, 4 connection): the cameras chosen in the picker and whether a
    // save of that page must write them too.
    struct CopyTargets {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        bool pending = false;
    };
    static constexpr int kCopyKinds = 5;

    CStreamConfigSession();
    ~CStreamConfigSession();
    CStreamConfigSession(const CStreamConfigSession&) = delete;
    CStreamConfigSession& operator=(const CStreamConfigSession&) = delete;

    // Every record zeroed and unread, the documents empty.
    void ResetRecords();
    void ClearCapabilities();

    // The device type code every device ability question takes; 0 while
    // the device configuration was not read whole.
    int DeviceType() const { return devices.DeviceType(); }

    // Logs the camera's device in when it is not; its login, also kept as
    // the session's, or -1 when the camera, its channel or device is gone.
    int GetUserID(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    static int GetChannelID(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    // Appends the camera's name and a blank, as the failure lists have it.
    static void SetFailedStreamInfo(QString& text, const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void SaveStreamConfigOperLog(const Kelo7310::CHandle<Kelo7310::CStream>& stream,
                                 Kelo7310::tagOperationLog::LogType type, const QString& text) const;
    // The camera shown when a page may save it (it and its channel are
    // there and the channel is on); empty otherwise.
    Kelo7310::CHandle<Kelo7310::CStream> StreamToSave() const;

    // Whether a page's edits are worth a question: the camera, its channel
    // and its device's login are there and the user may configure it (a
    // refusal is told once here).
    bool CanCheckChanges(QWidget* parent);

    const CopyTargets& GetCopyTargets(int kind) const;
    void DropCopyTargets(int kind);
    // The targets of the kind a page save may write: those still there on
    // which the user holds the camera configuration right. The names of the
    // others are appended to `refused` as the save's failure list has them.
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> WritableCopyTargets(int kind, QString& refused,
                                                                          QWidget* parent) const;
    void DropAllCopyTargets();

    // The services.
    Kelo7310::CDeviceAbilityMgr& Ability() const { return *m_ability; }
    Kelo7310::CDeviceMgr& Devices() const { return *m_devices; }
    Kelo7310::CUserMgr& Users() const { return *m_users; }
    CGroupModel* GroupModel() const;
    // The stream media servers the Connection page offers.
    SMSModel* ServerModel() const;
    // The program may set its message service up after the view: looked up
    // at each message, null without one.
    static CBusinessInterfaceMgr* Messages();

    // The camera in view.
    Kelo7310::CHandle<Kelo7310::CStream> stream;
    int login = -1;
    int channel = -1;
    QString deviceName;
    bool zeroChannel = false;
    bool channelType3 = false;
    // The client's language number: the Display page's date formats.
    int language = 0;
    // The page in view (a StreamConfigFrameRules page number).
    int currentPage = 1;
    // The motion grid's rows at the preview's video standard.
    int motionRows = 18;
    // The chooser's rows of the camera in view (-1 while none): the copy
    // picker lists the cameras of its group.
    int groupRow = 0;
    int streamRow = 0;
    // Pages to read on their next visit, and pages read since last shown
    // whose untouched form is still to be taken as what an edit is
    // measured against.
    std::array<bool, StreamConfigFrameRules::kPageCount> pageUnread{};
    std::array<bool, StreamConfigFrameRules::kPageCount> settlePending{};
    bool IsPageUnread(int page) const;
    // The view was shown once (its first showing reads the first camera),
    // and whether it is shown now (a hidden view starts no preview).
    bool shownOnce = false;
    bool visible = false;
    // A camera image change the device applies only after a reboot.
    bool rebootNeeded = false;

    StreamConfigDeviceRecords devices;
    std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> compressionAbility;
    std::unique_ptr<Kelo7310::CameraPara> cameraPara;
    unsigned int cameraParaError = 0;
    std::unique_ptr<Kelo7310::AudioVideoCompressInfo> compressInfo;
    unsigned int compressInfoError = 0;
    std::unique_ptr<Kelo7310::BasicCapability> basicCapability;
    unsigned int basicCapabilityError = 0;
    std::unique_ptr<Kelo7310::AlarmAbility> alarmAbility;
    unsigned int alarmAbilityError = 0;
    std::unique_ptr<Kelo7310::VideoPicAbility> videoPicAbility;
    unsigned int videoPicAbilityError = 0;
    // The Display page's text overlays, compared by the overlay rule.
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30> overlays;

    // The Picture page: the values the sliders stand for (ranks or the
    // device's own values, see StreamPictureRules), those last shown from
    // the device or released, what the device last took or showed per item
    // (a release is logged only for a value that reached the camera), the
    // camera's effect record and whether it was read, the mode last chosen,
    // each mode's defaults, and the image record the camera image dialog
    // starts from.
    struct SPicture {
        // A mode's defaults as the device gave them, which the effect record
        // takes whenever the mode is chosen, and as the sliders show them:
        // the ranks alone could not give the record its values back.
        struct SModeDefaults {
            std::array<unsigned int, 6> device{};
            std::array<int, 6> shown{};
        };
        std::array<int, 6> color{};
        std::array<int, 6> lastReleased{};
        std::array<int, 6> deviceTook{};
        NET_DVR_VIDEO_INPUT_EFFECT inputEffect{};
        bool inputEffectRead = false;
        // Per value, whether the page's value stands for the camera's own:
        // a read or a write the camera took gives it. A four-colour write
        // sends all of them, so a move after a failed read would send the
        // zeros that stand for the three not moved; sharpness and noise
        // reduction come only from the effect record or a mode's defaults,
        // and a type without effect modes has its record never read.
        std::array<bool, 6> known{};
        int mode = 0;
        std::map<int, SModeDefaults> modeDefaults;
        NET_DVR_CAMERAPARAMCFG cameraParam{};
    };
    SPicture picture;

    std::array<CopyTargets, kCopyKinds> copyTargets;
    // The session the Quality page's save opens to set the camera's
    // interface; -1 while none is open.
    LONG accessCameraHandle = -1;

private:
    Kelo7310::CDeviceAbilityMgr* m_ability;
    Kelo7310::CDeviceMgr* m_devices;
    Kelo7310::CUserMgr* m_users;
    Kelo7310::CLocalLogMgr* m_log;
    CModelManager* m_models;
};

#endif
