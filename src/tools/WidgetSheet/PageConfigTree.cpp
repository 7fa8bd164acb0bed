// Sheet page: the configuration windows' page tree as shipped, in German,
// and the same tree while the window still asks the device for its
// abilities.
#include <QCoreApplication>
#include <QGridLayout>
#include <QTranslator>

#include "CConfigTreeView.h"
#include "CSheetPages.h"
#include "YKConfigUtility.h"

static_assert(kKeloLibraryBuild, "a page of the library's page tree");

namespace {

YKConfig::CConfigTreeView* Tree(QWidget* page, bool waiting) {
    auto* tree = new YKConfig::CConfigTreeView(page);
    tree->setFixedSize(220, 520);
    // The names are looked up when the list loads: only that needs German.
    QTranslator german;
    german.load(YKConfig::GetAvailablePath(QStringLiteral("../Resources/translations/ostrelle_de.qm")));
    QCoreApplication::installTranslator(&german);
    tree->SetConfigTreeType(0);
    QCoreApplication::removeTranslator(&german);
    if (waiting) {
        tree->StartWaitStatus();
    }
    return tree;
}

const CSheetPages::Registration kConfigTreePage({
    QStringLiteral("libraryconfigtree"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CConfigTreeView kind 0, German / waiting"),
                            {Tree(page, false), Tree(page, true)});
    },
    nullptr,
});

}  // namespace
