#ifndef YK_CONFIG_PAGEKIT_TOUCHEDFIELDS_H
#define YK_CONFIG_PAGEKIT_TOUCHEDFIELDS_H

#include <cstring>
#include <type_traits>

namespace YKConfig {

// What a save writes of one record field: the page's own reading of the
// form (`edited`) where the operator changed the field from what the page
// showed, else the device's bytes as they are. A page cannot show every
// byte a device stores (a switch of 2, a text filling its field, a code no
// list offers); writing its reading back would change a setting nobody
// touched.
template <class Record, class Field>
void TakeTouched(bool touched, const Record& edited, Field Record::*field, Record& record) {
    static_assert(std::is_trivially_copyable<Field>::value, "a record field is plain bytes");
    if (touched) {
        std::memcpy(&(record.*field), &(edited.*field), sizeof(Field));
    }
}

// A switch as the form holds it, `shown` as the page read the record's
// byte: left as shown, the byte stays, since a device may mark a state with
// bytes the page does not write itself; changed, it is written as `onByte`
// or `offByte`.
template <class Field>
void StoreSwitch(Field& field, bool on, bool shown, Field onByte = 1, Field offByte = 0) {
    static_assert(std::is_integral<Field>::value, "a switch is a number");
    if (shown != on) {
        field = on ? onByte : offByte;
    }
}
// A switch the page shows on for any byte but 0.
template <class Field>
void StoreSwitch(Field& field, bool on) {
    StoreSwitch(field, on, field != 0);
}

}  // namespace YKConfig

#endif
