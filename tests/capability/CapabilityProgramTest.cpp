// The program's build of the capability model.

#include "Public/GuiVariant.h"

namespace capbuild = Kelo7310;
// This constant and the alias above stand before the test bodies, so both names are known when
// their text is compiled.
constexpr bool kLibraryBuildRows = false;

#include "CapabilityTestBody.h"
#include "AbilityDocumentTestBody.h"
#include "CapabilityReadTestBody.h"
#include "NetAppAbilityTestBody.h"
#include "EventAbilityTestBody.h"
#include "CompressionDocumentTestBody.h"
#include "CameraParaDocumentTestBody.h"
#include "VideoPicAbilityTestBody.h"
#include "UserSerialNetworkTestBody.h"
#include "CapabilityRequestTestBody.h"
#include "StorageAbilityTestBody.h"
#include "ChannelAbilityTestBody.h"
#include "DeviceFunctionDemoTestBody.h"

// Stops the compilation if the included headers were set up for the library's build.
static_assert(!kKeloLibraryBuild, "this executable tests the program's build");
