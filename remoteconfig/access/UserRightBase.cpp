#include "UserRightBase.h"

#include "DeviceTypePredicates.h"
#include "DeviceTypeRanges.h"

namespace YKConfig {

namespace {

constexpr SDeviceTypeRange kUserDecoders[] = {{27, 29},   {102, 102}, {130, 133}, {201, 201},
                                              {309, 313}, {335, 335}, {701, 701}};
constexpr SDeviceTypeRange kDvrRemoteRightToChannel[] = {{65, 65},   {68, 68},   {75, 77},   {90, 92},  {95, 98},
                                                         {112, 113}, {185, 191}, {194, 198}, {204, 204}};

// Whether a right number is one of those listed. Right numbers are
// unsigned in the user record, so a negative one counts as a large one.
template <unsigned N>
int UserRightIn(int right, const unsigned (&listed)[N]) {
    for (unsigned each : listed) {
        if (each == static_cast<unsigned>(right)) {
            return 1;
        }
    }
    return 0;
}

// The same, with every number from `from` on granted too.
template <unsigned N>
int UserRightIn(int right, const unsigned (&listed)[N], unsigned from) {
    return static_cast<unsigned>(right) >= from ? 1 : UserRightIn(right, listed);
}

bool UserDecoder(int type) { return UserRightBase::IsDecoderDevice(static_cast<unsigned short>(type)) != 0; }

}  // namespace

int UserRightBase::IsDecoderDevice(unsigned short type) { return IsDeviceTypeIn(kUserDecoders, type) ? 1 : 0; }

int UserRightBase::IsSupportLocalRight(int type, int) {
    return UserDecoder(type) || type == 200 || type == 202 ? 0 : 1;
}

int UserRightBase::IsSupportRemoteRigth(int type, int right) {
    // 201 is a decoder too, but its own list comes first.
    switch (type) {
        case 200:
            return right == 1 || right == 9 ? 0 : 1;
        case 202: {
            static const unsigned granted[] = {2, 3, 4, 5, 8};
            return UserRightIn(right, granted, 11);
        }
        case 201: {
            static const unsigned refused[] = {1, 5, 6, 7, 9, 10, 12};
            return UserRightIn(right, refused) ? 0 : 1;
        }
        default:
            break;
    }
    if (UserDecoder(type)) {
        static const unsigned granted[] = {3, 6, 8, 10, 11};
        return UserRightIn(right, granted, 13);
    }
    return 1;
}

int UserRightBase::IsSupportLocalRightToChannel(int type, int right) {
    if (UserDecoder(type) || type == 200 || type == 202) {
        return 0;
    }
    static const unsigned granted[] = {0, 1, 2, 8};
    return UserRightIn(right, granted);
}

int UserRightBase::IsSupportRemoteRightToChannel(int type, int right) {
    if (UserDecoder(type)) {
        return 0;
    }
    if (type == 200) {
        static const unsigned granted[] = {0, 2, 7};
        return UserRightIn(right, granted);
    }
    if (type == 202) {
        return right == 2 ? 1 : 0;
    }
    static const unsigned granted[] = {0, 1, 2, 7};
    return UserRightIn(right, granted);
}

int UserRightBase::IsSupportDVRRemoteUserRightToChannel(int type) {
    return IsDeviceTypeIn(kDvrRemoteRightToChannel, type) || IsIDVSForNetra(type) ? 1 : 0;
}

}  // namespace YKConfig
