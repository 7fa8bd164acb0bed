#ifndef KELOSIM_SIMACCOUNTS_H
#define KELOSIM_SIMACCOUNTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A device's accounts. The smaller user table (1006/1007) is the one the
// device checks logins against; the larger one (6187/6188) shows the same
// accounts: a read lays the accounts' names, passwords, levels, general
// rights and bound addresses over it, and a write sends them back. Per-
// channel rights start from the smaller table and are kept per layout.
void SimFillUsersV40(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimOverlayUsersV40(const SConfigContext& ctx, int32_t channel, uint8_t* out);
uint32_t SimWriteUsersV40(SConfigContext& ctx, int32_t channel, const uint8_t* in);

// A password change of the camera behind an IP channel (6008): the old
// password must open the account the recorder reaches the camera with;
// the camera then takes the new one for that account, and the recorder
// keeps it for the camera. Fails with 83 when the camera does not answer
// and with 1 for a wrong old password.
uint32_t SimWriteIpcPassword(SConfigContext& ctx, int32_t channel, const uint8_t* in);

// A network change of the camera behind an IP channel (6012): the camera
// moves to the record's address and port, and the recorder's entry for it
// follows. Fails as a password change does for a channel without a
// camera that answers, and with 17 for an empty address, port 0 or an
// address and port another device answers at.
uint32_t SimWriteIpcNetwork(SConfigContext& ctx, int32_t channel, const uint8_t* in);

// The remote right (an index into an account's remote right bytes) that an
// SDK call needs of the login's account, -1 for a call that needs none. An
// account without it gets NET_DVR_OPERNOPERMIT.
int SimRemoteRightOf(const char* function);

}  // namespace kelosim

#endif
