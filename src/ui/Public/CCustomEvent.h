#ifndef KELO_UI_PUBLIC_CCUSTOMEVENT_H
#define KELO_UI_PUBLIC_CCUSTOMEVENT_H

#include <QEvent>
#include <QMetaType>
#include <QVariant>

#include "Public/Base/CUserDataInterface.h"
#include "Public/GuiVariant.h"

namespace KELO_GUI_NS {

// Both binaries build this class, each in its own namespace.
// An event of the creator's type carrying role-keyed values; copies share
// the values until one of them writes.
class CCustomEvent : public QEvent {
public:
    CCustomEvent();
    explicit CCustomEvent(int type);

    void SetData(const QVariant& value, int role) { m_userData.SetData(value, role); }
    QVariant GetData(int role) const { return m_userData.GetData(role); }

    CUserDataInterface m_userData;
};

}  // namespace KELO_GUI_NS

Q_DECLARE_METATYPE(KELO_GUI_NS::CCustomEvent)

#endif
