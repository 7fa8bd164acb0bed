#ifndef KELO_UI_MAINVIEW_CMAINVIEWPICTURES_H
#define KELO_UI_MAINVIEW_CMAINVIEWPICTURES_H

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"

#include <QString>

class CDisplayPicture;
class CDisplayPlayBackVideo;
class QModelIndex;
class QStackedWidget;
class QWidget;

// The pictures side of a live-view page: a group's snapshots or local clips
// in place of the play area, and the picture bar acting on the panel shown
// (save, remove, send by e-mail). GUI thread only.
class CMainViewPictures {
public:
    struct Widgets {
        QStackedWidget* stack = nullptr;
        QWidget* picturePage = nullptr;
        CDisplayPicture* snapshots = nullptr;
        CDisplayPlayBackVideo* clips = nullptr;
        // The bar parts a picture panel hides, and the picture bar it shows.
        QWidget* timeLine = nullptr;
        QWidget* previewControls = nullptr;
        QWidget* date = nullptr;
        QWidget* pictureBar = nullptr;
    };

    // `dialogs` parents the questions and messages.
    CMainViewPictures(const Widgets& widgets, QWidget* dialogs);

    // The group's node of `groupIndex` feeds the panel's camera list.
    void ShowSnapshots(const QModelIndex& groupIndex, Kelo7310::CHandle<Kelo7310::CGroup>& group);
    void ShowClips(const QModelIndex& groupIndex, Kelo7310::CHandle<Kelo7310::CGroup>& group);
    void Show(CDisplayPicture* shown, CDisplayPicture* hidden, Kelo7310::CHandle<Kelo7310::CGroup>& group);
    void SaveAs();
    void Remove();
    // Needs the e-mail right; without mail settings it offers to make them.
    void SendEmail();
    // The snapshot just taken, in the screen's corner.
    void NotifySnapshot(QString& path);

private:
    CDisplayPicture* Shown() const;

    Widgets m_w;
    QWidget* m_dialogs;
};

#endif
