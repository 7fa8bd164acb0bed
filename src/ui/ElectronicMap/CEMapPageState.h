#ifndef KELO_UI_ELECTRONICMAP_CEMAPPAGESTATE_H
#define KELO_UI_ELECTRONICMAP_CEMAPPAGESTATE_H

#include <QModelIndex>

// What the parts of the e-map page share: the group whose map is shown, the
// mode, and whether the next showing loads the picture anew or only places
// the items again. The page owns it; its parts read it, and the ones that
// change the map say so by signal.
struct CEMapPageState {
    QModelIndex group;
    bool editMode = true;
    bool reloadPicture = true;
};

#endif
