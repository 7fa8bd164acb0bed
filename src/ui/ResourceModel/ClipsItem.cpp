/*
 * Builds the fixed, read-only clips node; its item type lets tree code tell it from camera rows.
 */
#include "ResourceModel/ClipsItem.h"

#include <QCoreApplication>

#include "ResourceModel/ResourceItemType.h"

ClipsItem::ClipsItem() {
    setEditable(false);
    setData(qKelo7310::ItemClips, qKelo7310::kItemTypeRole);
    setIcon(QIcon(QStringLiteral(":/images/public/TreeView/localClip.png")));
    setText(QCoreApplication::translate("CMainviewGroupModel", "Local Clips"));
}
