// Sheet page: the start-up splash screen of the branded English edition with
// the first page's message, as start-up shows it.
#include "Public/GuiVariant.h"

static_assert(!kKeloLibraryBuild, "a page of the program's frame");

#include <QGridLayout>

#include "CSheetPages.h"
#include "Frame/CSplashScreen.h"
#include "Public/ClientPropertyMgr.h"
#include "Public/GuiUtility.h"

namespace {

const CSheetPages::Registration kSplashPage({
    QStringLiteral("splash"),
    [](QWidget* page, QGridLayout* grid) {
        auto* splash = CSheetPages::Embedded(
            new CSplashScreen(qKelo7310::QStringCovertPixmap(ClientPropertyMgr::SplashPicture(12))));
        splash->setParent(page);
        splash->setFixedSize(splash->pixmap().size());
        CSheetPages::AddRow(grid, QStringLiteral("CSplashScreen (branded English)"), {splash});
    },
    [](QWidget* page) {
        for (CSplashScreen* splash : page->findChildren<CSplashScreen*>()) {
            splash->SetVersionInfo(QStringLiteral("v1.02.03.02"));
            splash->SetMessageInfo(QStringLiteral("Init Client...(5%)"), Qt::AlignCenter, QColor(66, 2, 2));
        }
    },
});

}  // namespace
