#include "Public/Table/TableItemRoles.h"

KELO_WIDGET_NS_BEGIN

// Under its own qualified name only: the library inside the program holds
// the same class in its namespace, and a shared plain name would make one
// binary's list an alias of the other's.
void RegisterTableMetaTypes() { qRegisterMetaType<QList<CUserDataInterface>>(); }

KELO_WIDGET_NS_END
