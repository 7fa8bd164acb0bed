#include "CYKStyle.h"

#include <QStyleFactory>

#include <new>

namespace YKConfig {

CYKStyle::CYKStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QStyle* GetYKWinStytle() { return new (std::nothrow) CYKStyle(); }

}  // namespace YKConfig
