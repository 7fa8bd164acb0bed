/*
 * Adds a single QVariant to a tool button; the button itself never reads or interprets it, so its
 * meaning is left to the code that sets it.
 */
#ifndef KELO_UI_PUBLIC_BUTTON_CUSERTOOLBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CUSERTOOLBUTTON_H

#include "Public/GuiVariant.h"

#include <QToolButton>
#include <QVariant>

static_assert(!kKeloLibraryBuild, "CUserToolButton belongs to the program alone");

// A tool button that carries one value for its owner.
class CUserToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit CUserToolButton(QWidget* parent = nullptr);

    QVariant GetData() const { return m_data; }
    void SetData(const QVariant& data) { m_data = data; }

private:
    QVariant m_data;
};

#endif
