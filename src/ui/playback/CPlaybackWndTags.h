#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDTAGS_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDTAGS_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <ctime>

#include "playback/CPlaybackWndLook.h"

class CPlaybackEditTag;
class CPlaybackWndState;
class QWidget;

namespace Kelo7310 {
class CPlaybackFile;
}  // namespace Kelo7310

// The tags of a playback window's playback: whether it takes them, adding
// the default or a named one, their row on the page's time line and the
// tag editor; and the page's two bars (tags, smart search) this window
// switches. Reports to its window by signal: the selection it asks for,
// the bars to show, and every tag added or deleted, which the download
// dialog follows. GUI thread only.
class CPlaybackWndTags : public QObject {
    Q_OBJECT

public:
    CPlaybackWndTags(CPlaybackWndState& state, const CPlaybackWndLook::Widgets& look, QWidget* window);

    // Whether a tag may be added while a file of this kind plays: the
    // device's own records, events and tags, and network-storage records
    // unless the player forbids tags on them.
    static bool IsTaggableKind(int kind, bool nasTagsForbidden);
    CPlaybackEditTag* EditTagDlg() const;

    // The tag controls after the window's playback and selection.
    void UpdateTagToolBar();
    // The window lost its camera.
    void DisableTags();
    void CloseEditor();
    void OpenTagBar();
    void OpenDynamicBar();
    void AddDefaultTag();
    // Asks for the name with the picture paused where the tag lands.
    void AddCustomTag();
    void AddTag(const QString& name);
    void ReLoadTag();
    void EditTags();
    void DeleteTag(int row);

signals:
    void SignalSelectThis();
    void SignalEnableAddTag(bool bEnable);
    void SignalShowTagToolBar(int iIndex);
    void SignalShowDynamicFrame(int iIndex);
    void SignalSetPlaybackTime(int iIndex, time_t tmPlay);
    void SignalTagInserted(Kelo7310::CPlaybackFile* tag);
    void SignalTagDeleted(int row);

private:
    // The window's tag (2) or smart-search (1) bar switched on, or off when
    // it was on for this selected window; true when it is on now.
    bool SwitchBar(int kind, QWidget* bar);
    // The checks before a tag is added; false after telling why not.
    bool CanAddTag();
    // A tag the device took: the time line, the download and edit dialogs.
    void FollowNewTag(Kelo7310::CPlaybackFile* tag);

    CPlaybackWndState& m_state;
    CPlaybackWndLook::Widgets m_look;
    QWidget* m_window = nullptr;
    QPointer<CPlaybackEditTag> m_pEditTagDlg;
};

#endif
