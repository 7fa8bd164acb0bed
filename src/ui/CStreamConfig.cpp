#include "CStreamConfig.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

CStreamConfig::CStreamConfig(QWidget* parent) : CBaseFrame(parent) { ShowPageName(this); }

int CStreamConfig::GetType() { return qKelo7310::struFrameTypeData::CameraConfiguration; }

bool CStreamConfig::ChangeToStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
    m_hRequested = stream;
    return false;
}
