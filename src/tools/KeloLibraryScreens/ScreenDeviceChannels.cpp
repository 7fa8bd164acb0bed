#include <map>
#include <string>

#include <QSpinBox>

#include "CDeviceConfig.h"
#include "ConfigWithDevThread.h"
#include "DeviceWindowShot.h"
#include "DynChannelAbility.h"
#include "LibraryScreens.h"
#include "simctl/SimControl.h"

namespace {

// The start channel's ability as a recorder states it: camera upgrade and
// record states offered, so the page shows the state dialog and its third
// column. The window's ability display is what fills the table otherwise.
YKConfig::DynChannelAbility StartChannelAbility(int channel) {
    return YKConfig::DynChannelAbility(
        "<DynChannelAbility version=\"2.0\"><channelNO>" + std::to_string(channel) +
        "</channelNO><IPCUpgradeAbility><supportChannelMode>true</supportChannelMode></IPCUpgradeAbility>"
        "<ChannelRecordStatus><recordStatus opt=\"recording,notRecording\"/></ChannelRecordStatus>"
        "</DynChannelAbility>");
}

// The channels page of the recorder at `address`, its IP channels from
// `startChannel`, on page `page` of the IP list once every group is in.
QPixmap ChannelsPicture(const char* address, int startChannel, int page) {
    DeviceWindowShot shot(address);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    std::map<int, YKConfig::DynChannelAbility> abilities;
    abilities.emplace(startChannel, StartChannelAbility(startChannel));
    window->SetIPChannelAbilities(abilities, {});
    shot.Click(9, 0);
    DeviceWindowShot::SettleUntil(
        [window] { return window->ChannelReader() == nullptr || window->ChannelReader()->isFinished(); });
    DeviceWindowShot::Settle();
    if (page > 1) {
        if (auto* box = window->findChild<QSpinBox*>(QStringLiteral("m_pSpinBoxPage"))) {
            box->setValue(page);
        }
    }
    DeviceWindowShot::Settle();
    return WithCaption(window->grab(), window->windowTitle());
}

}  // namespace

// The demo recorder's channels page: its bound cameras online, with the
// security of the passwords it uses for them.
QPixmap PictureDeviceConfigChannels() { return ChannelsPicture("192.0.2.10", 33, 1); }

// A type-203 recorder of 130 IP channels, added for the picture, on page 2
// of 3 with the channels' recording states.
QPixmap PictureDeviceConfigChannelsPaged() {
    std::string channels;
    for (int number = 1; number <= 130; ++number) {
        const char* camera = number % 3 == 0 ? "cam-ptz-gate" : (number % 3 == 1 ? "cam-lobby" : "cam-fisheye");
        channels += std::string(number > 1 ? "," : "") + "{\"number\":" + std::to_string(number) + ",\"camera\":\"" +
                    camera + "\"}";
    }
    const std::string device =
        "{\"id\":\"cvr-screens\",\"name\":\"Video Recorder 130\",\"address\":\"192.0.2.60\",\"port\":8000,"
        "\"user\":\"admin\",\"password\":\"Demo12345\",\"serial\":\"KS-CVR-20240060\","
        "\"mac\":\"02:4b:53:00:00:60\",\"deviceType\":203,\"deviceTypeName\":\"CV-130\",\"analogChannels\":0,"
        "\"ipChannels\":130,\"firstIpChannel\":1,\"channels\":[" +
        channels + "]}";
    std::string error;
    if (!simctl::AddDevice(device, &error)) {
        return QPixmap();
    }
    const QPixmap picture = ChannelsPicture("192.0.2.60", 1, 2);
    simctl::RemoveDevice("cvr-screens");
    return picture;
}
