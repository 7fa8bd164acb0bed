#ifndef KELO_UI_PUBLIC_VALIDATOR_CDEVICEREGEXPVALIDATOR_H
#define KELO_UI_PUBLIC_VALIDATOR_CDEVICEREGEXPVALIDATOR_H

#include "Public/Validator/CRegExpValidator.h"

KELO_WIDGET_NS_BEGIN

// Keeps a text within the bytes of the fixed field a device receives it in,
// counted in the device's code page: a name or password of multi-byte
// characters would otherwise be cut when stored and no longer match what
// the operator typed.
class CDeviceRegExpValidator : public CRegExpValidator {
    Q_OBJECT

public:
    CDeviceRegExpValidator(int maxBytes, QObject* parent);
};

KELO_WIDGET_NS_END

#endif
