#include "Public/Validator/CDeviceRegExpValidator.h"

#include "Public/CVariantProvider.h"

CDeviceRegExpValidator::CDeviceRegExpValidator(int maxBytes, QObject* parent) : CRegExpValidator(maxBytes, parent) {
    SetTextCodec(Kelo7310::CVariantProvider::Get().GetDeviceCodec());
}
