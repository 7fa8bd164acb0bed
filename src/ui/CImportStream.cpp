#include "CImportStream.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CImportStream::CImportStream(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CImportStream::GetType() { return qKelo7310::struFrameTypeData::CameraImport; }
