/*
 * Hands a device codec to the base class in the constructor, before any text can be validated.
 */
#include "Public/Validator/CDeviceRegExpValidator.h"

#include "Public/CVariantProvider.h"

KELO_WIDGET_NS_BEGIN

CDeviceRegExpValidator::CDeviceRegExpValidator(int maxBytes, QObject* parent) : CRegExpValidator(maxBytes, parent) {
    SetTextCodec(KELO_CORE_NS::CVariantProvider::Get().GetDeviceCodec());
}

KELO_WIDGET_NS_END
