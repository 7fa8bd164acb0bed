#include "DeviceConfig/DeviceTreeDispatch.h"

namespace YKConfig {

namespace {

enum EGroup {
    kSystem = 0,
    kNetwork = 1,
    kEvent = 2,
    kStorage = 6,
    kATM = 14,
    kCCD = 15,
    kImage = 16,
    kCodeDisplay = 17,
};

EDeviceTreeRoute StorageRoute(int sub) {
    switch (sub) {
        case 0:
            return EDeviceTreeRoute::HDDGeneral;
        case 1:
            return EDeviceTreeRoute::HDDNfs;
        case 4:
            return EDeviceTreeRoute::HDDRaid;
        case 5:
            return EDeviceTreeRoute::Files;
        default:
            return EDeviceTreeRoute::None;
    }
}

}  // namespace

SDeviceTreeClick NormaliseDeviceTreeClick(int id, int parentId) {
    SDeviceTreeClick click;
    if (parentId == -1) {
        click.group = id;
        click.sub = 0;
    } else {
        click.group = parentId;
        click.sub = id;
    }
    return click;
}

EDeviceTreeRoute DeviceTreeRoute(const SDeviceTreeClick& click) {
    switch (click.group) {
        case kSystem:
            return EDeviceTreeRoute::System;
        case kNetwork:
            return EDeviceTreeRoute::Network;
        case kEvent:
            return EDeviceTreeRoute::Event;
        case kStorage:
            return StorageRoute(click.sub);
        case kATM:
            return EDeviceTreeRoute::ATM;
        case kCCD:
            return EDeviceTreeRoute::CCD;
        case kImage:
            return EDeviceTreeRoute::Image;
        case kCodeDisplay:
            return EDeviceTreeRoute::CodeDisplay;
        default:
            return EDeviceTreeRoute::None;
    }
}

}  // namespace YKConfig
