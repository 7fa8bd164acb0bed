#ifndef KELO_TOOLS_KELOLIBRARYSCREENS_LIBRARYSCREENS_H
#define KELO_TOOLS_KELOLIBRARYSCREENS_LIBRARYSCREENS_H

#include <QPixmap>

class QWidget;

// One picture of the library: a PNG's name and how it is made.
struct LibraryScreen {
    const char* name;
    QPixmap (*picture)();
};

// Lets the shown widget lay itself out and paint, then grabs it.
QPixmap GrabShown(QWidget* widget);
// A window keeps the native frame, which the virtual screen does not draw:
// its caption is drawn above the picture as the frame would show it.
QPixmap WithCaption(const QPixmap& window, const QString& title);

QPixmap PictureCopyTo();
QPixmap PictureAlarmHostCopyTo();
QPixmap PicturePtzPad();
QPixmap PictureAudioChart();
QPixmap PictureIpFilterWarning();
QPixmap PictureDeviceConfigChannels();
QPixmap PictureDeviceConfigFiles();
QPixmap PictureDeviceConfigSnapshots();
QPixmap PictureDeviceConfigChannelsPaged();
QPixmap PictureIpcPassword();
QPixmap PictureIpcActivation();
QPixmap PictureAdvancedRecord();
QPixmap PictureAdvancedSnapshot();
QPixmap PicturePreviewMotion();
QPixmap PicturePreviewOsd();
QPixmap PictureRoiPage();
QPixmap PictureLogoUpload();
QPixmap PictureOsdPage();
QPixmap PictureOsdPrivacy();
QPixmap PictureDefocusPage();
QPixmap PictureAudioPage();
QPixmap PictureMotionPage();
QPixmap PictureTamperPage();
QPixmap PictureAtmPacket();
QPixmap PictureAtmTrigger();
QPixmap PictureAtmTransaction();
QPixmap PictureCcdBacklight();
QPixmap PictureCcdDayNight();
QPixmap PictureCcdNoiseReduction();
QPixmap PictureAlarmInAction();
QPixmap PictureVcaPtzAction();
QPixmap PictureAuxAlarmAction();
QPixmap PictureRemoteBackup();
QPixmap PictureExportPictures();
QPixmap PictureFileDownload();
QPixmap PictureIpcImportExport();
QPixmap PictureIpcUpgrade();
QPixmap PictureRaidQuickConfig();
QPixmap PictureRaidCreate();
QPixmap PictureRaidDisks();
QPixmap PictureRaidArrays();
QPixmap PictureRaidVirtualDisks();
QPixmap PictureRaidAdapter();
QPixmap PictureRaidRescan();
QPixmap PictureRaidUpgrade();
QPixmap PictureRaidCreateVirtualDisk();
QPixmap PictureRaidRebuild();
QPixmap PictureRaidMigrate();
QPixmap PictureRaidSpare();
QPixmap PictureRecordSearch();
QPixmap PictureSnapshotSearch();
QPixmap PictureFileSearch();
QPixmap PictureIpcAddGuide();
QPixmap PictureIpcNetConfig();
QPixmap PictureIpcCustomProtocol();
QPixmap PictureIpcState();
QPixmap PictureZHVInformation();
QPixmap PictureZHVVideoQuality();
QPixmap PictureZHVUser();
QPixmap PictureZHVNetwork();
QPixmap PictureMatrixConfig();
QPixmap PictureMatrixSubsystemDialog();
QPixmap PictureMatrixBoardDecoder();
QPixmap PictureMatrixLog();
QPixmap PictureMatrixPanelEthernet();
QPixmap PictureMatrixPanelAlarm();
QPixmap PictureMatrixPanelNat();
QPixmap PictureMatrixSubsystemNetwork();
QPixmap PictureRecordSchedule();
QPixmap PictureRecordEditor();
QPixmap PictureScheduleCopyTo();
QPixmap PictureMatrixMaintenance();
QPixmap PictureMatrixNetworkGeneral();
QPixmap PictureMatrixPanelInformation();
QPixmap PictureMatrixPanelGeneral();
QPixmap PictureMatrixPanelUsers();

#endif
