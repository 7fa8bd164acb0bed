#include "playback/CRecordFileTypeModel.h"

CRecordFileTypeModel::CRecordFileTypeModel(QObject* parent) : QStandardItemModel(parent) { OnEnableCard(false); }

// The rows come with the record search; until then the list stays empty.
void CRecordFileTypeModel::OnEnableCard(bool) {}
