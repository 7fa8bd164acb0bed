#ifndef YK_CONFIG_PAGES_STORAGE_CHARDDISKBASEINFO_H
#define YK_CONFIG_PAGES_STORAGE_CHARDDISKBASEINFO_H

#include <QObject>
#include <QString>
#include <QStringList>

#include "CPageContext.h"
#include "XRNetSDK.h"

class QWidget;

namespace YKConfig {

// The disk list and the work state of a device read together; a read that
// failed leaves its record out, and only both failing is told.
class CHardDiskBaseInfo : public QObject {
    Q_OBJECT

public:
    CHardDiskBaseInfo(const CPageContext& context, QWidget* parent);

    // False, with one box of both failures, when neither could be read.
    // With `untold` the texts of that box are added there instead, for a
    // page that tells them with its other failures.
    bool GetInfo(int refresh, QStringList* untold = nullptr);
    // Copies out what was read; true when at least one was.
    bool GetDetailInfo(NET_DVR_HDCFG* disks, NET_DVR_WORKSTATE_V30* state) const;
    // The total capacity in GB, -1 when nothing was read.
    float GetSpace() const;

private:
    CPageContext m_context;
    QWidget* m_pParent = nullptr;
    NET_DVR_HDCFG m_disks;
    NET_DVR_WORKSTATE_V30 m_state;
    bool m_bDisksValid = false;
    bool m_bStateValid = false;
};

}  // namespace YKConfig

#endif
