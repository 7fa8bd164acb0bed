#ifndef YK_CONFIG_ALARMHOST_COMMON_CHECKLISTMASK_H
#define YK_CONFIG_ALARMHOST_COMMON_CHECKLISTMASK_H

#include <cstdint>
#include <vector>

namespace YKConfig {

class CTableView;

// A check list whose rows stand for the bits of a 32-bit panel mask: each
// row's value (column 0, user role) is its bit, taken modulo 32, as the
// panel numbers its events. Every alarm-host page that stores such a mask
// goes through these, so no page reads a bit past the mask's 32.

uint32_t MaskBit(int value);

// The mask with each listed bit set for a ticked row (any state but
// unticked) and cleared otherwise. Bits no row stands for keep what `mask`
// held: pass the mask read from the panel to keep them, 0 to build anew.
uint32_t MaskFromRows(const std::vector<int>& values, const std::vector<bool>& ticked, uint32_t mask);

// The same for the rows of a check list.
uint32_t MaskFromCheckList(const CTableView* table, uint32_t mask);
// Ticks the rows whose bit is set in `mask`, unticks the others.
void ShowMaskInCheckList(CTableView* table, uint32_t mask);
// The rows' values, in row order.
std::vector<int> CheckListValues(const CTableView* table);

}  // namespace YKConfig

#endif
