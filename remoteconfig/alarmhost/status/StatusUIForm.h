#ifndef YK_CONFIG_ALARMHOST_STATUS_STATUSUIFORM_H
#define YK_CONFIG_ALARMHOST_STATUS_STATUSUIFORM_H

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include "Public/Table/CTableView.h"

// The status form's widgets are the library's classes: its generated header
// is read inside the library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_StatusUI.h"
}  // namespace YKConfig

#endif
