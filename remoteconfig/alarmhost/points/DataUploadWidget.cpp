#include "points/DataUploadWidget.h"

namespace YKConfig {

DataUploadWidget::DataUploadWidget(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool DataUploadWidget::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
