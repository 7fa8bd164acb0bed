#ifndef KELO_UI_MAINVIEW_CMAINVIEWTOOLBAR_H
#define KELO_UI_MAINVIEW_CMAINVIEWTOOLBAR_H

#include <QModelIndex>
#include <QObject>
#include <QPointer>

class CMainViewCycles;
class CMainViewGrid;
class CMainViewInstantPlayback;
class CMainViewPictures;
class CMainViewPreviews;
class CMainviewGroupModel;
class CSelectCutNum;

namespace KeloUiForMac {
class Ui_CMainViewMulitWndClass;
}

// The bottom bar of a live-view page: what it shows for the selected window
// and the tree's current item, its buttons acting on the selected window,
// and its two pop-ups (window divisions, cycle settings), at most one open.
// GUI thread only.
class CMainViewToolBar : public QObject {
    Q_OBJECT

public:
    // What the bar shows for the selected window.
    enum BarState { BarIdle = 0, BarPreview = 1, BarPlayback = 2 };

    // `dialogs` parents the questions.
    CMainViewToolBar(KeloUiForMac::Ui_CMainViewMulitWndClass* form, CSelectCutNum* divisions, CMainViewGrid* grid,
                     CMainViewCycles* cycles, CMainViewPreviews* previews, CMainViewInstantPlayback* playback,
                     CMainViewPictures* pictures, QWidget* dialogs);

    void SetModel(CMainviewGroupModel* model);

    void Update();
    void ShowState(BarState state);
    // A clips or snapshots node is the tree's current item.
    bool IsPictureItemCurrent() const;
    // A picture node shows its panel, any other the play area.
    void ShowTreeItem(const QModelIndex& index);

    // The tool-bar button whose pop-up is shown, null when none is.
    QWidget* OpenPopup() const { return m_openPopup; }
    void SetOpenPopup(QWidget* button) { m_openPopup = button; }
    void ToggleDivisions();
    void ToggleCycleSettings();
    // The play area went away: so do the pop-ups over it.
    void HidePopups();

    // Stops the selected window's or the page's cycle, or starts one of the
    // tree's group as the settings say.
    void ToggleCycle();
    void Snapshot();
    void Record();
    void SetVolume(int volume);
    void OpenVoice(bool open);

private:
    void ShowPreviewControlsAgain();

    KeloUiForMac::Ui_CMainViewMulitWndClass* ui;
    CSelectCutNum* m_divisions;
    CMainViewGrid* m_grid;
    CMainViewCycles* m_cycles;
    CMainViewPreviews* m_previews;
    CMainViewInstantPlayback* m_playback;
    CMainViewPictures* m_pictures;
    QWidget* m_dialogs;
    QPointer<CMainviewGroupModel> m_model;
    QWidget* m_openPopup = nullptr;
};

#endif
