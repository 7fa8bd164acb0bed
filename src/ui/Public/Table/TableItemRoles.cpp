#include "Public/Table/TableItemRoles.h"

KELO_WIDGET_NS_BEGIN

void RegisterTableMetaTypes() { qRegisterMetaType<QList<CUserDataInterface>>("QList<CUserDataInterface>"); }

KELO_WIDGET_NS_END
