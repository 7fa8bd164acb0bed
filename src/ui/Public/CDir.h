#ifndef KELO_UI_PUBLIC_CDIR_H
#define KELO_UI_PUBLIC_CDIR_H

#include <QString>

// Folder creation over QDir. Relative paths are taken from the current
// folder.
class CDir {
public:
    CDir() = delete;

    // Creates one folder and opens it to everybody (read, write and execute
    // for owner, user, group and others); false when it cannot be created
    // (an existing folder included).
    static bool MkDir(const QString& path);
    // Creates every missing folder of the path, from the shortest prefix to
    // the whole path; the first folder that cannot be created ends the walk
    // with false.
    static bool MkPath(const QString& path);
};

#endif
