#ifndef KELO_UI_CCLIENTWRITERPROPERTY_H
#define KELO_UI_CCLIENTWRITERPROPERTY_H

#include "Public/struFrameTypeData.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// The live state of one page frame, written to "ClientRestore.xml" when the
// main window closes: the frame, the top-level window whose geometry is
// saved, the current page and the pages in tab order.
class CClientWriterProperty {
public:
    using FrameType = qKelo7310::struFrameTypeData::FrameType;

    CClientWriterProperty() = default;
    // Deletes the window when it is a frame of its own (no parent).
    virtual ~CClientWriterProperty();
    CClientWriterProperty(const CClientWriterProperty&) = delete;
    CClientWriterProperty& operator=(const CClientWriterProperty&) = delete;

    // `parent` is the main window for the main window's frame, the frame
    // itself for any other.
    void SetWnd(int id, QWidget* window, QWidget* parent);
    // Forgets the window, so that destroying the record leaves it alone.
    void ReleaseWnd();
    int GetWndId() const { return m_id; }
    QWidget* GetWnd() const { return m_window; }
    QWidget* GetParentWnd() const { return m_parent; }

    FrameType GetCurrentValue() const { return m_current; }
    void SetCurrentValue(FrameType type) { m_current = type; }

    const QList<FrameType>& GetValues() const { return m_values; }
    // At `index`, limited to 0 .. the number of pages.
    void InsertValue(int index, FrameType type);
    // The first occurrence.
    void RemoveValue(FrameType type);
    // Only when both indices lie within the list.
    void MoveValue(int from, int to);
    bool IsHasValue(FrameType type) const { return m_values.contains(type); }

private:
    int m_id = -1;
    // Guarded: a frame may go before its record does.
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_window;
    FrameType m_current = qKelo7310::struFrameTypeData::ControlPanel;
    QList<FrameType> m_values;
};

#endif
