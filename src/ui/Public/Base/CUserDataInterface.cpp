#include "Public/Base/CUserDataInterface.h"

#include <algorithm>

KELO_WIDGET_NS_BEGIN

void CUserDataInterface::SetData(const QVariant& value, int role) {
    // Searched on the const vector, so a read does not detach shared copies.
    const QVector<CUserData>& entries = m_data;
    const auto found =
        std::find_if(entries.cbegin(), entries.cend(), [role](const CUserData& entry) { return entry.role == role; });
    if (found == entries.cend()) {
        m_data.append(CUserData{role, value});
        return;
    }
    const int index = static_cast<int>(found - entries.cbegin());
    if (!value.isValid()) {
        m_data.remove(index);
        return;
    }
    // QVariant's == converts between types (1 == "1"), which would keep a
    // value of the old type.
    if (found->value.userType() == value.userType() && found->value == value) {
        return;
    }
    m_data[index].value = value;
}

QVariant CUserDataInterface::GetData(int role) const {
    for (const CUserData& entry : m_data) {
        if (entry.role == role) {
            return entry.value;
        }
    }
    return QVariant();
}

KELO_WIDGET_NS_END
