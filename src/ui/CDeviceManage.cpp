#include "CDeviceManage.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CDeviceManage::CDeviceManage(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CDeviceManage::GetType() { return qKelo7310::struFrameTypeData::DeviceManagement; }
