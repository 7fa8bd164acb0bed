#include "Public/CVariantProvider.h"

#include <QCoreApplication>

#include <atomic>

namespace KELO_CORE_NS {

namespace {

class CVariantBareProvider : public CVariantProvider {
public:
    QTextCodec* GetLocaleCodec() const override { return nullptr; }
    QTextCodec* GetDeviceCodec() const override { return nullptr; }
    QString GetTargetFolder() const override { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }
    std::optional<QByteArray> GetCustomText(CustomText) const override { return std::nullopt; }
};

// Constant-initialised, so a provider installed by a static constructor of
// the library is never overwritten by this slot's own initialisation.
std::atomic<CVariantProvider*> g_variantProvider{nullptr};

}  // namespace

void CVariantProvider::Install(CVariantProvider* provider) {
    g_variantProvider.store(provider, std::memory_order_release);
}

const CVariantProvider& CVariantProvider::Get() {
    if (const CVariantProvider* provider = g_variantProvider.load(std::memory_order_acquire)) {
        return *provider;
    }
    static const CVariantBareProvider bare;
    return bare;
}

}  // namespace KELO_CORE_NS
