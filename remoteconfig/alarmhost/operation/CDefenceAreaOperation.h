#ifndef YK_CONFIG_ALARMHOST_OPERATION_CDEFENCEAREAOPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CDEFENCEAREAOPERATION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's zone operation page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CDefenceAreaOperation : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDefenceAreaOperation(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif
