#ifndef YK_CONFIG_ALARMHOST_OPERATION_CFAULTAUDIOWARNINGOPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CFAULTAUDIOWARNINGOPERATION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's fault audio warning page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CFaultAudioWarningOperation : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CFaultAudioWarningOperation(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif
