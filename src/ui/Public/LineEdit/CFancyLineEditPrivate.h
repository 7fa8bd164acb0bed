#ifndef KELO_UI_PUBLIC_LINEEDIT_CFANCYLINEEDITPRIVATE_H
#define KELO_UI_PUBLIC_LINEEDIT_CFANCYLINEEDITPRIVATE_H

#include "Public/GuiVariant.h"

#include <QObject>
#include <QPointer>

static_assert(!kKeloLibraryBuild, "CFancyLineEditPrivate belongs to the program alone");

class CIconButton;
class QLineEdit;
class QMenu;

// The per-side state of a CFancyLineEdit: its icon buttons, their menus and
// flags. It watches the buttons to open a menu when one takes the focus.
class CFancyLineEditPrivate : public QObject {
    Q_OBJECT

public:
    explicit CFancyLineEditPrivate(QLineEdit* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* m_lineEdit;
    CIconButton* m_iconButton[2];
    QPointer<QMenu> m_menu[2];
    bool m_menuTabFocusTrigger[2] = {false, false};
    bool m_iconEnabled[2] = {false, false};
};

#endif
