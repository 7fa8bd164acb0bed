#ifndef KELO_UI_STREAMCONFIG_STREAMPAGECOMBO_H
#define KELO_UI_STREAMCONFIG_STREAMPAGECOMBO_H

#include <optional>

#include <QComboBox>

// The camera settings pages' lists hold (text, value) items their rules
// give; a list with nothing chosen has no value, so a save keeps what the
// camera holds there.
namespace StreamPageCombo {

// The chosen item's value; none when nothing is chosen.
std::optional<int> CurrentValue(const QComboBox* combo);

// The list emptied and filled with the rules' items, in their order.
template <class Items>
void Fill(QComboBox* combo, const Items& items) {
    combo->clear();
    for (const auto& item : items) {
        combo->addItem(item.text, item.value);
    }
}

}  // namespace StreamPageCombo

#endif
