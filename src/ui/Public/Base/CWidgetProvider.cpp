#include "Public/Base/CWidgetProvider.h"

#include <QCoreApplication>

KELO_WIDGET_NS_BEGIN

namespace {

class CWidgetBareProvider : public CWidgetProvider {
public:
    QTextCodec* GetLocaleCodec() const override { return nullptr; }
    QTextCodec* GetDeviceCodec() const override { return nullptr; }
    QString GetTargetFolder() const override { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }
    std::optional<QByteArray> GetCustomText(CustomText) const override { return std::nullopt; }
};

}  // namespace

const CWidgetProvider& CWidgetProvider::Get() {
    if (const auto* provider = dynamic_cast<const CWidgetProvider*>(&KELO_CORE_NS::CVariantProvider::Get())) {
        return *provider;
    }
    static const CWidgetBareProvider bare;
    return bare;
}

KELO_WIDGET_NS_END
