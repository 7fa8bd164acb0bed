#ifndef KELO_UI_PUBLIC_DERUZEPROCESS_H
#define KELO_UI_PUBLIC_DERUZEPROCESS_H

#include <QString>

#include <string>

// The configuration database "DerUze.db" as a file: checked, replaced by a
// staged database or the shipped benchmark, imported, upgraded and repaired.
// Every decision rests on the schema version of the files (CDerUzeVersion).
//
// The files lie beside the executable: the live "DerUze.db"; in "maintain/"
// the benchmark "DerUze.db.benchmark" (a fresh database of the current
// schema) and the staged "DerUze.db" that an import or an upgrade leaves for
// the next start. File operations use Kelo7310::GetCurExeDir(); version
// reads and the paths handed to outside programs use the application folder
// text of the string resources. Both name the same folder.
//
// Nothing here opens the shared connection; the start-up runs these checks
// before it is opened. Failures come back as false plus a translated text in
// `error`, which is left alone on success. No operation throws.
class DerUzeProcess {
public:
    DerUzeProcess() = delete;

    // The live database exists, is whole and has a valid version. A damaged
    // or foreign live file is moved aside (never deleted), so that the live
    // path is free for a replacement; an empty one is removed. A file that
    // is locked by another program or cannot be read is left alone.
    static bool IsDBExisted();
    static bool IsDBWriteable();
    // A staged database of exactly the benchmark's valid version waits.
    // Deletes a staged file and a benchmark that read as no database.
    static bool IsNeedToReplace();
    // Copies the staged database over the live one, owner-only, and deletes
    // the staged file.
    static bool Replace(QString& error);
    // The live database is older than the benchmark. Deletes a benchmark
    // that reads as no database; moves a damaged or foreign live file aside.
    // False for a live file that is locked or cannot be read.
    static bool IsDBExpired();
    // Copies the benchmark over the live database, owner-only.
    static bool CopyBenchmarkDB(QString& error);
    // The file is a configuration database (has a valid version). Nothing
    // is created, changed or deleted.
    static bool IsDB(const QString& path);
    // Where an import or an upgrade leaves the database for the next start.
    static std::string StagedDBPath();

    // Stages the chosen database for the next start: copied as it is when
    // it has the benchmark's version, converted by the database tool into a
    // copy of the benchmark when it is older. A newer or foreign file is
    // refused. The live database is never touched.
    static bool Import(QString& error, const QString& path);
    // Stages another client's ".mdb" database, converted by the database tool.
    static bool ImportMDB(QString& error, const QString& path);
    // Upgrades an older live database through the database tool. The live
    // file is replaced in one step, and only by a converted file of the
    // benchmark's version; any failure leaves it as it was.
    static bool UpdateDB(QString& error);
    // Rebuilds a malformed live database from an SQL dump of what can still
    // be read (rows of damaged pages are lost, the others kept), into
    // strRepairDBName beside it. The rebuilt file is kept only
    // when both shell runs succeed and it passes SQLite's integrity check
    // with a valid version; the live database is not changed. The next
    // start puts it in place (ApplyRepairedDB).
    static bool RepairDBDiskImage(QString& error);

    // A database rebuilt by an earlier repair waits beside the live one.
    static bool IsRepairedDBWaiting();
    // Puts a waiting rebuilt database in the live database's place; the
    // damaged live file is moved aside, not deleted. A rebuilt file that no
    // longer passes the check is deleted and the live database stays. False
    // (with `error`) only when a sound rebuilt file could not be put in place.
    static bool ApplyRepairedDB(QString& error);

    enum StartupResult {
        StartupReady,    // a usable live database is in place
        StartupUpgrade,  // it is older than the benchmark: run the upgrade
        StartupFailed,   // `error` says why; the program cannot start
        // A usable database is in place, but the operator must be told:
        // `error` holds the notice, which names the file kept aside.
        StartupRepaired,  // the damaged live database was rebuilt
        StartupReplaced,  // it could not be read or repaired; a staged
                          // database or the benchmark took its place
    };
    // The start-up's decision about the live database, before anything
    // opens it: put a repaired database in place; keep the live database,
    // replace it by a staged database of the benchmark's version, or ask for
    // the upgrade. A live database that another program holds locked (once
    // a busy timeout on the program's clock has passed) or that the system
    // will not read fails the start-up and is left exactly as it is. A
    // damaged one is repaired; what cannot be repaired or is no
    // configuration database is set aside and replaced by the staged
    // database if it is acceptable, otherwise the benchmark. A missing one
    // is simply replaced.
    static StartupResult PrepareOnStartup(QString& error);

    static const char* const strRepairDBName;
    static const char* const strRepairScript;
};

#endif
