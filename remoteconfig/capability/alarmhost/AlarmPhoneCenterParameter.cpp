/*
 * Reads the dial reporting centre's capability; the phone number and the receiver identity each
 * take an options child and a min-max length child.
 */
#include "AlarmPhoneCenterParameter.h"

#include "CapabilityRead.h"

namespace YKConfig {

// The members are already constructed when this body runs, so Parse fills objects that exist.
AlarmPhoneCenterParameter::AlarmPhoneCenterParameter(const std::string& xml) { Parse(xml); }

void AlarmPhoneCenterParameter::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "centerPhoneNumberLength", centerPhoneNumberLength);
    ReadChildOptionsOf(*this, reader, "centerPhoneNumber", centerPhoneNumber);
    ReadNestedChildOf(*this, reader, "repeatCall", repeatCall);
    ReadNestedChildOf(*this, reader, "dialDelay", dialDelay);
    ReadChildOptionsOf(*this, reader, "pstnTransMode", pstnTransMode);
    ReadChildOptionsOf(*this, reader, "receiveID", receiveID);
    ReadNestedChildOf(*this, reader, "receiveIDLength", receiveIDLength);
}

}  // namespace YKConfig
