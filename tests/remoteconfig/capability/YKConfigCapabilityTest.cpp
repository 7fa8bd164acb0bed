// The library's build of the capability model, on the tables the program's
// build is tested with.

#include "capability/CapabilityTestBody.h"
#include "capability/AbilityDocumentTestBody.h"
#include "capability/CapabilityReadTestBody.h"
#include "capability/NetAppAbilityTestBody.h"
#include "capability/EventAbilityTestBody.h"
#include "capability/CompressionDocumentTestBody.h"
#include "capability/CameraParaDocumentTestBody.h"
#include "capability/VideoPicAbilityTestBody.h"
#include "capability/UserSerialNetworkTestBody.h"
#include "capability/CapabilityRequestTestBody.h"
#include "capability/StorageAbilityTestBody.h"
#include "capability/ChannelAbilityTestBody.h"
#include "capability/DeviceFunctionDemoTestBody.h"

static_assert(kKeloLibraryBuild, "this executable tests the library's build");
