#include "ElectronicMap/CElectronicMap.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CElectronicMap::CElectronicMap(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CElectronicMap::GetType() { return qKelo7310::struFrameTypeData::EmapView; }
