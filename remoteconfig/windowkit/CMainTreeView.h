#ifndef YK_CONFIG_WINDOWKIT_CMAINTREEVIEW_H
#define YK_CONFIG_WINDOWKIT_CMAINTREEVIEW_H

#include "Public/Table/CTreeView.h"

namespace YKConfig {

// The tree of the configuration windows' page lists: the lists name their
// groups and pages with fixed English keys ("DeviceInfo", "NFS"), and every
// reset of the view replaces each row's key by the page name in the
// operator's language. Page names are translated in this class's context.
class CMainTreeView : public CTreeView {
    Q_OBJECT

public:
    explicit CMainTreeView(QWidget* parent = nullptr);

    // Names the rows under `index` (the whole tree for an invalid index),
    // parents before children.
    void SetDisplayName(const QModelIndex& index);
    // The translated page name of a key; a text that is no key comes back
    // unchanged.
    static QString GetDefaultName(const QString& name);
    // How many keys the page-name table holds, and the key at a position.
    static int DefaultNameCount();
    static QString DefaultNameKey(int position);

public slots:
    void reset() override;
};

}  // namespace YKConfig

#endif
