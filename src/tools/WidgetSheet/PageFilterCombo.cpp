// Sheet page: the program's filtering combo box with its pop-up open.
#include "Public/GuiVariant.h"

static_assert(!kKeloLibraryBuild, "a page of the program's own widgets");

#include <QGridLayout>
#include <QLineEdit>
#include <QLabel>
#include <QTest>

#include "CSheetPages.h"
#include "Public/ComboBox/CFilterComboBox.h"
#include "Public/ListView/CListView.h"

namespace {

const CSheetPages::Registration kFilterPage({
    QStringLiteral("filtercombo"),
    [](QWidget* page, QGridLayout* grid) {
        auto* combo = new CFilterComboBox(page);
        combo->setObjectName(QStringLiteral("sheetFilter"));
        for (const char* name : {"Camera 01", "IPCamera", "Door", "Camera 02 Lobby"}) {
            combo->addItem(QString::fromLatin1(name));
        }
        combo->setMinimumWidth(220);
        CSheetPages::AddRow(grid, QStringLiteral("CFilterComboBox, \"cam\" typed"), {combo});
        // Room under the box for the pop-up.
        grid->setRowMinimumHeight(1, 110);
    },
    [](QWidget* page) {
        auto* combo = page->findChild<CFilterComboBox*>(QStringLiteral("sheetFilter"));
        if (combo == nullptr) {
            return;
        }
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("cam"));
        // The pop-up is a window of its own: drawn into the page where it
        // stands, by a child that shows its picture.
        CListView* popup = combo->FilterPopup();
        auto* shot = new QLabel(page);
        shot->setPixmap(popup->grab());
        shot->move(popup->pos() - page->mapToGlobal(QPoint(0, 0)));
        shot->resize(popup->size());
        shot->show();
        popup->hide();
    },
});

}  // namespace
