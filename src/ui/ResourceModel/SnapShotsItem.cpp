#include "ResourceModel/SnapShotsItem.h"

#include <QCoreApplication>

#include "ResourceModel/ResourceItemType.h"

SnapShotsItem::SnapShotsItem() {
    setEditable(false);
    setData(qKelo7310::ItemSnapShots, qKelo7310::kItemTypeRole);
    setIcon(QIcon(QStringLiteral(":/images/public/TreeView/clip_snapshot.png")));
    setText(QCoreApplication::translate("CMainviewGroupModel", "SnapShots"));
}
