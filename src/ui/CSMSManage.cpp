#include "CSMSManage.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CSMSManage::CSMSManage(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CSMSManage::GetType() { return qKelo7310::struFrameTypeData::StreamMediaServer; }
