#include "StreamConfig/PageNameLabel.h"

#include "CBaseFrame.h"
#include "CViewStoregeManager.h"

#include "Public/CSingleton.h"

#include <QGridLayout>
#include <QLabel>

void ShowPageName(CBaseFrame* page) {
    auto* layout = new QGridLayout(page);
    auto* label =
        new QLabel(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetTabNameByType(page->GetType()), page);
    label->setObjectName(QStringLiteral("pPageNameLabel"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 0, 0);
}
