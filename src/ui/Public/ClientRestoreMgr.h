#ifndef KELO_UI_CLIENTRESTOREMGR_H
#define KELO_UI_CLIENTRESTOREMGR_H

#include "Public/struFrameTypeData.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

class CClientReaderProperty;
class CClientWriterProperty;
class QWidget;

// The client's top-level windows between runs ("ClientRestore.xml" beside
// the executable): what the last run left (reader records, one a window) and
// the live page frames of this run (writer records), written back when the
// main window closes. Also answers which window shows which page. Reached
// through CUiSingleton<ClientRestoreMgr>::Instance(); GUI thread only.
//
// Screen rules work on lists of screen rectangles, the primary screen first;
// the forms without a list take the desktop's screens.
class ClientRestoreMgr {
public:
    using FrameType = qKelo7310::struFrameTypeData::FrameType;

    ClientRestoreMgr() = default;
    ~ClientRestoreMgr();
    ClientRestoreMgr(const ClientRestoreMgr&) = delete;
    ClientRestoreMgr& operator=(const ClientRestoreMgr&) = delete;

    // One reader record per "Views" element, in file order; false, with no
    // records added and the loaded flag off, when the file cannot be read or
    // parsed.
    bool LoadXml(const QString& path);
    bool LoadXml(const QString& path, const QVector<QRect>& screens);
    // One "Views" element per writer record, in registration order. The old
    // file is replaced only by a whole new one; false when it could not be.
    bool SaveXml(const QString& path) const;
    // Destroys every reader and writer record; the loaded flag stays.
    void Clear();

    bool IsLoaded() const { return m_loaded; }
    int GetReaderCount() const { return m_readers.size(); }
    CClientReaderProperty* GetReaderProperty(int index) const;
    // The record moved to (0, 0) on screen 0 when its rectangle lies wholly
    // off the screen it names (a number that names no screen means the
    // primary one); null when the index is out of range.
    CClientReaderProperty* GetAvailableReaderProperty(int index) const;
    CClientReaderProperty* GetAvailableReaderProperty(int index, const QVector<QRect>& screens) const;
    // Whether any reader record lists the page.
    bool IsHasValue(FrameType type) const;

    // A page frame comes (current page 1, no pages yet); an id already held
    // is not looked for.
    void RecordWnd(int id, QWidget* window, QWidget* parent);
    // A page frame goes: its first record is dropped, the frame left alone.
    void RemoveWnd(int id);
    QWidget* GetWndById(int id) const;
    QWidget* GetParentWndById(int id) const;
    // The window id of the first writer record that shows the page, -1 when
    // none does.
    int FindValue(FrameType type) const;
    QWidget* GetWndByValue(FrameType type) const;
    QWidget* GetParentWndByValue(FrameType type) const;
    // Every record with the id.
    void SetCurrentValue(int id, FrameType type);
    // -1 when no record has the id.
    FrameType GetCurrentValue(int id) const;
    // Takes the page out of every window it is in and inserts it in the
    // window with the id, at the index limited to that window's pages.
    void InsertValue(int id, int index, FrameType type);
    void RemoveValue(int id, FrameType type);
    void MoveValue(int id, int from, int to);
    QList<FrameType> Values(int id) const;

    // The desktop's screens, the primary one first.
    static QVector<QRect> CurrentScreens();
    // A remembered Y is kept when it lies above the height of the screen of
    // index min(screen, count) - 1 (anything below 0 meaning the primary
    // screen), else it becomes 0.
    static int RestoredYPos(int y, int screen, const QVector<QRect>& screens);

private:
    CClientWriterProperty* FindWriter(int id) const;
    CClientWriterProperty* FindWriterByValue(FrameType type) const;

    QVector<CClientReaderProperty*> m_readers;
    QVector<CClientWriterProperty*> m_writers;
    bool m_loaded = false;
};

#endif
