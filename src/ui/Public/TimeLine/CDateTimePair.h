#ifndef KELO_UI_PUBLIC_TIMELINE_CDATETIMEPAIR_H
#define KELO_UI_PUBLIC_TIMELINE_CDATETIMEPAIR_H

#include "Public/Base/CUserDataInterface.h"

#include <QDateTime>

KELO_WIDGET_NS_BEGIN

// A span of time as the time lines receive it, with its role-keyed data:
// kLevelRole the record type (TimeLevel), kBrushRole its QBrush (absent: the
// line's default colour), Qt::UserRole a tag's name.
class CDateTimePair {
public:
    static constexpr int kNameRole = 32;
    static constexpr int kLevelRole = 132;
    static constexpr int kBrushRole = 133;

    CDateTimePair() = default;
    CDateTimePair(const QDateTime& startTime, const QDateTime& endTime) : start(startTime), end(endTime) {}

    void SetData(const QVariant& value, int role) { userData.SetData(value, role); }
    QVariant GetData(int role) const { return userData.GetData(role); }

    QDateTime start;
    QDateTime end;
    CUserDataInterface userData;
};

KELO_WIDGET_NS_END

#endif
