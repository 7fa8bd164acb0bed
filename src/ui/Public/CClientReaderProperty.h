/*
 * A plain record: setters store what they are given without checking it, and getters return the
 * defaults below for whatever was not set.
 */
#ifndef KELO_UI_CCLIENTREADERPROPERTY_H
#define KELO_UI_CCLIENTREADERPROPERTY_H

#include "Public/struFrameTypeData.h"

#include <QVector>

// One top-level window as "ClientRestore.xml" remembers it: its screen,
// geometry, state and pages in tab order.
class CClientReaderProperty {
public:
    using FrameType = qKelo7310::struFrameTypeData::FrameType;

    CClientReaderProperty() = default;
    virtual ~CClientReaderProperty() = default;
    // Neither copyable nor movable, so a container of windows has to hold these records by
    // pointer.
    CClientReaderProperty(const CClientReaderProperty&) = delete;
    CClientReaderProperty& operator=(const CClientReaderProperty&) = delete;

    int GetScreenNumber() const { return m_screen; }
    void SetScreenNumber(int screen) { m_screen = screen; }
    // Global screen coordinates of the window.
    int GetXPos() const { return m_x; }
    void SetXPos(int x) { m_x = x; }
    int GetYPos() const { return m_y; }
    void SetYPos(int y) { m_y = y; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    bool IsWindowFullScreen() const { return m_fullScreen; }
    void SetWindowFullScreen(bool on) { m_fullScreen = on; }
    bool IsWindowMaximized() const { return m_maximized; }
    void SetWindowMaximized(bool on) { m_maximized = on; }
    FrameType GetCurrentValue() const { return m_current; }
    // Not checked against the page list; a caller that needs the current page to be among the
    // pages can ask IsHasValue().
    void SetCurrentValue(FrameType type) { m_current = type; }

    // The pages in tab order.
    const QVector<FrameType>& GetValues() const { return m_values; }
    // Appends without looking for duplicates, so the order of the calls is the tab order and a
    // type added twice is listed twice.
    void AddValue(FrameType type) { m_values.append(type); }
    bool IsHasValue(FrameType type) const { return m_values.contains(type); }

private:
    int m_screen = 0;
    // Position and size read -1 until they are set, while the screen number starts at 0.
    int m_x = -1;
    int m_y = -1;
    int m_width = -1;
    int m_height = -1;
    bool m_fullScreen = false;
    bool m_maximized = false;
    FrameType m_current = qKelo7310::struFrameTypeData::ControlPanel;
    QVector<FrameType> m_values;
};

#endif
