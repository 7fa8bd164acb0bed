/*
 * Both checks pass the same e-map configuration right to the privilege check and return its
 * verdict unchanged.
 */
#include "ElectronicMap/EMapPageRights.h"

#include "BusinessRelated/PrivilegeCheck.h"

bool EMapMayEdit(QWidget* parent) {
    return g_VerifyPrivilege(Kelo7310::tagPermissionData::EmapParameterConfiguration, parent);
}

bool EMapMayEditQuietly() { return g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::EmapParameterConfiguration); }
