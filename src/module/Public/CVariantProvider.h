#ifndef KELO_MODULE_PUBLIC_CVARIANTPROVIDER_H
#define KELO_MODULE_PUBLIC_CVARIANTPROVIDER_H

#include "Public/GuiVariant.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QTextCodec;

namespace KELO_CORE_NS {

// What code shared by the program and the library needs of a component that
// only one of the two binaries has (the program's client configuration, the
// library's settings manager, ...). Each binary implements it with its own
// components and installs it once at start, before other threads run; shared
// code asks CVariantProvider::Get() and never includes the component itself.
// An entry is added here when shared code first needs it.
class CVariantProvider {
public:
    enum class CustomText {
        AppName,  // the customised application name
        Version,  // the customised software version
    };

    virtual ~CVariantProvider() = default;

    // The codec of the binary's own 8-bit texts (database rows, files,
    // settings) and the one of texts exchanged with devices; null when Qt
    // knows no codec of the configured name. Asked at each conversion.
    virtual QTextCodec* GetLocaleCodec() const = 0;
    virtual QTextCodec* GetDeviceCodec() const = 0;
    // The folder beside the executable where the binary keeps its files,
    // with a trailing "/".
    virtual QString GetTargetFolder() const = 0;
    // A text that the product's customisation replaces, as 8-bit text in the
    // locale code page; nothing when it is not customised.
    virtual std::optional<QByteArray> GetCustomText(CustomText which) const = 0;
    // A line for the binary's error log (its own log service); the bare
    // provider has none and drops it.
    virtual void WriteErrorLog(const std::string& text) const { (void)text; }

    // Makes `provider` (not owned; it must outlive every use) the one Get()
    // returns. Null goes back to the bare provider.
    static void Install(CVariantProvider* provider);
    // The installed provider. Until one is installed, a bare provider that
    // knows no codec (Qt's own 8-bit conversions), no customisation and the
    // application's folder.
    static const CVariantProvider& Get();
};

}  // namespace KELO_CORE_NS

#endif
