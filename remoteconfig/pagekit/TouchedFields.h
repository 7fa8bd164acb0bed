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

}  // namespace YKConfig

#endif
