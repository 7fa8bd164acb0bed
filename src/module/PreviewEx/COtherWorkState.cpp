#include "PreviewEx/COtherWorkState.h"

#include "Public/CSingleton.h"

namespace Kelo7310 {

bool COtherWorkState::AddStreamWorkState(const CHandle<CStream>& stream) {
    return CSingleton<CWorkState>::Instance()->AddStreamWorkState(stream, CWorkState::Other);
}

void COtherWorkState::DelStreamWorkState(unsigned int streamKey) {
    CSingleton<CWorkState>::Instance()->DelStreamWorkState(streamKey, CWorkState::Other);
}

void COtherWorkState::AddGroupWorkState(unsigned int groupKey) {
    CSingleton<CWorkState>::Instance()->AddGroupWorkState(groupKey, CWorkState::Other);
}

void COtherWorkState::DelGroupWorkState(unsigned int groupKey) {
    CSingleton<CWorkState>::Instance()->DelGroupWorkState(groupKey, CWorkState::Other);
}

}  // namespace Kelo7310
