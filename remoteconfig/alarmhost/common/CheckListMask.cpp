#include "common/CheckListMask.h"

#include "Public/Table/CTableView.h"

namespace YKConfig {

uint32_t MaskBit(int value) { return uint32_t{1} << (static_cast<unsigned>(value) % 32u); }

uint32_t MaskFromRows(const std::vector<int>& values, const std::vector<bool>& ticked, uint32_t mask) {
    for (size_t row = 0; row < values.size(); ++row) {
        const bool on = row < ticked.size() && ticked[row];
        mask = on ? (mask | MaskBit(values[row])) : (mask & ~MaskBit(values[row]));
    }
    return mask;
}

std::vector<int> CheckListValues(const CTableView* table) {
    std::vector<int> values;
    if (table == nullptr) {
        return values;
    }
    for (int row = 0; row < table->GetRowCount(); ++row) {
        values.push_back(table->GetUserDefineData(row, 0, Qt::UserRole).toInt());
    }
    return values;
}

uint32_t MaskFromCheckList(const CTableView* table, uint32_t mask) {
    if (table == nullptr) {
        return mask;
    }
    std::vector<bool> ticked;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        ticked.push_back(table->GetCheckState(row, 0) != Qt::Unchecked);
    }
    return MaskFromRows(CheckListValues(table), ticked, mask);
}

void ShowMaskInCheckList(CTableView* table, uint32_t mask) {
    if (table == nullptr) {
        return;
    }
    const std::vector<int> values = CheckListValues(table);
    for (size_t row = 0; row < values.size(); ++row) {
        table->SetCheckState(static_cast<int>(row), 0, (mask & MaskBit(values[row])) != 0);
    }
}

}  // namespace YKConfig
