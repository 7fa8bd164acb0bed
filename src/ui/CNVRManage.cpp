#include "CNVRManage.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CNVRManage::CNVRManage(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CNVRManage::GetType() { return qKelo7310::struFrameTypeData::StorageServer; }
