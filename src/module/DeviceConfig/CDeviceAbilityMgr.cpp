#include "DeviceConfig/CDeviceAbilityMgr.h"

namespace Kelo7310 {

CDeviceAbilityMgr::CDeviceAbilityMgr()
    : m_setDecoderTypes{27, 28, 29, 102, 130, 131, 132, 133, 201, 309, 310, 311, 312, 313, 335, 403, 404, 405, 701},
      m_setAlarmTypes{121, 142, 143, 144, 145, 146, 147, 148},
      m_setMatrixTypes{100, 103, 122, 123, 124, 126, 127, 128, 129, 135, 141, 161, 301, 302, 400},
      // 130 is a decoder type as well.
      m_setMatrixEncTypes{101, 104, 125, 130, 134, 303, 304, 305, 306, 307, 308, 314,
                          315, 316, 317, 318, 319, 320, 321, 322, 401, 402, 407} {}

bool CDeviceAbilityMgr::IsEncodeDevice(unsigned short type) const {
    return m_setDecoderTypes.count(type) == 0 && m_setAlarmTypes.count(type) == 0 &&
           m_setMatrixTypes.count(type) == 0 && type != 202 && type != 203;
}

bool CDeviceAbilityMgr::IsMatrixEncDev(unsigned short type) const { return m_setMatrixEncTypes.count(type) != 0; }

}  // namespace Kelo7310
