#ifndef KELO_UI_CDATAITEM_H
#define KELO_UI_CDATAITEM_H

#include "Public/Base/CUserDataInterface.h"

// The role-keyed values an owner of a picture list keeps for one picture.
class CDataItem : public CUserDataInterface {};

#endif
