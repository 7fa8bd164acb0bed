#ifndef YK_CONFIG_ALARMHOST_COMMON_ALARMHOSTPAGESTEPS_H
#define YK_CONFIG_ALARMHOST_COMMON_ALARMHOSTPAGESTEPS_H

class QComboBox;

namespace YKConfig {

// The list steps every alarm-host settings page repeats on top of the page
// kit. A panel byte that no entry carries must not look like a choice: the
// list then shows nothing, and saving it writes 0 rather than whatever entry
// happened to be current before.

// Selects the entry whose value is `value`; none carries it: no selection.
void SelectItemByValue(QComboBox* box, int value);
// The selected entry's value; 0 when nothing is selected.
int SelectedItemValue(const QComboBox* box);

}  // namespace YKConfig

#endif
