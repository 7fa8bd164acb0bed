/*
 * Hands the parent to QToolButton; the value starts as an invalid QVariant.
 */
#include "Public/Button/CUserToolButton.h"

CUserToolButton::CUserToolButton(QWidget* parent) : QToolButton(parent) {}
