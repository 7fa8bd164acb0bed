#ifndef YK_CONFIG_ALARMHOST_POINTS_DATAUPLOADWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_DATAUPLOADWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's data upload page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class DataUploadWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit DataUploadWidget(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif
