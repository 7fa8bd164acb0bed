#include <cstring>
#include <map>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QMouseEvent>
#include <QSpinBox>
#include <QThread>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "CMainWinFactory.h"
#include "ConfigWithDevThread.h"
#include "DynChannelAbility.h"
#include "LibraryScreens.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "simctl/SimControl.h"

namespace {

void SettleChannels(int rounds = 40) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
    }
}

void ClickChannelsItem(YKConfig::CDeviceConfig* window) {
    const int sub = 9;
    const int group = 0;
    QTreeView* tree = window->GetTreeView();
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        for (int child = 0; model->data(groupIndex, Qt::UserRole).toInt() == group &&
                            child < model->rowCount(groupIndex);
             ++child) {
            const QModelIndex item = model->index(child, 0, groupIndex);
            if (model->data(item, Qt::UserRole).toInt() != sub) {
                continue;
            }
            tree->expand(groupIndex);
            tree->scrollTo(item);
            const QPoint at = tree->visualRect(item).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &release);
            return;
        }
    }
}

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
    if (YK_REM_Init() != 1) {
        return QPixmap();
    }
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    const int handle = YK_REM_GetNewWin(login, &request);
    auto* window = dynamic_cast<YKConfig::CDeviceConfig*>(
        YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->GetMainWinByHandle(handle));
    QPixmap picture;
    if (window != nullptr && YK_REM_ShowWin(handle) != 0) {
        YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
        for (int waited = 0; hub != nullptr && waited < 2000 && (hub->InitAbilityIsEnd() == 0 ||
                                                                  window->ControlDisplayRuns() == 0);
             ++waited) {
            SettleChannels(1);
            QThread::msleep(10);
        }
        std::map<int, YKConfig::DynChannelAbility> abilities;
        abilities.emplace(startChannel, StartChannelAbility(startChannel));
        window->SetIPChannelAbilities(abilities, {});
        SettleChannels();
        ClickChannelsItem(window);
        for (int waited = 0; window->ChannelReader() != nullptr && !window->ChannelReader()->isFinished() &&
                             waited < 2000;
             ++waited) {
            SettleChannels(1);
            QThread::msleep(10);
        }
        SettleChannels();
        if (page > 1) {
            if (auto* box = window->findChild<QSpinBox*>(QStringLiteral("m_pSpinBoxPage"))) {
                box->setValue(page);
            }
        }
        SettleChannels();
        picture = WithCaption(window->grab(), window->windowTitle());
    }
    YK_REM_CloseWin(handle);
    YK_REM_DelWin(handle);
    NET_DVR_Logout_V30(login);
    YK_REM_Cleanup();
    return picture;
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
        channels += std::string(number > 1 ? "," : "") + "{\"number\":" + std::to_string(number) +
                    ",\"camera\":\"" + camera + "\"}";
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
