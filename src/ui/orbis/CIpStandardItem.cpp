#include "orbis/CIpStandardItem.h"

#include "orbis/OrbisSearchRules.h"

bool CIpStandardItem::operator<(const QStandardItem& other) const {
    return OrbisSearchRules::IpSortKey(text()) < OrbisSearchRules::IpSortKey(other.text());
}
