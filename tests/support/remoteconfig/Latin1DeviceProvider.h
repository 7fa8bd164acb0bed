#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_LATIN1DEVICEPROVIDER_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_LATIN1DEVICEPROVIDER_H

#include <QTextCodec>

#include "CLibraryProvider.h"

namespace ykremwindow {

// A device whose texts are ISO-8859-1, which would store a Cyrillic or
// Chinese letter as "?". Installed for one test, put back however the test
// ends.
class Latin1DeviceProvider : public YKConfig::CLibraryProvider {
public:
    Latin1DeviceProvider() : m_previous(const_cast<YKConfig::CVariantProvider*>(&YKConfig::CVariantProvider::Get())) {
        YKConfig::CVariantProvider::Install(this);
    }
    ~Latin1DeviceProvider() override { YKConfig::CVariantProvider::Install(m_previous); }
    Latin1DeviceProvider(const Latin1DeviceProvider&) = delete;
    Latin1DeviceProvider& operator=(const Latin1DeviceProvider&) = delete;
    QTextCodec* GetDeviceCodec() const override { return QTextCodec::codecForName("ISO-8859-1"); }

private:
    YKConfig::CVariantProvider* m_previous;
};

}  // namespace ykremwindow

#endif
