#ifndef KELO_UI_CUSERMANAGEMENT_H
#define KELO_UI_CUSERMANAGEMENT_H

#include "CBaseFrame.h"

// The user management page: the client's users and their rights.
// So far only its place among the pages: it shows its tab name.
class CUserManagement : public CBaseFrame {
    Q_OBJECT

public:
    explicit CUserManagement(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
