#ifndef KELOSIM_SIMPANELUSERS_H
#define KELOSIM_SIMPANELUSERS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// An alarm panel's accounts as a fresh panel holds them. Network users:
// number 1 "admin", administrator with every right; number 2 "guard", a
// guest bound to 198.51.100.50 and 02:4b:53:00:01:02 who may arm, disarm
// and read the configuration; the others empty. Keypad users: the installer
// (0) "installer", operators 1-4 "Operator1".."Operator4" with 4-digit
// passwords and permissions 3, 6, 9 and 12. Other devices keep empty blocks.
void SimFillPanelNetUser(const SConfigContext& ctx, int32_t number, uint8_t* block);
void SimFillPanelKeypadUser(const SConfigContext& ctx, int32_t number, uint8_t* block);

}  // namespace kelosim

#endif
