/*
 * Keeps a frame's page list in step with its tabs and decides at destruction whether the window
 * goes with the record.
 */
#include "Public/CClientWriterProperty.h"

#include <algorithm>

CClientWriterProperty::~CClientWriterProperty() {
    // The guarded pointer is null if the window has already been destroyed, which prevents a
    // second delete; a window with a parent is left to that parent.
    if (m_window != nullptr && m_window->parent() == nullptr) {
        delete m_window.data();
    }
}

void CClientWriterProperty::SetWnd(int id, QWidget* window, QWidget* parent) {
    m_id = id;
    m_window = window;
    m_parent = parent;
}

void CClientWriterProperty::ReleaseWnd() {
    m_window = nullptr;
    m_parent = nullptr;
}

void CClientWriterProperty::InsertValue(int index, FrameType type) {
    // With three pages, index 7 becomes 3 and appends, and -1 becomes 0.
    m_values.insert(std::clamp(index, 0, static_cast<int>(m_values.size())), type);
}

void CClientWriterProperty::RemoveValue(FrameType type) { m_values.removeOne(type); }

void CClientWriterProperty::MoveValue(int from, int to) {
    const int size = m_values.size();
    if (from >= 0 && from < size && to >= 0 && to < size) {
        m_values.move(from, to);
    }
}
