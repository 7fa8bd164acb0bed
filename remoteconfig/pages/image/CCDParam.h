#ifndef YK_CONFIG_PAGES_IMAGE_CCDPARAM_H
#define YK_CONFIG_PAGES_IMAGE_CCDPARAM_H

#include <QList>

#include "CBaseDlgWithBusiness.h"
#include "CameraPara.h"

namespace YKConfig {

// The camera image (ISP) parameter page with its own list of sub-pages.
class CCDParam : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CCDParam(QWidget* parent);

    // Shows sub-page `row`.
    void OnListItemChanged(int row);
    // Prepares the page for the login: 0 when the camera parameters cannot
    // be read or the camera capability names no channel.
    int InitCCD(int userId);
    // Appends the sub-pages (0-16) the page hides.
    void GetHidedRowList(QList<int>& rows);
    // The sub-page shown last, -1 before.
    int CurrentRow() const { return m_iRow; }

private:
    int m_iRow = -1;
    int m_lUserID = -1;
    CameraPara m_cameraPara;
    QList<int> m_hiddenRows;
};

}  // namespace YKConfig

#endif
