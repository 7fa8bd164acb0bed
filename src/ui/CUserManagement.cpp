#include "CUserManagement.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CUserManagement::CUserManagement(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CUserManagement::GetType() { return qKelo7310::struFrameTypeData::UserManagement; }
