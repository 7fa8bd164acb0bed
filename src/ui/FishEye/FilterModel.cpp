#include "FilterModel.h"

FilterModel::FilterModel(QObject* parent) : QStandardItemModel(parent) { setColumnCount(1); }

FilterModel::~FilterModel() { clear(); }
