#ifndef KELO_UI_PUBLIC_BASE_CUSERDATAINTERFACE_H
#define KELO_UI_PUBLIC_BASE_CUSERDATAINTERFACE_H

#include "Public/Base/CUserData.h"

#include <QVector>

KELO_WIDGET_NS_BEGIN

// Role-keyed values that events, table cells and time-line spans carry for
// their owner. A value type: copies share the entries until one of them
// writes. No lock of its own; its users keep it on one thread.
class CUserDataInterface {
public:
    // Replaces the role's value; an invalid value removes the role. A value
    // of another type replaces the stored one even where the two would
    // compare equal after conversion, so a caller that changes the type of a
    // role always gets the new type back.
    void SetData(const QVariant& value, int role);
    // The role's value, or an invalid QVariant when the role is absent.
    QVariant GetData(int role) const;

private:
    QVector<CUserData> m_data;
};

KELO_WIDGET_NS_END

#endif
