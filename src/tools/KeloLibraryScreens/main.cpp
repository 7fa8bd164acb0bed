// Pictures of the library's stand-alone dialogs and widgets on the demo
// installation: "<folder>/<name>.png" per name on the command line, in the
// order named (all when none); "--list" prints the names. Run under a virtual display
// (scripts/screens.sh).
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>

#include "CLibraryProvider.h"
#include "CutTexts.h"
#include "CYKRemApplication.h"
#include "LibraryScreens.h"
#include "Public/ProgramFont.h"
#include "ScreenRunEnd.h"
#include "ScreenRuns.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

// Each row ties a picture's name to the function that takes it. The name serves as the
// command-line argument, the line printed by "--list" and the file name, so renaming one changes
// all three. Row order is the order of the list and of a run without names. Names must be unique,
// as the lookup stops at the first match.
const LibraryScreen kScreens[] = {
    {"remoteconfig-copyto", &PictureCopyTo},
    {"alarmhost-copyto", &PictureAlarmHostCopyTo},
    {"remoteconfig-ptzpad", &PicturePtzPad},
    {"remoteconfig-audiochart", &PictureAudioChart},
    {"remoteconfig-network-ipfilter", &PictureIpFilterWarning},
    {"device-config-channels", &PictureDeviceConfigChannels},
    {"device-config-files", &PictureDeviceConfigFiles},
    {"device-config-snapshots", &PictureDeviceConfigSnapshots},
    {"device-config-channels-paged", &PictureDeviceConfigChannelsPaged},
    {"remoteconfig-ipc-add-guide", &PictureIpcAddGuide},
    {"remoteconfig-ipc-password", &PictureIpcPassword},
    {"remoteconfig-ipc-activation", &PictureIpcActivation},
    {"remoteconfig-advanced-record", &PictureAdvancedRecord},
    {"remoteconfig-advanced-snapshot", &PictureAdvancedSnapshot},
    {"remoteconfig-preview-motion", &PicturePreviewMotion},
    {"remoteconfig-preview-osd", &PicturePreviewOsd},
    {"remoteconfig-roi", &PictureRoiPage},
    {"remoteconfig-logo-upload", &PictureLogoUpload},
    {"remoteconfig-osd", &PictureOsdPage},
    {"remoteconfig-privacy", &PictureOsdPrivacy},
    {"remoteconfig-defocus", &PictureDefocusPage},
    {"remoteconfig-audio", &PictureAudioPage},
    {"remoteconfig-motion", &PictureMotionPage},
    {"remoteconfig-tamper", &PictureTamperPage},
    {"remoteconfig-atm-packet", &PictureAtmPacket},
    {"remoteconfig-atm-trigger", &PictureAtmTrigger},
    {"remoteconfig-atm-transaction", &PictureAtmTransaction},
    {"remoteconfig-ccd-backlight", &PictureCcdBacklight},
    {"remoteconfig-ccd-day-night", &PictureCcdDayNight},
    {"remoteconfig-ccd-dnr", &PictureCcdNoiseReduction},
    {"remoteconfig-alarmin-action", &PictureAlarmInAction},
    {"remoteconfig-vca-ptz-action", &PictureVcaPtzAction},
    {"remoteconfig-auxalarm-action", &PictureAuxAlarmAction},
    {"remoteconfig-backup", &PictureRemoteBackup},
    {"remoteconfig-export-pictures", &PictureExportPictures},
    {"remoteconfig-download", &PictureFileDownload},
    {"remoteconfig-ipc-import-export", &PictureIpcImportExport},
    {"remoteconfig-ipc-upgrade", &PictureIpcUpgrade},
    {"remoteconfig-raid-quick-config", &PictureRaidQuickConfig},
    {"remoteconfig-raid-create", &PictureRaidCreate},
    {"remoteconfig-raid-disks", &PictureRaidDisks},
    {"remoteconfig-raid-arrays", &PictureRaidArrays},
    {"remoteconfig-raid-virtual-disks", &PictureRaidVirtualDisks},
    {"remoteconfig-raid-adapter", &PictureRaidAdapter},
    {"remoteconfig-raid-create-vd", &PictureRaidCreateVirtualDisk},
    {"remoteconfig-raid-rescan", &PictureRaidRescan},
    {"remoteconfig-raid-upgrade", &PictureRaidUpgrade},
    {"remoteconfig-raid-rebuild", &PictureRaidRebuild},
    {"remoteconfig-raid-migrate", &PictureRaidMigrate},
    {"remoteconfig-raid-spare", &PictureRaidSpare},
    {"remoteconfig-record-search", &PictureRecordSearch},
    {"remoteconfig-snapshot-search", &PictureSnapshotSearch},
    {"remoteconfig-file-search", &PictureFileSearch},
    {"remoteconfig-ipc-netcfg", &PictureIpcNetConfig},
    {"remoteconfig-custom-protocol", &PictureIpcCustomProtocol},
    {"remoteconfig-ipc-state", &PictureIpcState},
    {"zhv-information", &PictureZHVInformation},
    {"zhv-video-quality", &PictureZHVVideoQuality},
    {"zhv-user", &PictureZHVUser},
    {"zhv-network", &PictureZHVNetwork},
    {"matrix-config", &PictureMatrixConfig},
    {"matrix-subsystem-dialog", &PictureMatrixSubsystemDialog},
    {"matrix-board-decoder", &PictureMatrixBoardDecoder},
    {"remoteconfig-matrix-log", &PictureMatrixLog},
    {"matrix-panel-ethernet", &PictureMatrixPanelEthernet},
    {"matrix-panel-alarm", &PictureMatrixPanelAlarm},
    {"matrix-panel-nat", &PictureMatrixPanelNat},
    {"matrix-subsystem-network", &PictureMatrixSubsystemNetwork},
    {"remoteconfig-record-schedule", &PictureRecordSchedule},
    {"remoteconfig-record-editor", &PictureRecordEditor},
    {"remoteconfig-schedule-copyto", &PictureScheduleCopyTo},
    {"matrix-maintenance", &PictureMatrixMaintenance},
    {"matrix-network-general", &PictureMatrixNetworkGeneral},
    {"matrix-panel-information", &PictureMatrixPanelInformation},
    {"matrix-panel-general", &PictureMatrixPanelGeneral},
    {"matrix-panel-users", &PictureMatrixPanelUsers},
};

// Compares whole names, case included, and returns a pointer into the static table, which stays
// valid for the life of the process; null means the name is unknown.
const LibraryScreen* FindScreen(const QString& name) {
    for (const LibraryScreen& screen : kScreens) {
        if (name == QLatin1String(screen.name)) {
            return &screen;
        }
    }
    return nullptr;
}

}  // namespace

// Shows the widget and runs the event loop for 20 rounds without sleeping, enough for queued
// layout and paint events but not for work that waits on a timer or another thread; callers
// needing that must settle first. The widget is rendered by itself, so video that a player draws
// in a window of its own is not captured this way. It is left shown for the caller to close.
QPixmap GrabShown(QWidget* widget) {
    widget->show();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
    }
    // Noted while the widget is shown and laid out, since only then do its texts have their final
    // widths.
    NoteCutTexts(widget);
    return widget->grab();
}

// Puts a drawn title strip above a grabbed window, because a widget's own grab leaves out the
// window manager's frame. The strip adds 28 pixels of height and no width: a 400 x 300 window
// gives a 400 x 328 picture, with the title kept 10 pixels from either side.
QPixmap WithCaption(const QPixmap& window, const QString& title) {
    const int captionHeight = 28;
    QPixmap picture(window.width(), window.height() + captionHeight);
    picture.fill(QColor(222, 222, 222));
    QPainter painter(&picture);
    painter.drawText(QRect(10, 0, window.width() - 20, captionHeight), Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.drawPixmap(0, captionHeight, window);
    return picture;
}

int main(int argc, char** argv) {
    // A result of zero or more is an exit code and ends the program here; a negative one means to
    // carry on with the normal run.
    const int switched = StartScreenRun(argc, argv);
    if (switched >= 0) {
        return switched;
    }
    // Answered before the application object exists, so listing the names needs no display.
    if (argc == 2 && QLatin1String(argv[1]) == QLatin1String("--list")) {
        for (const LibraryScreen& screen : kScreens) {
            std::printf("%s\n", screen.name);
        }
        return 0;
    }
    YKConfig::CYKRemApplication app(argc, argv);
    // The program hosting these windows sets its font for the whole
    // application.
    QApplication::setFont(KeloProgramFont());
    YKConfig::CLibraryProvider::Install();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [name...] | --list\n", argv[0]);
        return 2;
    }
    // The program runs in two roles. Called with a folder and names it only hands out the work;
    // called with kScreenRunOne as first argument it takes exactly one picture itself. That second
    // form has a fixed shape of switch, folder and name, hence the argc of 4.
    const bool one = std::strcmp(argv[1], kScreenRunOne) == 0;
    if (one && argc != 4) {
        std::fprintf(stderr, "usage: %s %s <folder> <name>\n", argv[0], kScreenRunOne);
        return 2;
    }
    // The switch moves the other arguments along by one: the folder is argument 2 instead of 1,
    // and the names start at 3 instead of 2.
    const QString folder = QString::fromLocal8Bit(argv[one ? 2 : 1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    QStringList wanted;
    for (int i = one ? 3 : 2; i < argc; ++i) {
        wanted << QString::fromLocal8Bit(argv[i]);
    }
    // All names are checked before the first picture is taken, so a misspelt last name ends the
    // run with code 2 instead of after a long series of pictures.
    for (const QString& name : wanted) {
        if (FindScreen(name) == nullptr) {
            std::fprintf(stderr, "unknown picture %s\n", qPrintable(name));
            return 2;
        }
    }
    // This role takes no picture and does not load the demo installation here. With a process for
    // each picture, state left behind by one dialog cannot reach the next.
    if (!one) {
        if (wanted.isEmpty()) {
            for (const LibraryScreen& screen : kScreens) {
                wanted << QLatin1String(screen.name);
            }
        }
        return RunEachScreenInOwnProcess(QStringLiteral("KeloLibraryScreens"), folder, wanted);
    }
    // FindScreen cannot return null here: the argc check guarantees one name, and the loop above
    // has already found it in the table.
    const LibraryScreen& screen = *FindScreen(wanted.front());
    std::string error;
    // The scenario has to load before the second call is made, and a failure of either ends the
    // run with code 1. Only the loading fills in the error text.
    if (!simctl::LoadDefaultScenario(&error) || !ROV_OVO_Dazo()) {
        std::fprintf(stderr, "%s: demo installation: %s\n", screen.name, error.c_str());
        return 1;
    }
    // The picture function runs to its end, closing its own windows and logins, before the file is
    // written. The result is kept in a variable so that the cleanup below still comes before the
    // return.
    const int saved = SaveScreenPicture(folder, screen.name, screen.picture());
    // The SDK started here ends here too: only its cleanup joins the
    // simulated world's callback thread, which a window's own clean-up of
    // the library leaves to its host.
    NET_DVR_Cleanup();
    return saved;
}
