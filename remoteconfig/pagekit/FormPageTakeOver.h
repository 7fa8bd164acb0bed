#ifndef YK_CONFIG_PAGEKIT_FORMPAGETAKEOVER_H
#define YK_CONFIG_PAGEKIT_FORMPAGETAKEOVER_H

#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// A page drawn in its window's own form, taken over by the page that reads
// and saves it: that page stands where the form's page stood in
// the window's stack and under its name, so the window, its tree and whoever
// looks the page up by name find it as before, and it holds the form's
// widgets as the form laid them out, without the frame's bottom room.
// Nothing happens to a form page that is not in a stack.
inline void TakeFormPage(CBaseDlgWithBusiness& page, QWidget* formPage) {
    auto* stack = formPage != nullptr ? qobject_cast<QStackedWidget*>(formPage->parentWidget()) : nullptr;
    if (stack == nullptr) {
        return;
    }
    const int index = stack->indexOf(formPage);
    const bool current = stack->currentWidget() == formPage;
    const QString name = formPage->objectName();
    stack->removeWidget(formPage);
    formPage->setObjectName(name + QStringLiteral("Form"));
    page.SetBottomFixLocation(true);
    page.SetContentWnd(formPage);
    formPage->show();
    page.setObjectName(name);
    stack->insertWidget(index, &page);
    if (current) {
        stack->setCurrentWidget(&page);
    }
}

}  // namespace YKConfig

#endif
