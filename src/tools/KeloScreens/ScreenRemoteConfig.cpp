#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QRect>
#include <QProgressBar>
#include <QTreeView>
#include <QWidget>

#include "CScreenSite.h"
#include "CutTexts.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimTransferControl.h"
#include "simctl/SimLogControl.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimQuickConfigControl.h"
#include "simctl/SimRaidControl.h"

namespace {

// The window keeps the native frame, which the virtual screen does not
// draw: its caption is drawn above the window's picture as a frame would.
QPixmap WithCaption(const QPixmap& window, const QString& title) {
    const int captionHeight = 28;
    QPixmap picture(window.width(), window.height() + captionHeight);
    picture.fill(QColor(222, 222, 222));
    QPainter painter(&picture);
    painter.drawText(QRect(10, 0, window.width() - 20, captionHeight), Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.drawPixmap(0, captionHeight, window);
    return picture;
}

// The page tree shows its loading animation until the device's capabilities
// have been read and the window has adapted its tree to them.
void WaitForAbilities(QWidget* window) {
    QTreeView* tree = window->findChild<QTreeView*>(QStringLiteral("m_pMainTreeView"));
    // A first settle, so that the animation has come up before its end is
    // looked for.
    SettleScreen(100);
    SettleScreenUntil([tree] {
        if (tree == nullptr) {
            return true;
        }
        for (QLabel* label : tree->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                return false;
            }
        }
        return true;
    });
}

// Presses the mouse on the tree's item as the operator does, opening its
// group first; nothing when the tree lacks it.
void ClickTreeItem(QWidget* window, int sub, int group) {
    QTreeView* tree = window->findChild<QTreeView*>(QStringLiteral("m_pMainTreeView"));
    if (tree == nullptr) {
        return;
    }
    const QAbstractItemModel* model = tree->model();
    QModelIndex target;
    for (int row = 0; row < model->rowCount() && !target.isValid(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        if (model->data(groupIndex, Qt::UserRole).toInt() != group) {
            continue;
        }
        if (sub < 0) {
            target = groupIndex;
        }
        for (int child = 0; sub >= 0 && child < model->rowCount(groupIndex); ++child) {
            if (model->data(model->index(child, 0, groupIndex), Qt::UserRole).toInt() == sub) {
                target = model->index(child, 0, groupIndex);
                tree->expand(groupIndex);
            }
        }
    }
    if (!target.isValid()) {
        return;
    }
    tree->scrollTo(target);
    const QPoint at = tree->visualRect(target).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
}

// Writes a simulated device's record changed for a picture and hands back its
// bytes before, for the picture to put back; nothing when the device holds no
// record of that size.
template <class Record, class Edit>
std::vector<uint8_t> EditDemoRecord(const char* device, uint32_t get, int channel, Edit edit) {
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig(device, get, channel, &before) || before.size() != sizeof(Record)) {
        return {};
    }
    Record record;
    std::memcpy(&record, before.data(), sizeof(record));
    edit(record);
    std::vector<uint8_t> changed(sizeof(record));
    std::memcpy(changed.data(), &record, sizeof(record));
    simctl::WriteDeviceConfig(device, get, channel, changed);
    return before;
}

}  // namespace

// The demo recorder's configuration window on its first page.
QPixmap PictureRemoteConfig(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 0, 0); }

// The demo recorder's time page, serial port page and a demo camera's service
// switches, each on its item of the system group.
QPixmap PictureRemoteConfigTime(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 2, 0); }
// The demo recorder's picture page: the first IP channel live beside its
// colour levels, which the recorder keeps at levels of its own meanwhile.
QPixmap PictureRemoteConfigPicture(CScreenSite& site) {
    const uint32_t levelsBlock = 0x7F00000B;
    std::vector<uint8_t> before;
    simctl::ReadDeviceConfig("recorder", levelsBlock, 33, &before);
    std::vector<uint8_t> shown(16, 0);
    const uint8_t levels[4] = {6, 5, 7, 6};
    for (int i = 0; i < 4; ++i) {
        shown[static_cast<size_t>(4 * i)] = levels[i];
    }
    simctl::WriteDeviceConfig("recorder", levelsBlock, 33, shown);
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.10", 2, 16, 1500);
    if (!before.empty()) {
        simctl::WriteDeviceConfig("recorder", levelsBlock, 33, before);
    }
    return picture;
}

QPixmap PictureRemoteConfigRs232(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 4, 0); }
QPixmap PictureRemoteConfigService(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.21", 10, 0); }

namespace {

// A demo device's configuration window, opened as a host opens it (through
// the library's exports, as a non-modal window), on the tree item (sub,
// group) as the operator clicks it, once the window has adapted itself to
// the device's capabilities; sub -1 clicks a group without items. `shoot`,
// when given, makes the picture of the window on its page instead of a
// plain grab (a null picture: the plain grab all the same); `settleMs` is
// how long the page is left to show what its device answered first.
// The class and title of each family's window, and the request value the
// host passes for it (the alarm panel's window kind; -1 for the others).
struct SConfigWindowFamilyLook {
    const char* className;
    const char* title;
    int request = -1;
};
SConfigWindowFamilyLook LookOfFamily(EConfigWindowFamily family) {
    switch (family) {
        case EConfigWindowFamily::Decoder:
            return {"YKConfig::CDecoderConfig", "Remote Config"};
        case EConfigWindowFamily::ZHVServer:
            return {"YKConfig::CZHVServerConfig", "Remote Config"};
        case EConfigWindowFamily::Matrix:
            return {"YKConfig::CMatrixConfig", "Matrix Parameters"};
        case EConfigWindowFamily::AlarmHostConfig:
            return {"YKConfig::AlarmDeviceConfigUI", "Remote Config", 0};
        case EConfigWindowFamily::AlarmHostOperation:
            return {"YKConfig::CAlarmDeviceOperationUI", "Remote Operation", 1};
        case EConfigWindowFamily::AlarmHostStatus:
            return {"YKConfig::CAlarmDeviceStatusUI", "Device Status", 2};
        case EConfigWindowFamily::Device:
            break;
    }
    return {"YKConfig::CDeviceConfig", "Remote Config"};
}

// Where the window's shown widgets stand.
std::vector<QRect> LayoutOf(QWidget* window) {
    std::vector<QRect> places;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            places.push_back(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
        }
    }
    return places;
}

// A loaded machine can still be fitting the window to its page when the
// settle time is up, a page's scroll bar shown for a moment: the picture
// waits until two looks a tenth of a second apart find every widget where
// it was, for three seconds at most.
void SettleLayout(QWidget* window) {
    std::vector<QRect> before = LayoutOf(window);
    for (int look = 0; look < 30; ++look) {
        SettleScreen(100);
        std::vector<QRect> now = LayoutOf(window);
        if (now == before) {
            return;
        }
        before = std::move(now);
    }
}

QPixmap DeviceConfigPageShot(const char* address, int sub, int group,
                             const std::function<QPixmap(QWidget* window)>& shoot, int settleMs = 600,
                             EConfigWindowFamily family = EConfigWindowFamily::Device) {
    const SConfigWindowFamilyLook look = LookOfFamily(family);
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = look.request;
    request.iSlotNum = -1;
    const int handle = YK_REM_GetNewWin(login, &request);
    if (handle < 0 || YK_REM_ShowWin(handle) == 0) {
        NET_DVR_Logout_V30(login);
        return QPixmap();
    }
    QWidget* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QObject::tr(look.title) &&
            widget->inherits(look.className)) {
            window = widget;
        }
    }
    QPixmap picture;
    if (window != nullptr) {
        WaitForAbilities(window);
        ClickTreeItem(window, sub, group);
        SettleScreen(settleMs);
        SettleLayout(window);
        QPixmap shot = shoot ? shoot(window) : QPixmap();
        if (shot.isNull()) {
            shot = GrabScreen(window);
        } else {
            NoteCutTexts(window);
        }
        picture = WithCaption(shot, window->windowTitle());
    }
    YK_REM_CloseWin(handle);
    YK_REM_DelWin(handle);
    NET_DVR_Logout_V30(login);
    return picture;
}

// The window with the modal dialog it runs drawn over its middle, framed
// and captioned; the dialog is declined afterwards.
QPixmap ModalOverWindow(QWidget* window, QWidget* modal) {
    modal->move(window->mapToGlobal(window->rect().center()) - modal->rect().center());
    SettleScreen(400);
    NoteCutTexts(window);
    NoteCutTexts(modal);
    QPixmap shot = window->grab();
    const QPixmap box = WithCaption(modal->grab(), modal->windowTitle());
    QPainter painter(&shot);
    const QPoint at = modal->pos() - window->mapToGlobal(QPoint(0, 0)) - QPoint(0, 28);
    painter.drawPixmap(at, box);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(QRect(at, box.size() - QSize(1, 1)));
    painter.end();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
    return shot;
}

// Pictures the first modal dialog the window runs from now on, from the
// dialog's own event loop, over the window.
void ShootNextModal(QWidget* window, QPixmap& shot) {
    QTimer::singleShot(0, window, [&shot, window] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog == window) {
            return;
        }
        shot = ModalOverWindow(window, dialog);
    });
}

// A press and a release of the left button at a point of a view, as a
// person's click: a view selects on the press.
void ClickView(QAbstractItemView* view, const QPoint& at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &release);
}

// The dialog a page's button opens for a row of its table, pictured over
// the window; empty when the page lacks either.
QPixmap ModalOfTableRow(QWidget* window, const char* table, int row, int column, const char* button) {
    auto* view = window->findChild<QTreeView*>(QString::fromLatin1(table));
    auto* push = window->findChild<QPushButton*>(QString::fromLatin1(button));
    if (view == nullptr || view->model() == nullptr || push == nullptr) {
        return QPixmap();
    }
    QPixmap shot;
    ShootNextModal(window, shot);
    ClickView(view, view->visualRect(view->model()->index(row, column)).center());
    push->click();
    SettleScreen(200);
    return shot;
}

}  // namespace

// The demo panel's first trigger's settings over the trigger page: the
// subsystem events of subsystem 1 for the style "On", its "alarm" ticked.
QPixmap PictureAlarmHostTriggerSettings(CScreenSite&) {
    return DeviceConfigPageShot(
        "192.0.2.40", 2, 3,
        [](QWidget* window) {
            QPushButton* settings = nullptr;
            for (auto* table : window->findChildren<QTreeView*>(QStringLiteral("m_pTableView"))) {
                if (table->isVisible() && table->model() != nullptr && table->model()->rowCount() > 0) {
                    settings = qobject_cast<QPushButton*>(table->indexWidget(table->model()->index(0, 7)));
                }
            }
            if (settings == nullptr) {
                return QPixmap();
            }
            QPixmap shot;
            ShootNextModal(window, shot);
            settings->click();
            SettleScreen(200);
            return shot;
        },
        600, EConfigWindowFamily::AlarmHostConfig);
}

// The channels page's Modify of the demo recorder's first IP camera: the
// dialog with the Lobby camera's login and the recorder's protocols. The
// camera is added by hand for the picture (its PoE add mode manual), so its
// fields are open, and is put back.
QPixmap PictureRemoteConfigIpcModify(CScreenSite&) {
    const uint32_t poeGet = 6124;
    const int lobbyChannel = 33;
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig("recorder", poeGet, lobbyChannel, &before) ||
        before.size() != sizeof(NET_DVR_POE_CHANNEL_ADD_MODE)) {
        return QPixmap();
    }
    std::vector<uint8_t> manual = before;
    manual[offsetof(NET_DVR_POE_CHANNEL_ADD_MODE, byAddMode)] = 1;
    simctl::WriteDeviceConfig("recorder", poeGet, lobbyChannel, manual);
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 9, 0, [](QWidget* window) {
        return ModalOfTableRow(window, "m_pIPChannelView", 0, 1, "m_pDigitalModifyBtn");
    });
    simctl::WriteDeviceConfig("recorder", poeGet, lobbyChannel, before);
    return picture;
}

// The demo recorder's OSD display item with the channel page host's camera
// list open; the recorder's second four channels take the same cameras'
// streams for the picture, and are put back.
QPixmap PictureRemoteConfigChannels(CScreenSite&) {
    const uint32_t groupGet = 1062;
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig("recorder", groupGet, 0, &before) || before.size() != sizeof(NET_DVR_IPPARACFG_V40)) {
        return QPixmap();
    }
    std::vector<uint8_t> shown = before;
    auto* group = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(shown.data());
    for (int entry = 4; entry < 8; ++entry) {
        group->struStreamMode[entry] = group->struStreamMode[entry - 4];
    }
    simctl::WriteDeviceConfig("recorder", groupGet, 0, shown);
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 4, 16, [](QWidget* window) {
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
        if (combo == nullptr || !combo->isVisible()) {
            return QPixmap();
        }
        combo->showPopup();
        SettleScreen(400);
        const QPixmap shot = GrabScreen(window);
        combo->hidePopup();
        return shot;
    });
    simctl::WriteDeviceConfig("recorder", groupGet, 0, before);
    return picture;
}

// The demo recorder's log item after a search by type and time for
// operations: today's remote logins and their operators.
QPixmap PictureRemoteConfigDeviceLog(CScreenSite&) {
    const std::vector<simctl::DeviceLogEntry> before = simctl::DeviceLog("recorder");
    const int64_t now = static_cast<int64_t>(ZUL_GetWallTime() / 1000);
    const int64_t today = now - now % 86400;
    const char* const hosts[] = {"192.0.2.77", "192.0.2.81", "198.51.100.23"};
    const char* const users[] = {"admin", "operator1", "admin"};
    const uint32_t minors[] = {0x70, 0x70, 0x71, 0x70, 0x72};
    std::vector<simctl::DeviceLogEntry> entries;
    for (int i = 0; i < 30; ++i) {
        simctl::DeviceLogEntry entry;
        entry.time = today + 8 * 3600 + i * 617;
        entry.major = 3;
        entry.minor = minors[i % 5];
        entry.netUser = users[i % 3];
        entry.address = hosts[i % 3];
        entry.channel = entry.minor == 0x72 ? static_cast<uint32_t>(1 + i % 4) : 0;
        entry.info = entry.minor == 0x72 ? "Live view over TCP" : "Client session " + std::to_string(4100 + i);
        entries.push_back(entry);
    }
    simctl::SetDeviceLog("recorder", entries);
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 6, 0, [](QWidget* window) {
        auto* modes = window->findChild<QComboBox*>(QStringLiteral("m_pQueryModecomboBox"));
        auto* majors = window->findChild<QComboBox*>(QStringLiteral("m_pMainTypecomboBox"));
        auto* search = window->findChild<QPushButton*>(QStringLiteral("m_pLogSearchBtn"));
        if (modes == nullptr || majors == nullptr || search == nullptr || modes->findData(3) < 0 ||
            majors->findData(3) < 0) {
            return QPixmap();
        }
        // Wide enough for all nine columns, the description's in part.
        window->setFixedSize(1260, window->height());
        modes->setCurrentIndex(modes->findData(3));
        majors->setCurrentIndex(majors->findData(3));
        // The progress dialog runs until the last row is in.
        search->click();
        SettleScreen(300);
        return QPixmap();
    });
    simctl::SetDeviceLog("recorder", before);
    return picture;
}

// The demo recorder's RS-485 item: the first camera's decoder line and
// protocol from the device's list.
QPixmap PictureRemoteConfigPtz(CScreenSite&) { return DeviceConfigPageShot("192.0.2.10", 5, 0, nullptr, 800); }

// The timed task dialog of the demo recorder's first camera over its RS-485
// item, on Monday's periods.
QPixmap PictureRemoteConfigPtzTasks(CScreenSite&) {
    return DeviceConfigPageShot(
        "192.0.2.10", 5, 0,
        [](QWidget* window) {
            auto* tasks = window->findChild<QPushButton*>(QStringLiteral("m_pBtnPTZTimeTask"));
            if (tasks == nullptr || !tasks->isVisible()) {
                return QPixmap();
            }
            QPixmap shot;
            ShootNextModal(window, shot);
            tasks->click();
            SettleScreen(200);
            return shot;
        },
        800);
}

// The demo 16-channel recorder's two-way audio item with its camera bound.
QPixmap PictureRemoteConfigVoiceTalk(CScreenSite&) { return DeviceConfigPageShot("192.0.2.16", 11, 0, nullptr); }

// The lobby camera's camera image page on its ISP sub-page in scheduled
// mode (day 07:00 to 19:00), its tree group opened and trimmed to the
// sub-pages the camera has; beside the window, the page's own list of
// sub-pages with their icons, which the window hides behind its tree.
QPixmap PictureCcdIsp(CScreenSite&) {
    const uint32_t imageGet = 3255;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_ISP_CAMERAPARAMCFG>("cam-lobby", imageGet, 1, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
            image.byWorkType = 1;
            image.struDayStartTime.byHour = 7;
            image.struDayEndTime.byHour = 19;
        });
    const QPixmap picture = DeviceConfigPageShot("192.0.2.21", 16, 15, [](QWidget* window) {
        auto* tree = window->findChild<QTreeView*>(QStringLiteral("m_pMainTreeView"));
        QListWidget* list = nullptr;
        for (auto* candidate : window->findChildren<QListWidget*>(QStringLiteral("m_pListWidget"))) {
            for (QWidget* up = candidate->parentWidget(); up != nullptr; up = up->parentWidget()) {
                if (up->inherits("YKConfig::CCDParam")) {
                    list = candidate;
                }
            }
        }
        if (tree == nullptr || list == nullptr) {
            return QPixmap();
        }
        // Only the camera image group open, scrolled into view.
        const QModelIndex current = tree->currentIndex();
        tree->collapseAll();
        tree->expand(current.parent());
        tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
        SettleScreen(300);
        const QPixmap shown = GrabScreen(window);
        QListWidget rows;
        for (int row = 0; row < list->count(); ++row) {
            rows.addItem(new QListWidgetItem(list->item(row)->icon(), list->item(row)->text()));
        }
        rows.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rows.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        int height = 2 * rows.frameWidth() + 4;
        for (int row = 0; row < rows.count(); ++row) {
            height += rows.sizeHintForRow(row);
        }
        rows.resize(240, height);
        const QPixmap icons = rows.grab();
        QPixmap both(shown.width() + icons.width() + 12, std::max(shown.height(), icons.height()));
        both.fill(QColor(236, 236, 236));
        QPainter painter(&both);
        painter.drawPixmap(0, 0, shown);
        painter.drawPixmap(shown.width() + 12, 0, icons);
        painter.end();
        return both;
    });
    if (!before.empty()) {
        simctl::WriteDeviceConfig("cam-lobby", imageGet, 1, before);
    }
    return picture;
}

namespace {

// A list of the camera image page found inside the window by name.
QComboBox* CcdDomeCombo(QWidget* window, const char* name) {
    for (auto* combo : window->findChildren<QComboBox*>(QString::fromLatin1(name))) {
        for (QWidget* up = combo->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (up->inherits("YKConfig::CCDParam")) {
                return combo;
            }
        }
    }
    return nullptr;
}

}  // namespace

// The demo PTZ camera's focus sub-page; beside the window, the rows of its
// closest focus distances and of the zoom limits its one optical zoom gives.
QPixmap PictureCcdFocus(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.22", 9, 15, [](QWidget* window) {
        QComboBox* distance = CcdDomeCombo(window, "combMinFocusDistance");
        QComboBox* zoom = CcdDomeCombo(window, "combDigitalZoom");
        if (distance == nullptr || zoom == nullptr || !distance->isVisible()) {
            return QPixmap();
        }
        const QPixmap shown = GrabScreen(window);
        QListWidget rows;
        for (QComboBox* combo : {distance, zoom}) {
            rows.addItem(combo == distance ? QStringLiteral("Min Focus Distance:") : QStringLiteral("Zoom Limit:"));
            for (int row = 0; row < combo->count(); ++row) {
                auto* item = new QListWidgetItem(QStringLiteral("    ") + combo->itemText(row));
                if (row == combo->currentIndex()) {
                    item->setText(item->text() + QStringLiteral("   (set)"));
                }
                rows.addItem(item);
            }
        }
        rows.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rows.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        int height = 2 * rows.frameWidth() + 4;
        for (int row = 0; row < rows.count(); ++row) {
            height += rows.sizeHintForRow(row);
        }
        rows.resize(200, height);
        const QPixmap lists = rows.grab();
        QPixmap both(shown.width() + lists.width() + 12, std::max(shown.height(), lists.height()));
        both.fill(QColor(236, 236, 236));
        QPainter painter(&both);
        painter.drawPixmap(0, 0, shown);
        painter.drawPixmap(shown.width() + 12, 0, lists);
        painter.end();
        return both;
    });
}

// The demo PTZ camera's own exposure sub-page in its manual mode, with the
// iris, the gain in dB and the shutter the operator sets then.
QPixmap PictureCcdDomeExposure(CScreenSite& site) {
    const uint32_t aeModeGet = 3309;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_AEMODECFG>("cam-ptz-gate", aeModeGet, 1, [](NET_DVR_AEMODECFG& exposure) {
            exposure.byExposureModeSet = 0;
            exposure.iIrisSet = 20;
            exposure.iGainSet = 60;
            exposure.byShutterSet = 23;
        });
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.22", 11, 15);
    if (!before.empty()) {
        simctl::WriteDeviceConfig("cam-ptz-gate", aeModeGet, 1, before);
    }
    return picture;
}

// A sub-page of the lobby camera's camera image page, its image record
// changed for the picture and given back afterwards.
template <typename Change>
QPixmap CcdSubPageShot(int sub, Change change) {
    const uint32_t imageGet = 3255;
    const std::vector<uint8_t> before = EditDemoRecord<NET_DVR_ISP_CAMERAPARAMCFG>("cam-lobby", imageGet, 1, change);
    const QPixmap picture = DeviceConfigPageShot("192.0.2.21", sub, 15, nullptr);
    if (!before.empty()) {
        simctl::WriteDeviceConfig("cam-lobby", imageGet, 1, before);
    }
    return picture;
}

// The video parameters with the camera's own values beside each slider.
QPixmap PictureCcdVideo(CScreenSite&) {
    return CcdSubPageShot(0, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_CAMERAPARAMCFG& common = image.struCommonParam.struBase;
        common.byBrightness = 64;
        common.byContrast = 48;
        common.bySaturation = 57;
        common.byHue = 50;
        common.bySharpness = 70;
        common.byGain = 35;
        common.byLightInhibitLevel = 20;
        common.byFunctionBits = 0x04;
    });
}

// The exposure sub-page with a time of the camera's own: "Customize" with
// the typed time in microseconds.
QPixmap PictureCcdExposure(CScreenSite&) {
    return CcdSubPageShot(
        2, [](NET_DVR_ISP_CAMERAPARAMCFG& image) { image.struCommonParam.struBase.dwExposureUserSet = 3000; });
}

// The white balance set by hand: both gains.
QPixmap PictureCcdWhiteBalance(CScreenSite&) {
    return CcdSubPageShot(1, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_CAMERAPARAMCFG& common = image.struCommonParam.struBase;
        common.byWhiteBalanceMode = 0;
        common.byWhiteBalanceRGain = 40;
        common.byWhiteBalanceBGain = 65;
    });
}

// The PTZ gate camera's park action: on, back to preset 3 after a minute.
QPixmap PictureCcdParkAction(CScreenSite&) {
    const uint32_t parkGet = 3314;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_PTZ_PARKACTION_CFG>("cam-ptz-gate", parkGet, 1, [](NET_DVR_PTZ_PARKACTION_CFG& park) {
            park.byEnable = 1;
            park.iParkTime = 60;
            park.wActionType = 5;
            park.wID = 3;
        });
    const QPixmap picture = DeviceConfigPageShot("192.0.2.22", 13, 15, nullptr);
    if (!before.empty()) {
        simctl::WriteDeviceConfig("cam-ptz-gate", parkGet, 1, before);
    }
    return picture;
}

// The lobby camera's other settings: 50 Hz mains with 1080p capture, the
// picture mirrored left to right, HDMI output and corridor mode.
QPixmap PictureCcdOther(CScreenSite&) {
    return CcdSubPageShot(15, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        image.struCommonParam.byCaptureModeP = 17;
        image.struCommonParam.struBase.byMirror = 1;
        image.struCommonParam.struBase.byLocalOutPutMode = 22;
        image.struCommonParam.byCorridorMode = 1;
    });
}

QPixmap PictureDeviceConfigPage(CScreenSite&, const char* address, int sub, int group, int settleMs,
                                EConfigWindowFamily family) {
    return DeviceConfigPageShot(address, sub, group, nullptr, settleMs, family);
}

QPixmap PictureDeviceConfigPageAfter(const char* address, int sub, int group, EConfigWindowFamily family,
                                     const std::function<void(QWidget* window)>& prepare) {
    return DeviceConfigPageShot(
        address, sub, group,
        [prepare](QWidget* window) {
            prepare(window);
            SettleScreen(300);
            return GrabScreen(window);
        },
        600, family);
}

// The demo panel offers both linkage kinds: the page opens by channel, and
// the operator's click turns it to the alarm types.
QPixmap PictureAlarmHostAnalogByType(CScreenSite&) {
    return DeviceConfigPageShot(
        "192.0.2.40", 4, 3,
        [](QWidget* window) {
            auto* byType = window->findChild<QRadioButton*>(QStringLiteral("radioByType"));
            if (byType == nullptr) {
                return QPixmap();
            }
            byType->click();
            SettleScreen(300);
            return GrabScreen(window);
        },
        600, EConfigWindowFamily::AlarmHostConfig);
}

// The demo panel's prompt voice page sending a file as voice 1, held at
// 40 % after its first poll; the transfer is stopped once pictured.
QPixmap PictureAlarmHostPromptAudio(CScreenSite&) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("welcome.wav"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        return QPixmap();
    }
    file.write(QByteArrayLiteral("RIFF\x24\0\0\0WAVE"));
    file.close();
    simctl::SetTransferScript("alarm-panel", true, {{2, 40}});
    const QPixmap picture = DeviceConfigPageShot(
        "192.0.2.40", 7, 0,
        [&path](QWidget* window) {
            auto* box = window->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Updatefile"));
            auto* start = window->findChild<QPushButton*>(QStringLiteral("m_pBtnLoad"));
            if (box == nullptr || start == nullptr) {
                return QPixmap();
            }
            box->addItem(path);
            box->setCurrentIndex(0);
            start->click();
            // The page polls once a second.
            SettleScreen(1300);
            const QPixmap shot = GrabScreen(window);
            start->click();
            return shot;
        },
        600, EConfigWindowFamily::AlarmHostConfig);
    simctl::SetTransferScript("alarm-panel", true, {});
    return picture;
}

// The demo panel's points page as the operator leaves it after reading a
// point: local sensor 1's variable list read (the busy dialog runs until the
// panel's list is in), variable 1 chosen and its point got.
QPixmap PictureAlarmHostPoints(CScreenSite&) {
    return DeviceConfigPageShot(
        "192.0.2.40", 5, 4,
        [](QWidget* window) {
            auto* list = window->findChild<QPushButton*>(QStringLiteral("btnGetVariableList"));
            auto* get = window->findChild<QPushButton*>(QStringLiteral("btnGetPointConfig"));
            if (list == nullptr || get == nullptr) {
                return QPixmap();
            }
            list->click();
            SettleScreen(200);
            get->click();
            SettleScreen(300);
            return GrabScreen(window);
        },
        600, EConfigWindowFamily::AlarmHostConfig);
}

// The demo panel's history page after a search: the day's readings of
// sensor 1 that the panel recorded.
QPixmap PictureAlarmHostHistory(CScreenSite&) {
    return DeviceConfigPageShot(
        "192.0.2.40", 2, 2,
        [](QWidget* window) {
            auto* search = window->findChild<QPushButton*>(QStringLiteral("btnSearch"));
            if (search == nullptr) {
                return QPixmap();
            }
            search->click();
            SettleScreen(300);
            return GrabScreen(window);
        },
        600, EConfigWindowFamily::AlarmHostConfig);
}

// The resource usage page, on a copy of the demo recorder of a type that
// reports its usage (the demo recorder's own type does not, so its window
// leaves the item out).
QPixmap PictureDeviceConfigResource(CScreenSite& site) {
    const char* const address = "192.0.2.94";
    const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
    for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
        QJsonObject copy = device.toObject();
        if (copy.value(QStringLiteral("id")).toString() != QLatin1String("recorder")) {
            continue;
        }
        copy[QStringLiteral("id")] = QStringLiteral("recorder-usage");
        copy[QStringLiteral("address")] = QString::fromLatin1(address);
        copy[QStringLiteral("serial")] = QStringLiteral("SN-recorder-usage");
        copy[QStringLiteral("deviceType")] = 194;
        simctl::AddDevice(QJsonDocument(copy).toJson().toStdString());
    }
    return PictureDeviceConfigPage(site, address, 8, 0);
}

// The demo recorder's tree once the window has trimmed it to what the
// recorder offers, every group opened: the window as it shows, and beside
// it the whole tree, which its window shows only in part.
QPixmap PictureDeviceConfigTree(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 0, 0, [](QWidget* window) {
        auto* tree = window->findChild<QTreeView*>(QStringLiteral("m_pMainTreeView"));
        if (tree == nullptr) {
            return QPixmap();
        }
        tree->expandAll();
        tree->scrollToTop();
        SettleScreen(300);
        const QPixmap shown = window->grab();
        int rows = 0;
        for (QModelIndex index = tree->model()->index(0, 0); index.isValid(); index = tree->indexBelow(index)) {
            ++rows;
        }
        const int rowHeight = tree->sizeHintForRow(0) > 0 ? tree->sizeHintForRow(0) : 22;
        const QRect placed = tree->geometry();
        const QSize least = tree->minimumSize();
        const QSize most = tree->maximumSize();
        tree->setMinimumSize(0, 0);
        tree->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Grabbed before the window's layout takes the size back.
        tree->resize(220, rows * rowHeight + 2 * tree->frameWidth() + 4);
        const QPixmap whole = tree->grab();
        // The window is checked as the operator sees it, the tree in its place.
        tree->setMinimumSize(least);
        tree->setMaximumSize(most);
        tree->setGeometry(placed);
        QPixmap both(shown.width() + whole.width() + 12, std::max(shown.height(), whole.height()));
        both.fill(QColor(236, 236, 236));
        QPainter painter(&both);
        painter.drawPixmap(0, 0, shown);
        painter.drawPixmap(shown.width() + 12, 0, whole);
        painter.end();
        return both;
    });
}

// The lobby camera's general network page with its address set by hand
// (IPv6 mode "Manual", the prefix length shown); the camera is put back.
QPixmap PictureNetworkGeneralCamera(CScreenSite&) {
    const char* const camera = "cam-lobby";
    const uint32_t netGet = 1000;
    const size_t ipv6ModeOffset = 1051;
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig(camera, netGet, -1, &before) || before.size() <= ipv6ModeOffset) {
        return QPixmap();
    }
    std::vector<uint8_t> manual = before;
    manual[ipv6ModeOffset] = 1;
    simctl::WriteDeviceConfig(camera, netGet, -1, manual);
    simctl::SetAbilityAnswer(camera, 1,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><NetworkPortNum>1</NetworkPortNum>"
                             "<VideoInNum>1</VideoInNum><AnalogChannelNum>1</AnalogChannelNum></HardwareCapability>"
                             "<SoftwareCapability><RtspSupport>true</RtspSupport><DDNSHostType>1</DDNSHostType>"
                             "<Ipv6Support>true</Ipv6Support></SoftwareCapability></BasicCapability>");
    const QPixmap picture = DeviceConfigPageShot("192.0.2.21", 0, 1, [](QWidget* window) {
        // A window opened after others may show its first page before its
        // documents are all in: the page is loaded once more from another.
        SettleScreen(600);
        ClickTreeItem(window, 12, 1);
        SettleScreen(300);
        ClickTreeItem(window, 0, 1);
        SettleScreen(600);
        return QPixmap();
    });
    simctl::WriteDeviceConfig(camera, netGet, -1, before);
    return picture;
}

// The reboot question over the demo recorder's general network page after
// its HTTP port was changed; the question is declined (the device keeps the
// new port for the rest of the run).
QPixmap PictureNetworkGeneralReboot(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 0, 1, [](QWidget* window) {
        auto* http = window->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_HttpPort"));
        auto* apply = window->findChild<QPushButton*>(QStringLiteral("m_BtnApplyNetwork"));
        if (http == nullptr || apply == nullptr) {
            return QPixmap();
        }
        http->setText(QStringLiteral("8080"));
        QPixmap shot;
        // The question is modal: it is pictured and declined from the event
        // loop it runs.
        QTimer::singleShot(0, window, [&shot, window] {
            QWidget* question = QApplication::activeModalWidget();
            if (question == nullptr || question == window) {
                return;
            }
            shot = ModalOverWindow(window, question);
        });
        apply->click();
        SettleScreen(200);
        return shot;
    });
}

// The demo recorder's SOCKS page with the proxy on, a SOCKS 5 account and a
// second local network; the recorder is put back.
QPixmap PictureNetworkSocks(CScreenSite& site) {
    const uint32_t socksGet = 6130;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_SOCKS_CFG>("recorder", socksGet, -1, [&](NET_DVR_SOCKS_CFG& socks) {
            socks.socksEnabled = 1;
            socks.version = 5;
            std::memset(socks.userName, 0, sizeof(socks.userName));
            std::memcpy(socks.userName, "relay", 5);
            std::memset(socks.password, 0, sizeof(socks.password));
            std::memcpy(socks.password, "Proxy#24", 8);
            const char locals[] = "192.0.2.0/255.255.255.0;10.20.0.0/255.255.0.0";
            std::memset(socks.localAddresses, 0, sizeof(socks.localAddresses));
            std::memcpy(socks.localAddresses, locals, sizeof(locals) - 1);
        });
    if (before.empty()) {
        return QPixmap();
    }
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.10", 10, 1);
    simctl::WriteDeviceConfig("recorder", socksGet, -1, before);
    return picture;
}

// The demo recorder's FTP page: the main server uploading into a folder
// per device, the second server on with two levels, a custom top folder
// and one per channel number; the recorder is put back.
QPixmap PictureNetworkFtp(CScreenSite& site) {
    const uint32_t ftpGet = 6162;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_FTPCFG_V40>("recorder", ftpGet, 1, [&](NET_DVR_FTPCFG_V40& second) {
            second.enable = 1;
            second.port = 2121;
            second.addressType = 1;
            const char server[] = "backup.ftp.example.net";
            std::memset(second.address, 0, sizeof(second.address));
            std::memcpy(second.address, server, sizeof(server) - 1);
            std::memset(second.userName, 0, sizeof(second.userName));
            std::memcpy(second.userName, "archive", 7);
            std::memset(second.password, 0, sizeof(second.password));
            std::memcpy(second.password, "Backup#24", 9);
            second.dirLevel = 2;
            second.topDirMode = 6;
            std::memset(second.topCustomDir, 0, sizeof(second.topCustomDir));
            std::memcpy(second.topCustomDir, "lobby", 5);
            second.subDirMode = 2;
        });
    if (before.empty()) {
        return QPixmap();
    }
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.10", 4, 1);
    simctl::WriteDeviceConfig("recorder", ftpGet, 1, before);
    return picture;
}

// The demo recorder's SNMP page with v2c and v3 on, the read-write user's
// panel in front; the recorder is put back.
QPixmap PictureNetworkSnmp(CScreenSite& site) {
    const uint32_t snmpGet = 1114;
    const std::vector<uint8_t> before = EditDemoRecord<NET_DVR_SNMPCFG_V30>(
        "recorder", snmpGet, -1, [&](NET_DVR_SNMPCFG_V30& snmp) { snmp.enableV3 = 1; });
    if (before.empty()) {
        return QPixmap();
    }
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.10", 3, 1);
    simctl::WriteDeviceConfig("recorder", snmpGet, -1, before);
    return picture;
}

// The demo recorder's video platform page with its registration switched
// on: the SIP settings, the camera id and the ids of its four alarm inputs
// and the one of its lobby camera; the recorder is put back.
QPixmap PictureNetworkGbt(CScreenSite& site) {
    const uint32_t gbtGet = 3249;
    const std::vector<uint8_t> before = EditDemoRecord<NET_DVR_GBT28181_ACCESS_CFG>(
        "recorder", gbtGet, -1, [&](NET_DVR_GBT28181_ACCESS_CFG& access) { access.enable = 1; });
    if (before.empty()) {
        return QPixmap();
    }
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.10", 13, 1);
    simctl::WriteDeviceConfig("recorder", gbtGet, -1, before);
    return picture;
}

// The demo recorder's information page once both cards have reported.
QPixmap PictureDeviceConfigInformation(CScreenSite& site) {
    simctl::SetNetworkFlow("recorder", 0, 12288, 1536);
    simctl::SetNetworkFlow("recorder", 1, 2048, 256);
    return PictureDeviceConfigPage(site, "192.0.2.10", 0, 0, 1500);
}

// The demo recorder's general page with a clip length set.
QPixmap PictureDeviceConfigGeneral(CScreenSite& site) {
    std::vector<uint8_t> pack(40, 0);
    const uint32_t size = 40;
    const uint32_t minutes = 60;
    std::memcpy(pack.data(), &size, 4);
    std::memcpy(pack.data() + 4, &minutes, 4);
    simctl::WriteDeviceConfig("recorder", 6301, -1, pack);
    return PictureDeviceConfigPage(site, "192.0.2.10", 1, 0);
}

// The edit dialog of the demo recorder's by-week holiday (second row), opened by
// a double click on its row, over the page; pictured from the event loop it
// runs, then cancelled.
// The demo recorder's video loss page. The channel plays in a window of the
// player's own, which only the screen shows.
// The demo recorder's alarm input schedule editor over its alarm page, with
// the holiday row its enabled holiday gives; the box asks for the editor
// instead of opening its list.
QPixmap PictureAlarmInSchedule(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 3, 2, [](QWidget* window) {
        auto* box = window->findChild<QComboBox*>(QStringLiteral("m_pComboboxAlarmInSchedule"));
        if (box == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        ShootNextModal(window, shot);
        box->showPopup();
        SettleScreen(200);
        return shot;
    });
}

QPixmap PictureVideoLoss(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 2, 2, [](QWidget* window) {
        SettleScreen(1500);
        const QPoint at = window->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), window->width(), window->height());
    });
}

QPixmap PictureHolidayEdit(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 7, 2, [](QWidget* window) {
        auto* table = window->findChild<QTreeView*>(QStringLiteral("m_pHolidayTreeView"));
        if (table == nullptr || table->model() == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        ShootNextModal(window, shot);
        const QPoint at = table->visualRect(table->model()->index(1, 1)).center();
        // A view takes a double click only on the index its press went to,
        // as a person's double click starts with a press and a release.
        ClickView(table, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &twice);
        SettleScreen(200);
        return shot;
    });
}

// The camera order dialog of the demo recorder's zero channel in its 2*2
// window count: the first page, the four cameras Default puts there.
QPixmap PictureZeroChannelOrder(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 5, 16, [](QWidget* window) {
        auto* push = window->findChild<QPushButton*>(QStringLiteral("m_ppushButton_zero_settings"));
        if (push == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        QTimer::singleShot(0, window, [&shot, window] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog == window) {
                return;
            }
            if (auto* fill = dialog->findChild<QPushButton*>(QStringLiteral("m_pDefaultBtn"))) {
                fill->click();
            }
            shot = ModalOverWindow(window, dialog);
        });
        push->click();
        SettleScreen(200);
        return shot;
    });
}

namespace {

// The demo recorder with a camera on each of its eight IP channels, written
// for a picture (the demo assigns four): slots 5 to 8 take the devices of
// slots 1 to 4. The block before it is handed back to be put back.
std::vector<uint8_t> IpChannelsAllAssigned() {
    const uint32_t ipGet = 1062;
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig("recorder", ipGet, 0, &before) || before.size() != sizeof(NET_DVR_IPPARACFG_V40)) {
        return {};
    }
    std::vector<uint8_t> block = before;
    auto* ip = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(block.data());
    for (int slot = 4; slot < 8; ++slot) {
        ip->struStreamMode[slot] = ip->struStreamMode[slot - 4];
    }
    simctl::WriteDeviceConfig("recorder", ipGet, 0, block);
    return before;
}

void PutIpChannelsBack(const std::vector<uint8_t>& before) {
    if (!before.empty()) {
        simctl::WriteDeviceConfig("recorder", 1062, 0, before);
    }
}

}  // namespace

// Adding an operator on the demo recorder: a strong password typed, "Remote
// Preview" current, granted on every camera.
QPixmap PictureRemoteUser(CScreenSite&) {
    const std::vector<uint8_t> before = IpChannelsAllAssigned();
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 7, 0, [](QWidget* window) {
        auto* add = window->findChild<QPushButton*>(QStringLiteral("m_pUserAddBtn"));
        if (add == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        QTimer::singleShot(0, window, [&shot, window] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog == window) {
                return;
            }
            const std::pair<const char*, const char*> fields[] = {
                {"m_pUserName", "nightshift"}, {"m_pPassword", "Night2024!x"}, {"m_pVerifyPassword", "Night2024!x"}};
            for (const auto& field : fields) {
                if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field.first))) {
                    edit->setText(QString::fromLatin1(field.second));
                }
            }
            if (auto* rights = dialog->findChild<QTreeView*>(QStringLiteral("m_pLeftTreeView"))) {
                const QModelIndexList found =
                    rights->model()->match(rights->model()->index(0, 0), Qt::DisplayRole,
                                           QStringLiteral("Remote Preview"), 1, Qt::MatchExactly);
                if (!found.isEmpty()) {
                    rights->setCurrentIndex(found.first());
                    rights->scrollTo(found.first());
                }
            }
            shot = ModalOverWindow(window, dialog);
        });
        add->click();
        SettleScreen(200);
        return shot;
    });
    PutIpChannelsBack(before);
    return picture;
}

namespace {

// The demo recorder's mail with a third receiver, written for a picture;
// the block before it is handed back so the picture can put it back.
std::vector<uint8_t> EmailWithThirdReceiver() {
    const uint32_t emailGet = 1012;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_EMAILCFG_V30>("recorder", emailGet, -1, [&](NET_DVR_EMAILCFG_V30& mail) {
            std::strncpy(reinterpret_cast<char*>(mail.struReceiver[2].sName), "Site Manager",
                         sizeof(mail.struReceiver[2].sName));
            std::strncpy(reinterpret_cast<char*>(mail.struReceiver[2].sAddress), "manager@example.net",
                         sizeof(mail.struReceiver[2].sAddress));
        });
    return before;
}

void PutEmailBack(const std::vector<uint8_t>& before) {
    if (!before.empty()) {
        simctl::WriteDeviceConfig("recorder", 1012, -1, before);
    }
}

}  // namespace

// The demo recorder's e-mail page: server, sender and three receivers.
QPixmap PictureEmail(CScreenSite& site) {
    const std::vector<uint8_t> before = EmailWithThirdReceiver();
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.10", 4, 2);
    PutEmailBack(before);
    return picture;
}

// The account dialog of the third receiver over the e-mail page, opened
// with Modify; pictured from the event loop it runs, then cancelled.
QPixmap PictureEmailAccount(CScreenSite&) {
    const std::vector<uint8_t> before = EmailWithThirdReceiver();
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 4, 2, [](QWidget* window) {
        return ModalOfTableRow(window, "m_ptreeView_Address", 3, 1, "m_pModifyBtn");
    });
    PutEmailBack(before);
    return picture;
}

// The demo recorder's network disk page: its own disk on the demo storage
// server, a second row typed in from the NAS search of that server, whose
// two directories the NAS tab lists.
QPixmap PictureDeviceConfigNetworkDisks(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 1, 6, [](QWidget* window) {
        auto* address = window->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_IPNASSearch"));
        auto* search = window->findChild<QPushButton*>(QStringLiteral("m_pNASSearchBtn"));
        auto* disks = window->findChild<QAbstractItemView*>(QStringLiteral("m_pTreeView"));
        auto* found = window->findChild<QAbstractItemView*>(QStringLiteral("m_pNASTreeView"));
        if (address == nullptr || search == nullptr || disks == nullptr || found == nullptr) {
            return QPixmap();
        }
        address->setText(QStringLiteral("192.0.2.50"));
        search->click();
        SettleScreen(300);
        if (found->model()->rowCount() > 1 && disks->model()->rowCount() > 1) {
            found->setCurrentIndex(found->model()->index(1, 1));
            disks->model()->setData(disks->model()->index(1, 1), QStringLiteral("192.0.2.50"));
            disks->model()->setData(disks->model()->index(1, 2), found->model()->index(1, 1).data());
        }
        SettleScreen(200);
        return QPixmap();
    });
}

// The demo recorder's disk page with its three disks.
QPixmap PictureDeviceConfigHdd(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 0, 6); }

// The disk page as a format run shows it: the page locked, the disk being
// formatted named under the progress bar.
QPixmap PictureDeviceConfigHddFormatting(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 0, 6, [](QWidget* window) {
        auto* bar = window->findChild<QProgressBar*>(QStringLiteral("m_pHDDProgressBar"));
        auto* label = window->findChild<QLabel*>(QStringLiteral("m_plabelFormatHDDNum"));
        // The page is the bar's ancestor of its own class: its form's name
        // is not the page's.
        QWidget* form = bar != nullptr ? bar->parentWidget() : nullptr;
        while (form != nullptr && !form->inherits("YKConfig::CHDDConfigGeneral")) {
            form = form->parentWidget();
        }
        if (bar == nullptr || label == nullptr || form == nullptr) {
            return QPixmap();
        }
        bar->setValue(40);
        label->setText(QObject::tr("Formatting HDD ") + QStringLiteral("2"));
        form->setEnabled(false);
        SettleScreen(200);
        return window->grab();
    });
}

// The disk page with the sub-page of another storage mode chosen below its
// table; choosing writes nothing to the recorder.
namespace {
QPixmap HddStorageModeShot(int mode) {
    return DeviceConfigPageShot("192.0.2.10", 0, 6, [mode](QWidget* window) {
        auto* modes = window->findChild<QComboBox*>(QStringLiteral("m_pHDDModeComboBox"));
        if (modes == nullptr || modes->findData(mode) < 0) {
            return QPixmap();
        }
        modes->setCurrentIndex(modes->findData(mode));
        SettleScreen(200);
        return window->grab();
    });
}
}  // namespace

// The 16-channel demo recorder's manual diagnosis page after a run over
// its cameras that found one fault (a frozen picture on camera 3), its
// closing box answered. The recorder gets the diagnosis document
// for the picture, so the tree offers the page.
QPixmap PictureDeviceConfigVqd(CScreenSite&) {
    QFile document(QStringLiteral(":/kelosim/abilities/vqd.xml"));
    if (!document.open(QIODevice::ReadOnly)) {
        return QPixmap();
    }
    const QString text = QString::fromUtf8(document.readAll());
    simctl::SetAbilityAnswer("recorder16", 17, text.toStdString(), "VQDAbility");
    simctl::SetDiagnosisResult("recorder16", 3, 32);
    return DeviceConfigPageShot("192.0.2.16", 9, 2, [](QWidget* window) {
        QPushButton* diagnose = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == QObject::tr("Diagnosis")) {
                diagnose = button;
            }
        }
        if (diagnose == nullptr) {
            return QPixmap();
        }
        // The busy dialog closes itself; the closing box that follows is
        // answered from its own event loop, and the rows come after it.
        bool answered = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, window, [&answered, &poll, window] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr || modal == window || modal->inherits("YKConfig::ChaseDialog")) {
                return;
            }
            poll.stop();
            answered = true;
            modal->accept();
        });
        poll.start();
        diagnose->click();
        SettleScreenUntil([&answered] { return answered; });
        poll.stop();
        SettleScreen(300);
        return answered ? GrabScreen(window) : QPixmap();
    });
}

// The per-camera quotas of the demo recorder's IP cameras.
QPixmap PictureDeviceConfigHddQuota(CScreenSite&) { return HddStorageModeShot(1); }

// The demo recorder's draw-frame shares, summing to 100.
QPixmap PictureDeviceConfigHddDrawFrame(CScreenSite&) { return HddStorageModeShot(2); }

// The attribute dialog of the first disk over the disk page, opened with
// Modify; pictured from the event loop it runs, then cancelled.
QPixmap PictureHddAttribute(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 0, 6, [](QWidget* window) {
        return ModalOfTableRow(window, "m_pHDDTreeView", 0, 2, "m_pHDDModBtn");
    });
}

namespace {

// Presses the button while each modal dialog it leads to is handed, in the
// order they open, to `handle` (with its place in that order); one still
// open afterwards is declined, so that nothing waits for a person. The
// picture is the last one `handle` made.
QPixmap HddModalSequence(QWidget* window, QPushButton* press,
                         const std::function<QPixmap(QWidget* dialog, int place)>& handle) {
    QPixmap shot;
    QWidget* last = nullptr;
    int place = 0;
    bool handling = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, window, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (handling || dialog == nullptr || dialog == window || dialog == last) {
            return;
        }
        handling = true;
        last = dialog;
        const QPixmap made = handle(dialog, place++);
        if (!made.isNull()) {
            shot = made;
        }
        if (auto* open = qobject_cast<QDialog*>(dialog); open != nullptr && open->isVisible()) {
            open->reject();
        }
        handling = false;
    });
    closer.start(50);
    press->click();
    SettleScreen(200);
    closer.stop();
    return shot;
}

// Ticks the disk table's row as the operator's click on its box does.
void HddTickRow(QWidget* window, int row) {
    auto* view = window->findChild<QTreeView*>(QStringLiteral("m_pHDDTreeView"));
    if (view == nullptr || view->model() == nullptr) {
        return;
    }
    const QModelIndex index = view->model()->index(row, 0);
    view->model()->setData(index, Qt::Checked, Qt::CheckStateRole);
    QMetaObject::invokeMethod(view, "clicked", Q_ARG(QModelIndex, index));
}

// The demo recorder's disk list with its eSATA disk (the third) in use.
std::vector<uint8_t> HddEsataInUse() {
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig("recorder", 6122, -1, &before) || before.size() < 8 + 144 * 3) {
        return std::vector<uint8_t>();
    }
    std::vector<uint8_t> block = before;
    std::memset(&block[8 + 144 * 2 + 12], 0, 4);
    simctl::WriteDeviceConfig("recorder", 6122, -1, block);
    return before;
}

}  // namespace

// The busy dialog of an unmount over the disk page, its line naming the
// disk being unmounted; each unmount is slowed down so that it stays.
QPixmap PictureHddUnmount(CScreenSite&) {
    const std::vector<uint8_t> before = HddEsataInUse();
    simctl::SetCallLatency("NET_DVR_RemoteControl", 1500);
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 0, 6, [](QWidget* window) {
        auto* unmount = window->findChild<QPushButton*>(QStringLiteral("m_pUnmountBtn"));
        if (unmount == nullptr) {
            return QPixmap();
        }
        HddTickRow(window, 2);
        return HddModalSequence(window, unmount, [window](QWidget* dialog, int place) {
            return place == 0 ? ModalOverWindow(window, dialog) : QPixmap();
        });
    });
    simctl::SetCallLatency("NET_DVR_RemoteControl", 0);
    if (!before.empty()) {
        simctl::WriteDeviceConfig("recorder", 6122, -1, before);
    }
    return picture;
}

// The port use dialog of the demo recorder's one eSATA port.
QPixmap PictureHddPortUse(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 0, 6, [](QWidget* window) {
        auto* open = window->findChild<QPushButton*>(QStringLiteral("m_pSATASASConfigBtn"));
        if (open == nullptr) {
            return QPixmap();
        }
        return HddModalSequence(window, open, [window](QWidget* dialog, int place) {
            return place == 0 ? ModalOverWindow(window, dialog) : QPixmap();
        });
    });
}

// The log backup dialog for the first and third disks, its backup at 55 %.
QPixmap PictureHddLogBackup(CScreenSite&) {
    simctl::SetBackupProgress("recorder", 55);
    const QPixmap picture = DeviceConfigPageShot("192.0.2.10", 0, 6, [](QWidget* window) {
        auto* open = window->findChild<QPushButton*>(QStringLiteral("m_pLogBackupBtn"));
        if (open == nullptr) {
            return QPixmap();
        }
        HddTickRow(window, 0);
        HddTickRow(window, 2);
        return HddModalSequence(window, open, [window](QWidget* dialog, int place) {
            auto* start = dialog->findChild<QPushButton*>(QStringLiteral("m_ppushButtonStart"));
            if (place != 0 || start == nullptr) {
                return QPixmap();
            }
            start->click();
            SettleScreen(1500);
            const QPixmap shot = ModalOverWindow(window, dialog);
            return shot;
        });
    });
    simctl::SetBackupProgress("recorder", 0);
    return picture;
}

// The busy dialog of the storage server's one-key configuration, on the
// step of checking its disks; the run is cancelled afterwards.
QPixmap PictureHddQuickConfig(CScreenSite&) {
    simctl::SetQuickConfigScript("storage", {{0, 1004}});
    const QPixmap picture = DeviceConfigPageShot("192.0.2.50", 0, 6, [](QWidget* window) {
        auto* open = window->findChild<QPushButton*>(QStringLiteral("m_pQuickConfigBtn"));
        if (open == nullptr) {
            return QPixmap();
        }
        return HddModalSequence(window, open, [window](QWidget* dialog, int place) {
            if (place == 0) {
                // The question: the operator goes on.
                if (auto* question = qobject_cast<QDialog*>(dialog)) {
                    question->accept();
                }
                return QPixmap();
            }
            return place == 1 ? ModalOverWindow(window, dialog) : QPixmap();
        });
    });
    simctl::SetQuickConfigScript("storage", {});
    return picture;
}

// The demo recorder's HTTPS page: HTTPS off on port 443 and the self-signed
// certificate the recorder made for its address, in three lines.
QPixmap PictureHttps(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 11, 1); }

// The certificate dialog in self-signed mode over the HTTPS page, filled as
// an operator would; the recorder's certificate is removed first, as only
// then may a new one be made. Pictured from the event loop it runs, then
// cancelled.
QPixmap PictureHttpsCreate(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 11, 1, [](QWidget* window) {
        auto* remove = window->findChild<QPushButton*>(QStringLiteral("m_pbtnRemoveSelfSigned"));
        auto* create = window->findChild<QPushButton*>(QStringLiteral("m_pbtnCreateSelfSigned"));
        if (remove == nullptr || create == nullptr) {
            return QPixmap();
        }
        remove->click();
        SettleScreen(200);
        QPixmap shot;
        QTimer::singleShot(0, window, [&shot, window] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog == window) {
                return;
            }
            const std::pair<const char*, const char*> typed[] = {
                {"m_plineEdit_Country", "NL"},          {"m_plineEdit_CommonName", "nvr.example.net"},
                {"m_plineEdit_Password", "Key2026"},    {"m_plineEdit_State", "Zeeland"},
                {"m_plineEdit_Locality", "Vlissingen"}, {"m_plineEdit_Organization", "Harbour"},
                {"m_lineEdit_Unit", "Security"},        {"m_lineEdit_Email", "cctv@example.net"},
                {"m_plineEdit_Validity", "365"}};
            for (const auto& [name, text] : typed) {
                if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name))) {
                    edit->setText(QString::fromLatin1(text));
                }
            }
            shot = ModalOverWindow(window, dialog);
        });
        create->click();
        SettleScreen(200);
        return shot;
    });
}

namespace {

// The lobby camera joined to a WPA2-enterprise network with TLS, written
// for a picture; the block before it is handed back to be put back.
std::vector<uint8_t> WifiEnterpriseTls() {
    const uint32_t wifiGet = 307;
    const std::vector<uint8_t> before =
        EditDemoRecord<NET_DVR_WIFI_CFG>("cam-lobby", wifiGet, -1, [&](NET_DVR_WIFI_CFG& wifi) {
            std::memset(wifi.sEssid, 0, sizeof(wifi.sEssid));
            std::strncpy(reinterpret_cast<char*>(wifi.sEssid), "Kelo-Corp", sizeof(wifi.sEssid));
            wifi.dwSecurity = 5;
            std::memset(&wifi.unSecurity, 0, sizeof(wifi.unSecurity));
            NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& ent = wifi.unSecurity.struWpaEnterprise;
            ent.byAuthType = 2;
            ent.byEapolVersion = 1;
            std::strncpy(reinterpret_cast<char*>(ent.sTextA), "cam-lobby@corp.example", sizeof(ent.sTextA));
            std::strncpy(reinterpret_cast<char*>(ent.sTextB), "KeyPass-2024", sizeof(ent.sTextB));
        });
    return before;
}

}  // namespace

// The lobby camera's Wi-Fi page: WPA2-PSK with WPS.
QPixmap PictureWifi(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.21", 6, 1); }

// The same page on a WPA2-enterprise network with TLS: identity, private-key
// password and the three certificate rows.
QPixmap PictureWifiEnterprise(CScreenSite& site) {
    const std::vector<uint8_t> before = WifiEnterpriseTls();
    const QPixmap picture = PictureDeviceConfigPage(site, "192.0.2.21", 6, 1);
    if (!before.empty()) {
        simctl::WriteDeviceConfig("cam-lobby", 307, -1, before);
    }
    return picture;
}

// The camera's list of networks in reach over the Wi-Fi page, opened with
// Select...; pictured from the event loop it runs, then cancelled.
QPixmap PictureWifiSelect(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.21", 6, 1, [](QWidget* window) {
        auto* select = window->findChild<QPushButton*>(QStringLiteral("m_pSelectBtn"));
        if (select == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        ShootNextModal(window, shot);
        select->click();
        SettleScreen(200);
        return shot;
    });
}

QPixmap PictureMaintenance(CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 3, 0); }

QPixmap PictureMaintenanceUpgrade(CScreenSite&) {
    QTemporaryDir folder;
    const QString firmware = folder.filePath(QStringLiteral("digicap.dav"));
    QFile file(firmware);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        return QPixmap();
    }
    file.write("firmware");
    file.close();
    // Long enough for the poll to show the bar about half way.
    simctl::SetUpgradeOutcome("recorder", 1, 6000);
    return DeviceConfigPageShot("192.0.2.10", 3, 0, [&firmware](QWidget* window) {
        auto* path = window->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Updatefile"));
        auto* upgrade = window->findChild<QPushButton*>(QStringLiteral("m_ppushButton_Update"));
        if (path == nullptr || upgrade == nullptr) {
            return QPixmap();
        }
        path->clear();
        path->addItem(firmware);
        upgrade->click();
        SettleScreen(3300);
        return GrabScreen(window);
    });
}

QPixmap PictureRemoteControl(CScreenSite&) {
    return DeviceConfigPageShot("192.0.2.10", 3, 0, [](QWidget* window) {
        auto* setting = window->findChild<QPushButton*>(QStringLiteral("m_pBtnSet"));
        if (setting == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        QTimer::singleShot(0, window, [&shot, window] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog == window) {
                return;
            }
            auto* delay = dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxDelayTime"));
            auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEditDelayTime"));
            auto* study = dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxStudyType"));
            auto* detector = dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxStudy"));
            if (delay != nullptr && typed != nullptr && study != nullptr && detector != nullptr) {
                delay->setCurrentIndex(delay->count() - 1);
                typed->setText(QStringLiteral("45"));
                study->setCurrentIndex(1);
                detector->setCurrentIndex(4);
            }
            shot = ModalOverWindow(window, dialog);
        });
        setting->click();
        SettleScreen(200);
        return shot;
    });
}

namespace {

// A copy of the demo recorder in the world, with `changes` laid over it.
void AddNPlusOneShotRecorder(const QJsonObject& changes) {
    const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
    for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
        QJsonObject copy = device.toObject();
        if (copy.value(QStringLiteral("id")).toString() != QLatin1String("recorder")) {
            continue;
        }
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            copy[it.key()] = it.value();
        }
        simctl::AddDevice(QJsonDocument(copy).toJson().toStdString());
    }
}

QJsonObject NPlusOneShotPartner(const char* address, int kind, int work, int backup, int progress, const char* begin,
                                const char* end) {
    return QJsonObject{
        {QStringLiteral("address"), QLatin1String(address)},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("link"), 1},
        {QStringLiteral("work"), work},
        {QStringLiteral("backup"), backup},
        {QStringLiteral("progress"), progress},
        {QStringLiteral("begin"), QLatin1String(begin)},
        {QStringLiteral("end"), QLatin1String(end)},
        {QStringLiteral("serial"), QStringLiteral("KS-NR16-2024%1").arg(progress, 4, 10, QLatin1Char('0'))},
        {QStringLiteral("version"), 0x04010003},
        {QStringLiteral("typeText"), QStringLiteral("NR-16IP")},
        {QStringLiteral("port"), 8000}};
}

// The disk page's "N+1 Config" dialog over the window, pictured once its
// partner listing has ended and the dialog runs its own loop.
QPixmap NPlusOneDialogShot(const char* address, const char* dialogClass) {
    return DeviceConfigPageShot(address, 0, 6, [dialogClass](QWidget* window) {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("m_pNPlusOneBtn"));
        if (button == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        auto* poll = new QTimer(window);
        int tries = 0;
        QObject::connect(poll, &QTimer::timeout, window, [&shot, &tries, poll, window, dialogClass] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog != nullptr && dialog->inherits(dialogClass)) {
                poll->stop();
                // As the operator first sees it: the table at its left edge.
                shot = ModalOverWindow(window, dialog);
            } else if (++tries > 200) {
                poll->stop();
            }
        });
        poll->start(50);
        button->click();
        poll->stop();
        poll->deleteLater();
        SettleScreen(200);
        return shot;
    });
}

}  // namespace

// A recorder in standby mode serving two working recorders, one of them
// backing up: the N+1 dialog with its partners' sync columns.
QPixmap PictureNPlusOneStandby(CScreenSite&) {
    AddNPlusOneShotRecorder(
        {{QStringLiteral("id"), QStringLiteral("recorder-standby")},
         {QStringLiteral("address"), QStringLiteral("192.0.2.95")},
         {QStringLiteral("serial"), QStringLiteral("SN-recorder-standby")},
         {QStringLiteral("nPlusOne"),
          QJsonObject{
              {QStringLiteral("mode"), 1},
              {QStringLiteral("partners"),
               QJsonArray{NPlusOneShotPartner("192.0.2.21", 0, 0, 0, 100, "2026-12-28 22:00:00", "2026-12-28 23:12:40"),
                          NPlusOneShotPartner("192.0.2.22", 0, 1, 1, 37, "2026-12-29 07:45:10", "")}}}}});
    return NPlusOneDialogShot("192.0.2.95", "YKConfig::CNPlusOneCfgDlg");
}

// A backup-machine storage server that serves two working machines: the
// backup-machine dialog as a standby device, with its machine number.
QPixmap PictureBackupMachineStandby(CScreenSite&) {
    AddNPlusOneShotRecorder({{QStringLiteral("id"), QStringLiteral("backup-machine")},
                             {QStringLiteral("address"), QStringLiteral("192.0.2.96")},
                             {QStringLiteral("serial"), QStringLiteral("SN-backup-machine")},
                             {QStringLiteral("deviceType"), 203},
                             {QStringLiteral("nPlusOne"),
                              QJsonObject{{QStringLiteral("partners"),
                                           QJsonArray{NPlusOneShotPartner("192.0.2.21", 0, 0, 0, 100, "", ""),
                                                      NPlusOneShotPartner("192.0.2.22", 0, 1, 1, 37, "", "")}}}}});
    return NPlusOneDialogShot("192.0.2.96", "YKConfig::CBackupConfigDlg");
}

namespace {

// The code display page with the HDMI card chosen, and, when `button` is
// given, the dialog that button opens over it.
QPixmap CodeDisplayShot(const char* button) {
    // The demo's 16-channel recorder has a 2-BNC card and an HDMI card whose
    // first window shows code channel 5.
    return DeviceConfigPageShot("192.0.2.16", -1, 17, [button](QWidget* window) {
        auto* cards = window->findChild<QComboBox*>(QStringLiteral("m_comboxCardNum"));
        if (cards == nullptr || cards->count() < 2) {
            return QPixmap();
        }
        cards->setCurrentIndex(1);
        SettleScreen(200);
        if (button == nullptr) {
            return GrabScreen(window);
        }
        auto* push = window->findChild<QPushButton*>(QString::fromLatin1(button));
        if (push == nullptr) {
            return QPixmap();
        }
        QPixmap shot;
        ShootNextModal(window, shot);
        push->click();
        return shot;
    });
}

}  // namespace

QPixmap PictureCodeDisplay(CScreenSite&) { return CodeDisplayShot(nullptr); }
QPixmap PictureCodeDisplayOutput(CScreenSite&) { return CodeDisplayShot("m_btnDisplayParam"); }
QPixmap PictureCodeDisplayControl(CScreenSite&) { return CodeDisplayShot("m_btnDisplayStart"); }

QPixmap PictureDeviceConfigModal(const char* address, int sub, int group, EConfigWindowFamily family,
                                 const std::function<void(QWidget* window)>& open) {
    return DeviceConfigPageShot(
        address, sub, group,
        [&open](QWidget* window) {
            QPixmap shot;
            ShootNextModal(window, shot);
            open(window);
            SettleScreen(200);
            return shot;
        },
        600, family);
}
